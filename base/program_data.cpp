/*
 * Builds the ordered list of folders searched for a program's data: an environment override, then
 * folders relative to the running executable, then each entry of XDG_DATA_DIRS. FindProgramData
 * returns the first folder in that order holding the named regular file, and the atlas folder is
 * that file's parent. The user's writable folder is chosen separately from the user's environment.
 */
#include "base/program_data.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace vantaro {

std::vector<std::string> ProgramDataFolders(const std::string& program) {
    namespace fs = std::filesystem;
    std::vector<std::string> folders;
    std::string variable;
    // For example, "tilvara" gives the variable TILVARA_DATA_DIR.
    for (const char c : program) variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    variable += "_DATA_DIR";
    if (const char* dir = std::getenv(variable.c_str()); dir != nullptr && *dir != '\0') {
        folders.emplace_back(dir);
    }
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // If /proc/self/exe cannot be read, the executable-relative folders are left out and the
    // search goes on.
    if (!ec) {
        const fs::path dir = exe.parent_path();
        for (const char* up : {"..", "../..", "../../.."}) {
            // For example, /opt/v/bin/vantaro gives /opt/v/share/vantaro, /opt/share/vantaro and
            // /share/vantaro once lexically_normal folds the "..".
            folders.push_back((dir / up / "share" / program).lexically_normal().string());
        }
    }
    const char* xdg = std::getenv("XDG_DATA_DIRS");
    std::string list = xdg != nullptr && *xdg != '\0' ? xdg : "/usr/local/share:/usr/share";
    size_t start = 0;
    // Using <= lets the last piece after the final colon be handled, and empty pieces are skipped:
    // "a::b:" yields only a/<program> and b/<program>.
    while (start <= list.size()) {
        size_t colon = list.find(':', start);
        if (colon == std::string::npos) colon = list.size();
        if (colon > start) folders.push_back(list.substr(start, colon - start) + "/" + program);
        start = colon + 1;
    }
    return folders;
}

std::string FindProgramData(const std::string& fileName, const std::string& program) {
    std::error_code ec;
    for (const std::string& folder : ProgramDataFolders(program)) {
        const std::filesystem::path path = std::filesystem::path(folder) / fileName;
        // An error from the check counts as not found, so the search moves on to the next folder.
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
    return {};
}

std::string ShippedAtlasFolder() {
    const std::string path = FindProgramData(kShippedAtlasName);
    return path.empty() ? std::string() : std::filesystem::path(path).parent_path().string();
}

std::string UserDataFolder() {
    // A relative XDG_DATA_HOME is ignored, and the home folder is used instead.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::string(xdg) + "/vantaro";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr && *home != '\0' ? home : "/tmp") + "/.local/share/vantaro";
}

}  // namespace vantaro
