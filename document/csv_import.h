#pragma once

// Reading back the birth data of the chart lines that the CSV export writes
// (document/csv_export.h): one chart per line.  The line keeps the clock time
// to the minute, the place as its first two pieces and the longitude and
// latitude to a hundredth of a degree, so what comes back is the birth as
// the line holds it: seconds 0, the coordinates to the nearest arc-minute,
// no zone name and no notes.

#include <string>
#include <string_view>
#include <vector>

#include "chart/birth_data.h"
#include "document/file_status.h"

namespace vantaro {

// The birth data of one line (narrow code page bytes, without its
// terminator).  The date on the line is the universal-time date of the
// birth; the local date is found again from the clock time and the zone.
// Fails, in words, on a line with fewer than ten fields, a field that is not
// a number where one is expected, or numbers outside the ranges of a birth
// chart.
FileResult<BirthData> ParseCsvChartLine(std::string_view line);

// Every chart line of a file; empty lines are skipped.  Messages name the
// file (and the line for a line that cannot be read): the whole file is
// refused when one line cannot be read.
FileResult<std::vector<BirthData>> ReadCsvCharts(const std::string& path);

}  // namespace vantaro
