/*
 * Decides what confirming the chart data does to its zone: only after an atlas lookup whose clock
 * differs from the current one, with no zone typed by hand and a known id, is the zone resolved
 * again through `resolve`. A different zone yields the change and a message with the note and any
 * repeated- or skipped-hour warning.
 */
#include "atlas/zone_recheck.h"

#include <cstdio>

namespace vantaro {

ZoneRecheck RecheckZone(const std::optional<BirthClock>& lookedUpAt, const BirthClock& now, bool zoneTypedByHand,
                        const std::string& zoneId, int currentZone, int longitudeArcSecondsWest,
                        const ZoneResolver& resolve) {
    ZoneRecheck recheck;
    const bool moved = lookedUpAt && !(*lookedUpAt == now);
    if (!moved || zoneTypedByHand || zoneId.empty()) return recheck;
    const ZoneResolution r = resolve(zoneId, now, longitudeArcSecondsWest);
    if (!r.found) return recheck;
    recheck.resolved = true;
    recheck.note = ResolutionSummary(r);
    if (r.zone == currentZone) return recheck;
    recheck.changed = true;
    recheck.zone = r.zone;
    recheck.zoneName = r.abbreviation;
    recheck.message = "The zone changed with the new date and time: " + recheck.note + ".";
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", now.hour, now.minute);
    const std::string warning = ResolutionWarning(r, clock);
    if (!warning.empty()) recheck.message += "\n\n" + warning;
    return recheck;
}

}  // namespace vantaro
