#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "analysis/shadbala.h"
#include "casting/compute_chart.h"
#include "engine/ayanamsha.h"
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

// --- Two worked charts from the books ------------------------------------
//
// Both books print every component of the strength of their example chart,
// mostly to two decimals of a virupa.  The values below are the books'; the
// charts are cast here and the components compared cell by cell, within half
// a virupa unless a row says otherwise.  A cell where this
// program follows a different convention on purpose, or where the book's own
// figure does not add up, is listed with its reason and checked no further;
// the sums (sthana, kala, total) are then compared with the book after taking
// out our part of those cells and putting back the book's.

// The components of the table, leaves first, then the three sums.
enum Component {
    kUchcha,
    kSaptavargaja,
    kOjayugma,
    kKendradi,
    kDrekkana,
    kDig,
    kNathonnatha,
    kPaksha,
    kTribhaga,
    kAbda,
    kMasa,
    kVara,
    kHora,
    kAyana,
    kYuddha,
    kCheshta,
    kNaisargika,
    kDrik,
    kSthana,
    kKala,
    kTotal,
    kComponentCount
};

constexpr const char* kComponentName[kComponentCount] = {
    "uchcha", "saptavargaja", "ojayugma",   "kendradi", "drekkana", "dig",  "nathonnatha",
    "paksha", "tribhaga",     "abda",       "masa",     "vara",     "hora", "ayana",
    "yuddha", "cheshta",      "naisargika", "drik",     "sthana",   "kala", "total"};

double ComponentOf(const PlanetStrength& s, Component c) {
    switch (c) {
        case kUchcha: return s.uchcha;
        case kSaptavargaja: return s.saptavargaja;
        case kOjayugma: return s.ojayugma;
        case kKendradi: return s.kendradi;
        case kDrekkana: return s.drekkana;
        case kDig: return s.dig;
        case kNathonnatha: return s.nathonnatha;
        case kPaksha: return s.paksha;
        case kTribhaga: return s.tribhaga;
        case kAbda: return s.abda;
        case kMasa: return s.masa;
        case kVara: return s.vara;
        case kHora: return s.hora;
        case kAyana: return s.ayana;
        case kYuddha: return s.yuddha;
        case kCheshta: return s.cheshta;
        case kNaisargika: return s.naisargika;
        case kDrik: return s.drik;
        case kSthana: return s.sthana;
        case kKala: return s.kala;
        case kTotal: return s.total;
        default: return 0.0;
    }
}

// The sum a leaf belongs to, besides the total.
Component SumOf(Component leaf) {
    if (leaf <= kDrekkana) return kSthana;
    if (leaf >= kNathonnatha && leaf <= kYuddha) return kKala;
    return kTotal;
}

// One row of a book's table: Sun..Saturn; a NaN where the book gives no value.
struct BookRow {
    Component component;
    std::array<double, 7> value;
    double tolerance;
};

// A cell not compared, and why.
struct BookException {
    Component component;
    int body;
    const char* reason;
};

struct BookChart {
    const char* source;
    ChartRecord chart;
    StrengthMoments moments;
    std::vector<BookRow> rows;
    std::vector<BookException> exceptions;
};

constexpr double kGiven = std::numeric_limits<double>::quiet_NaN();  // "not given"

// Casts a birth with the time strengths' moments from our engine; `zone`
// minutes west positive, longitude and latitude in arc-minutes (east and south
// negative, as the chart record keeps them).
ChartRecord CastBirth(int year, int month, int day, int hour, int minute, int second, int zone, int longitude,
                      int latitude, int ayanamsha) {
    ChartRecord chart;
    chart.year = year;
    chart.month = month;
    chart.day = day;
    chart.hour = hour;
    chart.minute = minute;
    chart.second = second;
    chart.timeOfDay = hour * 3600 + minute * 60 + second;
    chart.zoneOffset = zone;
    chart.longitude = longitude;
    chart.latitude = latitude;
    chart.ayanamsha = ayanamsha;
    ComputeChart(chart, testing::Moment(2026, 1, 1, 12, 0));
    return chart;
}

// Puts the book's sidereal longitudes of Sun..Saturn (degrees) in place of
// ours, moving the tropical longitudes the time strengths read by the same
// amount, so that the book's positions are weighed by our rules.
void UseBookLongitudes(BookChart& book, const std::array<double, 7>& longitudes) {
    for (int b = kSun; b <= kSaturn; ++b) {
        const double ours = book.chart.positionSeconds[b] / 3600.0;
        const double theirs = longitudes[b - 1];
        book.chart.positionSeconds[b] = static_cast<int32_t>(std::lround(theirs * 3600.0));
        book.moments.tropicalDeg[b] += theirs - ours;
    }
}

const char* const kBodyName[8] = {"", "Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"};

void CompareWithBook(const BookChart& book) {
    SCOPED_TRACE(book.source);
    const StrengthTable t = ComputeStrengths(book.chart, book.moments);
    const auto excepted = [&](Component c, int body) {
        for (const BookException& e : book.exceptions) {
            if (e.component == c && e.body == body) return true;
        }
        return false;
    };
    // Book value of a cell, NaN when not given.
    const auto bookValue = [&](Component c, int body) {
        for (const BookRow& row : book.rows) {
            if (row.component == c) return row.value[body - 1];
        }
        return kGiven;
    };
    for (const BookRow& row : book.rows) {
        for (int b = kSun; b <= kSaturn; ++b) {
            const double expected = row.value[b - 1];
            if (std::isnan(expected) || excepted(row.component, b)) continue;
            double actual = ComponentOf(t.planets[b - 1], row.component);
            if (row.component >= kSthana) {
                // Replace our part of the excepted cells by the book's.
                for (const BookException& e : book.exceptions) {
                    if (e.body != b || e.component >= kSthana) continue;
                    if (row.component != kTotal && SumOf(e.component) != row.component) continue;
                    const double theirs = bookValue(e.component, b);
                    if (!std::isnan(theirs)) actual += theirs - ComponentOf(t.planets[b - 1], e.component);
                }
            }
            EXPECT_NEAR(actual, expected, row.tolerance) << kComponentName[row.component] << " of " << kBodyName[b];
        }
    }
}

// B.V. Raman, "Graha and Bhava Balas", the example horoscope worked through
// the book: 16 October 1918, 14:22:16 IST, 13N00 77E35, Raman's ayanamsha.
// The book's longitudes are used (ours, cast with the same ayanamsha, differ
// by up to 3'); the Ascendant and the MC are ours, which puts the directional
// strengths about 0.3 virupa from the book's.  The book's values as
// transcribed in the test data of the open-source PyJHora program.
BookChart RamanExample() {
    BookChart book;
    book.source = "Raman, Graha and Bhava Balas";
    book.chart = CastBirth(1918, 10, 16, 14, 22, 16, -330, -(77 * 60 + 35), 13 * 60, kRaman);
    book.moments = StrengthMomentsOf(book.chart);
    const auto dms = [](int d, int m, int s) { return d + m / 60.0 + s / 3600.0; };
    UseBookLongitudes(book, {dms(180, 53, 55), dms(311, 17, 19), dms(229, 30, 34), dms(181, 31, 34), dms(84, 0, 49),
                             dms(171, 9, 56), dms(124, 22, 41)});
    constexpr double kCents = 0.5;  // the book's two decimals, and its positions within a few minutes of arc
    book.rows = {
        // The transcription has 34.08 for Saturn; the book's own sthana total 177.30 needs 34.80.
        {kUchcha, {3.0, 32.75, 37.06, 54.5, 56.33, 1.95, 34.80}, kCents},
        {kSaptavargaja, {90, 48.75, 90, 135, 71.25, 116.25, 97.5}, kCents},
        {kOjayugma, {30, 15, 15, 30, 15, 30, 15}, kCents},
        {kKendradi, {60, 30, 30, 60, 15, 15, 30}, kCents},
        {kDrekkana, {15, 0, 0, 0, 0, 15, 0}, kCents},
        {kDig, {48.10, 31.56, 64.30, 21.09, 11.50, 15.15, 58.02}, kCents},
        {kNathonnatha, {48.32, 11.68, 11.68, 60, 48.32, 48.32, 11.68}, kCents},
        {kPaksha, {16.54, 86.92, 16.54, 16.54, 43.46, 43.46, 16.54}, kCents},
        {kTribhaga, {0, 0, 0, 0, 60, 0, 60}, kCents},
        {kAbda, {0, 0, 0, 0, 0, 0, 15}, kCents},
        {kMasa, {0, 0, 0, 30, 0, 0, 0}, kCents},
        {kVara, {0, 0, 0, 45, 0, 0, 0}, kCents},
        {kHora, {0, 60, 0, 0, 0, 0, 0}, kCents},
        // The book reads the declinations from a table of whole degrees of an
        // obliquity of 24 degrees: Jupiter comes out 1.2 virupas above ours.
        {kAyana, {38.12, 43.44, 1.84, 41.25, 59.4, 23.75, 13.75}, 1.5},
        // No war in this chart: the book's kala sums hold no yuddha.
        {kYuddha, {0, 0, 0, 0, 0, 0, 0}, kCents},
        {kCheshta, {0, 0, 22.23, 2.3, 35.26, 5.95, 21.14}, kCents},
        {kNaisargika, {60.0, 51.43, 17.14, 25.70, 34.28, 42.85, 8.57}, 0.005},
        {kDrik, {15.86, -21.73, 0.95, 15.64, -16.04, 18.47, 7.21}, kCents},
        {kSthana, {198, 126.5, 172.06, 279.5, 157.58, 178.2, 177.3}, 1.0},
        {kKala, {102.98, 202.04, 30.06, 192.79, 211.18, 115.53, 116.97}, 1.5},
        {kTotal, {424.24, 389.80, 306.20, 537.02, 433.71, 376.15, 389.21}, 2.0},
    };
    book.exceptions = {
        {kDig, kMars,
         "misprint: 64.30 is more than the 60 a planet can have; the Sun's and Moon's dig bala put "
         "Mars near 55.7"},
        {kTotal, kMars, "the book's total does not add up from its own parts"},
        {kTotal, kSun, "misprint: the book's parts add up to 424.94"},
        {kPaksha, kMercury, "convention: Mercury with the Sun counts as a malefic in the book, always a benefic here"},
        {kDrik, kMoon, "convention: Mercury a malefic in the book (its aspect, 20.2, counts against)"},
        {kDrik, kMars, "convention: Mercury a malefic in the book"},
        {kDrik, kJupiter, "convention: Mercury a malefic in the book"},
        {kAbda, kSaturn,
         "convention: the lord of the year from the day count of the old tables in the book, from "
         "the Sun's real entry into Aries here"},
        {kAbda, kJupiter, "convention: lord of the year"},
        {kMasa, kMercury,
         "convention: the lord of the month from the day count in the book, from the Sun's real "
         "entry into its sign here"},
        {kMasa, kMars, "convention: lord of the month"},
        {kCheshta, kSun, "convention: the book gives the Sun no cheshta bala apart from its ayana bala"},
        {kCheshta, kMoon, "convention: the book gives the Moon no cheshta bala apart from its paksha bala"},
        {kCheshta, kMercury, "convention: mean longitudes of the old tables in the book, modern mean elements here"},
        {kCheshta, kVenus, "convention: mean longitudes of the old tables in the book"},
    };
    return book;
}

// V.P. Jain, "Shadbala and Bhavabala", the worked example of the book:
// 13 September 1981, 01:30 IST, 28N39 77E13, Lahiri's ayanamsha.  The
// book's components follow from positions within a minute of arc of ours
// (its uchcha bala of the seven planets agree with ours to 0.01), so the
// chart is cast here as any chart is.  The book gives no separate kendradi
// and drekkana rows.  The book's values as transcribed in the test data of
// the open-source PyJHora program; the planetary war of Mercury and Jupiter
// is read from the book's kala sums (the transcription files it under the
// other chart).
BookChart JainExample() {
    BookChart book;
    book.source = "Jain, worked example";
    book.chart = CastBirth(1981, 9, 13, 1, 30, 0, -330, -(77 * 60 + 13), 28 * 60 + 39, kLahiri);
    book.moments = StrengthMomentsOf(book.chart);
    constexpr double kCents = 0.5;
    book.rows = {
        {kUchcha, {14.54, 32.17, 4.94, 58.16, 34.85, 3.09, 48.81}, kCents},
        {kSaptavargaja, {127.5, 30, 135, 120, 58.13, 150, 82.5}, kCents},
        {kOjayugma, {15, 0, 15, 0, 0, 15, 0}, kCents},
        {kDig, {6.59, 12.22, 20.99, 31.97, 31.99, 53.29, 26.67}, kCents},
        {kNathonnatha, {6.1, 53.9, 53.9, 60, 6.1, 6.1, 53.9}, kCents},
        {kPaksha, {5.62, 108.76, 5.62, 54.38, 54.38, 54.38, 5.62}, kCents},
        {kTribhaga, {0, 0, 0, 0, 60, 60, 0}, kCents},
        {kAbda, {0, 0, 15, 0, 0, 0, 0}, kCents},
        {kMasa, {0, 0, 30, 0, 0, 0, 0}, kCents},
        {kVara, {0, 0, 0, 0, 0, 0, 45}, kCents},
        {kHora, {0, 0, 0, 60, 0, 0, 0}, kCents},
        {kAyana, {70.08, 43.19, 53.56, 37.10, 22.94, 15.41, 35.04}, kCents},
        {kYuddha, {0, 0, 0, -0.80, 0.80, 0, 0}, kCents},
        {kCheshta, {0, 0, 20.93, 28.76, 8.43, 28.18, 5.05}, kCents},
        {kNaisargika, {60.0, 51.43, 17.14, 25.71, 34.29, 42.86, 8.57}, 0.015},
        {kDrik, {11.24, -0.32, -5.10, 4.29, 4.32, -2.86, 5.82}, kCents},
        {kSthana, {172.04, 77.17, 184.94, 238.16, 152.98, 198.08, 206.31}, 1.0},
        {kKala, {81.80, 205.85, 158.08, 210.68, 144.22, 135.89, 139.56}, 1.0},
        {kTotal, {331.67, 346.35, 396.98, 539.57, 376.23, 455.45, 391.98}, 1.5},
    };
    book.exceptions = {
        {kSaptavargaja, kSun,
         "convention: the book gives the moolatrikona 45 to the whole sign (the Sun at Leo 26); "
         "here only the moolatrikona degrees, Leo 0-20, count"},
        {kSaptavargaja, kMercury, "convention: whole-sign moolatrikona in the book (Mercury at Virgo 20.5)"},
        {kAbda, kMoon,
         "convention: the lord of the year from the day count in the book, from the Sun's real entry "
         "into Aries here"},
        {kAbda, kMars, "convention: lord of the year"},
        {kMasa, kSun,
         "convention: the lord of the month from the day count in the book, from the Sun's real entry "
         "into its sign here"},
        {kMasa, kMars, "convention: lord of the month"},
        {kYuddha, kMercury,
         "convention: Mercury and Jupiter 3' apart; the book makes Jupiter, the larger disc, the "
         "winner, here the planet with more strength wins (Mercury); the amounts agree"},
        {kYuddha, kJupiter, "convention: the winner of the war"},
        {kCheshta, kSun, "convention: the book gives the Sun no cheshta bala apart from its ayana bala"},
        {kCheshta, kMoon, "convention: the book gives the Moon no cheshta bala apart from its paksha bala"},
        {kCheshta, kMercury, "convention: mean longitudes of the old tables in the book, modern mean elements here"},
        {kCheshta, kVenus, "convention: mean longitudes of the old tables in the book"},
    };
    return book;
}

TEST(ShadbalaTest, RamanWorkedExample) { CompareWithBook(RamanExample()); }

TEST(ShadbalaTest, JainWorkedExample) { CompareWithBook(JainExample()); }

// The conventions this program keeps on purpose, seen in the two books'
// charts: each excepted cell differs from the book by what the convention
// predicts, not by chance.
TEST(ShadbalaTest, WorkedExamplesDifferOnlyByTheStatedConventions) {
    const BookChart raman = RamanExample();
    const StrengthTable r = ComputeStrengths(raman.chart, raman.moments);
    // Mercury, joined with the Sun, a benefic here: paksha is the benefic's
    // share, and the Moon's drik bala gains twice a quarter of Mercury's
    // aspect on it (129.8 degrees: 20.2 virupas) over the book's.
    EXPECT_NEAR(r.planets[3].paksha, 60.0 - 16.54, 0.5);
    EXPECT_NEAR(r.planets[1].drik - -21.73, 2.0 * DrishtiValue(kMercury, 311.289 - 181.526) / 4.0, 0.1);
    // The Sun's cheshta is its undoubled ayana bala, the Moon's its undoubled paksha bala.
    EXPECT_DOUBLE_EQ(r.planets[0].cheshta, r.planets[0].ayana / 2.0);
    EXPECT_DOUBLE_EQ(r.planets[1].cheshta, r.planets[1].paksha / 2.0);

    const BookChart jain = JainExample();
    const StrengthTable j = ComputeStrengths(jain.chart, jain.moments);
    // The Sun and Mercury in their own signs past the moolatrikona degrees:
    // 30 in the rasi instead of the book's 45.
    EXPECT_NEAR(j.planets[0].saptavargaja, 127.5 - 15.0, 0.01);
    EXPECT_NEAR(j.planets[3].saptavargaja, 120.0 - 15.0, 0.01);
    // The war: the same amount as the book's within its rounding, to the other planet.
    EXPECT_NEAR(j.planets[3].yuddha, 0.80, 0.15);
    EXPECT_DOUBLE_EQ(j.planets[4].yuddha, -j.planets[3].yuddha);
}

}  // namespace
}  // namespace vantaro
