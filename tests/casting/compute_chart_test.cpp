#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "casting/compute_chart.h"
#include "engine/chart_engine.h"
#include "engine/swiss_ephemeris.h"
#include "tests/support/charts.h"

namespace vantaro {
namespace {

using testing::Moment;

ChartRecord NewDelhiChart() {
    ChartRecord chart = testing::NewDelhi1947();
    chart.name = "Test";
    return chart;
}

TEST(ComputeChartTest, InternetBeats) {
    struct Row {
        int32_t utSeconds;
        int32_t beats;
    };
    const Row rows[] = {{82800, 0}, {-3600, 0}, {0, 42}, {43200, 542}, {86399, 42}};
    for (const Row& row : rows) EXPECT_EQ(InternetBeats(row.utSeconds), row.beats) << row.utSeconds;
}

TEST(ComputeChartTest, BirthMomentCrossesIntoTheNextUtDay) {
    ChartRecord chart = NewDelhiChart();
    chart.timeOfDay = 23 * 3600 + 30 * 60;
    chart.zoneOffset = 300;
    ComputeChart(chart, Moment(2026, 1, 1, 12, 0));
    EXPECT_EQ(chart.utSeconds, 102600);
    EXPECT_GT(chart.dayNumber, DayNumber(8, 16, 1947));
    EXPECT_EQ(chart.day, 15) << "the typed date is not changed";
    EXPECT_DOUBLE_EQ(chart.centuries, (chart.dayNumber - 2451545.0) * kCenturiesPerDay);
}

TEST(ComputeChartTest, PositionsAreArcMinutesOfTheSeconds) {
    ChartRecord chart = NewDelhiChart();
    ComputeChart(chart, Moment(2026, 1, 1, 12, 0));
    for (int i = 0; i < kBodyCount; ++i) {
        EXPECT_EQ(chart.positions[i], chart.positionSeconds[i] / 60 % 21600);
    }
    // Sun in Cancer (sidereal) on 15 August 1947; Moon in Cancer too.
    EXPECT_EQ(chart.positions[kSun] / 1800, 3);
    EXPECT_EQ(chart.positions[kMoon] / 1800, 3);
    // speeds[0] is the negated ayanamsha of the moment in arc-seconds.
    EXPECT_EQ(chart.speeds[0],
              static_cast<int32_t>((AyanamshaDegrees(chart.centuries, kLahiri, 0) + 1.0 / 7200.0) * 3600.0));
}

TEST(ComputeChartTest, SortKeepsIndexOrderForEqualLongitudes) {
    const BodyArray positions = {500, 100, 100, 21599, 0, 100, 7000, 6999, 3, 10803};
    const BodyArray sorted = SortBodies(positions);
    const BodyArray expected = {4, 8, 1, 2, 5, 0, 7, 6, 9, 3};
    EXPECT_EQ(sorted, expected);
}

TEST(ComputeChartTest, HouseOccupancyCountsFromTheAscendantSign) {
    const BodyArray positions = {1800 * 11 + 5, 0, 1799, 1800 * 11, 3600, 21599, 1800 * 10, 9000, 9000, 0};
    const SignArray houses = HouseOccupancy(positions);
    const SignArray expected = {3, 3, 0, 1, 0, 0, 2, 0, 0, 0, 0, 1};
    EXPECT_EQ(houses, expected);
    ChartRecord chart = NewDelhiChart();
    ComputeChart(chart, Moment(2026, 1, 1, 12, 0));
    EXPECT_EQ(std::accumulate(chart.houseOccupancy.begin(), chart.houseOccupancy.end(), 0), 10);
    EXPECT_GE(chart.houseOccupancy[0], 1);
}

TEST(ComputeChartTest, PresentTransitChart) {
    ChartRecord chart = NewDelhiChart();
    // Default location equal to the birth place and the present moment equal
    // to the birth moment: the transit bodies equal the natal ones.
    chart.defaultLongitude = chart.longitude;
    chart.defaultLatitude = chart.latitude;
    chart.defaultZoneOffset = chart.zoneOffset;
    chart.hour = 10;
    chart.minute = 20;
    chart.timeOfDay = 10 * 3600 + 20 * 60;
    ComputeChart(chart, Moment(1947, 8, 15, 10, 20));
    EXPECT_EQ(chart.transitMomentText, "now");
    EXPECT_EQ(chart.transitPositions[0], chart.positions[0]);
    for (int i = 1; i < kBodyCount; ++i) EXPECT_EQ(chart.transitPositions[i], chart.positions[i]) << i;
    EXPECT_EQ(chart.transitSpeeds, chart.speeds);
    EXPECT_EQ(std::accumulate(chart.transitHouseOccupancy.begin(), chart.transitHouseOccupancy.end(), 0), 10);
    EXPECT_GE(chart.transitHouseOccupancy[0], 1);
}

TEST(ComputeChartTest, TropicalKind) {
    ChartRecord chart = NewDelhiChart();
    chart.ayanamsha = kTropical;
    ComputeChart(chart, Moment(2026, 1, 1, 12, 0));
    EXPECT_EQ(chart.speeds[0], 0);
    EXPECT_EQ(chart.positionSeconds[kSun],
              static_cast<int32_t>((chart.tropicalLongitudes[kSun] + 1.0 / 7200.0) * 3600.0));
}

TEST(ComputeChartTest, RunsAreRepeatableAndTheCustomAyanamshaTravelsInTheRecord) {
    ChartRecord chart = NewDelhiChart();
    chart.ayanamsha = kCustomAyanamsha;
    chart.ayanamshaOffset = 85886;
    ComputeChart(chart, Moment(2026, 1, 1, 12, 0));
    ChartRecord lahiri = NewDelhiChart();
    ComputeChart(lahiri, Moment(2026, 1, 1, 12, 0));
    EXPECT_EQ(chart.positionSeconds, lahiri.positionSeconds);
    // A chart with another custom value cast in between leaves nothing
    // behind: each run takes its value from its own record.
    ChartRecord other = NewDelhiChart();
    other.ayanamsha = kCustomAyanamsha;
    other.ayanamshaOffset = 3600;
    ComputeChart(other, Moment(2026, 1, 1, 12, 0));
    EXPECT_NE(other.positionSeconds[kSun], chart.positionSeconds[kSun]);
    ChartRecord again = chart;
    ComputeChart(again, Moment(2026, 1, 1, 12, 0));
    EXPECT_EQ(again.positionSeconds, chart.positionSeconds);
    EXPECT_EQ(again.speeds, chart.speeds);
}

// Every stored position is the nearest whole arc-second of the longitude
// before its rounding, also where the ayanamsha carries a body below 0 Aries
// before the circle is added (the last 24 degrees or so of Pisces); Ketu is
// then stored exactly 180 degrees from Rahu.  Over a table of births, both
// ephemerides and both nodes.
TEST(ComputeChartTest, StoredPositionsAreTheNearestSecondAndKetuOpposesRahu) {
    ASSERT_FALSE(PreciseEphemerisProblem()) << *PreciseEphemerisProblem();
    std::vector<ChartRecord> births;
    // Rahu at 9 Virgo 57' 34" with the precise ephemeris: the chart once
    // stored Ketu at 9 Pisces 57' 35".
    ChartRecord madras = NewDelhiChart();
    madras.year = 1959;
    madras.month = 11;
    madras.day = 8;
    madras.timeOfDay = 14 * 3600 + 18 * 60;
    madras.longitude = -80 * 60;
    madras.latitude = 13 * 60;
    births.push_back(madras);
    std::mt19937 random(41);
    for (int i = 0; i < 60; ++i) births.push_back(testing::RandomBirth(random));
    int inLastPartOfPisces = 0;  // positions whose sum fell below 0 Aries
    for (const int ephemeris : {kClassicEphemeris, kPreciseEphemeris}) {
        for (const bool meanNode : {false, true}) {
            for (ChartRecord chart : births) {
                chart.ephemeris = ephemeris;
                chart.meanNode = meanNode;
                ComputeChart(chart, Moment(2026, 1, 1, 12, 0));
                const std::string label = std::string(EphemerisName(ephemeris)) + (meanNode ? " mean " : " true ") +
                                          std::to_string(chart.year) + "-" + std::to_string(chart.month) + "-" +
                                          std::to_string(chart.day);
                EXPECT_EQ((chart.positionSeconds[kKetu] - chart.positionSeconds[kRahu] + kCircleArcSeconds) %
                              kCircleArcSeconds,
                          kCircleArcSeconds / 2)
                    << label;
                const double ayanamsha = chart.speeds[0] / 3600.0;  // negated, to the second
                for (int i = 0; i < kBodyCount; ++i) {
                    double d = chart.positionSeconds[i] - chart.siderealLongitudes[i] * 3600.0;
                    if (d > 0.5 * kCircleArcSeconds) d -= kCircleArcSeconds;
                    if (d < -0.5 * kCircleArcSeconds) d += kCircleArcSeconds;
                    EXPECT_LE(std::fabs(d), 0.5 + 1e-6) << label << " body " << i;
                    if (chart.tropicalLongitudes[i] + ayanamsha < 0.0) ++inLastPartOfPisces;
                }
            }
        }
    }
    EXPECT_GT(inLastPartOfPisces, 20) << "the births must reach the last part of Pisces";
    // The chart of the fault, with the precise ephemeris and the true node.
    madras.ephemeris = kPreciseEphemeris;
    ComputeChart(madras, Moment(2026, 1, 1, 12, 0));
    EXPECT_EQ(madras.positionSeconds[kRahu], (5 * 30 + 9) * 3600 + 57 * 60 + 34);
    EXPECT_EQ(madras.positionSeconds[kKetu], (11 * 30 + 9) * 3600 + 57 * 60 + 34);
}

}  // namespace
}  // namespace vantaro
