/*
 * Reads and writes the handheld program's chart database. Its layout is an 80-byte header whose
 * first 32 bytes hold the database name and whose bytes 76–77 hold a big-endian record count, then
 * an eight-byte list entry per record, then fixed-size records. CheckHeader runs first in both
 * Parse functions and bounds every later list read. DecodeRecord bounds each record and unpacks
 * its fields, and BirthDataFromHandheld turns them into birth data and checks their ranges.
 * ListHandheldNames and ReadHandheldRecord only read the file and pass its bytes on;
 * SerializeHandheldDatabase builds the same layout from charts.
 */
#include "document/handheld_db.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "base/file_access.h"
#include "base/text_encoding.h"
#include "document/birth_data_check.h"

namespace vantaro {

namespace {

constexpr const char* kKind = "Roventa database";
constexpr const char* kNotADatabase = "Not A Roventa Database";
constexpr const char* kDatabaseName = "RoventaDB.pdb";
constexpr size_t kHeaderBytes = 80;
constexpr size_t kEntryBytes = 8;

// A NUL-terminated text in a fixed field; a full field has no terminator.
std::string FieldText(std::span<const uint8_t> field) {
    const auto end = std::find(field.begin(), field.end(), uint8_t{0});
    return Cp1252ToUtf8(
        std::string_view(reinterpret_cast<const char*>(field.data()), static_cast<size_t>(end - field.begin())));
}

// Callers keep at + 1 inside the span: CheckHeader has seen 80 header bytes before reading at 76,
// and list reads stay below the bound it checks.
int BigEndian16(std::span<const uint8_t> bytes, size_t at) { return (bytes[at] << 8) | bytes[at + 1]; }

// The byte is read as two's complement, so 0xFF gives -1; this is used for hour, zone hours,
// month, day and latitude degrees.
int Signed8(uint8_t b) { return static_cast<int8_t>(b); }

// Checks the header and the record list; returns the record count, or a
// failure.
FileResult<int> CheckHeader(std::span<const uint8_t> bytes, const std::string& fileName) {
    // A short header, a name other than kDatabaseName in any letter case, or a count above
    // kMaxHandheldRecords all give the bare kNotADatabase text rather than a CannotReadMessage.
    if (bytes.size() < kHeaderBytes) return FileResult<int>::Failure(kNotADatabase);
    std::string name = FieldText(bytes.subspan(0, 32));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string expected = kDatabaseName;
    std::transform(expected.begin(), expected.end(), expected.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const int count = BigEndian16(bytes, 76);
    if (name != expected || count > kMaxHandheldRecords) return FileResult<int>::Failure(kNotADatabase);
    // This check puts the entry of every index below count within the file, which DecodeRecord
    // relies on.
    if (kHeaderBytes + kEntryBytes * static_cast<size_t>(count) > bytes.size()) {
        return FileResult<int>::Failure(CannotReadMessage(
            kKind, fileName, "its list of " + std::to_string(count) + " records runs past the end of the file"));
    }
    return FileResult<int>::Success(count);
}

// The record at list position `index` of a database whose header passed.
FileResult<HandheldChart> DecodeRecord(std::span<const uint8_t> bytes, const std::string& fileName, int index) {
    // Reading from byte 80 lands on the third and fourth bytes of each entry that
    // SerializeHandheldDatabase starts at 78, which are the low 16 bits of its four-byte
    // big-endian offset. Example: index 1 reads bytes 88 and 89.
    const auto offset = static_cast<size_t>(
        BigEndian16(bytes, kHeaderBytes + kEntryBytes * static_cast<size_t>(index)));
    // The offset comes from the file and can point anywhere, so the record's own extent is checked
    // here.
    if (offset + kHandheldRecordBytes > bytes.size()) {
        return FileResult<HandheldChart>::Failure(CannotReadMessage(
            kKind, fileName,
            "record " + std::to_string(index + 1) + " at byte " + std::to_string(offset) + " lies outside the file"));
    }
    const std::span<const uint8_t> r = bytes.subspan(offset, kHandheldRecordBytes);
    HandheldChart c;
    c.firstName = FieldText(r.subspan(0, 12));
    c.lastName = FieldText(r.subspan(12, 12));
    c.hour = Signed8(r[24]);
    // Bytes 25, 27, 55 and 57 each pack a 7-bit minutes value with a flag in the high bit:
    // afternoon, daylight saving, east and south.
    c.minute = r[25] & 0x7F;
    c.afternoon = (r[25] & 0x80) != 0;
    c.zoneHours = Signed8(r[26]);
    c.zoneMinutes = r[27] & 0x7F;
    c.daylightSaving = (r[27] & 0x80) != 0;
    c.month = Signed8(r[28]);
    c.day = Signed8(r[29]);
    c.year = BigEndian16(r, 30);
    c.place = FieldText(r.subspan(32, 22));
    c.longitudeDegrees = r[54];
    c.longitudeMinutes = r[55] & 0x7F;
    c.east = (r[55] & 0x80) != 0;
    c.latitudeDegrees = Signed8(r[56]);
    c.latitudeMinutes = r[57] & 0x7F;
    c.south = (r[57] & 0x80) != 0;
    return FileResult<HandheldChart>::Success(std::move(c));
}

FileBytes ReadDatabase(const std::string& path, FileStatus& failure) {
    FileBytes file = ReadWholeFile(path);
    if (file.error == FileError::kCannotOpen) {
        // A file that cannot be opened gets a short message without the database kind; other read
        // failures get the usual CannotReadMessage.
        failure = FileStatus::Failure("Couldn't open:\n," + path);
    } else if (file.error != FileError::kNone) {
        failure = FileStatus::Failure(CannotReadMessage(kKind, path, FileErrorProblem(file.error, file.detail)));
    }
    return file;
}

void PutText(std::vector<uint8_t>& out, size_t at, size_t width, const std::string& utf8) {
    const std::string narrow = Utf8ToCp1252(utf8);
    // Text longer than the field is cut to width bytes, and shorter text leaves the rest of the
    // zero-filled buffer as NUL padding.
    std::copy_n(narrow.begin(), std::min(width, narrow.size()), out.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

FileResult<std::vector<std::string>> ParseHandheldNames(std::span<const uint8_t> bytes, const std::string& fileName) {
    using Result = FileResult<std::vector<std::string>>;
    const FileResult<int> count = CheckHeader(bytes, fileName);
    if (!count.ok()) return Result::Failure(count.status);
    std::vector<std::string> names;
    for (int i = 0; i < count.value; ++i) {
        const FileResult<HandheldChart> chart = DecodeRecord(bytes, fileName, i);
        if (!chart.ok()) return Result::Failure(chart.status);
        names.push_back(chart.value.firstName + " " + chart.value.lastName);
    }
    return Result::Success(std::move(names));
}

FileResult<BirthData> ParseHandheldRecord(std::span<const uint8_t> bytes, const std::string& fileName, int index) {
    using Result = FileResult<BirthData>;
    const FileResult<int> count = CheckHeader(bytes, fileName);
    if (!count.ok()) return Result::Failure(count.status);
    // The index is checked against the count before any list entry is read, and messages number
    // records from 1.
    if (index < 0 || index >= count.value) {
        return Result::Failure(CannotReadMessage(
            kKind, fileName,
            "it has no record " + std::to_string(index + 1) + " (it holds " + std::to_string(count.value) + ")"));
    }
    const FileResult<HandheldChart> chart = DecodeRecord(bytes, fileName, index);
    if (!chart.ok()) return Result::Failure(chart.status);
    return BirthDataFromHandheld(chart.value, fileName, index);
}

FileResult<std::vector<std::string>> ListHandheldNames(const std::string& path) {
    FileStatus failure;
    const FileBytes file = ReadDatabase(path, failure);
    if (!failure.ok()) return FileResult<std::vector<std::string>>::Failure(failure);
    return ParseHandheldNames(file.bytes, path);
}

FileResult<BirthData> ReadHandheldRecord(const std::string& path, int index) {
    FileStatus failure;
    const FileBytes file = ReadDatabase(path, failure);
    if (!failure.ok()) return FileResult<BirthData>::Failure(failure);
    return ParseHandheldRecord(file.bytes, path, index);
}

FileResult<BirthData> BirthDataFromHandheld(const HandheldChart& c, const std::string& fileName, int index) {
    BirthData b;
    b.name = c.firstName + " " + c.lastName;
    b.place = c.place;
    b.month = c.month;
    b.day = c.day;
    b.year = c.year;
    // The afternoon flag adds twelve hours: a stored 5 with the flag set becomes 17.
    b.hour = c.hour + (c.afternoon ? 12 : 0);
    b.minute = c.minute;
    b.second = 0;
    b.longitude = c.longitudeDegrees * 60 + c.longitudeMinutes;
    // East longitude and south latitude become negative, so west and north are positive. Degrees
    // 77, minutes 13, east gives -(77*60+13) = -4633.
    if (c.east) b.longitude = -b.longitude;
    b.latitude = c.latitudeDegrees * 60 + c.latitudeMinutes;
    if (c.south) b.latitude = -b.latitude;
    // The zone hours are negated for an east place, and one hour comes off when daylight saving is
    // flagged: a stored 5, east, with daylight saving gives -6.
    b.zoneHours = c.east ? -c.zoneHours : c.zoneHours;
    if (c.daylightSaving) b.zoneHours -= 1;
    b.zoneMinutes = c.zoneMinutes;
    b.zoneName.clear();
    b.notes.clear();
    if (const std::string problem = BirthDataRangeProblem(b); !problem.empty()) {
        return FileResult<BirthData>::Failure(
            CannotReadMessage(kKind, fileName, "record " + std::to_string(index + 1) + ": " + problem));
    }
    b.timeOfDay = TimeOfDaySeconds(b.hour, b.minute, 0);
    // The offset in minutes takes its sign from the hours: -5 hours 30 minutes gives -(5*60+30) =
    // -330.
    const int zone = std::abs(b.zoneHours) * 60 + std::abs(b.zoneMinutes);
    b.zoneOffset = b.zoneHours < 0 ? -zone : zone;
    return FileResult<BirthData>::Success(std::move(b));
}

std::vector<uint8_t> SerializeHandheldDatabase(const std::vector<HandheldChart>& charts) {
    const size_t count = charts.size();
    // Entries start at byte 78, right after the count at 76–77, and two zero bytes follow the
    // list. With two charts, listEnd is 78 + 16 + 2 = 96, and the records start at 96 and at 96
    // plus the record size.
    const size_t listEnd = 78 + kEntryBytes * count + 2;  // two bytes of gap after the list
    // The buffer starts zero-filled, so text fields are NUL-padded and every byte not set below
    // stays 0.
    std::vector<uint8_t> out(listEnd + kHandheldRecordBytes * count, 0);
    PutText(out, 0, 31, kDatabaseName);
    out[60] = 'D';  // type and creator, as a Palm database carries them
    out[61] = 'A';
    out[62] = 'T';
    out[63] = 'A';
    out[76] = static_cast<uint8_t>(count >> 8);
    out[77] = static_cast<uint8_t>(count & 0xFF);
    for (size_t i = 0; i < count; ++i) {
        const size_t offset = listEnd + kHandheldRecordBytes * i;
        const size_t entry = 78 + kEntryBytes * i;
        out[entry] = static_cast<uint8_t>(offset >> 24);
        out[entry + 1] = static_cast<uint8_t>((offset >> 16) & 0xFF);
        out[entry + 2] = static_cast<uint8_t>((offset >> 8) & 0xFF);
        out[entry + 3] = static_cast<uint8_t>(offset & 0xFF);
        // Bytes 4 to 6 of the entry stay 0, and byte 7 holds the id, 1 for the first record.
        out[entry + 7] = static_cast<uint8_t>(i + 1);  // unique id
        const HandheldChart& c = charts[i];
        PutText(out, offset, 12, c.firstName);
        PutText(out, offset + 12, 12, c.lastName);
        out[offset + 24] = static_cast<uint8_t>(c.hour);
        out[offset + 25] = static_cast<uint8_t>((c.minute & 0x7F) | (c.afternoon ? 0x80 : 0));
        out[offset + 26] = static_cast<uint8_t>(c.zoneHours);
        out[offset + 27] = static_cast<uint8_t>((c.zoneMinutes & 0x7F) | (c.daylightSaving ? 0x80 : 0));
        out[offset + 28] = static_cast<uint8_t>(c.month);
        out[offset + 29] = static_cast<uint8_t>(c.day);
        out[offset + 30] = static_cast<uint8_t>((c.year >> 8) & 0xFF);
        out[offset + 31] = static_cast<uint8_t>(c.year & 0xFF);
        PutText(out, offset + 32, 22, c.place);
        out[offset + 54] = static_cast<uint8_t>(c.longitudeDegrees);
        out[offset + 55] = static_cast<uint8_t>((c.longitudeMinutes & 0x7F) | (c.east ? 0x80 : 0));
        out[offset + 56] = static_cast<uint8_t>(c.latitudeDegrees);
        out[offset + 57] = static_cast<uint8_t>((c.latitudeMinutes & 0x7F) | (c.south ? 0x80 : 0));
    }
    return out;
}

}  // namespace vantaro
