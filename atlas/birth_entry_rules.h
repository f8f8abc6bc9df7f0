#pragma once

// The rules of the birth-data fields: the hour in 12- and 24-hour form and
// the limits OK checks.  Years and days follow the date entry rules of every
// date field (tools/date_entry.h).

#include <optional>
#include <string>

#include "atlas/chart_data_values.h"

namespace vantaro {

inline constexpr int kNameLimit = 23;   // characters
inline constexpr int kPlaceLimit = 26;  // characters

// The 24-hour value of a typed hour.  The value is clamped to 0..23 first.
// In 24-hour mode that is the hour.  In 12-hour mode: 13..23 is a 24-hour
// time (the caller ticks "PM"); 12 is noon with "PM", midnight without;
// 1..11 is the hour, plus 12 with "PM".
int HourFromField(int typed, bool pm, bool mode24);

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
