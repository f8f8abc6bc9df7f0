#pragma once

// The fields of the data-entry dialogs as the user types them (unsigned
// values with their hemisphere and AM/PM choices), their checks, and the
// conversion to and from the chart's birth data and the prasna location.

#include <optional>
#include <string>

#include "tilvara/prasna_settings.h"
#include "tilvara/small_chart.h"
#include "tilvara/small_dashas.h"
#include "tilvara/small_view_rows.h"

namespace tilvara {

// Control numbers of the data-entry dialogs.
enum DataControl : int {
    kCtlFirstName = 1002,
    kCtlLastName = 1004,
    kCtlHour = 1006,
    kCtlMinute = 1008,
    kCtlAm = 1009,
    kCtlPm = 1010,
    kCtlZoneHours = 1011,
    kCtlMonth = 1016,
    kCtlDay = 1017,
    kCtlYear = 1018,
    kCtlPlace = 1019,
    kCtlLongitudeDegrees = 1020,
    kCtlWest = 1021,
    kCtlEast = 1022,
    kCtlLongitudeMinutes = 1023,
    kCtlLatitudeDegrees = 1024,
    kCtlNorth = 1025,
    kCtlSouth = 1026,
    kCtlLatitudeMinutes = 1027,
    kCtlDaylightMinutes = 1028,
    kCtlZoneMinutes = 1029,
    kCtlDaylightHours = 1030,
    kCtlOk = 1031,
    // The zone's own East/West choice (its default follows the longitude).
    kCtlZoneWest = 1032,
    kCtlZoneEast = 1033,
};

// Longest place names of the chart data and of the prasna location.
inline constexpr int kMaxPlaceCharacters = 32;
inline constexpr int kMaxPrasnaPlaceCharacters = 30;
// Years the chart data dialog takes.
inline constexpr int kFirstChartYear = 1700;
inline constexpr int kLastChartYear = 2300;

// The chart data dialog's fields (also the transit data dialog's, which has
// no names and no place).
struct ChartDataFields {
    std::string firstName;
    std::string lastName;
    int hour = 1;    // 1..12
    int minute = 0;  // 0..59
    bool pm = false;
    int zoneHours = 0;         // 0..12, unsigned
    int zoneMinutes = 0;       // 0..59
    bool zoneEast = false;     // the zone lies east of Greenwich
    int daylightHours = 0;     // 0..12
    int daylightMinutes = 0;   // must be 0: the chart keeps whole hours
    int monthIndex = 0;        // 0..11
    int day = 1;               // 1..31, within the month
    int year = 2000;           // 1700..2300
    std::string place;         // at most 32 characters
    int longitudeDegrees = 0;  // 0..179
    int longitudeMinutes = 0;  // 0..59
    bool east = false;
    int latitudeDegrees = 0;  // 0..89
    int latitudeMinutes = 0;  // 0..59
    bool south = false;
};

// A refused field: the control to give the focus and the message to show.
struct FieldProblem {
    int control = 0;
    std::string message;
};

// The fields of a new chart: empty names and place, hour 1, day 1 of
// January of `year`, everything else 0.
ChartDataFields NewChartFields(int year);

// The fields of an existing chart: local time in the 12-hour form, the date
// of its day number, unsigned zone and place parts with their hemispheres.
ChartDataFields ChartFieldsOf(const SmallChart& chart);

// Checks the fields in the order of the controls; `withNames` false for the
// transit data dialog (no names, no place).  The first refused field, or
// nothing when all are good.
std::optional<FieldProblem> CheckChartFields(const ChartDataFields& fields, bool withNames = true);

// The birth data of checked fields: 12 read as 0, PM adds 12; East negates
// the longitude, a zone east of Greenwich its hours and minutes, South the
// latitude.
SmallBirthData BirthOfFields(const ChartDataFields& fields);

// The fields of the present moment at the prasna location (the transit data
// dialog's first preset).
ChartDataFields MomentFields(const LocalClock& now, const PrasnaLocation& location);

// The local clock moment of the fields (transit data).
LocalClock MomentOfFields(const ChartDataFields& fields);

// The prasna location dialog's fields.
struct PrasnaFields {
    std::string place;         // at most 30 characters
    int longitudeDegrees = 0;  // 0..179
    int longitudeMinutes = 0;
    bool east = false;
    int latitudeDegrees = 0;  // 0..89
    int latitudeMinutes = 0;
    bool south = false;
    int zoneHours = 0;  // 0..12
    int zoneMinutes = 0;
    bool zoneEast = false;
    int daylightHours = 0;    // 0..11
    int daylightMinutes = 0;  // must be 0
};

PrasnaFields PrasnaFieldsOf(const PrasnaLocation& location);
std::optional<FieldProblem> CheckPrasnaFields(const PrasnaFields& fields);
PrasnaLocation PrasnaLocationOf(const PrasnaFields& fields);

// The zone's hemisphere as stored beside the prasna location ("E" or "W");
// empty means "as the longitude", the older form.  ApplyZoneSide gives the
// zone the stored sign.
std::string ZoneSideText(const PrasnaLocation& location);
void ApplyZoneSide(PrasnaLocation& location, const std::string& side);

// The ephemeris dialog's fields and their control numbers.
struct EphemerisFields {
    int monthIndex = 0;  // 0..11
    int day = 1;         // within the month
    int year = 2000;     // 1700..2300
    EphemerisInterval interval = EphemerisInterval::kDaily;
};
enum EphemerisControl : int {
    kCtlEphMonth = 1016,
    kCtlEphDay = 1017,
    kCtlEphYear = 1018,
    kCtlDaily = 1040,
    kCtlWeekly = 1041,
    kCtlMonthly = 1042,
    kCtlYearly = 1043,
};
std::optional<FieldProblem> CheckEphemerisFields(const EphemerisFields& fields);

// The name of a data-entry control as messages and screen readers say it
// ("Hour", "Longitude degrees"); empty for a control without one.
std::string ControlName(int control);

// Characters of a UTF-8 text (continuation bytes not counted).
int CharacterCount(const std::string& text);

}  // namespace tilvara
