#pragma once

// The smaller program's exports: the text report ("\n" line ends; a file
// gets CR LF through WriteTextFile) and the one-line CSV record.

#include <string>
#include <string_view>

#include "reports/char_grid.h"
#include "tilvara/small_chart.h"
#include "tilvara/small_dashas.h"

namespace tilvara {

// Chart style codes: 1 North Indian; any other value South Indian.
inline constexpr int kNorthIndian = 1;
inline constexpr int kSouthIndian = 0;

// Hours and minutes of a decimal value: half a minute added (subtracted for
// a negative value), then both parts truncated.
struct HoursMinutes {
    int hours = 0;
    int minutes = 0;
};
HoursMinutes SplitHours(double value);

// The local clock time of the chart, hours: UT hours - zone + daylight saving.
double LocalHours(const SmallChart& chart);

// The Rashi chart (bodies with degree and minute) and the Navamsa chart
// (labels only) drawn in a character grid, North Indian for style 1, South
// Indian otherwise.
vantaro::CharGrid SmallRashiGrid(const SmallChart& chart, int chartStyle);
vantaro::CharGrid SmallNavamsaGrid(const SmallChart& chart, int chartStyle);

// The whole text report; `current` is the period running now
// (SmallCurrentPeriod of the present moment).
std::string SmallTextReport(const SmallChart& chart, int chartStyle, const SmallPeriod& current);

// The CSV record, without a line end.
std::string SmallCsvLine(const SmallChart& chart);

// Creates (or replaces) `path` and writes `text` in the Windows-1252 code
// page with every "\n" as CR LF.
// Returns false with a message when the file cannot be created or written.
bool WriteTextFile(const std::string& path, std::string_view text, std::string& error);

}  // namespace tilvara
