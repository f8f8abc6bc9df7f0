/*
 * Defines the chart subcommand. It prepares a chart from the shared chart options, casts it, and
 * prints either the whole record as JSON or a text table. CLI11 fills one ChartCommand object
 * while parsing, and both the subcommand's runner and the default runner share that object. A run
 * with no subcommand therefore casts from the options' untouched defaults.
 */
#include <iostream>
#include <memory>
#include <sstream>

#include "casting/compute_chart.h"
#include "cli/birth_options.h"
#include "cli/chart_json.h"
#include "cli/chart_table.h"
#include "cli/commands.h"
#include "cli/terminal_output.h"

namespace vantaro::cli {
namespace {

struct ChartCommand {
    ChartOptions options;
    bool json = false;
};

int RunChart(const ChartCommand& command) {
    ChartRecord chart;
    PresentMoment now;
    RunDefaultLocation run;
    // Preparation has to come before casting. An error from either step is printed with the
    // command prefix and its own exit status is returned, so nothing reaches stdout.
    if (auto error = PrepareChart(command.options, chart, now, run)) {
        std::cerr << "vantaro-cli chart: " << error->message << "\n";
        return error->exitStatus;
    }
    if (auto error = CastChart(chart, now)) {
        std::cerr << "vantaro-cli chart: " << error->message << "\n";
        return error->exitStatus;
    }
    if (command.json) {
        std::cout << TerminalJson(ChartToJson(chart, run.source)) << "\n";
    } else {
        std::ostringstream table;
        PrintChartTable(table, ChartForTerminal(chart));
        std::cout << TerminalText(table.str());
    }
    return 0;
}

}  // namespace

void RegisterChartCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<ChartCommand>();
    CLI::App* sub = app.add_subcommand("chart", "Cast a chart and print it as a table or as JSON");
    AddChartOptions(*sub, command->options);
    sub->add_flag("--json", command->json, "Print the whole chart record as JSON");
    commands.Add(sub, [command] { return RunChart(*command); });
    // No subcommand: the chart of the present moment, as a table.
    commands.SetDefault([command] { return RunChart(*command); });
}

}  // namespace vantaro::cli
