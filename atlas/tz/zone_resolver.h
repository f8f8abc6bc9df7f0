#pragma once

// The zone of a place at a birth moment from the system's time-zone
// database (through QTimeZone).  The offsets around the typed clock time are
// read as spans and resolved by the rules of atlas/zone_resolution.h:
// QDateTime(date, time, zone) is not used for this, as it silently picks one
// occurrence of a repeated hour and gives an invalid time inside a skipped
// one.

#include <string>

#include "atlas/zone_resolution.h"

namespace vantaro {

// The zone with IANA id `zoneId` at the local clock time given, for a place
// at `longitudeArcSecondsWest` (used for local mean time before the zone's
// first change).  `found` is false for an unknown id.
ZoneResolution ResolveZone(const std::string& zoneId, int year, int month, int day, int hour, int minute, int second,
                           int longitudeArcSecondsWest, Occurrence occurrence = Occurrence::kFirst);

}  // namespace vantaro
