#pragma once

// The rules of the birth-data fields: year and day limits, the hour in 12-
// and 24-hour form, and the limits OK checks.

#include <optional>
#include <string>

#include "atlas/chart_data_values.h"

namespace vantaro {

inline constexpr int kMinYear = 1600;
inline constexpr int kMaxYear = 2400;
inline constexpr int kNameLimit = 23;   // characters
inline constexpr int kPlaceLimit = 26;  // characters

// The year clamped to 1600..2400.
int ClampYear(int year);

// The day clamped to 1..the days of the month (Gregorian leap years).
int ClampDay(int year, int month, int day);

// The hour as the hour field shows it: unchanged in 24-hour form; in 12-hour
// form 1..12 with "PM" for hours 12..23 (hour 0 shows as 12).
struct ShownHour {
    int hour = 0;
    bool pm = false;
};
ShownHour ShowHour(int hour24, bool mode24);

// The 24-hour value of a typed hour.  The value is clamped to 0..23 first.
// In 24-hour mode that is the hour.  In 12-hour mode: 13..23 is a 24-hour
// time (the caller ticks "PM"); 12 is noon with "PM", midnight without;
// 1..11 is the hour, plus 12 with "PM".
int HourFromField(int typed, bool pm, bool mode24);

// The hour after "PM" is checked (below 12 gains 12) or unchecked (above 11
// loses 12).
int HourAfterPm(int hour24, bool pm);

// Length of a UTF-8 text in characters.
int CharacterCount(const std::string& utf8);

// The first field that is out of its limits, with the message the dialog
// shows; nothing when every field is within them.  The chart data dialog
// checks name and place lengths too (`chartData`).
struct FieldProblem {
    std::string field;    // "name", "place", "longitudeDegrees", ...
    std::string message;  // "Please enter an integer between 0 and 179."
};
std::optional<FieldProblem> CheckLocation(const LocationValues& v, bool chartData);
std::optional<FieldProblem> CheckChartData(const ChartDataValues& v);

}  // namespace vantaro
