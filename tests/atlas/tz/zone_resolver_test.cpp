// The zone at a birth moment from the system's time-zone database.  Expected
// offsets, savings and abbreviations were read with Python's zoneinfo on the
// same system (tzdata 2025b), fold=0 for the first occurrence of a repeated
// hour and for a skipped hour (the offset before the change), fold=1 for the
// second occurrence; not from this code.  Tolerance: none (whole minutes).

#include <gtest/gtest.h>

#include "atlas/tz/zone_resolver.h"

namespace vantaro {
namespace {

// One expected resolution per row, read from Python's zoneinfo as the file's heading says; the
// fields after the clock time are what ResolveZone must give back for that moment and place.
struct Case {
    const char* label;
    const char* zoneId;
    int year, month, day, hour, minute;
    // Arc-seconds, west positive, so eastern places are negative: 266422 is 74°00'22" W for New
    // York (74*3600 + 22) and -318107 is 88°21'47" E for Kolkata.
    int longitudeArcSecWest;
    // Which reading of a repeated hour is meant; for a skipped hour kFirst gives the offset before
    // the change, so 02:30 on 14 Mar 2021 in New York resolves to EST, 300.
    Occurrence occurrence;
    int zone;  // minutes, west positive
    int dst;   // minutes
    const char* abbreviation;
    ZoneWarning warning;
    // True only for the last row, where the offset comes from the given longitude: 262377
    // arc-seconds east divided by 15 is 17491.8 seconds of time, about 291.5 minutes, which rounds
    // to the expected zone -292.
    bool lmt;
};

TEST(ResolveZoneTest, AgainstPythonZoneinfo) {
    const Case cases[] = {
        {"US war time", "America/New_York", 1943, 6, 1, 12, 0, 266422, Occurrence::kFirst, 240, 60, "EWT",
         ZoneWarning::kNone, false},
        {"India war time", "Asia/Kolkata", 1943, 6, 1, 12, 0, -318107, Occurrence::kFirst, -390, 60, "+0630",
         ZoneWarning::kNone, false},
        {"Nepal before its zone change", "Asia/Kathmandu", 1985, 6, 1, 12, 0, -307154, Occurrence::kFirst, -330, 0,
         "+0530", ZoneWarning::kNone, false},
        {"Nepal after its zone change", "Asia/Kathmandu", 1986, 6, 1, 12, 0, -307154, Occurrence::kFirst, -345, 0,
         "+0545", ZoneWarning::kNone, false},
        {"skipped hour", "America/New_York", 2021, 3, 14, 2, 30, 266422, Occurrence::kFirst, 300, 0, "EST",
         ZoneWarning::kSkippedHour, false},
        {"repeated hour, first", "America/New_York", 2021, 11, 7, 1, 30, 266422, Occurrence::kFirst, 240, 60, "EDT",
         ZoneWarning::kRepeatedHour, false},
        {"repeated hour, second", "America/New_York", 2021, 11, 7, 1, 30, 266422, Occurrence::kSecond, 300, 0, "EST",
         ZoneWarning::kRepeatedHour, false},
        {"London repeated hour", "Europe/London", 2021, 10, 31, 1, 30, 453, Occurrence::kFirst, -60, 60, "BST",
         ZoneWarning::kRepeatedHour, false},
        {"double summer time", "Europe/London", 1944, 6, 6, 12, 0, 453, Occurrence::kFirst, -120, 120, "BDST",
         ZoneWarning::kNone, false},
        {"Vigo, west of Greenwich on CET", "Europe/Madrid", 2025, 1, 15, 12, 0, 31401, Occurrence::kFirst, -60, 0,
         "CET", ZoneWarning::kNone, false},
        {"Vigo in summer", "Europe/Madrid", 2025, 7, 15, 12, 0, 31401, Occurrence::kFirst, -120, 60, "CEST",
         ZoneWarning::kNone, false},
        {"Dublin winter: negative saving shown as standard", "Europe/Dublin", 2025, 1, 15, 12, 0, 22522,
         Occurrence::kFirst, 0, 0, "GMT", ZoneWarning::kNone, false},
        {"Dublin summer", "Europe/Dublin", 2025, 7, 15, 12, 0, 22522, Occurrence::kFirst, -60, 0, "IST",
         ZoneWarning::kNone, false},
        {"Madras time, rounded from +5:21:10", "Asia/Kolkata", 1900, 1, 1, 12, 0, -262377, Occurrence::kFirst, -321, 0,
         "MMT", ZoneWarning::kNone, false},
        {"Amsterdam 1935, +1:19:32 rounded", "Europe/Amsterdam", 1935, 7, 1, 12, 0, -17722, Occurrence::kFirst, -80, 60,
         "NST", ZoneWarning::kNone, false},
        {"Adelaide, half-hour zone in summer", "Australia/Adelaide", 2025, 1, 15, 12, 0, -498955, Occurrence::kFirst,
         -630, 60, "ACDT", ZoneWarning::kNone, false},
        // Before the first change the database gives Calcutta's +5:53:28; Bombay
        // (72.8826 E) keeps its own +4:51:32, rounded to +4:52.
        {"local mean time of the place", "Asia/Kolkata", 1850, 1, 1, 12, 0, -262377, Occurrence::kFirst, -292, 0, "LMT",
         ZoneWarning::kNone, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Seconds are 0 in every row, so whole minutes of clock time go in and whole minutes of
        // zone come back, with no tolerance.
        const ZoneResolution r = ResolveZone(c.zoneId, c.year, c.month, c.day, c.hour, c.minute, 0,
                                             c.longitudeArcSecWest, c.occurrence);
        // ASSERT_TRUE returns from the whole test function on failure, so the fields below are
        // never compared for a resolution that was not found.
        ASSERT_TRUE(r.found);
        EXPECT_EQ(r.zone, c.zone);
        EXPECT_EQ(r.dstMinutes, c.dst);
        EXPECT_EQ(r.abbreviation, c.abbreviation);
        EXPECT_EQ(r.warning, c.warning);
        EXPECT_EQ(r.localMeanTime, c.lmt);
        // Expected true exactly for rows before 1970 not answered with local mean time: the 1943
        // rows are true, the 2021 and 2025 rows false, and the 1850 LMT row false.
        EXPECT_EQ(r.principalCityHistory, c.year < 1970 && !c.lmt);
        EXPECT_EQ(r.zoneId, c.zoneId);
    }
}

// An unknown id and an empty one both come back not found, using the call without an occurrence
// argument; a known zone reports the version of the database it was read from, which must not be
// empty.
TEST(ResolveZoneTest, UnknownZoneAndDatabaseVersion) {
    EXPECT_FALSE(ResolveZone("Mars/Olympus_Mons", 2000, 1, 1, 0, 0, 0, 0).found);
    EXPECT_FALSE(ResolveZone("", 2000, 1, 1, 0, 0, 0, 0).found);
    const ZoneResolution r = ResolveZone("Asia/Kolkata", 2000, 1, 1, 0, 0, 0, 0);
    EXPECT_FALSE(r.databaseVersion.empty());
}

}  // namespace
}  // namespace vantaro
