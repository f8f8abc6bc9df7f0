#include "app/program_window.h"

#include <QtGlobal>

#include "app/file_commands.h"
#include "app/library_commands.h"
#include "app/tool_commands.h"

namespace vantaro {

ProgramWindow::ProgramWindow(ChartDocument& doc, Prompter& prompter)
    : frame_(doc, prompter), chartData_(&frame_, prompter, doc), fileServices_(&frame_, prompter) {
    InstallToolCommands(frame_, doc, prompter, printDialogs_);
    doc.SetChartDataEditor(&chartData_);
    InstallAtlasCommands(frame_, doc, prompter);
    InstallFileCommands(frame_, doc, prompter, fileServices_);
    InstallLibraryCommands(frame_, doc, prompter);
    // A command without a handler would stay greyed out for good: a fault
    // of the window's assembly, stopped before the window opens.
    if (const QList<int> missing = frame_.CommandsWithoutHandler(); !missing.isEmpty()) {
        qFatal("%d commands have no handler, the first is %d", static_cast<int>(missing.size()), missing.first());
    }
}

}  // namespace vantaro
