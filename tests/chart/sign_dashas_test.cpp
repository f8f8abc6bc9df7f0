#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "chart/dasha_systems.h"
#include "chart/sign_dasha_rules.h"
#include "chart/sign_dashas.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

using namespace jaimini;

constexpr double kBirth = 2447892.75;  // any day number
constexpr int32_t kSign = 108000;      // arc-seconds in a sign
constexpr int32_t kDegree = 3600;

enum Sign : int { Ar, Ta, Ge, Cn, Le, Vi, Li, Sc, Sg, Cp, Aq, Pi };
using Placement = std::array<int, 9>;  // signs of Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, Ketu

// A chart with the Ascendant at 15 degrees of its sign and body b at 2b+1
// degrees of its sign (Sun 3, Moon 5, Mars 7, Mercury 9, Jupiter 11, Venus
// 13, Saturn 15), the nodes both at 17 degrees.
ChartRecord MakeChart(int ascendant, const Placement& signs) {
    ChartRecord chart;
    chart.dayNumber = kBirth;
    chart.positionSeconds[0] = ascendant * kSign + 15 * kDegree;
    for (int b = kSun; b <= kKetu; ++b) {
        const int degrees = b >= kRahu ? 17 : 2 * b + 1;
        chart.positionSeconds[b] = signs[static_cast<size_t>(b - 1)] * kSign + degrees * kDegree;
    }
    return chart;
}

// The worked chart: Aries rising; Sun Leo, Moon Taurus, Mars Gemini,
// Mercury Virgo, Jupiter Cancer, Venus Libra, Saturn Capricorn, Rahu
// Sagittarius, Ketu Gemini.
//
// Chara: the ninth sign, Sagittarius, is odd-footed, so the dashas run
// forward from Aries.  Years, counted forward from odd-footed and backward
// from even-footed signs, minus one:
//   Aries    Mars in Gemini          Ar Ta Ge            3-1 = 2
//   Taurus   Venus in Libra          Ta .. Li            6-1 = 5
//   Gemini   Mercury in Virgo        Ge Cn Le Vi         4-1 = 3, exalted +1 = 4
//   Cancer   Moon in Taurus          Cn Ge Ta (back)     3-1 = 2, exalted +1 = 3
//   Leo, Virgo, Libra, Capricorn: lord at home            12
//   Scorpio  Mars and Ketu both in Gemini                Sc .. Ge 8-1 = 7
//   Sagitt.  Jupiter in Cancer       Sg .. Cn            8-1 = 7, exalted +1 = 8
//   Aquarius Saturn Cp 15 deg, Rahu Sg 17 deg: neither has company or
//            exaltation, Rahu is further on          Aq Cp Sg (back) 3-1 = 2
//   Pisces   Jupiter in Cancer       Pi .. Cn (back)     9-1 = 8, exalted +1 = 9
// The second cycle has 12 minus those years; Leo, Virgo, Libra and
// Capricorn have none in it.
ChartRecord WorkedChart() { return MakeChart(Ar, {Le, Ta, Ge, Vi, Cn, Li, Cp, Sg, Ge}); }

TEST(SignDashaRulesTest, CharaDirectionByTheNinthSign) {
    // Forward when the ninth sign is Aries, Taurus, Gemini, Libra, Scorpio or
    // Sagittarius.
    const int expected[12] = {1, -1, -1, -1, 1, 1, 1, -1, -1, -1, 1, 1};
    for (int asc = 0; asc < 12; ++asc) EXPECT_EQ(CharaDirection(asc), expected[asc]) << asc;
}

TEST(SignDashaRulesTest, Years) {
    struct Row {
        const char* name;
        Placement signs;
        int dashaSign;
        int years;
    };
    const Row rows[] = {
        {"odd-footed counts forward: Aries, Mars in Leo", {Ta, Ge, Le, Vi, Cn, Li, Cp, Sg, Ge}, Ar, 4},
        {"even-footed counts back: Cancer, Moon in Leo", {Ta, Le, Le, Vi, Sg, Li, Cp, Sg, Ge}, Cn, 11},
        {"lord at home, 0 becomes 12: Leo", {Le, Ta, Ge, Vi, Cn, Li, Cp, Sg, Ge}, Le, 12},
        {"lord exalted at home stays 12: Virgo", {Le, Ta, Ge, Vi, Cn, Li, Cp, Sg, Ge}, Vi, 12},
        {"exalted lord adds one: Sagittarius", {Le, Ta, Ge, Vi, Cn, Li, Cp, Sg, Ge}, Sg, 8},
        {"debilitated lord takes one: Pisces", {Le, Ta, Ge, Vi, Cp, Li, Cp, Sg, Ge}, Pi, 1},
        {"debilitated next sign leaves none: Sagittarius", {Le, Ta, Ge, Vi, Cp, Li, Cp, Sg, Ge}, Sg, 0},
        // Scorpio, lords Mars and Ketu.
        {"Mars at home: count to Ketu (debilitated)", {Le, Ta, Sc, Vi, Cn, Li, Cp, Sc, Ta}, Sc, 5},
        {"Ketu at home: count to Mars", {Le, Ta, Ge, Vi, Cn, Li, Cp, Ta, Sc}, Sc, 7},
        {"both at home", {Le, Ta, Sc, Vi, Cn, Li, Cp, Ta, Sc}, Sc, 12},
        {"Mars has company (Sun)", {Ge, Ta, Ge, Vi, Cn, Li, Cp, Vi, Pi}, Sc, 7},
        {"Ketu has company (Sun)", {Pi, Ta, Ge, Vi, Cn, Li, Cp, Vi, Pi}, Sc, 4},
        {"Mars exalted", {Sg, Ta, Cp, Vi, Cn, Li, Ar, Aq, Le}, Sc, 3},
        {"further advanced: Ketu 17 deg over Mars 7 deg", {Le, Ta, Ge, Vi, Cn, Li, Cp, Vi, Pi}, Sc, 4},
        // Aquarius, lords Saturn and Rahu.
        {"Saturn at home: count back to Rahu", {Le, Ta, Ge, Vi, Cn, Li, Aq, Le, Aq}, Aq, 6},
        {"Rahu has company (Moon): count back to Ta, exalted", {Le, Ta, Ge, Vi, Cn, Li, Cp, Ta, Sc}, Aq, 10},
    };
    for (const Row& row : rows) {
        const ChartRecord chart = MakeChart(Ar, row.signs);
        EXPECT_EQ(SignDashaYears(chart, row.dashaSign), row.years) << row.name;
    }
}

TEST(SignDashaRulesTest, SignAspects) {
    // Aries (movable) aspects Leo, Scorpio, Aquarius but not Taurus; Taurus
    // (fixed) aspects Cancer, Libra, Capricorn but not Aries; Gemini (dual)
    // aspects Virgo, Sagittarius, Pisces.
    std::string seen;
    for (int from : {Ar, Ta, Ge}) {
        for (int to = 0; to < 12; ++to) seen += SignAspects(from, to) ? std::to_string(to) + " " : "";
        seen += "| ";
    }
    EXPECT_EQ(seen, "4 7 10 | 3 6 9 | 5 8 11 | ");
}

TEST(SignDashaRulesTest, StrongerOfAriesAndLibra) {
    // Jupiter, Mercury and the nodes sit in dual signs, so they aspect
    // neither Aries nor Libra unless a row moves them.
    struct Row {
        const char* name;
        Placement signs;
        int stronger;
    };
    const Row rows[] = {
        {"more bodies: Sun in Libra", {Li, Ta, Vi, Ge, Sg, Pi, Cp, Ge, Sg}, Li},
        {"Aries's lord Mars aspects it from Leo", {Cn, Cn, Le, Ge, Sg, Vi, Cp, Ge, Sg}, Ar},
        {"Libra's lord Venus aspects it from Taurus", {Cn, Cn, Vi, Ge, Sg, Ta, Cp, Ge, Sg}, Li},
        {"exalted Sun in Aries against the Moon in Libra", {Ar, Li, Vi, Ge, Sg, Pi, Cp, Ge, Sg}, Ar},
        {"exalted Saturn in Libra against the Moon in Aries", {Cn, Ar, Vi, Ge, Sg, Pi, Li, Ge, Sg}, Li},
        {"only Aries's lord in an even sign", {Cn, Cn, Vi, Ge, Sg, Sg, Cp, Ge, Sg}, Ar},
        {"only Libra's lord in an even sign", {Cn, Cn, Ge, Ge, Sg, Pi, Cp, Ge, Sg}, Li},
        {"both lords crossed: Venus 13 deg beats Mars 7 deg", {Cn, Cn, Vi, Ge, Sg, Pi, Cp, Ge, Sg}, Li},
    };
    for (const Row& row : rows) {
        const ChartRecord chart = MakeChart(Ar, row.signs);
        EXPECT_EQ(StrongerSign(chart, Ar, Li), row.stronger) << row.name;
        EXPECT_EQ(StrongerSign(chart, Li, Ar), row.stronger) << row.name << " (swapped)";
    }
    // Dual over fixed when everything else is equal: Gemini and Leo empty,
    // their lords Mercury and Sun both in odd signs and unaspecting.
    const ChartRecord chart = MakeChart(Ar, {Aq, Cn, Cn, Aq, Ta, Ta, Ta, Ta, Sc});
    EXPECT_EQ(StrongerSign(chart, Ge, Le), Ge);
}

TEST(SignDashaRulesTest, NarayanaOrder) {
    struct Row {
        const char* name;
        int seed;
        int saturn;
        int ketu;
        std::array<int, 12> order;
    };
    const Row rows[] = {
        {"movable odd: in turn forward", Ar, Cp, Ge, {Ar, Ta, Ge, Cn, Le, Vi, Li, Sc, Sg, Cp, Aq, Pi}},
        {"movable even: in turn backward", Cn, Cp, Ge, {Cn, Ge, Ta, Ar, Pi, Aq, Cp, Sg, Sc, Li, Vi, Le}},
        {"fixed even: every sixth backward", Ta, Cp, Ge, {Ta, Sg, Cn, Aq, Vi, Ar, Sc, Ge, Cp, Le, Pi, Li}},
        {"fixed odd: every sixth forward", Le, Cp, Ge, {Le, Cp, Ge, Sc, Ar, Vi, Aq, Cn, Sg, Ta, Li, Pi}},
        {"dual odd: kendras forward, each with its 9th and 5th",
         Ge,
         Cp,
         Ta,
         {Ge, Aq, Li, Vi, Ta, Cp, Sg, Le, Ar, Pi, Sc, Cn}},
        {"dual even: backward", Pi, Cp, Ge, {Pi, Cn, Sc, Sg, Ar, Le, Vi, Cp, Ta, Ge, Li, Aq}},
        {"Saturn in the seed: in turn forward", Ta, Ta, Ge, {Ta, Ge, Cn, Le, Vi, Li, Sc, Sg, Cp, Aq, Pi, Ar}},
        {"Ketu in the seed: the other way", Ta, Cp, Ta, {Ta, Li, Pi, Le, Cp, Ge, Sc, Ar, Vi, Aq, Cn, Sg}},
        {"Ketu and Saturn: Ketu rules", Ar, Ar, Ar, {Ar, Pi, Aq, Cp, Sg, Sc, Li, Vi, Le, Cn, Ge, Ta}},
    };
    for (const Row& row : rows) {
        const ChartRecord chart = MakeChart(Ar, {Le, Le, Le, Le, Le, Le, row.saturn, (row.ketu + 6) % 12, row.ketu});
        EXPECT_EQ(NarayanaOrder(chart, row.seed), row.order) << row.name;
    }
}

TEST(SignDashaTest, CharaOnTheWorkedChart) {
    const ChartRecord chart = WorkedChart();
    const int years[12] = {2, 5, 4, 3, 12, 12, 12, 7, 8, 12, 2, 9};
    for (int s = 0; s < 12; ++s) EXPECT_EQ(SignDashaYears(chart, s), years[s]) << s;

    const std::vector<SignDashaPeriod> periods = CharaDashaPeriods(chart, 2, kBirth + 150 * 365.25);
    std::vector<SignDashaPeriod> maha;
    for (const SignDashaPeriod& p : periods)
        if (p.level == 1) maha.push_back(p);
    // First cycle Aries .. Pisces, then the second with 12 minus the years,
    // Leo, Virgo, Libra and Capricorn left out, then the first again until
    // the last period to start before the requested day.
    const int signs[] = {Ar, Ta, Ge, Cn, Le, Vi, Li, Sc, Sg, Cp, Aq, Pi, Ar, Ta, Ge, Cn, Sc, Sg, Aq, Pi, Ar, Ta};
    const int startYears[] = {0,  2,  7,  11,  14,  26,  38,  50,  57,  65,  77,
                              79, 88, 98, 105, 113, 122, 127, 131, 141, 144, 146};
    ASSERT_EQ(maha.size(), std::size(signs));
    for (size_t i = 0; i < maha.size(); ++i) {
        EXPECT_EQ(maha[i].signs[0], signs[i]) << i;
        EXPECT_DOUBLE_EQ(maha[i].start, kBirth + startYears[i] * 365.25) << i;
    }
    // Aries's antardashas: Taurus first, Aries last, each a twelfth of 2 years.
    ASSERT_EQ(periods[1].level, 2);
    EXPECT_EQ(periods[1].signs[0], Ar);
    EXPECT_EQ(periods[1].signs[1], Ta);
    EXPECT_EQ(periods[12].signs[1], Ar);
    EXPECT_DOUBLE_EQ(periods[1].end - periods[1].start, 2 * 365.25 / 12);
}

TEST(SignDashaTest, CharaBackwardSubPeriods) {
    // Taurus rising: the ninth sign, Capricorn, is even-footed, so the
    // dashas run backward from Taurus and each antardasha sequence starts at
    // the sign before its mahadasha's.
    const ChartRecord chart = MakeChart(Ta, {Le, Ta, Ge, Vi, Cn, Li, Cp, Sg, Ge});
    const std::vector<SignDashaPeriod> periods = CharaDashaPeriods(chart, 2, kBirth);
    ASSERT_EQ(periods.size(), 13u);  // one mahadasha and its twelve antardashas
    EXPECT_EQ(periods[0].signs[0], Ta);
    EXPECT_EQ(periods[1].signs[1], Ar);
    EXPECT_EQ(periods[2].signs[1], Pi);
    EXPECT_EQ(periods[12].signs[1], Ta);
    // Taurus: Venus in Libra, counted forward Ta .. Li = 6, minus one.
    EXPECT_DOUBLE_EQ(periods[0].end, kBirth + 5 * 365.25);
}

TEST(SignDashaTest, NarayanaOnTheWorkedChart) {
    const ChartRecord chart = WorkedChart();
    // Aries is empty, Libra holds Venus: the dashas start from Libra, a
    // movable odd sign, and run forward in turn.
    EXPECT_EQ(NarayanaSeed(chart), Li);
    ChartRecord day360 = chart;
    day360.dashaYear = kDashaYear360;
    const std::vector<SignDashaPeriod> periods = NarayanaDashaPeriods(day360, 2, kBirth + 30 * 360.0);
    std::vector<SignDashaPeriod> maha;
    for (const SignDashaPeriod& p : periods)
        if (p.level == 1) maha.push_back(p);
    // Libra 12, Scorpio 7, Sagittarius 8, Capricorn 12 years of 360 days.
    ASSERT_EQ(maha.size(), 4u);
    const int signs[] = {Li, Sc, Sg, Cp};
    const int startYears[] = {0, 12, 19, 27};
    for (size_t i = 0; i < maha.size(); ++i) {
        EXPECT_EQ(maha[i].signs[0], signs[i]) << i;
        EXPECT_DOUBLE_EQ(maha[i].start, kBirth + startYears[i] * 360.0) << i;
    }
    // Libra's antardashas: its lord Venus is in Libra, the seventh's lord
    // Mars in Gemini with Ketu; Gemini holds more bodies, is odd (forward)
    // but holds Ketu, so they run backward from Gemini.
    EXPECT_EQ(NarayanaSubOrder(chart, Li), (std::array<int, 12>{Ge, Ta, Ar, Pi, Aq, Cp, Sg, Sc, Li, Vi, Le, Cn}));
    EXPECT_EQ(periods[1].signs[1], Ge);
    EXPECT_EQ(periods[2].signs[1], Ta);
}

// Two charts of P.V.R. Narasimha Rao, "Vedic Astrology: An Integrated
// Approach", chapter 18 (Narayana dasa): Example 66 (chart 23, born 8 August
// 1912) and Exercise 27 (chart 21, born 25 November 1960), with the signs of
// the Ascendant and the bodies and the dasha signs and years the book gives
// (as transcribed in the test tables of the PyJHora project).
TEST(SignDashaTest, NarayanaPublishedExamples) {
    struct Row {
        const char* name;
        int ascendant;
        Placement signs;
        std::vector<std::pair<int, int>> dashas;  // sign, years
    };
    const Row rows[] = {
        // Aquarius rising, Leo (three bodies) is stronger: a fixed odd sign,
        // every sixth sign forward.
        {"Example 66", Aq, {Cn, Ta, Le, Le, Sc, Le, Ta, Pi, Vi}, {{Le, 1},  {Cp, 8}, {Ge, 2},  {Sc, 9},  {Ar, 4},
                                                                  {Vi, 1},  {Aq, 9}, {Cn, 3},  {Sg, 11}, {Ta, 3},
                                                                  {Li, 10}, {Pi, 4}, {Le, 11}, {Cp, 4},  {Ge, 10},
                                                                  {Sc, 3},  {Ar, 8}, {Vi, 11}, {Aq, 3},  {Cn, 9}}},
        // Leo rising, Aquarius (Moon and Ketu) is stronger; Ketu in it turns
        // the every-sixth-sign order backward.
        {"Exercise 27", Le, {Sc, Aq, Ge, Li, Sg, Sg, Sg, Le, Aq}, {{Aq, 2},  {Vi, 11}, {Ar, 2},  {Sc, 3}, {Ge, 4},
                                                                   {Cp, 1},  {Le, 9},  {Pi, 3},  {Li, 2}, {Ta, 7},
                                                                   {Sg, 12}, {Cn, 5},  {Aq, 10}, {Vi, 1}, {Ar, 10},
                                                                   {Sc, 9},  {Ge, 8},  {Cp, 11}, {Le, 3}, {Pi, 9}}},
    };
    for (const Row& row : rows) {
        const ChartRecord chart = MakeChart(row.ascendant, row.signs);
        const std::vector<SignDashaPeriod> periods = NarayanaDashaPeriods(chart, 1, kBirth + 150 * 365.25);
        ASSERT_GE(periods.size(), row.dashas.size()) << row.name;
        for (size_t i = 0; i < row.dashas.size(); ++i) {
            EXPECT_EQ(periods[i].signs[0], row.dashas[i].first) << row.name << " dasha " << i;
            EXPECT_DOUBLE_EQ(periods[i].end - periods[i].start, row.dashas[i].second * 365.25)
                << row.name << " dasha " << i;
        }
    }
}

// Every level tiles time: the mahadashas follow each other from the birth
// past the requested day, and every period's twelve children split it into
// equal parts whose boundaries are shared exactly.
void ExpectTiling(const std::vector<SignDashaPeriod>& periods, int levels, double untilDay, const char* name) {
    ASSERT_FALSE(periods.empty()) << name;
    EXPECT_EQ(periods.front().level, 1) << name;
    EXPECT_EQ(periods.front().start, kBirth) << name;
    std::vector<const SignDashaPeriod*> open;  // the chain of parents of the current period
    std::vector<int> children;                 // children seen of each open parent
    const SignDashaPeriod* lastMaha = nullptr;
    std::vector<const SignDashaPeriod*> lastChild;
    auto close = [&]() {
        const SignDashaPeriod* parent = open.back();
        if (parent->level < levels) {
            EXPECT_EQ(children.back(), 12) << name;
            if (lastChild.back() != nullptr) {
                EXPECT_EQ(lastChild.back()->end, parent->end) << name;
            }
        }
        open.pop_back();
        children.pop_back();
        lastChild.pop_back();
    };
    for (const SignDashaPeriod& p : periods) {
        ASSERT_GE(p.level, 1);
        ASSERT_LE(p.level, levels);
        ASSERT_GT(p.end, p.start) << name;
        while (!open.empty() && open.back()->level >= p.level) close();
        if (p.level == 1) {
            if (lastMaha != nullptr) {
                ASSERT_EQ(p.start, lastMaha->end) << name;
            }
            lastMaha = &p;
        } else {
            ASSERT_FALSE(open.empty());
            const SignDashaPeriod& parent = *open.back();
            ASSERT_EQ(p.level, parent.level + 1) << name;
            for (int k = 0; k < parent.level; ++k)
                ASSERT_EQ(p.signs[static_cast<size_t>(k)], parent.signs[static_cast<size_t>(k)]);
            ASSERT_EQ(p.start, children.back() == 0 ? parent.start : lastChild.back()->end) << name;
            ASSERT_NEAR(p.end - p.start, (parent.end - parent.start) / 12, 1e-6) << name;
            ++children.back();
            lastChild.back() = &p;
        }
        open.push_back(&p);
        children.push_back(0);
        lastChild.push_back(nullptr);
    }
    while (!open.empty()) close();
    EXPECT_GE(lastMaha->end, untilDay) << name;
}

TEST(SignDashaTest, PeriodsTileTimeAtEveryLevel) {
    const double untilDay = kBirth + 100 * 365.25;
    const ChartRecord charts[] = {WorkedChart(), MakeChart(Ta, {Le, Ta, Ge, Vi, Cp, Li, Cp, Sg, Ge}),
                                  MakeChart(Sc, {Ar, Cn, Sc, Pi, Ge, Ta, Aq, Le, Aq})};
    for (const ChartRecord& chart : charts) {
        for (int levels : {1, 3, 5}) {
            ExpectTiling(CharaDashaPeriods(chart, levels, untilDay), levels, untilDay, "Chara");
            ExpectTiling(NarayanaDashaPeriods(chart, levels, untilDay), levels, untilDay, "Narayana");
        }
    }
}

// The common list of every system keeps each period in a smaller form (no
// end of its own): handed out again, every start, end, level and sign is
// the sign dasha's own period, to the same double.
TEST(SignDashaTest, TheCommonListGivesBackEveryOwnPeriod) {
    const ChartRecord chart = WorkedChart();
    const double until = kBirth + 100 * 365.25;
    for (int levels = 1; levels <= 5; levels += 2) {
        for (const bool chara : {true, false}) {
            SCOPED_TRACE(std::string(chara ? "chara " : "narayana ") + std::to_string(levels));
            const std::vector<SignDashaPeriod> own = chara ? CharaDashaPeriods(chart, levels, until)
                                                           : NarayanaDashaPeriods(chart, levels, until);
            const DashaPeriodList list = chara ? CharaSystemPeriods(chart, levels, until)
                                               : NarayanaSystemPeriods(chart, levels, until);
            ASSERT_EQ(list.size(), own.size());
            size_t i = 0;
            for (const SystemDashaPeriod& p : list) {
                const SignDashaPeriod& o = own[i];
                ASSERT_EQ(p.start, o.start) << i;
                ASSERT_EQ(p.end, o.end) << i;
                ASSERT_EQ(p.level, o.level) << i;
                for (size_t l = 0; l < 5; ++l) {
                    ASSERT_EQ(p.lords[l], l < static_cast<size_t>(o.level) ? o.signs[l] : 0) << i;
                }
                ++i;
            }
        }
    }
}

TEST(SignDashaTest, LevelsOutOfRangeAreClamped) {
    const ChartRecord chart = WorkedChart();
    EXPECT_EQ(CharaDashaPeriods(chart, 0, kBirth).size(), 1u);
    EXPECT_EQ(CharaDashaPeriods(chart, 9, kBirth).size(), CharaDashaPeriods(chart, 5, kBirth).size());
    // A day that is no number still gives a bounded list.
    EXPECT_LT(NarayanaDashaPeriods(chart, 1, std::numeric_limits<double>::infinity()).size(), 30u);
    // A moment ages away is not followed further than a thousand years.
    const std::vector<SignDashaPeriod> far = CharaDashaPeriods(chart, 1, kBirth + 1e9);
    EXPECT_GE(far.back().end, kBirth + 1000 * 365.25);
    EXPECT_LT(far.back().start, kBirth + 1000 * 365.25);
}

}  // namespace
}  // namespace vantaro
