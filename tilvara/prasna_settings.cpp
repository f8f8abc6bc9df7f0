/*
 * Converts between the stored text of the prasna location and signed PrasnaLocation values, builds
 * a location from the main program's arc-minute units, turns UT into the prasna local clock, and
 * casts the prasna chart. West longitude, north latitude and west zones are positive. In the
 * stored text, an 'E' longitude flips the zone's sign as well.
 */
#include "tilvara/prasna_settings.h"

#include <cstdio>
#include <cstdlib>

#include "engine/calendar.h"
#include "tilvara/chart_data_fields.h"

namespace tilvara {
namespace {

// The leading number of the text from `position` on, read like atoi (blanks
// skipped, an optional sign, digits up to the first other character); 0 when
// the text is shorter or holds no number there.  Values beyond 99999 are cut
// to it: no degree, minute or hour comes near.
int NumberAt(const std::string& s, size_t position) {
    // strtol skips leading blanks and stops at the first non-digit. For example, "122 W 03" at
    // position 6 reads 3.
    if (position >= s.size()) return 0;
    const long v = std::strtol(s.c_str() + position, nullptr, 10);
    if (v > 99999) return 99999;
    if (v < -99999) return -99999;
    return static_cast<int>(v);
}

// A position past the end gives '\0'. A short longitude or latitude string therefore reads as west
// or north.
char CharAt(const std::string& s, size_t position) { return position < s.size() ? s[position] : '\0'; }

int Abs(int v) { return v < 0 ? -v : v; }

}  // namespace

// Fields start from PrasnaLocation's defaults, and only non-empty strings overwrite them.
PrasnaLocation ReadPrasnaLocation(const PrasnaStrings& stored) {
    PrasnaLocation loc;
    loc.place = stored.place;
    bool east = false;
    if (!stored.longitude.empty()) {
        loc.longitudeDegrees = NumberAt(stored.longitude, 0);
        loc.longitudeMinutes = NumberAt(stored.longitude, 6);
        // Example: "077 E 13" has 'E' at index 4 and "13" from index 6, so the result is -77
        // degrees and -13 minutes.
        east = CharAt(stored.longitude, 4) == 'E';
    }
    if (!stored.latitude.empty()) {
        loc.latitudeDegrees = NumberAt(stored.latitude, 0);
        loc.latitudeMinutes = NumberAt(stored.latitude, 5);
        // Example: "12 S 58" has 'S' at index 3 and minutes from index 5, giving -12 and -58.
        if (CharAt(stored.latitude, 3) == 'S') {
            loc.latitudeDegrees = -loc.latitudeDegrees;
            loc.latitudeMinutes = -loc.latitudeMinutes;
        }
    }
    if (!stored.zone.empty()) {
        loc.zoneHours = NumberAt(stored.zone, 0);
        loc.zoneMinutes = NumberAt(stored.zone, 3);
    }
    if (!stored.daylight.empty()) {
        loc.daylightHours = NumberAt(stored.daylight, 0);
        loc.daylightMinutes = NumberAt(stored.daylight, 3);
    }
    // This runs after the zone is read, so an east longitude negates the default zone of 8 even
    // when no zone string is stored.
    if (east) {
        loc.longitudeDegrees = -loc.longitudeDegrees;
        loc.longitudeMinutes = -loc.longitudeMinutes;
        loc.zoneHours = -loc.zoneHours;
        loc.zoneMinutes = -loc.zoneMinutes;
    }
    return loc;
}

PrasnaStrings FormatPrasnaLocation(const PrasnaLocation& loc) {
    // Either part can carry the sign: 0 degrees 30 minutes east is stored as degrees 0 and minutes
    // -30, so degrees alone would miss the hemisphere.
    const bool east = loc.longitudeDegrees < 0 || loc.longitudeMinutes < 0;
    const bool south = loc.latitudeDegrees < 0 || loc.latitudeMinutes < 0;
    char buffer[64];
    PrasnaStrings out;
    out.place = loc.place;
    std::snprintf(buffer, sizeof buffer, "%03d %c %02d", Abs(loc.longitudeDegrees), east ? 'E' : 'W',
                  Abs(loc.longitudeMinutes));
    out.longitude = buffer;
    std::snprintf(buffer, sizeof buffer, "%02d %c %02d", Abs(loc.latitudeDegrees), south ? 'S' : 'N',
                  Abs(loc.latitudeMinutes));
    out.latitude = buffer;
    // The zone's sign is not written. Reading takes it back from the longitude's letter, so a zone
    // whose side differs from the longitude's does not come back unchanged.
    std::snprintf(buffer, sizeof buffer, "%02d %02d", Abs(loc.zoneHours), Abs(loc.zoneMinutes));
    out.zone = buffer;
    std::snprintf(buffer, sizeof buffer, "%02d %02d", Abs(loc.daylightHours), Abs(loc.daylightMinutes));
    out.daylight = buffer;
    return out;
}

std::optional<PrasnaLocation> PrasnaLocationOfPlace(const std::string& place, int longitudeArcMinWest,
                                                    int latitudeArcMinNorth, int standardZoneMinutesWest,
                                                    int daylightMinutes) {
    PrasnaLocation loc;
    loc.place = place;
    // Degrees and minutes each carry the sign, as the settings are read.
    loc.longitudeDegrees = longitudeArcMinWest / 60;
    loc.longitudeMinutes = longitudeArcMinWest % 60;
    loc.latitudeDegrees = latitudeArcMinNorth / 60;
    loc.latitudeMinutes = latitudeArcMinNorth % 60;
    loc.zoneHours = standardZoneMinutesWest / 60;
    loc.zoneMinutes = standardZoneMinutesWest % 60;
    // Only whole hours are kept: 90 minutes of daylight saving becomes 1 hour, and the minutes are
    // set to 0.
    loc.daylightHours = daylightMinutes / 60;
    loc.daylightMinutes = 0;
    // A result from CheckPrasnaFields that tests true rejects the place, and nothing is returned.
    if (CheckPrasnaFields(PrasnaFieldsOf(loc))) return std::nullopt;
    return loc;
}

LocalClock PrasnaClockAt(const PrasnaLocation& loc, int64_t utcSeconds) {
    // The zone is west-positive, so it is subtracted. Example: zone 8 hours west with 1 hour of
    // daylight saving gives -28800 + 3600 = -25200 seconds. daylightMinutes is not used.
    const int64_t offsetEast = -(static_cast<int64_t>(loc.zoneHours) * 3600 + loc.zoneMinutes * 60) +
                               static_cast<int64_t>(loc.daylightHours) * 3600;
    const vantaro::ClockReading r = vantaro::ClockReadingOf(utcSeconds + offsetEast);
    // LocalClock has no seconds field, so the seconds of the reading are dropped here.
    return LocalClock{r.month, r.day, r.year, r.hour, r.minute};
}

SmallChart MakePrasnaChart(const PrasnaLocation& loc, const LocalClock& now) {
    SmallBirthData birth;
    birth.firstName = "Prasna";
    birth.lastName.clear();
    birth.place = loc.place;
    birth.month = now.month;
    birth.day = now.day;
    birth.year = now.year;
    birth.hour = now.hour;
    birth.minute = now.minute;
    birth.zoneHours = loc.zoneHours;
    birth.zoneMinutes = loc.zoneMinutes;
    birth.daylightHours = loc.daylightHours;
    birth.longitudeDegrees = loc.longitudeDegrees;
    birth.longitudeMinutes = loc.longitudeMinutes;
    birth.latitudeDegrees = loc.latitudeDegrees;
    birth.latitudeMinutes = loc.latitudeMinutes;
    // ComputeSmallChart must follow MakeSmallChart. Callers such as SmallTransitAnalyse read the
    // body longitudes of the returned chart.
    SmallChart chart = MakeSmallChart(birth);
    ComputeSmallChart(chart);
    return chart;
}

}  // namespace tilvara
