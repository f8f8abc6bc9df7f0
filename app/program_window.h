#pragma once

// The main program's window as the program assembles it: the frame with
// every command, and the chart data editor the document asks for birth
// data.  The program and the window tests build it the same way.

#include "app/atlas_commands.h"
#include "app/main_frame.h"
#include "base/prompter.h"
#include "document/ui/chart_document.h"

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
};

}  // namespace vantaro
