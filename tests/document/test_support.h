#pragma once

// Helpers of the document tests: a scratch folder removed at the end of each
// test, file contents as bytes, and the test data folder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace vantaro::test_files {

using ScratchFolder = vantaro::testing::ScratchFolder;

inline std::vector<uint8_t> FileBytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string FileTextOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& content) {
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

// tests/data/document, from the environment that ctest sets.
inline std::filesystem::path DocumentDataFolder() {
    const char* root = std::getenv("VANTARO_TEST_DATA");
    return std::filesystem::path(root != nullptr ? root : "tests/data") / "document";
}

}  // namespace vantaro::test_files
