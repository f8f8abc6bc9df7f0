#include "chart/placidus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/chart_engine.h"

namespace vantaro {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// Signed difference a - b of two angles, degrees in (-180, 180].
double AngleDiff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

struct Sky {
    const char* name;
    double ramc;
    double epsilon;
    double phi;
};

const Sky kSkies[] = {
    {"equator, Aries on the meridian", 0.0, 23.44, 0.0},
    {"New Delhi", 123.4, 23.4393, 28.6},
    {"London", 301.7, 23.4369, 51.5},
    {"Cape Town", 200.0, 23.44, -33.9},
    {"Reykjavik", 75.3, 23.44, 64.1},
    {"just inside the polar circle", 250.0, 23.44, 66.4},
};

// The defining property of the system, checked independently of the
// iteration: the cusps of houses 11 and 12 are one and two thirds of their
// diurnal semi-arc east of the meridian, those of 2 and 3 two and one
// thirds of their nocturnal semi-arc west of the lower meridian; cusp 1 is
// the Ascendant, cusp 10 the Midheaven, the lower half opposite the upper.
// Tolerance 1e-8 degree.
TEST(PlacidusTest, CuspsTrisectTheSemiArcs) {
    for (const Sky& s : kSkies) {
        std::array<double, 12> c{};
        ASSERT_TRUE(PlacidusCusps(s.ramc, s.epsilon, s.phi, c)) << s.name;
        EXPECT_NEAR(AngleDiff(c[0], Ascendant(s.ramc, s.epsilon, s.phi)), 0.0, 1e-9) << s.name;
        EXPECT_NEAR(AngleDiff(c[9], Midheaven(s.ramc, s.epsilon)), 0.0, 1e-9) << s.name;
        const struct {
            int house;
            double fraction;  // of the semi-arc
            bool above;
        } trisections[] = {{11, 1.0 / 3.0, true}, {12, 2.0 / 3.0, true}, {2, 2.0 / 3.0, false}, {3, 1.0 / 3.0, false}};
        for (const auto& t : trisections) {
            const double lambda = c[static_cast<size_t>(t.house - 1)] * kRad;
            const double eps = s.epsilon * kRad;
            const double alpha = std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda)) / kRad;
            const double delta = std::asin(std::sin(eps) * std::sin(lambda));
            const double ad = std::asin(std::tan(s.phi * kRad) * std::tan(delta)) / kRad;
            // Hour angle east of the upper meridian, or west of the lower one.
            if (t.above) {
                EXPECT_NEAR(AngleDiff(alpha - s.ramc, t.fraction * (90.0 + ad)), 0.0, 1e-8) << s.name << t.house;
            } else {
                EXPECT_NEAR(AngleDiff(s.ramc + 180.0 - alpha, t.fraction * (90.0 - ad)), 0.0, 1e-8)
                    << s.name << t.house;
            }
        }
        for (int h = 0; h < 6; ++h) {
            EXPECT_NEAR(AngleDiff(c[static_cast<size_t>(h + 6)], c[static_cast<size_t>(h)] + 180.0), 0.0, 1e-12)
                << s.name << h;
        }
        // The cusps follow one another in the order of the signs.
        for (int h = 0; h < 12; ++h) {
            EXPECT_GT(AngleDiff(c[static_cast<size_t>((h + 1) % 12)], c[static_cast<size_t>(h)]), 0.0) << s.name << h;
        }
    }
}

// The meridian at which a point rises puts that point on the Ascendant.
TEST(PlacidusTest, RisingPointRoundTrip) {
    for (const Sky& s : kSkies) {
        for (double lambda = 0.0; lambda < 360.0; lambda += 7.5) {
            double ramc = 0.0;
            ASSERT_TRUE(RamcOfRisingPoint(lambda, s.epsilon, s.phi, ramc)) << s.name;
            EXPECT_NEAR(AngleDiff(Ascendant(ramc, s.epsilon, s.phi), lambda), 0.0, 1e-9) << s.name << " " << lambda;
        }
    }
}

// Beyond the polar circles part of the ecliptic never rises or sets and
// the system gives no cusps; both hemispheres.
TEST(PlacidusTest, RefusedBeyondThePolarCircles) {
    std::array<double, 12> c{};
    c.fill(-1.0);
    double ramc = -1.0;
    for (double phi : {66.6, 70.0, -66.6, -89.0}) {
        EXPECT_FALSE(PlacidusDefined(phi, 23.44)) << phi;
        EXPECT_FALSE(PlacidusCusps(10.0, 23.44, phi, c)) << phi;
        EXPECT_FALSE(RamcOfRisingPoint(10.0, 23.44, phi, ramc)) << phi;
    }
    EXPECT_EQ(c[0], -1.0);
    EXPECT_EQ(ramc, -1.0);
    EXPECT_TRUE(PlacidusDefined(66.5, 23.44));
}

}  // namespace
}  // namespace vantaro
