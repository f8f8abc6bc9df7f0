#pragma once

// Answers the tool dialogs' questions from a script and keeps the messages
// they showed.

#include <QPrinter>
#include <QStringList>
#include <deque>

#include "tools/ui/tool_prompter.h"

namespace vantaro::testing {

class ScriptedPrompter : public ToolPrompter {
public:
    QStringList messages;
    QStringList titles;  // the title of each message box, in turn
    std::deque<std::optional<QColor>> colors;  // answers of the colour chooser, in turn
    QString imagePath;                         // the file to save to; empty: cancelled
    QString printPath;                         // the PDF the printer writes; empty: cancelled
    int previews = 0;

    void Message(QWidget*, const QString& title, const QString& text) override {
        titles << title;
        messages << text;
    }
    std::optional<QColor> ChooseColor(QWidget*, const QColor&) override {
        if (colors.empty()) return std::nullopt;
        const std::optional<QColor> answer = colors.front();
        colors.pop_front();
        return answer;
    }
    std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        if (imagePath.isEmpty()) return std::nullopt;
        return imagePath;
    }
    bool ChoosePrinter(QWidget*, QPrinter& printer) override {
        if (printPath.isEmpty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printPath);
        return true;
    }
    void PreviewPrint(QWidget*, QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
        ++previews;
        if (printPath.isEmpty()) return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printPath);
        paint(printer);
    }
};

}  // namespace vantaro::testing
