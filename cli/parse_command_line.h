#pragma once

// Reading the command line the same way in both command-line programs.

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

namespace vantaro::cli {

// Parses argv into `app`.  Returns the exit status when the program stops
// here: 0 after printing the help or the version, 2 after a usage error,
// which is written to stderr after "`program`: ".  Returns nothing when the
// chosen command should run.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv, const char* program) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << program << ": " << e.what() << "\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace vantaro::cli
