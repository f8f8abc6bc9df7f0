/*
 * Pins the truncated VSOP87D tables and the classic engine's evaluation built on them. Each body's
 * table is indexed series[coordinate][power], with coordinates 0..2 for longitude, latitude and
 * radius and six power slots. The tests fix the tables' first terms and term counts, then check
 * nutation and the apparent longitudes that ApparentBodies writes into slots 1..9 of a ten-entry
 * array. They also check that the faster paths, ApparentBodiesAndHourBefore and SiderealBodies,
 * reproduce the plain series. NormaliseDegrees' wrap sets the range that the range tests accept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/chart_engine.h"

namespace vantaro {
namespace {

// The first rows of the generated tables, cut (not rounded) from the
// published VSOP87D files.
TEST(SeriesTest, FirstRowsOfTheTables) {
    // The literals are copied digit for digit from the tables, so exact floating equality holds; a
    // table regenerated with rounded digits would fail here.
    const VsopSeries& earthL0 = kEarthSeries.series[0][0];
    ASSERT_EQ(earthL0.count, 30);
    EXPECT_EQ(earthL0.terms[0].A, 1.7534704567);
    EXPECT_EQ(earthL0.terms[1].A, 0.0334165645);
    EXPECT_EQ(earthL0.terms[1].B, 4.669256804);
    EXPECT_EQ(earthL0.terms[1].C, 6283.0758499914);
    EXPECT_EQ(earthL0.terms[2].A, 0.0003489427);
    EXPECT_EQ(earthL0.terms[2].B, 4.626102417);
    EXPECT_EQ(earthL0.terms[2].C, 12566.1516999828);
    EXPECT_EQ(kEarthSeries.series[0][1].terms[0].A, 6283.3196674749);
    const VsopTerm& earthB0 = kEarthSeries.series[1][0].terms[0];
    EXPECT_EQ(earthB0.A, 2.7962e-06);
    EXPECT_EQ(earthB0.B, 3.19870156);
    EXPECT_EQ(earthB0.C, 84334.66158130829);
    EXPECT_EQ(kEarthSeries.series[2][0].terms[0].A, 1.0001398879);
    EXPECT_EQ(kEarthSeries.series[2][0].terms[1].A, 0.0167069962);
    EXPECT_EQ(kEarthSeries.series[2][0].terms[1].B, 3.098463507);
    EXPECT_EQ(kMercurySeries.series[0][0].terms[0].A, 4.4025071014);
    EXPECT_EQ(kVenusSeries.series[0][0].terms[0].A, 3.1761466677);
    EXPECT_EQ(kMarsSeries.series[0][0].terms[0].A, 6.2034771158);
    EXPECT_EQ(kJupiterSeries.series[0][0].terms[0].A, 0.5995469149);
    EXPECT_EQ(kSaturnSeries.series[0][0].terms[0].A, 0.8740135402);
}

TEST(SeriesTest, TermCountsAndEmptyPowers) {
    struct Row {
        const char* name;
        const VsopBody& body;
        int counts[3][4];
    };
    const Row rows[] = {
        {"Earth", kEarthSeries, {{30, 15, 7, 0}, {29, 10, 5, 0}, {30, 15, 7, 0}}},
        {"Mercury", kMercurySeries, {{60, 30, 20, 10}, {30, 19, 10, 10}, {60, 30, 19, 9}}},
        {"Venus", kVenusSeries, {{36, 22, 7, 0}, {21, 13, 6, 0}, {33, 18, 6, 0}}},
        {"Mars", kMarsSeries, {{50, 25, 15, 0}, {22, 14, 7, 0}, {50, 25, 15, 0}}},
        {"Jupiter", kJupiterSeries, {{40, 20, 10, 0}, {15, 10, 5, 0}, {40, 20, 10, 0}}},
        {"Saturn", kSaturnSeries, {{50, 32, 16, 0}, {25, 13, 6, 0}, {50, 32, 16, 0}}},
    };
    for (const Row& row : rows) {
        for (int c = 0; c < 3; ++c) {
            for (int p = 0; p < 6; ++p) {
                // Every body has slots for powers 4 and 5 but leaves them empty, and only Mercury
                // carries power-3 terms.
                const int expected = p < 4 ? row.counts[c][p] : 0;
                EXPECT_EQ(row.body.series[c][p].count, expected) << row.name << " " << c << " " << p;
            }
        }
    }
    // A null table with a count of zero sums to 0.0 rather than being read.
    EXPECT_EQ(SeriesValue(nullptr, 0, 1.0), 0.0);
}

TEST(SeriesTest, NutationAtJ2000) {
    // About -0.0039 degrees (-13.9") at 2000 January 1.5.
    EXPECT_NEAR(NutationLongitude(0.0), -0.0039, 0.00005);
    // Meeus, example 22.a: 1987 April 10, 0h TD, delta psi = -3.788".
    EXPECT_NEAR(NutationLongitude(-0.127296372348) * 3600.0, -3.788, 0.01);
}

TEST(SeriesTest, ApparentBodiesAtJ2000) {
    ChartEngine engine;
    double out[10] = {-1.0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ApparentBodies(engine, 0.0, out);
    // Slot 0 is the Ascendant's place in the chart arrays; ApparentBodies leaves it to the caller.
    EXPECT_EQ(out[0], -1.0) << "entry 0 is left untouched";
    EXPECT_NEAR(out[kSun], 280.37, 0.01);
    EXPECT_NEAR(out[kMoon], 223.3, 0.05);
    // Apparent places at 2000 January 1.5 TT from the Astronomical Almanac,
    // within the accuracy of the truncated series (about an arc-minute).
    EXPECT_NEAR(out[kMercury], 271.89, 0.05);
    EXPECT_NEAR(out[kVenus], 241.57, 0.05);
    EXPECT_NEAR(out[kMars], 327.96, 0.05);
    EXPECT_NEAR(out[kJupiter], 25.25, 0.05);
    EXPECT_NEAR(out[kSaturn], 40.40, 0.05);
    EXPECT_NEAR(out[kRahu], 123.95, 0.01);
    // Ketu is Rahu plus 180 degrees; the fmod folds the difference into 0..360 whichever side of 0
    // the pair falls.
    EXPECT_NEAR(std::fmod(out[kKetu] - out[kRahu] + 360.0, 360.0), 180.0, 1e-9);
}

TEST(SeriesTest, ApparentBodiesStayInRangeAcrossTheCenturies) {
    ChartEngine engine;
    for (double T = -4.0; T <= 4.0; T += 0.0137) {
        double out[10] = {};
        ApparentBodies(engine, T, out);
        for (int i = 1; i < 10; ++i) {
            ASSERT_GE(out[i], 0.0) << i << " at T=" << T;
            // LE rather than LT, because NormaliseDegrees leaves exactly 360.0 as it is.
            ASSERT_LE(out[i], 360.0) << i << " at T=" << T;
        }
    }
}

TEST(SeriesTest, MeanRahuMovesBackwardEveryDay) {
    ChartEngine engine(kLahiri, 0, true);
    double previous[10] = {};
    ApparentBodies(engine, 0.25, previous);
    for (int day = 1; day <= 400; ++day) {
        double out[10] = {};
        ApparentBodies(engine, 0.25 + day * kCenturiesPerDay, out);
        double step = out[kRahu] - previous[kRahu];
        // A step across 0, such as 0.02 to 359.97, gives +359.95; taking 360 off turns it into the
        // true -0.05.
        if (step > 180.0) step -= 360.0;
        ASSERT_LT(step, 0.0) << "day " << day;
        // Only the Rahu slot is carried to the next day, since it is the only one compared.
        previous[kRahu] = out[kRahu];
    }
}

// The one-pass evaluation of a moment and the hour before it must give the
// values of the plain series to far below an arc-second.
TEST(SeriesTest, PairedEvaluationAgreesWithThePlainSeries) {
    ChartEngine engine;
    double worst = 0.0;
    for (double T = -4.0; T <= 4.0; T += 0.00731) {
        double now[10] = {};
        double before[10] = {};
        double plainNow[10] = {};
        double plainBefore[10] = {};
        ApparentBodiesAndHourBefore(engine, T, now, before);
        ApparentBodies(engine, T, plainNow);
        // The paired call's "before" values belong to T minus kOneHourCenturies, so the plain
        // series is evaluated there directly.
        ApparentBodies(engine, T - kOneHourCenturies, plainBefore);
        for (int i = 1; i < 10; ++i) {
            worst = std::max({worst, std::fabs(now[i] - plainNow[i]), std::fabs(before[i] - plainBefore[i])});
        }
    }
    EXPECT_LT(worst, 1e-9) << "worst difference " << worst << " degrees";
}

// SiderealBodies evaluates the series with shared frequencies; its truncated
// arc-seconds must be those of the plain series, over moments spread across
// 1600..2400 and the days of one year.
TEST(SeriesTest, SiderealBodiesEqualThePlainSeriesTruncated) {
    for (bool meanNode : {false, true}) {
        ChartEngine engine(kLahiri, 0, meanNode);
        int moments = 0;
        auto check = [&](double T) {
            int32_t fast[10];
            engine.SiderealBodies(T, fast);
            double lambda[10];
            ApparentBodies(engine, T, lambda);
            // AyanamshaDegrees is added here, and the classic engine's AyanamshaAt is its
            // negation, so this takes the ayanamsha off the tropical longitude.
            const double A = AyanamshaDegrees(T, engine.kind, engine.customAyanamsha);
            int32_t plain[10];
            // The cast truncates toward zero, which on these nonnegative values is the floor to
            // the arc-second.
            for (int i = 1; i <= 8; ++i) plain[i] = static_cast<int32_t>(NormaliseDegrees(lambda[i] + A) * 3600.0);
            // Ketu is formed from the already normalised Rahu plus 180 and wrapped again, so a
            // Rahu of 200 degrees gives 380, then 20.
            plain[9] = static_cast<int32_t>(NormaliseDegrees(NormaliseDegrees(lambda[8] + A) + 180.0) * 3600.0);
            for (int i = 1; i <= 9; ++i) ASSERT_EQ(fast[i], plain[i]) << "body " << i << " at T = " << T;
            ++moments;
        };
        for (double T = -4.0; T <= 4.0; T += 0.000731) check(T);
        for (int day = 0; day < 366; ++day) check(CenturiesOf(DayNumber(1, 1, 2026) + day));
        // The sweep gives about 8 / 0.000731 + 1, which is 10945 moments, and the year adds 366,
        // about 11311 in all.
        EXPECT_GT(moments, 11000);
    }
}

TEST(SeriesTest, NormaliseAppliesOnce) {
    // 360.0 is left alone while 361 wraps to 1 and -1 to 359, so 360 can appear among results.
    EXPECT_EQ(NormaliseDegrees(360.0), 360.0);
    EXPECT_EQ(NormaliseDegrees(-1.0), 359.0);
    EXPECT_EQ(NormaliseDegrees(361.0), 1.0);
    EXPECT_EQ(NormaliseDegrees(0.0), 0.0);
}

}  // namespace
}  // namespace vantaro
