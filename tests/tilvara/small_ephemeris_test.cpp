#include <gtest/gtest.h>

#include <cmath>

#include "engine/chart_engine.h"
#include "tilvara/small_chart.h"
#include "tilvara/small_ephemeris.h"

namespace tilvara {
namespace {

// Shortest signed difference a - b in degrees.
double Diff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

TEST(SmallEphemerisTest, J2000SunMoonAndAyanamsha) {
    // Reference values at T = 0: the Sun's apparent longitude 280.37 and the
    // Moon's 223.31 (Astronomical Almanac for 2000, 1 January 12h TT), the
    // Lahiri ayanamsha 23 deg 51' 13" (85886.27").
    const auto p = SmallEphemeris(0.0);
    EXPECT_NEAR(p[kEphSun], 280.37, 0.02);
    EXPECT_NEAR(SmallMoonNode(0.0).moon, 223.31, 0.01);
    EXPECT_NEAR(SmallAyanamsha(0.0), -23.854, 0.001);
}

struct EngineCase {
    const char* label;
    double T;
    double tolerance;  // degrees, for every body
};

// The smaller ephemeris against the main engine's apparent longitudes: a few
// hundredths of a degree near 2000 (the main engine adds nutation and
// aberration, together up to about 0.01 deg), about a quarter of a degree
// at the ends of 1600..2400.
TEST(SmallEphemerisTest, AgreesWithTheMainEngine) {
    const EngineCase cases[] = {
        {"J2000", 0.0, 0.03}, {"1975", -0.25, 0.03}, {"2025", 0.25, 0.03}, {"1600", -4.0, 0.3}, {"2400", 4.0, 0.3},
    };
    // Main engine body index of each SmallEphemeris entry.
    const int mainIndex[6] = {vantaro::kSun,  vantaro::kMercury, vantaro::kVenus,
                              vantaro::kMars, vantaro::kJupiter, vantaro::kSaturn};
    const vantaro::ChartEngine engine;  // true node
    for (const auto& c : cases) {
        double main[10] = {};
        vantaro::ApparentBodies(engine, c.T, main);
        const auto p = SmallEphemeris(c.T);
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(Diff(p[static_cast<size_t>(k)], main[mainIndex[k]]), 0.0, c.tolerance)
                << c.label << " entry " << k;
        }
        const MoonNode mn = SmallMoonNode(c.T);
        EXPECT_NEAR(Diff(mn.moon, main[vantaro::kMoon]), 0.0, c.tolerance) << c.label << " Moon";
        EXPECT_NEAR(Diff(mn.node, main[vantaro::kRahu]), 0.0, c.tolerance) << c.label << " node";
        EXPECT_NEAR(SmallAyanamsha(c.T), vantaro::AyanamshaDegrees(c.T, vantaro::kLahiri, 0), 0.02) << c.label;
    }
}

// Where Jupiter's great-inequality term -0.332 sin(2J - 5S - 67.6) is largest
// the corrected longitude still follows the main engine closely.
TEST(SmallEphemerisTest, JupiterCorrectionAtItsLargest) {
    const vantaro::ChartEngine engine;
    for (double T : {-2.16, 2.54}) {
        double main[10] = {};
        vantaro::ApparentBodies(engine, T, main);
        EXPECT_NEAR(Diff(SmallEphemeris(T)[kEphJupiter], main[vantaro::kJupiter]), 0.0, 0.03) << "T " << T;
    }
}

TEST(SmallEphemerisTest, AscendantMatchesTheMainFormula) {
    // Same sidereal time, obliquity and latitude as the main engine's
    // Ascendant: Paris (2E20, 48N51) at 2000-01-01 6h UT.
    const double T = (2451545.0 - 2451545.0 + 6.0 / 24.0 - 0.5) * kCenturiesPerDay;
    const double theta = Reduce360((6.0 + 2400.0513 * T + 246.697374558) * 15.0 - (-2.0 - 20.0 / 60.0));
    const double eps = 23.439291 - 0.0130042 * T;
    EXPECT_NEAR(SmallAscendant(T, 6.0, -2.0 - 20.0 / 60.0, 48.85), vantaro::Ascendant(theta, eps, 48.85), 1e-9);
    const double asc = SmallAscendant(T, 6.0, -2.0 - 20.0 / 60.0, 48.85);
    EXPECT_GE(asc, 0.0);
    EXPECT_LT(asc, 360.0);
}

TEST(SmallEphemerisTest, Reduce360) {
    EXPECT_DOUBLE_EQ(Reduce360(370.0), 10.0);
    EXPECT_DOUBLE_EQ(Reduce360(-10.0), 350.0);
    EXPECT_DOUBLE_EQ(Reduce360(0.0), 0.0);
    EXPECT_DOUBLE_EQ(Reduce360(720.5), 0.5);
}

SmallChart ChartAtDay(int32_t dayNumber, double utHours) {
    SmallChart chart;
    chart.dayNumber = dayNumber;
    chart.universalHours = utHours;
    chart.centuries = SmallCenturies(dayNumber, utHours);
    SmallChartPositions(chart);
    return chart;
}

struct RetrogradeCase {
    const char* label;
    int32_t dayNumber;  // 0h UT of this noon-based day number
    int body;
};

// Days on which a planet moving backwards crossed 0 Aries since the day
// before (found by scanning this ephemeris day by day).
TEST(SmallChartPositionsTest, RetrogradePlanetPassingZeroAries) {
    const RetrogradeCase cases[] = {
        {"Jupiter 1904", 2416794, kJupiter},
        {"Saturn 1909", 2418553, kSaturn},
        {"Venus 1929", 2425736, kVenus},
    };
    for (const auto& c : cases) {
        const SmallChart chart = ChartAtDay(c.dayNumber, 0.0);
        const SmallBody& b = chart.bodies[static_cast<size_t>(c.body)];
        EXPECT_GT(b.longitude, 359.0) << c.label;
        EXPECT_GT(b.longitude - b.motion, 360.0) << c.label << ": the day before it stood past 0 Aries";
        EXPECT_LT(b.motion, 0.0) << c.label;
        EXPECT_LT(b.motion, -0.01) << c.label << ": not the -360 wrap";
        EXPECT_EQ(b.retrograde, 1) << c.label;
        EXPECT_EQ(b.degree, 29) << c.label;
    }
}

TEST(SmallChartPositionsTest, BodyRecords) {
    const SmallChart chart = ChartAtDay(2451545, 12.0);
    EXPECT_DOUBLE_EQ(chart.ayanamsha, SmallAyanamsha(chart.centuries));
    EXPECT_EQ(chart.bodies[kAscendant].retrograde, 0);
    EXPECT_EQ(chart.bodies[kAscendant].motion, 0.0);
    EXPECT_EQ(chart.bodies[kSun].retrograde, 0);
    EXPECT_EQ(chart.bodies[kMoon].retrograde, 0);
    EXPECT_EQ(chart.bodies[kRahu].retrograde, 0);
    EXPECT_NEAR(chart.bodies[kMoon].motion, 13.0, 2.0);
    EXPECT_NEAR(chart.bodies[kSun].motion, 1.0, 0.05);
    // Rahu and Ketu opposite, sharing the node's motion.
    EXPECT_NEAR(Diff(chart.bodies[kKetu].longitude, chart.bodies[kRahu].longitude + 180.0), 0.0, 1e-9);
    EXPECT_EQ(chart.bodies[kKetu].motion, chart.bodies[kRahu].motion);
    // The Sun carries half an arc-minute on top of the sidereal longitude.
    const double sun = Reduce360(SmallEphemeris(chart.centuries)[kEphSun] + chart.ayanamsha + 1.0 / 120.0);
    EXPECT_DOUBLE_EQ(chart.bodies[kSun].longitude, sun);
    for (const SmallBody& b : chart.bodies) {
        EXPECT_EQ(b.degree, static_cast<int>(b.longitude) % 30);
        EXPECT_EQ(b.minute, static_cast<int>((b.longitude - std::trunc(b.longitude)) * 60.0));
        EXPECT_GE(b.longitude, 0.0);
        EXPECT_LT(b.longitude, 360.0);
    }
}

TEST(SmallChartPositionsTest, SortKeepsIndexOrderForEqualLongitudes) {
    std::array<SmallBody, 10> bodies{};
    const double lon[10] = {100, 50, 50, 10, 300, 50, 10, 200, 0, 180};
    for (size_t i = 0; i < 10; ++i) bodies[i].longitude = lon[i];
    const std::array<int32_t, 10> expected = {8, 3, 6, 1, 2, 5, 0, 9, 7, 4};
    EXPECT_EQ(SmallSortBodies(bodies), expected);
}

TEST(SmallChartPositionsTest, HouseCountsFromTheAscendantSign) {
    std::array<SmallBody, 10> bodies{};
    const double lon[10] = {65, 70, 95, 359, 61, 200, 10, 88, 150, 330};
    for (size_t i = 0; i < 10; ++i) bodies[i].longitude = lon[i];
    const auto counts = SmallHouseCounts(bodies);
    // Gemini rising: Gemini holds the Ascendant, Sun, Mercury and Saturn;
    // Pisces (house 9) both Mars and Ketu.
    const std::array<int32_t, 12> expected = {4, 1, 0, 1, 1, 0, 0, 0, 0, 2, 1, 0};
    EXPECT_EQ(counts, expected);
}

TEST(SmallChartTest, MakeSmallChartFromTypedData) {
    SmallBirthData birth;
    birth.month = 6;
    birth.day = 15;
    birth.year = 1990;
    birth.hour = 10;
    birth.minute = 30;
    birth.zoneHours = -5;  // 5:30 east
    birth.zoneMinutes = -30;
    birth.daylightHours = 1;
    birth.longitudeDegrees = -77;
    birth.longitudeMinutes = -13;
    birth.latitudeDegrees = 28;
    birth.latitudeMinutes = 36;
    const SmallChart chart = MakeSmallChart(birth);
    EXPECT_EQ(chart.dayNumber, 2448058);
    EXPECT_DOUBLE_EQ(chart.universalHours, (10 - 5 - 1) + (30 - 30) / 60.0);
    EXPECT_DOUBLE_EQ(chart.zone, -5.5);
    EXPECT_EQ(chart.daylightSaving, 1);
    EXPECT_DOUBLE_EQ(chart.longitude, -77.0 - 13.0 / 60.0);
    EXPECT_DOUBLE_EQ(chart.latitude, 28.6);
    EXPECT_DOUBLE_EQ(chart.centuries, (2448058 - 2451545.0 + 4.0 / 24.0 - 0.5) * kCenturiesPerDay);
}

}  // namespace
}  // namespace tilvara
