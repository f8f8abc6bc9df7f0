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

// The one rule for every moment the programs cast, typed or read from a
// file: a year of 1600..2400 (the years both ephemerides are made for), a
// clock time within one day and a zone within 14 hours of Greenwich.
inline constexpr int kFirstMomentYear = 1600;
inline constexpr int kLastMomentYear = 2400;
inline constexpr int kMaxZoneMinutes = 14 * 60;

// Empty when `year` lies in 1600..2400; else "year 9999 is outside 1600..2400".
std::string MomentYearProblem(int year);

}  // namespace vantaro
