#pragma once

// What every reader must hold of a chart it accepts: a moment of the years
// 1600..2400, a clock time within one day and a zone within 14 hours of
// Greenwich.  A reader that lets another moment through traps the target.

#include <cstdlib>

#include "chart/birth_data.h"
#include "entry/iso_date_time.h"

namespace vantaro::fuzz {

inline bool MomentInRange(const BirthData& b) {
    return MomentYearProblem(b.year).empty() && b.timeOfDay >= 0 && b.timeOfDay <= 24 * 3600 &&
           std::abs(b.zoneOffset) <= kMaxZoneMinutes;
}

}  // namespace vantaro::fuzz
