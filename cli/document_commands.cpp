// vantaro-cli commands on files: save a chart file, the CSV line, QuickChart
// record files, the handheld database, and the batch conversion of the
// smaller program's chart files.  A file problem exits with 1, a usage
// problem with 2.

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <memory>

#include "base/text_encoding.h"
#include "casting/compute_chart.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/terminal_output.h"
#include "document/chart_files.h"
#include "document/csv_export.h"
#include "document/handheld_db.h"
#include "document/quick_chart.h"
#include "document/tlv_file.h"

namespace vantaro::cli {
namespace {

// Prints "vantaro-cli <command>: <message>" on stderr and returns 2, the usage exit status, so
// that callers can return its value directly.
int UsageError(const std::string& command, const std::string& message) {
    std::cerr << "vantaro-cli " << command << ": " << message << "\n";
    return 2;
}

// The file status text goes through TerminalText before printing, and the returned 1 marks a file
// problem rather than a usage problem.
int FileError(const std::string& command, const FileStatus& status) {
    std::cerr << "vantaro-cli " << command << ": " << TerminalText(status.Text()) << "\n";
    return 1;
}

// The chart of a command from the birth options or a chart file; false
// after a message.
bool ComputedChart(const std::string& command, const ChartOptions& options, ChartRecord& chart, int& status) {
    // PrepareChart fills both the chart and the present moment, and CastChart then needs that same
    // moment, so the order of the two calls matters. On either failure, the error's own exit
    // status is passed out through status.
    PresentMoment now;
    if (auto error = PrepareChart(options, chart, now)) {
        std::cerr << "vantaro-cli " << command << ": " << error->message << "\n";
        status = error->exitStatus;
        return false;
    }
    if (auto error = CastChart(chart, now)) {
        std::cerr << "vantaro-cli " << command << ": " << error->message << "\n";
        status = error->exitStatus;
        return false;
    }
    return true;
}

// A text field a file stores in the narrow code page.
struct NarrowField {
    const char* label;
    // This is a reference, so each field must not outlive the string it names. Callers point it at
    // chart members that live through the whole call.
    const std::string& text;
};

// Says on stderr which fields lost characters the file's code page cannot
// hold; the file keeps a "?" in their place.
void WarnOfReplacedCharacters(const std::string& command, std::initializer_list<NarrowField> fields) {
    for (const NarrowField& field : fields) {
        // A character outside the code page comes back from the round trip as "?", so the text no
        // longer matches its original. Text the code page holds in full comes back unchanged and
        // gives no warning.
        if (Cp1252ToUtf8(Utf8ToCp1252(field.text)) != field.text) {
            std::cerr << "vantaro-cli " << command << ": warning: " << field.label
                      << ": characters the file's code page cannot hold were written as \"?\"\n";
        }
    }
}

struct SaveCommand {
    ChartOptions options;
    std::string output;
};

struct CsvCommand {
    ChartOptions options;
    std::string output;
};

struct QuickCommand {
    ChartOptions options;
    std::string file;
};

struct ConvertCommand {
    std::string source;
    std::string target;
};

int RunSave(const SaveCommand& c) {
    // The name is checked before any chart is computed, so a wrong extension costs no work and
    // exits with 2.
    if (ChartFileKindOf(c.output) != ChartFileKind::kVto) {
        return UsageError("save", "-o: expected a chart file name ending in .vto, got '" + c.output + "'");
    }
    ChartRecord chart;
    int status = 0;
    if (!ComputedChart("save", c.options, chart, status)) return status;
    const FileStatus saved = SaveVtoChart(c.output, chart);
    if (!saved.ok()) return FileError("save", saved);
    // The warning comes only after a successful save. The file is already written, and the exit
    // status stays 0.
    WarnOfReplacedCharacters(
        "save", {{"name", chart.name}, {"place", chart.place}, {"zone name", chart.zoneName}, {"notes", chart.notes}});
    return 0;
}

int RunCsv(const CsvCommand& c) {
    ChartRecord chart;
    int status = 0;
    if (!ComputedChart("csv", c.options, chart, status)) return status;
    // Without -o the line goes to stdout as terminal text, and this path gives no code-page
    // warning.
    if (c.output.empty()) {
        std::cout << TerminalText(FormatCsvLine(chart)) << "\n";
        return 0;
    }
    const FileStatus written = WriteCsvFile(c.output, chart);
    if (!written.ok()) return FileError("csv", written);
    // Only the name and place are checked here, which is fewer fields than save checks.
    WarnOfReplacedCharacters("csv", {{"name", chart.name}, {"place", chart.place}});
    return 0;
}

int PrintList(const std::string& command, const FileResult<std::vector<std::string>>& list) {
    if (!list.ok()) return FileError(command, list.status);
    // Each line shows the zero-based position of the item in the list, two spaces, then the item
    // text.
    for (size_t i = 0; i < list.value.size(); ++i) std::cout << i << "  " << TerminalLine(list.value[i]) << "\n";
    return 0;
}

int RunQuickAppend(const QuickCommand& c) {
    // A chart needs either a birth date or a chart file to come from. With neither, the command
    // stops with a usage error before any computation.
    if (c.options.date.empty() && c.options.file.empty()) {
        return UsageError("qck append", "--date: a birth date is needed (or --file); expected YYYY-MM-DD");
    }
    ChartRecord chart;
    int status = 0;
    if (!ComputedChart("qck append", c.options, chart, status)) return status;
    // The computed chart is added as a new record at the end of the named file.
    const FileStatus appended = AppendQuickRecord(c.file, chart);
    if (!appended.ok()) return FileError("qck append", appended);
    WarnOfReplacedCharacters("qck append",
                             {{"name", chart.name}, {"place", chart.place}, {"zone name", chart.zoneName}});
    return 0;
}

// The signal that asked a batch conversion to stop, 0 while none did.
volatile std::sig_atomic_t stopSignal = 0;

// The handler only records which signal arrived. All the stopping is done by the polling callback
// in RunConvert.
extern "C" void AskToStop(int signal) { stopSignal = signal; }

// While it lives, SIGINT and SIGTERM only ask the conversion to stop after
// the file in hand; the previous handlers come back at the end.
class StopOnSignals {
public:
    StopOnSignals() {
        // This is reset first, so that a signal left over from an earlier conversion in the same
        // process cannot stop this one at once.
        stopSignal = 0;
        struct sigaction action {};
        action.sa_handler = AskToStop;
        sigemptyset(&action.sa_mask);
        // The old dispositions are saved into the members so that the destructor can put them
        // back.
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~StopOnSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    // Copying is deleted because a copy's destructor would restore the old handlers while the
    // original is still in force.
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

int RunConvert(const ConvertCommand& c) {
    // Progress is shown only when stderr is a terminal, because the "\r" overwriting would leave
    // clutter in a file or pipe.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    TlvBatchResult result;
    int signal = 0;
    {
        // The handlers are only in force inside this block. stopSignal is read before the block
        // closes and the old handlers return.
        const StopOnSignals stopOnSignals;
        result = ConvertTlvFolder(
            c.source, c.target,
            [terminal](int done, int total) {
                // Each "\r" returns to the start of the line, so the newest count overwrites the
                // previous one.
                if (terminal) std::fprintf(stderr, "\rConverting %d of %d", done, total);
            },
            [] { return stopSignal != 0; });
        signal = stopSignal;
    }
    // This newline ends the progress line so that the summary starts on a fresh line.
    if (terminal && result.found > 0) std::fprintf(stderr, "\n");
    std::cout << result.converted << " of " << result.found << " chart files converted\n";
    if (result.refused > 0) {
        std::cout << result.refused << " refused (a symbolic link or a special file has the name)\n";
    }
    if (result.notOpened > 0) std::cout << result.notOpened << " skipped (could not be opened)\n";
    if (result.stopped) {
        // Only SIGINT and SIGTERM have the handler installed, so any recorded signal other than
        // SIGINT is SIGTERM.
        std::cout << "Stopped by " << (signal == SIGINT ? "SIGINT" : "SIGTERM") << " before the end\n";
    }
    // FileError is called even for a stopped run, so a file problem is still reported before the
    // signal status takes over.
    const int status = result.status.ok() ? 0 : FileError("convert-tlv", result.status);
    // An interrupted run ends as the shell expects of one ended by that signal.
    if (result.stopped) return 128 + signal;
    return status;
}

}  // namespace

void RegisterDocumentCommands(CLI::App& app, CommandRegistry& commands) {
    // Each command's options sit in a shared_ptr. Parsing writes into the struct, and the
    // registered lambda keeps the same struct alive until it runs.
    auto save = std::make_shared<SaveCommand>();
    CLI::App* saveSub = app.add_subcommand("save", "Write the chart to a chart file (.vto)");
    AddChartOptions(*saveSub, save->options);
    saveSub->add_option("-o,--output", save->output, "Chart file, FILE.vto")->required();
    commands.Add(saveSub, [save] { return RunSave(*save); });

    auto csv = std::make_shared<CsvCommand>();
    CLI::App* csvSub = app.add_subcommand("csv", "Write the chart as one CSV line");
    AddChartOptions(*csvSub, csv->options);
    csvSub->add_option("-o,--output", csv->output, "CSV file; stdout when not given");
    commands.Add(csvSub, [csv] { return RunCsv(*csv); });

    CLI::App* qck = app.add_subcommand("qck", "QuickChart record files");
    // Exactly one of list or append must follow qck. Otherwise parsing fails.
    qck->require_subcommand(1);
    auto qckList = std::make_shared<std::string>();
    CLI::App* qckListSub = qck->add_subcommand("list", "List the records: index and the first 23 characters");
    qckListSub->add_option("FILE", *qckList, "QuickChart file (.qck)")->required();
    // A list that cannot be read exits with 1 through FileError.
    commands.Add(qckListSub, [qckList] { return PrintList("qck list", ListQuickRecords(*qckList)); });
    auto qckAppend = std::make_shared<QuickCommand>();
    CLI::App* qckAppendSub = qck->add_subcommand("append",
                                                 "Append the chart of the birth options or of --file as a record");
    qckAppendSub->add_option("FILE", qckAppend->file, "QuickChart file (.qck)")->required();
    AddChartOptions(*qckAppendSub, qckAppend->options);
    commands.Add(qckAppendSub, [qckAppend] { return RunQuickAppend(*qckAppend); });

    CLI::App* pdb = app.add_subcommand("pdb", "The handheld program's chart database");
    pdb->require_subcommand(1);
    auto pdbList = std::make_shared<std::string>();
    CLI::App* pdbListSub = pdb->add_subcommand("list", "List the chart names with their index");
    pdbListSub->add_option("FILE", *pdbList, "Chart database (.pdb)")->required();
    commands.Add(pdbListSub, [pdbList] { return PrintList("pdb list", ListHandheldNames(*pdbList)); });

    auto convert = std::make_shared<ConvertCommand>();
    CLI::App* convertSub = app.add_subcommand("convert-tlv", "Convert every .tlv chart file of a folder to .vto");
    convertSub->add_option("SRC_DIR", convert->source, "Folder of the smaller program's chart files")->required();
    convertSub->add_option("DST_DIR", convert->target, "Folder for the chart files")->required();
    commands.Add(convertSub, [convert] { return RunConvert(*convert); });
}

}  // namespace vantaro::cli
