#include "atlas/tz/present_moment.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>

#include "atlas/birth_entry_rules.h"
#include "atlas/place_index.h"
#include "atlas/tz/zone_resolver.h"
#include "atlas/zone_links.h"
#include "atlas/zone_place.h"
#include "base/program_data.h"
#include "engine/calendar.h"

namespace vantaro {

int64_t ReadUtcClock() { return QDateTime::currentSecsSinceEpoch(); }

ZoneAtInstant ZoneAtUtc(const std::string& zoneId, int64_t utcSeconds) {
    ZoneAtInstant at;
    if (zoneId.empty()) return at;
    // An unknown id gives an invalid zone (asked on every paint, so the
    // list of all ids is not read).
    const QTimeZone tz(QByteArray::fromStdString(zoneId));
    if (!tz.isValid()) return at;
    const QTimeZone::OffsetData data = tz.offsetData(QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC));
    at.found = true;
    at.offsetSeconds = data.offsetFromUtc;
    at.dstSeconds = data.daylightTimeOffset;
    at.abbreviation = data.abbreviation.toStdString();
    return at;
}

PresentMoment MomentAtOffset(int64_t utcSeconds, int offsetSecondsEast) {
    const ClockReading r = ClockReadingOf(utcSeconds + offsetSecondsEast);
    PresentMoment moment;
    moment.valid = true;
    moment.year = r.year;
    moment.month = r.month;
    moment.day = r.day;
    moment.hour = r.hour;
    moment.minute = r.minute;
    moment.second = r.second;
    return moment;
}

PresentMoment DefaultLocationMoment(int64_t utcSeconds, const std::string& zoneId, int zoneOffsetMinutesWest) {
    const ZoneAtInstant zone = ZoneAtUtc(zoneId, utcSeconds);
    return MomentAtOffset(utcSeconds, zone.found ? zone.offsetSeconds : -zoneOffsetMinutesWest * 60);
}

std::string SystemZoneId() {
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        std::string id(tz);
        if (id.front() == ':') id.erase(0, 1);
        // A path to a zone file names the zone after "zoneinfo/".
        const size_t folder = id.find("zoneinfo/");
        if (folder != std::string::npos) id.erase(0, folder + 9);
        return id;
    }
    return QTimeZone::systemTimeZoneId().toStdString();
}

SystemZonePlace FindSystemZonePlaceInList(const std::string& zoneId, int64_t utcSeconds, const PresentMoment* localNow,
                                          const std::string& placeListPath) {
    SystemZonePlace found;
    found.zoneId = zoneId;
    if (ZoneCityName(zoneId).empty() && ZoneCityName(ZoneLinkTarget(zoneId)).empty()) return found;
    const std::string path = placeListPath.empty() ? FindProgramData(kPlaceListName) : placeListPath;
    if (path.empty()) return found;
    const OpenedWorldAtlas opened = OpenWorldAtlas(path);
    const std::optional<WorldAtlas>& atlas = opened.atlas;
    if (!atlas) {
        found.unreadableList = path;
        return found;
    }
    return FindSystemZonePlace(*atlas, zoneId, utcSeconds, localNow);
}

SystemZonePlace FindSystemZonePlace(const WorldAtlas& atlas, const std::string& zoneId, int64_t utcSeconds,
                                    const PresentMoment* localNow) {
    SystemZonePlace found;
    found.zoneId = zoneId;
    // An old id ("Asia/Calcutta", "US/Pacific") names no place of the list
    // itself: the zone it is a link to does.  The id is tried first, as the
    // list also holds some linked zones under their own names (Bratislava).
    std::string zone = zoneId;
    std::optional<int> index = PlaceOfZone(atlas, zone);
    if (!index) {
        zone = ZoneLinkTarget(zoneId);
        if (zone.empty()) return found;
        index = PlaceOfZone(atlas, zone);
    }
    if (!index) return found;
    const ZoneAtInstant now = ZoneAtUtc(zone, utcSeconds);
    if (!now.found) return found;
    const WorldPlace& place = atlas.place(*index);
    // The zone as the Default Location dialog resolves it for the clock time
    // of that place now.
    const PresentMoment local = localNow != nullptr ? *localNow : MomentAtOffset(utcSeconds, now.offsetSeconds);
    const ZoneResolution resolved = ResolveZone(zone, local.year, local.month, local.day, local.hour, local.minute,
                                                local.second, place.longitude);
    if (!resolved.found) return found;
    const ChartPlace chartPlace = ChartPlaceOf(place, resolved, kPlaceLimit);
    found.found = true;
    found.place = chartPlace.place;
    // The status bar names the place as the chart's heading does.
    found.shownName = chartPlace.place;
    found.longitude = chartPlace.longitude;
    found.latitude = chartPlace.latitude;
    found.zoneOffset = resolved.zone;
    found.dstMinutes = resolved.dstMinutes;
    found.zoneName = chartPlace.zoneName;
    return found;
}

std::string SystemZoneMessage(const SystemZonePlace& place, const std::string& what, const std::string& command) {
    if (place.found) {
        return what + " " + place.shownName + ", from the computer's time zone \u2014 " + command + " to change it";
    }
    std::string lower = what;
    if (!lower.empty() && lower.front() >= 'A' && lower.front() <= 'Z') {
        lower.front() = static_cast<char>(lower.front() - 'A' + 'a');
    }
    if (!place.unreadableList.empty()) {
        return "The place list " + place.unreadableList + " could not be read: set the " + lower + " with " + command;
    }
    const std::string zone = place.zoneId.empty() ? std::string() : " (" + place.zoneId + ")";
    return "The computer's time zone" + zone + " names no place: set the " + lower + " with " + command;
}

}  // namespace vantaro
