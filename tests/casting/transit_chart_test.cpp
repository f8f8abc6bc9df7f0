/*
 * Checks how ComputeTransitChart and CastTransitChart fill a chart record's transit fields for a
 * given month, day, year and seconds of the day. Every test first runs ComputeChart, which fills
 * the natal tables that the transit fields are compared against or counted from. A transit cast at
 * the birth moment and place reproduces every natal table. The transit ascendant stays the natal
 * one from 1599 to 2450. The cross tables match AspectCalculator run both ways round, and a cast
 * with one shared engine matches the full computation.
 */
#include "casting/transit_chart.h"

#include <gtest/gtest.h>

#include <numeric>

#include "analysis/aspect_calculator.h"
#include "analysis/systems_approach.h"
#include "casting/compute_chart.h"
#include "chart/engine_for.h"
#include "tests/support/charts.h"

namespace vantaro {
namespace {

using testing::Moment;

// The New Delhi chart with its birth place as the default location.
ChartRecord DelhiChart() {
    // Copying the birth place into the default location makes a transit at the birth moment fall
    // at the birth place, which the first test relies on.
    ChartRecord chart = testing::NewDelhi1947();
    chart.defaultLongitude = chart.longitude;
    chart.defaultLatitude = chart.latitude;
    chart.defaultZoneOffset = chart.zoneOffset;
    return chart;
}

TEST(TransitChartTest, TransitAtTheBirthMomentAndPlaceIsTheNatalChart) {
    ChartRecord chart = DelhiChart();
    chart.timeOfDay = 14 * 3600 + 25 * 60 + 31;
    ComputeChart(chart, Moment(2026, 3, 1, 9, 30));
    // Passing the chart's own date and seconds of the day, with the default location equal to the
    // birth place, casts the natal moment again.
    ComputeTransitChart(chart, chart.month, chart.day, chart.year, chart.timeOfDay);
    EXPECT_EQ(chart.transitPositions, chart.positions);
    for (int i = 1; i < kBodyCount; ++i) EXPECT_EQ(chart.transitSpeeds[i], chart.speeds[i]) << i;
    EXPECT_EQ(chart.transitSpeeds[0], chart.speeds[0]) << "the negated ayanamsha";
    EXPECT_EQ(chart.transitSortedBodies, chart.sortedBodies);
    EXPECT_EQ(chart.transitHouseOccupancy, chart.houseOccupancy);
    // The same positions give the same tables and the same analysis.
    EXPECT_EQ(chart.transitAspectMatrix, chart.aspectMatrix);
    EXPECT_EQ(chart.transitHouseAspects, chart.houseAspects);
    EXPECT_EQ(chart.transitSaStatus, chart.saStatus);
    EXPECT_EQ(chart.transitSaRecord, chart.saRecord);
    EXPECT_EQ(chart.transitHouseAfflictions, chart.houseAfflictions);
    // ComputeTransitChart leaves the moment text alone, so it keeps the "now" that ComputeChart
    // wrote.
    EXPECT_EQ(chart.transitMomentText, "now") << "left to the caller";
}

TEST(TransitChartTest, HousesCountFromTheNatalAscendant) {
    ChartRecord chart = DelhiChart();
    ComputeChart(chart, Moment(2026, 3, 1, 9, 30));
    struct Row {
        int month, day, year, seconds;
    };
    // The rows reach 1599 and 2450, the last second of a day (86399), and 29 February 2400, a leap
    // day because 2400 divides by 400.
    const Row rows[] = {
        {1, 1, 2026, 0}, {7, 4, 1776, 43200}, {12, 31, 1599, 86399}, {2, 29, 2400, 3600}, {6, 1, 2450, 100}};
    for (const Row& row : rows) {
        ComputeTransitChart(chart, row.month, row.day, row.year, row.seconds);
        // Index 0 keeps the natal value, so houses count from the natal ascendant sign; the ten
        // bodies fill the twelve houses and the first house holds at least that one.
        EXPECT_EQ(chart.transitPositions[0], chart.positions[0]);
        EXPECT_EQ(std::accumulate(chart.transitHouseOccupancy.begin(), chart.transitHouseOccupancy.end(), 0), 10);
        EXPECT_GE(chart.transitHouseOccupancy[0], 1);
        // With houses counted from the natal ascendant, the transit's own house aspects equal its
        // house aspects against the natal chart.
        EXPECT_EQ(chart.transitHouseAspects, chart.transitToNatalHouseAspects);
        // Rahu comes out malefic on every row, whatever the date.
        EXPECT_EQ(chart.transitSaStatus[kRahu], kStatusMalefic);
        for (int i = 1; i < kBodyCount; ++i) {
            EXPECT_GE(chart.transitPositions[i], 0);
            EXPECT_LT(chart.transitPositions[i], kCircleArcMinutes);
        }
    }
}

TEST(TransitChartTest, CrossTablesReadTransitAgainstNatal) {
    ChartRecord chart = DelhiChart();
    ComputeChart(chart, Moment(2026, 3, 1, 9, 30));
    ComputeTransitChart(chart, 5, 20, 2031, 12 * 3600);
    AspectMatrix expected{};
    const AspectCalculator calculator(chart.node7thAspect);
    // Natal positions first and transit positions second give the transit-to-natal table; the
    // reverse order at 417 gives the natal-to-transit one.
    calculator.computeAspectMatrix(chart.positions, chart.transitPositions, expected);
    EXPECT_EQ(chart.transitToNatalAspects, expected);
    calculator.computeAspectMatrix(chart.transitPositions, chart.positions, expected);
    EXPECT_EQ(chart.natalToTransitAspects, expected);
    // In one chart's table the diagonal holds kSelfAspect (checked at 452); across two charts
    // [0][0] pairs two equal ascendants yet must not.
    EXPECT_NE(chart.transitToNatalAspects[0][0], kSelfAspect) << "two charts have no diagonal";
}

TEST(TransitChartTest, CastWithASharedEngineEqualsTheFullComputation) {
    ChartRecord chart = DelhiChart();
    ComputeChart(chart, Moment(2026, 3, 1, 9, 30));
    // One engine built from the chart's settings serves all 15 casts, minute 0 to 1358 in steps of
    // 97.
    const ChartEngine engine = EngineFor(chart);
    ChartRecord cast = chart;
    for (int minute = 0; minute < 1440; minute += 97) {
        ComputeTransitChart(chart, 11, 3, 2027, minute * 60);
        CastTransitChart(cast, engine, 11, 3, 2027, minute * 60);
        // Binding both records as TransitChart compares only their transit parts.
        const TransitChart& a = chart;
        const TransitChart& b = cast;
        EXPECT_EQ(a.transitPositions, b.transitPositions) << minute;
        EXPECT_EQ(a.transitSpeeds, b.transitSpeeds) << minute;
        EXPECT_EQ(a.transitSortedBodies, b.transitSortedBodies) << minute;
        EXPECT_EQ(a.transitAspectMatrix, b.transitAspectMatrix) << minute;
        EXPECT_EQ(a.transitToNatalAspects, b.transitToNatalAspects) << minute;
        EXPECT_EQ(a.natalToTransitAspects, b.natalToTransitAspects) << minute;
        EXPECT_EQ(a.transitToNatalHouseAspects, b.transitToNatalHouseAspects) << minute;
        EXPECT_EQ(a.transitSaStatus, b.transitSaStatus) << minute;
        EXPECT_EQ(a.transitSaRecord, b.transitSaRecord) << minute;
        EXPECT_EQ(a.transitHouseAfflictions, b.transitHouseAfflictions) << minute;
    }
}

TEST(TransitChartTest, ChartComputationFillsTheNatalAndPresentTransitAnalysis) {
    ChartRecord chart = DelhiChart();
    // Leave a trace in every table to see it overwritten.
    chart.aspectMatrix[3][3] = 77;
    chart.saStatus.fill(9);
    chart.transitSaStatus.fill(9);
    ComputeChart(chart, Moment(2026, 3, 1, 9, 30));
    for (int i = 0; i < kBodyCount; ++i) EXPECT_EQ(chart.aspectMatrix[i][i], kSelfAspect) << i;
    EXPECT_EQ(chart.saStatus[kAscendant], kStatusNone);
    EXPECT_EQ(chart.saStatus[kKetu], kStatusMalefic);
    EXPECT_EQ(chart.transitSaStatus[kAscendant], kStatusNone);
    EXPECT_EQ(chart.transitSaStatus[kRahu], kStatusMalefic);
    EXPECT_EQ(chart.transitHouseAspects, chart.transitToNatalHouseAspects);
    // Bodies 1 to 9 get a status from kStatusWeak to kStatusCombust, while the ascendant at index
    // 0 gets kStatusNone.
    for (int p = 1; p <= 9; ++p) {
        EXPECT_GE(chart.saStatus[p], kStatusWeak) << p;
        EXPECT_LE(chart.saStatus[p], kStatusCombust) << p;
    }
}

}  // namespace
}  // namespace vantaro
