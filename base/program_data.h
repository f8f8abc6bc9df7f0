#pragma once

// Program data (the place list, the shipped atlas, the help pages) is found
// relative to the executable first, then in the standard data folders, so
// that the build tree and an installed package both work.

#include <string>
#include <vector>

namespace vantaro {

// The folders searched for a program's data ("vantaro" or "tilvara"), in
// order: $VANTARO_DATA_DIR (or $TILVARA_DATA_DIR); beside the executable
// "../share/<program>", "../../share/<program>" and "../../../share/<program>"
// (the installed tree and the build tree, whose executables sit one to three
// folders below it); each of $XDG_DATA_DIRS (default
// /usr/local/share:/usr/share) with "<program>".
std::vector<std::string> ProgramDataFolders(const std::string& program = "vantaro");

// The path of a program data file (a name relative to the data folder, such
// as "help/index.html"), or empty when no folder has it.
std::string FindProgramData(const std::string& fileName, const std::string& program = "vantaro");

// The user's own data folder, where the personal atlas is written:
// $XDG_DATA_HOME/vantaro, else ~/.local/share/vantaro.  Never the program's
// folder, which the user may not be allowed to write.
std::string UserDataFolder();

// The folder of the shipped atlas (Atlas.vta), where the atlas dialog lists
// the atlas files; empty when it is not installed.
std::string ShippedAtlasFolder();

inline constexpr const char* kPlaceListName = "places.tsv.gz";
inline constexpr const char* kShippedAtlasName = "Atlas.vta";

}  // namespace vantaro
