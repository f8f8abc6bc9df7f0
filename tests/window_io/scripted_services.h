#pragma once

// Scripted answers for the dialogs of the file, image and printing
// commands: each hands back what the test put in.  (Their messages,
// questions and choosers go to the scripted prompter.)

#include <QPrinter>
#include <QStringList>
#include <deque>
#include <functional>

#include "app/file_services.h"
#include "tests/support/scripted_prompter.h"

namespace vantaro::testing {

class ScriptedServices : public FileCommandServices {
public:
    // Sub-dialogs: what they hand back.
    std::function<bool(TextReportOptions&, bool&)> textOptions;
    std::optional<int> quickRow;
    std::optional<BirthData> handheldChart;
    std::function<void(BatchFolders&)> batch;
    std::optional<PrintFormChoice> form;  // empty: Cancel
    PrintFormChoice lastFormOffered;
    QString printToFile;  // the print dialog prints here; empty: Cancel
    QPageSize::PageSizeId paper = QPageSize::Letter;
    QString previewToFile;  // the preview's pages go to this PDF
    int setupCalls = 0;

    bool EditTextExportOptions(TextReportOptions& options, const QString&, bool& browsed) override {
        return textOptions ? textOptions(options, browsed) : false;
    }
    std::optional<int> PickQuickRecord(const QString&) override { return quickRow; }
    std::optional<BirthData> PickHandheldChart(const QString&) override { return handheldChart; }
    void RunBatchConversion(BatchFolders& folders) override {
        if (batch) batch(folders);
    }
    bool SelectForm(PrintFormChoice& choice) override {
        lastFormOffered = choice;
        if (!form) return false;
        choice = *form;
        return true;
    }
    bool SetUpPrinter(QPrinter& printer) override {
        if (printToFile.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToFile);
        printer.setPageSize(QPageSize(paper));
        return true;
    }
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override {
        if (previewToFile.isEmpty()) return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewToFile);
        paint(&printer);
    }
    void ShowPrintSetup(QPrinter&) override { ++setupCalls; }
};

}  // namespace vantaro::testing
