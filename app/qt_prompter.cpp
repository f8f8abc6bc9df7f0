/*
 * Puts the document's questions to the user as Qt message boxes and file dialogs over parent_ and
 * turns the answers into the document's types; the open and save choosers share one filter for
 * .vto files.
 */
#include "app/qt_prompter.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace vantaro {
namespace {
const QString kFilter = QStringLiteral("VTO Files (*.vto)");
}

SaveChoice QtPrompter::AskToSave(const QString& chartName) {
    const auto answer =
        QMessageBox::question(parent_, QStringLiteral("Vantaro"), QStringLiteral("Save changes to %1?").arg(chartName),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Save is the default button, and any answer but Save or Discard, such as closing the box with
    // Escape, counts as cancel.
    if (answer == QMessageBox::Save) return SaveChoice::kSave;
    if (answer == QMessageBox::Discard) return SaveChoice::kDiscard;
    return SaveChoice::kCancel;
}

bool QtPrompter::AskToContinue(const QString& text) {
    return QMessageBox::warning(parent_, QStringLiteral("Vantaro"), text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::Yes) == QMessageBox::Yes;
}

void QtPrompter::ShowMessage(const QString& text) { QMessageBox::warning(parent_, QStringLiteral("Vantaro"), text); }

QString QtPrompter::ChooseFileToOpen(const QString& folder) {
    return QFileDialog::getOpenFileName(parent_, QStringLiteral("Open"), folder, kFilter);
}

QString QtPrompter::ChooseFileToSave(const QString& proposedPath) {
    QFileDialog dialog(parent_, QStringLiteral("Save As"), proposedPath, kFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("vto"));
    dialog.selectFile(QFileInfo(proposedPath).fileName());
    // An empty string means no file was chosen; setDefaultSuffix adds .vto to a name typed without
    // a suffix.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

}  // namespace vantaro
