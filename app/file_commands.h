#pragma once

// The file commands of the main window that reach beyond the chart file:
// the imports (Tilvara, QuickChart, handheld database), the exports (text
// report, CSV line, QuickChart record), the batch conversion, the window
// images (clipboard and file) and printing (form selection, print,
// preview, page setup).  Each command gathers its input through the
// services, lets the core read or write, and hands an imported chart to the
// document.

#include <QString>
#include <memory>

#include "app/file_services.h"
#include "base/file_access.h"
#include "base/prompter.h"

class QImage;
class QPrinter;

namespace vantaro {

class ChartDocument;
struct ReportDocument;

class FileCommands {
public:
    // `doc`, `prompter` and `services` must outlive the commands.
    FileCommands(ChartDocument& doc, Prompter& prompter, FileCommandServices& services);
    ~FileCommands();

    void ImportTilvara();
    void ImportQuick();
    void ImportHandheld();
    void ExportText();
    void ExportCsv();
    void ExportQuick();
    void BatchConvert();
    // Asks for a file and writes the picture of a pane or the window to it.
    void SaveImage(const QImage& image);
    // `chooseForm`: Select Form first.
    void Print(bool chooseForm);
    void Preview();
    void PrintSetup();

private:
    struct CommandState;
    ChartDocument& doc_;
    Prompter& prompter_;
    FileCommandServices& services_;
    std::unique_ptr<CommandState> state_;
};

// Paints one form page on `printer`, at true twips from the paper's corner.
// A printer that prints to a PDF file gets the file written whole through
// the atomic writer; `links` says whether a symbolic link there may be
// followed (the user named the file) or not (the program chose the name).
// False when the printer could not be started or the file not written.
bool PrintFormPage(QPrinter& printer, const ReportDocument& doc, const PrintFormChoice& choice,
                   LinkRule links = LinkRule::kFollow);

// Paints the form's pages on `printer` itself, whatever file it is set to
// print to: the print preview hands its own printer, whose pages are the
// preview's, and nothing may go to the file instead.  False when the
// printer could not be started.
bool PaintFormPages(QPrinter& printer, const ReportDocument& doc, const PrintFormChoice& choice);

}  // namespace vantaro
