#include "chart/kp_lords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantaro {
namespace {

// Body indices as the lords are given.
constexpr int Su = 1, Mo = 2, Ma = 3, Me = 4, Ju = 5, Ve = 6, Sa = 7, Ra = 8, Ke = 9;

// Thirds of an arc-second of d deg m' s".
constexpr int64_t Dms(int d, int m, int s) { return ((d * 60 + m) * 60 + s) * kKpThirdsPerArcSecond; }

struct RowCase {
    int number;
    int64_t start;
    int64_t end;
    int sign;
    int signLord;
    int starLord;
    int subLord;
};

// Rows of the published KP sub-lord table (longitudes from 0 deg Aries):
// the first rows of Ashwini, both halves of each of the six subs split by a
// sign boundary (Rahu subs of Krittika, Uttara Phalguni and Uttarashadha;
// Moon subs of Punarvasu, Vishakha and Purva Bhadrapada) and the last row.
TEST(KpLordsTest, PublishedRows) {
    const RowCase rows[] = {
        {1, Dms(0, 0, 0), Dms(0, 46, 40), 0, Ma, Ke, Ke},
        {2, Dms(0, 46, 40), Dms(3, 0, 0), 0, Ma, Ke, Ve},
        {3, Dms(3, 0, 0), Dms(3, 40, 0), 0, Ma, Ke, Su},
        {9, Dms(11, 26, 40), Dms(13, 20, 0), 0, Ma, Ke, Me},
        {10, Dms(13, 20, 0), Dms(15, 33, 20), 0, Ma, Ve, Ve},
        {22, Dms(29, 13, 20), Dms(30, 0, 0), 0, Ma, Su, Ra},
        {23, Dms(30, 0, 0), Dms(31, 13, 20), 1, Ve, Su, Ra},
        {62, Dms(89, 26, 40), Dms(90, 0, 0), 2, Me, Ju, Mo},
        {63, Dms(90, 0, 0), Dms(90, 33, 20), 3, Mo, Ju, Mo},
        {105, Dms(149, 13, 20), Dms(150, 0, 0), 4, Su, Su, Ra},
        {106, Dms(150, 0, 0), Dms(151, 13, 20), 5, Me, Su, Ra},
        {145, Dms(209, 26, 40), Dms(210, 0, 0), 6, Ve, Ju, Mo},
        {146, Dms(210, 0, 0), Dms(210, 33, 20), 7, Ma, Ju, Mo},
        {188, Dms(269, 13, 20), Dms(270, 0, 0), 8, Ju, Su, Ra},
        {189, Dms(270, 0, 0), Dms(271, 13, 20), 9, Sa, Su, Ra},
        {228, Dms(329, 26, 40), Dms(330, 0, 0), 10, Sa, Ju, Mo},
        {229, Dms(330, 0, 0), Dms(330, 33, 20), 11, Ju, Ju, Mo},
        {249, Dms(357, 53, 20), Dms(360, 0, 0), 11, Ju, Me, Sa},
    };
    for (const RowCase& r : rows) {
        const KpDivision& d = KpDivisions()[static_cast<size_t>(r.number - 1)];
        EXPECT_EQ(d.number, r.number);
        EXPECT_EQ(d.start, r.start) << "row " << r.number;
        EXPECT_EQ(d.end, r.end) << "row " << r.number;
        EXPECT_EQ(d.sign, r.sign) << "row " << r.number;
        EXPECT_EQ(d.signLord, r.signLord) << "row " << r.number;
        EXPECT_EQ(d.starLord, r.starLord) << "row " << r.number;
        EXPECT_EQ(d.subLord, r.subLord) << "row " << r.number;
    }
}

// Every division starts where the one before ends, lies in one sign and
// one nakshatra, and exactly six subs are split by a sign boundary.
TEST(KpLordsTest, DivisionsTileTheCircle) {
    int64_t expected = 0;
    int splits = 0;
    for (const KpDivision& d : KpDivisions()) {
        EXPECT_EQ(d.start, expected) << d.number;
        EXPECT_LT(d.start, d.end) << d.number;
        EXPECT_EQ(d.start / kKpThirdsPerSign, (d.end - 1) / kKpThirdsPerSign) << d.number;
        EXPECT_EQ(d.start / kKpThirdsPerNakshatra, (d.end - 1) / kKpThirdsPerNakshatra) << d.number;
        const bool subEndsHere = d.end % kKpThirdsPerSign == 0 && d.number < kKpDivisionCount &&
                                 KpDivisions()[static_cast<size_t>(d.number)].subLord == d.subLord &&
                                 KpDivisions()[static_cast<size_t>(d.number)].starLord == d.starLord;
        if (subEndsHere) ++splits;
        expected = d.end;
    }
    EXPECT_EQ(expected, kKpThirdsPerCircle);
    EXPECT_EQ(splits, 6);
}

// A division includes its start and excludes its end: on every one of the
// 249 starts the lookup gives that division, a hair before it the one
// before.  A lookup by int(longitude x 249 / 360) fails here at once.
TEST(KpLordsTest, StartIncludedEndExcluded) {
    for (const KpDivision& d : KpDivisions()) {
        const auto start = static_cast<double>(d.start);
        const KpLords on = KpLordsAt(start);
        EXPECT_EQ(on.division, d.number);
        EXPECT_EQ(on.sign, d.sign) << d.number;
        EXPECT_EQ(on.starLord, d.starLord) << d.number;
        EXPECT_EQ(on.subLord, d.subLord) << d.number;
        const double before = start == 0.0 ? static_cast<double>(kKpThirdsPerCircle) - 1e-6 : start - 1e-6;
        const int previous = d.number == 1 ? kKpDivisionCount : d.number - 1;
        EXPECT_EQ(KpLordsAt(before).division, previous) << d.number;
        // The middle of each division too.
        EXPECT_EQ(KpLordsAt((start + static_cast<double>(d.end)) / 2.0).division, d.number);
    }
    // The circle closes: 360 deg is 0 deg Aries, and a negative longitude wraps.
    EXPECT_EQ(KpLordsAt(static_cast<double>(kKpThirdsPerCircle)).division, 1);
    EXPECT_EQ(KpLordsAt(-1.0).division, kKpDivisionCount);
}

struct SubSubCase {
    const char* name;
    double thirds;
    int subLord;
    int subSubLord;
};

// Sub-subs divide each sub in the Vimshottari proportion from the sub's own
// lord: the Ketu sub of Ashwini opens with a Ketu sub-sub of 7 x 7 / 120 x
// 2800" = 163 1/3" (490 thirds); the split Rahu sub of Krittika runs on
// across 30 deg (Rahu 3240, Jupiter 2880, Saturn 3420 thirds from 29 13' 20").
TEST(KpLordsTest, SubSubLords) {
    const SubSubCase cases[] = {
        {"0 deg Aries", 0.0, Ke, Ke},
        {"a hair before the first sub-sub ends", 489.999, Ke, Ke},
        {"the second sub-sub of Ashwini", 490.0, Ke, Ve},
        {"the last sub-sub of the Ketu sub of Ashwini (Mercury, 1190 thirds)", Dms(0, 46, 40) - 1190.0, Ke, Me},
        {"30 deg: the Saturn sub-sub of the split Rahu sub", static_cast<double>(Dms(30, 0, 0)), Ra, Sa},
        {"the Rahu sub's start", static_cast<double>(Dms(29, 13, 20)), Ra, Ra},
        {"the Rahu sub's Jupiter sub-sub", static_cast<double>(Dms(29, 13, 20) + 3240), Ra, Ju},
        {"the last sub-sub of the circle (Saturn sub, Jupiter)", static_cast<double>(kKpThirdsPerCircle) - 1.0, Sa, Ju},
    };
    for (const SubSubCase& c : cases) {
        const KpLords lords = KpLordsAt(c.thirds);
        EXPECT_EQ(lords.subLord, c.subLord) << c.name;
        EXPECT_EQ(lords.subSubLord, c.subSubLord) << c.name;
    }
}

TEST(KpLordsTest, ClassicalSignLordsAndNames) {
    const int lords[12] = {Ma, Ve, Me, Mo, Su, Me, Ve, Ma, Ju, Sa, Sa, Ju};
    for (int s = 0; s < 12; ++s) EXPECT_EQ(KpSignLord(s), lords[s]) << s;
    EXPECT_STREQ(KpSignName(0), "Aries");
    EXPECT_STREQ(KpSignName(7), "Scorpio");
    EXPECT_STREQ(KpSignName(11), "Pisces");
}

}  // namespace
}  // namespace vantaro
