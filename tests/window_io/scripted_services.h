#pragma once

// Scripted answers for the file, image and printing commands: each chooser
// and dialog hands back what the test put in, and every message and
// question is recorded.

#include <QPrinter>
#include <QStringList>
#include <deque>
#include <functional>

#include "app/file_services.h"

namespace vantaro::testing {

class ScriptedServices : public FileCommandServices {
public:
    QStringList messages;
    QStringList questions;
    std::deque<bool> yesNoAnswers;  // empty: No
    QString openAnswer;
    SaveTarget saveAnswer;
    QString folderAnswer;
    FileChoice lastChoice;

    // Sub-dialogs: what they hand back.
    std::function<bool(TextReportOptions&, bool&)> textOptions;
    std::optional<int> quickRow;
    std::optional<BirthData> handheldChart;
    std::function<void(BatchFolders&)> batch;
    std::optional<PrintFormChoice> form;  // empty: Cancel
    PrintFormChoice lastFormOffered;
    QString printToFile;                  // the print dialog prints here; empty: Cancel
    QPageSize::PageSizeId paper = QPageSize::Letter;
    QString previewToFile;                // the preview's pages go to this PDF
    int setupCalls = 0;

    void ShowMessage(const QString& text) override { messages.append(text); }
    bool AskYesNo(const QString& text) override {
        questions.append(text);
        if (yesNoAnswers.empty()) return false;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    QString ChooseFileToOpen(const FileChoice& choice) override {
        lastChoice = choice;
        return openAnswer;
    }
    SaveTarget ChooseFileToSave(const FileChoice& choice) override {
        lastChoice = choice;
        return saveAnswer;
    }
    QString ChooseFolder(const QString&, const QString&) override { return folderAnswer; }
    bool EditTextExportOptions(TextReportOptions& options, const QString&, bool& browsed) override {
        return textOptions ? textOptions(options, browsed) : false;
    }
    std::optional<int> PickQuickRecord(const QString&) override { return quickRow; }
    std::optional<BirthData> PickHandheldChart(const QString&) override { return handheldChart; }
    void RunBatchConversion(BatchFolders& folders) override {
        if (batch) batch(folders);
    }
    bool SelectForm(PrintFormChoice& choice) override {
        lastFormOffered = choice;
        if (!form) return false;
        choice = *form;
        return true;
    }
    bool SetUpPrinter(QPrinter& printer) override {
        if (printToFile.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToFile);
        printer.setPageSize(QPageSize(paper));
        return true;
    }
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override {
        if (previewToFile.isEmpty()) return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewToFile);
        paint(&printer);
    }
    void ShowPrintSetup(QPrinter&) override { ++setupCalls; }
};

}  // namespace vantaro::testing
