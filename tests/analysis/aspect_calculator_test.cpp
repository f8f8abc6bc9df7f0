/*
 * Checks AspectCalculator's two tables against hand-worked cases and against literal oracles of
 * its window rules. Longitudes are arc-minutes 0..21599. A matrix cell holds the whole degrees of
 * separation when the row body of `from` conjoins within 5 degrees or casts an aspect inside an
 * open window, and -1 otherwise. The diagonal gets kSelfAspect only when one array is passed as
 * both charts. The house table gives each planet 1..9 its orb to the MEP it lies within 5 degrees
 * of, plus each aspect's angle in the houses it reaches. The random test compares every cell of
 * both tables with LiteralCell and LiteralHouseAspects over 3000 seeded charts.
 */
#include "analysis/aspect_calculator.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/chart_engine.h"
#include "test_charts.h"

namespace vantaro {
namespace {

using testing::At;

// Every body of `from` at fromArcMin, every body of `to` at toArcMin: the
// cell of row `body` is what that body casts over the separation.
int16_t CellFor(int body, int32_t fromArcMin, int32_t toArcMin, bool node7th) {
    BodyArray from{};
    BodyArray to{};
    from.fill(fromArcMin);
    to.fill(toArcMin);
    AspectMatrix out{};
    // Passed as (to, from), so row `body` reads toArcMin - fromArcMin: 0 to 10800 is 180 degrees.
    AspectCalculator(node7th).computeAspectMatrix(to, from, out);
    // Every column of `to` holds one longitude, so any column gives the same cell; (body + 1)
    // picks one other than the body's own.
    return out[body][(body + 1) % kBodyCount];
}

TEST(AspectMatrixTest, ConjunctionsAndAspectWindows) {
    struct Row {
        const char* name;
        int body;
        int32_t from;
        int32_t to;
        bool node7th;
        int16_t cell;
    };
    // Separations are to - from modulo 21600: 21500 to 100 is 200 arc-minutes, cell 3. Windows are
    // open at both ends, so 10500 gives -1 and 10501 gives 10501 / 60 = 175.
    const Row rows[] = {
        {"conjunction 4d59m ahead", kSun, 0, 299, true, 4},
        {"conjunction 4d59m behind", kSun, 299, 0, true, 4},
        {"conjunction across Aries 0", kSun, 21500, 100, true, 3},
        {"5 degrees is no conjunction", kSun, 0, 300, true, -1},
        {"7th window is open at 175", kSun, 0, 10500, true, -1},
        {"7th just inside", kSun, 0, 10501, true, 175},
        {"7th upper edge inside", kSun, 0, 11099, true, 184},
        {"7th window is open at 185", kSun, 0, 11100, true, -1},
        {"Ascendant casts the 7th", kAscendant, 0, 10800, true, 180},
        {"Sun casts no 5th", kSun, 0, 7200, true, -1},
        {"Jupiter 5th", kJupiter, 0, 7200, true, 120},
        {"Jupiter 9th", kJupiter, 1000, 15400, true, 240},
        {"Rahu 5th", kRahu, 0, 7230, false, 120},
        {"Ketu 9th", kKetu, 0, 14399, false, 239},
        {"Mars 4th", kMars, 0, 5400, true, 90},
        {"Mars 8th", kMars, 0, 12890, true, 214},
        {"Mars 4th window open", kMars, 0, 5100, true, -1},
        {"Saturn 3rd", kSaturn, 0, 3600, true, 60},
        {"Saturn 10th", kSaturn, 0, 16200, true, 270},
        {"Saturn casts no 4th", kSaturn, 0, 5400, true, -1},
        {"Rahu 7th with node7th", kRahu, 0, 10800, true, 180},
        {"Rahu no 7th without node7th", kRahu, 0, 10800, false, -1},
        {"Ketu no 7th without node7th", kKetu, 5000, 15800, false, -1},
    };
    for (const Row& row : rows) EXPECT_EQ(CellFor(row.body, row.from, row.to, row.node7th), row.cell) << row.name;
}

TEST(AspectMatrixTest, DiagonalMarkedOnlyForOneChartWithItself) {
    BodyArray positions{};
    for (int i = 0; i < kBodyCount; ++i) positions[i] = i * 2000;
    const BodyArray copy = positions;
    AspectMatrix self{};
    AspectMatrix cross{};
    const AspectCalculator calculator(true);
    calculator.computeAspectMatrix(positions, positions, self);
    // A copy with equal values still counts as another chart: its diagonal is a zero-degree
    // conjunction, 0.
    calculator.computeAspectMatrix(copy, positions, cross);
    for (int i = 0; i < kBodyCount; ++i) {
        EXPECT_EQ(self[i][i], kSelfAspect) << i;
        EXPECT_EQ(cross[i][i], 0) << i;
    }
}

TEST(AspectMatrixTest, RowIsTheAspectingBodyOfFrom) {
    // Mars 90 degrees behind the Sun aspects it by the 4th; the Sun does not
    // aspect Mars back.
    BodyArray positions{};
    positions.fill(20000);
    // Aries 10 to Cancer 12 is 92 degrees, inside Mars's 4th window (85..95). The Sun sees Mars
    // 268 degrees on, where no aspect of the Sun reaches.
    positions[kMars] = At(testing::kAries, 10);
    positions[kSun] = At(testing::kCancer, 12);
    AspectMatrix out{};
    AspectCalculator(true).computeAspectMatrix(positions, positions, out);
    EXPECT_EQ(out[kMars][kSun], 92);
    EXPECT_EQ(out[kSun][kMars], -1);
}

// Row of one planet in the MEP table, with the ascendant at 10 Aries.
std::array<int16_t, 12> MepRow(int planet, int32_t arcMin, bool node7th) {
    BodyArray positions{};
    positions.fill(At(testing::kAries, 27));
    positions[kAscendant] = At(testing::kAries, 10);
    positions[planet] = arcMin;
    HouseAspectTable out{};
    AspectCalculator(node7th).computeHouseAspects(positions, positions[kAscendant], out);
    // Row 0 of the table is body 1: the ascendant, body 0, has no row.
    return out[planet - 1];
}

TEST(HouseAspectTest, AnglesPlusOrbInTheHousesEachPlanetReaches) {
    using R = std::array<int16_t, 12>;
    struct Row {
        const char* name;
        int planet;
        int32_t arcMin;
        bool node7th;
        R cells;
    };
    // MEPs lie at the ascendant's degree in each sign, here 10. The Sun at Cancer 13°30' is 210
    // arc-minutes past the 4th's MEP, orb 3, so the 4th reads 3 and the 10th, its 7th, reads 183.
    // Venus at Gemini 15 is 300 away, which is outside.
    const Row rows[] = {
        {"Sun 3d30m past the MEP of the 4th", kSun, At(testing::kCancer, 13, 30), true,
         R{-1, -1, -1, 3, -1, -1, -1, -1, -1, 183, -1, -1}},
        {"Moon 1d30m before the MEP of the 1st", kMoon, At(testing::kAries, 8, 30), true,
         R{1, -1, -1, -1, -1, -1, 181, -1, -1, -1, -1, -1}},
        {"Mars in the 2nd", kMars, At(testing::kTaurus, 10), true, R{-1, 0, -1, -1, 90, -1, -1, 180, 210, -1, -1, -1}},
        {"Jupiter in the 12th", kJupiter, At(testing::kPisces, 12), true,
         R{-1, -1, -1, 122, -1, 182, -1, 242, -1, -1, -1, 2}},
        {"Saturn in the 1st", kSaturn, At(testing::kAries, 14, 59), true,
         R{4, -1, 64, -1, -1, -1, 184, -1, -1, 274, -1, -1}},
        {"Rahu with node7th", kRahu, At(testing::kAries, 10), true,
         R{0, -1, -1, -1, 120, -1, 180, -1, 240, -1, -1, -1}},
        {"Rahu without node7th", kRahu, At(testing::kAries, 10), false,
         R{0, -1, -1, -1, 120, -1, -1, -1, 240, -1, -1, -1}},
        {"5 degrees from every MEP", kVenus, At(testing::kGemini, 15), true,
         R{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Row& row : rows) EXPECT_EQ(MepRow(row.planet, row.arcMin, row.node7th), row.cells) << row.name;
}

TEST(HouseAspectTest, MepDistanceIsTakenAcrossTheSignBoundary) {
    // The Sun has moved into the next sign, yet it conjoins the MEP of the 1st
    // house (Pisces) with orb 1, across Aries 0.
    BodyArray positions{};
    positions.fill(At(testing::kLeo, 5));
    positions[kAscendant] = At(testing::kPisces, 29, 30);
    // The MEP of the 2nd is Aries 29°30', 29 degrees away, so only the 1st and its 7th are set.
    positions[kSun] = At(testing::kAries, 0, 30);  // one degree past the ascendant
    HouseAspectTable out{};
    AspectCalculator(true).computeHouseAspects(positions, positions[kAscendant], out);
    EXPECT_EQ(out[kSun - 1][0], 1);
    EXPECT_EQ(out[kSun - 1][6], 181);
    EXPECT_EQ(out[kSun - 1][1], -1);
}

// The rules written out window by window, as an oracle for the calculator.
int16_t LiteralCell(int i, int j, const BodyArray& to, const BodyArray& from, bool same, bool node7th) {
    int32_t n = to[j] - from[i];
    // Brings n into 0..21599. A conjunction is then read from either side, so 21301 counts as 299.
    if (n < 0) n += 21600;
    if (n > 21600) n -= 21600;
    if (n < 300 || n > 21300) {
        if (n > 21300) n = 21600 - n;
        // The conjunction is kept for every body; only the same chart's diagonal reads -2 instead.
        return (same && i == j) ? int16_t{-2} : static_cast<int16_t>(n / 60);
    }
    const bool node = i == kRahu || i == kKetu;
    // The nodes take the 7th only with node7th; all other bodies, the ascendant included, always
    // take it.
    bool hit = 10500 < n && n < 11100 && (!node || node7th);
    if (i == kJupiter || node) hit = hit || (6900 < n && n < 7500) || (14100 < n && n < 14700);
    if (i == kMars) hit = hit || (5100 < n && n < 5700) || (12300 < n && n < 12900);
    if (i == kSaturn) hit = hit || (3300 < n && n < 3900) || (15900 < n && n < 16500);
    return hit ? static_cast<int16_t>(n / 60) : int16_t{-1};
}

HouseAspectTable LiteralHouseAspects(const BodyArray& positions, int32_t asc, bool node7th) {
    HouseAspectTable out{};
    for (auto& row : out) row.fill(-1);
    for (int d = 1; d <= 9; ++d) {
        const bool node = d == kRahu || d == kKetu;
        for (int k = 0; k < 12; ++k) {
            const int32_t mep = (asc + 1800 * k) % 21600;
            // The double modulo keeps g non-negative, since % of a negative difference is negative
            // in C++.
            int32_t g = ((positions[d] - mep) % 21600 + 21600) % 21600;
            if (g > 21300) g = 21600 - g;
            // MEPs are 30 degrees apart, so at most one k passes for a planet and no cell is
            // written twice.
            if (g >= 300) continue;
            const int f = g / 60;
            auto& row = out[d - 1];
            row[k] = static_cast<int16_t>(f);
            // Each aspect cell is the orb plus the aspect's angle, so orb 3 in the 1st gives 183
            // in the 7th.
            if (!node || node7th) row[(k + 6) % 12] = static_cast<int16_t>(f + 180);
            if (d == kMars) {
                row[(k + 3) % 12] = static_cast<int16_t>(f + 90);
                row[(k + 7) % 12] = static_cast<int16_t>(f + 210);
            }
            if (d == kJupiter || node) {
                row[(k + 4) % 12] = static_cast<int16_t>(f + 120);
                row[(k + 8) % 12] = static_cast<int16_t>(f + 240);
            }
            if (d == kSaturn) {
                row[(k + 2) % 12] = static_cast<int16_t>(f + 60);
                row[(k + 9) % 12] = static_cast<int16_t>(f + 270);
            }
        }
    }
    return out;
}

TEST(AspectTablesTest, AgreeWithTheWindowRulesOnRandomCharts) {
    // A fixed seed makes any failure repeat at the same trial number.
    std::mt19937 random(20240131);
    // Longitudes on and around the window edges are drawn often: multiples
    // of 30 degrees plus or minus up to 6 degrees.
    std::uniform_int_distribution<int32_t> anywhere(0, 21599);
    std::uniform_int_distribution<int32_t> sign(0, 11);
    std::uniform_int_distribution<int32_t> nearEdge(-360, 360);
    for (int trial = 0; trial < 3000; ++trial) {
        BodyArray a{};
        BodyArray b{};
        const int32_t base = anywhere(random);
        for (int i = 0; i < kBodyCount; ++i) {
            // The +21600 keeps the sum positive before %, since nearEdge goes down to -360. Two
            // such longitudes differ by a multiple of 30 degrees within 12, which lands on and
            // around the window edges at 5 degrees.
            a[i] = trial % 2 == 0 ? anywhere(random) : (base + 1800 * sign(random) + nearEdge(random) + 21600) % 21600;
            b[i] = (base + 1800 * sign(random) + nearEdge(random) + 21600) % 21600;
        }
        for (bool node7th : {false, true}) {
            const AspectCalculator calculator(node7th);
            AspectMatrix self{};
            AspectMatrix cross{};
            calculator.computeAspectMatrix(a, a, self);
            calculator.computeAspectMatrix(b, a, cross);
            for (int i = 0; i < kBodyCount; ++i) {
                for (int j = 0; j < kBodyCount; ++j) {
                    // ASSERT stops at the first disagreeing cell instead of reporting thousands.
                    ASSERT_EQ(self[i][j], LiteralCell(i, j, a, a, true, node7th)) << trial << " " << i << " " << j;
                    ASSERT_EQ(cross[i][j], LiteralCell(i, j, b, a, false, node7th)) << trial << " " << i << " " << j;
                }
            }
            HouseAspectTable houses{};
            // a[0] serves as the ascendant for b's planets, so the MEPs are not tied to b's base
            // longitude.
            calculator.computeHouseAspects(b, a[0], houses);
            ASSERT_EQ(houses, LiteralHouseAspects(b, a[0], node7th)) << trial;
        }
    }
}

}  // namespace
}  // namespace vantaro
