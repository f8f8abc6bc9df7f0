#pragma once

// The present moment.  The computer's clock is read here and nowhere else,
// as universal time; the moment is then shown on the clock of the place the
// program works for (the default location), whatever zone the computer
// itself is set to.  A computer on UTC with New Delhi as the default
// location casts the prasna chart for New Delhi's 11:28, not 05:58.

#include <cstdint>
#include <string>

#include "atlas/world_atlas.h"
#include "chart/chart_record.h"

namespace vantaro {

// Seconds of UT since 1970-01-01 00:00, now.
int64_t ReadUtcClock();

// The offset a zone id has at a moment of UT.
struct ZoneAtInstant {
    bool found = false;        // false: the id is empty or unknown
    int offsetSeconds = 0;     // east positive, daylight saving included
    int dstSeconds = 0;        // the daylight saving within it
    std::string abbreviation;  // "CEST", "IST", "+0545"
};
ZoneAtInstant ZoneAtUtc(const std::string& zoneId, int64_t utcSeconds);

// The local clock `offsetSecondsEast` ahead of UT at `utcSeconds` (valid,
// text left empty).
PresentMoment MomentAtOffset(int64_t utcSeconds, int offsetSecondsEast);

// The clock of the default location at `utcSeconds`: by its zone id when it
// has a known one (summer time in summer), else by its fixed zone (minutes,
// west positive).
PresentMoment DefaultLocationMoment(int64_t utcSeconds, const std::string& zoneId, int zoneOffsetMinutesWest);

// The computer's time-zone id: the TZ variable when it holds one (a leading
// ':' dropped), else the system's; empty when neither names a zone.
std::string SystemZoneId();

// The place of the world place list that the computer's zone names, with
// its coordinates and its zone at `utcSeconds`, as the Default Location
// dialog would take it from the world atlas.  `localNow`, when given, is
// the present moment as a clock time of that place (a fixed moment of the
// run): the zone is then the one in force at it.
struct SystemZonePlace {
    bool found = false;
    std::string zoneId;     // the computer's zone id, found or not
    std::string place;      // the place field's text ("Paris, Île-de-France")
    std::string shownName;  // for the user, as the heading shows it: "Paris, Île-de-France"
    int longitude = 0;      // arc-minutes, west positive
    int latitude = 0;       // arc-minutes, north positive
    int zoneOffset = 0;     // minutes, west positive, daylight saving included
    int dstMinutes = 0;     // the daylight saving within zoneOffset
    std::string zoneName;   // "CEST"
    // The place list's path when it is there but could not be read (damaged):
    // not found then says so, instead of a zone that names no place.
    std::string unreadableList;
};
SystemZonePlace FindSystemZonePlace(const WorldAtlas& atlas, const std::string& zoneId, int64_t utcSeconds,
                                    const PresentMoment* localNow = nullptr);

// The same over the world place list at `placeListPath` (the program's own
// when empty).  The list is loaded only when the zone id names a city (not
// for UTC or Etc/...); a list that is missing or damaged finds nothing.
SystemZonePlace FindSystemZonePlaceInList(const std::string& zoneId, int64_t utcSeconds,
                                          const PresentMoment* localNow = nullptr,
                                          const std::string& placeListPath = std::string());

// The status-bar line after a start-up that took the default location from
// the computer's zone, or asked for one: `command` is the menu path of the
// command that sets it ("Chart > Default Location"), `what` its name
// ("Default location", "Prasna location").
std::string SystemZoneMessage(const SystemZonePlace& place, const std::string& what, const std::string& command);

}  // namespace vantaro
