// vantaro-cli match: the Ashtakoota points and the Manglik findings of two
// charts, the first (the chart options: a file or typed birth data) the
// groom's, the second (--with, a chart file) the bride's.  Both are cast with
// the same settings and present moment.

#include <cmath>
#include <iostream>
#include <memory>

#include "analysis/compatibility.h"
#include "casting/compute_chart.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/terminal_output.h"
#include "document/chart_files.h"
#include "engine/ayanamsha_catalogue.h"
#include "engine/chart_engine.h"

namespace vantaro::cli {
namespace {

struct MatchCommand {
    ChartOptions options;
    std::string with;   // the bride's chart file: .vto, .tlv, .qck or .pdb
    int withIndex = 0;  // its record in a .qck or .pdb file, 0-based
    bool json = false;
};

// Whole points as integers, halves as decimals: 8, 1.5.
nlohmann::ordered_json PointsJson(double points) {
    if (points == std::floor(points)) return static_cast<int>(points);
    return points;
}

nlohmann::ordered_json MatchJson(const MatchResult& m, const ChartRecord& groom) {
    nlohmann::ordered_json j;
    j["kootas"] = nlohmann::ordered_json::array();
    for (const KootaScore& k : m.ashtakoota.kootas) {
        j["kootas"].push_back({{"name", k.name}, {"points", PointsJson(k.points)}, {"max", PointsJson(k.max)}});
    }
    j["total"] = PointsJson(m.ashtakoota.total);
    j["max"] = PointsJson(kAshtakootaMax);
    j["manglik"] = {{"first", m.first.manglik}, {"second", m.second.manglik}, {"notes", m.manglikNotes}};
    // Both charts are cast with the first one's settings.
    j["ayanamshaName"] = AyanamshaCatalogueName(groom.ayanamsha, groom.preciseAyanamsha, groom.ephemeris);
    j["ephemeris"] = EphemerisName(groom.ephemeris);
    return j;
}

int RunMatch(const MatchCommand& command) {
    const char* const prefix = "vantaro-cli match: ";
    ChartRecord groom;
    PresentMoment now;
    if (auto error = PrepareChart(command.options, groom, now)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    FileResult<BirthData> birth = ReadBirthDataFile(command.with, command.withIndex);
    if (!birth.ok()) {
        std::cerr << prefix << "--with: " << TerminalText(birth.status.Text()) << "\n";
        return kExitFileProblem;
    }
    // The second chart takes the first one's settings and default location.
    ChartRecord bride = groom;
    static_cast<BirthData&>(bride) = std::move(birth.value);
    if (auto error = CastChart(groom, now)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    if (auto error = CastChart(bride, now)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    const MatchResult match = ComputeMatch(groom, bride);
    if (command.json) {
        std::cout << TerminalJson(MatchJson(match, groom)) << "\n";
    } else {
        std::cout << TerminalText(MatchText(match, TerminalLine(groom.name), TerminalLine(bride.name)));
    }
    return 0;
}

}  // namespace

void RegisterMatchCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<MatchCommand>();
    CLI::App* sub = app.add_subcommand("match",
                                       "Compatibility of two charts: the Ashtakoota points and the "
                                       "Manglik dosha (the first chart the groom's)");
    AddChartOptions(*sub, command->options);
    sub->add_option("--with", command->with, "The second (the bride's) chart file: .vto, .tlv, .qck or .pdb")
        ->required();
    sub->add_option("--with-index", command->withIndex, "The record of a .qck or .pdb second file, 0-based")
        ->check(CLI::NonNegativeNumber);
    sub->add_flag("--json", command->json, "The eight kootas, the total and the Manglik findings as JSON");
    commands.Add(sub, [command] { return RunMatch(*command); });
}

}  // namespace vantaro::cli
