// The field rules of the birth-data dialogs: 12- and 24-hour forms, field
// limits.

#include <gtest/gtest.h>

#include "atlas/birth_entry_rules.h"
#include "entry/time_entry.h"

namespace vantaro {
namespace {

// The chart data dialog reads its hour field by the clock rules of every
// time field.
TEST(BirthEntryRulesTest, HourFromTypedField) {
    // HourFromTyped takes the 24-hour flag before the PM flag, the reverse of these fields' order,
    // so the loop passes c.mode24 before c.pm.
    struct Case {
        const char* label;
        int typed;
        bool pm, mode24;
        int hour;
    } cases[] = {
        {"12 without PM is midnight", 12, false, false, 0},
        {"12 with PM is noon", 12, true, false, 12},
        {"9 with PM", 9, true, false, 21},
        {"9 without PM", 9, false, false, 9},
        {"15 in 12-hour mode is reduced to 3", 15, false, false, 3},
        {"15 with PM is 15", 15, true, false, 15},
        {"24-hour mode takes the hour", 7, true, true, 7},
        {"clamped to 23", 30, false, true, 23},
        {"clamped to 0", -4, false, true, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(HourFromTyped(c.typed, c.mode24, c.pm).hour, c.hour) << c.label;
}

// Each step clears the fault made before it and then makes one new one. CheckChartData is empty
// when every field passes and otherwise names one field, so each check sees only the newest fault.
TEST(BirthEntryRulesTest, FieldLimits) {
    ChartDataValues v;
    v.name = "Twenty-three characters";                      // exactly 23
    v.location.place = "M\xC3\xBCnchen, Bavaria, Germany!";  // 26 characters, 27 bytes
    EXPECT_FALSE(CheckChartData(v));
    // One more character takes the name from 23 to 24, one past the limit the message states.
    v.name += "x";
    ASSERT_TRUE(CheckChartData(v));
    EXPECT_EQ(CheckChartData(v)->field, "name");
    EXPECT_EQ(CheckChartData(v)->message, "Name is too long: please enter no more than 23 characters.");
    v.name = "A";
    // 180 is the first refused value: the message allows whole degrees 0 to 179.
    v.location.longitudeDegrees = 180;
    ASSERT_TRUE(CheckChartData(v));
    EXPECT_EQ(CheckChartData(v)->message,
              "Longitude degrees is out of range: please enter a whole number from 0 to 179.");
    v.location.longitudeDegrees = 179;
    // The longitude goes back to 179 first, so only the latitude minutes are wrong; 60 minutes is
    // refused.
    v.location.latitudeMinutes = 60;
    ASSERT_TRUE(CheckChartData(v));
    EXPECT_EQ(CheckChartData(v)->field, "latitudeMinutes");
}

TEST(BirthEntryRulesTest, SignedCoordinates) {
    LocationValues v;
    // The argument is in arc-minutes and is negative for east. 4633 = 77 × 60 + 13, so degrees and
    // minutes hold the magnitude, east holds the sign, and LongitudeOf rebuilds -4633.
    SetLongitude(v, -4633);
    EXPECT_EQ(v.longitudeDegrees, 77);
    EXPECT_EQ(v.longitudeMinutes, 13);
    EXPECT_TRUE(v.east);
    EXPECT_EQ(LongitudeOf(v), -4633);
    SetLatitude(v, -723);
    EXPECT_TRUE(v.south);
    EXPECT_EQ(LatitudeOf(v), -723);
    // Unlike the coordinates, the zone keeps its sign in both parts: -345 splits into -5 hours and
    // -45 minutes.
    SetZone(v, -345);
    EXPECT_EQ(v.zoneHours, -5);
    EXPECT_EQ(v.zoneMinutes, -45);
}

}  // namespace
}  // namespace vantaro
