// vantaro-cli: the chart computations and exports of the main program, run
// from the command line.

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/commands.h"
#include "cli/parse_command_line.h"
#include "cli/place_options.h"
#include "cli/render_command.h"

// What can escape main is CLI11's refusal of a malformed option table or a
// failed allocation; both should end the program, as an uncaught exception does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    CLI::App app{"vantaro-cli: Vedic charts from the command line"};
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", std::string("vantaro-cli ") + VANTARO_VERSION);
    vantaro::cli::CommandRegistry commands;
    vantaro::cli::RegisterChartCommand(app, commands);
    vantaro::cli::RegisterTransitCommand(app, commands);
    vantaro::cli::RegisterDashasCommand(app, commands);
    vantaro::cli::RegisterTripleTransitCommand(app, commands);
    vantaro::cli::RegisterDocumentCommands(app, commands);
    vantaro::cli::RegisterRenderCommand(app, commands);
    vantaro::cli::RegisterReportCommand(app, commands);
    vantaro::cli::RegisterEphemerisCommands(app, commands);
    vantaro::cli::RegisterMuhurtaCommand(app, commands);
    vantaro::cli::RegisterMatchCommand(app, commands);
    vantaro::cli::RegisterStrengthsCommand(app, commands);
    vantaro::cli::RegisterAyanamshasCommand(app, commands);
    vantaro::cli::RegisterKpCommand(app, commands);
    vantaro::cli::RegisterYogasCommand(app, commands);
    vantaro::cli::RegisterVarshaCommands(app, commands);
    vantaro::cli::RegisterLibraryCommand(app, commands);
    vantaro::cli::RegisterPlacesCommand(app, commands);

    if (const auto status = vantaro::cli::ParseCommandLine(app, argc, argv, "vantaro-cli")) return *status;
    return commands.Run(app);
}
