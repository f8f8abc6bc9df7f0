#pragma once

// The printer dialogs of the tools: the print dialog and the print preview.
// The program answers with Qt's dialogs (QtPrintDialogs); a test answers
// with a printer that writes a PDF file.  (The tools' messages, choosers and
// colour chooser go to the one Prompter.)

#include <functional>

class QPrinter;
class QWidget;

namespace vantaro {

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // The print dialog on `printer`; false when cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // The print preview of the pages that `paint` draws on the printer.
    virtual void PreviewPrint(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
};

class QtPrintDialogs : public PrintDialogs {
public:
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    void PreviewPrint(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) override;
};

}  // namespace vantaro
