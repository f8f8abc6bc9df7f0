#pragma once

// The smaller program's chart file (".tlv"), field by field, as both
// programs read and write it: little-endian, strings length-prefixed as in
// the main program's chart files (Windows-1252 in the file, UTF-8 in the
// program; the wide form is read and brought to the narrow code page),
// "double" an IEEE 754 64-bit number.
//
//    1 magic "TLVR" (string; not checked)
//    2 format number (double, 0.01; not used)
//    3 first name, 4 last name, 5 place (strings)
//    6 universal time of the event, hours (double; not reduced to 0..24)
//    7 time zone, hours, west positive (double; 5 h 30 min east is -5.5)
//    8 daylight-saving hours (int16)
//    9 Julian day number of the local civil date, noon-based (int32)
//   10 Julian centuries from J2000.0 plus 1.0 (double; not used)
//   11 nutation in longitude, degrees (double; not used)
//   12 longitude, degrees, west positive (double)
//   13 latitude, degrees, north positive (double)
//
// What a field may hold beyond its type is for each program to judge: the
// main program imports the birth data, the smaller one casts its chart.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vantaro {

// Fields 1 to 13 of a ".tlv" file.
struct TlvChart {
    std::string magic;                // 1
    double formatNumber = 0.0;        // 2
    std::string firstName;            // 3
    std::string lastName;             // 4
    std::string place;                // 5
    double universalHours = 0.0;      // 6, hours
    double zoneHours = 0.0;           // 7, hours, west positive
    int16_t daylightSavingHours = 0;  // 8, whole hours
    int32_t julianDay = 0;            // 9, noon-based day count of the local date
    double centuriesPlusOne = 0.0;    // 10
    double nutationDegrees = 0.0;     // 11, degrees
    double longitudeDegrees = 0.0;    // 12, degrees, west positive
    double latitudeDegrees = 0.0;     // 13, degrees, north positive
};

// Why the bytes of a file hold no chart: the number of the field (1..13) the
// bytes end inside, and what went wrong in words ("it ends inside the place
// (byte 40 of 41)").
struct TlvShortage {
    int field = 0;
    std::string problem;
    std::string magic;  // field 1 when it was read whole, to tell a file of another kind
};

// Reads fields 1 to 13 from the start of `bytes`; bytes after field 13 are
// not part of the chart.  False, with `out` left as it was, when the bytes
// end inside a field (a string longer than the bytes left counts so).
bool DecodeTlvChart(std::span<const uint8_t> bytes, TlvChart& out, TlvShortage& shortage);

// The file content of fields 1 to 13.
std::vector<uint8_t> SerializeTlvChart(const TlvChart& chart);

}  // namespace vantaro
