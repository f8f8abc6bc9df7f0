#pragma once

// The smaller program's chart files (".tlv", magic "TLVR"): thirteen fields,
// little-endian, strings with a length prefix (one byte below 255; else 0xFF
// and a 16-bit length below 0xFFFE; else 0xFF, 0xFFFF and a 32-bit length;
// readers also take the wide form 0xFF 0xFFFE <length> <UTF-16 units>).
// Strings are Windows-1252 in the file and UTF-8 in the program.

#include <cstdint>
#include <string>
#include <string_view>

#include "tilvara/small_chart.h"

namespace tilvara {

// The thirteen fields as stored.
struct TlvFields {
    std::string magic;            // 1: "TLVR"; not checked on reading
    double formatNumber = 0.01;   // 2: skipped on reading
    std::string firstName;        // 3
    std::string lastName;         // 4
    std::string place;            // 5
    double universalHours = 0.0;  // 6: local hours + zone - daylight saving
    double zone = 0.0;            // 7: hours, west positive
    int16_t daylightSaving = 0;   // 8: whole hours
    int32_t dayNumber = 0;        // 9: noon-based day number of the local civil date
    double centuriesPlusOne = 1.0;  // 10: Julian centuries from J2000.0 at the event, plus 1
    double nutation = 0.0;        // 11: nutation in longitude at the event, degrees
    double longitude = 0.0;       // 12: degrees, west positive
    double latitude = 0.0;        // 13: degrees, north positive
};

// The fields a chart is written with: the nutation comes from the main
// engine's 1980 IAU series at the chart's centuries.
TlvFields TlvFieldsOf(const SmallChart& chart);

// The bytes of a chart file holding `fields`.
std::string EncodeTlv(const TlvFields& fields);

// Reads the thirteen fields from `bytes`.  On failure returns false with a
// message naming the field that is short or out of range; `out` is then left
// as it was.  Besides each field's own range, the date must lie in the years
// 1700..2300 and the local clock time (universal time - zone + daylight
// saving, to the nearest minute) within one day, 0:00..23:59.  Bytes after
// field 13 are ignored.
bool DecodeTlv(std::string_view bytes, TlvFields& out, std::string& error);

// Writes the chart to `path` through a temporary file in the same folder that
// replaces the target only once it is complete, so an existing file is never
// left half-written.  Returns false with a message on failure, and also,
// writing nothing, for a chart whose values the reader would refuse.
bool SaveTlvFile(const std::string& path, const SmallChart& chart, std::string& error);

// Reads a chart file into `chart` and recomputes it.  On failure returns
// false with a message and leaves `chart` unchanged.
bool LoadTlvFile(const std::string& path, SmallChart& chart, std::string& error);

// The birth data of decoded fields put into a chart record (not computed).
// The centuries are those of the date and universal time (SmallCenturies);
// the stored field 10 is not used, as the main program does not use it.
SmallChart ChartFromTlv(const TlvFields& fields);

}  // namespace tilvara
