/*
 * Converts the birth-entry dialog's degree, minute and hemisphere fields to and from signed
 * arc-minutes (west and north positive), splits zone minutes into hours and minutes, and checks
 * the fields' limits. The checks run in a fixed order and return only the first problem found,
 * with a message that names the field.
 */
#include "atlas/birth_entry_rules.h"

#include <algorithm>
#include <cstdlib>

#include "engine/calendar.h"

namespace vantaro {

int LongitudeOf(const LocationValues& v) {
    const int magnitude = v.longitudeDegrees * 60 + v.longitudeMinutes;
    // For example, 77 deg 35 min east gives -(77*60+35) = -4655. SetLongitude(-4655) restores 77,
    // 35 and east.
    return v.east ? -magnitude : magnitude;
}

int LatitudeOf(const LocationValues& v) {
    const int magnitude = v.latitudeDegrees * 60 + v.latitudeMinutes;
    return v.south ? -magnitude : magnitude;
}

void SetLongitude(LocationValues& v, int arcMinutesWest) {
    const int a = std::abs(arcMinutesWest);
    v.longitudeDegrees = a / 60;
    v.longitudeMinutes = a % 60;
    // Zero counts as west, and zero latitude below counts as north.
    v.east = arcMinutesWest < 0;
}

void SetLatitude(LocationValues& v, int arcMinutesNorth) {
    const int a = std::abs(arcMinutesNorth);
    v.latitudeDegrees = a / 60;
    v.latitudeMinutes = a % 60;
    v.south = arcMinutesNorth < 0;
}

void SetZone(LocationValues& v, int zoneMinutesWest) {
    v.zone = zoneMinutesWest;
    // Division truncates toward zero, so both parts carry the sign. For example, -330 gives -5
    // hours and -30 minutes, and 90 gives 1 and 30.
    v.zoneHours = zoneMinutesWest / 60;
    v.zoneMinutes = zoneMinutesWest % 60;
}

int CharacterCount(const std::string& utf8) {
    int n = 0;
    for (const char c : utf8) {
        // Counts every byte that is not a UTF-8 continuation byte, so one code point counts as one
        // character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

namespace {

// The messages name the field, so that a person who cannot see which field
// is marked still knows what to correct.
std::optional<FieldProblem> Range(const char* field, const char* label, int value, int lo, int hi) {
    // For example, latitude minutes of 60 gives "Latitude minutes is out of range: please enter a
    // whole number from 0 to 59."
    if (value >= lo && value <= hi) return std::nullopt;
    return FieldProblem{field, std::string(label) + " is out of range: please enter a whole number from " +
                                   std::to_string(lo) + " to " + std::to_string(hi) + "."};
}

std::optional<FieldProblem> Length(const char* field, const char* label, const std::string& text, int limit) {
    if (CharacterCount(text) <= limit) return std::nullopt;
    return FieldProblem{field, std::string(label) + " is too long: please enter no more than " + std::to_string(limit) +
                                   " characters."};
}

}  // namespace

std::optional<FieldProblem> CheckLocation(const LocationValues& v) {
    // The default location's place has the chart's limit too: it becomes
    // the place of every prasna chart.
    if (auto p = Length("place", "Place", v.place, kPlaceLimit)) return p;
    // The order fixes which problem is reported first: place, then longitude, then latitude. The
    // zone is not checked.
    if (auto p = Range("longitudeDegrees", "Longitude degrees", v.longitudeDegrees, 0, 179)) return p;
    if (auto p = Range("longitudeMinutes", "Longitude minutes", v.longitudeMinutes, 0, 59)) return p;
    if (auto p = Range("latitudeDegrees", "Latitude degrees", v.latitudeDegrees, 0, 89)) return p;
    if (auto p = Range("latitudeMinutes", "Latitude minutes", v.latitudeMinutes, 0, 59)) return p;
    return std::nullopt;
}

std::optional<FieldProblem> CheckChartData(const ChartDataValues& v) {
    if (auto p = Length("name", "Name", v.name, kNameLimit)) return p;
    return CheckLocation(v.location);
}

}  // namespace vantaro
