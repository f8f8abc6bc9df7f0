#pragma once

// The rules of the birth-data fields: the limits OK checks.  Years, days
// and the hour in 12- and 24-hour form follow the entry rules of every date
// and time field (entry/date_entry.h, entry/time_entry.h).

#include <optional>
#include <string>

#include "atlas/chart_data_values.h"

namespace vantaro {

inline constexpr int kNameLimit = 23;   // characters
inline constexpr int kPlaceLimit = 26;  // characters

// Length of a UTF-8 text in characters.
int CharacterCount(const std::string& utf8);

// The first field that is out of its limits, with the message the dialog
// shows, naming the field; nothing when every field is within them.  Both
// dialogs hold the place to 26 characters; the chart data dialog checks the
// name's length too.
struct FieldProblem {
    std::string field;    // "name", "place", "longitudeDegrees", ...
    std::string message;  // "Longitude degrees is out of range: please enter ..."
};
std::optional<FieldProblem> CheckLocation(const LocationValues& v);
std::optional<FieldProblem> CheckChartData(const ChartDataValues& v);

}  // namespace vantaro
