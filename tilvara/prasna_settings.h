#pragma once

// The prasna (present-moment) chart and the text forms of its location as
// the smaller program keeps them in its settings: "Prasna Long" as
// "%03d %c %02d" (degrees, 'E' or 'W', minutes), "Prasna Lat" as
// "%02d %c %02d" (degrees, 'N' or 'S', minutes), "Prasna TZone" and
// "Prasna DST" as "%02d %02d" (hours, minutes, unsigned).

#include <cstdint>
#include <optional>
#include <string>

#include "tilvara/small_chart.h"
#include "tilvara/small_dashas.h"

namespace tilvara {

// The five settings values as stored; an empty string means "absent".
struct PrasnaStrings {
    std::string place;      // "Prasna Loc"
    std::string longitude;  // "Prasna Long"
    std::string latitude;   // "Prasna Lat"
    std::string zone;       // "Prasna TZone"
    std::string daylight;   // "Prasna DST"
};

// The prasna location with signs applied: an east longitude makes its
// degrees and minutes negative and also the zone's hours and minutes; a
// south latitude makes its degrees and minutes negative.
struct PrasnaLocation {
    std::string place;
    int longitudeDegrees = 122;  // west positive
    int longitudeMinutes = 3;
    int latitudeDegrees = 37;  // north positive
    int latitudeMinutes = 54;
    int zoneHours = 8;  // west positive
    int zoneMinutes = 0;
    int daylightHours = 0;
    int daylightMinutes = 0;  // kept and shown, not used in the chart
};

// Reads the stored strings: degrees are the number at the start; the
// longitude's hemisphere letter is at position 4 and its minutes from
// position 6, the latitude's at 3 and 5; zone and daylight saving take hours
// from position 0 and minutes from position 3.  An absent (empty) string
// gives the default of that value: 122 W 03, 37 N 54, 08 00, 00 00.
PrasnaLocation ReadPrasnaLocation(const PrasnaStrings& stored);

// The strings to store for a location (values written unsigned, with the
// hemisphere letters).
PrasnaStrings FormatPrasnaLocation(const PrasnaLocation& location);

// The prasna location of a place given as the main program's units:
// arc-minutes west and north positive, the standard zone in minutes west
// positive and the daylight saving in force in minutes (whole hours kept).
// Nothing when the place is beyond what the prasna location dialog takes
// (a zone over 12 hours, a place name over 30 characters).
std::optional<PrasnaLocation> PrasnaLocationOfPlace(const std::string& place, int longitudeArcMinWest,
                                                    int latitudeArcMinNorth, int standardZoneMinutesWest,
                                                    int daylightMinutes);

// The clock of the prasna location at `utcSeconds` (seconds of UT since
// 1970): UT minus the zone plus the daylight saving, as the chart reads it
// back (UT = local + zone - daylight saving).  Seconds are dropped.
LocalClock PrasnaClockAt(const PrasnaLocation& location, int64_t utcSeconds);

// The prasna chart of the local moment `now` at the prasna location: first
// name "Prasna", empty last name, computed.
SmallChart MakePrasnaChart(const PrasnaLocation& location, const LocalClock& now);

}  // namespace tilvara
