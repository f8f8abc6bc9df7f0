/*
 * Checks the date, clock and combined date-time parsers. Leap days follow the Gregorian rule (2000
 * has 29 February, 1900 does not). A one-digit month is refused, while a one-digit hour is
 * accepted. A clock without seconds sets them to 0.
 */
#include "entry/iso_date_time.h"

#include <gtest/gtest.h>

namespace vantaro {
namespace {

TEST(IsoDateTimeTest, DatesAndTimes) {
    int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
    EXPECT_TRUE(ParseDate("2000-02-29", y, m, d));
    EXPECT_FALSE(ParseDate("1900-02-29", y, m, d));
    EXPECT_FALSE(ParseDate("2001-13-01", y, m, d));
    EXPECT_FALSE(ParseDate("2001-1-01", y, m, d));
    EXPECT_TRUE(ParseClock("23:59:59", hh, mm, ss));
    EXPECT_TRUE(ParseClock("7:05", hh, mm, ss));
    EXPECT_EQ(ss, 0);
    EXPECT_FALSE(ParseClock("24:00", hh, mm, ss));
    PresentMoment now;
    EXPECT_TRUE(ParseDateTime("2026-12-12T10:20:30", now));
    EXPECT_EQ(now.minute, 20);
    // A space in place of the "T" between the date and the time is refused.
    EXPECT_FALSE(ParseDateTime("2026-12-12 10:20:30", now));
}

}  // namespace
}  // namespace vantaro
