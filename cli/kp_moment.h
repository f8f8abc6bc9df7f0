#pragma once

// The moment of the KP ruling planets on the command line: --now read as a
// clock time of the chart's own zone at the chart's place, else the
// computer's clock carried to that zone.

#include "chart/chart_record.h"
#include "cli/birth_options.h"

namespace vantaro::cli {

BirthData KpRulingMoment(const ChartRecord& chart, const ChartOptions& options, const PresentMoment& now);

}  // namespace vantaro::cli
