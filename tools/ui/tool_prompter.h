#pragma once

// What the tool dialogs ask of the user besides their own fields: a message
// box, the colour chooser, a file to save to, the printer, the print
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
    // A file to write (`filter` as Qt's file dialogs take it), asking
    // before replacing an existing one; nothing when cancelled.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                                const QString& filter) = 0;
    // The print dialog on `printer`; false when cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // The print preview of the pages that `paint` draws on the printer.
    virtual void PreviewPrint(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

class QtToolPrompter : public ToolPrompter {
public:
    void Message(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& start) override;
    std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                        const QString& filter) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    void PreviewPrint(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
};

// The prompter of the program's dialogs when the opener gives none.
ToolPrompter& DefaultToolPrompter();

}  // namespace vantaro
