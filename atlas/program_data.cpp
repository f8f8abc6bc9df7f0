/*
 * Lists the folders where program data is looked for, in order of preference. The order is: the
 * VANTARO_DATA_DIR override, folders relative to the running executable, then each XDG_DATA_DIRS
 * entry plus "/vantaro". Lookups return the first folder holding a regular file of that name.
 */
#include "atlas/program_data.h"

#include <cstdlib>
#include <filesystem>

namespace vantaro {

std::vector<std::string> ProgramDataFolders() {
    namespace fs = std::filesystem;
    std::vector<std::string> folders;
    if (const char* dir = std::getenv("VANTARO_DATA_DIR"); dir != nullptr && *dir != '\0') {
        folders.emplace_back(dir);
    }
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path dir = exe.parent_path();
        // For an executable at /opt/v/bin/vantaro these are /opt/v/bin/data, /opt/v/data,
        // /opt/data and /opt/v/share/vantaro.
        for (const char* relative : {"data", "../data", "../../data", "../share/vantaro"}) {
            folders.push_back((dir / relative).lexically_normal().string());
        }
    }
    const char* xdg = std::getenv("XDG_DATA_DIRS");
    std::string list = xdg != nullptr && *xdg != '\0' ? xdg : "/usr/local/share:/usr/share";
    size_t start = 0;
    // Empty pieces are skipped: "a::b:" gives a/vantaro and b/vantaro. The trailing colon sets
    // start past the end, which ends the loop.
    while (start <= list.size()) {
        size_t colon = list.find(':', start);
        if (colon == std::string::npos) colon = list.size();
        if (colon > start) folders.push_back(list.substr(start, colon - start) + "/vantaro");
        start = colon + 1;
    }
    return folders;
}

std::string FindProgramData(const std::string& fileName) {
    std::error_code ec;
    for (const std::string& folder : ProgramDataFolders()) {
        const std::filesystem::path path = std::filesystem::path(folder) / fileName;
        // A failing check counts as not found, and the search goes on to the next folder.
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
    return {};
}

std::string ShippedAtlasFolder() {
    const std::string path = FindProgramData(kShippedAtlasName);
    return path.empty() ? std::string() : std::filesystem::path(path).parent_path().string();
}

std::string UserDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::string(xdg) + "/vantaro";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr && *home != '\0' ? home : "/tmp") + "/.local/share/vantaro";
}

}  // namespace vantaro
