#pragma once

// The windowed programs answer --help and --version before they open the
// window system, so that both work without a display (in a terminal over
// ssh, in a package build), as the command-line programs do.

#include <string_view>

namespace vantaro {

// True when the command line asks for the help text or the version (the
// options QCommandLineParser's help and version options answer), before any
// "--" that ends the options.
inline bool AsksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all" || arg == "-v" || arg == "--version") {
            return true;
        }
    }
    return false;
}

}  // namespace vantaro
