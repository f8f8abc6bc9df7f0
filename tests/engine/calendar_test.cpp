#include <gtest/gtest.h>

#include "engine/calendar.h"

namespace vantaro {
namespace {

struct DayNumberCase {
    const char* label;
    int month, day, year;
    double expected;
};

// Julian days of 0h UT from the Astronomical Almanac and Meeus, Astronomical
// Algorithms, ch. 7; the 1582 pair shows the switch to the Gregorian calendar.
TEST(CalendarTest, DayNumberOfCivilDates) {
    const DayNumberCase cases[] = {
        {"J2000 day", 1, 1, 2000, 2451544.5},
        {"first year of the range", 1, 1, 1600, 2305447.5},
        {"last Julian day", 10, 15, 1582, 2299170.5},
        {"first Gregorian day", 10, 16, 1582, 2299161.5},
        {"Sputnik", 10, 4, 1957, 2436115.5},
        {"leap day 2400", 2, 29, 2400, 2597700.5},
        {"last day of the range", 12, 31, 2400, 2598006.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(DayNumber(c.month, c.day, c.year), c.expected) << c.label;
    }
}

TEST(CalendarTest, CalendarDateTruncatesTheDayValue) {
    const CivilDate noon = CalendarDate(2451545.0);
    EXPECT_EQ(noon.month, 1);
    EXPECT_EQ(noon.day, 1);
    EXPECT_EQ(noon.year, 2000);
    const CivilDate midnight = CalendarDate(2451544.5);
    EXPECT_EQ(midnight.month, 12);
    EXPECT_EQ(midnight.day, 31);
    EXPECT_EQ(midnight.year, 1999);
}

TEST(CalendarTest, CalendarDateInvertsDayNumberOverTheRange) {
    for (int year = 1600; year <= 2400; year += 7) {
        for (int month = 1; month <= 12; ++month) {
            for (int day : {1, 15, DaysInMonth(month, year)}) {
                const CivilDate d = CalendarDate(DayNumber(month, day, year) + 0.5);
                ASSERT_EQ(d.year, year);
                ASSERT_EQ(d.month, month);
                ASSERT_EQ(d.day, day);
            }
        }
    }
}

TEST(CalendarTest, MomentAfterMidnightCrossesIntoTheNextUtDay) {
    // 23:00 local with the zone 120 minutes west: 25 hours of UT.
    const int utSeconds = 120 * 60 + 23 * 3600;
    EXPECT_EQ(utSeconds, 90000);
    const double moment = DayNumber(6, 1, 2000) + utSeconds * kDaysPerSecond;
    EXPECT_NEAR(moment - DayNumber(6, 1, 2000), 1.0417, 1e-4);
}

TEST(CalendarTest, DaysInMonthFollowsTheGregorianRule) {
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
    EXPECT_EQ(DaysInMonth(2, 2024), 29);
    EXPECT_EQ(DaysInMonth(4, 2023), 30);
    EXPECT_EQ(DaysInMonth(13, 2023), 0);
}

// Civil date and clock time of seconds from 1970-01-01 00:00 (values from
// Python's datetime, proleptic Gregorian): both sides of the epoch, a leap
// day, the last second of a century and the first Gregorian day.
TEST(CalendarTest, ClockReadingOfSecondsFromTheEpoch) {
    struct Case {
        int64_t seconds;
        ClockReading expected;
    };
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}},
        {-1, {1969, 12, 31, 23, 59, 59}},
        {951782400, {2000, 2, 29, 0, 0, 0}},
        {4102444799, {2099, 12, 31, 23, 59, 59}},
        {-2208988800, {1900, 1, 1, 0, 0, 0}},
        {1782912645, {2026, 7, 1, 13, 30, 45}},
        {-12219292800, {1582, 10, 15, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const ClockReading r = ClockReadingOf(c.seconds);
        EXPECT_EQ(r.year, c.expected.year) << c.seconds;
        EXPECT_EQ(r.month, c.expected.month) << c.seconds;
        EXPECT_EQ(r.day, c.expected.day) << c.seconds;
        EXPECT_EQ(r.hour, c.expected.hour) << c.seconds;
        EXPECT_EQ(r.minute, c.expected.minute) << c.seconds;
        EXPECT_EQ(r.second, c.expected.second) << c.seconds;
    }
}

}  // namespace
}  // namespace vantaro
