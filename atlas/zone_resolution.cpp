/*
 * Works out a chart's zone from a zone's offset spans. WallSeconds turns the typed local clock
 * into seconds read as UTC; ResolveWallTime finds the spans that wall time can fall in, picks one
 * for a repeated or skipped hour, and uses the place's local mean time before the zone's first
 * change. ResolutionSummary and ResolutionWarning turn the result into text, printing offsets east
 * positive while the result holds them west positive; TimeZoneDatabaseVersion reads the database
 * version from a zoneinfo folder.
 */
#include "atlas/zone_resolution.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "chart/zone_name.h"

namespace vantaro {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years start in March so the leap day falls last. Traced, 1970-01-01 gives era 4, yoe 369,
    // doy 306, doe 135080, and 4·146097 + 135080 − 719468 = 0.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Printed east positive: a zone of 300 minutes west prints "-05:00", -330 prints "+05:30".
std::string OffsetText(int zoneMinutesWest) {
    const int east = -zoneMinutesWest;
    const int a = std::abs(east);
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", east < 0 ? '-' : '+', a / 60, a % 60);
    return text;
}

void Fill(ZoneResolution& r, const OffsetSpan& span) {
    r.offsetSeconds = span.offsetSeconds;
    // India's +19800 s east rounds to 330 and becomes zone -330, west positive.
    r.zone = -RoundToMinutes(span.offsetSeconds);
    r.dstMinutes = span.dstSeconds > 0 ? RoundToMinutes(span.dstSeconds) : 0;
    r.abbreviation = span.abbreviation;
}

}  // namespace

int64_t WallSeconds(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

// 90 s gives 2, -90 s gives -2, 89 s gives 1.
int RoundToMinutes(int seconds) { return seconds >= 0 ? (seconds + 30) / 60 : -((-seconds + 30) / 60); }

int LocalMeanTimeSeconds(int longitudeArcSecondsWest) {
    // 15 arc-seconds of longitude are one second of time; east is ahead.
    const int a = std::abs(longitudeArcSecondsWest);
    // Rounded to the nearest second: 2°20′ east is -8400 arc-seconds west, (8400 + 7) / 15 = 560,
    // so +560 s.
    const int seconds = (a + 7) / 15;
    return longitudeArcSecondsWest > 0 ? -seconds : seconds;
}

ZoneResolution ResolveWallTime(int64_t wall, const std::vector<OffsetSpan>& spans, bool hasFirstChange,
                               int64_t firstChangeUtc, int longitudeArcSecondsWest, Occurrence occurrence) {
    ZoneResolution r;
    if (spans.empty()) return r;
    r.found = true;
    std::vector<size_t> fits;
    for (size_t i = 0; i < spans.size(); ++i) {
        // A span fits when the wall time, turned into UTC with its offset, falls inside it: none
        // fit in a skipped hour, two in a repeated one.
        const int64_t utc = wall - spans[i].offsetSeconds;
        const bool afterStart = i == 0 || utc >= spans[i].startUtc;
        const bool beforeEnd = i + 1 == spans.size() || utc < spans[i + 1].startUtc;
        if (afterStart && beforeEnd) fits.push_back(i);
    }
    size_t chosen = 0;
    if (fits.size() == 1) {
        chosen = fits[0];
    } else if (fits.size() >= 2) {
        r.warning = ZoneWarning::kRepeatedHour;
        r.occurrence = occurrence;
        // Spans are in time order, so the front fit is the earlier instant, the first occurrence;
        // the other fit supplies otherZone.
        chosen = occurrence == Occurrence::kSecond ? fits.back() : fits.front();
        const size_t other = occurrence == Occurrence::kSecond ? fits.front() : fits.back();
        r.otherZone = -RoundToMinutes(spans[other].offsetSeconds);
    } else {
        // Skipped: the span before the change whose gap holds the wall time.
        r.warning = ZoneWarning::kSkippedHour;
        // The test: under the old offset the wall time lands at or after the change, under the new
        // one before it; the new offset goes to otherZone.
        for (size_t i = 0; i + 1 < spans.size(); ++i) {
            if (wall - spans[i].offsetSeconds >= spans[i + 1].startUtc &&
                wall - spans[i + 1].offsetSeconds < spans[i + 1].startUtc) {
                chosen = i;
                r.otherZone = -RoundToMinutes(spans[i + 1].offsetSeconds);
                break;
            }
        }
    }
    Fill(r, spans[chosen]);
    const int64_t utc = wall - spans[chosen].offsetSeconds;
    // Before the first change the principal city's mean time is replaced by the place's own, and
    // no hour warning stays.
    if (hasFirstChange && utc < firstChangeUtc) {
        r.localMeanTime = true;
        r.offsetSeconds = LocalMeanTimeSeconds(longitudeArcSecondsWest);
        r.zone = -RoundToMinutes(r.offsetSeconds);
        r.dstMinutes = 0;
        r.abbreviation = "LMT";
        r.warning = ZoneWarning::kNone;
    }
    // A negative wall time lies before 1970.
    r.principalCityHistory = !r.localMeanTime && wall < 0;
    return r;
}

std::string ResolutionSummary(const ZoneResolution& r) {
    if (!r.found) return r.zoneId + ": unknown time zone";
    std::string s = r.zoneId + ": ";
    if (r.localMeanTime) {
        s += "LMT UTC" + OffsetText(r.zone) + " (local mean time of the place, before standard time)";
    } else {
        // A numeric abbreviation ("+0545") would only repeat the offset.
        s += (IsNumericZoneName(r.abbreviation) ? std::string() : r.abbreviation + " ") + "UTC" + OffsetText(r.zone);
        s += r.dstMinutes != 0 ? " (daylight saving " + std::to_string(r.dstMinutes) + " min)"
                               : " (no daylight saving)";
    }
    if (r.warning == ZoneWarning::kRepeatedHour) {
        s += r.occurrence == Occurrence::kFirst ? ", first of a repeated hour" : ", second of a repeated hour";
    } else if (r.warning == ZoneWarning::kSkippedHour) {
        s += ", in an hour skipped when clocks went forward";
    }
    if (r.principalCityHistory) s += ", history of the zone's principal city";
    // An empty version is reported as the system's database.
    s += ", tz database " + (r.databaseVersion.empty() ? std::string("of the system") : r.databaseVersion);
    return s;
}

std::string ResolutionWarning(const ZoneResolution& r, const std::string& clockText) {
    if (r.warning == ZoneWarning::kRepeatedHour) {
        const bool first = r.occurrence == Occurrence::kFirst;
        return "The clock time " + clockText + " occurred twice here: clocks were turned back.\n" + "Taken: the " +
               (first ? "first" : "second") + " occurrence, UTC" + OffsetText(r.zone) + ".\nThe " +
               (first ? "second" : "first") + " occurrence would be UTC" + OffsetText(r.otherZone) + ".";
    }
    if (r.warning == ZoneWarning::kSkippedHour) {
        return "The clock time " + clockText + " did not occur here: clocks were turned forward.\n" +
               "Taken: the zone before the change, UTC" + OffsetText(r.zone) + " (after it: UTC" +
               OffsetText(r.otherZone) + ").";
    }
    return {};
}

std::string TimeZoneDatabaseVersion(const std::string& zoneinfoFolder) {
    std::ifstream in(zoneinfoFolder + "/tzdata.zi");
    std::string line;
    // The first line "# version X" gives X after its ten-character prefix; otherwise the first
    // line of +VERSION, else empty.
    if (in && std::getline(in, line) && line.rfind("# version ", 0) == 0) return line.substr(10);
    std::ifstream plain(zoneinfoFolder + "/+VERSION");
    if (plain && std::getline(plain, line)) return line;
    return {};
}

}  // namespace vantaro
