/*
 * Tests how the prasna location is read from its stored strings, formatted back, turned into a
 * chart and a local clock, and taken from a place given in the main program's units. The
 * convention throughout is that west longitude, north latitude and west zones are positive, while
 * east and south are negative in both the degrees and the minutes. ReadPrasnaLocation and
 * FormatPrasnaLocation work as a pair: formatting drops the signs and writes E/W or N/S letters,
 * and reading restores the signs from those letters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tilvara/prasna_settings.h"

namespace tilvara {
namespace {

TEST(PrasnaSettingsTest, AbsentValuesGiveTheDefaults) {
    // An empty PrasnaStrings reads as the default location, 122 W 03 and 37 N 54, with a zone of 8
    // hours west and no daylight saving.
    const PrasnaLocation loc = ReadPrasnaLocation(PrasnaStrings{});
    EXPECT_EQ(loc.longitudeDegrees, 122);
    EXPECT_EQ(loc.longitudeMinutes, 3);
    EXPECT_EQ(loc.latitudeDegrees, 37);
    EXPECT_EQ(loc.latitudeMinutes, 54);
    EXPECT_EQ(loc.zoneHours, 8);
    EXPECT_EQ(loc.zoneMinutes, 0);
    EXPECT_EQ(loc.daylightHours, 0);

    // Worked numbers: 14:45 local plus the 8-hour west zone gives 22.75 h UT, 122 + 3/60 gives
    // 122.05, and 37 + 54/60 gives 37.9.
    const SmallChart chart = MakePrasnaChart(loc, LocalClock{5, 17, 2024, 14, 45});
    EXPECT_EQ(chart.firstName, "Prasna");
    EXPECT_EQ(chart.lastName, "");
    EXPECT_DOUBLE_EQ(chart.longitude, 122.05);
    EXPECT_DOUBLE_EQ(chart.latitude, 37.9);
    EXPECT_DOUBLE_EQ(chart.zone, 8.0);
    EXPECT_DOUBLE_EQ(chart.universalHours, 22.75);
    EXPECT_EQ(chart.dayNumber, NoonDayNumber(5, 17, 2024));
    // A non-zero Sun shows that MakePrasnaChart also computes body positions.
    EXPECT_NE(chart.bodies[kSun].longitude, 0.0);
}

TEST(PrasnaSettingsTest, EastOfGreenwichWithHalfHourZone) {
    PrasnaLocation loc;
    loc.place = "Delhi";
    // East is stored negative in both the degrees and the minutes, and so is a zone east of
    // Greenwich.
    loc.longitudeDegrees = -77;
    loc.longitudeMinutes = -13;
    loc.latitudeDegrees = 28;
    loc.latitudeMinutes = 36;
    loc.zoneHours = -5;
    loc.zoneMinutes = -30;
    // Formatting writes magnitudes only: three digits for the longitude degrees, two for every
    // other field, and E/N letters in place of signs. The zone string carries no sign at all.
    const PrasnaStrings s = FormatPrasnaLocation(loc);
    EXPECT_EQ(s.longitude, "077 E 13");
    EXPECT_EQ(s.latitude, "28 N 36");
    EXPECT_EQ(s.zone, "05 30");
    EXPECT_EQ(s.daylight, "00 00");

    // Read back, the east longitude gives the zone its sign.
    const PrasnaLocation back = ReadPrasnaLocation(s);
    EXPECT_EQ(back.longitudeDegrees, -77);
    EXPECT_EQ(back.longitudeMinutes, -13);
    EXPECT_EQ(back.zoneHours, -5);
    EXPECT_EQ(back.zoneMinutes, -30);
    // The chart zone combines hours and minutes: -5 - 30/60 = -5.5.
    EXPECT_DOUBLE_EQ(MakePrasnaChart(back, LocalClock{}).zone, -5.5);
}

// Expected values follow PrasnaLocation order, in degrees or hours and then minutes. The stored
// strings start with an empty leading field.
struct ReadCase {
    const char* label;
    PrasnaStrings stored;
    int lonDeg, lonMin, latDeg, latMin, zoneH, zoneM, dstH, dstM;
};

TEST(PrasnaSettingsTest, ReadingTheStoredStrings) {
    // The cases check that S and E negate their fields, and that a zone is negated only with E. A
    // field without minutes reads as zero minutes, non-numeric text reads as zero, and an overlong
    // minutes field stops at 99999 instead of overflowing.
    const ReadCase cases[] = {
        {"south latitude", {"", "151 E 12", "33 S 52", "10 00", "01 00"}, -151, -12, -33, -52, -10, 0, 1, 0},
        {"west longitude keeps the zone west", {"", "074 W 00", "40 N 43", "05 00", ""}, 74, 0, 40, 43, 5, 0, 0, 0},
        {"short strings read what is there", {"", "12", "5", "3", "1"}, 12, 0, 5, 0, 3, 0, 1, 0},
        {"garbage reads as zero", {"", "abc", "xyz", "--", "??"}, 0, 0, 0, 0, 0, 0, 0, 0},
        {"huge numbers are cut", {"", "999 W 99999999999", "37 N 54", "08 00", ""}, 999, 99999, 37, 54, 8, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const PrasnaLocation loc = ReadPrasnaLocation(c.stored);
        EXPECT_EQ(loc.longitudeDegrees, c.lonDeg) << c.label;
        EXPECT_EQ(loc.longitudeMinutes, c.lonMin) << c.label;
        EXPECT_EQ(loc.latitudeDegrees, c.latDeg) << c.label;
        EXPECT_EQ(loc.latitudeMinutes, c.latMin) << c.label;
        EXPECT_EQ(loc.zoneHours, c.zoneH) << c.label;
        EXPECT_EQ(loc.zoneMinutes, c.zoneM) << c.label;
        EXPECT_EQ(loc.daylightHours, c.dstH) << c.label;
        EXPECT_EQ(loc.daylightMinutes, c.dstM) << c.label;
    }
}

// Formatting the defaults gives exactly the strings that an empty PrasnaStrings reads as.
TEST(PrasnaSettingsTest, DefaultsWrittenBack) {
    const PrasnaStrings s = FormatPrasnaLocation(PrasnaLocation{});
    EXPECT_EQ(s.longitude, "122 W 03");
    EXPECT_EQ(s.latitude, "37 N 54");
    EXPECT_EQ(s.zone, "08 00");
    EXPECT_EQ(s.daylight, "00 00");
}

// The prasna location's clock from UT (2026-07-01 10:00:00 UT is
// 1782900000 s): UT minus the zone plus the daylight saving, so that the
// chart reads the same UT back.
TEST(PrasnaSettingsTest, ClockOfThePrasnaLocationFromUt) {
    constexpr int64_t kJuly1At10Ut = 1782900000;
    const struct {
        const char* name;
        int zoneHours, zoneMinutes, daylightHours;  // west positive
        LocalClock expected;
    } cases[] = {
        {"California, the default", 8, 0, 0, {7, 1, 2026, 2, 0}},
        {"California in summer", 8, 0, 1, {7, 1, 2026, 3, 0}},
        {"Paris in summer", -1, 0, 1, {7, 1, 2026, 12, 0}},
        {"New Delhi", -5, -30, 0, {7, 1, 2026, 15, 30}},
        {"Honolulu at midnight", 10, 0, 0, {7, 1, 2026, 0, 0}},
        {"Kiritimati, the next day", -14, 0, 0, {7, 2, 2026, 0, 0}},
    };
    // Worked clocks for 10:00 UT: California 10 - 8 = 2:00, plus 1 in summer = 3:00, Paris 10 + 1
    // + 1 = 12:00, Delhi 10 + 5:30 = 15:30, and Kiritimati 10 + 14 = 24:00, which rolls over to
    // 0:00 on the next day.
    for (const auto& c : cases) {
        PrasnaLocation loc;
        loc.zoneHours = c.zoneHours;
        loc.zoneMinutes = c.zoneMinutes;
        loc.daylightHours = c.daylightHours;
        const LocalClock clock = PrasnaClockAt(loc, kJuly1At10Ut);
        EXPECT_EQ(clock.year, c.expected.year) << c.name;
        EXPECT_EQ(clock.month, c.expected.month) << c.name;
        EXPECT_EQ(clock.day, c.expected.day) << c.name;
        EXPECT_EQ(clock.hour, c.expected.hour) << c.name;
        EXPECT_EQ(clock.minute, c.expected.minute) << c.name;
        // The prasna chart of that clock time is cast for 10:00 UT.
        const SmallChart chart = MakePrasnaChart(loc, clock);
        // universalHours can leave 0..24 when the local date differs from the UT date. For
        // Kiritimati, 0:00 - 14 gives -14; adding 48 and taking the remainder mod 24 gives 10.
        EXPECT_NEAR(std::fmod(chart.universalHours + 48.0, 24.0), 10.0, 1e-9) << c.name;
    }
}

// The arguments are in minutes: -141 is 2E21 (2*60 + 21), 2931 is 48N51 (48*60 + 51), -60 is one
// hour east, and 60 is one hour of saving.
TEST(PrasnaSettingsTest, LocationOfAPlaceInTheMainProgramsUnits) {
    // Paris in summer: 2E21, 48N51, zone 1 hour east standard, 1 hour saving.
    const std::optional<PrasnaLocation> paris = PrasnaLocationOfPlace("Paris", -141, 2931, -60, 60);
    ASSERT_TRUE(paris);
    EXPECT_EQ(paris->longitudeDegrees, -2);
    EXPECT_EQ(paris->longitudeMinutes, -21);
    EXPECT_EQ(paris->latitudeDegrees, 48);
    EXPECT_EQ(paris->latitudeMinutes, 51);
    EXPECT_EQ(paris->zoneHours, -1);
    EXPECT_EQ(paris->zoneMinutes, 0);
    EXPECT_EQ(paris->daylightHours, 1);
    // Adelaide: 9:30 east; Sydney south of the equator.
    const std::optional<PrasnaLocation> adelaide = PrasnaLocationOfPlace("Adelaide", -8276, -2095, -570, 0);
    ASSERT_TRUE(adelaide);
    EXPECT_EQ(adelaide->zoneHours, -9);
    EXPECT_EQ(adelaide->zoneMinutes, -30);
    EXPECT_EQ(adelaide->latitudeDegrees, -34);
    // Beyond what the prasna location dialog takes: a zone of 14 hours, a
    // place name over 30 characters.
    EXPECT_FALSE(PrasnaLocationOfPlace("Kiritimati", 9420, 112, -840, 0));
    EXPECT_FALSE(PrasnaLocationOfPlace(std::string(31, 'x'), 0, 0, 0, 0));
}

}  // namespace
}  // namespace tilvara
