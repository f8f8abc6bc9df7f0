#pragma once

// What the tool dialogs ask of the user besides their own fields: a message
// box, the colour chooser, the image file to save, the printer, the print
// preview.  The program answers with Qt's dialogs (QtToolPrompter); a test
// answers with scripted replies.

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace vantaro {

class ToolPrompter {
public:
    virtual ~ToolPrompter() = default;

    // A message box with an OK button.
    virtual void Message(QWidget* parent, const QString& title, const QString& text) = 0;
    // The colour chooser with the full palette, starting at `start`; nothing
    // when it was cancelled.
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& start) = 0;
    // The image file to save a picture to; empty when cancelled.
    virtual QString ImageFileToSave(QWidget* parent, const QString& suggestedName) = 0;
    // The print dialog on `printer`; false when cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // The print preview of the pages that `paint` draws on the printer.
    virtual void PreviewPrint(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

class QtToolPrompter : public ToolPrompter {
public:
    void Message(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& start) override;
    QString ImageFileToSave(QWidget* parent, const QString& suggestedName) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    void PreviewPrint(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
};

// The prompter of the program's dialogs when the opener gives none.
ToolPrompter& DefaultToolPrompter();

}  // namespace vantaro
