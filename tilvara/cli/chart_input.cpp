/*
 * Turns the command-line options of a chart run into a checked chart source, a prasna location and
 * a present moment, and builds the chart from them. AddChartInputOptions binds the options to a
 * ChartInput and records which options belong to the birth data and which to the prasna location.
 * CheckChartInput runs after parsing and chooses a .tlv file, birth data or a prasna chart. The
 * Parse helpers turn each text into unsigned parts plus a side, which are then signed: East, South
 * and an east zone become negative. The prasna location comes from the options when any of them is
 * given; otherwise it comes from the computer's time zone when that names a known place.
 * BuildChart then makes the chart from the CheckedInput.
 */
#include "tilvara/cli/chart_input.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <regex>

#include "atlas/tz/present_moment.h"
#include "atlas/zone_place.h"
#include "base/program_data.h"
#include "engine/calendar.h"
#include "tilvara/tlv_file.h"

namespace tilvara::cli {
namespace {

// Longest place names the data entry takes, in characters.
constexpr size_t kMaxPlaceCharacters = 32;
// Two characters fewer than a chart's place.
constexpr size_t kMaxPrasnaPlaceCharacters = 30;
// Largest daylight-saving hours of the chart data and of the prasna location.
constexpr int kMaxDaylightHours = 12;
// One hour less than the chart data allows.
constexpr int kMaxPrasnaDaylightHours = 11;

// The patterns admit only 1 to 4 digits here, so atoi cannot see a sign or overflow.
int Number(const std::ssub_match& m) { return std::atoi(m.str().c_str()); }

// The cast avoids passing a negative char to toupper, which is undefined.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Characters of a UTF-8 text (continuation bytes not counted).
size_t CharacterCount(const std::string& text) {
    size_t n = 0;
    for (char c : text) {
        // Only bytes of the form 10xxxxxx are skipped, so each UTF-8 sequence is counted once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// Degrees, a hemisphere letter and minutes ("2E20").
bool ParseAngle(const std::string& text, char plus, char minus, int maxDegrees, int& degrees, int& minutes,
                bool& negative) {
    // One to three digits, one letter, one or two digits: "2E20" gives 2, E and 20. Letters are
    // taken in either case.
    static const std::regex form(R"(^(\d{1,3})([A-Za-z])(\d{1,2})$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return false;
    const char letter = Upper(m[2].str()[0]);
    if (letter != plus && letter != minus) return false;
    degrees = Number(m[1]);
    minutes = Number(m[3]);
    negative = letter == minus;
    // The outputs are already written when this range test fails; the callers then stop with an
    // error.
    return degrees <= maxDegrees && minutes <= 59;
}

UsageError Bad(const char* option, const std::string& value, const char* what, const char* form) {
    // Bad("--date", "2023-02-30", "a date", kDateForm) reads "--date: '2023-02-30' is not a date;
    // expected " followed by the form.
    return UsageError{std::string(option) + ": '" + value + "' is not " + what + "; expected " + form};
}

// An option that was never registered (null) counts as not given.
bool Given(const CLI::Option* option) { return option != nullptr && option->count() > 0; }

// The prasna location the computer's time zone names, as the window takes
// it at a first start; nothing for UTC, Etc/... or an unknown zone.
// `fixed`, when given, is the run's --now as a clock time of that place:
// the zone and daylight saving are those in force then.
std::optional<PrasnaLocation> SystemZonePrasna(int64_t utc, const LocalClock* fixed) {
    // The run's fixed present moment, a clock time of the place.
    const vantaro::PresentMoment at = fixed == nullptr ? vantaro::PresentMoment{}
                                                       : vantaro::PresentMoment{
                                                             true,        fixed->month,  fixed->day, fixed->year,
                                                             fixed->hour, fixed->minute, 0,          std::string()};
    // With --now, the lookup gets the clock time, so the zone and daylight saving are those in
    // force then; otherwise it uses the UTC reading.
    const vantaro::SystemZonePlace found = vantaro::FindSystemZonePlaceInList(vantaro::SystemZoneId(), utc,
                                                                              fixed != nullptr ? &at : nullptr);
    // An unreadable place list is only reported on stderr; the run goes on without a system-zone
    // location.
    if (!found.unreadableList.empty()) {
        std::cerr << "tilvara-cli: the place list " << found.unreadableList
                  << " could not be read; the prasna location is the program's own default\n";
    }
    if (!found.found) return std::nullopt;
    return PrasnaLocationOfPlace(found.place, found.longitude, found.latitude, found.zoneOffset + found.dstMinutes,
                                 found.dstMinutes);
}

// Names and place are copied before any check. An empty time or dst text leaves its birth fields
// as they are, and an empty zone, longitude or latitude text gives 0.
std::optional<UsageError> CheckBirthData(const ChartInput& in, SmallBirthData& birth) {
    birth.firstName = in.firstName;
    birth.lastName = in.lastName;
    birth.place = in.place;
    // The message's 32 must match kMaxPlaceCharacters.
    if (CharacterCount(in.place) > kMaxPlaceCharacters) {
        return UsageError{"--place: '" + in.place + "' is too long; expected at most 32 characters"};
    }
    if (!ParseDate(in.date, birth.year, birth.month, birth.day)) return Bad("--date", in.date, "a date", kDateForm);
    if (!in.time.empty() && !ParseClockTime(in.time, birth.hour, birth.minute)) {
        return Bad("--time", in.time, "a clock time", kTimeForm);
    }
    int zoneHours = 0, zoneMinutes = 0;
    char zoneSide = 0;
    if (!in.zone.empty() && !ParseZone(in.zone, zoneHours, zoneMinutes, zoneSide)) {
        return Bad("--zone", in.zone, "a time zone", kZoneForm);
    }
    if (!in.dst.empty() && !ParseWholeHours(in.dst, kMaxDaylightHours, birth.daylightHours)) {
        return Bad("--dst", in.dst, "a daylight-saving time", "whole hours 0..12");
    }
    int lonDegrees = 0, lonMinutes = 0, latDegrees = 0, latMinutes = 0;
    bool east = false, south = false;
    if (!in.lon.empty() && !ParseLongitude(in.lon, lonDegrees, lonMinutes, east)) {
        return Bad("--lon", in.lon, "a longitude", kLonForm);
    }
    if (!in.lat.empty() && !ParseLatitude(in.lat, latDegrees, latMinutes, south)) {
        return Bad("--lat", in.lat, "a latitude", kLatForm);
    }
    // East of Greenwich makes the longitude negative, and the zone unless
    // its own side is given.
    const int eastSign = east ? -1 : 1;
    // With no side given the zone follows the longitude. "--zone 5:30 --lon 77E13" gives zone -5,
    // -30 and longitude -77, -13. "--zone 1W --lon 2E20" keeps the zone at +1 and gives longitude
    // -2, -20.
    const int zoneSign = zoneSide == 0 ? eastSign : zoneSide == 'E' ? -1 : 1;
    birth.zoneHours = zoneSign * zoneHours;
    birth.zoneMinutes = zoneSign * zoneMinutes;
    birth.longitudeDegrees = eastSign * lonDegrees;
    birth.longitudeMinutes = eastSign * lonMinutes;
    birth.latitudeDegrees = south ? -latDegrees : latDegrees;
    // South negates both parts, so the pair keeps one sign.
    birth.latitudeMinutes = south ? -latMinutes : latMinutes;
    return std::nullopt;
}

std::optional<UsageError> CheckPrasna(const ChartInput& in, PrasnaLocation& loc) {
    loc.place = in.prasnaPlace;
    if (CharacterCount(in.prasnaPlace) > kMaxPrasnaPlaceCharacters) {
        return UsageError{"--prasna-place: '" + in.prasnaPlace + "' is too long; expected at most 30 characters"};
    }
    bool east = false, south = false;
    // Unlike the birth data, every prasna text is parsed, none skipped when empty; an empty text
    // fails its pattern.
    if (!ParseLongitude(in.prasnaLon, loc.longitudeDegrees, loc.longitudeMinutes, east)) {
        return Bad("--prasna-lon", in.prasnaLon, "a longitude", kLonForm);
    }
    if (!ParseLatitude(in.prasnaLat, loc.latitudeDegrees, loc.latitudeMinutes, south)) {
        return Bad("--prasna-lat", in.prasnaLat, "a latitude", kLatForm);
    }
    char zoneSide = 0;
    if (!ParseZone(in.prasnaZone, loc.zoneHours, loc.zoneMinutes, zoneSide)) {
        return Bad("--prasna-zone", in.prasnaZone, "a time zone", kZoneForm);
    }
    if (!ParseWholeHours(in.prasnaDst, kMaxPrasnaDaylightHours, loc.daylightHours)) {
        return Bad("--prasna-dst", in.prasnaDst, "a daylight-saving time", "whole hours 0..11");
    }
    // The option takes whole hours only.
    loc.daylightMinutes = 0;
    if (east) {
        loc.longitudeDegrees = -loc.longitudeDegrees;
        loc.longitudeMinutes = -loc.longitudeMinutes;
    }
    // The same side rule as the birth data: an explicit E, or no side and an east longitude.
    if (zoneSide == 'E' || (zoneSide == 0 && east)) {
        loc.zoneHours = -loc.zoneHours;
        loc.zoneMinutes = -loc.zoneMinutes;
    }
    if (south) {
        loc.latitudeDegrees = -loc.latitudeDegrees;
        loc.latitudeMinutes = -loc.latitudeMinutes;
    }
    return std::nullopt;
}

}  // namespace

bool ParseDate(const std::string& text, int& year, int& month, int& day) {
    static const std::regex form(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return false;
    const int y = Number(m[1]), mo = Number(m[2]), d = Number(m[3]);
    // The day is checked against the month's real length, so "2023-02-29" is refused. Nothing is
    // written unless every part passes.
    if (y < kFirstYear || y > kLastYear || mo < 1 || mo > 12 || d < 1 || d > vantaro::DaysInMonth(mo, y)) return false;
    year = y;
    month = mo;
    day = d;
    return true;
}

bool ParseClockTime(const std::string& text, int& hour, int& minute) {
    // Minutes need two digits; a space before AM/PM is optional. "12:05 am" gives 0:05, "7:30pm"
    // gives 19:30, "12:05 PM" gives 12:05. "0:30 am" is refused, and without AM/PM "23:10" stands
    // as it is.
    static const std::regex form(R"(^(\d{1,2}):(\d{2}) ?([AaPp][Mm])?$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return false;
    int h = Number(m[1]);
    const int mi = Number(m[2]);
    if (mi > 59) return false;
    if (m[3].matched) {
        // The 12-hour clock: 12 is read as 0, PM adds 12.
        if (h < 1 || h > 12) return false;
        if (h == 12) h = 0;
        if (Upper(m[3].str()[0]) == 'P') h += 12;
    } else if (h > 23) {
        return false;
    }
    hour = h;
    minute = mi;
    return true;
}

bool ParseZone(const std::string& text, int& hours, int& minutes, char& side) {
    // "5:30E" gives 5, 30 and 'E'; "8" gives 8, 0 and side 0. Side 0 leaves the zone to follow the
    // longitude.
    static const std::regex form(R"(^(\d{1,2})(?::(\d{2}))?([EeWw])?$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return false;
    const int h = Number(m[1]);
    const int mi = m[2].matched ? Number(m[2]) : 0;
    if (h > 12 || mi > 59) return false;
    hours = h;
    minutes = mi;
    side = m[3].matched ? Upper(m[3].str()[0]) : 0;
    return true;
}

bool ParseWholeHours(const std::string& text, int maxHours, int& hours) {
    // Only one or two digits with no sign, so the smallest value is 0. "12" passes for the chart
    // data but not for the prasna location.
    static const std::regex form(R"(^\d{1,2}$)");
    if (!std::regex_match(text, form)) return false;
    const int h = std::atoi(text.c_str());
    if (h > maxHours) return false;
    hours = h;
    return true;
}

bool ParseLongitude(const std::string& text, int& degrees, int& minutes, bool& east) {
    // West is positive, so the letter E sets east and the value is later negated.
    return ParseAngle(text, 'W', 'E', 179, degrees, minutes, east);
}

bool ParseLatitude(const std::string& text, int& degrees, int& minutes, bool& south) {
    return ParseAngle(text, 'N', 'S', 89, degrees, minutes, south);
}

bool ParseMoment(const std::string& text, LocalClock& moment) {
    // The date part is checked by ParseDate. "2024-03-01T9:05:30" gives 9:05 with the seconds
    // dropped. `moment` is written only if all of it passes.
    static const std::regex form(R"(^(\d{4}-\d{1,2}-\d{1,2})T(\d{1,2}):(\d{2})(?::(\d{2}))?$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return false;
    LocalClock out;
    if (!ParseDate(m[1].str(), out.year, out.month, out.day)) return false;
    out.hour = Number(m[2]);
    out.minute = Number(m[3]);
    // Seconds are accepted and dropped: the charts are cast to the minute.
    const int second = m[4].matched ? Number(m[4]) : 0;
    if (out.hour > 23 || out.minute > 59 || second > 59) return false;
    moment = out;
    return true;
}

// CLI11 keeps references to the fields of `in`, so `in` must outlive parsing. The two option lists
// are there for CheckChartInput's "was any of these given" tests.
void AddChartInputOptions(CLI::App& app, ChartInput& in) {
    in.birthOptions = {
        app.add_option("--first-name", in.firstName, "First name"),
        app.add_option("--last-name", in.lastName, "Last name"),
        app.add_option("--place", in.place, "Place of birth, at most 32 characters (\"Paris, France\")"),
        in.dateOption = app.add_option("--date", in.date, std::string("Birth date, ") + kDateForm),
        app.add_option("--time", in.time, std::string("Local clock time, ") + kTimeForm + "; default 00:00"),
        app.add_option("--zone", in.zone, std::string("Time zone, ") + kZoneForm + "; default 0:00"),
        app.add_option("--dst", in.dst, "Daylight-saving hours 0..12; default 0"),
        app.add_option("--lon", in.lon, std::string("Longitude, ") + kLonForm + "; default 0W00"),
        app.add_option("--lat", in.lat, std::string("Latitude, ") + kLatForm + "; default 0N00"),
    };
    in.fileOption = app.add_option("--file", in.file, "A .tlv chart file instead of the birth data");
    app.add_option("--now", in.now,
                   std::string("Present moment as a clock time of the prasna location, ") + kMomentForm +
                       "; default now, from the computer's clock, on the prasna location's clock");
    in.prasnaOptions = {
        app.add_option("--prasna-place", in.prasnaPlace, "Prasna place, at most 30 characters; default none"),
        app.add_option("--prasna-lon", in.prasnaLon,
                       "Prasna longitude (as --lon).  Without any --prasna-* option: the place the computer's "
                       "time zone names (TZ=Europe/Paris: Paris), else 122W03 37N54 zone 8:00 west"),
        app.add_option("--prasna-lat", in.prasnaLat, "Prasna latitude (as --lat)"),
        app.add_option("--prasna-zone", in.prasnaZone,
                       "Prasna time zone (as --zone; without E or W on the side of --prasna-lon)"),
        app.add_option("--prasna-dst", in.prasnaDst, "Prasna daylight-saving hours 0..11; default 0"),
    };
}

// The result is built in a local and copied to `out` only on success, so `out` is left untouched
// by any error.
std::optional<UsageError> CheckChartInput(const ChartInput& in, CheckedInput& out) {
    CheckedInput checked;
    bool anyBirthOption = false;
    for (const CLI::Option* option : in.birthOptions) anyBirthOption = anyBirthOption || Given(option);

    // --file excludes every birth option; birth options require --date; with neither, the chart is
    // a prasna chart.
    if (Given(in.fileOption)) {
        if (anyBirthOption) {
            return UsageError{
                "--file: a chart file takes the place of the birth data; give either --file or "
                "--date with the other birth data, not both"};
        }
        // --file was given with an empty value.
        if (in.file.empty()) return UsageError{"--file: expected the path of a .tlv chart file"};
        checked.source = ChartSource::kFile;
    } else if (anyBirthOption) {
        if (!Given(in.dateOption)) {
            return UsageError{"--date: the birth data needs a birth date; expected " + std::string(kDateForm)};
        }
        if (auto error = CheckBirthData(in, checked.birth)) return error;
        checked.source = ChartSource::kBirthData;
    } else {
        checked.source = ChartSource::kPrasna;
    }

    // The prasna location is checked for every source, because the present moment is always read
    // on its clock.
    if (auto error = CheckPrasna(in, checked.prasna)) return error;
    bool anyPrasnaOption = false;
    for (const CLI::Option* option : in.prasnaOptions) anyPrasnaOption = anyPrasnaOption || Given(option);
    // UTC is read once, so the zone lookup and the present moment agree.
    const int64_t utc = vantaro::ReadUtcClock();
    const bool fixedNow = !in.now.empty();
    // --now is parsed before the zone lookup, which takes it as a clock time.
    if (fixedNow && !ParseMoment(in.now, checked.now)) return Bad("--now", in.now, "a moment", kMomentForm);
    // Any prasna option keeps all the option values, including those left at their defaults.
    // Otherwise a found system-zone place replaces them; when none is found they stay.
    if (anyPrasnaOption) {
        checked.prasnaSource = "option";
    } else if (const std::optional<PrasnaLocation> here = SystemZonePrasna(utc, fixedNow ? &checked.now : nullptr)) {
        checked.prasna = *here;
        checked.prasnaSource = "system zone";
    }
    // This comes after the location is settled, so the moment is on the final location's clock.
    if (!fixedNow) checked.now = PrasnaClockAt(checked.prasna, utc);
    out = checked;
    return std::nullopt;
}

bool BuildChart(const ChartInput& in, const CheckedInput& checked, SmallChart& chart, std::string& error) {
    switch (checked.source) {
        case ChartSource::kBirthData:
            chart = MakeSmallChart(checked.birth);
            // Only birth data needs this compute step here; the file and prasna paths return
            // finished charts.
            ComputeSmallChart(chart);
            return true;
        case ChartSource::kFile: return LoadTlvFile(in.file, chart, error);
        case ChartSource::kPrasna: chart = MakePrasnaChart(checked.prasna, checked.now); return true;
    }
    // Reached only if the source holds a value outside the three listed.
    return false;
}

}  // namespace tilvara::cli
