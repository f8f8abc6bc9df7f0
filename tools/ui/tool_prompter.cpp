/*
 * Answers ToolPrompter's requests with Qt's standard dialogs. Each dialog runs modally on the
 * given parent and returns only when the user closes it. A cancelled dialog becomes an empty
 * optional or false. DefaultToolPrompter hands out one shared QtToolPrompter.
 */
#include "tools/ui/tool_prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "base/ui/screen_fit.h"

namespace vantaro {

// Every message box has a title: the caller's, else its window's, else the
// program's name.
void QtToolPrompter::Message(QWidget* parent, const QString& title, const QString& text) {
    QString shown = title;
    if (shown.isEmpty() && parent != nullptr) shown = parent->window()->windowTitle();
    // The fallbacks apply in order, so an empty caller title with a null parent goes straight to
    // the application's display name.
    if (shown.isEmpty()) shown = QApplication::applicationDisplayName();
    QMessageBox::warning(parent, shown, text);
}

std::optional<QColor> QtToolPrompter::ChooseColor(QWidget* parent, const QColor& start) {
    const QColor chosen = QColorDialog::getColor(start, parent);
    // QColorDialog::getColor gives an invalid colour on cancel, which becomes nullopt here.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

std::optional<QString> QtToolPrompter::SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                                    const QString& filter) {
    const QString name = QFileDialog::getSaveFileName(parent, title, proposed, filter);
    // The save dialog returns an empty name when cancelled.
    if (name.isEmpty()) return std::nullopt;
    return name;
}

bool QtToolPrompter::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // With page range and selection switched off, the dialog offers only whole-document printing.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}

void QtToolPrompter::PreviewPrint(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* target) { paint(*target); });
    // Sized to its hint but kept on the screen, before the modal run.
    ResizeOnScreen(dialog, dialog.sizeHint());
    dialog.exec();
}

ToolPrompter& DefaultToolPrompter() {
    // A function-local static: made on first use and shared by every later call.
    static QtToolPrompter prompter;
    return prompter;
}

}  // namespace vantaro
