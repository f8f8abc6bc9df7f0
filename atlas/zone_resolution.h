#pragma once

// The zone of a place at a birth moment, from the history of its time zone:
// which UTC offsets a typed local clock time can have, and what the chart
// takes when the hour was repeated (clocks went back) or skipped (clocks
// went forward).  The history comes from the time-zone database through a
// list of offset spans (see atlas/tz/zone_resolver.h); this file holds the
// rules, free of any time-zone library.

#include <cstdint>
#include <string>
#include <vector>

namespace vantaro {

// A stretch of UTC during which one offset was in force.
struct OffsetSpan {
    int64_t startUtc = 0;      // seconds since 1970-01-01 00:00 UTC; the first span starts "before"
    int offsetSeconds = 0;     // east positive: local = UTC + offset
    int dstSeconds = 0;        // daylight saving within the offset, may be negative in the database
    std::string abbreviation;  // as the database gives it ("EST", "EWT", "+0545", "LMT")
};

enum class Occurrence { kFirst, kSecond };

enum class ZoneWarning {
    kNone,
    kRepeatedHour,  // the clock time occurred twice; `occurrence` tells which was taken
    kSkippedHour,   // the clock time did not exist; the offset before the change was taken
};

struct ZoneResolution {
    bool found = false;  // false: the zone id is unknown
    std::string zoneId;
    int offsetSeconds = 0;       // east positive, as used (the place's own for local mean time)
    int zone = 0;                // signed minutes, west positive, rounded to the whole minute
    int dstMinutes = 0;          // daylight saving in force; negative saving counts as none
    std::string abbreviation;    // "IST", "EWT", "LMT", or the database's "+0545"
    bool localMeanTime = false;  // before the zone's first change: the birth place's own mean time
    ZoneWarning warning = ZoneWarning::kNone;
    Occurrence occurrence = Occurrence::kFirst;
    int otherZone = 0;                  // repeated hour: the other occurrence; skipped hour: the zone after the change
    bool principalCityHistory = false;  // before 1970: the history is that of the zone's principal city
    std::string databaseVersion;        // "2025b"
};

// Seconds since 1970-01-01 00:00 of a civil date and clock time read as if
// it were UTC (proleptic Gregorian).
int64_t WallSeconds(int year, int month, int day, int hour, int minute, int second);

// Rounds seconds to whole minutes, halves away from zero.
int RoundToMinutes(int seconds);

// The place's own local mean time: 4 minutes of time per degree of
// longitude, in seconds east positive, from arc-seconds west positive.
int LocalMeanTimeSeconds(int longitudeArcSecondsWest);

// Resolves a wall-clock time against the spans in force around it (spans in
// time order, covering at least a day either side).  `firstChangeUtc` is the
// zone's first transition (before it the database gives the local mean time
// of its principal city, replaced by the place's own); `hasFirstChange` is
// false for a zone without any.
ZoneResolution ResolveWallTime(int64_t wallSeconds, const std::vector<OffsetSpan>& spans, bool hasFirstChange,
                               int64_t firstChangeUtc, int longitudeArcSecondsWest, Occurrence occurrence);

// How the zone was found, in one line for the user and for the command
// line's standard error: "Asia/Kolkata: IST UTC+05:30 (no daylight
// saving), tz database 2025b".
std::string ResolutionSummary(const ZoneResolution& r);

// The warning for a repeated or skipped hour, for a message box; empty when
// there is none.
std::string ResolutionWarning(const ZoneResolution& r, const std::string& clockText);

// The version of the time-zone database ("2025b"), read from the first line
// "# version 2025b" of tzdata.zi in `zoneinfoFolder`; empty when unknown.
std::string TimeZoneDatabaseVersion(const std::string& zoneinfoFolder = "/usr/share/zoneinfo");

}  // namespace vantaro
