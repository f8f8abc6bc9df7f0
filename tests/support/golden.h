#pragma once

// Golden files: a test's text output compared line by line with a checked-in
// file.  With VANTARO_UPDATE_GOLDEN set the file is rewritten instead; read
// the difference before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vantaro::testing {

inline std::vector<std::string> GoldenLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Reports the first differing line, then the line count; with `exact` also
// the whole text (line ends included).
inline void ExpectGoldenFile(const std::filesystem::path& path, const std::string& text, bool exact = false) {
    if (std::getenv("VANTARO_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.is_open()) << "missing golden file " << path;
    std::stringstream expected;
    expected << in.rdbuf();
    const std::vector<std::string> want = GoldenLines(expected.str());
    const std::vector<std::string> got = GoldenLines(text);
    const std::string name = path.filename().string();
    for (size_t i = 0; i < want.size() && i < got.size(); ++i) {
        ASSERT_EQ(got[i], want[i]) << name << ": first difference on line " << i + 1;
    }
    EXPECT_EQ(got.size(), want.size()) << name << ": line count";
    if (exact) {
        EXPECT_EQ(text, expected.str()) << name;
    }
}

}  // namespace vantaro::testing
