#include "app/program_window.h"

namespace vantaro {

ProgramWindow::ProgramWindow(ChartDocument& doc, Prompter& prompter)
    : frame_(doc, prompter), chartData_(&frame_, prompter, doc) {
    doc.SetChartDataEditor(&chartData_);
}

}  // namespace vantaro
