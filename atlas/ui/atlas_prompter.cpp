/*
 * Qt's implementation of AtlasPrompter: message boxes titled with the application's display name,
 * the system folder chooser, and one shared instance from DefaultAtlasPrompter.
 */
#include "atlas/ui/atlas_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace vantaro {

void QtAtlasPrompter::Inform(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

bool QtAtlasPrompter::Ask(QWidget* parent, const QString& text) {
    // No is the default button, and only an explicit Yes gives true.
    return QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

QString QtAtlasPrompter::ChooseFolder(QWidget* parent, const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, title, start);
}

AtlasPrompter& DefaultAtlasPrompter() {
    // A function-local static, built on the first call and the same object on every later call.
    static QtAtlasPrompter prompter;
    return prompter;
}

}  // namespace vantaro
