#include "document/csv_export.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/csv_field.h"
#include "base/file_access.h"
#include "base/text_encoding.h"
#include "engine/calendar.h"

namespace vantaro {

namespace {

// printf's "%<width>.02f", independent of the locale's decimal separator.
std::string Fixed2(double value, int width) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0.00");
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

// printf's "%02d".
std::string Int02(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// The zone's hours as printf's "%02d" writes them, the sign carried by the
// hours; a zone of minus a fraction of an hour, whose hours are 0, keeps its
// sign as "-0".
std::string ZoneHoursText(int hours, int minutes) {
    if (hours == 0 && minutes < 0) return "-0";
    return Int02(hours);
}

// The first two non-empty comma-separated pieces of a text.
void PlacePieces(const std::string& place, std::string& first, std::string& second) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= place.size() && pieces.size() < 2) {
        size_t comma = place.find(',', start);
        if (comma == std::string::npos) comma = place.size();
        if (comma > start) pieces.push_back(place.substr(start, comma - start));
        start = comma + 1;
    }
    first = pieces.size() > 0 ? pieces[0] : std::string();
    second = pieces.size() > 1 ? pieces[1] : std::string();
}

// A text on the one line: carriage returns and line feeds become blanks.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

}  // namespace

std::string FormatCsvLine(const ChartRecord& chart) {
    const CivilDate utDate = CalendarDate(chart.dayNumber + 0.5);
    std::string line;
    line += CsvField(OneLine(chart.name)) + ",," + Int02(utDate.month) + "/" + Int02(utDate.day) + "/" +
            std::to_string(utDate.year) + ",";
    line += Int02(chart.hour) + ":" + Int02(chart.minute) + "," + ZoneHoursText(chart.zoneHours, chart.zoneMinutes) +
            ":" + Int02(std::abs(chart.zoneMinutes)) + ",0,";
    std::string first;
    std::string second;
    PlacePieces(OneLine(chart.place), first, second);
    line += Fixed2(chart.longitude / 60.0, 3) + "," + Fixed2(chart.latitude / 60.0, 2) + "," + CsvField(first) + "," +
            CsvField(second) + ",";
    for (const int32_t p : chart.positions) line += Fixed2(p / 60.0, 3) + ",";
    return line;
}

FileStatus WriteCsvFile(const std::string& path, const ChartRecord& chart) {
    const std::string narrow = Utf8ToCp1252(FormatCsvLine(chart));
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(narrow.data()), narrow.size());
    const WriteOutcome outcome = WriteFileAtomically(path, bytes);
    if (outcome.error == FileError::kCannotOpen) {
        return FileStatus::Failure("Error opening file" +
                                   (outcome.detail.empty() ? std::string() : " (" + outcome.detail + ")"));
    }
    if (outcome.error != FileError::kNone) {
        return FileStatus::Failure(
            CannotSaveMessage("CSV file", path, FileErrorProblem(outcome.error, outcome.detail)));
    }
    return FileStatus::Success();
}

}  // namespace vantaro
