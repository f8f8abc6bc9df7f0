#include "analysis/kp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "chart/panchanga.h"
#include "chart/placidus.h"
#include "engine/ayanamsha.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"
#include "engine/nutation.h"
#include "engine/swiss_ephemeris.h"

#ifdef VANTARO_TEST_SWE
#include <swephexp.h>
#endif

namespace vantaro {
namespace {

constexpr int Su = 1, Mo = 2, Ma = 3, Me = 4, Ju = 5, Ve = 6, Sa = 7, Ra = 8, Ke = 9;
using List = std::vector<int>;

double Deg(double d) { return d * static_cast<double>(kKpThirdsPerDegree); }

// Houses of 30 deg from 0 deg Aries, so house n is sign n - 1 and its lord
// the classical lord of that sign.
KpChart SignHouses() {
    KpChart chart;
    for (int h = 0; h < 12; ++h) chart.cusps[static_cast<size_t>(h)].thirds = Deg(30.0 * h);
    return chart;
}

// Sun, Moon and Ketu in Aries (the Sun and Ketu in Ashwini, Ketu's own
// star; the Moon in Bharani, Venus' star), Mercury in Krittika (the Sun's
// star) in Taurus, Venus in Pushya (Saturn's) in Cancer, Mars in Purva
// Phalguni (Venus') in Leo, Rahu in Swati (its own) in Libra, Jupiter in
// Mula (Ketu's) in Sagittarius, Saturn in Dhanishta (Mars') in Capricorn.
TEST(KpSignificatorsTest, ConstructedChart) {
    KpChart chart = SignHouses();
    const double at[10] = {0, 5.0, 20.0, 135.0, 32.0, 250.0, 95.0, 295.0, 190.0, 10.0};
    for (int b = 1; b <= 9; ++b) chart.bodies[static_cast<size_t>(b)].thirds = Deg(at[b]);
    FillKpChart(chart);

    const int houses[10] = {1, 1, 1, 5, 2, 9, 4, 10, 7, 1};
    for (int b = 1; b <= 9; ++b) EXPECT_EQ(chart.house[static_cast<size_t>(b)], houses[b]) << b;

    const struct {
        int house;
        List a, b, c, d;
    } expected[] = {
        // Ketu in its own star is both an occupant and in an occupant's star.
        {1, {Su, Me, Ju, Ke}, {Su, Mo, Ke}, {Sa}, {Ma}},
        // An empty house: only its lord, and no planet in Mercury's star.
        {3, {}, {}, {}, {Me}},
        {4, {Mo, Ma}, {Ve}, {}, {Mo}},
        // Rahu in its own star, in Venus' sign.
        {7, {Ra}, {Ra}, {Mo, Ma}, {Ve}},
        // Venus is in the star of Saturn, the occupant and the lord of house 10.
        {10, {Ve}, {Sa}, {Ve}, {Sa}},
        {12, {}, {}, {}, {Ju}},
    };
    for (const auto& e : expected) {
        const KpSignificators& s = chart.significators[static_cast<size_t>(e.house - 1)];
        EXPECT_EQ(s.a, e.a) << "house " << e.house;
        EXPECT_EQ(s.b, e.b) << "house " << e.house;
        EXPECT_EQ(s.c, e.c) << "house " << e.house;
        EXPECT_EQ(s.d, e.d) << "house " << e.house;
    }
}

// A planet is in house n when it lies in [cusp n, cusp n+1), also across
// 0 deg Aries.
TEST(KpSignificatorsTest, OccupancyBoundaries) {
    KpChart chart;
    for (int h = 0; h < 12; ++h) chart.cusps[static_cast<size_t>(h)].thirds = Deg(std::fmod(350.0 + 30.0 * h, 360.0));
    const struct {
        const char* name;
        double thirds;
        int house;
    } cases[] = {
        {"on cusp 1", Deg(350.0), 1},
        {"across 0 deg Aries", Deg(5.0), 1},
        {"a hair before cusp 2", Deg(20.0) - 1e-6, 1},
        {"on cusp 2", Deg(20.0), 2},
        {"a hair before cusp 1", Deg(350.0) - 1e-6, 12},
    };
    for (const auto& c : cases) {
        chart.bodies[Su].thirds = c.thirds;
        FillKpChart(chart);
        EXPECT_EQ(chart.house[Su], c.house) << c.name;
    }
}

BirthData Moment(int year, int month, int day, int hour, int minute, int second, int zoneOffset, int lonWest,
                 int latNorth) {
    BirthData m;
    m.year = year;
    m.month = month;
    m.day = day;
    m.hour = hour;
    m.minute = minute;
    m.second = second;
    m.timeOfDay = hour * 3600 + minute * 60 + second;
    m.zoneOffset = zoneOffset;
    m.longitude = lonWest;
    m.latitude = latNorth;
    return m;
}

ChartSettings KpSettings(int ephemeris) {
    ChartSettings s;
    s.ayanamsha = kKrishnamurti;
    s.ephemeris = ephemeris;
    return s;
}

// The day lord changes at sunrise at the place, the panchanga's sunrise:
// 21 March 2024 (a Thursday) at New Delhi; a second before sunrise the
// Hindu day is still Wednesday's.
TEST(KpRulingPlanetsTest, DayLordChangesAtSunrise) {
    const BirthData noon = Moment(2024, 3, 21, 12, 0, 0, -330, -4632, 1716);
    const auto day = static_cast<int32_t>(DayNumber(3, 21, 2024) + 0.5);
    const int32_t sunrise = SunriseMinutes(day, noon.longitude, noon.latitude, noon.zoneOffset);
    ASSERT_GT(sunrise, 6 * 60);
    ASSERT_LT(sunrise, 6 * 60 + 45);
    const int hour = sunrise / 60;
    const int minute = sunrise % 60;
    const struct {
        const char* name;
        BirthData moment;
        int dayLord;
    } cases[] = {
        {"a second before sunrise", Moment(2024, 3, 21, hour, minute - 1, 59, -330, -4632, 1716), Me},
        {"at sunrise", Moment(2024, 3, 21, hour, minute, 0, -330, -4632, 1716), Ju},
        {"noon", noon, Ju},
        {"just before midnight", Moment(2024, 3, 21, 23, 59, 59, -330, -4632, 1716), Ju},
        {"after midnight, before the next sunrise", Moment(2024, 3, 22, 3, 0, 0, -330, -4632, 1716), Ju},
    };
    for (const auto& c : cases) {
        KpRulingPlanets rp;
        ASSERT_TRUE(ComputeRulingPlanets(c.moment, KpSettings(kClassicEphemeris), rp)) << c.name;
        EXPECT_EQ(rp.dayLord, c.dayLord) << c.name;
    }
}

// The Ascendant's and the Moon's lords are those of cusp 1 and of the Moon
// of the KP chart of the same moment.
TEST(KpRulingPlanetsTest, AscendantAndMoonLords) {
    const BirthData m = Moment(1990, 7, 4, 15, 20, 0, 240, 4440, 2442);
    KpChart chart;
    ASSERT_EQ(ComputeKp(m, KpSettings(kClassicEphemeris), 0, chart), KpStatus::kDone);
    KpRulingPlanets rp;
    ASSERT_TRUE(ComputeRulingPlanets(m, KpSettings(kClassicEphemeris), rp));
    EXPECT_EQ(rp.ascSignLord, chart.cusps[0].lords.signLord);
    EXPECT_EQ(rp.ascStarLord, chart.cusps[0].lords.starLord);
    EXPECT_EQ(rp.moonSignLord, chart.bodies[Mo].lords.signLord);
    EXPECT_EQ(rp.moonStarLord, chart.bodies[Mo].lords.starLord);
    EXPECT_EQ(rp.dayLord, Me) << "4 July 1990 was a Wednesday";
}

// Horary: cusp 1 is exactly the start of the division asked, cusp 7
// exactly opposite, for every number at three latitudes; the other cusps
// are Placidus cusps (they follow one another round the circle).
TEST(KpHoraryTest, CuspOneOnEveryDivisionStart) {
    const BirthData places[] = {
        Moment(2025, 1, 15, 10, 30, 0, -330, -4632, 1716),  // New Delhi
        Moment(2025, 1, 15, 10, 30, 0, 0, 0, 3090),         // London
        Moment(2025, 1, 15, 10, 30, 0, 180, 2592, -1374),   // Rio de Janeiro
    };
    for (const BirthData& place : places) {
        for (int n = 1; n <= kKpDivisionCount; ++n) {
            KpChart chart;
            ASSERT_EQ(ComputeKp(place, KpSettings(kClassicEphemeris), n, chart), KpStatus::kDone);
            const KpDivision& d = KpDivisions()[static_cast<size_t>(n - 1)];
            EXPECT_EQ(chart.cusps[0].thirds, static_cast<double>(d.start)) << n;
            EXPECT_EQ(chart.cusps[0].lords.division, n);
            EXPECT_EQ(chart.cusps[0].lords.subLord, d.subLord);
            EXPECT_EQ(chart.cusps[6].thirds,
                      static_cast<double>((d.start + kKpThirdsPerCircle / 2) % kKpThirdsPerCircle))
                << n;
            double total = 0.0;
            for (int h = 0; h < 12; ++h) {
                double arc = chart.cusps[static_cast<size_t>((h + 1) % 12)].thirds -
                             chart.cusps[static_cast<size_t>(h)].thirds;
                if (arc < 0.0) arc += static_cast<double>(kKpThirdsPerCircle);
                EXPECT_GT(arc, 0.0) << n << " house " << h + 1;
                total += arc;
            }
            EXPECT_NEAR(total, static_cast<double>(kKpThirdsPerCircle), 1e-3) << n;
        }
    }
}

TEST(KpHoraryTest, RefusedBeyondThePolarCircles) {
    KpChart chart;
    EXPECT_EQ(ComputeKp(Moment(2025, 6, 1, 12, 0, 0, -60, -1140, 4200), KpSettings(kClassicEphemeris), 0, chart),
              KpStatus::kPolar)
        << "Tromso, 70N";
    EXPECT_EQ(ComputeKp(Moment(2025, 6, 1, 12, 0, 0, -60, -1140, -4200), KpSettings(kClassicEphemeris), 7, chart),
              KpStatus::kPolar);
}

#ifdef VANTARO_TEST_SWE
// Signed difference a - b of two angles, degrees in (-180, 180].
double AngleDiff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

struct PlaceMoment {
    const char* name;
    BirthData moment;
};

const PlaceMoment kPlaces[] = {
    {"New Delhi 1947", Moment(1947, 8, 15, 0, 0, 0, -330, -4632, 1716)},
    {"London 1900", Moment(1900, 1, 1, 9, 15, 30, 0, 7, 3090)},
    {"New York 1969", Moment(1969, 7, 20, 16, 17, 40, 240, 4440, 2442)},
    {"Sydney 2010", Moment(2010, 3, 3, 21, 5, 0, -600, -9072, -2032)},
    {"Reykjavik 2030", Moment(2030, 12, 21, 7, 0, 0, 0, 1314, 3848)},
    {"Quito 1800", Moment(1800, 5, 5, 5, 5, 5, 314, 4710, -13)},
};

// The library's Placidus houses at the moment and place, made sidereal by
// its own ayanamsha (Krishnamurti, mode 5, with nutation).
std::array<double, 12> LibraryCusps(const BirthData& m) {
    swe_set_ephe_path(PreciseEphemerisFolder());
    swe_set_sid_mode(SE_SIDM_KRISHNAMURTI, 0.0, 0.0);
    const double jd = DayNumber(m.month, m.day, m.year) + (m.zoneOffset * 60 + m.timeOfDay) / 86400.0;
    double cusps[13];
    double ascmc[10];
    swe_houses_ex(jd, SEFLG_SIDEREAL, m.latitude / 60.0, -m.longitude / 60.0, 'P', cusps, ascmc);
    std::array<double, 12> out{};
    for (int h = 0; h < 12; ++h) out[static_cast<size_t>(h)] = cusps[h + 1];
    return out;
}

// With the precise ephemeris the cusps are the library's Placidus houses
// made sidereal, to 0.01".
TEST(KpPlacidusTest, PreciseEqualsTheLibrary) {
    if (PreciseEphemerisProblem()) GTEST_SKIP() << "no data files of the precise ephemeris";
    double worst = 0.0;
    for (const PlaceMoment& p : kPlaces) {
        KpChart chart;
        ASSERT_EQ(ComputeKp(p.moment, KpSettings(kPreciseEphemeris), 0, chart), KpStatus::kDone) << p.name;
        const std::array<double, 12> library = LibraryCusps(p.moment);
        for (int h = 0; h < 12; ++h) {
            const double diff = std::fabs(AngleDiff(chart.cusps[static_cast<size_t>(h)].Degrees(),
                                                    library[static_cast<size_t>(h)])) *
                                3600.0;
            worst = std::max(worst, diff);
            EXPECT_LT(diff, 0.01) << p.name << " cusp " << h + 1;
        }
    }
    std::printf("worst difference from the library: %.6f\"\n", worst);
}

// With the classic ephemeris the cusps are the same formula fed with the
// classic series' sidereal time and obliquity (nutation added): the
// library's Placidus of that meridian, obliquity and latitude, less the
// classic ayanamsha.
TEST(KpPlacidusTest, ClassicIsTheSameFormula) {
    constexpr double kRad = std::numbers::pi / 180.0;
    for (const PlaceMoment& p : kPlaces) {
        const BirthData& m = p.moment;
        KpChart chart;
        ASSERT_EQ(ComputeKp(m, KpSettings(kClassicEphemeris), 0, chart), KpStatus::kDone) << p.name;
        const int32_t ut = m.zoneOffset * 60 + m.timeOfDay;
        const double T = CenturiesOf(DayNumber(m.month, m.day, m.year) + ut * kDaysPerSecond);
        ChartEngine engine(kKrishnamurti, 0, false);
        int32_t pos[10];
        engine.ComputePositions(T, ut, m.longitude, m.latitude, pos, nullptr);
        const double eps = engine.obliquity / kRad + NutationObliquity(T);
        const double armc = engine.ramc / kRad + NutationLongitude(T) * std::cos(eps * kRad);
        double cusps[13];
        double ascmc[10];
        swe_houses_armc(std::fmod(armc + 360.0, 360.0), m.latitude / 60.0, eps, 'P', cusps, ascmc);
        const double ayanamsha = engine.AyanamshaAt(T);
        for (int h = 0; h < 12; ++h) {
            const double diff = std::fabs(AngleDiff(chart.cusps[static_cast<size_t>(h)].Degrees(),
                                                    cusps[h + 1] - ayanamsha)) *
                                3600.0;
            EXPECT_LT(diff, 0.01) << p.name << " cusp " << h + 1;
        }
    }
}
#endif

}  // namespace
}  // namespace vantaro
