#pragma once

// The handheld chart program's database ("RoventaDB_pdb.pdb"), read only.  It
// has the Palm OS database layout, numbers big-endian: a 78-byte header (the
// database name, NUL-terminated, in bytes 0..31; the record count at 76),
// then one 8-byte entry per record (32-bit data offset, attribute byte,
// 24-bit unique id), then the records.  Record i's data offset is taken from
// the two bytes at 80 + 8*i, the low half of its 32-bit offset, which is what
// the handheld's files have always been read by.
//
// A chart record is 58 bytes:
//   0..11 first name, 12..23 last name (NUL-terminated unless full)
//   24 hour (signed); 25 bits 0..6 minute, bit 7 afternoon (hour + 12)
//   26 zone hours (signed); 27 bits 0..6 zone minutes, bit 7 daylight saving
//   28 month, 29 day (signed); 30..31 year
//   32..53 place (NUL-terminated unless full)
//   54 longitude degrees; 55 bits 0..6 minutes, bit 7 east
//   56 latitude degrees (signed); 57 bits 0..6 minutes, bit 7 south

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "chart/birth_data.h"
#include "document/file_status.h"

namespace vantaro {

inline constexpr int kMaxHandheldRecords = 200;
inline constexpr int kHandheldRecordBytes = 58;

// The fields of one chart record, as stored.
struct HandheldChart {
    std::string firstName;
    std::string lastName;
    std::string place;
    int hour = 0;                 // byte 24, signed
    int minute = 0;               // byte 25, bits 0..6
    bool afternoon = false;       // byte 25, bit 7
    int zoneHours = 0;            // byte 26, signed
    int zoneMinutes = 0;          // byte 27, bits 0..6
    bool daylightSaving = false;  // byte 27, bit 7
    int month = 1;                // byte 28, signed
    int day = 1;                  // byte 29, signed
    int year = 2000;              // bytes 30..31
    int longitudeDegrees = 0;     // byte 54
    int longitudeMinutes = 0;     // byte 55, bits 0..6
    bool east = false;            // byte 55, bit 7
    int latitudeDegrees = 0;      // byte 56, signed
    int latitudeMinutes = 0;      // byte 57, bits 0..6
    bool south = false;           // byte 57, bit 7
};

// The picker's list: "<first name> <last name>" of every record, in record
// order.  Messages: "Couldn't open:\n,<path>" when the file cannot be opened;
// "Not A Roventa Database" when the database name is not "RoventaDB.pdb"
// (any letter case), the header is short or it announces more than 200
// records; a message naming the file when a record lies outside it.
FileResult<std::vector<std::string>> ListHandheldNames(const std::string& path);

// The birth data of record `index` (0-based), with the same checks.
FileResult<BirthData> ReadHandheldRecord(const std::string& path, int index);

// The same two on a file's content (`fileName` names the file in messages).
FileResult<std::vector<std::string>> ParseHandheldNames(std::span<const uint8_t> bytes, const std::string& fileName);
FileResult<BirthData> ParseHandheldRecord(std::span<const uint8_t> bytes, const std::string& fileName, int index);

// The birth data of a record:
//   name "<first> <last>"; hour + 12 in the afternoon; second 0;
//   longitude degrees*60 + minutes, negative when east; latitude likewise,
//   negative when south; zone hours negated when east, then one less with
//   daylight saving; zoneOffset |hours|*60 + |minutes|, negative when the
//   hours are; zoneName and notes empty.
// Fails, naming the file and record, when a number is outside the ranges of
// a birth chart.
FileResult<BirthData> BirthDataFromHandheld(const HandheldChart& chart, const std::string& fileName, int index);

// A database file holding these records (for tests and fuzzing seeds).
// Texts longer than their fields are cut.
std::vector<uint8_t> SerializeHandheldDatabase(const std::vector<HandheldChart>& charts);

}  // namespace vantaro
