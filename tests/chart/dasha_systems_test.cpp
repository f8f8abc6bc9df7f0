#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "chart/dasha.h"
#include "chart/dasha_systems.h"
#include "chart/names.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

constexpr double kBirth = 2447892.75;  // any day number
constexpr int32_t kStar = 48000;       // one nakshatra, arc-seconds
constexpr double kJulianYear = 365.25;

// A listing's periods as values, for tests that keep pointers to them.
std::vector<SystemDashaPeriod> All(const DashaPeriodList& list) { return {list.begin(), list.end()}; }

ChartRecord BirthWithMoon(int32_t moonSeconds, int dashaYear = kDashaYear36525) {
    ChartRecord chart;
    chart.dayNumber = kBirth;
    chart.positionSeconds[kMoon] = moonSeconds;
    chart.dashaYear = dashaYear;
    return chart;
}

TEST(DashaSystemsTest, NamesKindsAndTotals) {
    // The thirteen systems with their command-line names, in listing order.
    const char* names[] = {"vimshottari",      "yogini",     "ashtottari",        "shodashottari",   "dwadashottari",
                           "panchottari",      "shatabdika", "chaturashiti-sama", "dwisaptati-sama", "shashtihayani",
                           "shattrimsha-sama", "chara",      "narayana"};
    // Each cycle's years: the name of the system says it (vimsha 120, ashtottara
    // 108, shodasha-uttara 116, dwadasha-uttara 112, pancha-uttara 105, shata
    // 100, chaturashiti 84, dwisaptati 72, shashti 60, shattrimsha 36); Yogini 36.
    const int totals[] = {120, 36, 108, 116, 112, 105, 100, 84, 72, 60, 36, 0, 0};
    const int lordCounts[] = {9, 8, 8, 8, 8, 7, 7, 7, 8, 8, 8, 0, 0};
    ASSERT_EQ(DashaSystems().size(), 13u);
    for (size_t i = 0; i < DashaSystems().size(); ++i) {
        const DashaSystemInfo& info = DashaSystems()[i];
        EXPECT_STREQ(info.name, names[i]);
        EXPECT_EQ(DashaSystemNamed(info.name), info.system);
        EXPECT_EQ(info.kind, i < 11 ? DashaSystemKind::kNakshatra : DashaSystemKind::kSign) << info.name;
        EXPECT_EQ(DashaSystemTotalYears(info.system), totals[i]) << info.name;
        EXPECT_EQ(DashaSystemLordCount(info.system), lordCounts[i]) << info.name;
        std::set<int> lords;
        for (int p = 0; p < DashaSystemLordCount(info.system); ++p) lords.insert(DashaSystemLord(info.system, p));
        EXPECT_EQ(static_cast<int>(lords.size()), lordCounts[i]) << info.name << ": a lord repeated";
    }
    EXPECT_FALSE(DashaSystemNamed("Yogini"));
    EXPECT_FALSE(DashaSystemNamed(""));
    EXPECT_EQ(DashaLordName(DashaSystem::kYogini, kRahu), "Rahu");
    EXPECT_EQ(DashaPeriodName(DashaSystem::kYogini, kRahu), "Sankata");
    EXPECT_EQ(DashaPeriodName(DashaSystem::kAshtottari, kRahu), "Rahu");
    EXPECT_EQ(DashaLordName(DashaSystem::kChara, 11), "Pisces");
}

// Hand-worked first lords and balances at birth.  Moon positions are given as
// star k (0 Ashwini .. 26 Revati) and the fraction of it passed.
struct BalanceCase {
    const char* name;
    DashaSystem system;
    int star;
    double passed;   // part of the Moon's star passed at birth
    int firstLord;   // body
    double balance;  // dasha years left at birth
};

const BalanceCase kBalanceCases[] = {
    // Yogini: n = 1, (1 + 3) mod 8 = 4, Bhramari (Mars, 4 years); half the star
    // passed leaves 2 years.
    {"yogini Ashwini", DashaSystem::kYogini, 0, 0.5, kMars, 2.0},
    // n = 6 Ardra: 9 mod 8 = 1, Mangala (Moon, 1 year), a quarter passed: 0.75.
    {"yogini Ardra", DashaSystem::kYogini, 5, 0.25, kMoon, 0.75},
    // n = 5 Mrigashira: 8 mod 8 = 0 counts as 8, Sankata (Rahu, 8 years).
    {"yogini Mrigashira", DashaSystem::kYogini, 4, 0.0, kRahu, 8.0},
    // n = 27 Revati: 30 mod 8 = 6, Ulka (Saturn, 6 years); 0.9 passed: 0.6.
    {"yogini Revati", DashaSystem::kYogini, 26, 0.9, kSaturn, 0.6},
    // Ashtottari: Ardra is the first of the Sun's four stars; a quarter of it
    // passed is 1/16 of the group: 15/16 x 6 = 5.625 years left.
    {"ashtottari Ardra", DashaSystem::kAshtottari, 5, 0.25, kSun, 5.625},
    // Ashlesha, the Sun's last star, half passed: (3.5 / 4) of the group passed,
    // 0.125 x 6 = 0.75 years left.
    {"ashtottari Ashlesha", DashaSystem::kAshtottari, 8, 0.5, kSun, 0.75},
    // Bharani, Rahu's fourth star across Revati/Ashwini (U.Bhadrapada, Revati,
    // Ashwini, Bharani), half passed: 3.5 / 4 passed, 0.125 x 12 = 1.5.
    {"ashtottari Bharani", DashaSystem::kAshtottari, 1, 0.5, kRahu, 1.5},
    // Krittika opens Venus's three stars: nothing passed, 21 years.
    {"ashtottari Krittika", DashaSystem::kAshtottari, 2, 0.0, kVenus, 21.0},
    // Shodashottari: Pushya is the Sun's (11 years).
    {"shodashottari Pushya", DashaSystem::kShodashottari, 7, 0.0, kSun, 11.0},
    // Ashwini is 20 stars after Pushya: 20 mod 8 = 4, Ketu (15); 3/4 passed: 3.75.
    {"shodashottari Ashwini", DashaSystem::kShodashottari, 0, 0.75, kKetu, 3.75},
    // Magha, two after Pushya: Jupiter (13); half passed: 6.5.
    {"shodashottari Magha", DashaSystem::kShodashottari, 9, 0.5, kJupiter, 6.5},
    // Dwadashottari counts backwards from Revati (Sun): Ashwini is 26 back,
    // 26 mod 8 = 2, Ketu (11).
    {"dwadashottari Revati", DashaSystem::kDwadashottari, 26, 0.0, kSun, 7.0},
    {"dwadashottari Ashwini", DashaSystem::kDwadashottari, 0, 0.5, kKetu, 5.5},
    // Panchottari from Anuradha (Sun 12): Ashwini is 11 on, 11 mod 7 = 4, Venus (16).
    {"panchottari Anuradha", DashaSystem::kPanchottari, 16, 0.5, kSun, 6.0},
    {"panchottari Ashwini", DashaSystem::kPanchottari, 0, 0.0, kVenus, 16.0},
    // Shatabdika from Revati (Sun 5): Ashwini is the next, the Moon (5).
    {"shatabdika Ashwini", DashaSystem::kShatabdika, 0, 0.2, kMoon, 4.0},
    {"shatabdika Rohini", DashaSystem::kShatabdika, 3, 0.0, kJupiter, 20.0},
    // Chaturashiti Sama from Swati (Sun): Ashwini is 13 on, 13 mod 7 = 6, Saturn.
    {"chaturashiti Ashwini", DashaSystem::kChaturashitiSama, 0, 0.5, kSaturn, 6.0},
    // Dwisaptati Sama from Mula (Sun): Ashwini is 9 on, 9 mod 8 = 1, the Moon.
    {"dwisaptati Ashwini", DashaSystem::kDwisaptatiSama, 0, 0.0, kMoon, 9.0},
    {"dwisaptati Revati", DashaSystem::kDwisaptatiSama, 26, 0.5, kSun, 4.5},
    // Shashtihayani groups from Ashwini: Jupiter 3 stars, the Sun 4 (Rohini..),
    // ..., Rahu the last three; the balance runs over the Moon's own star.
    {"shashtihayani Ashwini", DashaSystem::kShashtihayani, 0, 0.5, kJupiter, 5.0},
    {"shashtihayani Rohini", DashaSystem::kShashtihayani, 3, 0.0, kSun, 10.0},
    {"shashtihayani Chitra", DashaSystem::kShashtihayani, 13, 0.5, kMoon, 3.0},
    {"shashtihayani Revati", DashaSystem::kShashtihayani, 26, 0.0, kRahu, 6.0},
    // Shattrimsha Sama from Shravana (Moon 1): Ashwini is 6 on, Venus (7).
    {"shattrimsha Shravana", DashaSystem::kShattrimshaSama, 21, 0.0, kMoon, 1.0},
    {"shattrimsha Ashwini", DashaSystem::kShattrimshaSama, 0, 0.5, kVenus, 3.5},
    // Vimshottari: Bharani is Venus's (20).
    {"vimshottari Bharani", DashaSystem::kVimshottari, 1, 0.25, kVenus, 15.0},
};

TEST(DashaSystemsTest, FirstLordBalanceAndFirstPeriods) {
    for (const BalanceCase& c : kBalanceCases) {
        SCOPED_TRACE(c.name);
        const ChartRecord chart = BirthWithMoon(c.star * kStar + static_cast<int32_t>(c.passed * kStar));
        const DashaBalance balance = DashaBalanceAtBirth(c.system, chart);
        EXPECT_EQ(balance.lord, c.firstLord);
        EXPECT_NEAR(balance.years, c.balance, 1e-9);
        const std::vector<SystemDashaPeriod> mahas = All(SystemDashaPeriods(c.system, chart, 1));
        ASSERT_GE(mahas.size(), 2u);
        EXPECT_EQ(mahas[0].lords[0], c.firstLord);
        // The first mahadasha ends when the balance has run out; the second
        // lasts its lord's full years.
        EXPECT_NEAR(mahas[0].end, kBirth + c.balance * kJulianYear, 1e-6);
        int secondPlace = 0;
        while (DashaSystemLord(c.system, secondPlace) != c.firstLord) ++secondPlace;
        ++secondPlace;
        EXPECT_EQ(mahas[1].lords[0], DashaSystemLord(c.system, secondPlace));
        EXPECT_NEAR(mahas[1].end - mahas[1].start, DashaSystemYears(c.system, secondPlace) * kJulianYear, 1e-6);
    }
}

// The first antardashas, worked by hand.
TEST(DashaSystemsTest, AntardashasStartFromTheMahadashaLord) {
    struct Row {
        const char* name;
        DashaSystem system;
        int32_t moon;
        int secondLord;  // the second antardasha's lord
        double firstAntarYears;
    };
    const Row rows[] = {
        // Yogini, Moon at 0 Ashwini: Bhramari (Mars 4); Bhramari/Bhramari 4 x 4 / 36
        // years, then Bhadrika (Mercury).
        {"yogini", DashaSystem::kYogini, 0, kMercury, 16.0 / 36.0},
        // Ashtottari, Moon at 0 Ardra: Sun 6; Sun/Sun 6 x 6 / 108, then the Moon.
        {"ashtottari", DashaSystem::kAshtottari, 5 * kStar, kMoon, 36.0 / 108.0},
        // Shodashottari, Moon at 0 Pushya: Sun 11; Sun/Sun 11 x 11 / 116, then Mars.
        {"shodashottari", DashaSystem::kShodashottari, 7 * kStar, kMars, 121.0 / 116.0},
        // Dwadashottari, Moon at 0 Revati: Sun 7; 7 x 7 / 112, then Jupiter.
        {"dwadashottari", DashaSystem::kDwadashottari, 26 * kStar, kJupiter, 49.0 / 112.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<SystemDashaPeriod> p = All(SystemDashaPeriods(row.system, BirthWithMoon(row.moon), 2));
        ASSERT_GE(p.size(), 3u);
        EXPECT_EQ(p[0].start, kBirth);
        EXPECT_EQ(p[1].level, 2);
        EXPECT_EQ(p[1].lords[0], p[0].lords[0]);
        EXPECT_EQ(p[1].lords[1], p[0].lords[0]);
        EXPECT_EQ(p[1].start, p[0].start);
        EXPECT_NEAR(p[1].end - p[1].start, row.firstAntarYears * kJulianYear, 1e-6);
        EXPECT_EQ(p[2].lords[1], row.secondLord);
    }
}

TEST(DashaSystemsTest, EveryDashaYearLength) {
    struct Row {
        int code;
        double days;  // one dasha year
    };
    // The savana year, the Julian year, the sidereal year (365.256363 days,
    // as in the Swiss Ephemeris' own sidereal year) and the mean Gregorian year.
    const Row rows[] = {{kDashaYear360, 360.0},
                        {kDashaYear36525, 365.25},
                        {kDashaYearSidereal, 365.256363},
                        {kDashaYearGregorian, 365.2425}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.days);
        EXPECT_EQ(DashaYearDays(row.code), row.days);
        // Yogini from the middle of Ashwini: 2 years left, then Bhadrika's 5.
        const std::vector<SystemDashaPeriod> p = All(
            SystemDashaPeriods(DashaSystem::kYogini, BirthWithMoon(kStar / 2, row.code), 1));
        ASSERT_GE(p.size(), 2u);
        EXPECT_NEAR(p[0].start, kBirth - 2 * row.days, 1e-6);
        EXPECT_NEAR(p[1].start, kBirth + 2 * row.days, 1e-6);
        EXPECT_NEAR(p[1].end, kBirth + 7 * row.days, 1e-6);
        EXPECT_NEAR(DashaBalanceAtBirth(DashaSystem::kYogini, BirthWithMoon(kStar / 2, row.code)).years, 2.0, 1e-9);
        // Vimshottari from 0 Ashwini: Ketu's 7 years, Venus's 20, the whole
        // cycle of 120 years in the classic table.
        std::array<uint16_t, kDashaTableSize> table{};
        double start = 0.0;
        BuildDashaTable(kBirth, 0, row.days, table, start);
        EXPECT_EQ(table[81], static_cast<uint16_t>(std::lround(7 * row.days)));
        EXPECT_EQ(table[162], static_cast<uint16_t>(std::lround(27 * row.days)));
        EXPECT_LT(table[728], DashaCycleDays(row.days));
    }
}

// With the precise ephemeris every nakshatra dasha starts from the Moon at
// its full precision; with the classic one from the whole arc-second the
// chart stores.  A tenth of an arc-second of the Moon is 7/480000 of Ketu's
// 7 years: 0.037 days, about 53 minutes.
TEST(DashaSystemsTest, PreciseChartsStartFromTheUnroundedMoon) {
    const double moonDegrees = (123456.0 + 0.4) / 3600.0;  // 34 17' 36.4", in Krittika (Sun, Vimshottari)
    ChartRecord chart = BirthWithMoon(123456);
    chart.siderealLongitudes[kMoon] = moonDegrees;
    struct Row {
        const char* name;
        int ephemeris;
        double moonSeconds;  // the Moon the dashas are to start from
    };
    const Row rows[] = {{"classic: the stored whole arc-second", kClassicEphemeris, 123456.0},
                        {"precise: the unrounded Moon", kPreciseEphemeris, moonDegrees * 3600.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        chart.ephemeris = row.ephemeris;
        EXPECT_DOUBLE_EQ(DashaMoonSeconds(chart), row.moonSeconds);
        const double passed = (row.moonSeconds - 2 * kStar) / kStar;  // of Krittika
        for (const DashaSystem system : {DashaSystem::kVimshottari, DashaSystem::kYogini, DashaSystem::kAshtottari,
                                         DashaSystem::kShattrimshaSama}) {
            const DashaBalance balance = DashaBalanceAtBirth(system, chart);
            if (system == DashaSystem::kVimshottari) {
                EXPECT_NEAR(balance.years, (1.0 - passed) * 6.0, 1e-12);
            }
            const std::vector<SystemDashaPeriod> p = All(SystemDashaPeriods(system, chart, 1));
            ASSERT_FALSE(p.empty());
            EXPECT_NEAR(p[0].end, kBirth + balance.years * kJulianYear, 1e-6) << DashaSystemOf(system).name;
        }
        std::array<uint16_t, kDashaTableSize> table{};
        double start = 0.0;
        BuildDashaTable(kBirth, DashaMoonSeconds(chart), kJulianYear, table, start);
        EXPECT_NEAR(kBirth - start, passed * 6.0 * kJulianYear, 1e-6);
    }
    // The classic and precise starts are 0.4" apart: 0.4 / 48000 of 6 years.
    chart.ephemeris = kPreciseEphemeris;
    const double precise = DashaBalanceAtBirth(DashaSystem::kVimshottari, chart).years;
    chart.ephemeris = kClassicEphemeris;
    const double classic = DashaBalanceAtBirth(DashaSystem::kVimshottari, chart).years;
    EXPECT_NEAR((classic - precise) * kJulianYear * 24.0, 0.4 / kStar * 6.0 * kJulianYear * 24.0, 1e-6);
    // A precise record whose unrounded Moon is not the one it stores (made by
    // hand, never cast) keeps the stored one; so does one at the end of Revati
    // stored as 0 Aries keep its unrounded Moon in Revati.
    chart.ephemeris = kPreciseEphemeris;
    chart.siderealLongitudes[kMoon] = 0.0;
    EXPECT_EQ(DashaMoonSeconds(chart), 123456.0);
    chart.positionSeconds[kMoon] = 0;
    chart.siderealLongitudes[kMoon] = 359.99995;
    EXPECT_NEAR(DashaMoonSeconds(chart), 1295999.82, 1e-6);
    EXPECT_EQ(DashaBalanceAtBirth(DashaSystem::kVimshottari, chart).lord, kMercury);
}

// The same Vimshottari periods as the classic dasha table, to its whole days.
TEST(DashaSystemsTest, VimshottariAgreesWithTheClassicTable) {
    for (const int32_t moon : {0, 123457, 700001, 1295999}) {
        SCOPED_TRACE(moon);
        std::array<uint16_t, kDashaTableSize> table{};
        double start = 0.0;
        const int firstLord = BuildDashaTable(kBirth, moon, 365.25, table, start);
        // The listing runs on until a whole cycle after the classic table's start.
        const std::vector<SystemDashaPeriod> p = All(
            SystemDashaPeriods(DashaSystem::kVimshottari, BirthWithMoon(moon), 3, start + 120 * kJulianYear));
        std::vector<const SystemDashaPeriod*> subs;
        for (const SystemDashaPeriod& q : p) {
            if (q.level == 3) subs.push_back(&q);
        }
        ASSERT_GE(subs.size(), static_cast<size_t>(kDashaTableSize));
        EXPECT_NEAR(subs[0]->start, start, 1e-6);
        EXPECT_EQ(subs[0]->lords[0], DashaLordBody(firstLord));
        for (int k = 0; k < kDashaTableSize; ++k) {
            ASSERT_NEAR(subs[static_cast<size_t>(k)]->start - start, table[static_cast<size_t>(k)], 0.5) << k;
        }
    }
}

// Every level tiles time: no gap or overlap between neighbours (the same
// double), every child inside its parent, the first child starting with its
// parent; the listing begins before the birth and runs 100 years past it.
TEST(DashaSystemsTest, EveryLevelTilesTime) {
    const int32_t moons[] = {0, 47999, 777777, 1295999};
    for (const DashaSystemInfo& info : DashaSystems()) {
        for (const int32_t moon : moons) {
            SCOPED_TRACE(std::string(info.name) + " moon " + std::to_string(moon));
            // The sign-based systems read the other bodies too: spread them out.
            ChartRecord chart = BirthWithMoon(moon);
            for (int b = 0; b < 10; ++b) {
                if (b != kMoon) chart.positionSeconds[static_cast<size_t>(b)] = (moon + 123457 * (b + 1)) % 1296000;
            }
            const std::vector<SystemDashaPeriod> p = All(SystemDashaPeriods(info.system, chart, 5));
            ASSERT_FALSE(p.empty());
            EXPECT_LE(p.front().start, kBirth);
            std::array<const SystemDashaPeriod*, 6> last{};
            double levelEnd[6] = {};
            for (size_t i = 0; i < p.size(); ++i) {
                const SystemDashaPeriod& q = p[i];
                ASSERT_GE(q.level, 1);
                ASSERT_LE(q.level, 5);
                ASSERT_LT(q.start, q.end);
                const auto L = static_cast<size_t>(q.level);
                for (size_t l = L; l < q.lords.size(); ++l) ASSERT_EQ(q.lords[l], 0) << "row " << i;
                if (last[L] != nullptr) {
                    ASSERT_EQ(q.start, last[L]->end) << "row " << i;
                }
                if (L > 1) {
                    const SystemDashaPeriod* parent = last[L - 1];
                    ASSERT_NE(parent, nullptr);
                    ASSERT_GE(q.start, parent->start);
                    ASSERT_LE(q.end, parent->end);
                    for (size_t l = 0; l + 1 < L; ++l) ASSERT_EQ(q.lords[l], parent->lords[l]);
                    if (&p[i - 1] == parent) {
                        ASSERT_EQ(q.start, parent->start);
                    }
                }
                if (L < 5) {
                    ASSERT_EQ(p[i + 1].start, q.start) << "a first child starts with its parent";
                }
                last[L] = &q;
                levelEnd[L] = q.end;
            }
            for (size_t L = 2; L <= 5; ++L) EXPECT_EQ(levelEnd[L], levelEnd[1]);
            EXPECT_GE(levelEnd[1], kBirth + 100 * kJulianYear);
        }
    }
}

// Every boundary inside a period is reckoned from that period alone, never
// summed from its neighbours: child k of a nakshatra period starts at parent
// start + length x (years of children 0..k-1) / total years, its lord the
// k-th after the parent's in the order; child k of a sign period starts at
// start + length x k / 12.  Compared as the same double.
TEST(DashaSystemsTest, ChildrenStartAtTheirShareOfTheParent) {
    ChartRecord chart = BirthWithMoon(777777, kDashaYearSidereal);
    for (int b = 0; b < 10; ++b) {
        if (b != kMoon) chart.positionSeconds[static_cast<size_t>(b)] = (777777 + 123457 * (b + 1)) % 1296000;
    }
    for (const DashaSystemInfo& info : DashaSystems()) {
        const int count = DashaSystemLordCount(info.system);
        const double total = DashaSystemTotalYears(info.system);
        const auto placeOf = [&](int lord) {
            for (int p = 0; p < count; ++p) {
                if (DashaSystemLord(info.system, p) == lord) return p;
            }
            return -1;
        };
        for (const int levels : {2, 4}) {
            SCOPED_TRACE(std::string(info.name) + " to level " + std::to_string(levels));
            std::array<SystemDashaPeriod, 6> last{};
            std::array<int, 6> children{};  // children seen so far of the last period of each level
            size_t row = 0;
            for (const SystemDashaPeriod& q : SystemDashaPeriods(info.system, chart, levels)) {
                const auto L = static_cast<size_t>(q.level);
                if (L > 1) {
                    const SystemDashaPeriod& parent = last[L - 1];
                    const int k = children[L - 1]++;
                    const double length = parent.end - parent.start;
                    double expected = parent.start;
                    if (info.kind == DashaSystemKind::kSign) {
                        if (k > 0) expected = parent.start + length * k / 12.0;
                    } else {
                        const int first = placeOf(parent.lords[L - 2]);
                        ASSERT_GE(first, 0) << "row " << row;
                        ASSERT_EQ(q.lords[L - 1], DashaSystemLord(info.system, first + k)) << "row " << row;
                        int years = 0;
                        for (int j = 0; j < k; ++j) years += DashaSystemYears(info.system, first + j);
                        if (k > 0) expected = parent.start + length * (years / total);
                    }
                    ASSERT_EQ(q.start, expected) << "row " << row << ", child " << k;
                }
                last[L] = q;
                children[L] = 0;
                ++row;
            }
            EXPECT_GT(row, 0u);
        }
    }
}

// The classical conditions, worked from constructed positions.
TEST(DashaSystemsTest, ApplicabilityIsComputedNotEnforced) {
    constexpr int32_t kSign = 108000;
    struct Row {
        const char* name;
        DashaSystem system;
        int ascSign;
        std::array<int, 10> bodySigns;  // sign of each body 1..9 (index 0 unused)
        bool applicable;
    };
    const Row rows[] = {
        // Aries rising, its lord Mars in Leo, Rahu in Sagittarius: 5th from Mars.
        {"ashtottari trikona", DashaSystem::kAshtottari, 0, {0, 0, 0, 4, 0, 0, 0, 0, 8, 2}, true},
        // Rahu in Virgo: 2nd from Mars in Leo.
        {"ashtottari 2nd", DashaSystem::kAshtottari, 0, {0, 0, 0, 4, 0, 0, 0, 0, 5, 11}, false},
        // Rahu in the lagna, though in the 7th from Mars in Libra.
        {"ashtottari lagna", DashaSystem::kAshtottari, 0, {0, 0, 0, 6, 0, 0, 0, 0, 0, 6}, false},
        {"shashtihayani sun rising", DashaSystem::kShashtihayani, 3, {0, 3, 0, 0, 0, 0, 0, 0, 0, 6}, true},
        {"shashtihayani sun 2nd", DashaSystem::kShashtihayani, 3, {0, 4, 0, 0, 0, 0, 0, 0, 0, 6}, false},
        // Aries rising: the 10th is Capricorn, its lord Saturn there.
        {"chaturashiti", DashaSystem::kChaturashitiSama, 0, {0, 0, 0, 0, 0, 0, 0, 9, 0, 6}, true},
        {"chaturashiti no", DashaSystem::kChaturashitiSama, 0, {0, 0, 0, 0, 0, 0, 0, 8, 0, 6}, false},
        // Aries rising, Mars in Libra: the lagna lord in the 7th.
        {"dwisaptati lagna lord", DashaSystem::kDwisaptatiSama, 0, {0, 0, 0, 6, 0, 0, 1, 0, 0, 6}, true},
        // Venus, lord of the 7th, in Aries.
        {"dwisaptati 7th lord", DashaSystem::kDwisaptatiSama, 0, {0, 0, 0, 1, 0, 0, 0, 0, 0, 6}, true},
        {"dwisaptati neither", DashaSystem::kDwisaptatiSama, 0, {0, 0, 0, 1, 0, 0, 1, 0, 0, 6}, false},
        {"yogini", DashaSystem::kYogini, 0, {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChartRecord chart = BirthWithMoon(0);
        // 10 degrees into each sign.
        chart.positionSeconds[kAscendant] = row.ascSign * kSign + 36000;
        for (int b = 1; b < 10; ++b)
            chart.positionSeconds[static_cast<size_t>(b)] = row.bodySigns[static_cast<size_t>(b)] * kSign + 36000;
        const DashaApplicability a = DashaSystemApplicability(row.system, chart);
        EXPECT_EQ(a.applicable, row.applicable) << a.reason;
        EXPECT_FALSE(a.reason.empty());
        // Never enforced: the periods are there either way.
        EXPECT_FALSE(SystemDashaPeriods(row.system, chart, 1).empty());
    }
}

TEST(DashaSystemsTest, LevelsAreClampedAndCounted) {
    const ChartRecord chart = BirthWithMoon(0);
    const auto maxLevel = [](const std::vector<SystemDashaPeriod>& p) {
        int m = 0;
        for (const SystemDashaPeriod& q : p) m = std::max(m, static_cast<int>(q.level));
        return m;
    };
    EXPECT_EQ(maxLevel(All(SystemDashaPeriods(DashaSystem::kYogini, chart, 0))), 1);
    EXPECT_EQ(maxLevel(All(SystemDashaPeriods(DashaSystem::kYogini, chart, 3))), 3);
    EXPECT_EQ(maxLevel(All(SystemDashaPeriods(DashaSystem::kYogini, chart, 9))), 5);
    // Moon at 0 Ashwini: Yogini mahadashas from Bhramari until 100 years have
    // passed: 4+5+6+7+8 (30), +36 (66), +36 (102): 5 + 8 + 8 = 21 mahadashas, and
    // 8 antardashas in each.
    const std::vector<SystemDashaPeriod> two = All(SystemDashaPeriods(DashaSystem::kYogini, chart, 2));
    EXPECT_EQ(two.size(), 21u * 9u);
    // An end that never comes, or none at all, still gives a finite list
    // with the mahadasha of the birth.
    const double forever = std::numeric_limits<double>::infinity();
    const std::vector<SystemDashaPeriod> endless = All(SystemDashaPeriods(DashaSystem::kYogini, chart, 1, forever));
    EXPECT_GT(endless.size(), 21u);
    EXPECT_LT(endless.size(), 1000u);
    const std::vector<SystemDashaPeriod> none = All(
        SystemDashaPeriods(DashaSystem::kYogini, chart, 1, std::numeric_limits<double>::quiet_NaN()));
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].lords[0], kMars);
}

}  // namespace
}  // namespace vantaro
