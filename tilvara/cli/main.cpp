// tilvara-cli: the smaller program's chart, exports and chart files from the
// command line.  Every subcommand takes the birth data as the chart data
// dialog does, or a chart file, or neither for the prasna chart of the
// present moment.  Exit status: 0 done, 1 a file could not be read or
// written, 2 bad usage.  On failure nothing is written to stdout.

#include <CLI/CLI.hpp>
#include <cctype>
#include <iostream>
#include <string>

#include "cli/parse_command_line.h"
#include "tilvara/cli/chart_input.h"
#include "tilvara/cli/chart_text.h"
#ifdef TILVARA_CLI_RENDER
#include "tilvara/cli/render_command.h"
#endif
#include "tilvara/prasna_settings.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_export.h"
#include "tilvara/small_json.h"
#include "tilvara/tlv_file.h"

namespace tilvara::cli {
namespace {

constexpr int kDone = 0;
constexpr int kFileProblem = 1;
constexpr int kUsage = 2;

int Fail(const std::string& command, const std::string& message, int status) {
    std::cerr << "tilvara-cli " << command << ": " << TerminalText(message) << "\n";
    return status;
}

// The chart of the input and the present moment, or an exit status.
struct Prepared {
    int status = kDone;
    CheckedInput input;
    SmallChart chart;
};

Prepared Prepare(const std::string& command, const ChartInput& options) {
    Prepared p;
    if (auto error = CheckChartInput(options, p.input)) {
        p.status = Fail(command, error->message, kUsage);
        return p;
    }
    std::string why;
    if (!BuildChart(options, p.input, p.chart, why)) p.status = Fail(command, why, kFileProblem);
    return p;
}

// Writes an export to `path`, or to stdout when no path is given (there
// with its control characters shown as codes; the file keeps the text as
// the chart holds it).
int Emit(const std::string& command, const std::string& path, const std::string& text, const std::string& stdoutEnd) {
    if (path.empty()) {
        std::cout << TerminalText(text) << stdoutEnd;
        return kDone;
    }
    std::string why;
    if (!WriteTextFile(path, text, why)) return Fail(command, why, kFileProblem);
    return kDone;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

struct ChartCommand {
    ChartInput input;
    bool json = false;
};

int RunChart(const ChartCommand& c) {
    const Prepared p = Prepare("chart", c.input);
    if (p.status != kDone) return p.status;
    const SmallPeriod current = SmallCurrentPeriod(p.chart.dashas, p.input.now);
    std::cout << (c.json ? TerminalJson(SmallChartJson(p.chart, current, p.input.prasnaSource))
                         : TerminalText(ChartTable(ChartForTerminal(p.chart), current)));
    return kDone;
}

struct ReportCommand {
    ChartInput input;
    std::string output;
    std::string style = "south";
};

int RunReport(const ReportCommand& c) {
    const std::string style = Lower(c.style);
    if (style != "north" && style != "south") {
        return Fail("report", "--style: '" + c.style + "' is not a chart style; expected north or south", kUsage);
    }
    const Prepared p = Prepare("report", c.input);
    if (p.status != kDone) return p.status;
    const SmallPeriod current = SmallCurrentPeriod(p.chart.dashas, p.input.now);
    // On the terminal the names and place are shown one line each.
    const SmallChart shown = c.output.empty() ? ChartForTerminal(p.chart) : p.chart;
    const std::string text = SmallTextReport(shown, style == "north" ? kNorthIndian : kSouthIndian, current);
    return Emit("report", c.output, text, "");
}

struct CsvCommand {
    ChartInput input;
    std::string output;
};

int RunCsv(const CsvCommand& c) {
    const Prepared p = Prepare("csv", c.input);
    if (p.status != kDone) return p.status;
    // The file holds the record without a line end, as the export writes
    // it; on a terminal the line is ended.
    return Emit("csv", c.output, SmallCsvLine(c.output.empty() ? ChartForTerminal(p.chart) : p.chart), "\n");
}

struct SaveCommand {
    ChartInput input;
    std::string output;
};

int RunSave(const SaveCommand& c) {
    if (c.output.empty())
        return Fail("save", "-o,--output: the chart file to write is missing; expected -o FILE.tlv", kUsage);
    const Prepared p = Prepare("save", c.input);
    if (p.status != kDone) return p.status;
    std::string why;
    if (!SaveTlvFile(c.output, p.chart, why)) return Fail("save", why, kFileProblem);
    return kDone;
}

struct TransitCommand {
    ChartInput input;
    std::string at;
    bool json = false;
};

int RunTransit(const TransitCommand& c) {
    LocalClock at;
    if (!c.at.empty() && !ParseMoment(c.at, at)) {
        return Fail("transit", "--at: '" + c.at + "' is not a moment; expected " + kMomentForm, kUsage);
    }
    const Prepared p = Prepare("transit", c.input);
    if (p.status != kDone) return p.status;
    if (c.at.empty()) at = p.input.now;
    // The transit chart is cast at the prasna location, where the transit
    // data is preset.
    const SmallChart transit = MakePrasnaChart(p.input.prasna, at);
    const SmallTransitAnalysis analysis = SmallTransitAnalyse(p.chart, transit);
    std::cout << (c.json
                      ? TerminalJson(SmallTransitJson(transit, analysis))
                      : TerminalText(TransitText(ChartForTerminal(p.chart), ChartForTerminal(transit), analysis, at)));
    return kDone;
}

}  // namespace
}  // namespace tilvara::cli

// What can escape main is CLI11's refusal of a malformed option table or a
// failed allocation; both should end the program, as an uncaught exception does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace tilvara::cli;
    CLI::App app{
        "tilvara-cli: the smaller program's chart, reports and chart files.\n"
        "Birth data: --date with --time, --zone, --dst, --lon, --lat and the names, or --file X.tlv.\n"
        "Without either: the prasna chart of the present moment at the prasna location\n"
        "(--prasna-lon, --prasna-lat, --prasna-zone, --prasna-dst, --prasna-place).  Without those, the\n"
        "prasna location is the place the computer's time zone names (TZ=Europe/Paris: Paris), else 122W03,\n"
        "37N54, zone 8:00 west, no daylight saving.  The present moment is the computer's clock read in UT and\n"
        "shown on the prasna location's clock; --now gives it as a clock time of the prasna location.\n"
        "Transits are cast at the prasna location.\n"
        "Exit status: 0 done, 1 a file could not be read or written, 2 bad usage."};
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", std::string("tilvara-cli ") + VANTARO_VERSION);

    ChartCommand chart;
    CLI::App* chartSub = app.add_subcommand("chart", "Print the chart as a table of its bodies, or as JSON");
    AddChartInputOptions(*chartSub, chart.input);
    chartSub->add_flag("--json", chart.json, "The chart record, dasha table, current period and analysis as JSON");

    ReportCommand report;
    CLI::App* reportSub = app.add_subcommand("report", "Write the chart as a text report");
    AddChartInputOptions(*reportSub, report.input);
    reportSub->add_option("-o,--output", report.output, "Report file (Windows-1252, CR LF); stdout when not given");
    reportSub->add_option("--style", report.style, "Character charts: north|south (default south)");

    CsvCommand csv;
    CLI::App* csvSub = app.add_subcommand("csv", "Write the chart as one CSV line");
    AddChartInputOptions(*csvSub, csv.input);
    csvSub->add_option("-o,--output", csv.output, "CSV file (no line end); stdout when not given");

    SaveCommand save;
    CLI::App* saveSub = app.add_subcommand("save", "Save the chart as a .tlv chart file");
    AddChartInputOptions(*saveSub, save.input);
    saveSub->add_option("-o,--output", save.output, "The .tlv file to write (required; replaced whole)");

    TransitCommand transit;
    CLI::App* transitSub = app.add_subcommand("transit", "The transits of a moment against the chart");
    AddChartInputOptions(*transitSub, transit.input);
    transitSub->add_option(
        "--at", transit.at,
        std::string("Transit moment on the prasna location's clock, ") + kMomentForm + "; default --now");
    transitSub->add_flag("--json", transit.json, "The transit bodies and the transit analysis as JSON");

#ifdef TILVARA_CLI_RENDER
    RenderCommand render;
    CLI::App* renderSub = AddRenderCommand(app, render);
#endif

    if (const auto status = vantaro::cli::ParseCommandLine(app, argc, argv, "tilvara-cli")) return *status;

    if (reportSub->parsed()) return RunReport(report);
    if (csvSub->parsed()) return RunCsv(csv);
    if (saveSub->parsed()) return RunSave(save);
    if (transitSub->parsed()) return RunTransit(transit);
#ifdef TILVARA_CLI_RENDER
    if (renderSub->parsed()) return RunRender(render, argc, argv);
#endif
    // "chart", and the default without a subcommand: the present prasna chart.
    return RunChart(chart);
}
