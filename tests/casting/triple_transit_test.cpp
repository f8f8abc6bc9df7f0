/*
 * Tests the day-by-day transit scan: date stepping with AddDays, the truncating day average
 * DayFace, the layout of day faces into month rows by TripleTransitCalendar, and
 * RunTripleTransitScan. The scan is checked against ReferenceScan, which casts a full transit
 * chart for every sample. Runs of the same request with one and with several threads must give
 * equal faces. Progress must be reported on the calling thread in rising order, and a cancel flag
 * leaves the result incomplete and empty.
 */
#include "casting/triple_transit.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <thread>

#include "analysis/transit_influences.h"
#include "casting/compute_chart.h"
#include "casting/transit_chart.h"
#include "engine/swiss_ephemeris.h"
#include "tests/casting/random_scan_chart.h"

namespace vantaro {
namespace {

// Times are in seconds and coordinates in degrees times 60 plus minutes. For example, 7 * 3600 +
// 45 * 60 is 27900 s (07:45), and 52 * 60 + 31 is 52°31'. The chart is computed once here and
// copied by each test.
ChartRecord TestChart() {
    ChartRecord chart;
    chart.name = "Scan";
    chart.day = 2;
    chart.month = 10;
    chart.year = 1969;
    chart.timeOfDay = 7 * 3600 + 45 * 60;
    chart.zoneOffset = -60;
    chart.longitude = -(13 * 60 + 24);
    chart.latitude = 52 * 60 + 31;
    chart.defaultLongitude = 74 * 60;
    chart.defaultLatitude = 40 * 60 + 43;
    chart.defaultZoneOffset = 300;
    PresentMoment now;
    now.valid = true;
    now.year = 2026;
    ComputeChart(chart, now);
    return chart;
}

TEST(TripleTransitTest, AddDaysFollowsTheGregorianCalendar) {
    struct Row {
        CivilDate from;
        int days;
        CivilDate to;
    };
    // The rows cover a month end and leap days in 2024 and 2000. They also cover 1900, which is
    // divisible by 100 but not 400 and so has no leap day, and 2023. The rest are a year end, 366
    // days across a leap year, and a zero step.
    const Row rows[] = {
        {{1, 31, 2024}, 1, {2, 1, 2024}},  {{2, 28, 2024}, 1, {2, 29, 2024}}, {{2, 28, 2023}, 1, {3, 1, 2023}},
        {{2, 28, 1900}, 1, {3, 1, 1900}},  {{2, 28, 2000}, 1, {2, 29, 2000}}, {{12, 31, 2024}, 1, {1, 1, 2025}},
        {{1, 1, 2024}, 366, {1, 1, 2025}}, {{3, 15, 2025}, 0, {3, 15, 2025}},
    };
    for (const Row& row : rows) {
        const CivilDate d = AddDays(row.from, row.days);
        // Dates are packed as yyyymmdd integers so each side is one number: 2024-02-29 gives
        // 20240229.
        EXPECT_EQ(d.year * 10000 + d.month * 100 + d.day, row.to.year * 10000 + row.to.month * 100 + row.to.day)
            << row.from.year << "-" << row.from.month << "-" << row.from.day << " + " << row.days;
    }
}

TEST(TripleTransitTest, DayFaceTruncatesTheAverage) {
    // (12 + 36) / 24 = 2, 3 / 24 truncates to 0, and 2879 / 1440 truncates to 1.
    EXPECT_EQ(DayFace(12 * 1 + 12 * 3, 24), 2);
    EXPECT_EQ(DayFace(3, 24), 0);
    EXPECT_EQ(DayFace(3, 1), 3);
    EXPECT_EQ(DayFace(1440 * 2 - 1, 1440), 1);
}

TEST(TripleTransitTest, MonthFromTheLastOfJanuaryInALeapYear) {
    std::vector<int> faces(kSpanMonth);
    // Face i is i % 4, so every day shows where its index landed.
    for (int i = 0; i < kSpanMonth; ++i) faces[i] = i % 4;
    // The span starts on January 31. Index 0 fills January day 31 (slot 30), indices 1..29 fill
    // February 1..29, and index 30 fills March 1. Unfilled slots hold -1.
    const auto rows = TripleTransitCalendar(CivilDate{1, 31, 2024}, faces);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].month, 1);
    EXPECT_EQ(rows[0].faces[30], 0);
    EXPECT_EQ(rows[0].faces[29], -1);
    EXPECT_EQ(rows[1].month, 2);
    for (int d = 1; d <= 29; ++d) EXPECT_EQ(rows[1].faces[d - 1], d % 4) << "February " << d;
    EXPECT_EQ(rows[1].faces[29], -1);
    EXPECT_EQ(rows[2].month, 3);
    EXPECT_EQ(rows[2].faces[0], 30 % 4);
    EXPECT_EQ(rows[2].faces[1], -1);
}

TEST(TripleTransitTest, YearFromMidJanuaryStopsAfterTwelveRows) {
    // Starting on January 15 leaves slots 0..13 of January at -1. Slot 14 takes the first face,
    // and the year ends with December 31 in row 11.
    const auto rows = TripleTransitCalendar(CivilDate{1, 15, 2025}, std::vector<int>(kSpanYear, 2));
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0].faces[13], -1);
    EXPECT_EQ(rows[0].faces[14], 2);
    EXPECT_EQ(rows[11].month, 12);
    EXPECT_EQ(rows[11].year, 2025);
    EXPECT_EQ(rows[11].faces[30], 2);
}

// The days scored one sample at a time with the full transit computation.
std::vector<int> ReferenceScan(const ChartRecord& chart, CivilDate start, int span, int samplesPerDay) {
    // A copy is used because ComputeTransitChart writes into the chart it is given.
    ChartRecord copy = chart;
    std::vector<int> faces;
    for (int i = 0; i < span; ++i) {
        const CivilDate d = AddDays(start, i);
        int total = 0;
        // Minute m steps by 1440 / samplesPerDay and is passed as m * 60 seconds; hourly sampling
        // reads minutes 0, 60, …, 1380.
        for (int m = 0; m < 1440; m += 1440 / samplesPerDay) {
            ComputeTransitChart(copy, d.month, d.day, d.year, m * 60);
            total += scoreMoment(copy);
        }
        // The same integer truncation as DayFace: a total of 47 over 24 samples scores 1.
        faces.push_back(total / samplesPerDay);
    }
    return faces;
}

TEST(TripleTransitTest, ParallelScanEqualsTheSequentialOneAndTheFullComputation) {
    const ChartRecord chart = TestChart();
    struct Row {
        const char* name;
        CivilDate start;
        int span;
        int samplesPerDay;
    };
    // The week crosses February 29, 2024. The month repeats the calendar test's start. The minute
    // row scores 1440 samples for each of 2 days.
    const Row rows[] = {
        {"week hourly", {2, 26, 2024}, kSpanWeek, kIntervalHourly},
        {"month daily", {1, 31, 2024}, kSpanMonth, kIntervalDaily},
        {"two days by the minute", {3, 9, 2025}, 2, kIntervalMinute},
    };
    for (const Row& row : rows) {
        TripleTransitRequest request;
        request.start = row.start;
        request.spanDays = row.span;
        request.samplesPerDay = row.samplesPerDay;
        request.threads = 1;
        const TripleTransitResult sequential = RunTripleTransitScan(chart, request);
        // Only the thread count changes between the two runs of the same request.
        request.threads = 3;
        const TripleTransitResult parallel = RunTripleTransitScan(chart, request);
        ASSERT_TRUE(sequential.complete) << row.name;
        ASSERT_TRUE(parallel.complete) << row.name;
        EXPECT_EQ(parallel.dayFaces, sequential.dayFaces) << row.name;
        EXPECT_EQ(sequential.dayFaces, ReferenceScan(chart, row.start, row.span, row.samplesPerDay)) << row.name;
    }
}

// Charts of random births, places, ayanamshas and nodes, scanned by the
// minute over days of random years, score as the full computation of every
// sample does.
// Scans `charts` random charts with `ephemeris` by the minute over `spanDays`
// days from a random date of `firstYear`..`lastYear`, each against the
// full computation of every sample.
void ExpectMinuteScansEqualTheFullComputation(uint32_t seed, int charts, int32_t ephemeris, int spanDays, int firstYear,
                                              int lastYear) {
    // A fixed seed makes every run draw the same charts and dates.
    std::mt19937 random(seed);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int c = 0; c < charts; ++c) {
        ChartRecord chart = testing::RandomScanChart(random);
        chart.ephemeris = ephemeris;
        TripleTransitRequest request;
        // Days are drawn only up to 28, so every drawn month and day form a valid date.
        request.start = CivilDate{pick(1, 12), pick(1, 28), pick(firstYear, lastYear)};
        request.spanDays = spanDays;
        request.samplesPerDay = kIntervalMinute;
        request.threads = 2;
        const TripleTransitResult result = RunTripleTransitScan(chart, request);
        ASSERT_TRUE(result.complete);
        EXPECT_EQ(result.dayFaces, ReferenceScan(chart, request.start, request.spanDays, kIntervalMinute))
            << "chart " << c << " from " << request.start.year << "-" << request.start.month << "-"
            << request.start.day;
    }
}

TEST(TripleTransitTest, MinuteScansOfRandomChartsAndYearsEqualTheFullComputation) {
    // Seed 2027 gives 4 charts, each scanned by the minute over 3 days from a year in 1700..2300.
    ExpectMinuteScansEqualTheFullComputation(2027, 4, kClassicEphemeris, 3, 1700, 2300);
}

// The same with the precise ephemeris: the scan's sampled library values
// score as casting every minute with the whole moment does.
TEST(TripleTransitTest, PreciseMinuteScansEqualTheFullComputation) {
    // Skipped, with the reported reason, when PreciseEphemerisProblem returns a value.
    if (const std::optional<std::string> problem = PreciseEphemerisProblem()) GTEST_SKIP() << *problem;
    ExpectMinuteScansEqualTheFullComputation(2028, 3, kPreciseEphemeris, 2, 1650, 2350);
}

TEST(TripleTransitTest, ProgressIsReportedOnTheCallingThreadUpToTheSpan) {
    const ChartRecord chart = TestChart();
    TripleTransitRequest request;
    request.start = CivilDate{6, 1, 2025};
    request.spanDays = kSpanWeek;
    request.threads = 2;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> reports;
    // The callback records each count of finished days and checks the thread and span.
    const TripleTransitResult result = RunTripleTransitScan(chart, request, [&](int done, int span) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_EQ(span, kSpanWeek);
        reports.push_back(done);
    });
    ASSERT_TRUE(result.complete);
    EXPECT_EQ(result.dayFaces.size(), 7u);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), kSpanWeek);
    // Counts must strictly rise, and the last must equal the whole week.
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_LT(reports[i - 1], reports[i]);
}

TEST(TripleTransitTest, CancelledScanYieldsNoResults) {
    const ChartRecord chart = TestChart();
    TripleTransitRequest request;
    request.start = CivilDate{6, 1, 2025};
    request.spanDays = kSpanMonth;
    request.samplesPerDay = kIntervalHourly;
    request.threads = 2;

    // With cancel already set before the call, no result may be produced.
    std::atomic<bool> cancel{true};
    TripleTransitResult result = RunTripleTransitScan(chart, request, {}, &cancel);
    EXPECT_FALSE(result.complete);
    EXPECT_TRUE(result.dayFaces.empty());

    // Stopped after its first day, a year of minutes has far to go.
    cancel = false;
    request.spanDays = kSpanYear;
    request.samplesPerDay = kIntervalMinute;
    int reports = 0;
    // The first progress report sets cancel. A year of minute samples still has most of its days
    // left when the flag is seen.
    result = RunTripleTransitScan(
        chart, request,
        [&](int, int) {
            cancel = true;
            ++reports;
        },
        &cancel);
    EXPECT_GE(reports, 1);
    EXPECT_FALSE(result.complete);
    EXPECT_TRUE(result.dayFaces.empty());
}

}  // namespace
}  // namespace vantaro
