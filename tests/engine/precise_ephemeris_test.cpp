// The precise ephemeris through the engine: positions, motions, the
// Ascendant and the ayanamshas, pinned to the values the Swiss Ephemeris
// library (2.10.03, data files swe-standard-data 4.0-20221111) gives for the
// same moments by its own sidereal computation (SEFLG_SIDEREAL, Lahiri, true
// node) and its own house routine (the Ascendant), computed once and
// rounded to the nearest arc-second.  The engine takes the library's
// sidereal longitudes and speeds, and forms the Ascendant itself from the
// library's sidereal time and obliquity, so agreement to the arc-second
// checks that the pieces fit (precise_sidereal_test.cpp compares with the
// library called directly, for every ayanamsha).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/chart_engine.h"
#include "engine/swiss_ephemeris.h"

namespace vantaro {
namespace {

constexpr double kJ2000 = 2451545.0;

struct Moment {
    const char* label;
    double julianDayUt;
    int32_t longitude;      // arc-minutes, west positive
    int32_t latitude;       // arc-minutes, north positive
    int32_t positions[10];  // Ascendant, Sun .. Ketu, arc-seconds, Lahiri, true node
    int32_t speeds[9];      // [1..8] Sun .. Rahu, sidereal, arc-seconds per day, rounded; [0] unused
};

// The moments span the files of 1200-1800 and 1800-2400 and both
// hemispheres.  Times are UT.
const Moment kMoments[] = {
    {"1650-03-10 06h Delhi",
     2323778.750000,
     -4633,
     1720,
     {218259, 1191120, 212996, 1217267, 1253870, 720738, 1143950, 232579, 109958, 757958},
     {0, 3585, 42551, 2790, 1930, -170, 4474, 103, 11}},
    {"1799-12-31 23h Greenwich",
     2378496.458333,
     0,
     3089,
     {560387, 933569, 1176775, 803681, 890340, 228492, 765077, 387863, 47259, 695259},
     {0, 3671, 45249, 2499, -3068, -453, 3761, -240, -221}},
    {"1970-05-15 09:00:20 Delhi",
     2440721.875231,
     -4633,
     1720,
     {547671, 110426, 510697, 196625, 77212, 665288, 208237, 72970, 1135328, 487328},
     {0, 3471, 43244, 2417, -1663, -376, 4353, 457, -33}},
    {"2000-01-01 12h New York",
     2451545.000000,
     4440,
     2443,
     {901409, 923457, 718094, 1094796, 892930, 5040, 783765, 59553, 360363, 1008363},
     {0, 3670, 43277, 2792, 5602, 147, 4352, -72, -197}},
    {"2024-04-08 18h Ohio",
     2460409.250000,
     4980,
     2400,
     {374118, 1278690, 1277959, 1147844, 2205, 89452, 1224837, 1152933, 1265156, 617156},
     {0, 3539, 53987, 2799, -2296, 797, 4447, 387, -3}},
    {"2399-06-30 00h Sydney",
     2597456.500000,
     -9072,
     -2032,
     {429262, 247318, 34757, 357075, 299316, 895890, 83972, 824713, 1035782, 387782},
     {0, 3436, 47579, 2253, 6901, -461, 3193, -243, -243}},
};

double CenturiesOf(double julianDayUt) { return (julianDayUt - kJ2000) / 36525.0; }

// Positions of a moment with the precise engine; false when the library
// failed.
bool Cast(ChartEngine& engine, const Moment& m, int32_t positions[10], int32_t motions[10]) {
    engine.ComputePositions(CenturiesOf(m.julianDayUt), 0, m.longitude, m.latitude, positions, motions);
    return !engine.preciseFailed;
}

class PreciseEphemerisTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dependency script installs the data; their absence is a fault.
        if (auto problem = PreciseEphemerisProblem()) FAIL() << *problem;
    }
};

TEST_F(PreciseEphemerisTest, PositionsAndMotionsAgreeWithTheLibraryToTheArcSecond) {
    int worst = 0;
    for (const Moment& m : kMoments) {
        ChartEngine engine(kLahiri, 0, false, kPreciseEphemeris);
        int32_t positions[10];
        int32_t motions[10];
        ASSERT_TRUE(Cast(engine, m, positions, motions)) << m.label;
        for (int i = 0; i < 10; ++i) {
            // Both sides are rounded to the arc-second; a value on a
            // boundary may land one either side.
            int d = positions[i] - m.positions[i];
            if (d > kCircleArcSeconds / 2) d -= kCircleArcSeconds;
            if (d < -kCircleArcSeconds / 2) d += kCircleArcSeconds;
            EXPECT_LE(std::abs(d), 1) << m.label << " body " << i;
            worst = std::max(worst, std::abs(d));
        }
        // The pinned speeds are the library's sidereal ones, as the engine's
        // daily motions are; both are rounded, and a value on a boundary may
        // land one either side: 2" at most.
        for (int i = 1; i <= 8; ++i) EXPECT_LE(std::abs(motions[i] - m.speeds[i]), 2) << m.label << " body " << i;
        EXPECT_EQ(motions[9], motions[8]) << m.label;
    }
    RecordProperty("worst_arcseconds", worst);
}

TEST_F(PreciseEphemerisTest, EveryAyanamshaKindGivesTheLibrarysValue) {
    // 2024-01-01 0h UT; the library's values of its modes, and of its
    // user-defined mode at 23 30' at J2000.0 for the custom kind.
    const double T = CenturiesOf(2460310.5);
    struct Row {
        const char* label;
        int kind;
        int32_t custom;
        double degrees;
    };
    const Row rows[] = {
        {"Lahiri", kLahiri, 0, 24.190855425},
        {"Fagan-Bradley", kFaganBradley, 0, 25.074063069},
        {"Krishnamurti", kKrishnamurti, 0, 24.094003139},
        {"Raman", kRaman, 0, 22.744554139},
        {"Yukteswar", kYukteswar, 0, 22.812566126},
        {"Tropical", kTropical, 0, 0.0},
        {"custom 23 30'", kCustomAyanamsha, 84600, 23.833763075},
        {"custom 0 is tropical, as in the classic formula", kCustomAyanamsha, 0, 0.0},
    };
    for (const Row& row : rows) {
        const ChartEngine engine(row.kind, row.custom, false, kPreciseEphemeris);
        EXPECT_NEAR(engine.AyanamshaAt(T), row.degrees, 0.01 / 3600.0) << row.label;
    }
    // The classic ephemeris keeps its own formula.
    const ChartEngine classic(kLahiri, 0, false);
    EXPECT_NEAR(classic.AyanamshaAt(T), -AyanamshaDegrees(T, kLahiri, 0), 1e-12);
}

TEST_F(PreciseEphemerisTest, MeanNodeAndSiderealBodiesFollowTheSamePositions) {
    const Moment& m = kMoments[2];
    ChartEngine trueNode(kLahiri, 0, false, kPreciseEphemeris);
    ChartEngine meanNode(kLahiri, 0, true, kPreciseEphemeris);
    int32_t a[10];
    int32_t b[10];
    ASSERT_TRUE(Cast(trueNode, m, a, nullptr));
    ASSERT_TRUE(Cast(meanNode, m, b, nullptr));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a[i], b[i]) << i;
    // The mean and true nodes differ by at most about 1 3/4 degrees.
    EXPECT_NE(a[8], b[8]);
    EXPECT_LT(std::abs(a[8] - b[8]), 2 * 3600);
    // The truncated positions of the scans lie within the second of the
    // rounded ones.
    int32_t truncated[10];
    trueNode.SiderealBodies(CenturiesOf(m.julianDayUt), truncated);
    for (int i = 1; i < 10; ++i) EXPECT_LE(std::abs(a[i] - truncated[i]), 1) << i;
}

// The library's sidereal mode is process-wide: engines of different
// ayanamshas on two threads must each get their own.
TEST_F(PreciseEphemerisTest, TwoThreadsWithDifferentAyanamshasGetTheirOwnValues) {
    const int kinds[2] = {kLahiri, kRaman};
    int32_t expected[2][std::size(kMoments)][10];
    for (int k = 0; k < 2; ++k) {
        for (size_t i = 0; i < std::size(kMoments); ++i) {
            ChartEngine engine(kinds[k], 0, false, kPreciseEphemeris);
            ASSERT_TRUE(Cast(engine, kMoments[i], expected[k][i], nullptr));
        }
    }
    std::vector<int> mismatches(2, 0);
    auto run = [&](int k) {
        ChartEngine engine(kinds[k], 0, false, kPreciseEphemeris);
        for (int round = 0; round < 20; ++round) {
            for (size_t i = 0; i < std::size(kMoments); ++i) {
                int32_t positions[10];
                Cast(engine, kMoments[i], positions, nullptr);
                for (int b = 0; b < 10; ++b) mismatches[static_cast<size_t>(k)] += positions[b] != expected[k][i][b];
            }
        }
    };
    std::thread first(run, 0);
    std::thread second(run, 1);
    first.join();
    second.join();
    EXPECT_EQ(mismatches[0], 0);
    EXPECT_EQ(mismatches[1], 0);
}

}  // namespace
}  // namespace vantaro
