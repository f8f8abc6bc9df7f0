// vantaro-cli muhurta: the chart of a chosen local moment at the default
// location with the Vimshottari lords running at that moment; optionally
// saved as a chart file.

#include <QDateTime>
#include <QLocale>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "chart/names.h"
#include "cli/birth_options.h"
#include "cli/chart_json.h"
#include "cli/chart_table.h"
#include "cli/commands.h"
#include "cli/place_options.h"
#include "cli/present_moment.h"
#include "cli/terminal_output.h"
#include "tools/muhurta.h"

namespace vantaro::cli {
namespace {

// Holds the values CLI11 fills while parsing. RegisterMuhurtaCommand keeps it in a shared_ptr so
// that the run callback reads the same object after the parse.
struct MuhurtaCommand {
    ChartOptions options;
    std::string at;    // YYYY-MM-DDTHH:MM:SS, local clock at the default location
    std::string save;  // a .vto file
    bool json = false;
};

int RunMuhurta(const MuhurtaCommand& command) {
    const char* const prefix = "vantaro-cli muhurta: ";
    ChartRecord options;
    RunDefaultLocation run;
    // `run` is passed through the next three calls in this order. ApplyPlaceOptions can replace it
    // when --default-place-search is given, and it needs the `now` that ResolvePresentMoment
    // produces, so the present moment has to be resolved before the places.
    if (auto error = ApplyChartOptions(command.options, options, false, run)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    if (auto error = ChartFileProblem(command.options)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    // The default location from the world atlas takes the zone in force now,
    // as it does for every other command.
    PresentMoment now;
    if (auto error = ResolvePresentMoment(command.options, run, now)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    if (auto error = ApplyPlaceOptions(command.options, options, now, run)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    // `at` is parsed apart from `now`. It is the chosen moment, read as a local clock time at the
    // default location that the steps above have settled.
    PresentMoment at;
    if (auto error = ParseMomentOption("--at", command.at, at)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    // Years outside 1900..2100, as the --at help text states, give exit status 2. For example,
    // 1899-12-31T23:00:00 is refused before any computation.
    if (at.year < 1900 || at.year > 2100) {
        std::cerr << prefix << "--at: year " << at.year << " is outside 1900..2100\n";
        return 2;
    }
    const MuhurtaMoment moment{at.year, at.month, at.day, at.hour, at.minute, at.second};
    const MuhurtaChart muhurta = ComputeMuhurta(moment, options, options);
    const std::string heading = MuhurtaHeading(LocaleMomentText(at), options);
    const std::string lords = MuhurtaLordsText(muhurta, options.language);

    // The chart is saved before anything is printed, so a failed save returns 1 with nothing on
    // standard output. The chart's name is the file's stem: "plans/wedding.vto" is saved under the
    // name "wedding".
    if (!command.save.empty()) {
        const std::string name = std::filesystem::path(command.save).stem().string();
        const FileStatus status = SaveMuhurtaChart(command.save, name, muhurta);
        if (!status.ok()) {
            std::cerr << prefix << TerminalText(status.Text()) << "\n";
            return 1;
        }
    }
    if (command.json) {
        // The JSON is the chart record with the heading and the three period lords added as extra
        // keys.
        nlohmann::ordered_json j = ChartToJson(muhurta.chart, run.source);
        j["heading"] = heading;
        j["mahaLord"] = muhurta.mahaLord;
        j["bhuktiLord"] = muhurta.bhuktiLord;
        j["pratyantarLord"] = muhurta.pratyantarLord;
        std::cout << TerminalJson(j) << "\n";
    } else {
        // The heading, the lords line and the table are gathered first so that the whole text
        // passes through TerminalText in one piece.
        std::ostringstream table;
        table << heading << "\n"
              << "Dasha/Bhukti: " << lords << "\n\n";
        PrintChartTable(table, ChartForTerminal(muhurta.chart));
        std::cout << TerminalText(table.str());
    }
    return 0;
}

}  // namespace

void RegisterMuhurtaCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<MuhurtaCommand>();
    CLI::App* sub = app.add_subcommand("muhurta", "The chart of a chosen moment at the default location");
    AddChartOptions(*sub, command->options);
    sub->add_option("--at", command->at,
                    "The moment, local clock at the default location, YYYY-MM-DDTHH:MM:SS "
                    "(years 1900..2100)")
        ->required();
    sub->add_option("--save", command->save, "Write the moment's chart to this .vto file");
    sub->add_flag("--json", command->json, "The chart record and the period lords as JSON");
    // The callback captures the shared_ptr by value, which keeps the options alive until the
    // command runs.
    commands.Add(sub, [command] { return RunMuhurta(*command); });
}

}  // namespace vantaro::cli
