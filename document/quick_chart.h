#pragma once

// QuickChart records (".qck"): plain text, one chart per line in fixed
// columns (0-based character positions), lines ended by carriage return and
// line feed, text in the narrow code page on disk.
//
//   0..22  name, padded with blanks      47..49  zone abbreviation, right-aligned
//   23..25 month "JAN".."DEC"            50..55  zone: sign, hh, ':', mm
//   27..28 day                           56..58  longitude degrees, 59 'W' or 'E'
//   31..34 year (", " before it)         60..61  longitude minutes, then "'00 "
//   35..42 hh:mm:ss, 12-hour form        66..67  latitude degrees, 68 'N' or 'S'
//   44..45 "AM" or "PM"                  69..70  latitude minutes, then "'00 "
//                                        75..98  place, padded with blanks

#include <string>
#include <string_view>
#include <vector>

#include "chart/birth_data.h"
#include "document/file_status.h"

namespace vantaro {

// One record as read from a line.
struct QuickRecord {
    std::string name;
    std::string place;
    int month = 1;  // 1..12
    int day = 0;
    int year = 0;
    int hour = 0;  // 0..23 after the AM/PM rule
    int minute = 0;
    int second = 0;
    int zoneHours = 0;    // signed
    int zoneMinutes = 0;  // negative only for "-00:mm"; otherwise the sign is on the hours
    std::string zoneName;
    int longitude = 0;  // arc-minutes, west positive
    int latitude = 0;   // arc-minutes, north positive
};

// The record line of a chart, UTF-8, without the line terminator.  The name
// is cut to its 23 columns and the zone abbreviation to its 3, so that every
// later column stays where a reader looks for it; a longer place runs on past
// column 98.  A month outside 1..12 is written "???".  A carriage return or
// line feed in a text becomes a blank, so that the record stays one line.
std::string FormatQuickRecord(const BirthData& birth);

// Appends the record line of a chart, with carriage return and line feed, to
// a file, creating it when absent and never truncating it.  Messages: "Error
// opening file" when the file cannot be opened, "Error Writing File" when
// writing fails (the lines already in the file stay).
FileStatus AppendQuickRecord(const std::string& path, const BirthData& birth);

// The picker's list: the first 23 characters of every line, in file order.
// "Couldn't open:\n,<path>" when the file cannot be opened.
FileResult<std::vector<std::string>> ListQuickRecords(const std::string& path);

// Parses one line (narrow code page bytes, without its terminator):
//   name: columns 0..22 less trailing white space;
//   columns 23..34 without commas: month word, day, year; the month is found
//   by the word's first three letters in any letter case; "Unknown month
//   "XYZ" in the date: expected Jan..Dec" when none match;
//   "Year %d Outside of Calculation Range" when the year is outside 1600..2400;
//   columns 35..46: hh:mm:ss and the AM/PM marker; 12 AM is hour 0, 1..11 PM
//   add 12;
//   zone abbreviation: columns 47..49, where the record writes it;
//   columns 50..55: zone hours and minutes; with 0 hours and a leading '-',
//   the minutes are negative;
//   columns 56..61 and 66..70: degrees, letter, minutes; 'E' and 'S' negate;
//   place: columns 75..98 less trailing white space.
FileResult<QuickRecord> ParseQuickLine(std::string_view line);

// The lines of a text file's content: split at line feeds, the carriage
// return before a line feed dropped, no empty line after a final line feed.
// Each line is one record however long it is.
std::vector<std::string_view> SplitTextLines(std::string_view text);

// The record on line `index` (0-based) of a file.  The whole line is one
// record, however long.  Messages: "Error Opening File" then "Error finding
// String" when the file cannot be opened; "Error finding String" when the
// path is 260 characters or longer or the file has no such line; the year
// message of ParseQuickLine.
FileResult<QuickRecord> ReadQuickRecord(const std::string& path, int index);

// The birth data of a record: timeOfDay and zoneOffset derived (the zone is
// negative when its hours or minutes are), notes empty.  The two derived
// values stay 0 when a number is outside the ranges of BirthDataRangeProblem.
BirthData BirthDataFromQuickRecord(const QuickRecord& record);

// ReadQuickRecord and BirthDataFromQuickRecord together, refusing a record
// whose numbers are outside the ranges of a birth chart.
FileResult<BirthData> ImportQuickRecord(const std::string& path, int index);

}  // namespace vantaro
