/*
 * Converts between the data-entry dialogs' fields and the chart's signed values, and checks those
 * fields. The fields keep unsigned magnitudes, with separate hemisphere, zone-side and AM/PM
 * flags. ChartFieldsOf, MomentFields and PrasnaFieldsOf fill fields from stored data, splitting
 * each sign off into its flag. CheckChartFields, CheckPrasnaFields and CheckEphemerisFields return
 * the first refused field, in control order, with a message that names it. BirthOfFields,
 * MomentOfFields and PrasnaLocationOf then turn checked fields back into signed values, where
 * East, South and a zone east of Greenwich are negative.
 */
#include "tilvara/chart_data_fields.h"

#include <cmath>
#include <cstdlib>

#include "engine/calendar.h"
#include "reports/text_format.h"
#include "tilvara/small_export.h"

namespace tilvara {
namespace {

using vantaro::Format;

// Indexed by monthIndex only after Range has confirmed 0..11, so the lookups below stay in bounds.
constexpr const char* kFullMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};

// The messages name their field, so that the person who cannot see which
// field is marked still knows what to correct.
std::optional<FieldProblem> Range(int control, int value, int low, int high) {
    // Both bounds are inclusive: Range(kCtlHour, 13, 1, 12) gives "Hour is out of range: please
    // enter a whole number from 1 to 12."
    if (value >= low && value <= high) return std::nullopt;
    return FieldProblem{control, Format("%s is out of range: please enter a whole number from %d to %d.",
                                        ControlName(control).c_str(), low, high)};
}

std::optional<FieldProblem> Length(int control, const std::string& text, int most) {
    // Counts characters, not bytes, so "Zürich" (7 bytes, 6 characters) is measured as 6.
    if (CharacterCount(text) <= most) return std::nullopt;
    return FieldProblem{control, Format("%s is too long: please enter no more than %d characters.",
                                        ControlName(control).c_str(), most)};
}

std::optional<FieldProblem> WholeHours(int control, int minutes) {
    // Only zero passes. The callers run Range first, so a value above 59 gets the range message
    // rather than this one.
    if (minutes == 0) return std::nullopt;
    return FieldProblem{control, "Daylight saving is kept in whole hours; please enter 0 minutes."};
}

// Unsigned degrees and minutes of a signed angle.
void SplitAngle(double value, int& degrees, int& minutes) {
    // The absolute value keeps both parts unsigned; the caller records the sign in a hemisphere
    // flag of its own.
    const HoursMinutes dm = SplitHours(std::abs(value));
    degrees = dm.hours;
    minutes = dm.minutes;
}

}  // namespace

// The ephemeris controls share the numbers 1016..1018 with Month, Day and Year, so their messages
// also say "Month", "Day" and "Year". Any number not listed gives an empty name.
std::string ControlName(int control) {
    switch (control) {
        case kCtlFirstName: return "First name";
        case kCtlLastName: return "Last name";
        case kCtlHour: return "Hour";
        case kCtlMinute: return "Minute";
        case kCtlZoneHours: return "Zone hours";
        case kCtlZoneMinutes: return "Zone minutes";
        case kCtlDaylightHours: return "Daylight-saving hours";
        case kCtlDaylightMinutes: return "Daylight-saving minutes";
        case kCtlMonth: return "Month";
        case kCtlDay: return "Day";
        case kCtlYear: return "Year";
        case kCtlPlace: return "Place";
        case kCtlLongitudeDegrees: return "Longitude degrees";
        case kCtlLongitudeMinutes: return "Longitude minutes";
        case kCtlLatitudeDegrees: return "Latitude degrees";
        case kCtlLatitudeMinutes: return "Latitude minutes";
        case kCtlAm: return "AM";
        case kCtlPm: return "PM";
        case kCtlWest: return "Longitude West";
        case kCtlEast: return "Longitude East";
        case kCtlNorth: return "Latitude North";
        case kCtlSouth: return "Latitude South";
        case kCtlZoneWest: return "Zone West";
        case kCtlZoneEast: return "Zone East";
        default: return {};
    }
}

int CharacterCount(const std::string& text) {
    int n = 0;
    for (char c : text) {
        // Only bytes of the form 10xxxxxx are skipped, so each multibyte sequence is counted once,
        // by its lead byte.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// Only the year is set; every other field keeps its initializer from the struct.
ChartDataFields NewChartFields(int year) {
    ChartDataFields f;
    f.year = year;
    return f;
}

ChartDataFields ChartFieldsOf(const SmallChart& chart) {
    ChartDataFields f;
    f.firstName = chart.firstName;
    f.lastName = chart.lastName;
    f.place = chart.place;
    const HoursMinutes local = SplitHours(LocalHours(chart));
    // The double modulo folds any hour into 0..23: -1 gives ((-1 % 24) + 24) % 24 = 23. It then
    // reads as 11 PM, 0 as 12 AM and 12 as 12 PM.
    const int h = ((local.hours % 24) + 24) % 24;
    f.pm = h >= 12;
    f.hour = h % 12 == 0 ? 12 : h % 12;
    f.minute = std::abs(local.minutes);
    const vantaro::CivilDate date = vantaro::CalendarDate(chart.dayNumber);
    f.monthIndex = date.month - 1;
    f.day = date.day;
    f.year = date.year;
    SplitAngle(chart.zone, f.zoneHours, f.zoneMinutes);
    // A zone of exactly 0 carries no sign, so it takes the longitude's side. PutLocation uses the
    // same rule.
    f.zoneEast = chart.zone < 0.0 || (chart.zone == 0.0 && chart.longitude < 0.0);
    f.daylightHours = std::abs(chart.daylightSaving);
    // Daylight saving is held in whole hours, so the minutes are 0 and the WholeHours check
    // passes.
    f.daylightMinutes = 0;
    SplitAngle(chart.longitude, f.longitudeDegrees, f.longitudeMinutes);
    f.east = chart.longitude < 0.0;
    SplitAngle(chart.latitude, f.latitudeDegrees, f.latitudeMinutes);
    f.south = chart.latitude < 0.0;
    return f;
}

// The day is first checked against 31, then against the month's real length. That second check
// runs only after month and year are known to be in range, so DaysInMonth gets valid arguments.
// For example, monthIndex 1, year 2023, day 29 gives "February 2023 has only 28 days; please enter
// a day between 1 and 28."
std::optional<FieldProblem> CheckChartFields(const ChartDataFields& f, bool withNames) {
    std::optional<FieldProblem> p;
    if ((p = Range(kCtlHour, f.hour, 1, 12))) return p;
    if ((p = Range(kCtlMinute, f.minute, 0, 59))) return p;
    if ((p = Range(kCtlZoneHours, f.zoneHours, 0, 12))) return p;
    if ((p = Range(kCtlZoneMinutes, f.zoneMinutes, 0, 59))) return p;
    // The chart data takes up to 12 daylight hours; the prasna location takes only up to 11.
    if ((p = Range(kCtlDaylightHours, f.daylightHours, 0, 12))) return p;
    if ((p = Range(kCtlDaylightMinutes, f.daylightMinutes, 0, 59))) return p;
    if ((p = WholeHours(kCtlDaylightMinutes, f.daylightMinutes))) return p;
    if ((p = Range(kCtlMonth, f.monthIndex, 0, 11))) return p;
    if ((p = Range(kCtlDay, f.day, 1, 31))) return p;
    if ((p = Range(kCtlYear, f.year, kFirstChartYear, kLastChartYear))) return p;
    const int last = vantaro::DaysInMonth(f.monthIndex + 1, f.year);
    if (f.day > last) {
        return FieldProblem{kCtlDay, Format("%s %d has only %d days; please enter a day between 1 and %d.",
                                            kFullMonthNames[f.monthIndex], f.year, last, last)};
    }
    // With withNames false the place length is skipped. The names are never length-checked here.
    if (withNames && (p = Length(kCtlPlace, f.place, kMaxPlaceCharacters))) return p;
    if ((p = Range(kCtlLongitudeDegrees, f.longitudeDegrees, 0, 179))) return p;
    if ((p = Range(kCtlLongitudeMinutes, f.longitudeMinutes, 0, 59))) return p;
    if ((p = Range(kCtlLatitudeDegrees, f.latitudeDegrees, 0, 89))) return p;
    if ((p = Range(kCtlLatitudeMinutes, f.latitudeMinutes, 0, 59))) return p;
    return std::nullopt;
}

SmallBirthData BirthOfFields(const ChartDataFields& f) {
    SmallBirthData b;
    b.firstName = f.firstName;
    b.lastName = f.lastName;
    b.place = f.place;
    b.month = f.monthIndex + 1;
    b.day = f.day;
    b.year = f.year;
    // Back to the 24-hour clock: 12 AM gives 0, 12 PM gives 12, 3 PM gives 15.
    b.hour = (f.hour == 12 ? 0 : f.hour) + (f.pm ? 12 : 0);
    b.minute = f.minute;
    // The sign goes on both parts, so zone 5:30 east becomes -5 and -30.
    const int zoneSign = f.zoneEast ? -1 : 1;
    b.zoneHours = zoneSign * f.zoneHours;
    b.zoneMinutes = zoneSign * f.zoneMinutes;
    b.daylightHours = f.daylightHours;
    const int lonSign = f.east ? -1 : 1;
    b.longitudeDegrees = lonSign * f.longitudeDegrees;
    b.longitudeMinutes = lonSign * f.longitudeMinutes;
    const int latSign = f.south ? -1 : 1;
    b.latitudeDegrees = latSign * f.latitudeDegrees;
    b.latitudeMinutes = latSign * f.latitudeMinutes;
    return b;
}

// The prasna location in the fields of a dialog: magnitudes with their
// hemispheres; a zone of 0 takes the longitude's side.
template <typename Fields>
void PutLocation(Fields& f, const PrasnaLocation& loc) {
    // Serves both ChartDataFields and PrasnaFields, which use the same member names.
    f.longitudeDegrees = std::abs(loc.longitudeDegrees);
    f.longitudeMinutes = std::abs(loc.longitudeMinutes);
    // Either part negative counts as east, because half a degree east is stored as degrees 0,
    // minutes -30.
    f.east = loc.longitudeDegrees < 0 || loc.longitudeMinutes < 0;
    f.latitudeDegrees = std::abs(loc.latitudeDegrees);
    f.latitudeMinutes = std::abs(loc.latitudeMinutes);
    f.south = loc.latitudeDegrees < 0 || loc.latitudeMinutes < 0;
    f.zoneHours = std::abs(loc.zoneHours);
    f.zoneMinutes = std::abs(loc.zoneMinutes);
    // A zone of 0:00 takes the longitude's side; signing it back gives 0 either way.
    f.zoneEast = loc.zoneHours < 0 || loc.zoneMinutes < 0 || (loc.zoneHours == 0 && loc.zoneMinutes == 0 && f.east);
    f.daylightHours = std::abs(loc.daylightHours);
}

// Names stay empty and daylightMinutes stays 0, as CheckChartFields requires.
ChartDataFields MomentFields(const LocalClock& now, const PrasnaLocation& loc) {
    ChartDataFields f;
    f.place = loc.place;
    f.pm = now.hour >= 12;
    f.hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    f.minute = now.minute;
    f.monthIndex = now.month - 1;
    f.day = now.day;
    f.year = now.year;
    PutLocation(f, loc);
    return f;
}

LocalClock MomentOfFields(const ChartDataFields& f) {
    // Reuses BirthOfFields for the 12-to-24-hour conversion and keeps only the date and the clock
    // time; the location parts are dropped.
    const SmallBirthData b = BirthOfFields(f);
    return LocalClock{b.month, b.day, b.year, b.hour, b.minute};
}

PrasnaFields PrasnaFieldsOf(const PrasnaLocation& loc) {
    PrasnaFields f;
    f.place = loc.place;
    PutLocation(f, loc);
    // Unlike the chart fields, the prasna fields carry the stored daylight minutes.
    // CheckPrasnaFields still refuses any value other than 0.
    f.daylightMinutes = std::abs(loc.daylightMinutes);
    return f;
}

std::optional<FieldProblem> CheckPrasnaFields(const PrasnaFields& f) {
    std::optional<FieldProblem> p;
    // Same first-refusal order as the dialog's controls, beginning with the place, which here
    // allows 30 characters.
    if ((p = Length(kCtlPlace, f.place, kMaxPrasnaPlaceCharacters))) return p;
    if ((p = Range(kCtlLongitudeDegrees, f.longitudeDegrees, 0, 179))) return p;
    if ((p = Range(kCtlLongitudeMinutes, f.longitudeMinutes, 0, 59))) return p;
    if ((p = Range(kCtlLatitudeDegrees, f.latitudeDegrees, 0, 89))) return p;
    if ((p = Range(kCtlLatitudeMinutes, f.latitudeMinutes, 0, 59))) return p;
    if ((p = Range(kCtlZoneHours, f.zoneHours, 0, 12))) return p;
    if ((p = Range(kCtlZoneMinutes, f.zoneMinutes, 0, 59))) return p;
    if ((p = Range(kCtlDaylightHours, f.daylightHours, 0, 11))) return p;
    if ((p = Range(kCtlDaylightMinutes, f.daylightMinutes, 0, 59))) return p;
    if ((p = WholeHours(kCtlDaylightMinutes, f.daylightMinutes))) return p;
    return std::nullopt;
}

PrasnaLocation PrasnaLocationOf(const PrasnaFields& f) {
    PrasnaLocation loc;
    loc.place = f.place;
    const int lonSign = f.east ? -1 : 1;
    loc.longitudeDegrees = lonSign * f.longitudeDegrees;
    loc.longitudeMinutes = lonSign * f.longitudeMinutes;
    const int latSign = f.south ? -1 : 1;
    loc.latitudeDegrees = latSign * f.latitudeDegrees;
    loc.latitudeMinutes = latSign * f.latitudeMinutes;
    const int zoneSign = f.zoneEast ? -1 : 1;
    loc.zoneHours = zoneSign * f.zoneHours;
    loc.zoneMinutes = zoneSign * f.zoneMinutes;
    loc.daylightHours = f.daylightHours;
    loc.daylightMinutes = f.daylightMinutes;
    return loc;
}

// The same date rules as the chart data. The interval is not checked.
std::optional<FieldProblem> CheckEphemerisFields(const EphemerisFields& f) {
    std::optional<FieldProblem> p;
    if ((p = Range(kCtlEphMonth, f.monthIndex, 0, 11))) return p;
    if ((p = Range(kCtlEphDay, f.day, 1, 31))) return p;
    if ((p = Range(kCtlEphYear, f.year, kFirstChartYear, kLastChartYear))) return p;
    const int last = vantaro::DaysInMonth(f.monthIndex + 1, f.year);
    if (f.day > last) {
        return FieldProblem{kCtlEphDay, Format("%s %d has only %d days; please enter a day between 1 and %d.",
                                               kFullMonthNames[f.monthIndex], f.year, last, last)};
    }
    return std::nullopt;
}

// Either part negative reads as "E"; a zone of 0:00 always reads as "W".
std::string ZoneSideText(const PrasnaLocation& loc) { return (loc.zoneHours < 0 || loc.zoneMinutes < 0) ? "E" : "W"; }

void ApplyZoneSide(PrasnaLocation& loc, const std::string& side) {
    // Any other text, the empty one included, leaves the zone's sign as it stands.
    if (side != "E" && side != "W") return;
    const int sign = side == "E" ? -1 : 1;
    // The absolute value is taken first, so applying a side twice changes nothing: -5 with "W"
    // gives 5, and "W" again keeps 5.
    loc.zoneHours = sign * std::abs(loc.zoneHours);
    loc.zoneMinutes = sign * std::abs(loc.zoneMinutes);
}

}  // namespace tilvara
