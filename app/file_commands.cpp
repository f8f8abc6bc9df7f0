/*
 * Carries out the file commands that import charts, export reports and files, save window pictures
 * and print. Each command asks through the Prompter or the FileCommandServices and reads the
 * ChartDocument. Each successful export records its folder in CommandState, and that folder
 * presets the next chooser. Imports hand their birth data to the document. The printer is made on
 * first use and kept, together with the chosen form, for later print, preview and setup commands.
 */
#include "app/file_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <span>
#include <sstream>

#include "app/window_image.h"
#include "base/file_access.h"
#include "base/ui/print_file_name.h"
#include "base/ui/prompt_text.h"
#include "display/ui/picture_writer.h"
#include "document/csv_export.h"
#include "document/quick_chart.h"
#include "document/tlv_file.h"
#include "document/ui/chart_document.h"
#include "reports/text_report.h"
#include "reports/ui/print_page.h"

namespace vantaro {
namespace {

// Converts a Qt path with QFile::encodeName into the byte form the file system expects, for the
// std::string file functions.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString Messages(const FileStatus& status) { return QString::fromStdString(status.Text()); }

// A chart name as a file name: no folder separators, no control characters.
QString FileNameOf(const QString& title) {
    QString name = title;
    for (QChar& ch : name) {
        // For example, "Natal/1" becomes "Natal_1", and a tab or newline also becomes an
        // underscore.
        if (ch == QLatin1Char('/') || ch.category() == QChar::Other_Control) ch = QLatin1Char('_');
    }
    return name;
}

}  // namespace

// What the commands keep from one use to the next, for the run of the program.
struct FileCommands::CommandState {
    BatchFolders batch;
    QString exportFolder;  // the folder of the last export
    PrintFormChoice form;
    std::unique_ptr<QPrinter> printer;
    QString defaultPdf;  // the PDF file the program named for a computer without printers

    // An empty exportFolder, as before the first export, means the home folder.
    QString StartFolder() const { return exportFolder.isEmpty() ? QDir::homePath() : exportFolder; }
    // Only a successful export calls this; imports and saved pictures leave the folder unchanged.
    void Exported(const QString& path) { exportFolder = QFileInfo(path).absolutePath(); }

    // The QPrinter is made once, on the first print, preview or setup, and then reused, so the
    // settings chosen in setup carry over. Every call resets the orientation, the full-page mode
    // and the document name.
    QPrinter& Printer(const QString& chartName) {
        if (!printer) {
            printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            // Without a printer the page still goes to a PDF file.
            if (QPrinterInfo::availablePrinters().isEmpty()) printer->setOutputFormat(QPrinter::PdfFormat);
        }
        // A page printed to a file is proposed under this chart's name, in
        // the folder printed to last.
        if (printer->outputFormat() == QPrinter::PdfFormat) {
            // defaultPdf keeps the name proposed here, which Print later compares with the final
            // output name.
            defaultPdf = ProposedPrintFile(printer->outputFileName(), StartFolder(), chartName);
            printer->setOutputFileName(defaultPdf);
        }
        printer->setPageOrientation(QPageLayout::Portrait);
        printer->setFullPage(true);
        printer->setDocName(chartName);
        return *printer;
    }
};

FileCommands::FileCommands(ChartDocument& doc, Prompter& prompter, FileCommandServices& services)
    : doc_(doc), prompter_(prompter), services_(services), state_(std::make_unique<CommandState>()) {}

FileCommands::~FileCommands() = default;

void FileCommands::ImportTilvara() {
    FileChoice choice;
    choice.filters = "Tilvara Files (*.tlv);;All Files (*)";
    choice.defaultSuffix = "tlv";
    choice.preset = state_->StartFolder().toStdString();
    const QString path = QString::fromStdString(prompter_.ChooseFileToOpen(choice));
    if (path.isEmpty()) return;
    const FileResult<BirthData> birth = ImportTlvFile(LocalPath(path));
    if (!birth.ok()) {
        Warn(prompter_, Messages(birth.status));
        return;
    }
    doc_.ImportChart(birth.value);
}

void FileCommands::ImportQuick() {
    FileChoice choice;
    choice.filters = "QuickChart Files (*.qck);;All Files (*)";
    choice.defaultSuffix = "qck";
    choice.preset = state_->StartFolder().toStdString();
    const QString path = QString::fromStdString(prompter_.ChooseFileToOpen(choice));
    if (path.isEmpty()) return;
    // The services choose which record of the QuickChart file to import; if they return no row,
    // the command ends without reading the file.
    const std::optional<int> row = services_.PickQuickRecord(path);
    if (!row) return;
    const FileResult<BirthData> birth = ImportQuickRecord(LocalPath(path), *row);
    if (!birth.ok()) {
        Warn(prompter_, Messages(birth.status));
        return;
    }
    doc_.ImportChart(birth.value);
}

void FileCommands::ImportHandheld() {
    FileChoice choice;
    choice.title = "Open Roventa Database";
    choice.filters = "*.pdb (*.pdb)";
    choice.preset = QDir(state_->StartFolder()).filePath(QStringLiteral("RoventaDB_pdb.pdb")).toStdString();
    const QString path = QString::fromStdString(prompter_.ChooseFileToOpen(choice));
    if (path.isEmpty()) return;
    // The services read the database and pick a chart; if they return none, the document is left
    // unchanged.
    const std::optional<BirthData> birth = services_.PickHandheldChart(path);
    if (birth) doc_.ImportChart(*birth);
}

void FileCommands::ExportText() {
    TextReportOptions options = DefaultTextReportOptions(doc_.Chart().name);
    bool browsed = false;
    // The dialog edits the options in place and sets browsed when its file name came from the save
    // chooser. A false return ends the command.
    if (!services_.EditTextExportOptions(options, state_->exportFolder, browsed)) return;
    const QString path = ResolveExportPath(QString::fromStdString(options.fileName), state_->exportFolder);
    // The replace question is asked only for a typed name of an existing file, because the chooser
    // has already asked about a browsed one.
    if (!browsed && QFileInfo::exists(path) &&
        !AskYesNo(
            prompter_,
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)))) {
        return;
    }
    // The report is made in memory and replaces the file only when whole.
    const ReportDocument report = doc_.MakeReportDocument();
    const TextReportDocument document{doc_.Chart(), doc_.Display().chartStyle, doc_.Display().contemporaryDashas};
    TextReportContext context;
    context.todayDateValue = report.todayDateValue;
    context.formatDate = report.formatDate;
    std::ostringstream text;
    // Any status other than kWritten stops the command before the file is touched, so a failed
    // report leaves an existing file as it was.
    if (writeTextReport(text, options, document, context) != TextReportStatus::kWritten) {
        Warn(prompter_, QString::fromLatin1(kErrorWritingFile));
        return;
    }
    const std::string bytes = text.str();
    // The report's bytes go to WriteFileAtomically. On failure, the message names the native path
    // and the problem from FileErrorProblem.
    const WriteOutcome outcome = WriteFileAtomically(
        LocalPath(path), std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (outcome.error != FileError::kNone) {
        Warn(prompter_,
             QString::fromStdString(CannotSaveMessage("text file", QDir::toNativeSeparators(path).toStdString(),
                                                      FileErrorProblem(outcome.error, outcome.detail))));
        return;
    }
    state_->Exported(path);
}

void FileCommands::ExportCsv() {
    FileChoice choice;
    choice.filters = "Export Chart as CSV (*.csv)";
    choice.defaultSuffix = "csv";
    // The chooser opens on the chart's title turned into a file name. For example, the title
    // "Natal/1" with start folder /home/u gives /home/u/Natal_1.csv. The chooser asks before
    // replacing a file.
    choice.preset =
        QDir(state_->StartFolder()).filePath(FileNameOf(doc_.Title()) + QStringLiteral(".csv")).toStdString();
    choice.confirmOverwrite = true;
    const QString path = QString::fromStdString(prompter_.ChooseFileToSave(choice).path);
    if (path.isEmpty()) return;
    const FileStatus status = WriteCsvFile(LocalPath(path), doc_.Chart());
    if (!status.ok()) {
        Warn(prompter_, Messages(status));
        return;
    }
    state_->Exported(path);
}

void FileCommands::ExportQuick() {
    FileChoice choice;
    choice.filters = "QuickChart Files (*.qck);;All Files (*)";
    choice.defaultSuffix = "qck";
    choice.preset = state_->StartFolder().toStdString();
    // The record is appended: the file is never replaced, so nothing to ask.
    choice.confirmOverwrite = false;
    const QString path = QString::fromStdString(prompter_.ChooseFileToSave(choice).path);
    if (path.isEmpty()) return;
    const FileStatus status = AppendQuickRecord(LocalPath(path), doc_.Chart());
    if (!status.ok()) {
        Warn(prompter_, Messages(status));
        return;
    }
    state_->Exported(path);
}

void FileCommands::BatchConvert() { services_.RunBatchConversion(state_->batch); }

void FileCommands::SaveImage(const QImage& image) {
    WindowImage(image).SaveWithChooser(prompter_, state_->StartFolder());
}

void FileCommands::Print(bool chooseForm) {
    // Without a form choice, the command reuses the form chosen last, or CommandState's initial
    // PrintFormChoice. With a choice, cancelling the selection ends the command.
    if (chooseForm && !services_.SelectForm(state_->form)) return;
    QPrinter& printer = state_->Printer(doc_.Title());
    if (!services_.SetUpPrinter(printer)) return;
    const ReportDocument report = doc_.MakeReportDocument();
    // A name the program chose is never written through a link.
    const LinkRule links = printer.outputFileName() == state_->defaultPdf && !state_->defaultPdf.isEmpty()
                               ? LinkRule::kRefuse
                               : LinkRule::kFollow;
    // The link rule above is kRefuse only when the output name is still the one the program
    // proposed; a name changed in setup follows links. The emptiness check keeps a real printer's
    // empty output name from matching an empty defaultPdf.
    if (!PrintFormPage(printer, report, state_->form, links)) {
        // An empty output name means the page went to a printer, so the message names the printer;
        // otherwise it names the file.
        Warn(prompter_, printer.outputFileName().isEmpty()
                            ? QStringLiteral("The printer \"%1\" could not be started.").arg(printer.printerName())
                            : QStringLiteral("The file \"%1\" could not be written.")
                                  .arg(QDir::toNativeSeparators(printer.outputFileName())));
    }
}

void FileCommands::Preview() {
    if (!services_.SelectForm(state_->form)) return;
    QPrinter& printer = state_->Printer(doc_.Title());
    const ReportDocument report = doc_.MakeReportDocument();
    // The form choice is copied into the painter, but report is held by reference, so the painter
    // may run only while Preview has not yet returned.
    const PrintFormChoice choice = state_->form;
    services_.ShowPrintPreview(printer, [&report, choice](QPrinter* p) { PaintFormPages(*p, report, choice); });
}

void FileCommands::PrintSetup() { services_.ShowPrintSetup(state_->Printer(doc_.Title())); }

// Expands a leading "~/", keeps an absolute path, puts a relative one under lastFolder or the home
// folder, and cleans the result. For example, "~/a/../b.txt" gives the home folder's b.txt, and
// "r.txt" with lastFolder /data gives /data/r.txt.
QString ResolveExportPath(const QString& name, const QString& lastFolder) {
    const QString expanded = name.startsWith(QStringLiteral("~/")) ? QDir::home().filePath(name.mid(2)) : name;
    if (QFileInfo(expanded).isAbsolute()) return QDir::cleanPath(expanded);
    const QString folder = lastFolder.isEmpty() ? QDir::homePath() : lastFolder;
    return QDir::cleanPath(QDir(folder).filePath(expanded));
}

bool PrintFormPage(QPrinter& printer, const ReportDocument& doc, const PrintFormChoice& choice, LinkRule links) {
    printer.setFullPage(true);
    const int dpi = printer.resolution();
    // A PDF file is written whole, through the atomic writer.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // An empty result from WritePdfPages counts as success, and the drawing callback always
        // reports success.
        return WritePdfPages(
                   LocalPath(printer.outputFileName()), printer.pageLayout(), dpi, printer.docName(),
                   [&](QPainter& painter, QPdfWriter&) {
                       DrawFormOnPaper(painter, dpi, doc, choice.form, choice.includeNotes);
                       return true;
                   },
                   links)
            .empty();
    }
    // A printer device, or a PDF printer with no file name, gets the pages painted straight onto
    // it.
    return PaintFormPages(printer, doc, choice);
}

bool PaintFormPages(QPrinter& printer, const ReportDocument& doc, const PrintFormChoice& choice) {
    printer.setFullPage(true);
    QPainter painter;
    // A printer that cannot start returns false before anything is drawn; otherwise the result of
    // ending the painter is returned.
    if (!painter.begin(&printer)) return false;
    DrawFormOnPaper(painter, printer.resolution(), doc, choice.form, choice.includeNotes);
    return painter.end();
}

}  // namespace vantaro
