#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "tilvara/small_dashas.h"

namespace tilvara {
namespace {

// A chart born at 12h UT of day number D whose Moon stands at `moon` degrees.
SmallChart BornWithMoon(int32_t D, double moon) {
    SmallChart chart;
    chart.dayNumber = D;
    chart.universalHours = 12.0;
    chart.bodies[kMoon].longitude = moon;
    SmallDashas(chart);
    return chart;
}

// The local clock `days` days after 0h of the civil date of day number D.
LocalClock ClockAt(int32_t D, int days, int hour = 0) {
    const vantaro::CivilDate d = vantaro::CalendarDate(D + days);
    return LocalClock{d.month, d.day, d.year, hour, 0};
}

constexpr int32_t kD = 2451545;

struct StartCase {
    const char* label;
    double moon;          // degrees
    int32_t lord;         // birth mahadasha lord
    double elapsedYears;  // of the birth mahadasha at birth
};

TEST(SmallDashasTest, BirthMahadashaAndItsStart) {
    const StartCase cases[] = {
        {"Aswini 0: Ketu from birth", 0.0, 0, 0.0},
        {"half of Aswini: half of Ketu", 400.0 / 60.0, 0, 3.5},
        {"Bharani 0: Venus", 800.0 / 60.0, 1, 0.0},
        {"last minute of Revati: Mercury almost over", 21599.0 / 60.0 + 1e-9, 8, 17 * 0.99875},
    };
    for (const auto& c : cases) {
        const SmallChart chart = BornWithMoon(kD, c.moon);
        const SmallDashaTable& t = chart.dashas;
        EXPECT_DOUBLE_EQ(t.birthMoment, kD + 0.5) << c.label;
        EXPECT_EQ(t.rows[0].lord, c.lord) << c.label;
        EXPECT_NEAR(t.rows[0].bhuktiStart[0], t.birthMoment - c.elapsedYears * 365.25, 1e-6) << c.label;
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(t.rows[static_cast<size_t>(k)].lord, (c.lord + k) % 9) << c.label;
            EXPECT_DOUBLE_EQ(t.rows[static_cast<size_t>(k)].lengthDays, kDashaYears[(c.lord + k) % 9] * 365.25);
        }
    }
}

TEST(SmallDashasTest, BhuktisFillOneCycle) {
    const SmallChart chart = BornWithMoon(kD, 123.4);
    const SmallDashaTable& t = chart.dashas;
    double previous = t.rows[0].bhuktiStart[0] - 1.0;
    for (int g = 0; g < 81; ++g) {
        const double start = t.rows[static_cast<size_t>(g / 9)].bhuktiStart[static_cast<size_t>(g % 9)];
        EXPECT_GT(start, previous) << g;
        previous = start;
    }
    // Each mahadasha starts where the previous one ends.
    for (int k = 1; k < 9; ++k) {
        EXPECT_NEAR(t.rows[static_cast<size_t>(k)].bhuktiStart[0],
                    t.rows[static_cast<size_t>(k - 1)].bhuktiStart[0] + t.rows[static_cast<size_t>(k - 1)].lengthDays,
                    1e-6);
    }
    // The last bhukti of the ninth mahadasha ends 120 years after the start.
    const SmallMahadasha& last = t.rows[8];
    const double lastBhukti = last.lengthDays * kDashaYears[(last.lord + 8) % 9] / 120.0;
    EXPECT_NEAR(last.bhuktiStart[8] + lastBhukti, t.rows[0].bhuktiStart[0] + 43830.0, 1e-6);
}

TEST(SmallDashasTest, BirthBhukti) {
    // 3.5 of Ketu's 7 years have passed: Ke, Ve, Su, Mo, Ma end at 2.92
    // years, Rahu's bhukti runs to 3.97.
    EXPECT_EQ(SmallBirthBhukti(BornWithMoon(kD, 400.0 / 60.0).dashas), 5);
    EXPECT_EQ(SmallBirthBhukti(BornWithMoon(kD, 0.0).dashas), 0);
}

struct PeriodCase {
    const char* label;
    LocalClock now;
    SmallPeriod expected;
};

TEST(SmallDashasTest, CurrentPeriod) {
    // Born at 12h UT with the Moon at 0 Aswini: Ketu/Ketu/Ketu from birth.
    // The Ke/Ke/Ke pratyantar lasts 7 x 7 x 7 / 39.45 = 8.69 days, Ke/Ke/Ve
    // 24.8 days after it; the Ke/Ke bhukti 149.1 days, Ke/Ve 426.1 days.
    // Ketu's mahadasha ends after 2556.75 days; in Ve/Ve the pratyantars of
    // Ve, Su and Mo last 202.8, 60.8 and 101.4 days.
    const SmallChart chart = BornWithMoon(kD, 0.0);
    const PeriodCase cases[] = {
        {"9 days after birth: Ke/Ke/Ve", ClockAt(kD, 10), {0, 0, 1}},
        {"5 days after birth: Ke/Ke/Ke", ClockAt(kD, 6), {0, 0, 0}},
        {"200 days after birth: Ke/Ve/Ve", ClockAt(kD, 201), {0, 1, 1}},
        {"one cycle and 9 days later: as 9 days", ClockAt(kD, 43830 + 10), {0, 0, 1}},
        {"2919 days later: Ve/Ve/Mo, 362 days into Venus", ClockAt(kD, 8 * 365), {1, 1, 3}},
        {"before the birth: the first bhukti", ClockAt(kD, -100), {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const SmallPeriod p = SmallCurrentPeriod(chart.dashas, c.now);
        EXPECT_EQ(p.mahaLord, c.expected.mahaLord) << c.label;
        EXPECT_EQ(p.bhuktiLord, c.expected.bhuktiLord) << c.label;
        EXPECT_EQ(p.pratyantarLord, c.expected.pratyantarLord) << c.label;
    }
}

TEST(SmallDashasTest, CurrentPeriodInTheLastYearsOfACycle) {
    // Born 3.5 years into Ketu's mahadasha, the table ends 116.5 years after
    // the birth.  119 years after the birth the next cycle runs: 2.5 years
    // into Ketu again, 210 days into Ke/Mo, in the Sun's pratyantar.
    const SmallChart chart = BornWithMoon(kD, 400.0 / 60.0);
    const int days = 43830 - 365;  // the clock at 0h, b at 12h UT
    const SmallPeriod p = SmallCurrentPeriod(chart.dashas, ClockAt(kD, days + 1));
    EXPECT_EQ(p.mahaLord, 0);
    EXPECT_EQ(p.bhuktiLord, 3);
    EXPECT_EQ(p.pratyantarLord, 2);
}

TEST(SmallDashasTest, PratyantarUsesOneOver3945) {
    EXPECT_DOUBLE_EQ(SmallPratyantarDays(0, 0, 0), 7.0 * 7.0 * 7.0 * 0.025348542458808618);
    EXPECT_NEAR(SmallPratyantarDays(1, 1, 1), 8000.0 / 39.45, 1e-9);
}

}  // namespace
}  // namespace tilvara
