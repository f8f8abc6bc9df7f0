#include "document/csv_import.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/file_access.h"
#include "base/text_encoding.h"
#include "document/birth_data_check.h"
#include "document/quick_chart.h"
#include "engine/calendar.h"

namespace vantaro {
namespace {

// The fields of a line as spreadsheets split it: commas separate, a field
// that begins with a double quote runs to the closing one, and two double
// quotes inside it are one.
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    size_t i = 0;
    bool quoted = false;
    bool fieldStart = true;
    while (i < line.size()) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && fieldStart) {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
            fieldStart = true;
            ++i;
            continue;
        } else {
            field += c;
        }
        fieldStart = false;
        ++i;
    }
    // The last field is pushed even when it is empty, so an empty line yields one empty field and
    // a trailing comma yields a final empty field.
    fields.push_back(std::move(field));
    return fields;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool ToInt(std::string_view text, int& value) {
    text = Trimmed(text);
    // from_chars takes no leading plus sign, so one is dropped here; the whole trimmed text must
    // be consumed, so "12a" fails.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ToDouble(std::string_view text, double& value) {
    text = Trimmed(text);
    // from_chars ignores the locale, so the decimal point is always the separator; the finiteness
    // test refuses "inf" and "nan", which from_chars would accept.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(value);
}

// "A/B/C" or "A:B" as numbers.
bool SplitNumbers(std::string_view text, char separator, std::vector<int>& numbers) {
    // Each piece between separators is trimmed and must be a whole integer, so an empty piece as
    // in "12//1990" fails. The caller checks the count: "12/05/1990" gives {12, 5, 1990}.
    numbers.clear();
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        int value = 0;
        if (!ToInt(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), value)) {
            return false;
        }
        numbers.push_back(value);
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace

FileResult<BirthData> ParseCsvChartLine(std::string_view line) {
    using Result = FileResult<BirthData>;
    const std::vector<std::string> fields = SplitFields(line);
    // Fields 1 and 5 are never read, and fields past the tenth (the positions) are ignored.
    if (fields.size() < 10) return Result::Failure("expected at least 10 comma-separated fields");
    std::vector<int> date;
    if (!SplitNumbers(fields[2], '/', date) || date.size() != 3) {
        return Result::Failure("the date \"" + Cp1252ToUtf8(fields[2]) + "\" is not MM/DD/YYYY");
    }
    std::vector<int> clock;
    if (!SplitNumbers(fields[3], ':', clock) || clock.size() != 2) {
        return Result::Failure("the time \"" + Cp1252ToUtf8(fields[3]) + "\" is not HH:MM");
    }
    std::vector<int> zone;
    const std::string_view zoneText = Trimmed(fields[4]);
    // A negative minutes part is refused; the zone's sign comes only from a leading minus on the
    // whole field.
    if (!SplitNumbers(zoneText, ':', zone) || zone.size() != 2 || zone[1] < 0) {
        return Result::Failure("the zone \"" + Cp1252ToUtf8(fields[4]) + "\" is not HH:MM");
    }
    double longitude = 0.0;
    double latitude = 0.0;
    if (!ToDouble(fields[6], longitude) || !ToDouble(fields[7], latitude) || std::fabs(longitude) > 180.0 ||
        std::fabs(latitude) > 90.0) {
        return Result::Failure("the longitude or latitude is not a number of degrees");
    }

    BirthData birth;
    birth.name = Cp1252ToUtf8(fields[0]);
    const std::string first = Cp1252ToUtf8(fields[8]);
    const std::string second = Cp1252ToUtf8(fields[9]);
    birth.place = second.empty() ? first : first + "," + second;
    birth.hour = clock[0];
    birth.minute = clock[1];
    birth.second = 0;
    // The zone's hours carry its sign; "-0:30" is a zone of minus half an hour.
    const bool negative = !zoneText.empty() && zoneText.front() == '-';
    birth.zoneHours = zone[0];
    birth.zoneMinutes = negative ? -zone[1] : zone[1];
    // Degrees become arc-minutes rounded to the nearest one: 77.21 gives 4632.6, stored as 4633.
    birth.longitude = static_cast<int>(std::lround(longitude * 60.0));
    birth.latitude = static_cast<int>(std::lround(latitude * 60.0));
    birth.month = date[0];
    birth.day = date[1];
    birth.year = date[2];
    // This first check is on the date as written on the line, and it runs before timeOfDay and
    // zoneOffset are derived from the checked parts.
    if (const std::string problem = BirthDataRangeProblem(birth); !problem.empty()) return Result::Failure(problem);
    birth.timeOfDay = TimeOfDaySeconds(birth.hour, birth.minute, 0);
    birth.zoneOffset = ZoneOffsetFromParts(birth.zoneHours, birth.zoneMinutes);

    // The line's date is that of universal time; the local date lies the
    // days of the zone's shift before it.
    const int utSeconds = birth.zoneOffset * 60 + birth.timeOfDay;
    // This is a floor division of the universal-time seconds by a day. zoneOffset 300 with
    // timeOfDay 79200 gives 97200, a shift of 1, so the local date is the day before. zoneOffset
    // -330 with 7200 gives -12600, a shift of -1, so the local date is the day after.
    const int dayShift = utSeconds >= 0 ? utSeconds / 86400 : -((86399 - utSeconds) / 86400);
    if (dayShift != 0) {
        const CivilDate local = CalendarDate(DayNumber(birth.month, birth.day, birth.year) - dayShift + 0.5);
        birth.month = local.month;
        birth.day = local.day;
        birth.year = local.year;
        // The shifted date can cross into another month or year, so the ranges are checked again
        // on the local date.
        if (const std::string problem = BirthDataRangeProblem(birth); !problem.empty()) {
            return Result::Failure(problem);
        }
    }
    return Result::Success(std::move(birth));
}

FileResult<std::vector<BirthData>> ReadCsvCharts(const std::string& path) {
    using Result = FileResult<std::vector<BirthData>>;
    const FileBytes file = ReadWholeFile(path);
    if (file.error != FileError::kNone) {
        return Result::Failure(CannotReadMessage("CSV file", path, FileErrorProblem(file.error, file.detail)));
    }
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    std::vector<BirthData> charts;
    int lineNumber = 0;
    for (const std::string_view line : SplitTextLines(text)) {
        // Blank lines still advance the count, so a message names the line's true number in the
        // file.
        ++lineNumber;
        if (Trimmed(line).empty()) continue;
        FileResult<BirthData> birth = ParseCsvChartLine(line);
        // The first unreadable line refuses the whole file, and no chart read before it is
        // returned.
        if (!birth.ok()) {
            return Result::Failure(
                CannotReadMessage("CSV file", path, "line " + std::to_string(lineNumber) + ": " + birth.status.Text()));
        }
        charts.push_back(std::move(birth.value));
    }
    if (charts.empty()) return Result::Failure(CannotReadMessage("CSV file", path, "it holds no chart line"));
    return Result::Success(std::move(charts));
}

}  // namespace vantaro
