/*
 * Reads and writes QuickChart records, one chart per fixed-column text line in the narrow code
 * page. FormatQuickRecord lays out a BirthData with one snprintf between a padded name and a
 * padded place, and AppendQuickRecord adds that line with a carriage return and line feed. Reading
 * goes ReadWholeFile, then SplitTextLines, then ParseQuickLine, which runs a fresh Scanner over
 * each column range. BirthDataFromQuickRecord then derives timeOfDay and zoneOffset, and
 * ImportQuickRecord refuses any record outside the chart ranges. The writer and the parser share
 * kMonths and the column widths, so a change to one must be matched in the other.
 */
#include "document/quick_chart.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/file_access.h"
#include "base/text_encoding.h"
#include "document/birth_data_check.h"

namespace vantaro {

namespace {

// Three letters per month, month m (1-based) starting at offset (m-1)*3; for example, month 3
// starts at offset 6, giving "MAR".
constexpr const char* kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
// The name occupies columns 0..22; the writer cuts and pads to this width, and the lister reads
// this many characters.
constexpr size_t kNameColumns = 23;
// The zone abbreviation occupies columns 47..49.
constexpr size_t kZoneNameColumns = 3;
// Paths of this length or longer are refused, as the record reader always did.
constexpr size_t kMaxPathLength = 260;
// Scanned numbers saturate here, far beyond any column's width, so that the
// arithmetic on them cannot overflow.
constexpr long kScanLimit = 9999999;

// The cast matters because code-page bytes above 127 are negative as char, and std::isspace is
// undefined for negative values other than EOF.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Columns first..last (inclusive) of a line, as far as the line reaches.
std::string_view Columns(std::string_view line, size_t first, size_t last) {
    // A line that ends before `first` gives an empty view, so the scanners built on it fail at
    // once and the record's fields keep their defaults.
    if (first >= line.size()) return {};
    // For a 40-character line and columns 35..46 this gives min(47, 40) - 35 = 5 characters,
    // columns 35..39.
    return line.substr(first, std::min(last + 1, line.size()) - first);
}

// Only trailing blanks are removed, so padding after a name or place goes but any leading blanks
// stay.
std::string_view TrimTrailing(std::string_view s) {
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A small scanner with the rules of the C library's formatted input: %d and
// %s skip leading white space, %c and literal characters do not, a blank in
// the pattern skips any white space; the first mismatch ends the scan.
class Scanner {
public:
    explicit Scanner(std::string_view text) : s_(text) {}

    // A sign with no digits after it fails the scan; for example, "-:" fails, and the `value`
    // argument is left untouched.
    bool Int(int& value) {
        if (!ok_) return false;
        SkipSpace();
        size_t j = i_;
        bool negative = false;
        if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) negative = s_[j++] == '-';
        long magnitude = 0;
        const size_t digitsStart = j;
        while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j]))) {
            // Clamping at every step keeps magnitude*10 + 9 far below the range of long.
            // "123456789" reads as 9999999, which also fits in int.
            magnitude = std::min(kScanLimit, magnitude * 10 + (s_[j] - '0'));
            ++j;
        }
        // The assignment makes the failure sticky, so every later call on this scanner returns
        // false at once.
        if (j == digitsStart) return ok_ = false;
        i_ = j;
        value = static_cast<int>(negative ? -magnitude : magnitude);
        return true;
    }
    // White space is not skipped, which is how "120W30" yields the letter directly after the
    // degrees.
    bool Char(char& c) {
        if (!ok_ || i_ >= s_.size()) return ok_ = false;
        c = s_[i_++];
        return true;
    }
    bool Literal(char c) {
        if (!ok_ || i_ >= s_.size() || s_[i_] != c) return ok_ = false;
        ++i_;
        return true;
    }
    // %s, or %<width>s when width > 0.
    bool Word(std::string& word, size_t width = 0) {
        if (!ok_) return false;
        SkipSpace();
        const size_t start = i_;
        while (i_ < s_.size() && !IsSpace(s_[i_]) && (width == 0 || i_ - start < width)) ++i_;
        if (i_ == start) return ok_ = false;
        word.assign(s_.substr(start, i_ - start));
        return true;
    }
    void Blank() {
        if (ok_) SkipSpace();
    }

private:
    void SkipSpace() {
        while (i_ < s_.size() && IsSpace(s_[i_])) ++i_;
    }

    // This is a view, so the scanned text must outlive the scanner; the date scan therefore runs
    // over a named local string.
    std::string_view s_;
    size_t i_ = 0;
    bool ok_ = true;
};

// A text field on one line: a carriage return or line feed (possible in a
// name read from another file) would split the record, so it becomes a blank.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

// The view borrows the vector's bytes and is valid only while that vector lives.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// For example, "a\r\nb\n" gives "a" and "b", "a\n\nb" gives "a", "" and "b", and empty text gives
// no lines.
std::vector<std::string_view> SplitTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The next start is taken before `end` is replaced, so a final line without a line feed
        // ends the loop.
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A carriage return is dropped only when a line feed follows it; a last line "x\r" with no
        // line feed keeps its "\r".
        if (!line.empty() && line.back() == '\r' && end < text.size()) line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    return lines;
}

std::string FormatQuickRecord(const BirthData& b) {
    std::string name = OneLine(Utf8ToCp1252(b.name));
    // The cut is made on code-page bytes, one per character, so that every later column lands
    // where ParseQuickLine reads it.
    if (name.size() > kNameColumns) name.resize(kNameColumns);
    std::string zoneName = OneLine(Utf8ToCp1252(b.zoneName));
    if (zoneName.size() > kZoneNameColumns) zoneName.resize(kZoneNameColumns);
    const std::string place = OneLine(Utf8ToCp1252(b.place));

    const std::string month = b.month >= 1 && b.month <= 12 ? std::string(kMonths + (b.month - 1) * 3, 3)
                                                            : std::string("???");
    // Hour 0 is written as 12 AM and 12 as 12 PM; 13..23 become 1..11 PM. ParseQuickLine reverses
    // all three cases.
    const int hour12 = b.hour > 12 ? b.hour - 12 : (b.hour == 0 ? 12 : b.hour);
    // The magnitudes are written and the sign goes into the letter; for example, longitude 7230
    // gives "120W30" and -7230 gives "120E30".
    const long longitude = std::labs(static_cast<long>(b.longitude));
    const long latitude = std::labs(static_cast<long>(b.latitude));
    const int zoneHours = static_cast<int>(std::labs(static_cast<long>(b.zoneHours)));
    const int zoneMinutes = static_cast<int>(std::labs(static_cast<long>(b.zoneMinutes)));

    char middle[256];
    // With a name of 23 columns, this output takes columns 23..74, so the place starts at column
    // 75. One sign covers the whole zone, so a zone of 0 hours and -30 minutes is written
    // "-00:30".
    std::snprintf(middle, sizeof middle, "%s %02d, %4d%02d:%02d:%02d %s %3s%c%02d:%02d%03ld%c%02ld'00 %02ld%c%02ld'00 ",
                  month.c_str(), b.day, b.year, hour12, b.minute, b.second, b.hour < 12 ? "AM" : "PM", zoneName.c_str(),
                  (b.zoneHours < 0 || b.zoneMinutes < 0) ? '-' : '+', zoneHours, zoneMinutes, longitude / 60,
                  b.longitude < 0 ? 'E' : 'W', longitude % 60, latitude / 60, b.latitude < 0 ? 'S' : 'N',
                  latitude % 60);

    std::string line = name;
    line.append(kNameColumns - name.size(), ' ');
    line += middle;
    line += place;
    // The place is padded to 24 columns (75..98); a longer place is kept whole.
    if (place.size() < 24) line.append(24 - place.size(), ' ');
    // The result is returned as UTF-8. AppendQuickRecord converts it back to the code page before
    // writing.
    return Cp1252ToUtf8(line);
}

FileStatus AppendQuickRecord(const std::string& path, const BirthData& birth) {
    const std::string line = Utf8ToCp1252(FormatQuickRecord(birth)) + "\r\n";
    const WriteOutcome outcome = AppendAsNewLine(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    // The outcome's detail is added in parentheses only when it is not empty.
    const std::string because = outcome.detail.empty() ? std::string() : " (" + outcome.detail + ")";
    if (outcome.error == FileError::kCannotOpen) return FileStatus::Failure("Error opening file" + because);
    if (outcome.error != FileError::kNone) return FileStatus::Failure("Error Writing File" + because);
    return FileStatus::Success();
}

FileResult<std::vector<std::string>> ListQuickRecords(const std::string& path) {
    using Result = FileResult<std::vector<std::string>>;
    const FileBytes file = ReadWholeFile(path);
    if (file.error == FileError::kCannotOpen) return Result::Failure("Couldn't open:\n," + path);
    if (file.error != FileError::kNone) {
        return Result::Failure(CannotReadMessage("QuickChart file", path, FileErrorProblem(file.error, file.detail)));
    }
    std::vector<std::string> names;
    for (const std::string_view line : SplitTextLines(AsText(file.bytes))) {
        // The names are kept untrimmed, so a short name shows its blank padding, and a line
        // shorter than 23 characters is listed whole.
        names.push_back(Cp1252ToUtf8(line.substr(0, std::min(line.size(), kNameColumns))));
    }
    return Result::Success(std::move(names));
}

FileResult<QuickRecord> ParseQuickLine(std::string_view line) {
    QuickRecord r;
    r.name = Cp1252ToUtf8(TrimTrailing(Columns(line, 0, 22)));

    // Date: month word, day, year, the commas taken out.
    std::string date;
    // Commas are dropped so that a comma written straight after the month or day cannot end up
    // inside the month word read by Word.
    for (const char c : Columns(line, 23, 34)) {
        if (c != ',') date.push_back(c);
    }
    std::string monthWord;
    Scanner dateScan(date);
    // The chain stops at the first failure. A missing year stays 0 and is refused below as "Year 0
    // Outside of Calculation Range".
    dateScan.Word(monthWord) && dateScan.Int(r.day) && dateScan.Int(r.year);
    // A month word that names no month refuses the record: read as January
    // it would cast a chart of another date under the record's name.
    r.month = 0;
    // A word shorter than three letters matches no month.
    if (monthWord.size() >= 3) {
        std::string key = monthWord.substr(0, 3);
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (int m = 0; m < 12; ++m) {
            // Only the first three letters count, in any letter case; for example, "March" and
            // "mar" both give month 3.
            if (key.compare(0, 3, kMonths + m * 3, 3) == 0) {
                r.month = m + 1;
                break;
            }
        }
    }
    if (r.month == 0) {
        return FileResult<QuickRecord>::Failure("Unknown month \"" + Cp1252ToUtf8(monthWord) +
                                                "\" in the date: expected Jan..Dec");
    }
    if (r.year < 1600 || r.year > 2400) {
        return FileResult<QuickRecord>::Failure("Year " + std::to_string(r.year) + " Outside of Calculation Range");
    }

    // Clock time and the AM/PM marker.
    std::string marker;
    Scanner timeScan(Columns(line, 35, 46));
    // For example, "02:05:00 PM" gives hour 2, minute 5, second 0 and marker "PM". The hour is
    // converted to 24-hour form only at the end.
    timeScan.Int(r.hour) && timeScan.Literal(':') && timeScan.Int(r.minute) && timeScan.Literal(':') &&
        timeScan.Int(r.second) && timeScan.Word(marker, 2);

    // The zone abbreviation, right-aligned in its three columns.
    Scanner zoneNameScan(Columns(line, 47, 49));
    // Leading blanks are skipped, so a right-aligned abbreviation is read without them; an
    // all-blank field leaves zoneName empty.
    zoneNameScan.Word(r.zoneName, 3);

    // Zone hours and minutes.
    const std::string_view zone = Columns(line, 50, 55);
    Scanner zoneScan(zone);
    zoneScan.Int(r.zoneHours) && zoneScan.Literal(':') && zoneScan.Int(r.zoneMinutes);
    // "-00:30" scans as hours 0, which loses the sign, so the sign is taken from the field's first
    // column and moved onto the minutes.
    if (r.zoneHours == 0 && !zone.empty() && zone.front() == '-') r.zoneMinutes = -r.zoneMinutes;

    // Longitude and latitude: degrees, letter, minutes.
    int degrees = 0;
    int minutes = 0;
    char letter = ' ';
    Scanner lonScan(Columns(line, 56, 61));
    // For example, "120W30" gives 120*60 + 30 = 7230 arc-minutes. Any letter other than 'E',
    // including a lowercase 'e', leaves the value positive.
    lonScan.Int(degrees) && lonScan.Char(letter) && lonScan.Int(minutes);
    r.longitude = degrees * 60 + minutes;
    if (letter == 'E') r.longitude = -r.longitude;
    // These are reset so that a failed latitude scan cannot reuse the longitude's degrees, minutes
    // or letter.
    degrees = 0;
    minutes = 0;
    letter = ' ';
    Scanner latScan(Columns(line, 66, 70));
    latScan.Int(degrees) && latScan.Char(letter) && latScan.Int(minutes);
    r.latitude = degrees * 60 + minutes;
    if (letter == 'S') r.latitude = -r.latitude;

    // Characters past column 98 are not read, so a longer place written by FormatQuickRecord comes
    // back cut.
    r.place = Cp1252ToUtf8(TrimTrailing(Columns(line, 75, 98)));

    // Only the marker's first character is tested, and only in capitals. For example, "12:15:00
    // AM" becomes hour 0 and "03:00:00 PM" becomes 15, while 12 PM stays 12.
    if (!marker.empty() && marker[0] == 'A' && r.hour == 12) r.hour = 0;
    if (!marker.empty() && marker[0] == 'P' && r.hour < 12) r.hour += 12;
    return FileResult<QuickRecord>::Success(std::move(r));
}

FileResult<QuickRecord> ReadQuickRecord(const std::string& path, int index) {
    using Result = FileResult<QuickRecord>;
    // A path that is too long is refused with the same message as a missing line.
    if (path.size() >= kMaxPathLength) return Result::Failure("Error finding String");
    const FileBytes file = ReadWholeFile(path);
    if (file.error != FileError::kNone) {
        return Result::Failure(FileStatus{{"Error Opening File", "Error finding String"}});
    }
    const std::vector<std::string_view> lines = SplitTextLines(AsText(file.bytes));
    // Negative indexes and indexes past the last line both fail here, before any parsing.
    if (index < 0 || static_cast<size_t>(index) >= lines.size()) return Result::Failure("Error finding String");
    return ParseQuickLine(lines[static_cast<size_t>(index)]);
}

BirthData BirthDataFromQuickRecord(const QuickRecord& r) {
    BirthData b;
    b.name = r.name;
    b.place = r.place;
    b.month = r.month;
    b.day = r.day;
    b.year = r.year;
    b.hour = r.hour;
    b.minute = r.minute;
    b.second = r.second;
    b.zoneName = r.zoneName;
    b.zoneHours = r.zoneHours;
    b.zoneMinutes = r.zoneMinutes;
    b.longitude = r.longitude;
    b.latitude = r.latitude;
    b.notes.clear();
    // Derived only from numbers in range; ImportQuickRecord refuses the rest.
    if (BirthDataRangeProblem(b).empty()) {
        b.timeOfDay = TimeOfDaySeconds(r.hour, r.minute, r.second);
        b.zoneOffset = ZoneOffsetFromParts(r.zoneHours, r.zoneMinutes);
    }
    return b;
}

FileResult<BirthData> ImportQuickRecord(const std::string& path, int index) {
    const FileResult<QuickRecord> record = ReadQuickRecord(path, index);
    if (!record.ok()) return FileResult<BirthData>::Failure(record.status);
    BirthData birth = BirthDataFromQuickRecord(record.value);
    if (const std::string problem = BirthDataRangeProblem(birth); !problem.empty()) {
        return FileResult<BirthData>::Failure(
            CannotReadMessage("QuickChart file", path, "line " + std::to_string(index + 1) + ": " + problem));
    }
    return FileResult<BirthData>::Success(std::move(birth));
}

}  // namespace vantaro
