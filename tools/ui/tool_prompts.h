#pragma once

// What the tools' dialogs ask the user beyond their own controls: a file
// name to save to, a colour, a printer, and messages.  The windows use
// QtToolPrompts; tests answer with their own.

#include <QColor>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace vantaro {

class ToolPrompts {
public:
    virtual ~ToolPrompts() = default;
    // A file to write, asking before overwriting an existing one; nothing
    // when cancelled.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                                const QString& filter) = 0;
    // The colour chooser with its full palette; nothing when cancelled.
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) = 0;
    // The print dialog without page ranges, selection or print to file;
    // false when cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
};

class QtToolPrompts : public ToolPrompts {
public:
    std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                        const QString& filter) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
};

}  // namespace vantaro
