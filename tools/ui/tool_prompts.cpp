/*
 * Answers the ToolPrompts interface with Qt's dialogs: a file name to save to, a colour, a
 * printer, and a warning. Each dialog is shown modally on the given parent. A cancelled dialog is
 * reported as an empty optional or false.
 */
#include "tools/ui/tool_prompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace vantaro {

std::optional<QString> QtToolPrompts::SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                                   const QString& filter) {
    const QString name = QFileDialog::getSaveFileName(parent, title, proposed, filter);
    // An empty name from the dialog means it was cancelled.
    if (name.isEmpty()) return std::nullopt;
    return name;
}

std::optional<QColor> QtToolPrompts::ChooseColor(QWidget* parent, const QColor& initial) {
    const QColor color = QColorDialog::getColor(initial, parent);
    // An invalid colour from getColor means the chooser was cancelled.
    if (!color.isValid()) return std::nullopt;
    return color;
}

bool QtToolPrompts::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // Print to file is also switched off here, along with page range and selection.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

void QtToolPrompts::ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, QString(), text);
}

}  // namespace vantaro
