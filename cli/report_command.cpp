// vantaro-cli report: the "Chart as Text" export of a chart.

#include <cctype>
#include <iostream>
#include <memory>
#include <sstream>

#include "casting/compute_chart.h"
#include "chart/dasha_systems.h"
#include "chart/dasha_window.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/date_format.h"
#include "cli/kp_moment.h"
#include "cli/terminal_output.h"
#include "document/text_report_file.h"
#include "reports/text_report.h"

namespace vantaro::cli {
namespace {

// Options of one report run, written by CLI11 through the fields bound in RegisterReportCommand
// and read by RunReport. The string fields reach RunReport as typed and are checked only there.
struct ReportCommand {
    ChartOptions chart;
    std::string output;
    std::string secondChart = "navamsha";
    std::string style = "north";
    std::string dateFormat = "locale";
    bool chartInfo = false;  // accepted; the block is always written
    bool dashas = false;
    std::vector<std::string> dashaSystems;
    bool saInfo = false;
    bool iyerInfo = false;
    bool contemporary = false;
    bool kp = false;
    bool yogas = false;
};

// Lowercases text for case-insensitive matching. Each char goes through unsigned char because
// std::tolower is undefined for negative values other than EOF, which bytes above 127 would give
// as plain char.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An entry of the "Second Chart" list by its name or its number 0..21.
int SecondChartIndex(const std::string& text) {
    // Matches each list name case-insensitively, or the decimal index as std::to_string writes it.
    // So "3" gives 3, "03" matches nothing, and no match returns -1.
    const std::string name = Lower(text);
    for (int i = 0; i < kSecondChartCount; ++i) {
        if (name == Lower(SecondChartName(i)) || name == std::to_string(i)) return i;
    }
    return -1;
}

// Maps a style name or its number to the code 1..4 (north 1, south 2, east 3, west 4),
// case-insensitively. Anything else, "0" included, gives 0, which RunReport rejects.
int StyleCode(const std::string& text) {
    static const char* kStyles[4] = {"north", "south", "east", "west"};
    const std::string name = Lower(text);
    for (int i = 0; i < 4; ++i) {
        if (name == kStyles[i] || name == std::to_string(i + 1)) return i + 1;
    }
    return 0;
}

// Writes the message with the command's prefix to the standard error and hands back the status, so
// callers return Fail(...) in one step. Option errors use 2 and write failures use 1.
int Fail(const std::string& message, int status) {
    std::cerr << "vantaro-cli report: " << message << "\n";
    return status;
}

int RunReport(const ReportCommand& command) {
    TextReportOptions options;
    // The three options are checked before the chart is prepared or cast, so a mistyped option
    // exits with status 2 without any chart work.
    options.secondChart = SecondChartIndex(command.secondChart);
    if (options.secondChart < 0) {
        return Fail("--second-chart: '" + command.secondChart +
                        "' is not a chart; expected none, hora .. shashtyamsha, ashtakavarga, shripati or 0..21",
                    2);
    }
    const int style = StyleCode(command.style);
    if (style == 0) return Fail("--style: '" + command.style + "' is not a style; expected north|south|east|west", 2);
    const std::string dateFormat = Lower(command.dateFormat);
    if (dateFormat != "locale" && dateFormat != "iso") {
        return Fail("--date-format: '" + command.dateFormat + "' is not a date format; expected locale|iso", 2);
    }

    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(command.chart, chart, now)) return Fail(error->message, error->exitStatus);
    if (auto error = CastChart(chart, now)) return Fail(error->message, error->exitStatus);

    // The chart information block is set whatever the flags say; the other blocks are added flag
    // by flag.
    options.flags = kReportChartInfo;
    if (command.dashas) options.flags |= kReportDashas;
    // Names that DashaSystemNamed does not resolve are skipped. Resolved systems are kept as
    // integer codes in the order given, repeats included.
    for (const std::string& name : command.dashaSystems) {
        if (const std::optional<DashaSystem> system = DashaSystemNamed(name)) {
            options.dashaSystems.push_back(static_cast<int>(*system));
        }
    }
    if (command.saInfo) options.flags |= kReportSaInfo;
    if (command.iyerInfo) options.flags |= kReportIyerInfo;
    if (command.kp) options.flags |= kReportKp;
    options.yogas = command.yogas;
    // The notes block holds --notes, --notes-file or a chart file's notes.
    if (!chart.notes.empty()) options.flags |= kReportNotes;

    const TextReportDocument document{chart, style, command.contemporary};
    TextReportContext context;
    context.todayDateValue = PresentDateValue(now);
    context.formatDate = MakeDateFormatter(dateFormat);
    if (command.kp) context.kpRulingMoment = KpRulingMoment(chart, command.chart, now);

    TextReportStatus status;
    std::string reason;
    // With no -o, the report is built in memory with bare line feeds from a copy whose names and
    // places are escaped, and the whole text is escaped again before it reaches the terminal. The
    // reason stays empty on this path.
    if (command.output.empty()) {
        context.lineEnd = "\n";
        const ChartRecord shownChart = ChartForTerminal(chart);
        const TextReportDocument shown{shownChart, style, command.contemporary};
        std::ostringstream report;
        status = writeTextReport(report, options, shown, context);
        std::cout << TerminalText(report.str());
    } else {
        // fileName is set only here, so the kNotCreated message names the -o file.
        options.fileName = command.output;
        status = writeTextReportFile(options, document, context, &reason);
    }
    // When the writer gave a reason, it is appended in parentheses after the message.
    const std::string because = reason.empty() ? std::string() : " (" + reason + ")";
    switch (status) {
        case TextReportStatus::kWritten: return 0;
        case TextReportStatus::kNotCreated: return Fail("cannot create '" + options.fileName + "'" + because, 1);
        case TextReportStatus::kWriteFailed: return Fail(kErrorWritingFile + because, 1);
    }
    // Reached only for a status value outside the three cases above; it counts as not written.
    return 1;
}

}  // namespace

void RegisterReportCommand(CLI::App& app, CommandRegistry& commands) {
    // The options object is shared with the run callback, so the fields CLI11 writes during
    // parsing stay alive until the command runs.
    auto command = std::make_shared<ReportCommand>();
    CLI::App* sub = app.add_subcommand("report", "Write the chart as a text report (Chart as Text)");
    AddChartOptions(*sub, command->chart);
    sub->add_option("-o,--output", command->output, "Report file (lines end in CR LF); stdout when not given");
    sub->add_option("--second-chart", command->secondChart,
                    "none|hora|decante|...|shashtyamsha|ashtakavarga|shripati or 0..21 (default navamsha)");
    sub->add_flag("--chart-info", command->chartInfo, "Chart information (always written)");
    sub->add_flag("--dashas", command->dashas, "Vimshottari dasha/bhukti list");
    std::vector<std::string> systemNames;
    for (const DashaSystemInfo& info : DashaSystems()) systemNames.emplace_back(info.name);
    // IsMember restricts each value to the names DashaSystems() lists, so an unknown name is
    // rejected at parse time.
    sub->add_option("--dasha-system", command->dashaSystems,
                    "Add the antardashas of a dasha system (as dashas --system names it); may be repeated")
        ->check(CLI::IsMember(systemNames));
    sub->add_flag("--sa-info", command->saInfo, "Systems Approach analysis");
    sub->add_flag("--iyer-info", command->iyerInfo, "Iyer house table; the second chart becomes Shripati");
    sub->add_flag("--kp", command->kp,
                  "KP section: Placidus cusps and planets with their lords, significators and the ruling planets "
                  "at --now (a clock time of the chart's zone)");
    sub->add_option("--style", command->style, "Chart style: north|south|east|west (default north)");
    sub->add_flag("--yogas", command->yogas,
                  "The yogas and doshas: the present ones with their rules, the absent by name");
    sub->add_flag("--contemporary", command->contemporary, "Dashas of the cycle around the present");
    sub->add_option("--date-format", command->dateFormat, "Dates of the dasha list: locale|iso (default locale)");
    commands.Add(sub, [command] { return RunReport(*command); });
}

}  // namespace vantaro::cli
