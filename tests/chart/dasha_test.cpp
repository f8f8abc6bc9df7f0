/*
 * Tests the dasha arithmetic: the year span of each of the nine lords within a 120-year cycle, the
 * year-length setting, the day-offset table that BuildDashaTable makes from a birth day number and
 * the Moon's position in arc seconds, and the lookups that read that table. Each table case calls
 * BuildDashaTable first, because its returned first lord, its start day and the table are the
 * inputs of BirthPeriod and PeriodAt. StarSubLords is then checked against the lords PeriodAt
 * finds at the birth. The last two cases run ComputeChart and expect its dasha fields to equal
 * what these functions return directly.
 */
#include <gtest/gtest.h>

#include "casting/compute_chart.h"
#include "chart/dasha.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

using DashaTable = std::array<uint16_t, kDashaTableSize>;

constexpr double kBirth = 2447892.75;  // any day number

// Lords 0..8 take consecutive year spans: each lord's cycle start is the sum of the earlier lords'
// years, and LordOfCycleYear maps both the first and the last year of a span back to that lord.
TEST(DashaTest, YearsAndCycleYears) {
    int total = 0;
    for (int lord = 0; lord < 9; ++lord) {
        EXPECT_EQ(DashaCycleStart(lord), total) << lord;
        EXPECT_EQ(LordOfCycleYear(total), lord);
        EXPECT_EQ(LordOfCycleYear(total + DashaYears(lord) - 1), lord);
        total += DashaYears(lord);
    }
    EXPECT_EQ(total, 120);
}

// Settings 1 to 4 pick distinct year lengths; any other setting, whether 0, above 4 or negative,
// is expected to give the same 365.25 days as setting 2.
TEST(DashaTest, YearLengthSetting) {
    struct Row {
        int settingValue;
        double days;
    };
    const Row rows[] = {{1, 360.0},  {2, 365.25}, {3, 365.256363}, {4, 365.2425},
                        {0, 365.25}, {7, 365.25}, {-1, 365.25}};
    for (const Row& row : rows) EXPECT_EQ(DashaYearDays(row.settingValue), row.days) << row.settingValue;
}

// Moon at 0 deg Aries: the birth opens Ketu's mahadasha.
TEST(DashaTest, TableAtTheStartOfAswini) {
    // At 0 arc seconds no part of Ketu's span has passed, so the table starts at the birth.
    // Entries are day offsets from the start, rounded to whole days: 7 * 365.25 = 2556.75 becomes
    // 2557, and (7 + 20) * 365.25 = 9861.75 becomes 9862.
    struct Row {
        double yearDays;
        uint16_t bhukti1;  // table[9]: Ketu/Ketu is 7 * 7 / 120 years
        uint16_t maha1;    // table[81]: 7 years
        uint16_t maha2;    // table[162]: 27 years
    };
    const Row rows[] = {{365.25, 149, 2557, 9862}, {360.0, 147, 2520, 9720}};
    for (const Row& row : rows) {
        DashaTable table{};
        double start = 0.0;
        EXPECT_EQ(BuildDashaTable(kBirth, 0, row.yearDays, table, start), 0);
        EXPECT_EQ(start, kBirth);
        EXPECT_EQ(table[0], 0);
        EXPECT_EQ(table[1], 9);  // Ketu/Ketu/Ketu: 7^3 / 14400 years, 8.7 days
        EXPECT_EQ(table[9], row.bhukti1) << row.yearDays;
        EXPECT_EQ(table[81], row.maha1) << row.yearDays;
        EXPECT_EQ(table[162], row.maha2) << row.yearDays;
        // Entries must rise strictly, so every one of the 729 sub-sub-periods keeps at least one
        // day after rounding.
        for (int k = 1; k < kDashaTableSize; ++k) ASSERT_GT(table[k], table[k - 1]) << k;
        EXPECT_LT(table[728], DashaCycleDays(row.yearDays));
        // BirthPeriod counts from 1: a birth at table[0] is reported as period 1, not 0.
        EXPECT_EQ(BirthPeriod(kBirth, start, table), 1);
    }
}

TEST(DashaTest, BirthHalfwayThroughKetu) {
    DashaTable table{};
    double start = 0.0;
    // 6 deg 40 Aries: half of Aswini, so half of Ketu's 7 years has passed.
    EXPECT_EQ(BuildDashaTable(kBirth, 24000, 365.25, table, start), 0);
    // Ketu spans 7 years and half of it has passed: 3.5 * 365.25 = 1278.375 days. The birth lies
    // 60 of the 120 scaled units into Ketu's mahadasha, in Rahu's bhukti (50..68). 10/18 of the
    // way through that bhukti is 66.7 units, which falls in Mercury's pratyantar (53..70), the
    // fourth. That is sub-sub-period 45 + 3 = 48, reported as 49.
    EXPECT_DOUBLE_EQ(kBirth - start, 1278.375);
    // Ketu / Rahu / Mercury: bhukti 5, pratyantar 3.
    EXPECT_EQ(BirthPeriod(kBirth, start, table), 49);
}

TEST(DashaTest, FirstLordIsTheLordOfTheMoonsNakshatra) {
    for (int n = 0; n < 27; ++n) {
        DashaTable table{};
        double start = 0.0;
        // 47999 is the last arc second of nakshatra n, with 48000 per nakshatra. The second still
        // to come is at most 20 * 365.25 / 48000 = 0.15 days, which stays inside the 0.2
        // tolerance.
        EXPECT_EQ(BuildDashaTable(kBirth, n * 48000 + 47999, 365.25, table, start), n % 9) << n;
        // Almost the whole mahadasha lies before the birth.
        EXPECT_NEAR(kBirth - start, DashaYears(n % 9) * 365.25, 0.2) << n;
    }
}

TEST(DashaTest, BirthPeriodBeyondTheTable) {
    DashaTable table{};
    double start = 0.0;
    BuildDashaTable(kBirth, 0, 365.25, table, start);
    // The birth lies 0.1 day short of a 43830-day cycle, past table[728], so the result is the
    // last period counted from 1.
    EXPECT_EQ(BirthPeriod(kBirth + 43829.9, start, table), 729);
}

// A moment shifted by whole cycles, forwards or backwards, is expected to fall in the same period.
// 300000 / 48000 = 6.25 puts the Moon a quarter into nakshatra 6.
TEST(DashaTest, PresentMomentFoldsIntoTheBirthCycle) {
    DashaTable table{};
    double start = 0.0;
    struct Row {
        const char* name;
        double yearDays;
        double cycle;
    };
    const Row rows[] = {{"365.25-day years", 365.25, 43830.0}, {"360-day years", 360.0, 43200.0}};
    for (const Row& row : rows) {
        const int first = BuildDashaTable(kBirth, 300000, row.yearDays, table, start);
        for (double offset : {10.0, 5000.5, 30000.25, 43000.0}) {
            const RunningPeriod inCycle = PeriodAt(start + offset, start, first, table, row.cycle);
            const RunningPeriod later = PeriodAt(start + offset + row.cycle, start, first, table, row.cycle);
            const RunningPeriod muchLater = PeriodAt(start + offset + 3 * row.cycle, start, first, table, row.cycle);
            const RunningPeriod before = PeriodAt(start + offset - row.cycle, start, first, table, row.cycle);
            EXPECT_EQ(later.period, inCycle.period) << row.name << " " << offset;
            EXPECT_EQ(muchLater.period, inCycle.period) << row.name << " " << offset;
            EXPECT_EQ(before.period, inCycle.period) << row.name << " " << offset;
        }
    }
}

TEST(DashaTest, RunningPeriodAndItsLords) {
    DashaTable table{};
    double start = 0.0;
    // Moon in Rohini (lord Moon, 3).
    const int first = BuildDashaTable(kBirth, 3 * 48000, 365.25, table, start);
    // Period 100 is 81 * 1 + 19: mahadasha 1, whose lord is (3 + 1) % 9 = 4. Its bhukti is 19 / 9
    // = 2, with lord (4 + 2) % 9 = 6, and its pratyantar is 19 % 9 = 1, with lord (6 + 1) % 9 = 7.
    // Each level starts counting from the lord of the level above.
    ASSERT_EQ(first, 3);
    // Inside sub-sub-period 100: mahadasha 1 (Mars), bhukti 2 of it
    // (Jupiter), pratyantar 1 of that (Saturn).
    const double day = start + (table[100] + table[101]) / 2.0;
    const RunningPeriod running = PeriodAt(day, start, first, table, 43830.0);
    EXPECT_EQ(running.period, 100);
    EXPECT_EQ(running.mahaLord, 4);
    EXPECT_EQ(running.antarLord, 6);
    EXPECT_EQ(running.pratyantarLord, 7);
    // At the very start of a period it is that period that runs.
    EXPECT_EQ(PeriodAt(start + table[100], start, first, table, 43830.0).period, 100);
    EXPECT_EQ(PeriodAt(start, start, first, table, 43830.0).period, 0);
}

// lambda is a position in arc seconds, 48000 to a nakshatra.
struct StarSubCase {
    const char* name;
    int32_t lambda;
    int star;
    int sub;
    int subSub;
};

TEST(DashaTest, StarSubLords) {
    const StarSubCase cases[] = {
        // Half of Aswini: 60 scaled years into a Ketu cycle falls in Rahu's
        // 18 years (50..68), 10/18 of the way, in Mercury's pratyantar.
        {"half of Aswini", 24000, 0, 5, 8},
        {"start of Bharani", 48000, 1, 1, 1},
        // The last sub of Revati is Saturn's, its last pratyantar Jupiter's.
        {"last second of Revati", 1295999, 8, 7, 6},
        // 7.25 scaled years into a Ketu cycle: early in Venus's sub.
        {"early in the Venus sub of Aswini", 2900, 0, 1, 1},
    };
    // In 2900 seconds, 2900 / 48000 * 120 = 7.25 scaled years passes Ketu's 7. Within Venus's
    // 20-year sub, 0.25 / 20 * 120 = 1.5 units is still inside Venus's own first pratyantar.
    for (const StarSubCase& c : cases) {
        const StarSub lords = StarSubLords(c.lambda);
        EXPECT_EQ(lords.star, c.star) << c.name;
        EXPECT_EQ(lords.sub, c.sub) << c.name;
        EXPECT_EQ(lords.subSub, c.subSub) << c.name;
    }
    // At the first second of a nakshatra nothing has elapsed, so the star, sub and sub-sub lords
    // are all the nakshatra's own lord.
    for (int n = 0; n < 27; ++n) {
        const StarSub lords = StarSubLords(n * 48000);
        EXPECT_EQ(lords.star, n % 9) << n;
        EXPECT_EQ(lords.sub, n % 9) << n;
        EXPECT_EQ(lords.subSub, n % 9) << n;
    }
}

// For a chart's Moon, the star, sub and sub-sub lords are the lords of the
// sub-sub-period that contains the birth.
TEST(DashaTest, StarSubLordsAgreeWithTheBirthPeriod) {
    for (int32_t moon : {1234, 77777, 250000, 333333, 600001, 812345, 1000000, 1234567}) {
        DashaTable table{};
        double start = 0.0;
        const int first = BuildDashaTable(kBirth, moon, 365.25, table, start);
        // BirthPeriod counts from 1, and PeriodAt from 0.
        const int p = BirthPeriod(kBirth, start, table) - 1;
        const RunningPeriod atBirth = PeriodAt(kBirth, start, first, table, 43830.0);
        EXPECT_EQ(atBirth.period, p) << moon;
        const StarSub lords = StarSubLords(moon);
        EXPECT_EQ(lords.star, atBirth.mahaLord) << moon;
        EXPECT_EQ(lords.sub, atBirth.antarLord) << moon;
        EXPECT_EQ(lords.subSub, atBirth.pratyantarLord) << moon;
    }
}

// Fills only the date and time fields and the valid flag; every other field keeps its default.
PresentMoment Moment(int year, int month, int day, int hour, int minute) {
    PresentMoment now;
    now.valid = true;
    now.year = year;
    now.month = month;
    now.day = day;
    now.hour = hour;
    now.minute = minute;
    return now;
}

// Latitude and longitude are written as degrees * 60 + minutes.
TEST(DashaTest, ChartComputationFillsTheDashaFields) {
    ChartRecord chart;
    chart.day = 15;
    chart.month = 8;
    chart.year = 1947;
    chart.zoneOffset = -330;
    chart.longitude = -(77 * 60 + 13);
    chart.latitude = 28 * 60 + 40;
    const PresentMoment now = Moment(2026, 3, 1, 9, 30);
    // Setting 1 gives 360-day years and setting 2 gives 365.25-day years, so the cycle passed to
    // PeriodAt below is 43200 or 43830 days.
    for (int yearSetting : {1, 2}) {
        chart.dashaYear = yearSetting;
        ComputeChart(chart, now);
        // The first lord is the Moon's nakshatra index, its seconds / 48000, taken mod 9.
        EXPECT_EQ(chart.firstDashaLord, chart.positionSeconds[kMoon] / 48000 % 9);
        // dashaStartDate is the same start counted from day number 2415018.5.
        EXPECT_EQ(chart.dashaStartDate, chart.dashaStart - 2415018.5);
        EXPECT_LE(chart.dashaStart, chart.dayNumber);
        EXPECT_EQ(chart.birthPeriod, BirthPeriod(chart.dayNumber, chart.dashaStart, chart.dashaTable));
        // 9:30 is added as 9.5 / 24 of a day to the day number of the date.
        const RunningPeriod present = PeriodAt(DayNumber(3, 1, 2026) + 9.5 / 24.0, chart.dashaStart,
                                               chart.firstDashaLord, chart.dashaTable,
                                               120 * DashaYearDays(yearSetting));
        EXPECT_EQ(chart.currentPeriod, present.period);
        EXPECT_EQ(chart.currentMahaLord, present.mahaLord);
        EXPECT_EQ(chart.currentAntarLord, present.antarLord);
        EXPECT_EQ(chart.currentPratyantarLord, present.pratyantarLord);
        // The Moon's star and sub lords are the lords at birth.
        const StarSub lords = StarSubLords(chart.positionSeconds[kMoon]);
        // Only the star and sub lords are compared against the lords at birth here.
        const RunningPeriod atBirth = PeriodAt(chart.dayNumber, chart.dashaStart, chart.firstDashaLord,
                                               chart.dashaTable, 120 * DashaYearDays(yearSetting));
        EXPECT_EQ(lords.star, atBirth.mahaLord);
        EXPECT_EQ(lords.sub, atBirth.antarLord);
    }
}

// With an invalid clock the running period is expected to be the birth's own period. currentPeriod
// counts from 0 and birthPeriod from 1, hence the - 1.
TEST(DashaTest, UnreadableClockTakesTheBirthMoment) {
    ChartRecord chart;
    chart.day = 1;
    chart.month = 6;
    chart.year = 1990;
    PresentMoment unreadable;
    unreadable.valid = false;
    ComputeChart(chart, unreadable);
    EXPECT_EQ(chart.currentPeriod, chart.birthPeriod - 1);
}

}  // namespace
}  // namespace vantaro
