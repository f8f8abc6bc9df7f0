/*
 * Runs each of the file commands' questions as a modal dialog over parent_, with its own questions
 * put to prompter_, and hands back the answers. A dialog's values are copied into the caller's
 * arguments only when it is accepted; batch conversion also keeps them once a conversion has
 * started. The printer dialogs write their settings straight into the given QPrinter.
 */
#include "app/qt_file_services.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/batch_convert_dialog.h"
#include "app/export_text_dialog.h"
#include "app/record_pickers.h"
#include "app/select_form_dialog.h"
#include "base/ui/print_preview.h"

namespace vantaro {

bool QtFileServices::EditTextExportOptions(TextReportOptions& options, const QString& folder, bool& browsed) {
    ExportTextDialog dialog(options, folder, prompter_, parent_);
    // On cancel, options and browsed keep the caller's values.
    if (dialog.exec() != QDialog::Accepted) return false;
    options = dialog.Options();
    browsed = dialog.Browsed();
    return true;
}

std::optional<int> QtFileServices::PickQuickRecord(const QString& path) {
    QuickChartPicker dialog(path, prompter_, parent_);
    return dialog.Pick();
}

std::optional<BirthData> QtFileServices::PickHandheldChart(const QString& path) {
    RoventaChartPicker dialog(path, prompter_, parent_);
    if (!dialog.Pick()) return std::nullopt;
    return dialog.Chart();
}

void QtFileServices::RunBatchConversion(BatchFolders& folders) {
    BatchConvertDialog dialog(folders, prompter_, parent_);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The folders are kept after a cancel as well, once the dialog reports that a conversion was
    // started.
    if (accepted || dialog.Started()) folders = dialog.Folders();
}

bool QtFileServices::SelectForm(PrintFormChoice& choice) {
    SelectFormDialog dialog(choice, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice = dialog.Choice();
    return true;
}

bool QtFileServices::SetUpPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    dialog.setProperty("helpTopic", QStringLiteral("printing.html"));
    // Printing to a file is offered, but choosing a page range is not.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void PreparePrintPreview(QPrintPreviewDialog& dialog, const std::function<void(QPrinter*)>& paint) {
    dialog.setProperty("helpTopic", QStringLiteral("printing.html"));
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    // The lambda keeps a reference to paint, and the connection ends with the dialog, so paint has
    // to live until the dialog is gone; ShowPrintPreview meets this by running the dialog inside
    // the call.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* p) { paint(p); });
    FitPreviewToPage(dialog);
}

void QtFileServices::ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent_);
    PreparePrintPreview(dialog, paint);
    dialog.exec();
}

void QtFileServices::ShowPrintSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent_);
    dialog.exec();
}

}  // namespace vantaro
