#pragma once

// The chart record: the birth data, the settings the computation reads, the
// default location, and every value the chart computation derives from them,
// for the natal chart and for the current transit chart.

#include <array>
#include <cstdint>
#include <string>

#include "chart/birth_data.h"
#include "engine/ayanamsha_catalogue.h"

namespace vantaro {

using BodyArray = std::array<int32_t, 10>;  // one value per body 0..9
using SignArray = std::array<int32_t, 12>;  // one value per sign or house 0..11
// Row = aspecting body 0..9, column = aspected body 0..9: -1 none, -2 the
// diagonal, 0..4 a conjunction's orb in degrees, else the forward separation
// in whole degrees.
using AspectMatrix = std::array<std::array<int16_t, 10>, 10>;
// Row = planet 1..9 stored as 0..8, column = house 0..11: -1 none, else the
// aspect angle plus the orb in whole degrees.
using HouseAspectTable = std::array<std::array<int16_t, 12>, 9>;
// Systems Approach record: 10 rows of criteria, one column per planet 1..9.
using SaRecord = std::array<std::array<int8_t, 9>, 10>;
// Per house 0..11, bit p-1 set when planet p afflicts the house's MEP.
using HouseAfflictionMasks = std::array<uint16_t, 12>;

inline constexpr int kDivisionCount = 19;
// Rows of the chart selector: the 19 divisions, then Ashtakavarga, Shripati.
inline constexpr int kAshtakavargaRow = 19;
inline constexpr int kShripatiRow = 20;
inline constexpr int kChartRowCount = 21;
inline constexpr int kDashaTableSize = 729;

// Dasha year codes, as the "Day Year" setting stores them: 1 selects 360-day
// years, 3 the sidereal year (365.256363 days), 4 the mean Gregorian year
// (365.2425 days), any other code 365.25-day years.
inline constexpr int kDashaYear360 = 1;
inline constexpr int kDashaYear36525 = 2;
inline constexpr int kDashaYearSidereal = 3;
inline constexpr int kDashaYearGregorian = 4;

// The chart settings: one value, carried whole from the settings file (or
// the command line's options) through the preferences into the record, and
// from the record into the engine (chart/engine_for.h).  Every computation
// takes them from here as plain values.
struct ChartSettings {
    int32_t ayanamsha = 1;                // kind 1..7
    int32_t ayanamshaOffset = 0;          // custom ayanamsha, arc-seconds at J2000.0
    bool meanNode = false;                // true: mean node; false: true node
    bool node7thAspect = true;            // the nodes cast a 7th-house aspect
    int32_t language = 1;                 // 1 English, other: Sanskrit names
    bool parivrittiHora = false;          // D2 by the Parivritti scheme
    bool iyerDivisionals = false;         // D11 and D16 by Iyer's rules
    int32_t dashaYear = kDashaYear36525;  // a dasha year code, kDashaYear360 .. kDashaYearGregorian
    int32_t ephemeris = 0;                // 0 classic, 1 precise (kClassicEphemeris, kPreciseEphemeris)
    // The precise ephemeris' ayanamsha when it is none of the kinds (a mode
    // of the library, the user-defined one); the kind decides otherwise, and
    // always with the classic ephemeris (CatalogueAyanamsha::CastWith).
    CatalogueAyanamsha preciseAyanamsha;

    friend bool operator==(const ChartSettings&, const ChartSettings&) = default;
};

// The default location: where prasna charts and transit charts are cast.
struct DefaultLocation {
    std::string defaultPlace;
    std::string defaultZoneName;
    int32_t defaultLongitude = 0;   // arc-minutes, west positive
    int32_t defaultLatitude = 0;    // arc-minutes, north positive
    int32_t defaultZoneOffset = 0;  // minutes, west positive
};

// The present moment of the computer's clock, local time, handed to the
// computation so that it never reads the clock itself.
struct PresentMoment {
    bool valid = false;  // false when the clock could not be read as a date
    int month = 1;
    int day = 1;
    int year = 2000;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::string text;  // the moment as date and time in the user's locale
};

struct TransitChart {
    std::string transitMomentText;
    BodyArray transitPositions{};  // arc-minutes; [0] the natal Ascendant
    BodyArray transitSpeeds{};     // [0] negated ayanamsha, [1..9] arc-seconds per day
    BodyArray transitSortedBodies{};
    SignArray transitHouseOccupancy{};  // counted from the natal Ascendant sign
    AspectMatrix transitAspectMatrix{};
    HouseAspectTable transitHouseAspects{};
    HouseAspectTable transitToNatalHouseAspects{};
    AspectMatrix transitToNatalAspects{};  // rows: transit bodies aspecting natal bodies
    AspectMatrix natalToTransitAspects{};  // rows: natal bodies aspecting transit bodies
    BodyArray transitSaStatus{};
    SaRecord transitSaRecord{};
    HouseAfflictionMasks transitHouseAfflictions{};
};

struct ChartRecord : BirthData, ChartSettings, DefaultLocation, TransitChart {
    // Computed, in the order the computation fills them.
    int32_t utSeconds = 0;        // zoneOffset*60 + timeOfDay: seconds of UT from 0h UT of the typed date
    int32_t internetBeats = 0;    // internet time of the birth moment, 0..999
    double dayNumber = 0.0;       // Julian day (UT) of the birth moment
    double centuries = 0.0;       // Julian centuries from J2000.0
    BodyArray positionSeconds{};  // sidereal longitudes, arc-seconds 0..1295999
    BodyArray speeds{};           // [0] negated ayanamsha, arc-seconds; [1..9] arc-seconds per day
    BodyArray positions{};        // arc-minutes 0..21599
    BodyArray sortedBodies{};     // body indices by increasing positions
    SignArray houseOccupancy{};   // bodies per whole-sign house from the Ascendant
    AspectMatrix aspectMatrix{};
    HouseAspectTable houseAspects{};
    // Rows 0..18: sign 0..11 of each body (entries 0..9) in each division;
    // row 19: Ashtakavarga bindus per sign; row 20: Shripati bhava of each body.
    std::array<SignArray, kChartRowCount> chartRows{};
    std::array<int32_t, 24> bhavaPoints{};               // Shripati house points
    std::array<uint16_t, kDashaTableSize> dashaTable{};  // day offsets of the sub-sub-periods
    double dashaStart = 0.0;                             // day number at which the birth mahadasha began
    int32_t firstDashaLord = 0;                          // dasha lord 0..8 of the birth mahadasha
    double dashaStartDate = 0.0;                         // dashaStart - 2415018.5 (days since 30 December 1899)
    int32_t currentPeriod = 0;
    int32_t currentMahaLord = 0;
    int32_t currentAntarLord = 0;
    int32_t currentPratyantarLord = 0;
    int32_t birthPeriod = 0;  // 1 + index of the sub-sub-period of the birth
    BodyArray saStatus{};
    SaRecord saRecord{};
    HouseAfflictionMasks houseAfflictions{};
    int32_t yogaPoint = 0;
    int32_t avayogiPoint = 0;
    int32_t tithi = 0;
    int32_t sunrise = 0;  // local clock minute of sunrise, or -1 / -2

    // Diagnostics of the last computation (not part of the chart files).
    std::array<double, 10> tropicalLongitudes{};  // [0] tropical Ascendant, [1..9] apparent bodies, degrees
    std::array<double, 10> siderealLongitudes{};  // positionSeconds before their rounding, degrees 0..360
    double siderealMC = 0.0;                      // degrees

    SignArray& divisionalSigns(int division) { return chartRows[division]; }
    const SignArray& divisionalSigns(int division) const { return chartRows[division]; }
    SignArray& sarvashtakavarga() { return chartRows[kAshtakavargaRow]; }
    const SignArray& sarvashtakavarga() const { return chartRows[kAshtakavargaRow]; }
    SignArray& bhavaOfBody() { return chartRows[kShripatiRow]; }
    const SignArray& bhavaOfBody() const { return chartRows[kShripatiRow]; }

    // Two records are never compared through their settings alone.
    friend bool operator==(const ChartRecord&, const ChartRecord&) = delete;
};

}  // namespace vantaro
