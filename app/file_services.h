#pragma once

// The dialogs of the file, image and printing commands of the main window
// (their messages, questions and choosers go to the one Prompter).  The
// window answers with Qt dialogs (QtFileServices); tests answer with scripted
// replies, so every command runs without a screen.

#include <QString>
#include <functional>
#include <optional>

#include "chart/birth_data.h"
#include "reports/report_options.h"

class QPrinter;

namespace vantaro {

// Where a typed export name lands: an absolute name (or one starting with
// "~/") as it is, a relative one in `lastFolder`, or in the home folder
// when there is none.
QString ResolveExportPath(const QString& name, const QString& lastFolder);

// The folders of the batch conversion; they live while the program runs.
struct BatchFolders {
    QString source;
    QString target;
};

// The form of the "Select Form" dialog; it stays chosen from one print to the next.
struct PrintFormChoice {
    int form = 100;
    bool includeNotes = false;
};

// The dialogs of the commands, each answering for the user.
class FileCommandServices {
public:
    virtual ~FileCommandServices() = default;
    // "Export Chart as Text": true on OK with `options` filled in.
    // `browsed` is true when the file name came from Browse, whose save
    // chooser has already asked before replacing a file.
    // `folder` is where a relative file name goes (the last export's folder).
    virtual bool EditTextExportOptions(TextReportOptions& options, const QString& folder, bool& browsed) = 0;
    // The QuickChart record picker: the chosen line, or nothing.
    virtual std::optional<int> PickQuickRecord(const QString& path) = 0;
    // The handheld chart picker: the chosen chart, decoded, or nothing.
    virtual std::optional<BirthData> PickHandheldChart(const QString& path) = 0;
    // The batch conversion dialog, opened with the folders and handing them back.
    virtual void RunBatchConversion(BatchFolders& folders) = 0;
    // "Select Form": true when a form button was pressed.
    virtual bool SelectForm(PrintFormChoice& choice) = 0;
    // The print dialog: true when the user chose to print.
    virtual bool SetUpPrinter(QPrinter& printer) = 0;
    // The print preview of pages painted by `paint`.
    virtual void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) = 0;
    // The page setup dialog.
    virtual void ShowPrintSetup(QPrinter& printer) = 0;
};

}  // namespace vantaro
