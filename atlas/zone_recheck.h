#pragma once

// The zone of a chart whose place came from the world atlas, checked again
// when the chart data are confirmed: the lookup resolved the zone for the
// date and clock time shown then, and a later change of either can cross a
// change of the clocks (summer time, a new standard offset).  A zone set by
// hand since the lookup is the user's and stays.

#include <functional>
#include <optional>
#include <string>

#include "atlas/zone_resolution.h"

namespace vantaro {

// A local civil date and clock time.
struct BirthClock {
    int year = 0;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    bool operator==(const BirthClock&) const = default;
};

// The zone with IANA id `zoneId` at a local clock time, for a place at
// `longitudeArcSecondsWest` (arc-seconds, west positive).
using ZoneResolver =
    std::function<ZoneResolution(const std::string& zoneId, const BirthClock& clock, int longitudeArcSecondsWest)>;

// What confirming the chart data does to its zone.
struct ZoneRecheck {
    bool resolved = false;  // the zone was found again for the new moment
    bool changed = false;   // and differs: take `zone` and `zoneName`, and tell the user `message`
    int zone = 0;           // minutes, west positive
    std::string zoneName;   // the database's abbreviation ("EST")
    std::string note;       // how the zone was found, when resolved
    std::string message;    // for the user, when changed: the note and any repeated- or skipped-hour warning
};

// The zone is resolved again when the place was looked up in the world
// atlas (`lookedUpAt` holds the moment of the lookup), the date or clock
// time differs from it, the zone was not typed by hand since, and the place
// has a zone id; `currentZone` (minutes, west positive) is the zone the
// controls hold.  Nothing happens otherwise, nor when the id is unknown.
ZoneRecheck RecheckZone(const std::optional<BirthClock>& lookedUpAt, const BirthClock& now, bool zoneTypedByHand,
                        const std::string& zoneId, int currentZone, int longitudeArcSecondsWest,
                        const ZoneResolver& resolve);

}  // namespace vantaro
