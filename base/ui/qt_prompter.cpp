/*
 * Implements the Prompter questions with modal Qt message boxes and file, folder and colour
 * dialogs. Each call builds its dialog over the window Over() picks, converts the std::string
 * fields to QString through Q, and runs it with exec or a static getter. The dialog's result
 * becomes an Answer, a path, a SaveTarget or an optional colour. In each of these results, an
 * empty or absent value stands for a cancelled choice.
 */
#include "base/ui/qt_prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <algorithm>

namespace vantaro {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Message boxes with no title of their own take the program's display name, so no box shows an
// empty title bar.
QString TitleOrProgramName(const std::string& title) {
    return title.empty() ? QApplication::applicationDisplayName() : Q(title);
}

QMessageBox::Icon IconOf(Tone tone) {
    switch (tone) {
        case Tone::kInformation: return QMessageBox::Information;
        case Tone::kWarning: return QMessageBox::Warning;
        case Tone::kQuestion: return QMessageBox::Question;
    }
    // Reached only for a Tone value outside the three cases, which gets a box with no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ButtonOf(Answer answer) {
    switch (answer) {
        case Answer::kOk: return QMessageBox::Ok;
        case Answer::kYes: return QMessageBox::Yes;
        case Answer::kNo: return QMessageBox::No;
        case Answer::kSave: return QMessageBox::Save;
        case Answer::kDiscard: return QMessageBox::Discard;
        case Answer::kCancel: return QMessageBox::Cancel;
    }
    return QMessageBox::NoButton;
}

// Sets the chooser's folder and proposed file from `preset`: a folder as it
// is; a path's folder (when absolute) and its file name.
void Preset(QFileDialog& dialog, const std::string& preset) {
    // An empty preset leaves the chooser at the folder it opens in by itself.
    if (preset.empty()) return;
    const QFileInfo info(Q(preset));
    if (info.isDir()) {
        dialog.setDirectory(Q(preset));
        return;
    }
    // A relative path sets no folder: "charts/a.vta" only proposes "a.vta" in the dialog's current
    // folder.
    if (info.isAbsolute()) dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
}

}  // namespace

QWidget* QtPrompter::Over() const {
    // A box raised from inside a modal dialog is parented to that dialog, so it stacks above it
    // rather than under it; with neither a modal widget nor parent_, the box is top-level.
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : parent_;
}

void QtPrompter::Message(Tone tone, const std::string& title, const std::string& text) {
    QMessageBox box(IconOf(tone), TitleOrProgramName(title), Q(text), QMessageBox::Ok, Over());
    box.exec();
}

Answer QtPrompter::Ask(const Question& question) {
    // Only kSaveDiscardCancel gets three buttons; every other Buttons value asks Yes/No.
    const bool save = question.buttons == Buttons::kSaveDiscardCancel;
    const QMessageBox::StandardButtons buttons = save ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
                                                      : QMessageBox::Yes | QMessageBox::No;
    QMessageBox box(IconOf(question.tone), TitleOrProgramName(question.title), Q(question.text), buttons, Over());
    box.setDefaultButton(ButtonOf(question.preselected));
    switch (box.exec()) {
        case QMessageBox::Yes: return Answer::kYes;
        case QMessageBox::Save: return Answer::kSave;
        case QMessageBox::Discard: return Answer::kDiscard;
        case QMessageBox::No: return Answer::kNo;
        // Escape or the close button returns none of the four buttons: a save prompt reads that as
        // Cancel, a Yes/No question as No.
        default: return save ? Answer::kCancel : Answer::kNo;
    }
}

std::string QtPrompter::ChooseFileToOpen(const FileChoice& choice) {
    QFileDialog dialog(Over(), choice.title.empty() ? QStringLiteral("Open") : Q(choice.title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(Q(choice.filters).split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(Q(choice.defaultSuffix));
    Preset(dialog, choice.preset);
    // Cancelling returns an empty path, which is how callers tell that nothing was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::string();
    return dialog.selectedFiles().constFirst().toStdString();
}

SaveTarget QtPrompter::ChooseFileToSave(const FileChoice& choice) {
    QFileDialog dialog(Over(), choice.title.empty() ? QStringLiteral("Save As") : Q(choice.title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = Q(choice.filters).split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(Q(choice.defaultSuffix));
    // The option is the inverse of the choice's flag, so confirmOverwrite true keeps Qt's
    // overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.confirmOverwrite);
    Preset(dialog, choice.preset);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return SaveTarget{};
    // indexOf gives -1 when the selected filter is not in the list; the max turns that into the
    // first filter, 0.
    return SaveTarget{dialog.selectedFiles().constFirst().toStdString(),
                      std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())))};
}

std::string QtPrompter::ChooseFolder(const std::string& title, const std::string& start) {
    return QFileDialog::getExistingDirectory(Over(), Q(title), start.empty() ? QDir::homePath() : Q(start))
        .toStdString();
}

std::optional<RgbColor> QtPrompter::ChooseColor(const RgbColor& start) {
    const QColor chosen = QColorDialog::getColor(QColor(start.red, start.green, start.blue), Over());
    // A cancelled colour dialog returns an invalid colour, reported as no choice.
    if (!chosen.isValid()) return std::nullopt;
    return RgbColor{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                    static_cast<std::uint8_t>(chosen.blue())};
}

}  // namespace vantaro
