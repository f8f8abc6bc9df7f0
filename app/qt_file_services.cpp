#include "app/qt_file_services.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/batch_convert_dialog.h"
#include "app/export_text_dialog.h"
#include "app/record_pickers.h"
#include "app/select_form_dialog.h"
#include "base/ui/screen_fit.h"

namespace vantaro {

void QtFileServices::ShowMessage(const QString& text) { QMessageBox::warning(parent_, QStringLiteral("Vantaro"), text); }

bool QtFileServices::AskYesNo(const QString& text) {
    return QMessageBox::question(parent_, QStringLiteral("Vantaro"), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString QtFileServices::ChooseFileToOpen(const FileChoice& choice) {
    QFileDialog dialog(parent_, choice.title.isEmpty() ? QStringLiteral("Open") : choice.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(choice.filters.split(QStringLiteral(";;")));
    dialog.setDefaultSuffix(choice.defaultSuffix);
    const QFileInfo preset(choice.preset);
    if (preset.isDir()) {
        dialog.setDirectory(choice.preset);
    } else if (!choice.preset.isEmpty()) {
        dialog.setDirectory(preset.absolutePath());
        dialog.selectFile(preset.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

SaveTarget QtFileServices::ChooseFileToSave(const FileChoice& choice) {
    QFileDialog dialog(parent_, choice.title.isEmpty() ? QStringLiteral("Save As") : choice.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = choice.filters.split(QStringLiteral(";;"));
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !choice.confirmOverwrite);
    const QFileInfo preset(choice.preset);
    if (preset.isDir()) {
        dialog.setDirectory(choice.preset);
    } else if (!choice.preset.isEmpty()) {
        if (preset.isAbsolute()) dialog.setDirectory(preset.absolutePath());
        dialog.selectFile(preset.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return SaveTarget{};
    return SaveTarget{dialog.selectedFiles().constFirst(),
                      std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())))};
}

QString QtFileServices::ChooseFolder(const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(parent_, title, start.isEmpty() ? QDir::homePath() : start);
}

bool QtFileServices::EditTextExportOptions(TextReportOptions& options, const QString& folder, bool& browsed) {
    CExpText dialog(options, folder, *this, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    options = dialog.Options();
    browsed = dialog.Browsed();
    return true;
}

std::optional<int> QtFileServices::PickQuickRecord(const QString& path) {
    CQuickDlg dialog(path, *this, parent_);
    return dialog.Pick();
}

std::optional<BirthData> QtFileServices::PickHandheldChart(const QString& path) {
    CRVGDlg dialog(path, *this, parent_);
    if (!dialog.Pick()) return std::nullopt;
    return dialog.Chart();
}

void QtFileServices::RunBatchConversion(BatchFolders& folders) {
    BatchConvertDialog dialog(folders, *this, parent_);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted || dialog.Started()) folders = dialog.Folders();
}

bool QtFileServices::SelectForm(PrintFormChoice& choice) {
    CSelFrmDlg dialog(choice, parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice = dialog.Choice();
    return true;
}

bool QtFileServices::SetUpPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void QtFileServices::ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    ResizeOnScreen(dialog, QSize(900, 1000));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* p) { paint(p); });
    dialog.exec();
}

void QtFileServices::ShowPrintSetup(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent_);
    dialog.exec();
}

}  // namespace vantaro
