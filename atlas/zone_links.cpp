/*
 * Binary search of kZoneLinks, which must stay sorted by alias, for a zone id's link target; a
 * leading colon is dropped and an unlinked id gives an empty string.
 */
#include "atlas/zone_links.h"

#include <algorithm>

namespace vantaro {

std::string ZoneLinkTarget(std::string_view zoneId) {
    if (zoneId.starts_with(':')) zoneId.remove_prefix(1);
    const ZoneLink* end = kZoneLinks + kZoneLinkCount;
    const ZoneLink* it = std::lower_bound(kZoneLinks, end, zoneId,
                                          [](const ZoneLink& link, std::string_view id) { return link.alias < id; });
    if (it == end || it->alias != zoneId) return std::string();
    return it->target;
}

}  // namespace vantaro
