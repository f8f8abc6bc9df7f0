#pragma once

// The smaller program's chart record: the birth data as the program keeps it
// (day number, universal hours, zone and place in degrees), the ten body
// records of its own ephemeris, the Vimshottari table and the Systems
// Approach analysis record.

#include <array>
#include <cstdint>
#include <string>

namespace tilvara {

// Body indices; every per-body array uses this order.
enum Body : int {
    kAscendant = 0,
    kSun = 1,
    kMoon = 2,
    kMars = 3,
    kMercury = 4,
    kJupiter = 5,
    kVenus = 6,
    kSaturn = 7,
    kRahu = 8,
    kKetu = 9,
};
inline constexpr int kBodyCount = 10;

struct SmallBody {
    double longitude = 0.0;  // sidereal longitude, degrees [0, 360)
    double motion = 0.0;     // daily motion, degrees per day (-180, 180]; 0 for the Ascendant
    int16_t retrograde = 0;  // 1 when retrograde; only Mars, Mercury, Jupiter, Venus, Saturn
    int16_t degree = 0;      // whole degree within the sign, 0..29
    int16_t minute = 0;      // whole arc-minute, 0..59
};

// One mahadasha of the Vimshottari table.
struct SmallMahadasha {
    int32_t lord = 0;                     // dasha lord 0..8 (Ke, Ve, Su, Mo, Ma, Ra, Ju, Sa, Me)
    double lengthDays = 0.0;              // years x 365.25
    std::array<double, 9> bhuktiStart{};  // start of each bhukti, day numbers (see birthMoment)
};

// The Vimshottari table: the nine mahadashas from the birth mahadasha on.
// All day values share the scale of birthMoment, which is the noon-based
// integer day number plus UT hours / 24: half a day after the Julian day of
// the birth moment.
struct SmallDashaTable {
    std::array<SmallMahadasha, 9> rows{};
    double birthMoment = 0.0;
};

// Systems Approach analysis of one chart.  Masks hold one bit per body
// (bit n for body n); strengths are per cent, 0..100.
struct SmallAnalysis {
    std::array<double, 12> mepPoints{};          // most effective point of each house, degrees
    std::array<int32_t, 9> mepHouse{};           // bodies 1..9 at [n-1]: house 0..11 whose MEP it conjoins, -1 none
    std::array<int32_t, 9> mepStrength{};        // bodies 1..9 at [n-1]
    std::array<int32_t, 10> conjunctMask{};      // bit j: body j conjoins body n
    std::array<int32_t, 10> conjunctStrength{};  // strength of the last conjunction found
    std::array<int32_t, 10> aspectMask{};        // bit i: body i aspects body n
    std::array<int32_t, 10> aspectStrength{};    // strength of the last aspect found
    std::array<int32_t, 10> flags{};             // flag word, kFlag... below
    std::array<int32_t, 9> ageStrength{};        // bodies 1..9 at [n-1]: infancy or old-age per cent
    std::array<int32_t, 10> status{};            // 0 Ascendant; kStatus... for bodies 1..9
};

// Flag bits of SmallAnalysis::flags.
inline constexpr int32_t kFlagCombust = 0x01;
inline constexpr int32_t kFlagDebilitated = 0x02;
inline constexpr int32_t kFlagDebilitatedNavamsa = 0x04;
inline constexpr int32_t kFlagBadPlacement = 0x08;
inline constexpr int32_t kFlagInfancy = 0x10;
inline constexpr int32_t kFlagOldAge = 0x20;
inline constexpr int32_t kFlagBright = 0x40;
inline constexpr int32_t kFlagWeak = 0x80;
inline constexpr int32_t kFlagOwnSign = 0x100;
inline constexpr int32_t kFlagWeakDispositor = 0x200;

// Status codes of SmallAnalysis::status.
inline constexpr int32_t kStatusNone = 0;
inline constexpr int32_t kStatusFunctionalMalefic = 1;
inline constexpr int32_t kStatusStrong = 2;
inline constexpr int32_t kStatusWeak = 3;

// Transit bodies 1..9 against a natal chart.  The per-body arrays are
// indexed like SmallAnalysis: [n-1] for mepHouse and mepStrength, [n] for
// the masks and strengths (entry 0 unused).
struct SmallTransitAnalysis {
    std::array<double, 12> mepPoints{};  // from the natal Ascendant
    std::array<int32_t, 9> mepHouse{};   // natal house whose MEP transit body n conjoins, -1 none
    std::array<int32_t, 9> mepStrength{};
    std::array<int32_t, 10> conjunctMask{};  // bit i: natal body i conjoined by transit body n
    std::array<int32_t, 10> conjunctStrength{};
    std::array<int32_t, 10> aspectMask{};  // bit i: natal body i aspected by transit body n
    std::array<int32_t, 10> aspectStrength{};
};

struct SmallChart {
    // Birth data.
    std::string firstName;  // "Prasna" for a prasna chart
    std::string lastName;   // empty for a prasna chart
    std::string place;
    int32_t dayNumber = 0;        // noon-based Julian day number of the local civil date
    double universalHours = 0.0;  // local hours + zone - daylight saving; not reduced to 0..24
    double zone = 0.0;            // hours, west positive
    int32_t daylightSaving = 0;   // whole hours
    double longitude = 0.0;       // degrees, west positive
    double latitude = 0.0;        // degrees, north positive
    double centuries = 0.0;       // Julian centuries from J2000.0 at the event

    // Computed by ComputeSmallChart.
    double ayanamsha = 0.0;  // SmallAyanamsha(centuries): the Lahiri value negated, degrees
    std::array<SmallBody, 10> bodies{};
    std::array<int32_t, 10> sortedBodies{};  // body indices by increasing longitude
    std::array<int32_t, 12> houseCounts{};   // bodies in each house from the ascendant sign
    SmallDashaTable dashas;
    SmallAnalysis analysis;
};

// Birth data as typed: a civil date, a 24-hour clock time and the signed
// parts of zone and place (east makes the longitude and the zone negative,
// south the latitude).
struct SmallBirthData {
    std::string firstName;
    std::string lastName;
    std::string place;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int year = 2000;
    int hour = 0;              // 0..23
    int minute = 0;            // 0..59
    int zoneHours = 0;         // west positive
    int zoneMinutes = 0;       // same sign as zoneHours
    int daylightHours = 0;     // daylight-saving hours
    int longitudeDegrees = 0;  // west positive
    int longitudeMinutes = 0;  // same sign as the degrees
    int latitudeDegrees = 0;   // north positive
    int latitudeMinutes = 0;   // same sign as the degrees
};

// Noon-based Julian day number of a civil date (day number at 0h + 0.5).
int32_t NoonDayNumber(int month, int day, int year);

// Julian centuries from J2000.0 of a noon-based day number and UT hours.
double SmallCenturies(int32_t dayNumber, double universalHours);

// A chart record with the birth data filled in from typed values (nothing
// computed yet).
SmallChart MakeSmallChart(const SmallBirthData& birth);

// Fills the ten body records and the ayanamsha from the chart's centuries,
// UT hours and place.  Longitudes of the Sun to Ketu carry half an
// arc-minute so that the split into degree and minute gives the nearest
// minute.
void SmallChartPositions(SmallChart& chart);

// Body indices ordered by increasing longitude; equal longitudes keep their
// index order.
std::array<int32_t, 10> SmallSortBodies(const std::array<SmallBody, 10>& bodies);

// Number of bodies (the Ascendant included) in each house counted from the
// ascendant sign.
std::array<int32_t, 12> SmallHouseCounts(const std::array<SmallBody, 10>& bodies);

// Sign 0..11 of a longitude in degrees: trunc(longitude / 30).
int SignOf(double longitude);

// Runs the whole computation: positions, sort, house counts, dashas and the
// analysis.
void ComputeSmallChart(SmallChart& chart);

}  // namespace tilvara
