#pragma once

// The chart record as one JSON object whose keys are the record's field
// names.  Other programs read it: names are kept and fields only added.

#include <nlohmann/json.hpp>

#include "chart/chart_record.h"
#include "cli/present_moment.h"

namespace vantaro::cli {

// `defaultPlace`: where the run's default location came from.
nlohmann::ordered_json ChartToJson(const ChartRecord& chart, DefaultPlaceSource defaultPlace);

}  // namespace vantaro::cli
