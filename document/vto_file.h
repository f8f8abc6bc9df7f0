#pragma once

// The main program's chart file (".vto"): little-endian fields and
// length-prefixed strings, magic "VTOS", version 3.
//
//   magic "VTOS" (string), version (int16, written 3), 4 reserved bytes,
//   name, place (strings), month, day, year, hour, minute, longitude,
//   latitude, zoneHours, zoneMinutes (int32 each), zoneName (string),
//   dashaStart (int32, whole days), second (int32), 4 reserved bytes,
//   positions (10 x int32), speeds (10 x int32), notes (string).
//
// Versions 1 and earlier have no notes; versions 2 and earlier carry the
// four bytes of `second` but their value is not used (second 0).  timeOfDay
// and zoneOffset are not stored; they are derived on reading.  The magic is
// written but not checked on reading.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/file_access.h"
#include "chart/birth_data.h"
#include "chart/chart_record.h"
#include "document/file_status.h"

namespace vantaro {

inline constexpr int kVtoVersion = 3;

// What a chart file holds.
struct VtoChart {
    BirthData birth;            // on reading, timeOfDay and zoneOffset are derived
    BodyArray positions{};      // arc-minutes 0..21599, Ascendant to Ketu, as stored
    BodyArray speeds{};         // as stored
    double dashaStart = 0.0;    // day number of the birth mahadasha's start; stored as whole days
    int version = kVtoVersion;  // the version read; writing always writes kVtoVersion
};

// The file's content of a chart.
std::vector<uint8_t> SerializeVtoChart(const VtoChart& chart);

// Parses a chart file's content.  `fileName` names the file in the message
// when the content is short or corrupt.
FileResult<VtoChart> ParseVtoChart(std::span<const uint8_t> bytes, const std::string& fileName);

// Reads a chart file.
FileResult<VtoChart> ReadVtoFile(const std::string& path);

// Writes a chart file, replacing an existing one atomically: when the write
// fails, the file that was there is left as it was.
FileStatus WriteVtoFile(const std::string& path, const VtoChart& chart, const AtomicWrite& how = {});

// The chart-file view of a computed chart record.
VtoChart VtoChartOf(const ChartRecord& chart);

}  // namespace vantaro
