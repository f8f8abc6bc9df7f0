/*
 * Runs vantaro-cli transit: it prepares and casts the natal chart, parses the required --at
 * moment, and computes the transit chart for that local moment. It then prints either the whole
 * chart as JSON, or a table of transit positions followed by the influence table. The text output
 * comes from a copy with escaped names and places and is escaped again as a whole.
 */
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "casting/compute_chart.h"
#include "casting/transit_chart.h"
#include "chart/names.h"
#include "cli/birth_options.h"
#include "cli/chart_json.h"
#include "cli/chart_table.h"
#include "cli/commands.h"
#include "cli/influence_text.h"
#include "cli/present_moment.h"
#include "cli/terminal_output.h"
#include "engine/swiss_ephemeris.h"

namespace vantaro::cli {
namespace {

struct TransitCommand {
    ChartOptions options;
    std::string at;  // YYYY-MM-DDTHH:MM:SS, local clock at the default location
    bool json = false;
};

// Prints the bodies at indices 1..9; index 0 of the transit arrays is not shown.
void PrintTransitTable(std::ostream& out, const ChartRecord& c) {
    out << "Transits for " << c.transitMomentText << " at "
        << (c.defaultPlace.empty() ? "the default location" : c.defaultPlace)
        << ", houses from the natal Ascendant\n\n";
    out << "Body     Sign  Position   Motion/day     Nakshatra\n";
    char line[160];
    for (int i = 1; i < 10; ++i) {
        // Positions are in arc minutes: 1800 to a sign and 800 to a nakshatra. For 5000, the sign
        // is 2, the place in it is 23°20' (1400 minutes), and the nakshatra is 6.
        const int32_t arcMin = c.transitPositions[i];
        const char* retro = c.transitSpeeds[i] < 0 ? "R" : " ";
        std::snprintf(line, sizeof line, "%-8s %-4s %2d°%02d'     %s %s  %s\n", BodyFullName(i, c.language).c_str(),
                      SignAbbrev3(arcMin / 1800, c.language).c_str(), arcMin % 1800 / 60, arcMin % 60,
                      FormatMotion(c.transitSpeeds[i]).c_str(), retro, NakshatraName(arcMin / 800).c_str());
        out << line;
    }
}

int RunTransit(const TransitCommand& command) {
    ChartRecord chart;
    PresentMoment now;
    PresentMoment at;
    RunDefaultLocation run;
    // run records where the default location came from; its source goes into the JSON output.
    if (auto error = PrepareChart(command.options, chart, now, run)) {
        std::cerr << "vantaro-cli transit: " << error->message << "\n";
        return error->exitStatus;
    }
    // --at is parsed before casting, so a bad moment exits without chart work.
    if (auto error = ParseMomentOption("--at", command.at, at)) {
        std::cerr << "vantaro-cli transit: " << error->message << "\n";
        return error->exitStatus;
    }
    if (auto error = CastChart(chart, now)) {
        std::cerr << "vantaro-cli transit: " << error->message << "\n";
        return error->exitStatus;
    }
    chart.transitMomentText = LocaleMomentText(at);
    // The moment is passed as seconds into the day, e.g. 13:45:30 gives 49530.
    if (!ComputeTransitChart(chart, at.month, at.day, at.year, at.hour * 3600 + at.minute * 60 + at.second)) {
        std::cerr << "vantaro-cli transit: " << PreciseMomentFailure() << "\n";
        return kExitFileProblem;
    }
    if (command.json) {
        std::cout << TerminalJson(ChartToJson(chart, run.source)) << "\n";
    } else {
        std::ostringstream table;
        const ChartRecord shown = ChartForTerminal(chart);
        PrintTransitTable(table, shown);
        PrintInfluenceTable(table, shown);
        std::cout << TerminalText(table.str());
    }
    return 0;
}

}  // namespace

void RegisterTransitCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<TransitCommand>();
    CLI::App* sub = app.add_subcommand("transit",
                                       "Recast the transit chart for a local moment at the default location");
    AddChartOptions(*sub, command->options);
    // required() makes CLI11 reject a run without --at before RunTransit is reached.
    sub->add_option("--at", command->at, "Transit moment, local clock at the default location, YYYY-MM-DDTHH:MM:SS")
        ->required();
    sub->add_flag("--json", command->json, "Print every natal and transit table as JSON");
    commands.Add(sub, [command] { return RunTransit(*command); });
}

}  // namespace vantaro::cli
