#pragma once

// The place a time-zone id names: "Europe/Paris" names Paris, the
// "America/New_York" zone New York.  A computer set to such a zone is taken
// to stand there until the user sets a default location.

#include <optional>
#include <string>
#include <string_view>

#include "atlas/world_atlas.h"

namespace vantaro {

// The city of an IANA zone id: its last part with underscores as spaces
// ("America/Argentina/Buenos_Aires" -> "Buenos Aires").  Empty for ids that
// name no place: "UTC", "GMT", "Etc/GMT+5", "Etc/UTC", "posix/...", an id
// without a region part.
std::string ZoneCityName(std::string_view zoneId);

// The place of the list that the zone id names: among the places of that
// zone, the most populous whose name, ASCII name or an alternate name is the
// zone's city (case and diacritics folded), else the most populous of the
// zone.  Nothing when the id names no city or no place has that zone.
std::optional<int> PlaceOfZone(const WorldAtlas& atlas, std::string_view zoneId);

}  // namespace vantaro
