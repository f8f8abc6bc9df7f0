/*
 * Defines the dashas subcommand, which prepares and casts a chart and then takes one of three
 * paths. It prints every dasha system with whether it applies to the chart, or the periods of one
 * named system down to a chosen depth, or the classic Vimshottari rows at --level. Each path
 * prints either JSON or text. The Vimshottari rows and the JSON of a system's periods mark those
 * running at the present moment resolved during preparation. --list-systems wins over --system,
 * and with --system the --level, --contemporary and --date-format options go unused.
 */
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "casting/compute_chart.h"
#include "chart/dasha.h"
#include "chart/dasha_systems.h"
#include "chart/dasha_window.h"
#include "chart/names.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/date_format.h"
#include "engine/calendar.h"

namespace vantaro::cli {
namespace {

// CLI11 fills this during parsing. level, contemporary and dateFormat drive only the Vimshottari
// rows, while system and levels drive only a system's list.
struct DashasCommand {
    ChartOptions options;
    int level = 2;
    bool contemporary = false;
    std::string dateFormat = "locale";
    bool json = false;
    std::string system;  // empty: the classic Vimshottari list
    int levels = 2;      // with a system: levels 1..levels
    bool listSystems = false;
};

// A Julian day (UT) as "YYYY-MM-DDTHH:MM:SSZ", to the nearest second.
std::string UtcStamp(double day) {
    // 2440587.5 is the Julian day of 1970-01-01 00:00 UT, so the day difference times 86400 gives
    // Unix seconds. Day 2451545.0 gives 946728000, printed as 2000-01-01T12:00:00Z.
    const auto seconds = static_cast<int64_t>(std::llround((day - 2440587.5) * 86400.0));
    const ClockReading c = ClockReadingOf(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return text;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    // The separator goes in only once text is non-empty, so an empty first part also drops the
    // slash before the second part.
    for (const std::string& part : parts) text += (text.empty() ? "" : "/") + part;
    return text;
}

// Dasha years as "12y 3m 4d" (months of a twelfth of a year, days of the
// dasha year's 1/360 or 1/365.25).
std::string YearsText(double years, double yearDays) {
    // Each unit is floored from what remains. 12.3 years of 365.25 days gives 12y, then 0.3 × 12 =
    // 3.6 gives 3m, then 0.05 × 365.25 ≈ 18.3 gives 18d.
    const double whole = std::floor(years);
    const double months = std::floor((years - whole) * 12.0);
    const double days = std::floor((years - whole - months / 12.0) * yearDays);
    char text[48];
    std::snprintf(text, sizeof text, "%.0fy %.0fm %.0fd", whole, months, days);
    return text;
}

// Lists every system in the order DashaSystems returns them, each with its applicability to this
// chart. The reason is written to the stream after the buffer, so the 160 bytes do not limit its
// length. Always returns 0.
int ListSystems(const ChartRecord& chart, bool json) {
    if (json) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const DashaSystemInfo& info : DashaSystems()) {
            const DashaApplicability a = DashaSystemApplicability(info.system, chart);
            rows.push_back({{"name", info.name},
                            {"label", info.label},
                            {"kind", DashaSystemKindName(info.kind)},
                            {"applicable", a.applicable},
                            {"reason", a.reason}});
        }
        std::cout << rows.dump(2) << "\n";
        return 0;
    }
    char line[160];
    std::snprintf(line, sizeof line, "%-18s %-18s %-10s %-11s %s", "Name", "System", "Kind", "Applicable", "Reason");
    std::cout << line << "\n";
    for (const DashaSystemInfo& info : DashaSystems()) {
        const DashaApplicability a = DashaSystemApplicability(info.system, chart);
        std::snprintf(line, sizeof line, "%-18s %-18s %-10s %-11s ", info.name, info.label,
                      DashaSystemKindName(info.kind), a.applicable ? "yes" : "no");
        std::cout << line << a.reason << "\n";
    }
    return 0;
}

// `nowDay`: the present moment as the dasha pane takes it, Julian day; a
// period of any level that contains it is "current".
int ListSystemPeriods(const ChartRecord& chart, DashaSystem system, int levels, bool json, double nowDay) {
    const DashaPeriodList periods = SystemDashaPeriods(system, chart, levels);
    const DashaSystemInfo& info = DashaSystemOf(system);
    if (json) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const SystemDashaPeriod& p : periods) {
            // Periods are half-open, so a present moment exactly at one period's end counts as
            // current only in the next period.
            rows.push_back({{"system", info.name},
                            {"level", p.level},
                            {"lords", DashaPeriodLordNames(system, p)},
                            {"names", DashaPeriodOwnNames(system, p)},
                            {"start", UtcStamp(p.start)},
                            {"end", UtcStamp(p.end)},
                            {"current", p.start <= nowDay && nowDay < p.end}});
        }
        std::cout << rows.dump(2) << "\n";
        return 0;
    }
    const double yearDays = DashaYearDays(chart.dashaYear);
    const DashaApplicability a = DashaSystemApplicability(system, chart);
    std::cout << info.label << " dasha (" << (a.applicable ? "applicable" : "not applicable") << ": " << a.reason
              << ")\n";
    // The balance at birth is printed only when the system produced periods.
    if (!periods.empty()) {
        const DashaBalance balance = DashaBalanceAtBirth(system, chart);
        std::cout << "Balance at birth: " << DashaPeriodName(system, balance.lord) << " "
                  << YearsText(balance.years, yearDays) << "\n";
    }
    char line[200];
    std::snprintf(line, sizeof line, "%-44s %-20s %-20s %s", "Period", "Start (UT)", "End (UT)", "Age");
    std::cout << "\n" << line << "\n";
    for (const SystemDashaPeriod& p : periods) {
        // Indented two spaces per level below the first, so a level-3 period starts four spaces
        // in.
        const std::string label = std::string(static_cast<size_t>(2 * (p.level - 1)), ' ') +
                                  Joined(DashaPeriodOwnNames(system, p));
        std::string start = UtcStamp(p.start), end = UtcStamp(p.end);
        // Turns the stamp's 'T' into a space and drops the trailing 'Z' for the table.
        start[10] = ' ';
        end[10] = ' ';
        start.pop_back();
        end.pop_back();
        // The age column is years from the chart's day number to the period start, always counted
        // in years of 365.25 days whatever the dasha year setting. A start 3652.5 days after birth
        // shows 10.00.
        std::snprintf(line, sizeof line, "%-44s %-20s %-20s %6.2f", label.c_str(), start.c_str(), end.c_str(),
                      (p.start - chart.dayNumber) / 365.25);
        std::cout << line << "\n";
    }
    return 0;
}

// The lords of a row as the dasha list names them: "Ju", "Ju/Sa", "Ju/Sa/Me".
std::string RowLords(const DashaPeriod& p, int language) {
    // A negative bhukti or pratyantar lord means the row has no such level, so the text stops at
    // that depth.
    std::string text = DashaLordAbbrev2(p.mahaLord, language);
    if (p.bhuktiLord >= 0) text += "/" + DashaLordAbbrev2(p.bhuktiLord, language);
    if (p.pratyantarLord >= 0) text += "/" + DashaLordAbbrev2(p.pratyantarLord, language);
    return text;
}

// One row as JSON: the lords of the row's level (index 0..8 and name), the
// start and end as ISO dates and as calendar date values (days since
// 30 December 1899), and whether the period runs at the present moment.
nlohmann::ordered_json RowJson(const DashaPeriod& p, int language) {
    // Built once on the first call and reused. JSON dates are always ISO whatever --date-format
    // says.
    static const DateFormatter iso = MakeDateFormatter("iso");
    nlohmann::ordered_json row;
    const auto addLord = [&](const char* key, const char* nameKey, int lord) {
        // Lords below the row's level are negative, so their keys are left out of the row.
        if (lord < 0) return;
        row[key] = lord;
        row[nameKey] = BodyFullName(DashaLordBody(lord), language);
    };
    addLord("mahaLord", "mahaName", p.mahaLord);
    addLord("bhuktiLord", "bhuktiName", p.bhuktiLord);
    addLord("pratyantarLord", "pratyantarName", p.pratyantarLord);
    row["start"] = iso(CivilDateOfDateValue(p.startDate));
    row["end"] = iso(CivilDateOfDateValue(p.endDate));
    row["startDate"] = p.startDate;
    row["endDate"] = p.endDate;
    row["current"] = p.current;
    return row;
}

int RunDashas(const DashasCommand& command) {
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(command.options, chart, now)) {
        std::cerr << "vantaro-cli dashas: " << error->message << "\n";
        return error->exitStatus;
    }
    // Made before casting; it formats only the start dates of the classic text rows.
    const DateFormatter format = MakeDateFormatter(command.dateFormat);
    if (auto error = CastChart(chart, now)) {
        std::cerr << "vantaro-cli dashas: " << error->message << "\n";
        return error->exitStatus;
    }
    if (command.listSystems) return ListSystems(chart, command.json);
    if (!command.system.empty()) {
        const std::optional<DashaSystem> system = DashaSystemNamed(command.system);
        // The check at parsing already limits --system to known names. A name that
        // DashaSystemNamed does not resolve still ends with exit status 2.
        if (!system) {
            std::cerr << "vantaro-cli dashas: --system: unknown system " << command.system << "\n";
            return 2;
        }
        // PresentDateValue gives a date value, and adding kDateValueEpoch turns it into the Julian
        // day that the period bounds use.
        return ListSystemPeriods(chart, *system, command.levels, command.json, PresentDateValue(now) + kDateValueEpoch);
    }
    const DashaList list = DashaPeriods(chart, command.level, command.contemporary, PresentDateValue(now));
    if (command.json) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const DashaPeriod& p : list.periods) rows.push_back(RowJson(p, chart.language));
        std::cout << rows.dump(2) << "\n";
        return 0;
    }
    int group = -1;
    for (const DashaPeriod& p : list.periods) {
        // At the bhukti-sequence level a heading opens each new group, with a blank line before
        // every group except group 0.
        if (command.level == kBhuktiSequenceLevel && p.group != group) {
            group = p.group;
            std::cout << (group == 0 ? "" : "\n") << "Bhukti of " << DashaLordAbbrev2(p.bhuktiLord, chart.language)
                      << ":\n";
        }
        // The running period is marked with '> ' and the others are indented by two spaces, so the
        // lords line up.
        std::cout << (p.current ? "> " : "  ") << RowLords(p, chart.language) << "  "
                  << format(CivilDateOfDateValue(p.startDate)) << "\n";
    }
    return 0;
}

}  // namespace

void RegisterDashasCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<DashasCommand>();
    CLI::App* sub = app.add_subcommand("dashas", "List the Vimshottari periods with their start dates");
    AddChartOptions(*sub, command->options);
    sub->add_option("--level", command->level, "1 mahadashas, 2 bhuktis, 3 pratyantardashas, 4 bhukti sequence")
        ->check(CLI::Range(1, 4));
    sub->add_flag("--contemporary", command->contemporary, "The 120 years centred on the present");
    sub->add_option("--date-format", command->dateFormat, "locale|iso")->check(CLI::IsMember({"locale", "iso"}));
    sub->add_flag("--json", command->json, "Print the rows as JSON: lords, start and end dates, the running period");
    std::vector<std::string> names;
    for (const DashaSystemInfo& info : DashaSystems()) names.emplace_back(info.name);
    // The accepted names are read from DashaSystems, so a new system is accepted without changing
    // this list.
    CLI::Option* system =
        sub->add_option("--system", command->system,
                        "List the periods of a dasha system from the first mahadasha to 100 years after the birth")
            ->check(CLI::IsMember(names));
    // The levels belong to a system's list; without one (the Vimshottari
    // rows of --level) they would be silently ignored.
    sub->add_option("--levels", command->levels, "With --system: the levels 1 (mahadashas) .. 5 (pranas) listed")
        ->check(CLI::Range(1, 5))
        ->needs(system);
    sub->add_flag("--list-systems", command->listSystems,
                  "List the dasha systems, each with whether its classical condition holds for the chart");
    // The shared_ptr keeps the options alive in the runner after registration returns, because
    // CLI11 writes the parsed values into them.
    commands.Add(sub, [command] { return RunDashas(*command); });
}

}  // namespace vantaro::cli
