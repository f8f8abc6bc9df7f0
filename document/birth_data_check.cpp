/*
 * Checks the numbers of one birth record against fixed ranges and returns the first one out of
 * range as a sentence, or an empty string when all pass. The plain per-field ranges are checked
 * first, so the later checks that combine fields (hour 24, the whole zone, the length of the
 * month) can index the month names and call the calendar with a month already known to be 1..12.
 */
#include "document/birth_data_check.h"

#include <cstdio>
#include <cstdlib>

#include "engine/calendar.h"
#include "entry/iso_date_time.h"

namespace vantaro {

namespace {

// Writes `problem` only when the value fails, and returns true then, so a chain of calls joined by
// || stops at the first failure and keeps that failure's text.
bool Outside(int value, int low, int high, const char* what, std::string& problem) {
    if (value >= low && value <= high) return false;
    problem = std::string("the ") + what + " " + std::to_string(value) + " is outside " + std::to_string(low) + ".." +
              std::to_string(high);
    return true;
}

}  // namespace

std::string BirthDataRangeProblem(const BirthData& b) {
    std::string problem;
    const bool bad = Outside(b.year, kFirstMomentYear, kLastMomentYear, "year", problem) ||
                     Outside(b.month, 1, 12, "month", problem) || Outside(b.day, 1, 31, "day", problem) ||
                     Outside(b.hour, 0, 24, "hour", problem) || Outside(b.minute, 0, 59, "minute", problem) ||
                     Outside(b.second, 0, 59, "second", problem) ||
                     Outside(b.longitude, -180 * 60, 180 * 60, "longitude (arc-minutes)", problem) ||
                     Outside(b.latitude, -90 * 60, 90 * 60, "latitude (arc-minutes)", problem) ||
                     Outside(b.zoneHours, -24, 24, "zone hours", problem) ||
                     Outside(b.zoneMinutes, -59, 59, "zone minutes", problem);
    if (bad) return problem;
    // Hour 24 is the next midnight, no later.
    if (b.hour == 24 && (b.minute != 0 || b.second != 0)) {
        char clock[48];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", b.hour, b.minute, b.second);
        return std::string("the clock time ") + clock + " is beyond 24:00:00";
    }
    // Each part can pass its own range while the sum does not. For example, hours 14 and minutes
    // 59 pass separately but combine to 899 minutes, which only this bound can judge.
    const int zone = ZoneOffsetFromParts(b.zoneHours, b.zoneMinutes);
    if (zone < -kMaxZoneMinutes || zone > kMaxZoneMinutes) {
        return "the zone " + std::to_string(b.zoneHours) + ":" + (std::abs(b.zoneMinutes) < 10 ? "0" : "") +
               std::to_string(std::abs(b.zoneMinutes)) + " is more than 14 hours from Greenwich";
    }
    // A day the month does not have (31 February) would be cast as a day of
    // the next month under a date that does not exist.
    static const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
    const int last = DaysInMonth(b.month, b.year);
    if (b.day > last) {
        return "the day " + std::to_string(b.day) + " is outside 1.." + std::to_string(last) + ": " +
               kMonthNames[b.month - 1] + " " + std::to_string(b.year) + " has " + std::to_string(last) + " days";
    }
    return std::string();
}

// Both parts count by magnitude, and one negative sign makes the whole negative: (-5, 30) and (5,
// -30) both give -(300 + 30) = -330, and (0, -30) gives -30.
int ZoneOffsetFromParts(int zoneHours, int zoneMinutes) {
    const int minutes = std::abs(zoneHours) * 60 + std::abs(zoneMinutes);
    return (zoneHours < 0 || zoneMinutes < 0) ? -minutes : minutes;
}

// Does no range check here; 24:00:00 gives 86400 seconds, one full day.
int TimeOfDaySeconds(int hour, int minute, int second) { return (hour * 60 + minute) * 60 + second; }

}  // namespace vantaro
