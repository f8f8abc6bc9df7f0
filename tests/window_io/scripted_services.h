#pragma once

// Scripted answers for the dialogs of the file, image and printing
// commands: each hands back what the test put in.  (Their messages,
// questions and choosers go to the scripted prompter.)

#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStringList>
#include <QTest>
#include <deque>
#include <functional>

#include "app/file_services.h"
#include "app/qt_file_services.h"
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
    // With previewShown the window's own preview dialog opens on the
    // printer it is handed, as the user sees it, and closes again.
    bool previewShown = false;
    int previewPages = -1;  // the pages it showed
    QImage previewView;     // its view of the page, grabbed
    QImage previewWindow;   // the whole dialog, grabbed
    QSize previewSize;      // the dialog's size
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
        if (previewShown) {
            QPrintPreviewDialog dialog(&printer);
            PreparePrintPreview(dialog, paint);
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog)) return;
            QCoreApplication::processEvents();
            auto* view = dialog.findChild<QPrintPreviewWidget*>();
            if (view == nullptr) return;
            previewPages = view->pageCount();
            previewView = view->grab().toImage();
            previewWindow = dialog.grab().toImage();
            previewSize = dialog.size();
            return;
        }
        if (previewToFile.isEmpty()) return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewToFile);
        paint(&printer);
    }
    void ShowPrintSetup(QPrinter&) override { ++setupCalls; }
};

}  // namespace vantaro::testing
