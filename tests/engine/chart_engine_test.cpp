#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <thread>

#include "engine/chart_engine.h"

namespace vantaro {
namespace {

TEST(ChartEngineTest, AscendantAndMidheavenFormulas) {
    // At theta = 0 the Midheaven is 0 Aries and the Ascendant, on the
    // equator, is 90 degrees.
    EXPECT_NEAR(Midheaven(0.0, 23.44), 0.0, 1e-9);
    EXPECT_NEAR(Ascendant(0.0, 23.44, 0.0), 90.0, 1e-9);
    // theta = 90: MC at 90, Ascendant at 180 on the equator.
    EXPECT_NEAR(Midheaven(90.0 - 1e-9, 23.44), 90.0, 1e-6);
    EXPECT_NEAR(Ascendant(90.0, 23.44, 0.0), 180.0, 1e-9);
    // The Midheaven stays in the half of the circle of theta.
    for (double theta = 1.0; theta < 360.0; theta += 7.0) {
        const double mc = Midheaven(theta, 23.44);
        EXPECT_LT(std::fabs(mc - theta), 90.0) << theta;
        const double asc = Ascendant(theta, 23.44, 40.0);
        EXPECT_GE(asc, 0.0);
        EXPECT_LT(asc, 360.0);
    }
    // Meeus-style check: theta = 100, eps = 23.44, latitude 52 N.
    const double t = 100.0 * M_PI / 180.0;
    const double e = 23.44 * M_PI / 180.0;
    const double p = 52.0 * M_PI / 180.0;
    double expected = std::atan2(-std::cos(t), std::sin(t) * std::cos(e) + std::tan(p) * std::sin(e)) * 180.0 / M_PI +
                      180.0;
    expected = std::fmod(expected + 360.0, 360.0);
    EXPECT_NEAR(Ascendant(100.0, 23.44, 52.0), expected, 1e-9);
}

TEST(ChartEngineTest, RoundingToArcSeconds) {
    struct Row {
        const char* label;
        double ayanamsha;
        double tropical;
        int32_t expected;
    };
    const Row rows[] = {
        {"359 59' 59.8\" rounds to 360 and is stored as 0", 0.0, 359.0 + 59.0 / 60 + 59.8 / 3600, 0},
        {"359 59' 59.4\" stays", 0.0, 359.0 + 59.0 / 60 + 59.4 / 3600, 1295999},
        {"half a second rounds up", 0.0, 10.0 + 0.5 / 3600 + 1e-9, 36001},
        // A sum below zero is rounded down before the circle is added (the
        // nearest whole second, as above zero): -49885.9992" is -49886",
        // -49885.4992" is -49885".
        {"below zero after the ayanamsha", -23.857222, 10.0, 1296000 - 49886},
        {"below zero, short of the half second", -23.857222, 10.0 + 0.5 / 3600, 1296000 - 49885},
        {"half a second below zero rounds up to 0", 0.0, -0.5 / 3600, 0},
        {"a third of a second below zero", 0.0, -0.3 / 3600, 0},
        {"0.6 seconds below zero", 0.0, -0.6 / 3600, 1295999},
        {"exactly 0", 0.0, 0.0, 0},
        {"tropical 360 itself", 0.0, 360.0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RoundedPositionArcSeconds(row.ayanamsha, row.tropical), row.expected) << row.label;
    }
}

TEST(ChartEngineTest, LahiriPositionsAtJ2000) {
    ChartEngine engine;
    int32_t positions[10];
    int32_t motions[10];
    engine.ComputePositions(0.0, 43200, 0, 0, positions, motions);
    EXPECT_EQ(motions[0], -85885);
    // The Sun: 280.37 tropical less 23.857 of Lahiri.
    EXPECT_NEAR(positions[kSun] / 3600.0, 280.37 - 23.857, 0.01);
    for (int i = 0; i < 10; ++i) {
        EXPECT_GE(positions[i], 0);
        EXPECT_LT(positions[i], kCircleArcSeconds);
    }
    EXPECT_NEAR(engine.obliquity * 180.0 / M_PI, 23.439291, 1e-9);
}

TEST(ChartEngineTest, PositionsAloneEqualThePositionsWithMotions) {
    ChartEngine engine;
    for (double T = -4.0; T <= 4.0; T += 0.0173) {
        int32_t withMotions[10];
        int32_t motions[10];
        int32_t alone[10];
        engine.ComputePositions(T, 1234, -4633, 1720, withMotions, motions);
        engine.ComputePositions(T, 1234, -4633, 1720, alone, nullptr);
        for (int i = 0; i < 10; ++i) ASSERT_EQ(alone[i], withMotions[i]) << i << " at T=" << T;
    }
}

// Each engine keeps the custom ayanamsha it was made with: two engines with
// different values, used on two threads at once, each give the positions of
// their own value (the custom 85886" is Lahiri's value at J2000.0).
TEST(ChartEngineTest, EnginesKeepTheirOwnCustomAyanamsha) {
    const ChartEngine lahiri;
    const ChartEngine sameAsLahiri(kCustomAyanamsha, 85886, false);
    const ChartEngine oneDegree(kCustomAyanamsha, 3600, false);
    int32_t expected[10];
    int32_t oneDegreeAlone[10];
    lahiri.SiderealBodies(0.5, expected);
    oneDegree.SiderealBodies(0.5, oneDegreeAlone);
    auto run = [](const ChartEngine& engine, int32_t(&last)[10]) {
        for (int k = 0; k < 200; ++k) engine.SiderealBodies(0.5, last);
    };
    int32_t fromSame[10];
    int32_t fromOneDegree[10];
    std::thread first(run, std::cref(sameAsLahiri), std::ref(fromSame));
    std::thread second(run, std::cref(oneDegree), std::ref(fromOneDegree));
    first.join();
    second.join();
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(fromSame[i], expected[i]) << i;
        EXPECT_EQ(fromOneDegree[i], oneDegreeAlone[i]) << i;
        EXPECT_NE(fromOneDegree[i], expected[i]) << i;
    }
}

TEST(ChartEngineTest, TropicalKindGivesTropicalPositions) {
    ChartEngine engine(kTropical, 0, false);
    int32_t positions[10];
    int32_t motions[10];
    engine.ComputePositions(0.0, 43200, 0, 0, positions, motions);
    EXPECT_EQ(motions[0], 0);
    double tropical[10] = {};
    ApparentBodies(engine, 0.0, tropical);
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(positions[i], static_cast<int32_t>((tropical[i] + 1.0 / 7200.0) * 3600.0) % kCircleArcSeconds) << i;
    }
}

TEST(ChartEngineTest, DailyMotions) {
    ChartEngine engine(kLahiri, 0, true);
    for (double T = -3.5; T <= 3.5; T += 0.37) {
        int32_t positions[10];
        int32_t motions[10];
        engine.ComputePositions(T, 0, 0, 0, positions, motions);
        EXPECT_GE(motions[kSun], 3420) << T;  // 0.95 degree a day
        EXPECT_LE(motions[kSun], 3672) << T;  // 1.02 degree a day
        EXPECT_GE(motions[kMoon], 11 * 3600) << T;
        EXPECT_LE(motions[kMoon], 16 * 3600) << T;
        EXPECT_NEAR(motions[kRahu], -190, 2) << T;
        EXPECT_EQ(motions[kKetu], motions[kRahu]) << T;
    }
}

TEST(ChartEngineTest, MoonCrossingAriesKeepsAPositiveMotion) {
    // Find a moment when the Moon has just crossed 0 Aries tropical, and check
    // that its motion is the short arc forward.
    ChartEngine engine(kTropical, 0, false);
    double T = 0.0;
    for (int step = 0; step < 30 * 24 * 4; ++step) {
        const double a = MoonLongitude(T);
        const double b = MoonLongitude(T - kOneHourCenturies);
        if (a < 5.0 && b > 355.0) break;
        T += kOneHourCenturies / 4.0;
    }
    int32_t positions[10];
    int32_t motions[10];
    engine.ComputePositions(T, 0, 0, 0, positions, motions);
    EXPECT_GT(motions[kMoon], 11 * 3600);
    EXPECT_LT(motions[kMoon], 16 * 3600);
}

TEST(ChartEngineTest, SiderealBodiesTruncateInsteadOfRounding) {
    ChartEngine engine;
    int32_t positions[10];
    int32_t motions[10];
    int32_t bodies[10];
    for (double T : {-2.0, 0.0, 0.26, 3.0}) {
        engine.ComputePositions(T, 0, 0, 0, positions, motions);
        engine.SiderealBodies(T, bodies);
        EXPECT_EQ(bodies[0], 0);
        for (int i = 1; i < 10; ++i) {
            const int32_t diff = (positions[i] - bodies[i] + kCircleArcSeconds) % kCircleArcSeconds;
            EXPECT_TRUE(diff == 0 || diff == 1) << i << " T=" << T << " diff " << diff;
        }
    }
}

}  // namespace
}  // namespace vantaro
