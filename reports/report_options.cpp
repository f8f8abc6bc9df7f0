/*
 * Maps the text-export options to names and defaults.
 */
#include "reports/report_options.h"

#include "chart/names.h"

namespace vantaro {

std::string SecondChartName(int index) {
    if (index == kSecondChartNone) return "None";
    // List entries 1 to 21 map to chart names shifted down by one, e.g. entry 8 gives
    // ChartName(7).
    if (index > kSecondChartNone && index < kSecondChartCount) return ChartName(index - 1);
    return std::string();
}

TextReportOptions DefaultTextReportOptions(const std::string& chartName) {
    TextReportOptions options;
    options.fileName = chartName + ".txt";
    options.secondChart = kSecondChartNavamsha;
    options.flags = kReportChartInfo;
    return options;
}

std::string ReportFileName(const std::string& fieldText) {
    const size_t end = fieldText.find_first_of("\r\n");
    // With no line break, npos makes substr keep the whole field.
    std::string line = fieldText.substr(0, end);
    return line.empty() ? std::string(kUntitledReportName) : line;
}

}  // namespace vantaro
