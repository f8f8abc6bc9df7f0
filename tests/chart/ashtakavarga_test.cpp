/*
 * Checks the ashtakavarga bindu table and Sarvashtakavarga. Each of the 7 contributors has 8
 * reference masks using only the 12 house bits, with classical row totals. The 12 sign totals must
 * match hand counts and always sum to 337, the sum of those row totals. Turning every position by
 * whole signs must turn the totals by the same number of signs.
 */
#include <gtest/gtest.h>

#include <bit>
#include <numeric>

#include "chart/ashtakavarga.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

int Total(const SignArray& totals) { return std::accumulate(totals.begin(), totals.end(), 0); }

TEST(AshtakavargaTest, BinduTotalsOfEachContributor) {
    // Row totals of the classical bindu table.
    const int expected[7] = {48, 49, 39, 54, 56, 52, 39};
    for (int planet = 0; planet < 7; ++planet) {
        int bindus = 0;
        for (int ref = 0; ref < 8; ++ref) {
            // Masks are laid out planet-major, 8 reference points per planet, with houses 1..12 in
            // the low 12 bits.
            const uint16_t mask = kBinduMasks[planet * 8 + ref];
            EXPECT_EQ(mask & 0xF000, 0) << "only houses 1..12";
            bindus += std::popcount(mask);
        }
        EXPECT_EQ(bindus, expected[planet]) << planet;
    }
}

struct Case {
    const char* name;
    BodyArray positions;  // arc-minutes
    SignArray totals;
};

// Totals counted by hand from the bindu table for the given reference signs.
const Case kCases[] = {
    {"every reference point in Aries",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {24, 21, 29, 25, 26, 34, 19, 26, 26, 36, 54, 17}},
    {"all bodies in one sign, Rahu and Ketu elsewhere",
     {100, 200, 300, 400, 500, 600, 700, 1799, 9000, 19800},
     {24, 21, 29, 25, 26, 34, 19, 26, 26, 36, 54, 17}},
    // Sun Aries, Moon Taurus, Mars Gemini, Mercury Aries, Jupiter Leo,
    // Venus Pisces, Saturn Libra, Ascendant Capricorn.
    {"mixed chart",
     {9 * 1800 + 5, 10, 1800 + 20, 2 * 1800 + 30, 1799, 4 * 1800, 11 * 1800 + 1799, 6 * 1800 + 900, 0, 10800},
     {27, 21, 35, 28, 27, 21, 26, 27, 25, 35, 33, 32}},
};

TEST(AshtakavargaTest, Totals) {
    for (const Case& c : kCases) {
        SignArray totals;
        // Prefilled with -5 so any sign left unwritten fails the comparison.
        totals.fill(-5);
        Sarvashtakavarga(c.positions, totals);
        EXPECT_EQ(totals, c.totals) << c.name;
        EXPECT_EQ(Total(totals), 337) << c.name;
    }
}

TEST(AshtakavargaTest, TotalsTurnWithTheReferenceSigns) {
    BodyArray positions = kCases[2].positions;
    SignArray base;
    Sarvashtakavarga(positions, base);
    // Positions are in arc-minutes: 1800 per sign and 21600 per circle. Adding 3 * 1800 moves
    // every body three signs, so total s must reappear at (s + 3) % 12.
    for (int32_t& p : positions) p = (p + 3 * 1800) % 21600;
    SignArray turned;
    Sarvashtakavarga(positions, turned);
    for (int s = 0; s < 12; ++s) EXPECT_EQ(turned[(s + 3) % 12], base[s]) << s;
}

}  // namespace
}  // namespace vantaro
