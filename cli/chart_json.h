#pragma once

// The chart record as one JSON object whose keys are the record's field
// names.  Other programs read it: names are kept and fields only added.

#include <nlohmann/json.hpp>

#include "chart/chart_record.h"

namespace vantaro::cli {

nlohmann::ordered_json ChartToJson(const ChartRecord& chart);

}  // namespace vantaro::cli
