/*
 * Checks how DivisionalSign maps an ecliptic longitude in arc-seconds and a division number to a
 * sign index from 0 to 11 under the two flags, Parivritti hora and Iyer divisionals. A hand-worked
 * table tests each rule right at its boundaries. A sweep over kDivisions and all four flag
 * combinations requires a valid sign at every sampled longitude, and an independent floating-point
 * formula is compared with the Ekadasamsha at every arc-second. DivisionRow and DivisionalSigns
 * must reject unknown divisions, and ComputeDivisionalCharts must fill each chart row with exactly
 * what DivisionalSign gives under the chart's own flags.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chart/divisional.h"

namespace vantaro {
namespace {

// Arc-seconds of sign s (0 Aries), degrees, minutes, seconds within it.
int32_t Lon(int sign, int deg, int min, int sec = 0) { return sign * 108000 + deg * 3600 + min * 60 + sec; }

// Sign indices in the form DivisionalSign returns them, counted from Aries as 0.
constexpr int kAries = 0, kTaurus = 1, kGemini = 2, kCancer = 3, kLeo = 4, kVirgo = 5, kLibra = 6, kScorpio = 7,
              kSagittarius = 8, kCapricorn = 9, kAquarius = 10, kPisces = 11;

// One expected result: the longitude, the division, both flag settings and the sign that must come
// back; name is streamed out on failure so the broken boundary is named.
struct Case {
    const char* name;
    int32_t lambda;  // arc-seconds
    int division;
    bool parivritti;
    bool iyer;
    int sign;
};

// Boundaries of the division rules, worked by hand from the rule of each
// division (whole arc-minute part widths).
const Case kCases[] = {
    {"hora: last second of the first half of Aries is Leo", Lon(kAries, 14, 59, 59), 2, false, false, kLeo},
    {"hora: second half of Aries is Cancer", Lon(kAries, 15, 0), 2, false, false, kCancer},
    {"hora: an even sign opens with Cancer", Lon(kTaurus, 0, 0), 2, false, false, kCancer},
    {"hora: second half of Taurus is Leo", Lon(kTaurus, 15, 0), 2, false, false, kLeo},
    {"parivritti hora: 0 deg Libra wraps to Aries", Lon(kLibra, 0, 0), 2, true, false, kAries},
    {"parivritti hora: last second of Virgo is Pisces", Lon(kVirgo, 29, 59, 59), 2, true, false, kPisces},
    {"parivritti hora: second half of Aries is Taurus", Lon(kAries, 15, 0), 2, true, false, kTaurus},
    {"drekkana: second third of Aries is Leo", Lon(kAries, 10, 0), 3, false, false, kLeo},
    {"drekkana: last third of Taurus is Capricorn", Lon(kTaurus, 25, 0), 3, false, false, kCapricorn},
    {"turyamsha: second quarter of Aries is Cancer", Lon(kAries, 7, 30), 4, false, false, kCancer},
    {"saptamsha: part 84 holds the last 12 minutes of Pisces", Lon(kPisces, 29, 48), 7, false, false, kAries},
    {"saptamsha: just before part 84", Lon(kPisces, 29, 47, 59), 7, false, false, kPisces},
    {"navamsha: 0 deg Aries", Lon(kAries, 0, 0), 9, false, false, kAries},
    {"navamsha: 3 deg 20 Aries", Lon(kAries, 3, 20), 9, false, false, kTaurus},
    {"navamsha: 0 deg Taurus", Lon(kTaurus, 0, 0), 9, false, false, kCapricorn},
    {"navamsha: 29 deg 59 Pisces", Lon(kPisces, 29, 59), 9, false, false, kPisces},
    {"dasamsha: even sign counts from its ninth", Lon(kTaurus, 0, 0), 10, false, false, kCapricorn},
    {"dasamsha: second tenth of Taurus", Lon(kTaurus, 3, 0), 10, false, false, kAquarius},
    {"ekadasamsha: the first eleventh goes to the sign before", Lon(kAries, 0, 0), 11, false, false, kPisces},
    {"ekadasamsha: 10 deg Taurus", Lon(kTaurus, 10, 0), 11, false, false, kCapricorn},
    {"iyer ekadasamsha: 0 deg Aries", Lon(kAries, 0, 0), 11, false, true, kAries},
    {"iyer ekadasamsha: 5 deg Aries counts back to Pisces", Lon(kAries, 5, 0), 11, false, true, kPisces},
    {"iyer ekadasamsha: 29 deg 59 Aries", Lon(kAries, 29, 59), 11, false, true, kGemini},
    {"iyer ekadasamsha: rounds to 0 deg Taurus first", Lon(kAries, 29, 59, 30), 11, false, true, kAries},
    {"dwadasamsha: second twelfth of Aries", Lon(kAries, 2, 30), 12, false, false, kTaurus},
    {"shodasamsha: 22 deg 30 Aries starts the second round", Lon(kAries, 22, 30), 16, false, false, kAries},
    {"shodasamsha: last second before it", Lon(kAries, 22, 29, 59), 16, false, false, kPisces},
    {"shodasamsha: 15 deg Taurus starts the third round", Lon(kTaurus, 15, 0), 16, false, false, kAries},
    {"iyer shodasamsha: 28 deg 07 30 Aquarius", Lon(kAquarius, 28, 7, 30), 16, false, true, kTaurus},
    {"iyer shodasamsha: 0 deg Taurus", Lon(kTaurus, 0, 0), 16, false, true, kLeo},
    {"iyer shodasamsha: last part of Taurus", Lon(kTaurus, 29, 59), 16, false, true, kTaurus},
    {"vimsamsha: second part of Aries", Lon(kAries, 1, 30), 20, false, false, kTaurus},
    {"chaturvimsamsha: odd sign from Leo", Lon(kAries, 0, 0), 24, false, false, kLeo},
    {"chaturvimsamsha: even sign from Cancer", Lon(kTaurus, 0, 0), 24, false, false, kCancer},
    {"saptamvimsamsha: 200 minutes into the cycle", Lon(kAries, 3, 20), 27, false, false, kGemini},
    {"saptamvimsamsha: 201 minutes into the cycle", Lon(kAries, 3, 21), 27, false, false, kCancer},
    {"saptamvimsamsha: the cycle restarts every nakshatra", Lon(kAries, 16, 40), 27, false, false, kGemini},
    {"trimsamsha: 4 deg 59 Aries", Lon(kAries, 4, 59), 30, false, false, kAries},
    {"trimsamsha: 5 deg 00 Aries", Lon(kAries, 5, 0), 30, false, false, kAquarius},
    {"trimsamsha: 0 deg Taurus", Lon(kTaurus, 0, 0), 30, false, false, kTaurus},
    {"trimsamsha: 29 deg 59 Taurus", Lon(kTaurus, 29, 59), 30, false, false, kScorpio},
    {"khavedamsha: even sign from Libra", Lon(kTaurus, 0, 0), 40, false, false, kLibra},
    {"akshavedamsha: fixed sign from Leo", Lon(kLeo, 0, 0), 45, false, false, kLeo},
    {"akshavedamsha: dual sign from Sagittarius", Lon(kSagittarius, 0, 40), 45, false, false, kCapricorn},
    {"shashtyamsha: second half-degree of Aries", Lon(kAries, 0, 30), 60, false, false, kTaurus},
};

// Fresh DivisionalFlags for each case, so no flag setting leaks from one case into the next.
TEST(DivisionalTest, BoundariesOfTheRules) {
    for (const Case& c : kCases) {
        DivisionalFlags flags;
        flags.parivrittiHora = c.parivritti;
        flags.iyerDivisionals = c.iyer;
        EXPECT_EQ(DivisionalSign(c.lambda, c.division, flags), c.sign) << c.name;
    }
}

TEST(DivisionalTest, EveryDivisionGivesASignForEveryLongitude) {
    // Bit 0 of flagsCode sets parivrittiHora and bit 1 sets iyerDivisionals, so codes 0 to 3 cover
    // each pairing once.
    for (int flagsCode = 0; flagsCode < 4; ++flagsCode) {
        DivisionalFlags flags;
        flags.parivrittiHora = (flagsCode & 1) != 0;
        flags.iyerDivisionals = (flagsCode & 2) != 0;
        for (int division : kDivisions) {
            // 1296000 arc-seconds make the full circle; stepping by 7 samples 185143 longitudes
            // per division, the last of them at 1295995.
            for (int32_t lambda = 0; lambda < 1296000; lambda += 7) {
                const int sign = DivisionalSign(lambda, division, flags);
                ASSERT_TRUE(sign >= 0 && sign < 12) << "D" << division << " at " << lambda;
            }
            // The 7-second sweep stops short of 1295999, the final arc-second of Pisces, so that
            // edge is checked on its own.
            const int last = DivisionalSign(1295999, division, flags);
            EXPECT_TRUE(last >= 0 && last < 12) << "D" << division;
        }
    }
}

// The Ekadasamsha rule as written, with fmod, for every longitude.
TEST(DivisionalTest, EkadasamshaMatchesTheRuleAsWritten) {
    for (int32_t lambda = 0; lambda < 1296000; ++lambda) {
        // x is in degrees after adding 30 arc-seconds; for 10 deg Taurus (144000) it is 40.00833.
        const double x = (lambda + 30) / 3600.0;
        // part counts from 1 within the sign; for x = 40.00833, fmod gives 10.00833, the product
        // is 3.67 and ceil gives 4.
        const int part = static_cast<int>(std::ceil(std::fmod(x, 30.0) * 0.36666666666662995));
        // t is the sign index; the % 12 folds x at or past 360 degrees, as for lambda 1295999
        // where x = 360.008, back to Aries.
        const int t = (static_cast<int>(x) / 30) % 12;
        // Counts part signs back from t, and +12 keeps the result non-negative: t 1 and part 4
        // give 9, Capricorn, and 0 deg Aries (part 1) gives 11, Pisces, as in the table.
        const int expected = (t - part + 12) % 12;
        ASSERT_EQ(DivisionalSign(lambda, 11, DivisionalFlags{}), expected) << lambda;
    }
}

// out is filled with 77 first, so that any write by DivisionalSigns would show.
TEST(DivisionalTest, UnknownDivisionWritesNothing) {
    const BodyArray positions{};
    int32_t out[10] = {77, 77, 77, 77, 77, 77, 77, 77, 77, 77};
    // None of these division numbers is a known row; for each one, out must stay all 77 and
    // DivisionRow must answer -1.
    for (int division : {0, 1, 13, 61, -9}) {
        DivisionalSigns(positions, division, out, DivisionalFlags{});
        for (int32_t sign : out) EXPECT_EQ(sign, 77) << division;
        EXPECT_EQ(DivisionRow(division), -1);
    }
    // Division 2 maps to row 0 and division 60 to row 18.
    EXPECT_EQ(DivisionRow(2), 0);
    EXPECT_EQ(DivisionRow(60), 18);
}

TEST(DivisionalTest, ChartRowsFollowTheChartsFlags) {
    ChartRecord chart;
    // Ten longitudes, one per position, most of them taken from the boundary cases of the table
    // above.
    chart.positionSeconds = {Lon(kAries, 15, 0),  Lon(kTaurus, 0, 0),      Lon(kAquarius, 28, 7, 30),
                             Lon(kLibra, 0, 0),   Lon(kPisces, 29, 59),    Lon(kGemini, 12, 34, 56),
                             Lon(kCancer, 3, 21), Lon(kScorpio, 17, 0, 1), Lon(kCapricorn, 29, 59, 59),
                             Lon(kVirgo, 0, 0, 1)};
    // Both chart flags are on, and the local flags below mirror them, so every row must match
    // DivisionalSign under the same settings.
    chart.parivrittiHora = true;
    chart.iyerDivisionals = true;
    ComputeDivisionalCharts(chart);
    DivisionalFlags flags;
    flags.parivrittiHora = true;
    flags.iyerDivisionals = true;
    // Row r holds the signs of division kDivisions[r].
    for (int row = 0; row < kDivisionCount; ++row) {
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(chart.divisionalSigns(row)[i], DivisionalSign(chart.positionSeconds[i], kDivisions[row], flags))
                << "row " << row << " body " << i;
        }
        // Only the first ten entries of a row are written, so entry 10 must still be 0 after the
        // computation.
        EXPECT_EQ(chart.divisionalSigns(row)[10], 0) << "entries 10 and 11 are not written";
    }
    // Hora by the Parivritti scheme: 15 deg Aries goes to Taurus.
    EXPECT_EQ(chart.divisionalSigns(0)[0], kTaurus);
    // Iyer shodasamsha of 28 deg 07 30 Aquarius.
    EXPECT_EQ(chart.divisionalSigns(DivisionRow(16))[2], kTaurus);
}

}  // namespace
}  // namespace vantaro
