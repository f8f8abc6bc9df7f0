#pragma once

// The file, image and printing commands' own dialogs and Qt's print,
// preview and page setup dialogs.

#include "app/file_services.h"
#include "base/prompter.h"

class QPrintPreviewDialog;
class QWidget;

namespace vantaro {

// The main window's print preview before it opens: its help page and
// title, its pages painted by `paint` (which must outlive the dialog), its
// size fitted to the page.
void PreparePrintPreview(QPrintPreviewDialog& dialog, const std::function<void(QPrinter*)>& paint);

class QtFileServices : public FileCommandServices {
public:
    // The dialogs open over `parent` and ask their questions of `prompter`.
    QtFileServices(QWidget* parent, Prompter& prompter) : parent_(parent), prompter_(prompter) {}

    bool EditTextExportOptions(TextReportOptions& options, const QString& folder, bool& browsed) override;
    std::optional<int> PickQuickRecord(const QString& path) override;
    std::optional<BirthData> PickHandheldChart(const QString& path) override;
    void RunBatchConversion(BatchFolders& folders) override;
    bool SelectForm(PrintFormChoice& choice) override;
    bool SetUpPrinter(QPrinter& printer) override;
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override;
    void ShowPrintSetup(QPrinter& printer) override;

private:
    QWidget* parent_;
    Prompter& prompter_;
};

}  // namespace vantaro
