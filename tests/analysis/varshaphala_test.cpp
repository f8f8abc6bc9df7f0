#include "analysis/varshaphala.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "chart/engine_for.h"
#include "chart/names.h"
#include "engine/ayanamsha.h"
#include "engine/calendar.h"
#include "engine/swiss_ephemeris.h"

namespace vantaro {
namespace {

constexpr int Su = kSun, Mo = kMoon, Ma = kMars, Me = kMercury, Ju = kJupiter, Ve = kVenus, Sa = kSaturn;
constexpr double kArcSecond = 1.0 / 3600.0;

BirthData Birth(int year, int month, int day, int hour, int minute, int zoneOffset, int longitude, int latitude) {
    BirthData b;
    b.year = year;
    b.month = month;
    b.day = day;
    b.hour = hour;
    b.minute = minute;
    b.timeOfDay = hour * 3600 + minute * 60;
    b.zoneOffset = zoneOffset;
    b.longitude = longitude;
    b.latitude = latitude;
    return b;
}

ChartSettings Settings(int ephemeris) {
    ChartSettings s;
    s.ayanamsha = kLahiri;
    s.ephemeris = ephemeris;
    return s;
}

// Births across the centuries and both hemispheres, and the ages asked of
// each (the first return, a middle one, a late one).
struct ReturnCase {
    const char* name;
    BirthData birth;
};
const ReturnCase kReturnCases[] = {
    {"New Delhi 1947", Birth(1947, 8, 15, 0, 0, -330, -4633, 1720)},
    {"London 1899 near the year's end", Birth(1899, 12, 31, 23, 50, 0, 0, 3091)},
    {"Sydney 1988 leap day", Birth(1988, 2, 29, 6, 30, -600, -9072, -2032)},
    {"New York 2011 at the sidereal Aries ingress", Birth(2011, 4, 14, 12, 0, 240, 4440, 2443)},
    {"Lima 1650", Birth(1650, 6, 1, 18, 0, 300, 4622, -722)},
};
constexpr int kAges[] = {1, 37, 80};

void CheckReturns(int ephemeris) {
    const ChartSettings settings = Settings(ephemeris);
    const ChartEngine engine = EngineFor(settings);
    for (const ReturnCase& c : kReturnCases) {
        const double born = BirthJulianDay(c.birth);
        const double natal = *SiderealBodyAt(engine, born, kSun);
        for (int age : kAges) {
            const std::optional<double> moment = SolarReturnMoment(c.birth, settings, age);
            ASSERT_TRUE(moment) << c.name << " age " << age;
            const double sun = *SiderealBodyAt(engine, *moment, kSun);
            EXPECT_LT(std::fabs(std::remainder(sun - natal, 360.0)), 0.01 * kArcSecond) << c.name << " age " << age;
            // The age-th return: within a few days of the birthday of that
            // year, the sidereal year being longer than the calendar's.
            const double birthday = DayNumber(c.birth.month, 1, c.birth.year + age) + c.birth.day - 1;
            EXPECT_LT(std::fabs(*moment - birthday), 4.0) << c.name << " age " << age;
            // The chart's own Sun at that moment, as the engine casts it.
            ChartEngine e = engine;
            int32_t positions[10];
            double sidereal[10];
            const double midnight = std::floor(*moment + 0.5) - 0.5;
            const auto seconds = static_cast<int32_t>((*moment - midnight) * 86400.0);
            e.ComputePositions(CenturiesOf(*moment), seconds, 0, 0, positions, nullptr, nullptr, sidereal);
            double natalSidereal[10];
            e.ComputePositions(CenturiesOf(born), 0, 0, 0, positions, nullptr, nullptr, natalSidereal);
            EXPECT_LT(std::fabs(std::remainder(sidereal[kSun] - natalSidereal[kSun], 360.0)), 0.01 * kArcSecond)
                << c.name << " age " << age;
        }
        EXPECT_EQ(*SolarReturnMoment(c.birth, settings, 0), born) << "the birth is the return of age 0";
    }
}

TEST(VarshaphalaTest, TheSunAtTheReturnIsTheNatalSunClassic) { CheckReturns(kClassicEphemeris); }

TEST(VarshaphalaTest, TheSunAtTheReturnIsTheNatalSunPrecise) {
    if (PreciseEphemerisProblem()) GTEST_SKIP() << "no data files of the precise ephemeris";
    CheckReturns(kPreciseEphemeris);
}

// A first guess a week off still finds the same moment.
TEST(VarshaphalaTest, TheSolverFindsTheMomentFromAFarGuess) {
    const ChartEngine engine;
    const double target = 123.456789;
    const double near = *SolarLongitudeMoment(engine, target, 2460500.0);
    for (double offset : {-7.0, -2.5, 0.7, 6.0}) {
        EXPECT_NEAR(*SolarLongitudeMoment(engine, target, 2460500.0 + offset), near, 0.1 / 86400.0) << offset;
    }
}

// The annual chart of 2026 for the birth of 1947-08-15 00:00 at New Delhi
// (Lahiri, classic), worked by hand from the engine's natal chart: the natal
// Moon stands in Cancer in Pushya (nakshatra 8, Saturn's), the age is
// 2026 - 1947 = 79, so the Mudda dasha opens with the lord of the
// remainder of (8 + 79 - 2) / 9 = 85 / 9, remainder 4, counted from the
// Sun: Rahu.  The natal Ascendant is Taurus; 79 signs on (79 = 6 * 12 + 7)
// the Muntha stands in Sagittarius.  The return falls a day after the
// calendar birthday (the sidereal year outruns the Gregorian one by about
// 20 minutes a year, 26 hours over 79 years).
TEST(VarshaphalaTest, TheAnnualChartOfAWorkedExample) {
    const BirthData birth = Birth(1947, 8, 15, 0, 0, -330, -4633, 1720);
    AnnualChart chart;
    ASSERT_EQ(ComputeAnnualChart(birth, Settings(kClassicEphemeris), 2026, {-4633, 1720, -330}, chart),
              VarshaStatus::kDone);
    EXPECT_EQ(chart.age, 79);
    EXPECT_EQ(chart.natalNakshatra, 8);
    EXPECT_EQ(chart.natalAscendantSign, 1);
    EXPECT_EQ(chart.munthaSign, 8);
    EXPECT_EQ(chart.mudda[0].lord, 5) << "Rahu";
    EXPECT_EQ(chart.mudda[9].lord, 5);
    const ClockReading r = UtClock(chart.returnMoment);
    EXPECT_EQ(r.year, 2026);
    EXPECT_EQ(r.month, 8);
    EXPECT_EQ(r.day, 15);
    EXPECT_EQ(chart.houses[0], 1);
    EXPECT_EQ(chart.munthaHouse, HouseFrom(chart.signs[0], 8));
    // The year runs from this return to the next, the ten periods fill it.
    EXPECT_NEAR(chart.nextReturn - chart.returnMoment, kSiderealYearDays, 0.05);
    EXPECT_EQ(chart.mudda[0].start, chart.returnMoment);
    EXPECT_EQ(chart.mudda[9].end, chart.nextReturn);
    for (size_t k = 1; k < 10; ++k) EXPECT_DOUBLE_EQ(chart.mudda[k].start, chart.mudda[k - 1].end);
}

// A published example: the Janma nakshatra Purvashadha (20), 21 years
// completed: (21 + 20 - 2) / 9 leaves 3, and counting from the Sun the
// Mudda dasha begins with Mars.
TEST(VarshaphalaTest, MuddaFirstLordOfAPublishedExample) { EXPECT_EQ(MuddaFirstLord(20, 21), 4) << "Mars"; }

// The rule counted from the Sun is the natal nakshatra's Vimshottari lord
// moved on by the age, for every nakshatra and at several ages.
TEST(VarshaphalaTest, MuddaFirstLordForEveryNakshatra) {
    for (int n = 1; n <= 27; ++n) {
        for (int age : {0, 1, 8, 9, 21, 44, 100}) {
            EXPECT_EQ(MuddaFirstLord(n, age), (NakshatraLord(n - 1) + age) % 9) << n << " at " << age;
        }
    }
    // The remainders counted from the Sun, one by one: Ashwini (Ketu) at
    // age 1 gives 0, Venus; Krittika (the Sun) at age 0 gives 1, the Sun.
    EXPECT_EQ(MuddaFirstLord(1, 1), 1);
    EXPECT_EQ(MuddaFirstLord(3, 0), 2);
    EXPECT_EQ(MuddaFirstLord(27, 0), 8) << "Revati, Mercury";
    EXPECT_EQ(MuddaFirstLord(1, 0), 0) << "Ashwini at birth, Ketu";
}

TEST(VarshaphalaTest, MuddaPeriodsShareTheYear) {
    const double from = 2460000.0;
    const double to = from + 365.25;
    const std::array<MuddaPeriod, 10> p = MuddaDasha(2, 0.25, from, to);
    // Sun 6 of 120 years, three quarters first, a quarter last.
    EXPECT_NEAR(p[0].end - p[0].start, 6.0 / 120.0 * 365.25 * 0.75, 1e-9);
    EXPECT_NEAR(p[9].end - p[9].start, 6.0 / 120.0 * 365.25 * 0.25, 1e-9);
    EXPECT_EQ(p[1].lord, 3) << "Moon";
    EXPECT_EQ(p[8].lord, 1) << "Venus";
    EXPECT_NEAR(p[1].end - p[1].start, 10.0 / 120.0 * 365.25, 1e-9);
}

TEST(VarshaphalaTest, MunthaAdvancesASignAYear) {
    struct {
        int natal, age, sign;
    } cases[] = {{0, 0, 0}, {11, 1, 0}, {4, 25, 5}, {1, 79, 8}, {6, 12, 6}};
    for (const auto& c : cases) EXPECT_EQ(MunthaSign(c.natal, c.age), c.sign) << c.natal << " + " << c.age;
    EXPECT_EQ(HouseFrom(3, 3), 1);
    EXPECT_EQ(HouseFrom(3, 2), 12);
    EXPECT_EQ(HouseFrom(11, 0), 2);
}

std::array<double, 10> At(std::initializer_list<std::pair<int, double>> bodies) {
    std::array<double, 10> a{};
    for (size_t b = 1; b < 10; ++b) a[b] = 300.0 + 0.5 * static_cast<double>(b);  // far from the cases
    for (auto [body, value] : bodies) a[static_cast<size_t>(body)] = value;
    return a;
}

// The aspects at the edges of the orbs: the mean of the two deeptamshas
// counts, a hair beyond does not; the signs decide the aspect.
TEST(VarshaphalaTest, TajakaAspectsAtTheOrbEdges) {
    std::array<double, 10> speeds{};
    for (size_t b = 1; b < 10; ++b) speeds[b] = 1.0;
    speeds[Mo] = 13.0;
    speeds[Sa] = -0.05;
    struct Case {
        const char* name;
        int from, to;
        double fromLongitude, toLongitude;
        bool counts;
        TajakaAspectKind kind;
        double orb;
        bool applying;
    };
    const Case cases[] = {
        // Sun 15, Moon 12: 13.5 degrees.
        {"Moon-Sun conjunction at 13.5", Mo, Su, 0.0, 13.5, true, TajakaAspectKind::kConjunction, 13.5, true},
        {"Moon-Sun beyond 13.5", Mo, Su, 0.0, 13.5001, false, TajakaAspectKind::kConjunction, 0.0, false},
        {"Moon past the Sun separates", Mo, Su, 20.0, 10.0, true, TajakaAspectKind::kConjunction, 10.0, false},
        // Moon 12, Saturn 9: 10.5; Saturn in the 3rd sign from the Moon.
        {"Moon-Saturn sextile at 10.5", Mo, Sa, 2.0, 72.5, true, TajakaAspectKind::kSextile, 10.5, true},
        {"Moon-Saturn sextile beyond", Mo, Sa, 2.0, 72.51, false, TajakaAspectKind::kSextile, 0.0, false},
        // Mercury 7, Venus 7: 7; the 11th sign back is a sextile too.
        {"Mercury-Venus sextile backward", Me, Ve, 65.0, 12.0, true, TajakaAspectKind::kSextile, 7.0, false},
        // Mars 8, Jupiter 9: 8.5, square from the 10th sign.
        {"Mars-Jupiter square", Ma, Ju, 100.0, 18.5, true, TajakaAspectKind::kSquare, 8.5, false},
        {"Sun-Saturn trine", Su, Sa, 125.0, 245.0, true, TajakaAspectKind::kTrine, 0.0, false},
        {"Venus-Mars opposition", Ve, Ma, 181.0, 1.0, true, TajakaAspectKind::kOpposition, 0.0, false},
        // The 2nd sign holds no aspect, however close the degrees.
        {"Sun-Mars in the 2nd sign", Su, Ma, 10.0, 40.0, false, TajakaAspectKind::kConjunction, 0.0, false},
        // Across a sign's edge the degrees within the signs count, not the arc.
        {"Moon-Sun across an edge", Mo, Su, 29.5, 30.5, false, TajakaAspectKind::kConjunction, 0.0, false},
    };
    for (const Case& c : cases) {
        const std::vector<TajakaAspect> all = TajakaAspects(At({{c.from, c.fromLongitude}, {c.to, c.toLongitude}}),
                                                            speeds);
        const TajakaAspect* found = nullptr;
        for (const TajakaAspect& a : all) {
            if (a.from == c.from && a.to == c.to) found = &a;
            EXPECT_FALSE(a.from == c.to && a.to == c.from) << c.name << ": each pair once, from the faster";
        }
        ASSERT_EQ(found != nullptr, c.counts) << c.name;
        if (!found) continue;
        EXPECT_EQ(found->kind, c.kind) << c.name;
        EXPECT_NEAR(found->orb, c.orb, 1e-9) << c.name;
        EXPECT_EQ(found->applying, c.applying) << c.name;
    }
}

// Ptolemy's Egyptian terms give each planet a fixed share of the circle:
// Saturn 57, Jupiter 79, Mars 66, Venus 82, Mercury 76 degrees.
TEST(VarshaphalaTest, HaddaTermsShareTheCircleAsPtolemyGivesThem) {
    std::array<double, 10> degrees{};
    for (int k = 0; k < 720; ++k) degrees[static_cast<size_t>(HaddaLord(0.25 + 0.5 * k))] += 0.5;
    EXPECT_EQ(degrees[Sa], 57.0);
    EXPECT_EQ(degrees[Ju], 79.0);
    EXPECT_EQ(degrees[Ma], 66.0);
    EXPECT_EQ(degrees[Ve], 82.0);
    EXPECT_EQ(degrees[Me], 76.0);
    EXPECT_EQ(HaddaLord(0.0), Ju) << "Aries opens with Jupiter";
    EXPECT_EQ(HaddaLord(66.0), Ju) << "Gemini 6..12 Jupiter";
    EXPECT_EQ(HaddaLord(72.0), Ve) << "Gemini 12..17 Venus";
    EXPECT_EQ(HaddaLord(359.9), Sa);
}

TEST(VarshaphalaTest, TajakaDrekkanasRunInTheChaldeanOrder) {
    const int expected[36] = {Ma, Su, Ve, Me, Mo, Sa, Ju, Ma, Su, Ve, Me, Mo, Sa, Ju, Ma, Su, Ve, Me,
                              Mo, Sa, Ju, Ma, Su, Ve, Me, Mo, Sa, Ju, Ma, Su, Ve, Me, Mo, Sa, Ju, Ma};
    for (int k = 0; k < 36; ++k) EXPECT_EQ(TajakaDrekkanaLord(10.0 * k + 5.0), expected[k]) << k;
}

// Worked by hand.  The Sun at 10 Aries (its deep exaltation): Aries is
// Mars', a friend (15); uchcha 20; the term of Venus, an enemy (1.875);
// the second face is the Sun's own (10); the navamsha Cancer, the Moon's, a
// friend (2.5); total 49.375 / 4.  Saturn at 20 Aries (its deep
// debilitation): Mars' sign, an enemy (3.75); uchcha 0; Mars' term (20..25),
// an enemy (1.875); the third face Venus', a friend (5); navamsha Libra,
// Venus', a friend (2.5); total 13.125 / 4.
TEST(VarshaphalaTest, PanchavargiyaBalaWorkedByHand) {
    const PanchavargiyaBala sun = PanchavargiyaBalaOf(Su, 10.0);
    EXPECT_DOUBLE_EQ(sun.kshetra, 15.0);
    EXPECT_DOUBLE_EQ(sun.uchcha, 20.0);
    EXPECT_DOUBLE_EQ(sun.hadda, 1.875);
    EXPECT_DOUBLE_EQ(sun.drekkana, 10.0);
    EXPECT_DOUBLE_EQ(sun.navamsha, 2.5);
    EXPECT_DOUBLE_EQ(sun.total, 12.34375);
    const PanchavargiyaBala saturn = PanchavargiyaBalaOf(Sa, 20.0);
    EXPECT_DOUBLE_EQ(saturn.kshetra, 3.75);
    EXPECT_NEAR(saturn.uchcha, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(saturn.hadda, 1.875);
    EXPECT_DOUBLE_EQ(saturn.drekkana, 5.0);
    EXPECT_DOUBLE_EQ(saturn.navamsha, 2.5);
    EXPECT_DOUBLE_EQ(saturn.total, 3.28125);
    // Half-way between the two points the uchcha bala is half.
    EXPECT_NEAR(PanchavargiyaBalaOf(Ju, 5.0).uchcha, 10.0, 1e-12);
    EXPECT_NEAR(PanchavargiyaBalaOf(Mo, 33.0).uchcha, 20.0, 1e-12);
}

TEST(VarshaphalaTest, TriRashiLords) {
    EXPECT_EQ(TriRashiPati(0, true), Su);
    EXPECT_EQ(TriRashiPati(0, false), Ju);
    EXPECT_EQ(TriRashiPati(3, false), Ma);
    EXPECT_EQ(TriRashiPati(8, true), Sa);
    EXPECT_EQ(TriRashiPati(11, false), Mo);
}

// The rule for the lord of the year on constructed charts: the Ascendant
// in Aries, every office-bearer placed and weighed by hand.
TEST(VarshaphalaTest, YearLordAndItsFallbacks) {
    const OfficeBearers offices{Ma, Ve, Ma, Su, Ju};  // Mars holds two offices
    struct Case {
        const char* name;
        std::array<int, 8> signs;      // [1..7] Sun .. Saturn
        std::array<double, 8> totals;  // [1..7]
        int lord;
        YearLordRule rule;
    };
    const Case cases[] = {
        {"the strongest that aspects",
         {0, 0, 0, 0, 0, 4, 6, 0},
         {0, 9, 0, 8, 0, 12, 7, 0},
         Ju,
         YearLordRule::kStrongest},
        {"the strongest stands in the 12th",
         {0, 0, 0, 0, 0, 11, 6, 0},
         {0, 9, 0, 8, 0, 12, 7, 0},
         Su,
         YearLordRule::kStrongest},
        {"in the 2nd, 6th and 8th neither",
         {0, 1, 0, 5, 0, 7, 9, 0},
         {0, 9, 0, 8, 0, 12, 7, 0},
         Ve,
         YearLordRule::kStrongest},
        {"equal strength: more offices",
         {0, 3, 0, 9, 0, 10, 2, 0},
         {0, 10, 0, 10, 0, 10, 7, 0},
         Ma,
         YearLordRule::kMoreOffices},
        {"equal strength, equal offices: the first office",
         {0, 3, 0, 9, 0, 10, 2, 0},
         {0, 11, 0, 8, 0, 11, 7, 0},
         Su,
         YearLordRule::kMoreOffices},
        {"none aspects: the Muntha lord",
         {0, 1, 0, 5, 0, 7, 11, 0},
         {0, 19, 0, 18, 0, 17, 16, 0},
         Ma,
         YearLordRule::kNoneAspects},
        {"all below five: the Muntha lord",
         {0, 0, 0, 0, 0, 0, 0, 0},
         {0, 4.99, 0, 3, 0, 4, 2, 0},
         Ma,
         YearLordRule::kAllBelowFive},
        {"a weak one aside, a strong one wins",
         {0, 0, 0, 0, 0, 0, 0, 0},
         {0, 4.99, 0, 5, 0, 4, 2, 0},
         Ma,
         YearLordRule::kStrongest},
    };
    for (const Case& c : cases) {
        std::array<int, 10> signs{};
        std::array<PanchavargiyaBala, 10> bala{};
        for (size_t p = 1; p <= 7; ++p) {
            signs[p] = c.signs[p];
            bala[p].total = c.totals[p];
        }
        const YearLord lord = ChooseYearLord(offices, 0, signs, bala);
        EXPECT_EQ(lord.planet, c.lord) << c.name;
        EXPECT_EQ(lord.rule, c.rule) << c.name;
    }
}

TEST(VarshaphalaTest, AYearBeforeTheBirthIsRefused) {
    AnnualChart chart;
    EXPECT_EQ(ComputeAnnualChart(Birth(1990, 5, 5, 5, 5, 0, 0, 0), Settings(kClassicEphemeris), 1989, {}, chart),
              VarshaStatus::kBeforeBirth);
}

}  // namespace
}  // namespace vantaro
