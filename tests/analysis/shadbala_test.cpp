#include <gtest/gtest.h>

#include <random>

#include "analysis/shadbala.h"
#include "casting/compute_chart.h"
#include "engine/chart_engine.h"
#include "tests/support/charts.h"

namespace vantaro {
namespace {

// Arc-seconds of sign 0..11, degree and minute within it.
constexpr int32_t Sec(int sign, int degree, int minute = 0) { return (sign * 30 + degree) * 3600 + minute * 60; }

constexpr int kAries = 0, kTaurus = 1, kCancer = 3, kLeo = 4, kVirgo = 5, kLibra = 6, kScorpio = 7, kCapricorn = 9,
              kPisces = 11;

// The natural strengths as B.V. Raman prints them ("Graha and Bhava Balas",
// ch. VII): sevenths of 60 virupas, to two decimals.
TEST(ShadbalaTest, NaturalStrengthIsTheTraditionalTable) {
    ChartRecord chart;
    const StrengthTable table = ComputeStrengths(chart, StrengthMoments{});
    const double expected[7] = {60.0, 51.43, 17.14, 25.70, 34.28, 42.85, 8.57};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(table.planets[i].naisargika, expected[i]) << "body " << i + 1;
}

// The aspect curve of Brihat Parashara Hora Shastra ch. 26 as Raman tabulates
// it: 0 at 30 degrees, 15 at 60, 45 at 90, 30 at 120, 0 at 150, 60 at 180,
// 30 at 240, 0 at 300; the special aspects bring Mars, Jupiter and Saturn to
// full strength at their own aspect points, and no aspect is more than full.
TEST(ShadbalaTest, AspectCurveAndSpecialAspects) {
    struct Row {
        const char* name;
        int body;
        double angle;
        double value;
    };
    const Row rows[] = {
        {"conjunction", kSun, 0.0, 0.0},
        {"30 degrees", kSun, 30.0, 0.0},
        {"45 degrees", kSun, 45.0, 7.5},
        {"60 degrees", kSun, 60.0, 15.0},
        {"90 degrees", kSun, 90.0, 45.0},
        {"120 degrees", kSun, 120.0, 30.0},
        {"150 degrees", kSun, 150.0, 0.0},
        {"180 degrees", kSun, 180.0, 60.0},
        {"240 degrees", kSun, 240.0, 30.0},
        {"300 degrees", kSun, 300.0, 0.0},
        {"330 degrees", kSun, 330.0, 0.0},
        {"Mars 4th", kMars, 90.0, 60.0},
        {"Mars 8th", kMars, 210.0, 60.0},
        {"Jupiter 5th", kJupiter, 120.0, 60.0},
        {"Jupiter 9th", kJupiter, 240.0, 60.0},
        {"Saturn 3rd", kSaturn, 60.0, 60.0},
        {"Saturn 10th", kSaturn, 270.0, 60.0},
        {"negative angle", kSun, -180.0, 60.0},
        {"Saturn 3rd, past full", kSaturn, 80.0, 60.0},
        {"Mars 8th, past the point", kMars, 215.0, 57.5},
        {"Jupiter 5th, past the point", kJupiter, 125.0, 55.0},
    };
    for (const Row& row : rows) EXPECT_DOUBLE_EQ(DrishtiValue(row.body, row.angle), row.value) << row.name;
}

// A chart laid out by hand: Ascendant Aries 0, Sun Leo 5 (in its
// moolatrikona), Moon Scorpio 3 (deep fall), Mars Capricorn 28 (deep
// exaltation), Mercury Virgo 10, Jupiter Cancer 5 (deep exaltation), Venus
// Cancer 20, Saturn Aries 20 (deep fall); MC Capricorn 0.
ChartRecord LaidOutChart() {
    ChartRecord chart;
    chart.positionSeconds = {Sec(kAries, 0),  Sec(kLeo, 5),     Sec(kScorpio, 3), Sec(kCapricorn, 28), Sec(kVirgo, 10),
                             Sec(kCancer, 5), Sec(kCancer, 20), Sec(kAries, 20),  Sec(kPisces, 0),     Sec(kVirgo, 0)};
    chart.siderealMC = 270.0;
    for (int h = 0; h < 12; ++h) chart.bhavaPoints[2 * h] = Sec(h, 0);
    return chart;
}

TEST(ShadbalaTest, PositionalStrengthsOfALaidOutChart) {
    const StrengthTable t = ComputeStrengths(LaidOutChart(), StrengthMoments{});
    const PlanetStrength& sun = t.planets[0];
    const PlanetStrength& moon = t.planets[1];
    const PlanetStrength& mars = t.planets[2];
    const PlanetStrength& jupiter = t.planets[4];
    const PlanetStrength& saturn = t.planets[6];

    // Uchcha: the arc from the deep fall, / 3.
    EXPECT_DOUBLE_EQ(moon.uchcha, 0.0);
    EXPECT_DOUBLE_EQ(saturn.uchcha, 0.0);
    EXPECT_DOUBLE_EQ(mars.uchcha, 60.0);
    EXPECT_DOUBLE_EQ(jupiter.uchcha, 60.0);
    EXPECT_NEAR(sun.uchcha, 65.0 / 3.0, 1e-9);  // Leo 5 is 65 degrees from Libra 10

    // Saptavargaja of the Sun at Leo 5: rasi in moolatrikona 45, hora Leo own
    // 30, drekkana Leo own 30, saptamsha Virgo (Mercury: neutral, temporal
    // friend from the 2nd) 15, navamsha Taurus and dwadashamsha Libra (Venus:
    // enemy, temporal friend from the 12th) 7.5 each, trimshamsha Aquarius
    // (Saturn: enemy, temporal enemy from the 9th) 1.875.
    EXPECT_DOUBLE_EQ(sun.saptavargaja, 45 + 30 + 30 + 15 + 7.5 + 7.5 + 1.875);

    // Ojayugma: the Sun in an odd rasi (Leo) and an even navamsha (Taurus);
    // the Moon in an even rasi (Scorpio) and navamsha (Scorpio 3 is Cancer).
    EXPECT_DOUBLE_EQ(sun.ojayugma, 15.0);
    EXPECT_DOUBLE_EQ(moon.ojayugma, 30.0);

    // Kendradi by signs from the Ascendant: Saturn in the 1st, Jupiter in the
    // 4th, Mars in the 10th; the Sun in the 5th; Mercury in the 6th.
    EXPECT_DOUBLE_EQ(saturn.kendradi, 60.0);
    EXPECT_DOUBLE_EQ(jupiter.kendradi, 60.0);
    EXPECT_DOUBLE_EQ(sun.kendradi, 30.0);
    EXPECT_DOUBLE_EQ(t.planets[3].kendradi, 15.0);

    // Drekkana: the Sun (male) in the first decanate, the Moon (female) not
    // in the third, Venus (female) at Cancer 20 in the third, Saturn (neuter)
    // at Aries 20 in the third.
    EXPECT_DOUBLE_EQ(sun.drekkana, 15.0);
    EXPECT_DOUBLE_EQ(moon.drekkana, 0.0);
    EXPECT_DOUBLE_EQ(t.planets[5].drekkana, 15.0);
    EXPECT_DOUBLE_EQ(saturn.drekkana, 0.0);

    // Dig: Saturn 20 degrees from the Ascendant, where it has none; Mars 28
    // degrees past the MC, 152 from the IC; Jupiter 85 degrees from the
    // Descendant.
    EXPECT_DOUBLE_EQ(saturn.dig, 20.0 / 3.0);
    EXPECT_NEAR(mars.dig, 152.0 / 3.0, 1e-9);
    EXPECT_NEAR(jupiter.dig, 85.0 / 3.0, 1e-9);
}

TEST(ShadbalaTest, TimeStrengthsFollowTheMoments) {
    StrengthMoments m;
    m.sunHourAngleDeg = 180.0;  // midnight
    m.dayBirth = false;
    m.partOfDayOrNight = 0.1;  // first third of the night
    m.weekdayLord = kJupiter;  // a Thursday
    m.hoursSinceSunrise = 13;  // the 14th hour of Thursday: Saturn's
    m.yearLord = kSaturn;
    m.monthLord = kMars;
    const StrengthTable t = ComputeStrengths(LaidOutChart(), m);
    const auto& p = t.planets;
    EXPECT_DOUBLE_EQ(p[0].nathonnatha, 0.0);
    EXPECT_DOUBLE_EQ(p[1].nathonnatha, 60.0);
    EXPECT_DOUBLE_EQ(p[3].nathonnatha, 60.0);
    EXPECT_DOUBLE_EQ(p[6].nathonnatha, 60.0);

    EXPECT_DOUBLE_EQ(p[1].tribhaga, 60.0);  // the Moon rules the first third of the night
    EXPECT_DOUBLE_EQ(p[4].tribhaga, 60.0);  // Jupiter always
    EXPECT_DOUBLE_EQ(p[5].tribhaga, 0.0);

    EXPECT_DOUBLE_EQ(p[6].abda, 15.0);
    EXPECT_DOUBLE_EQ(p[2].masa, 30.0);
    EXPECT_DOUBLE_EQ(p[4].vara, 45.0);
    EXPECT_DOUBLE_EQ(p[6].hora, 60.0);
    double lords = 0.0;
    for (const PlanetStrength& s : p) lords += s.abda + s.masa + s.vara + s.hora;
    EXPECT_DOUBLE_EQ(lords, 15.0 + 30.0 + 45.0 + 60.0);

    // Paksha: the Moon at Scorpio 3, the Sun at Leo 5: 88 degrees apart.
    EXPECT_NEAR(p[4].paksha, 88.0 / 3.0, 1e-9);
    EXPECT_NEAR(p[0].paksha, 60.0 - 88.0 / 3.0, 1e-9);
    EXPECT_NEAR(p[1].paksha, 2.0 * 88.0 / 3.0, 1e-9);
    EXPECT_NEAR(p[1].cheshta, 88.0 / 3.0, 1e-9);
}

// Mars and Mercury 20' apart in Aries: the planetary war moves the same
// amount from the loser to the winner.
TEST(ShadbalaTest, PlanetaryWarIsZeroSum) {
    ChartRecord chart = LaidOutChart();
    chart.positionSeconds[kMars] = Sec(kAries, 10, 0);
    chart.positionSeconds[kMercury] = Sec(kAries, 10, 20);
    const StrengthTable t = ComputeStrengths(chart, StrengthMoments{});
    EXPECT_NE(t.planets[2].yuddha, 0.0);
    EXPECT_DOUBLE_EQ(t.planets[2].yuddha, -t.planets[3].yuddha);
    for (int i : {0, 1, 4, 5, 6}) EXPECT_EQ(t.planets[i].yuddha, 0.0);
}

// Bhava bala of the laid-out houses (house h in sign h from Aries): the lord
// of the 1st (Aries) is Mars; Aries, a quadruped, is strongest in the 10th, 3
// houses away: 30.  The 4th (Cancer, water) is where water signs are
// strongest: 60.  The 8th (Scorpio) is one house from its 7th: 50.
TEST(ShadbalaTest, HouseStrengthParts) {
    const StrengthTable t = ComputeStrengths(LaidOutChart(), StrengthMoments{});
    EXPECT_DOUBLE_EQ(t.houses[0].lordStrength, t.planets[2].total);
    EXPECT_DOUBLE_EQ(t.houses[0].dig, 30.0);
    EXPECT_DOUBLE_EQ(t.houses[3].dig, 60.0);
    EXPECT_DOUBLE_EQ(t.houses[7].dig, 50.0);
    EXPECT_DOUBLE_EQ(t.houses[2].dig, 40.0);  // Gemini, human, two from the 1st
    for (const HouseStrength& h : t.houses) EXPECT_DOUBLE_EQ(h.total, h.lordStrength + h.dig + h.drishti);
}

// The standard horoscope of B.V. Raman's books: 8 August 1912, 19:35 IST,
// 13N00 77E35.  A Thursday evening, after sunset: the night's first third
// (the Moon's), Jupiter the weekday lord, the 14th hour after sunrise
// (Saturn's).  The Sun entered sidereal (Lahiri) Cancer on Monday 15 July
// 1912 at about 18:30 IST, and Aries on 13 April at about 03:30 IST, before
// sunrise: in the weekday that began at sunrise on Friday 12 April.
ChartRecord StandardHoroscope() {
    ChartRecord chart;
    chart.day = 8;
    chart.month = 8;
    chart.year = 1912;
    chart.hour = 19;
    chart.minute = 35;
    chart.timeOfDay = 19 * 3600 + 35 * 60;
    chart.zoneOffset = -330;
    chart.longitude = -(77 * 60 + 35);
    chart.latitude = 13 * 60;
    ComputeChart(chart, testing::Moment(2026, 1, 1, 12, 0));
    return chart;
}

TEST(ShadbalaTest, MomentsOfTheStandardHoroscope) {
    const ChartRecord chart = StandardHoroscope();
    const StrengthMoments m = StrengthMomentsOf(chart);
    EXPECT_FALSE(m.dayBirth);
    EXPECT_LT(m.partOfDayOrNight, 1.0 / 3.0);
    EXPECT_EQ(m.weekdayLord, kJupiter);
    EXPECT_EQ(m.hoursSinceSunrise, 13);
    EXPECT_EQ(m.monthLord, kMoon);
    EXPECT_EQ(m.yearLord, kVenus);
    // 19:35 IST at 77E35 is about 19:23 local mean time; the Sun is some
    // 100 degrees west of the meridian.
    EXPECT_NEAR(m.sunHourAngleDeg, 106.0, 5.0);
    const StrengthTable t = ComputeStrengths(chart, m);
    EXPECT_DOUBLE_EQ(t.planets[1].tribhaga, 60.0);
    EXPECT_DOUBLE_EQ(t.planets[6].hora, 60.0);
}

// Where the Sun does not set (78N on 21 June 2000, a Wednesday), the day is
// taken from 6h to 18h local mean time: noon falls in its second third.
TEST(ShadbalaTest, MidnightSunTakesTheMeanDay) {
    ChartRecord chart;
    chart.day = 21;
    chart.month = 6;
    chart.year = 2000;
    chart.hour = 12;
    chart.timeOfDay = 12 * 3600;
    chart.zoneOffset = -60;
    chart.longitude = -(15 * 60 + 38);
    chart.latitude = 78 * 60 + 13;
    ComputeChart(chart, testing::Moment(2026, 1, 1, 12, 0));
    const StrengthMoments m = StrengthMomentsOf(chart);
    EXPECT_TRUE(m.dayBirth);
    EXPECT_NEAR(m.partOfDayOrNight, 0.5, 0.01);
    EXPECT_EQ(m.hoursSinceSunrise, 6);
    EXPECT_EQ(m.weekdayLord, kMercury);
    const StrengthTable t = ComputeStrengths(chart, m);
    EXPECT_DOUBLE_EQ(t.planets[0].tribhaga, 60.0);
}

// Ranges and sums that hold for every chart.
TEST(ShadbalaTest, PropertiesOfRandomCharts) {
    std::mt19937 random(29);
    for (int n = 0; n < 12; ++n) {
        ChartRecord chart = testing::RandomBirth(random);
        ComputeChart(chart, testing::Moment(2026, 1, 1, 12, 0));
        const StrengthMoments m = StrengthMomentsOf(chart);
        const StrengthTable t = ComputeStrengths(chart, m);
        const std::string where = std::to_string(chart.year) + "-" + std::to_string(chart.month) + "-" +
                                  std::to_string(chart.day) + " " + std::to_string(chart.hour) + ":" +
                                  std::to_string(chart.minute);
        double lords = 0.0;
        for (const PlanetStrength& s : t.planets) {
            SCOPED_TRACE(where + " body " + std::to_string(s.body));
            EXPECT_GE(s.uchcha, 0.0);
            EXPECT_LE(s.uchcha, 60.0);
            EXPECT_GE(s.dig, 0.0);
            EXPECT_LE(s.dig, 60.0);
            EXPECT_GE(s.saptavargaja, 7 * 1.875);
            EXPECT_LE(s.saptavargaja, 45.0 + 6 * 30.0);
            EXPECT_GE(s.nathonnatha, 0.0);
            EXPECT_LE(s.nathonnatha, 60.0);
            EXPECT_GE(s.cheshta, 0.0);
            EXPECT_LE(s.cheshta, 60.0);
            EXPECT_GE(s.ayana, 0.0);
            EXPECT_LE(s.ayana, s.body == kSun ? 120.0 : 60.0);
            EXPECT_GE(s.ishta, 0.0);
            EXPECT_LE(s.ishta, 60.0);
            EXPECT_GE(s.kashta, 0.0);
            EXPECT_LE(s.kashta, 60.0);
            EXPECT_NEAR(s.sthana, s.uchcha + s.saptavargaja + s.ojayugma + s.kendradi + s.drekkana, 1e-9);
            EXPECT_NEAR(s.total, s.sthana + s.dig + s.kala + s.cheshta + s.naisargika + s.drik, 1e-9);
            EXPECT_NEAR(s.ratio, s.total / 60.0 / s.required, 1e-12);
            // A planet in retrograde motion is near the middle of its arc of
            // retrogression: its motional strength is high.
            if (s.body >= kMars && chart.speeds[s.body] < 0) {
                EXPECT_GT(s.cheshta, 30.0);
            }
            lords += s.abda + s.masa + s.vara + s.hora;
        }
        EXPECT_DOUBLE_EQ(lords, 150.0) << where;
        EXPECT_GE(m.hoursSinceSunrise, 0) << where;
        EXPECT_LT(m.hoursSinceSunrise, 24) << where;
        for (const HouseStrength& h : t.houses) {
            EXPECT_GE(h.dig, 0.0);
            EXPECT_LE(h.dig, 60.0);
        }
    }
}

}  // namespace
}  // namespace vantaro
