/*
 * Resolves an IANA zone's offset at a typed local clock time. It gathers the zone's offset spans
 * in a window around the wall time and finds the zone's first transition. Both go to
 * ResolveWallTime, which chooses the occurrence and applies local mean time. An id that is empty
 * or unknown to QTimeZone gives a resolution that holds only the id.
 */
#include "atlas/tz/zone_resolver.h"

#include <QDateTime>
#include <QTimeZone>

namespace vantaro {

ZoneResolution ResolveZone(const std::string& zoneId, int year, int month, int day, int hour, int minute, int second,
                           int longitudeArcSecondsWest, Occurrence occurrence) {
    ZoneResolution unknown;
    unknown.zoneId = zoneId;
    const QByteArray id = QByteArray::fromStdString(zoneId);
    // The empty id is tested first. On either failure `unknown` is returned, with every field but
    // the id left at its default.
    if (zoneId.empty() || !QTimeZone::isTimeZoneIdAvailable(id)) return unknown;
    const QTimeZone tz(id);
    if (!tz.isValid()) return unknown;

    // Every offset lies within a day of UTC: the spans of two days either
    // side of the wall time read as UTC hold every candidate.
    const int64_t wall = WallSeconds(year, month, day, hour, minute, second);
    const QDateTime from = QDateTime::fromSecsSinceEpoch(wall - 2 * 86400, Qt::UTC);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(wall + 2 * 86400, Qt::UTC);
    std::vector<OffsetSpan> spans;
    // The opening span starts at the window's start with the offset already in force there. This
    // covers the wall time even when no transition falls inside the window.
    const QTimeZone::OffsetData before = tz.offsetData(from);
    spans.push_back(
        {wall - 2 * 86400, before.offsetFromUtc, before.daylightTimeOffset, before.abbreviation.toStdString()});
    if (tz.hasTransitions()) {
        for (const QTimeZone::OffsetData& t : tz.transitions(from, to)) {
            spans.push_back(
                {t.atUtc.toSecsSinceEpoch(), t.offsetFromUtc, t.daylightTimeOffset, t.abbreviation.toStdString()});
        }
    }
    bool hasFirst = false;
    int64_t firstUtc = 0;
    if (tz.hasTransitions()) {
        // The earliest transition after year 1 ends local mean time. A zone without transitions,
        // or without a valid first one, leaves hasFirst false.
        const QTimeZone::OffsetData first = tz.nextTransition(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
        if (first.atUtc.isValid()) {
            hasFirst = true;
            firstUtc = first.atUtc.toSecsSinceEpoch();
        }
    }
    ZoneResolution r = ResolveWallTime(wall, spans, hasFirst, firstUtc, longitudeArcSecondsWest, occurrence);
    // The id and database version are set after resolving and overwrite anything ResolveWallTime
    // put there.
    r.zoneId = zoneId;
    r.databaseVersion = TimeZoneDatabaseVersion();
    return r;
}

}  // namespace vantaro
