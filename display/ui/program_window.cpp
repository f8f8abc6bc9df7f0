/*
 * Gives the program window its frame and editors and registers the window's command sets on the
 * frame.
 */
#include "display/ui/program_window.h"

#include "display/ui/file_commands.h"
#include "display/ui/tool_commands.h"

namespace vantaro {

// chartData_ and fileServices_ are given the address of frame_, so frame_ has to be declared
// before them in the class, because members are initialized in declaration order.
ProgramWindow::ProgramWindow(CVNTDoc& doc, Prompter& prompter)
    : frame_(doc, prompter), chartData_(&frame_, prompter, doc), fileServices_(&frame_, prompter) {
    InstallToolCommands(frame_, doc, prompter, printDialogs_);
    doc.SetChartDataEditor(&chartData_);
    InstallAtlasCommands(frame_, doc, prompter);
    InstallFileCommands(frame_, doc, prompter, fileServices_);
}

}  // namespace vantaro
