// The clock fields' rules: the 12- and 24-hour forms of the hour, the PM box,
// minutes and seconds within 0..59.

#include <gtest/gtest.h>

#include "entry/time_entry.h"

namespace vantaro {
namespace {

// One row of the table: the hour as typed, the clock form and PM box, then the hour of the day and
// the field's number that HourFromTyped must return.
struct TypedHourCase {
    const char* name;
    int typed;
    bool hourMode24;
    bool pm;
    int hour;
    int shown;
};

// In 12-hour form a typed 12 without PM is midnight, and PM adds twelve hours. A typed 15 gives
// hour 3 without PM and 15 with it, shown as 3 either way. An hour beyond the day is first held to
// 23, so 30 without PM gives 11.
TEST(TimeEntryTest, TypedHourByClockForm) {
    const TypedHourCase cases[] = {
        {"12 without PM is midnight", 12, false, false, 0, 12},
        {"9 without PM", 9, false, false, 9, 9},
        {"12 with PM is noon", 12, false, true, 12, 12},
        {"9 with PM is 21", 9, false, true, 21, 9},
        {"15 without PM shows 3, gives 3", 15, false, false, 3, 3},
        {"15 with PM shows 3, gives 15", 15, false, true, 15, 3},
        {"30 held to 23, shows 11", 30, false, false, 11, 11},
        {"24-hour 21", 21, true, false, 21, 21},
        {"24-hour 0", 0, true, true, 0, 0},
        {"24-hour 99 held to 23", 99, true, false, 23, 23},
        {"24-hour -1 held to 0", -1, true, false, 0, 0},
    };
    for (const TypedHourCase& c : cases) {
        const TypedHour h = HourFromTyped(c.typed, c.hourMode24, c.pm);
        EXPECT_EQ(h.hour, c.hour) << c.name;
        EXPECT_EQ(h.shown, c.shown) << c.name;
    }
}

TEST(TimeEntryTest, ShownHourAndPm) {
    // The 12-hour face of each hour of the day: hour 0 and hour 12 both show 12.
    const int hours12[24] = {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(ShownHour(hour, false), hours12[hour]) << hour;
        EXPECT_EQ(ShownHour(hour, true), hour) << hour;
        EXPECT_EQ(IsPm(hour), hour >= 12) << hour;
        // What the field shows, typed back with its PM box, is the same hour.
        EXPECT_EQ(HourFromTyped(ShownHour(hour, false), false, IsPm(hour)).hour, hour) << hour;
    }
}

// Ticking PM adds twelve only to a morning hour, and clearing it subtracts twelve only from an
// afternoon one, so 0 becomes 12 and 12 becomes 0.
TEST(TimeEntryTest, PmBoxMovesTheHourByTwelve) {
    EXPECT_EQ(HourAfterPm(3, true), 15);
    EXPECT_EQ(HourAfterPm(15, false), 3);
    EXPECT_EQ(HourAfterPm(15, true), 15);
    EXPECT_EQ(HourAfterPm(3, false), 3);
    EXPECT_EQ(HourAfterPm(0, true), 12);
    EXPECT_EQ(HourAfterPm(12, false), 0);
    // The hour arrows stop at 0 and 23 instead of wrapping, and 11 steps up to 12 across the PM
    // line.
    EXPECT_EQ(StepHour(23, 1), 23);
    EXPECT_EQ(StepHour(0, -1), 0);
    EXPECT_EQ(StepHour(11, 1), 12);
}

TEST(TimeEntryTest, MinutesAndSecondsNeverRollIntoTheNextHour) {
    EXPECT_EQ(ClampMinuteOrSecond(60).value, 59);
    EXPECT_TRUE(ClampMinuteOrSecond(60).clamped);
    EXPECT_EQ(ClampMinuteOrSecond(-1).value, 0);
    EXPECT_FALSE(ClampMinuteOrSecond(59).clamped);
    // 75 minutes is held to 59, so 10:75:00 counts as 10:59:00, not 11:15:00.
    EXPECT_EQ(SecondsOfDay(10, 75, 0), 10 * 3600 + 59 * 60);
    // Both fields are held, so 23:59:99 is the day's last second and never reaches the next day.
    EXPECT_EQ(SecondsOfDay(23, 59, 99), kSecondsPerDay - 1);
    EXPECT_EQ(SecondsOfDay(21, 5, 7), 21 * 3600 + 5 * 60 + 7);
    const ClockTime t = ClockTimeOf(21 * 3600 + 5 * 60 + 7);
    EXPECT_EQ(t.hour, 21);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.second, 7);
    // A count of a whole day still gives hour 23 rather than wrapping round to midnight.
    EXPECT_EQ(ClockTimeOf(kSecondsPerDay).hour, 23);
}

}  // namespace
}  // namespace vantaro
