/*
 * Tests SmallAnalyse, which fills chart.analysis with per-body flags, statuses, strengths and
 * contact bitmasks, and the helpers SmallConjunction, SmallAspect, SmallTransitAnalyse and
 * SignDegreeStrength. Bodies are indexed Ascendant, Sun, Moon, Mars, Mercury, Jupiter, Venus,
 * Saturn, Rahu, Ketu, and bit n of a mask stands for body n. Most tests start from kSpread, move
 * one or two bodies, and check a single effect. The contact strengths shown fall by 20 for each
 * degree of separation from 100.
 */
#include <gtest/gtest.h>

#include "tests/tilvara/chart_fixture.h"
#include "tilvara/small_analysis.h"

namespace tilvara {
namespace {

using testing::ChartWithLongitudes;

// Bodies spread out so that nothing touches unless a test moves it:
// Ascendant, Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, Ketu.
constexpr std::array<double, 10> kSpread = {15.5, 47.5, 107.5, 167.5, 17.5, 77.5, 137.5, 197.5, 232.5, 52.5};

// Builds a chart from the ten longitudes with the fixture and runs SmallAnalyse on it in place, so
// the results are read from chart.analysis.
SmallChart Analysed(std::array<double, 10> lon) {
    SmallChart chart = ChartWithLongitudes(lon);
    SmallAnalyse(chart);
    return chart;
}

// flags is indexed by body number, Ascendant included.
int32_t Flags(const SmallChart& chart, int n) { return chart.analysis.flags[static_cast<size_t>(n)]; }
bool HasBit(int32_t mask, int n) { return (mask & (1 << n)) != 0; }

struct AgeCase {
    const char* label;
    double withinSign;  // degrees
    int32_t flag;
    int32_t strength;
};

// Worked strengths: infancy covers degrees below 5 in the sign and scales as 100*(5 - d)/5,
// truncated. So 2.5 gives 50 and 4 59 gives 0. Old age starts at 25, where it is 0, and 29 59
// gives 99.
TEST(SmallAnalyseTest, InfancyAndOldAge) {
    const AgeCase cases[] = {
        {"4 59: infancy 0", 4.0 + 59.0 / 60.0, kFlagInfancy, 0},
        {"0 00: infancy 100", 0.0, kFlagInfancy, 100},
        {"2 30: infancy 50", 2.5, kFlagInfancy, 50},
        {"25 00: old age 0", 25.0, kFlagOldAge, 0},
        {"29 59: old age 99", 29.0 + 59.0 / 60.0, kFlagOldAge, 99},
        {"15 00: neither", 15.0, 0, 0},
    };
    for (const auto& c : cases) {
        auto lon = kSpread;
        lon[kVenus] = 120.0 + c.withinSign;  // Leo, touching nothing
        const SmallChart chart = Analysed(lon);
        EXPECT_EQ(Flags(chart, kVenus) & (kFlagInfancy | kFlagOldAge), c.flag) << c.label;
        // ageStrength has no Ascendant slot, so Venus sits at kVenus - 1.
        EXPECT_EQ(chart.analysis.ageStrength[kVenus - 1], c.strength) << c.label;
        if (c.flag != 0) {
            // Either age flag also sets kFlagWeak.
            EXPECT_NE(Flags(chart, kVenus) & kFlagWeak, 0) << c.label;
        }
    }
}

TEST(SmallAnalyseTest, GeminiRisingOnlyTheNodesAreFunctionalMalefics) {
    auto lon = kSpread;
    lon[kAscendant] = 75.0;
    const SmallChart chart = Analysed(lon);
    // 0x300 is bits 8 and 9, that is Rahu and Ketu.
    EXPECT_EQ(FunctionalMaleficMask(chart), 0x300);
    EXPECT_EQ(chart.analysis.status[kAscendant], kStatusNone);
    for (int n = kSun; n <= kSaturn; ++n) {
        const int32_t s = chart.analysis.status[static_cast<size_t>(n)];
        EXPECT_TRUE(s == kStatusStrong || s == kStatusWeak) << n;
        // For a planet that is not a functional malefic, the status is weak exactly when kFlagWeak
        // is set, and strong otherwise.
        EXPECT_EQ(s == kStatusWeak, (Flags(chart, n) & kFlagWeak) != 0) << n;
    }
    EXPECT_EQ(chart.analysis.status[kRahu], kStatusFunctionalMalefic);
    EXPECT_EQ(chart.analysis.status[kKetu], kStatusFunctionalMalefic);
}

struct BrightCase {
    const char* label;
    double sun, moon;
    bool bright;
};

TEST(SmallAnalyseTest, MoonBrightness) {
    // The Moon is bright only when its elongation from the Sun, measured forward across 0 Aries,
    // is strictly more than 72 degrees. From 310 to 30 is 80, so bright; from 350 to 10 is 20, so
    // not.
    const BrightCase cases[] = {
        {"20 deg apart across 0 Aries: not bright", 350.0, 10.0, false},
        {"90 deg: bright", 10.0, 100.0, true},
        {"80 deg across 0 Aries: bright", 310.0, 30.0, true},
        {"72 deg exactly: not bright", 100.0, 172.0, false},
    };
    for (const auto& c : cases) {
        auto lon = kSpread;
        lon[kSun] = c.sun;
        lon[kMoon] = c.moon;
        EXPECT_EQ((Flags(Analysed(lon), kMoon) & kFlagBright) != 0, c.bright) << c.label;
    }
}

struct ContactCase {
    const char* label;
    double x, y;
    bool hit;
    int32_t strength;
};

TEST(SmallAnalyseTest, ConjunctionWithinFiveDegrees) {
    // Worked strengths: 2 degrees gives 100 - 40 = 60 and 4 degrees gives 20. Exactly 5 degrees
    // still counts as a hit, with strength 0.
    const ContactCase cases[] = {
        {"exact", 100.0, 100.0, true, 100},
        {"2 deg", 100.0, 102.0, true, 60},
        {"5 deg at the edge", 100.0, 95.0, true, 0},
        {"5.5 deg", 100.0, 105.5, false, 0},
        {"reference below 5, other across 0 Aries", 1.0, 357.0, true, 20},
        // The shifted other longitude falls below 0 and is raised by 360.
        {"reference above 355, other across 0 Aries", 357.0, 1.0, true, 20},
        {"reference above 355, other at 4.5", 358.0, 4.5, false, 0},
    };
    for (const auto& c : cases) {
        const Contact k = SmallConjunction(c.x, c.y);
        EXPECT_EQ(k.hit, c.hit) << c.label;
        EXPECT_EQ(k.strength, c.strength) << c.label;
    }
}

TEST(SmallAnalyseTest, AspectPointAcrossZeroAries) {
    // Saturn's 270-degree aspect from 88 falls on 358; a body at 2 is 4 deg away.
    const Contact c = SmallAspect(88.0, 270.0, 2.0);
    EXPECT_TRUE(c.hit);
    EXPECT_EQ(c.strength, 20);
    EXPECT_FALSE(SmallAspect(88.0, 270.0, 4.0).hit);
}

TEST(SmallAnalyseTest, ConjunctionsAndAspectsInTheRecord) {
    auto lon = kSpread;
    lon[kSun] = 357.0;
    lon[kMercury] = 1.0;  // 4 deg from the Sun across 0 Aries
    lon[kMars] = 181.0;   // opposite the Sun across 0 Aries: 7th aspect 2 deg off
    lon[kSaturn] = 88.0;  // 270-degree aspect on 358, 1 deg from the Sun
    const SmallChart chart = Analysed(lon);
    const SmallAnalysis& sa = chart.analysis;
    // Conjunction bits are set on both bodies. Mercury at 1 is 4 degrees from the Sun at 357,
    // which gives 20.
    EXPECT_TRUE(HasBit(sa.conjunctMask[kSun], kMercury));
    EXPECT_TRUE(HasBit(sa.conjunctMask[kMercury], kSun));
    EXPECT_EQ(sa.conjunctStrength[kMercury], 20);
    EXPECT_TRUE(HasBit(sa.aspectMask[kSun], kMars));
    // aspectMask of a body collects the bodies that aspect it, so the Sun's mask holds Saturn as
    // the caster.
    EXPECT_TRUE(HasBit(sa.aspectMask[kSun], kSaturn));
    EXPECT_TRUE(HasBit(sa.aspectMask[kMars], kSun));
    EXPECT_EQ(sa.conjunctMask[kAscendant], 0);
}

TEST(SmallAnalyseTest, NodesNeitherCastNorReceiveTheSeventhAspect) {
    auto lon = kSpread;
    lon[kRahu] = 10.0;
    lon[kKetu] = 190.0;
    lon[kMars] = 190.0 + 60.0;  // far from Mars's own special aspects on the nodes
    lon[kSun] = 190.0;          // on Ketu, opposite Rahu
    const SmallChart chart = Analysed(lon);
    // The 180-degree aspect between the Sun and Rahu is dropped in both directions.
    EXPECT_FALSE(HasBit(chart.analysis.aspectMask[kSun], kRahu));
    EXPECT_FALSE(HasBit(chart.analysis.aspectMask[kRahu], kSun));
    // Rahu's 120 and 240 degree aspects still count.
    lon[kVenus] = 130.0;
    // Venus at 130 is Rahu at 10 plus 120.
    EXPECT_TRUE(HasBit(Analysed(lon).analysis.aspectMask[kVenus], kRahu));
}

struct CombustCase {
    const char* label;
    int body;
    double offset;  // degrees from the Sun
    bool combust;
};

TEST(SmallAnalyseTest, CombustionOrbs) {
    // Orbs seen here: Jupiter inside 10, Venus strictly inside 11, the Moon at least 11.5 when
    // behind the Sun, Mars 13 across 0 Aries, and Saturn not at 16.
    const CombustCase cases[] = {
        {"Jupiter at 10.5: outside its 10 deg", kJupiter, 10.5, false},
        {"Jupiter at 9.5", kJupiter, 9.5, true},
        {"Venus at 10.5: inside its 11 deg", kVenus, 10.5, true},
        {"Venus at 11 exactly", kVenus, 11.0, false},
        {"Moon at 11.5 behind", kMoon, -11.5, true},
        {"Mars 13 deg across 0 Aries", kMars, 13.0, true},
        {"Saturn at 16", kSaturn, 16.0, false},
    };
    for (const auto& c : cases) {
        auto lon = kSpread;
        // The Sun is moved to 350 for the Mars case so that 350 + 13 wraps to 3. Mars and Saturn
        // are moved away from the Sun for the other cases.
        lon[kSun] = c.body == kMars ? 350.0 : 200.0;
        lon[kMars] = 290.0;
        lon[kSaturn] = 320.0;
        double body = lon[kSun] + c.offset;
        if (body >= 360.0) body -= 360.0;
        lon[static_cast<size_t>(c.body)] = body;
        EXPECT_EQ((Flags(Analysed(lon), c.body) & kFlagCombust) != 0, c.combust) << c.label;
    }
}

TEST(SmallAnalyseTest, PlacementDebilitationAndOwnSign) {
    auto lon = kSpread;
    lon[kAscendant] = 15.5;        // Aries rising
    lon[kMars] = 167.5;            // Virgo: 6th house
    lon[kSun] = 197.5 + 2.0;       // Libra: debilitated (and 7th house)
    lon[kSaturn] = 137.5 + 150.0;  // Capricorn: own sign
    lon[kVenus] = 137.5;
    const SmallChart chart = Analysed(lon);
    // With Aries rising, Virgo is the 6th house, and that placement sets both the placement flag
    // and weakness.
    EXPECT_EQ(Flags(chart, kMars) & (kFlagBadPlacement | kFlagWeak), kFlagBadPlacement | kFlagWeak);
    EXPECT_EQ(Flags(chart, kSun) & (kFlagDebilitated | kFlagWeak), kFlagDebilitated | kFlagWeak);
    // Saturn at 287.5 is in Capricorn.
    EXPECT_NE(Flags(chart, kSaturn) & kFlagOwnSign, 0);
    EXPECT_EQ(chart.analysis.status[kSun], kStatusWeak);
}

TEST(SmallAnalyseTest, WeakDispositorPassesAlongAChain) {
    // Moon debilitated in Scorpio -> Jupiter in Cancer (the Moon's
    // mooltrikona) -> Sun in Sagittarius (Jupiter's): the Sun comes before
    // Jupiter in a sweep, so only a second sweep reaches it.
    auto lon = kSpread;
    lon[kAscendant] = 75.0;  // Gemini rising: only the nodes are functional malefics
    lon[kMoon] = 222.5;      // Scorpio
    lon[kJupiter] = 102.5;   // Cancer
    lon[kSun] = 252.5;       // Sagittarius
    lon[kRahu] = 330.0;
    lon[kKetu] = 150.0;
    const SmallChart chart = Analysed(lon);
    EXPECT_NE(Flags(chart, kMoon) & kFlagDebilitated, 0);
    // Jupiter takes the flag from the debilitated Moon, and the Sun then takes it from Jupiter.
    EXPECT_NE(Flags(chart, kJupiter) & kFlagWeakDispositor, 0);
    EXPECT_NE(Flags(chart, kSun) & kFlagWeakDispositor, 0);
    EXPECT_EQ(chart.analysis.status[kSun], kStatusWeak);
}

TEST(SmallAnalyseTest, FunctionalMaleficWithinOneDegreeWeakens) {
    // Aries rising: Mercury is a functional malefic.
    auto lon = kSpread;
    // With Mercury, a functional malefic, 0.8 degrees from Jupiter, Jupiter is weakened.
    lon[kMercury] = lon[kJupiter] + 0.8;
    SmallChart chart = Analysed(lon);
    EXPECT_NE(Flags(chart, kJupiter) & kFlagWeak, 0);
    EXPECT_EQ(chart.analysis.status[kMercury], kStatusFunctionalMalefic);
    // At 1.5 degrees Mercury is still conjunct Jupiter within 5, but it no longer weakens it.
    lon[kMercury] = lon[kJupiter] + 1.5;
    chart = Analysed(lon);
    EXPECT_TRUE(HasBit(chart.analysis.conjunctMask[kJupiter], kMercury));
    EXPECT_EQ(Flags(chart, kJupiter) & kFlagWeak, 0);
}

TEST(SmallAnalyseTest, MostEffectivePoints) {
    auto lon = kSpread;
    lon[kAscendant] = 345.0;
    lon[kVenus] = 17.0;  // 2 deg past the MEP of house 1 at 15
    lon[kMars] = 158.0;  // 7 deg before the MEP of house 6 at 165
    const SmallChart chart = Analysed(lon);
    // mepPoints[k] is the Ascendant plus 30k, reduced, so index 1 is 345 + 30 = 15.
    EXPECT_DOUBLE_EQ(chart.analysis.mepPoints[0], 345.0);
    EXPECT_DOUBLE_EQ(chart.analysis.mepPoints[1], 15.0);
    EXPECT_EQ(chart.analysis.mepHouse[kVenus - 1], 1);
    // mepHouse holds the mepPoints index. Venus 2 degrees past point 1 gives 100 - 40 = 60.
    EXPECT_EQ(chart.analysis.mepStrength[kVenus - 1], 60);
    // -1 marks a body near no point: Mars is 7 degrees off.
    EXPECT_EQ(chart.analysis.mepHouse[kMars - 1], -1);
}

TEST(SmallTransitAnalyseTest, TransitContacts) {
    // The natal chart is analysed first, and its mepPoints come from the natal Ascendant.
    const SmallChart natal = Analysed(kSpread);
    auto tl = kSpread;
    for (double& x : tl) x = 0.0;
    tl[kSun] = kSpread[kMoon] + 3.0;               // on the natal Moon
    tl[kSaturn] = kSpread[kJupiter] + 1.0;         // on the natal Jupiter
    tl[kMars] = kSpread[kAscendant] + 90.0 + 1.0;  // 1 deg past the MEP of house 4
    tl[kJupiter] = kSpread[kVenus] + 180.0 - 2.0;  // 7th aspect onto the natal Venus
    tl[kRahu] = 357.0;
    tl[kKetu] = 177.0;
    const SmallChart transit = ChartWithLongitudes(tl);
    const SmallTransitAnalysis t = SmallTransitAnalyse(natal, transit);
    // Transit masks are indexed by the transit body, with bits for natal bodies. The Sun 3 degrees
    // past the natal Moon gives 40.
    EXPECT_TRUE(HasBit(t.conjunctMask[kSun], kMoon));
    EXPECT_EQ(t.conjunctStrength[kSun], 40);
    EXPECT_TRUE(HasBit(t.conjunctMask[kSaturn], kJupiter));
    EXPECT_EQ(t.mepHouse[kMars - 1], 3);
    // 1 degree past mepPoints[3] gives 80.
    EXPECT_EQ(t.mepStrength[kMars - 1], 80);
    EXPECT_TRUE(HasBit(t.aspectMask[kJupiter], kVenus));
    EXPECT_DOUBLE_EQ(t.mepPoints[0], kSpread[kAscendant]);
}

TEST(SmallTransitAnalyseTest, ConjunctionAcrossZeroAries) {
    auto nl = kSpread;
    nl[kMercury] = 2.0;
    const SmallChart natal = Analysed(nl);
    auto tl = kSpread;
    tl[kVenus] = 358.5;  // 3.5 deg behind the natal Mercury
    const SmallTransitAnalysis t = SmallTransitAnalyse(natal, ChartWithLongitudes(tl));
    EXPECT_TRUE(HasBit(t.conjunctMask[kVenus], kMercury));
    // From 358.5 to 2.0 is 3.5 degrees across 0 Aries, which gives 30.
    EXPECT_EQ(t.conjunctStrength[kVenus], 30);
}

struct DegreeStrengthCase {
    const char* label;
    double a, b;
    int32_t expected;
};

TEST(SignDegreeStrengthTest, ClosenessByDegreeInSign) {
    // Only the degree within the sign counts. 10.5 and 40.5 are both 10.5 in their signs, so the
    // strength is 100. 29 and 31 give 29 against 1, 28 apart, so 0.
    const DegreeStrengthCase cases[] = {
        {"same degree in different signs", 10.5, 40.5, 100},
        {"1.5 deg apart", 10.5, 42.0, 70},
        {"5 deg apart", 10.0, 15.0, 0},
        {"across a sign boundary counts by degree in sign", 29.0, 31.0, 0},
    };
    for (const auto& c : cases) {
        SmallBody a;
        SmallBody b;
        a.longitude = c.a;
        b.longitude = c.b;
        EXPECT_EQ(SignDegreeStrength(a, b), c.expected) << c.label;
        // Swapping the arguments gives the same value.
        EXPECT_EQ(SignDegreeStrength(b, a), c.expected) << c.label;
    }
}

}  // namespace
}  // namespace tilvara
