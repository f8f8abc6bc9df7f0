#pragma once

// The file, image and printing commands' questions answered with Qt's
// message boxes, file and folder dialogs, the commands' own dialogs and the
// print, preview and page setup dialogs.

#include "app/file_services.h"

class QWidget;

namespace vantaro {

class QtFileServices : public FileCommandServices {
public:
    explicit QtFileServices(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowMessage(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    QString ChooseFileToOpen(const FileChoice& choice) override;
    SaveTarget ChooseFileToSave(const FileChoice& choice) override;
    QString ChooseFolder(const QString& title, const QString& start) override;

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
};

}  // namespace vantaro
