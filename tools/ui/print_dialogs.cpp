/*
 * Shows Qt's print dialogs for the tools, both modal and both tagged with the printing help topic.
 * ChoosePrinter runs a print dialog on the caller's printer with page ranges and selection turned
 * off, and reports whether it was accepted. PreviewPrint runs a print preview that calls the
 * caller's `paint` each time the preview asks for its pages.
 */
#include "tools/ui/print_dialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "base/ui/print_preview.h"

namespace vantaro {

bool QtPrintDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setProperty("helpTopic", QStringLiteral("printing.html"));
    // Page ranges and a selection are not offered; the whole document is printed.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::PreviewPrint(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setProperty("helpTopic", QStringLiteral("printing.html"));
    // `paint` is captured by reference; it stays valid because exec() blocks until the dialog
    // closes, before this function returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    // Applied before exec() so the preview opens already fitted.
    FitPreviewToPage(dialog);
    dialog.exec();
}

}  // namespace vantaro
