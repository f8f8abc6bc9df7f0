#pragma once

// Checks shared by the readers of chart and exchange files: a value read from
// an outside file must lie in a range that the chart computation and the
// formats we write can hold, or the file is refused as corrupt.

#include <string>

#include "chart/birth_data.h"

namespace vantaro {

// Empty when every number of the birth data is in range; otherwise the first
// one that is not, in words ("the month 13 is outside 1..12").  Ranges: year
// 1600..2400, month 1..12, day 1..the days of that month by the Gregorian
// rule (31 February is refused, not cast as 3 March), hour 0..24 (24:00:00
// is the next midnight, no later), minute and second 0..59, longitude within
// 180 degrees and latitude within 90 degrees of zero, the zone (hours and
// minutes together) within 14 hours of Greenwich.
std::string BirthDataRangeProblem(const BirthData& birth);

// Zone in signed minutes, west positive, from the zone as typed:
// |hours|*60 + |minutes|, negative when the hours or the minutes are negative.
int ZoneOffsetFromParts(int zoneHours, int zoneMinutes);

// Seconds of the local clock time: (hour*60 + minute)*60 + second.
int TimeOfDaySeconds(int hour, int minute, int second);

}  // namespace vantaro
