#pragma once

// The chart as one comma-separated line of birth data and positions, for
// spreadsheets.

#include <string>

#include "chart/chart_record.h"
#include "document/file_status.h"

namespace vantaro {

// The line, without line terminator, UTF-8:
//   "<name>,,MM/DD/YYYY," with the civil date at universal time of the birth
//   moment (CalendarDate of dayNumber + 0.5);
//   "HH:MM,ZH:ZM,0," with the local clock time, zoneHours with its sign and
//   |zoneMinutes|;
//   "<lon>,<lat>,<place piece 1>,<place piece 2>," with longitude and latitude
//   in degrees to two decimals (west and north positive) and the first two
//   non-empty comma-separated pieces of the place (a missing piece is empty);
//   then "<deg>," for each of the ten positions in degrees to two decimals,
//   Ascendant to Ketu.
// A carriage return or line feed in the name or place becomes a blank; a
// name or place piece holding a comma or a double quote is quoted as
// spreadsheets read it (base/csv_field.h).
// Needs the computed dayNumber and positions.  Numbers never depend on the
// process's locale.
std::string FormatCsvLine(const ChartRecord& chart);

// Writes the line to a file in the narrow code page, replacing an existing
// file atomically.  "Error opening file" when the file cannot be created.
FileStatus WriteCsvFile(const std::string& path, const ChartRecord& chart);

}  // namespace vantaro
