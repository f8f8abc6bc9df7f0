#pragma once

// The tools' print dialog and print preview answered from a script: the
// printer writes the PDF file the test names.

#include <QPrinter>
#include <QString>

#include "tools/ui/print_dialogs.h"

namespace vantaro::testing {

class ScriptedPrintDialogs : public PrintDialogs {
public:
    QString printPath;  // the PDF the printer writes; empty: cancelled
    int printerRequests = 0;
    int previews = 0;

    bool ChoosePrinter(QWidget*, QPrinter& printer) override {
        ++printerRequests;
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
