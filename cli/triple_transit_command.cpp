// vantaro-cli triple-transit: the faces of every day of a week, a month or a
// year for a chart, as a calendar of month rows or as JSON.

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "casting/compute_chart.h"
#include "casting/triple_transit.h"
#include "chart/names.h"
#include "cli/birth_options.h"
#include "cli/commands.h"

namespace vantaro::cli {
namespace {

// Option storage for one run, filled by CLI11 during parsing. `span` and `interval` hold the
// option text, not numbers; RunTripleTransit maps them through its own tables, so the defaults
// "year" and "daily" must stay keys there.
struct TripleTransitCommand {
    ChartOptions options;
    std::string start;
    std::string span = "year";
    std::string interval = "daily";
    bool json = false;
};

// One character a day: pleased, neutral, displeased, no significant event.
constexpr char kDayMarks[4] = {'.', '+', 'o', '-'};

// Prints a two-line ruler for days 1..31 and then one row per calendar month. The first ruler line
// shows only the tens digit, and only on days 10, 20 and 30; the second shows every units digit.
// So day 20 reads '2' above '0', and day 25 reads a blank above '5'.
void PrintCalendar(std::ostream& out, const TripleTransitRequest& request, const std::vector<int>& faces) {
    out << "          ";
    for (int d = 1; d <= 31; ++d) out << (d % 10 == 0 ? static_cast<char>('0' + d / 10) : ' ');
    out << "\n          ";
    for (int d = 1; d <= 31; ++d) out << static_cast<char>('0' + d % 10);
    out << "\n";
    // TripleTransitCalendar splits the flat day list into month rows counted from the start date.
    for (const TripleTransitMonthRow& row : TripleTransitCalendar(request.start, faces)) {
        char head[16];
        std::snprintf(head, sizeof head, "%s %04d  ", MonthAbbrev3(row.month).c_str(), row.year);
        out << head;
        // Each row writes only as many cells as its month has days, so a 28-day February row ends
        // short of the 31-column ruler.
        for (int d = 0; d < DaysInMonth(row.month, row.year); ++d) {
            const int face = row.faces[d];
            // A face outside 0..3 prints a blank instead of reading past kDayMarks.
            out << (face < 0 || face > 3 ? ' ' : kDayMarks[face]);
        }
        out << "\n";
    }
    out << "\n+ pleased   o neutral   - displeased   . no significant events\n";
}

int RunTripleTransit(const TripleTransitCommand& command) {
    // These keys must match the values CLI::IsMember accepts at registration, because `at()`
    // throws std::out_of_range for any other key.
    static const std::map<std::string, int> kSpans = {{"year", kSpanYear}, {"month", kSpanMonth}, {"week", kSpanWeek}};
    static const std::map<std::string, int> kIntervals = {
        {"daily", kIntervalDaily}, {"hourly", kIntervalHourly}, {"minute", kIntervalMinute}};
    ChartRecord chart;
    PresentMoment now;
    // PrepareChart fills the chart and the present moment from the options. A failure carries its
    // own message and exit status, which are passed on unchanged.
    if (auto error = PrepareChart(command.options, chart, now)) {
        std::cerr << "vantaro-cli triple-transit: " << error->message << "\n";
        return error->exitStatus;
    }
    TripleTransitRequest request;
    if (!ParseDate(command.start, request.start.year, request.start.month, request.start.day)) {
        std::cerr << "vantaro-cli triple-transit: --start: '" << command.start
                  << "' is not a date; expected YYYY-MM-DD\n";
        return 2;
    }
    // MomentYearProblem returns an empty text for an acceptable year and otherwise the reason for
    // rejecting it.
    if (const std::string problem = MomentYearProblem(request.start.year); !problem.empty()) {
        std::cerr << "vantaro-cli triple-transit: --start: " << problem << "; expected YYYY-MM-DD\n";
        return 2;
    }
    request.spanDays = kSpans.at(command.span);
    request.samplesPerDay = kIntervals.at(command.interval);
    // The chart is cast only after every input check has passed, so a bad --start fails without
    // any chart computation.
    if (auto error = CastChart(chart, now)) {
        std::cerr << "vantaro-cli triple-transit: " << error->message << "\n";
        return error->exitStatus;
    }

    TripleTransitProgress progress;
    // Progress is reported only when stderr is a terminal. The carriage return redraws one line
    // for each day, and the newline comes once done equals total. Otherwise the progress callback
    // stays empty.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    if (terminal) {
        progress = [](int done, int total) {
            std::fprintf(stderr, "\rScanning day %d of %d", done, total);
            if (done == total) std::fprintf(stderr, "\n");
        };
    }
    const TripleTransitResult result = RunTripleTransitScan(chart, request, progress);

    if (command.json) {
        nlohmann::ordered_json j;
        char start[16];
        std::snprintf(start, sizeof start, "%04d-%02d-%02d", request.start.year, request.start.month,
                      request.start.day);
        j["start"] = start;
        j["spanDays"] = request.spanDays;
        j["samplesPerDay"] = request.samplesPerDay;
        // `dayFaces` is the flat per-day list; `months` below repeats the same faces grouped by
        // calendar month, as in the text calendar.
        j["dayFaces"] = result.dayFaces;
        nlohmann::ordered_json months = nlohmann::ordered_json::array();
        for (const TripleTransitMonthRow& row : TripleTransitCalendar(request.start, result.dayFaces)) {
            nlohmann::ordered_json faces = nlohmann::ordered_json::array();
            for (int d = 0; d < DaysInMonth(row.month, row.year); ++d) faces.push_back(row.faces[d]);
            months.push_back({{"month", row.month}, {"year", row.year}, {"faces", faces}});
        }
        j["months"] = months;
        std::cout << j.dump(2) << "\n";
    } else {
        PrintCalendar(std::cout, request, result.dayFaces);
    }
    return 0;
}

}  // namespace

// The shared_ptr keeps the option storage alive after this function returns, because the run
// lambda holds a copy of it. CLI11 writes into the same fields while parsing.
void RegisterTripleTransitCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<TripleTransitCommand>();
    CLI::App* sub = app.add_subcommand("triple-transit", "Rate every day of a span by its transit influences");
    AddChartOptions(*sub, command->options);
    sub->add_option("--start", command->start, "First day, YYYY-MM-DD (local date at the default location)")
        ->required();
    sub->add_option("--span", command->span, "year|month|week")->check(CLI::IsMember({"year", "month", "week"}));
    sub->add_option("--interval", command->interval, "daily|hourly|minute")
        ->check(CLI::IsMember({"daily", "hourly", "minute"}));
    sub->add_flag("--json", command->json, "Print the day faces as JSON");
    commands.Add(sub, [command] { return RunTripleTransit(*command); });
}

}  // namespace vantaro::cli
