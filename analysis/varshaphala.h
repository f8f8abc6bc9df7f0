#pragma once

// The annual chart of the Tajaka school (Varshaphala): the sidereal solar
// return of a year, its chart at the residence with whole-sign houses, the
// Muntha, the Tajaka aspects, the five-fold strength (Pancha-vargiya bala),
// the five office-bearers and the lord of the year, and the Mudda dasha
// (the Vimshottari order compressed into the year).

#include <array>
#include <optional>
#include <vector>

#include "chart/birth_data.h"
#include "chart/chart_record.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"

namespace vantaro {

// The sidereal longitude of body 1..9 at a moment, degrees in [0, 360), with
// the engine's ephemeris and ayanamsha.  Nothing when the precise ephemeris
// could not compute the moment.
std::optional<double> SiderealBodyAt(const ChartEngine& engine, double julianDayUt, int body);

// Julian day (UT) of a birth: its local date and clock time less the zone.
double BirthJulianDay(const BirthData& birth);

// The moment, near `guess` (within two days either side), at which the
// sidereal Sun stands at `longitude` (degrees), to far below 0.1 s: the
// bracket is closed by the Sun's known speed and refined by the secant on
// the bracket.  Nothing when the precise ephemeris failed.
std::optional<double> SolarLongitudeMoment(const ChartEngine& engine, double longitude, double guess);

// The UT date and clock of a Julian day, rounded to the nearest second.
ClockReading UtClock(double julianDayUt);

// Mean length of the sidereal year, days: the first guess of each return.
inline constexpr double kSiderealYearDays = 365.256363;

// Where the annual chart is cast: arc-minutes west and north positive, the
// zone in minutes west positive (as BirthData keeps them).
struct Residence {
    int longitude = 0;
    int latitude = 0;
    int zoneOffset = 0;
};

// The seven planets Sun .. Saturn by body index, the order of the tables.
inline constexpr int kTajakaPlanets = 7;

// The Tajaka aspects counted from sign to sign.
enum class TajakaAspectKind { kConjunction, kSextile, kSquare, kTrine, kOpposition };
// "conjunction", "sextile", "square", "trine", "opposition".
const char* TajakaAspectName(TajakaAspectKind kind);

struct TajakaAspect {
    int from = 0;  // body index, the faster by mean motion
    int to = 0;    // body index
    TajakaAspectKind kind = TajakaAspectKind::kConjunction;
    double orb = 0.0;       // difference of the degrees within the signs, degrees
    bool applying = false;  // the orb is shrinking at the moment
};

// The aspects among the seven planets, each pair once, from the faster
// (Moon, Mercury, Venus, Sun, Mars, Jupiter, Saturn) to the slower, in that
// order of pairs.  The signs give the aspect (the slower counted from the
// faster: 1 conjunction, 3 or 11 sextile, 4 or 10 square, 5 or 9 trine,
// 7 opposition); it counts when the degrees within the signs differ by at
// most the mean of the two planets' deeptamshas.
//   longitudes  sidereal degrees, [1..7] Sun .. Saturn ([0] unused)
//   speeds      degrees per day, [1..7], negative when retrograde
std::vector<TajakaAspect> TajakaAspects(const std::array<double, 10>& longitudes, const std::array<double, 10>& speeds);

// The deeptamsha (orb of light) of planet 1..7, degrees.
double Deeptamsha(int planet);

// The five strengths of a planet and their quarter sum, in the units of the
// Tajaka texts (at most 30 + 20 + 15 + 10 + 5 = 80, a total of 20).
struct PanchavargiyaBala {
    double kshetra = 0.0;
    double uchcha = 0.0;
    double hadda = 0.0;
    double drekkana = 0.0;
    double navamsha = 0.0;
    double total = 0.0;
};

// The lord (body index) of the Hadda (Egyptian term) at a sidereal
// longitude, degrees; Mars .. Saturn only.
int HaddaLord(double longitude);
// The Tajaka drekkana lord: the faces in the Chaldean order from Mars.
int TajakaDrekkanaLord(double longitude);
// The sign 0..11 of the navamsha of a longitude.
int NavamshaSign(double longitude);
// The ordinary lord of sign 0..11, a body index.
int VarshaSignLord(int sign);

// The strengths of planet 1..7 at a sidereal longitude (degrees).  Each of
// kshetra, hadda, drekkana and navamsha weighs the lord of the division the
// planet stands in: its own 30, 15, 10, 5; a natural friend's half of it, a
// neutral's a quarter, an enemy's an eighth.
PanchavargiyaBala PanchavargiyaBalaOf(int planet, double longitude);

// The five offices of the year, each a body index 1..7.
struct OfficeBearers {
    int munthaLord = 0;
    int birthAscendantLord = 0;
    int annualAscendantLord = 0;
    int triRashiPati = 0;
    int sunMoonLord = 0;  // the Sun's sign lord for a day return, the Moon's for a night return
};

// The lord of the Tri-rashi (the lord of the triplicity of the annual
// Ascendant by day or by night).
int TriRashiPati(int ascendantSign, bool dayReturn);

// How the lord of the year was found.
enum class YearLordRule {
    kStrongest,     // the strongest office-bearer that aspects the Ascendant
    kMoreOffices,   // two or more equally strong: the one with more offices
    kNoneAspects,   // no office-bearer aspects the Ascendant: the Muntha lord
    kAllBelowFive,  // those that aspect it are all below 5: the Muntha lord
};

// The step that decided, as the page and the command line say it.
const char* YearLordRuleText(YearLordRule rule);

struct YearLord {
    int planet = 0;
    YearLordRule rule = YearLordRule::kStrongest;
};

// The lord of the year from the office-bearers, the annual Ascendant's sign
// and the planets' signs (bodies 1..7) and strengths.  An office-bearer is
// a candidate when it aspects the Ascendant by sign (stands in the 1st, 3rd,
// 4th, 5th, 7th, 9th, 10th or 11th sign from it, so not in the 2nd, 6th,
// 8th or 12th) and its total is at least 5; the strongest candidate wins, a
// tie going to the one that holds more offices, then to the first in the
// order of the offices above.  Without a candidate, the Muntha lord.
YearLord ChooseYearLord(const OfficeBearers& offices, int ascendantSign, const std::array<int, 10>& signs,
                        const std::array<PanchavargiyaBala, 10>& bala);

// The Vimshottari lord (0 Ketu .. 8 Mercury, the order of chart/dasha.h)
// of the first Mudda period: the natal Moon's nakshatra (1 Ashwini .. 27)
// moved on by the age.
int MuddaFirstLord(int natalNakshatra, int age);

struct MuddaPeriod {
    int lord = 0;        // Vimshottari lord 0..8
    double start = 0.0;  // Julian day (UT)
    double end = 0.0;
};

// The ten Mudda periods from one return to the next: the first lord for the
// unelapsed fraction of its share, the next eight whole, the first again for
// the elapsed fraction.
//   elapsed  the elapsed fraction 0..1 of the natal Moon's nakshatra
std::array<MuddaPeriod, 10> MuddaDasha(int firstLord, double elapsed, double from, double to);

// The Muntha: the natal Ascendant's sign advanced by the age.
inline int MunthaSign(int natalAscendantSign, int age) { return ((natalAscendantSign + age) % 12 + 12) % 12; }
// The whole-sign house 1..12 of a sign counted from the Ascendant's sign.
inline int HouseFrom(int ascendantSign, int sign) { return ((sign - ascendantSign) % 12 + 12) % 12 + 1; }

struct AnnualChart {
    int year = 0;
    int age = 0;
    double returnMoment = 0.0;  // Julian day (UT) of the return
    double nextReturn = 0.0;    // Julian day (UT) of the next year's return
    Residence residence;
    bool dayReturn = true;                // the Sun above the horizon at the return
    double ascendant = 0.0;               // sidereal degrees
    std::array<double, 10> longitudes{};  // [0] the Ascendant, [1..9] Sun .. Ketu, sidereal degrees
    std::array<double, 10> speeds{};      // degrees per day, [1..9]
    std::array<int, 10> signs{};          // 0..11
    std::array<int, 10> houses{};         // whole signs from the annual Ascendant, 1..12
    int natalAscendantSign = 0;
    int munthaSign = 0;
    int munthaHouse = 1;
    OfficeBearers offices;
    YearLord yearLord;
    std::array<PanchavargiyaBala, 10> bala{};  // [1..7]
    std::vector<TajakaAspect> aspects;
    int natalNakshatra = 1;  // 1 Ashwini .. 27
    double nakshatraElapsed = 0.0;
    std::array<MuddaPeriod, 10> mudda{};
};

enum class VarshaStatus {
    kDone,
    kBeforeBirth,      // the year lies before the birth year
    kEphemerisFailed,  // the precise ephemeris could not compute a moment
};

// The annual chart of calendar year `year` of a birth at a residence.  The
// age is the year less the birth year; the return is the age-th return of
// the sidereal Sun to its natal longitude, the chart is cast at that moment
// rounded to the whole second.
VarshaStatus ComputeAnnualChart(const BirthData& birth, const ChartSettings& settings, int year,
                                const Residence& residence, AnnualChart& out);

// The Julian day (UT) of a return, only the moment: the age-th return of
// the sidereal Sun of a birth.
std::optional<double> SolarReturnMoment(const BirthData& birth, const ChartSettings& settings, int age);

}  // namespace vantaro
