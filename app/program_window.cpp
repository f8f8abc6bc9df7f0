#include "app/program_window.h"

#include "app/file_commands.h"
#include "app/tool_commands.h"

namespace vantaro {

ProgramWindow::ProgramWindow(CVNTDoc& doc, QtPrompter& prompter)
    : frame_(doc), chartData_(&frame_, doc), fileServices_(&frame_) {
    prompter.SetParent(&frame_);
    InstallToolCommands(frame_, doc);
    doc.SetChartDataEditor(&chartData_);
    InstallAtlasCommands(frame_, doc);
    InstallFileCommands(frame_, doc, fileServices_);
}

}  // namespace vantaro
