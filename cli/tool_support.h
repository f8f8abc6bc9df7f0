#pragma once

// What the tool commands (ephemeris, graphical-ephemeris, muhurta and their
// pictures) share: the start date, the step list, dates and times with
// four-digit years.

#include <optional>
#include <string>

#include "chart/chart_record.h"
#include "cli/date_format.h"
#include "engine/calendar.h"
#include "tools/ephemeris_table.h"

namespace vantaro::cli {

// --start: a date YYYY-MM-DD that exists, year 1600..2400; empty: the date
// of `now`.  Returns a message for exit status 2, or nothing.
std::optional<std::string> ParseToolStart(const std::string& text, const PresentMoment& now, CivilDate& start);

// "daily", "weekly", "monthly", "yearly".
std::optional<EphemerisStep> EphemerisStepOf(const std::string& name);

// Dates as the user reads them ("locale": the short format with a
// four-digit year) or ISO dates ("iso").
DateFormatter ToolDateFormatter(const std::string& mode);

// A clock time: "locale" the short time format, "iso" HH:MM:SS.
std::string ToolTimeText(int hour, int minute, int second, const std::string& mode);

}  // namespace vantaro::cli
