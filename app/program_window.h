#pragma once

// The main program's window with every command in place: the frame, the
// chart data editor the document asks for birth data, and the file services
// of the File menu.  The program and the window tests build it the same way.

#include "app/atlas_commands.h"
#include "app/main_frame.h"
#include "app/qt_file_services.h"
#include "base/prompter.h"
#include "document/ui/chart_document.h"
#include "tools/ui/print_dialogs.h"

namespace vantaro {

class ProgramWindow {
public:
    // `doc` and `prompter` outlive the window; every command asks its
    // questions of `prompter`.
    ProgramWindow(ChartDocument& doc, Prompter& prompter);

    MainFrame& frame() { return frame_; }

private:
    MainFrame frame_;
    AtlasChartDataEditor chartData_;
    QtFileServices fileServices_;
    QtPrintDialogs printDialogs_;
};

}  // namespace vantaro
