#pragma once

// Dates and clock times typed in their ISO 8601 forms, as the command lines
// take them and as the main program takes its fixed present moment (--now).

#include <string>

#include "chart/chart_record.h"

namespace vantaro {

// Each returns false on a malformed value or one outside the calendar.
bool ParseDate(const std::string& text, int& year, int& month, int& day);       // YYYY-MM-DD
bool ParseClock(const std::string& text, int& hour, int& minute, int& second);  // HH:MM[:SS]
bool ParseDateTime(const std::string& text, PresentMoment& moment);             // YYYY-MM-DDTHH:MM:SS

}  // namespace vantaro
