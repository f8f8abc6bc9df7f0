#include "analysis/sade_sati.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/varshaphala.h"
#include "engine/calendar.h"

namespace vantaro {
namespace {

double Day(int year, int month, int day) { return DayNumber(month, day, year); }

// Saturn (Lahiri) entered Capricorn on 24 January 2020, Aquarius on 29
// April 2022, turned back into Capricorn on 12 July 2022, entered Aquarius
// again on 17 January 2023 and Pisces on 29 March 2025; it enters Aries on
// 3 June 2027, turns back into Pisces on 20 October 2027 and enters Aries
// again on 23 February 2028 (the dates of the Indian ephemerides).  For a
// Moon in Aquarius every one of those stays is a span of its own.
TEST(SadeSatiTest, RetrogradeReentriesAreSpansOfTheirOwn) {
    const ChartEngine engine;
    bool ok = false;
    const std::vector<SadeSatiSpan> spans = SadeSatiSpans(engine, 10, Day(2021, 1, 1), Day(2029, 1, 1), ok);
    ASSERT_TRUE(ok);
    struct Expected {
        SadeSatiPhase phase;
        double start, end;
    };
    const Expected expected[] = {
        {SadeSatiPhase::kRising, Day(2020, 1, 24), Day(2022, 4, 29)},
        {SadeSatiPhase::kPeak, Day(2022, 4, 29), Day(2022, 7, 12)},
        {SadeSatiPhase::kRising, Day(2022, 7, 12), Day(2023, 1, 17)},
        {SadeSatiPhase::kPeak, Day(2023, 1, 17), Day(2025, 3, 29)},
        {SadeSatiPhase::kSetting, Day(2025, 3, 29), Day(2027, 6, 3)},
        {SadeSatiPhase::kSetting, Day(2027, 10, 20), Day(2028, 2, 23)},
    };
    ASSERT_EQ(spans.size(), std::size(expected));
    for (size_t k = 0; k < spans.size(); ++k) {
        EXPECT_EQ(spans[k].phase, expected[k].phase) << k;
        // The dates are civil dates of India: within a day and a half.
        EXPECT_NEAR(spans[k].start, expected[k].start + 0.5, 1.5) << k;
        EXPECT_NEAR(spans[k].end, expected[k].end + 0.5, 1.5) << k;
        // Saturn stands on a sign's edge at each ingress, to the second.
        for (double t : {spans[k].start, spans[k].end}) {
            const double saturn = *SiderealBodyAt(engine, t, kSaturn);
            EXPECT_LT(std::fabs(std::remainder(saturn, 30.0)), 0.01 / 3600.0) << k;
        }
        // In between, Saturn stays in the phase's sign.
        const double middle = *SiderealBodyAt(engine, (spans[k].start + spans[k].end) / 2.0, kSaturn);
        EXPECT_EQ(static_cast<int>(middle / 30.0), 9 + static_cast<int>(spans[k].phase)) << k;
    }
}

// The window takes every span that overlaps it, whole; nothing else.
TEST(SadeSatiTest, TheWindowListsOverlappingSpansWhole) {
    const ChartEngine engine;
    bool ok = false;
    const std::vector<SadeSatiSpan> spans = SadeSatiSpans(engine, 10, Day(2023, 1, 1), Day(2024, 1, 1), ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].phase, SadeSatiPhase::kRising);
    EXPECT_LT(spans[0].start, Day(2022, 8, 1)) << "begun before the window, listed whole";
    EXPECT_EQ(spans[1].phase, SadeSatiPhase::kPeak);
    EXPECT_GT(spans[1].end, Day(2025, 1, 1)) << "ends after the window, listed whole";
    EXPECT_TRUE(SadeSatiSpans(engine, 4, Day(2023, 1, 1), Day(2024, 1, 1), ok).empty()) << "Moon in Leo";
}

// Over a century the spans follow one another without gaps inside each
// Sade Sati, and a Moon sign sees three or four of them.
TEST(SadeSatiTest, ACenturyOfSpansIsOrdered) {
    const ChartEngine engine;
    bool ok = false;
    const std::vector<SadeSatiSpan> spans = SadeSatiSpans(engine, 0, Day(1950, 1, 1), Day(2050, 1, 1), ok);
    ASSERT_TRUE(ok);
    ASSERT_GE(spans.size(), 9u);
    int sadeSatis = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
        EXPECT_LT(spans[k].start, spans[k].end);
        if (k > 0) {
            EXPECT_LE(spans[k - 1].end, spans[k].start);
        }
        // A new Sade Sati begins years after the last span of the one before.
        if (k == 0 || spans[k].start - spans[k - 1].end > 5 * 365.25) ++sadeSatis;
    }
    EXPECT_GE(sadeSatis, 3);
    EXPECT_LE(sadeSatis, 4);
}

}  // namespace
}  // namespace vantaro
