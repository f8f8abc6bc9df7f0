#pragma once

// Day numbers and calendar dates.
//
// The day number is the Julian day counted in days of UT (integral values fall
// on 12h UT).  T is Julian centuries from J2000.0.  The calendar date value is
// the day number minus 2415018.5: days since 0h of 30 December 1899.

#include <cstdint>

namespace vantaro {

struct CivilDate {
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int year = 2000;
};

// Day number of J2000.0 (2000 January 1, 12h).
inline constexpr double kJ2000 = 2451545.0;
// 1 / 36525: days to Julian centuries.
inline constexpr double kCenturiesPerDay = 2.7378507871321012e-05;
// 1 / 86400: seconds to days.
inline constexpr double kDaysPerSecond = 1.1574074074074073e-05;
// One hour in Julian centuries (1 / 876600): the step of the daily motions.
inline constexpr double kOneHourCenturies = 1.1407711613050422e-06;
// Day number of the calendar date value 0 (30 December 1899, 0h).
inline constexpr double kDateValueEpoch = 2415018.5;

// Day number at 0h UT of a civil date; month 1..12, day 1..31.  A date up to
// 15 October 1582 inclusive is read in the Julian calendar, any later date in
// the Gregorian calendar.  Integer arithmetic truncating toward zero.
double DayNumber(int month, int day, int year);

// Gregorian civil date (proleptic) of the integer day number obtained by
// truncating dayValue toward zero (Fliegel & Van Flandern 1968).
CivilDate CalendarDate(double dayValue);

// Julian centuries from J2000.0 of a day number, as a product.
inline double CenturiesOf(double dayNumber) { return (dayNumber - kJ2000) * kCenturiesPerDay; }

// Days in a month by the Gregorian leap-year rule; month 1..12.
int DaysInMonth(int month, int year);

// A civil date and clock time to the second.
struct ClockReading {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
};

// The proleptic Gregorian date and clock time of `seconds` counted from
// 1970-01-01 00:00 on the same clock (H. Hinnant's civil_from_days).  UT
// seconds plus a zone's offset east give the local clock of that zone.
ClockReading ClockReadingOf(int64_t seconds);

}  // namespace vantaro
