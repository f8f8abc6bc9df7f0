// The precise ephemeris' sidereal positions against the Swiss Ephemeris
// library's own sidereal mode (SEFLG_SIDEREAL), called here directly: over a
// table of moments and places and every ayanamsha of the catalogue, the
// engine's sidereal longitudes, daily motions, Ascendant and Midheaven are
// the library's.  Programs built on the same library show these values, so
// a user comparing the two sees the same arc-second.

#include <gtest/gtest.h>

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/chart_engine.h"
#include "engine/swiss_ephemeris.h"

namespace vantaro {
namespace {

constexpr double kJ2000 = 2451545.0;

struct Moment {
    const char* label;
    double julianDayUt;
    int32_t longitude;  // arc-minutes, west positive
    int32_t latitude;   // arc-minutes, north positive
};

// Both data files (1200-1800, 1800-2400), both hemispheres, the Moon at
// several latitudes of its orbit.
const Moment kMoments[] = {
    {"1650-03-10 06h Delhi", 2323778.75, -4633, 1720},       {"1799-12-31 23h Greenwich", 2378496.458333, 0, 3089},
    {"1959-11-08 08:48 Madras", 2436880.866667, -4800, 780}, {"2000-01-01 12h New York", 2451545.0, 4440, 2443},
    {"2024-04-08 18h Ohio", 2460409.25, 4980, 2400},         {"2399-06-30 00h Sydney", 2597456.5, -9072, -2032},
};

// The library's mode number of an ayanamsha of the catalogue, as the engine
// is to use it; kNoSiderealMode for tropical charts.
struct Case {
    std::string name;
    ChartEngine engine;
    int mode;
    double userValue;
    double userEpoch;
};

std::vector<Case> EveryAyanamsha() {
    std::vector<Case> cases;
    for (const AyanamshaEntry& entry : AyanamshaCatalogue()) {
        if (!entry.PreciseOnly()) {
            if (entry.kind == kCustomAyanamsha) {
                // 23 30' at J2000.0, carried by the precession.
                cases.push_back({entry.name, ChartEngine(entry.kind, 84600, false, kPreciseEphemeris),
                                 kUserSiderealMode, 23.5, kJ2000});
            } else if (entry.sweMode >= 0) {
                cases.push_back(
                    {entry.name, ChartEngine(entry.kind, 0, false, kPreciseEphemeris), entry.sweMode, 0.0, 0.0});
            }
            continue;
        }
        if (entry.sweMode >= 0) {
            cases.push_back({entry.name, ChartEngine(kLahiri, 0, false, kPreciseEphemeris, ChoiceOf(entry)),
                             entry.sweMode, 0.0, 0.0});
        } else {
            // A user-defined ayanamsha of 22 degrees at 1 January 1900.
            const double epoch = 2415020.5;
            cases.push_back({entry.name,
                             ChartEngine(kLahiri, 0, false, kPreciseEphemeris, ChoiceOf(entry, epoch, 22.0)),
                             kUserSiderealMode, 22.0, epoch});
        }
    }
    return cases;
}

void SetMode(const Case& c) {
    if (c.mode == kUserSiderealMode) swe_set_sid_mode(SE_SIDM_USER, c.userEpoch, c.userValue);
    else swe_set_sid_mode(c.mode, 0.0, 0.0);
}

// Arc-seconds between two longitudes in degrees, -648000..648000.
double SecondsApart(double a, double b) { return std::remainder(a - b, 360.0) * 3600.0; }

class PreciseSiderealTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto problem = PreciseEphemerisProblem()) FAIL() << *problem;
    }
};

TEST_F(PreciseSiderealTest, PositionsMotionsAndHousePointsAreTheLibrarysSiderealMode) {
    const std::vector<Case> cases = EveryAyanamsha();
    ASSERT_GT(cases.size(), 45u);
    double worstBody = 0.0;
    double worstHouse = 0.0;
    for (const Case& c : cases) {
        for (const Moment& m : kMoments) {
            SCOPED_TRACE(c.name + " " + m.label);
            ChartEngine engine = c.engine;
            int32_t positions[10];
            int32_t motions[10];
            double sidereal[10];
            const double T = (m.julianDayUt - kJ2000) / 36525.0;
            engine.ComputePositions(T, 0, m.longitude, m.latitude, positions, motions, nullptr, sidereal);
            ASSERT_FALSE(engine.preciseFailed);

            // The library, straight: its sidereal mode and flag.
            SetMode(c);
            const int32 flags = SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_SIDEREAL;
            const int bodies[9] = {SE_SUN, SE_MOON, SE_MARS, SE_MERCURY, SE_JUPITER, SE_VENUS, SE_SATURN, SE_TRUE_NODE};
            for (int i = 1; i <= 8; ++i) {
                double x[6];
                char serr[AS_MAXCH] = {};
                ASSERT_GE(swe_calc_ut(m.julianDayUt, bodies[i - 1], flags, x, serr), 0) << serr;
                const double apart = std::fabs(SecondsApart(sidereal[i], x[0]));
                worstBody = std::max(worstBody, apart);
                EXPECT_LT(apart, 1e-6) << "body " << i;
                EXPECT_EQ(positions[i], RoundedPositionArcSeconds(0.0, x[0])) << "body " << i;
                EXPECT_EQ(motions[i], static_cast<int32_t>((x[3] + 1.0 / 7200.0) * 3600.0)) << "body " << i;
                if (i == 8) {
                    EXPECT_EQ((positions[9] - positions[8] + kCircleArcSeconds) % kCircleArcSeconds,
                              kCircleArcSeconds / 2);
                    EXPECT_EQ(motions[9], motions[8]);
                }
            }
            double cusps[13];
            double ascmc[10];
            ASSERT_GE(
                swe_houses_ex(m.julianDayUt, SEFLG_SIDEREAL, m.latitude / 60.0, -m.longitude / 60.0, 'O', cusps, ascmc),
                0);
            const double ascendant = std::fabs(SecondsApart(sidereal[0], ascmc[SE_ASC]));
            const double midheaven = std::fabs(SecondsApart(engine.SiderealMC(), ascmc[SE_MC]));
            worstHouse = std::max({worstHouse, ascendant, midheaven});
            EXPECT_LT(ascendant, 1e-4);
            EXPECT_LT(midheaven, 1e-4);
            // "ayanamshaDegrees" stays the library's ayanamsha.
            double ayanamsha = 0.0;
            char serr[AS_MAXCH] = {};
            ASSERT_GE(swe_get_ayanamsa_ex_ut(m.julianDayUt, SEFLG_SWIEPH, &ayanamsha, serr), 0);
            EXPECT_NEAR(engine.AyanamshaAt(T), ayanamsha, 1e-9);
        }
    }
    RecordProperty("worst_body_arcseconds", std::to_string(worstBody));
    RecordProperty("worst_house_arcseconds", std::to_string(worstHouse));
}

// Tropical charts (the tropical kind, a custom ayanamsha of 0) keep the
// library's tropical longitudes.
TEST_F(PreciseSiderealTest, TropicalChartsKeepTheTropicalLongitudes) {
    for (const ChartEngine& made : {ChartEngine(kTropical, 0, false, kPreciseEphemeris),
                                    ChartEngine(kCustomAyanamsha, 0, false, kPreciseEphemeris)}) {
        ChartEngine engine = made;
        const Moment& m = kMoments[3];
        int32_t positions[10];
        double tropical[10];
        double sidereal[10];
        engine.ComputePositions((m.julianDayUt - kJ2000) / 36525.0, 0, m.longitude, m.latitude, positions, nullptr,
                                tropical, sidereal);
        ASSERT_FALSE(engine.preciseFailed);
        for (int i = 0; i < 10; ++i) {
            EXPECT_NEAR(SecondsApart(sidereal[i], tropical[i]), 0.0, 1e-9) << i;
            EXPECT_EQ(positions[i], RoundedPositionArcSeconds(0.0, tropical[i])) << i;
        }
    }
}

}  // namespace
}  // namespace vantaro
