// vantaro-cli ephemeris and graphical-ephemeris: the 52 rows of the tabular
// ephemeris at local midnight of the default location, and the tracks of
// the graphical ephemeris with their overlay, as text or JSON.

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "casting/compute_chart.h"
#include "chart/names.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/place_options.h"
#include "cli/tool_support.h"
#include "tools/ephemeris_table.h"
#include "tools/graphical_ephemeris.h"

namespace vantaro::cli {
namespace {

// JSON output always uses this fixed ISO form, whatever --date-format says, so machine-read fields
// do not depend on the locale.
std::string IsoDate(const CivilDate& d) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buffer;
}

template <typename Array>
nlohmann::ordered_json JsonArray(const Array& values) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (auto v : values) a.push_back(v);
    return a;
}

// --- ephemeris -------------------------------------------------------------

struct EphemerisCommand {
    ChartOptions options;
    std::string start;
    // This default still goes through EphemerisStepOf, just like a value given on the command
    // line.
    std::string step = "daily";
    std::string dateFormat = "locale";
    bool json = false;
};

// Runs the steps in order: chart options, the chart-file check, the present moment, the place
// options, then the start date. Place options and the start date both need the resolved moment.
// The chart is never cast here, and the rows come from the chart's default location fields.
int RunEphemeris(const EphemerisCommand& command) {
    const char* const prefix = "vantaro-cli ephemeris: ";
    ChartRecord chart;
    PresentMoment now;
    RunDefaultLocation run;
    if (auto error = ApplyChartOptions(command.options, chart, false, run)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    if (auto error = ChartFileProblem(command.options)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    if (auto error = ResolvePresentMoment(command.options, run, now)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    if (auto error = ApplyPlaceOptions(command.options, chart, now, run)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    CivilDate start;
    // ParseToolStart reports a bad start date as a message string, and the command exits with the
    // usage status 2.
    if (auto error = ParseToolStart(command.start, now, start)) {
        std::cerr << prefix << *error << "\n";
        return 2;
    }
    const std::optional<EphemerisStep> step = EphemerisStepOf(command.step);
    if (!step) {
        std::cerr << prefix << "--step: expected daily, weekly, monthly or yearly, got \"" << command.step << "\"\n";
        return 2;
    }
    const std::vector<EphemerisRow> rows = ComputeEphemeris(start, *step, chart, chart);
    // The chosen format affects only the human-readable text, including each JSON row's "text".
    // The "start" and "moment" fields stay ISO.
    const DateFormatter dateText = ToolDateFormatter(command.dateFormat);
    if (command.json) {
        nlohmann::ordered_json j;
        j["start"] = IsoDate(start);
        j["step"] = command.step;
        j["zoneOffset"] = chart.defaultZoneOffset;
        j["longitude"] = chart.defaultLongitude;
        j["latitude"] = chart.defaultLatitude;
        j["zoneName"] = chart.defaultZoneName;
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const EphemerisRow& row : rows) {
            nlohmann::ordered_json r;
            // Every row is at local midnight, written without a zone. The row's zone offset is
            // given once, in the top-level zoneOffset field.
            r["moment"] = IsoDate(row.date) + "T00:00:00";
            r["utSeconds"] = row.utSeconds;
            r["centuries"] = row.centuries;
            r["positionSeconds"] = JsonArray(row.positionSeconds);
            r["motions"] = JsonArray(row.motions);
            r["text"] = EphemerisRowText(row, chart.language, dateText(row.date));
            list.push_back(r);
        }
        j["rows"] = list;
        // This JSON is indented by two spaces, while the graphical-ephemeris JSON is printed
        // compact.
        std::cout << j.dump(2) << "\n";
        return 0;
    }
    // The header's time text is midnight, 0:00:00, formatted in the same style as the dates.
    for (const std::string& line : EphemerisLines(rows, chart.language, ToolTimeText(0, 0, 0, command.dateFormat),
                                                  chart.defaultZoneName, dateText, EphemerisSettingsText(chart))) {
        std::cout << line << "\n";
    }
    return 0;
}

// --- graphical-ephemeris ---------------------------------------------------

struct GraphicalEphemerisCommand {
    ChartOptions options;
    std::string start;
    int mode = 0;
    std::string layout = "screen";
    std::string dateFormat = "locale";
    bool json = false;
};

int RunGraphicalEphemeris(const GraphicalEphemerisCommand& command) {
    const char* const prefix = "vantaro-cli graphical-ephemeris: ";
    // The map is built once per process. Its keys are exactly the accepted --layout words.
    static const std::map<std::string, GeLayout> kLayouts = {{"screen", GeLayout::kScreenHorizontal},
                                                             {"screen-vertical", GeLayout::kScreenVertical},
                                                             {"horizontal", GeLayout::kPrintHorizontal},
                                                             {"vertical", GeLayout::kPrintVertical}};
    const auto layoutIt = kLayouts.find(command.layout);
    if (layoutIt == kLayouts.end()) {
        std::cerr << prefix << "--layout: expected screen, screen-vertical, horizontal or vertical, got \""
                  << command.layout << "\"\n";
        return 2;
    }
    // Layout and mode are checked before any chart work, so bad values exit with 2 without
    // computing anything.
    if (command.mode < 0 || command.mode >= kGeModeCount) {
        std::cerr << prefix << "--mode: expected 0..4, got " << command.mode << "\n";
        return 2;
    }
    ChartRecord chart;
    PresentMoment now;
    // PrepareChart supplies the moment that ParseToolStart needs for the default start. CastChart
    // then fills the positions whose ascendant the marks, start sign and overlay use.
    if (auto error = PrepareChart(command.options, chart, now)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    CivilDate start;
    if (auto error = ParseToolStart(command.start, now, start)) {
        std::cerr << prefix << *error << "\n";
        return 2;
    }
    if (auto error = CastChart(chart, now)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    const GeLayout layout = layoutIt->second;
    const GeTracks tracks = ComputeGeTracks(start, TrackSpecOf(layout), chart);
    const std::vector<GeMark> marks = GeMarks(tracks, layout, command.mode, chart.positions[kAscendant]);
    const int startSign = GeStartSign(command.mode, chart.positions[kAscendant]);
    const GeMode& info = GraphicalEphemerisMode(command.mode);
    const std::vector<int> malefics = FunctionalMaleficsOf(startSign);

    if (command.json) {
        nlohmann::ordered_json j;
        j["start"] = IsoDate(start);
        j["mode"] = command.mode;
        j["title"] = info.printTitle;
        j["layout"] = command.layout;
        j["startSign"] = startSign;
        j["steps"] = tracks.sampling.steps;
        j["stepDays"] = tracks.sampling.stepDays;
        // The plot area's numbers are in the layout's own units: dialog pixels on screen, twips in
        // print.
        const GePlotArea area = PlotAreaOf(layout);
        j["plot"] = {{"left", area.left},
                     {"top", area.top},
                     {"zodiacExtent", area.zodiacExtent},
                     {"dayExtent", area.dayExtent},
                     {"zodiacAcross", area.zodiacAcross}};
        j["functionalMalefics"] = JsonArray(malefics);
        nlohmann::ordered_json overlay = nlohmann::ordered_json::array();
        for (const GeOverlayLine& line : GeOverlayLines(layout, command.mode, chart.positions)) {
            nlohmann::ordered_json o;
            // A negative body or house means that field does not apply, and the key is left out.
            if (line.body >= 0) o["body"] = line.body;
            if (line.house >= 0) o["house"] = line.house;
            o["offset"] = line.offset;
            overlay.push_back(o);
        }
        j["overlay"] = overlay;
        // One track per body and aspect point, its points in step order.
        std::map<std::pair<int, int>, nlohmann::ordered_json> byTrack;
        for (const GeMark& m : marks) {
            auto& points = byTrack[{m.body, m.aspectDegrees}];
            // operator[] creates a null value for a new key. The null is made an empty array
            // before its first point is added.
            if (points.is_null()) points = nlohmann::ordered_json::array();
            points.push_back({m.x, m.y});
        }
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (auto& [key, points] : byTrack) {
            nlohmann::ordered_json t;
            t["body"] = key.first;
            if (key.second >= 0) t["aspectDegrees"] = key.second;
            // Only a body's own track, not its aspect tracks, is drawn thick, and only in modes
            // that plot functional malefics alone.
            t["thick"] = info.maleficsOnly && key.second < 0;
            t["points"] = std::move(points);
            list.push_back(std::move(t));
        }
        j["tracks"] = list;
        std::cout << j.dump() << "\n";
        return 0;
    }

    // Text: the plotted bodies' zodiac coordinates at 0h UT of every day.
    const DateFormatter dateText = ToolDateFormatter(command.dateFormat);
    std::cout << info.printTitle << " beginning: " << dateText(start) << "\n";
    std::cout << "Zodiac from " << SignAbbrev3(startSign, chart.language) << ", " << command.layout << " layout, "
              << tracks.sampling.steps << " steps of " << tracks.sampling.stepDays << " day\n";
    if (info.maleficsOnly) {
        std::cout << "Functional malefics:";
        for (int p : malefics) std::cout << " " << BodyAbbrev3(p, chart.language);
        std::cout << "\n";
    }
    // This gives the number of samples per day, rounded. For example, stepDays 0.25 gives 1/0.25 +
    // 0.5 = 4.5, truncated to 4; stepDays 1 gives 1.5, truncated to 1.
    const int perDay = static_cast<int>(1.0 / tracks.sampling.stepDays + 0.5);
    const double n = DayNumber(start.month, start.day, start.year) + 0.5;
    // Stepping j by perDay prints one row per whole day and skips the samples within each day.
    for (int j = 0; j < tracks.sampling.steps; j += perDay) {
        char line[32];
        // For example, with perDay 4 and j = 8, this row is day 2.
        const int day = j / perDay;  // whole days after the start
        // The date is left-aligned and padded to 12 columns so that the body columns line up.
        std::snprintf(line, sizeof line, "%-12s", dateText(CalendarDate(n + day)).c_str());
        std::cout << line;
        for (int b = kSun; b <= kKetu; ++b) {
            // In malefics-only modes, only the functional malefics get a column.
            if (info.maleficsOnly && std::find(malefics.begin(), malefics.end(), b) == malefics.end()) continue;
            std::snprintf(line, sizeof line, " %s %5d", BodyAbbrev2(b, chart.language).c_str(),
                          ZodiacCoordinate(tracks.arcMinutes[static_cast<size_t>(j)][b], startSign, layout));
            std::cout << line;
        }
        std::cout << "\n";
    }
    return 0;
}

}  // namespace

void RegisterEphemerisCommands(CLI::App& app, CommandRegistry& commands) {
    auto ephemeris = std::make_shared<EphemerisCommand>();
    CLI::App* sub = app.add_subcommand("ephemeris", "The 52-row ephemeris at local midnight of the default location");
    AddChartOptions(*sub, ephemeris->options);
    sub->add_option("--start", ephemeris->start, "First date, YYYY-MM-DD in 1600..2400 (default: today)");
    // capture_default_str makes the help text show the default step.
    sub->add_option("--step", ephemeris->step, "daily | weekly | monthly (30 days) | yearly")->capture_default_str();
    sub->add_option("--date-format", ephemeris->dateFormat, "Dates: locale|iso (default locale)");
    sub->add_flag("--json", ephemeris->json, "Each row's moment, positionSeconds and motions as JSON");
    commands.Add(sub, [ephemeris] { return RunEphemeris(*ephemeris); });

    auto graphical = std::make_shared<GraphicalEphemerisCommand>();
    CLI::App* ge = app.add_subcommand("graphical-ephemeris", "One year of transit tracks of the graphical ephemeris");
    AddChartOptions(*ge, graphical->options);
    ge->add_option("--start", graphical->start, "First date, YYYY-MM-DD in 1600..2400 (default: today)");
    ge->add_option("--mode", graphical->mode, "0 transits only, 1 chart, 2 SA MEPs, 3 SA FM & chart, 4 SA FM & MEPs")
        ->capture_default_str();
    ge->add_option("--layout", graphical->layout,
                   "screen | screen-vertical (daily, dialog pixels) | horizontal | vertical (printed, twips)")
        ->capture_default_str();
    ge->add_option("--date-format", graphical->dateFormat, "Dates: locale|iso (default locale)");
    ge->add_flag("--json", graphical->json, "The tracks, their points and the overlay as JSON");
    commands.Add(ge, [graphical] { return RunGraphicalEphemeris(*graphical); });
}

}  // namespace vantaro::cli
