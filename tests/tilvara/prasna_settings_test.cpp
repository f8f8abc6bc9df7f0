#include <gtest/gtest.h>

#include "tilvara/prasna_settings.h"

namespace tilvara {
namespace {

TEST(PrasnaSettingsTest, AbsentValuesGiveTheDefaults) {
    const PrasnaLocation loc = ReadPrasnaLocation(PrasnaStrings{});
    EXPECT_EQ(loc.longitudeDegrees, 122);
    EXPECT_EQ(loc.longitudeMinutes, 3);
    EXPECT_EQ(loc.latitudeDegrees, 37);
    EXPECT_EQ(loc.latitudeMinutes, 54);
    EXPECT_EQ(loc.zoneHours, 8);
    EXPECT_EQ(loc.zoneMinutes, 0);
    EXPECT_EQ(loc.daylightHours, 0);

    const SmallChart chart = MakePrasnaChart(loc, LocalClock{5, 17, 2024, 14, 45});
    EXPECT_EQ(chart.firstName, "Prasna");
    EXPECT_EQ(chart.lastName, "");
    EXPECT_DOUBLE_EQ(chart.longitude, 122.05);
    EXPECT_DOUBLE_EQ(chart.latitude, 37.9);
    EXPECT_DOUBLE_EQ(chart.zone, 8.0);
    EXPECT_DOUBLE_EQ(chart.universalHours, 22.75);
    EXPECT_EQ(chart.dayNumber, NoonDayNumber(5, 17, 2024));
    EXPECT_NE(chart.bodies[kSun].longitude, 0.0);
}

TEST(PrasnaSettingsTest, EastOfGreenwichWithHalfHourZone) {
    PrasnaLocation loc;
    loc.place = "Delhi";
    loc.longitudeDegrees = -77;
    loc.longitudeMinutes = -13;
    loc.latitudeDegrees = 28;
    loc.latitudeMinutes = 36;
    loc.zoneHours = -5;
    loc.zoneMinutes = -30;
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
    EXPECT_DOUBLE_EQ(MakePrasnaChart(back, LocalClock{}).zone, -5.5);
}

struct ReadCase {
    const char* label;
    PrasnaStrings stored;
    int lonDeg, lonMin, latDeg, latMin, zoneH, zoneM, dstH, dstM;
};

TEST(PrasnaSettingsTest, ReadingTheStoredStrings) {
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

TEST(PrasnaSettingsTest, DefaultsWrittenBack) {
    const PrasnaStrings s = FormatPrasnaLocation(PrasnaLocation{});
    EXPECT_EQ(s.longitude, "122 W 03");
    EXPECT_EQ(s.latitude, "37 N 54");
    EXPECT_EQ(s.zone, "08 00");
    EXPECT_EQ(s.daylight, "00 00");
}

}  // namespace
}  // namespace tilvara
