#pragma once

#include <ostream>

#include "chart/chart_record.h"

namespace vantaro::cli {

// A readable table of the chart: body, sign, degree and minute, daily
// motion, retrograde mark and nakshatra, after a short heading; then the
// running period and the panchanga lines.
void PrintChartTable(std::ostream& out, const ChartRecord& chart);

// Arc-seconds as D°MM'SS" within the sign, e.g. 1010412 -> 10°40'12".
std::string FormatInSign(int32_t arcSeconds);

// A daily motion in arc-seconds as +D°MM'SS".
std::string FormatMotion(int32_t arcSecondsPerDay);

}  // namespace vantaro::cli
