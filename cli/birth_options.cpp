#include "cli/birth_options.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <regex>

#include "base/file_access.h"
#include "casting/compute_chart.h"
#include "chart/dasha.h"
#include "cli/present_moment.h"
#include "cli/terminal_output.h"
#include "document/chart_files.h"
#include "engine/ayanamsha_catalogue.h"
#include "engine/chart_engine.h"
#include "engine/swiss_ephemeris.h"
#include "entry/iso_date_time.h"
#include "settings/settings_table.h"

namespace vantaro::cli {
namespace {

// Degrees, a hemisphere letter, arc-minutes ("77E13"); or decimal degrees.
// `positiveLetter` gives the sign of the decimal form's positive direction.
bool ParseAngle(const std::string& text, char plusLetter, char minusLetter, int maxDegrees, int& arcMinutes,
                bool decimalPositiveIsPlus) {
    static const std::regex lettered(R"(^(\d{1,3})([A-Za-z])(\d{1,2})$)");
    static const std::regex decimal(R"(^[+-]?(\d{1,3})(\.\d+)?$)");
    std::smatch m;
    if (std::regex_match(text, m, lettered)) {
        const int degrees = std::atoi(m[1].str().c_str());
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(m[2].str()[0])));
        const int minutes = std::atoi(m[3].str().c_str());
        if (minutes > 59 || degrees > maxDegrees || (degrees == maxDegrees && minutes > 0)) return false;
        if (letter != plusLetter && letter != minusLetter) return false;
        const int magnitude = degrees * 60 + minutes;
        arcMinutes = letter == plusLetter ? magnitude : -magnitude;
        return true;
    }
    if (std::regex_match(text, m, decimal)) {
        const double value = std::strtod(text.c_str(), nullptr);
        if (std::fabs(value) > maxDegrees) return false;
        const int magnitude = static_cast<int>(std::lround(value * 60.0));
        arcMinutes = decimalPositiveIsPlus ? magnitude : -magnitude;
        return true;
    }
    return false;
}

// "low..high" of a setting's range, as the options' help and messages show it.
std::string RangeText(const SettingRow& row) { return std::to_string(row.low) + ".." + std::to_string(row.high); }

const std::string& AyanamshaForms() {
    static const std::string forms =
        "lahiri|fagan-bradley|kp|raman|yukteswar|tropical|custom or " + RangeText(setting::kAyanamsha) +
        "; with --ephemeris precise also every name `ayanamshas` lists (true-chitra, lahiri-icrc, ..., user)";
    return forms;
}

// The dasha years the option takes, joined: "365.25, 360, 365.256363 or 365.2425".
std::string YearDaysForms(const char* between, const char* beforeLast) {
    std::string forms;
    const size_t count = std::size(kDashaYearChoices);
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) forms += i + 1 == count ? beforeLast : between;
        forms += kDashaYearChoices[i].text;
    }
    return forms;
}

}  // namespace

bool ParseUtcOffset(const std::string& text, int& zoneWestMinutes) {
    static const std::regex form(R"(^([+-])(\d{2}):?(\d{2})?$)");
    std::smatch m;
    if (text == "Z") {
        zoneWestMinutes = 0;
        return true;
    }
    if (!std::regex_match(text, m, form)) return false;
    const int hours = std::atoi(m[2].str().c_str());
    const int minutes = m[3].matched ? std::atoi(m[3].str().c_str()) : 0;
    const int east = hours * 60 + minutes;
    if (minutes > 59 || east > kMaxZoneMinutes) return false;
    zoneWestMinutes = m[1].str() == "+" ? -east : east;
    return true;
}

bool ParseLongitude(const std::string& text, int& arcMinutesWest) {
    // West positive in the record: "122W03" is +7323; decimal degrees are
    // east positive, so they change sign.
    return ParseAngle(text, 'W', 'E', 180, arcMinutesWest, false);
}

bool ParseLatitude(const std::string& text, int& arcMinutesNorth) {
    return ParseAngle(text, 'N', 'S', 90, arcMinutesNorth, true);
}

void AddChartOptions(CLI::App& app, ChartOptions& o) {
    CLI::Option* file = app.add_option("--file", o.file, "Read the birth data from a .vto, .tlv, .qck or .pdb file");
    app.add_option("--index", o.index, "Record of a .qck or .pdb file, 0-based")
        ->check(CLI::NonNegativeNumber)
        ->needs(file);
    CLI::Option* notes = app.add_option("--notes", o.notes, "Chart notes; replace a chart file's notes ('' for none)");
    CLI::Option* notesFile = app.add_option("--notes-file", o.notesFile, "File holding the chart notes");
    notes->excludes(notesFile);
    app.add_option("--name", o.name, "Chart name (default \"Untitled\"; \"Prasna\" without --date)");
    app.add_option("--place", o.place, "Place name");
    app.add_option("--date", o.date, "Civil date of the birth, YYYY-MM-DD (1600..2400)");
    app.add_option("--time", o.time, "Local clock time, HH:MM[:SS]");
    app.add_option("--utc-offset", o.utcOffset, "Zone as an ISO 8601 offset, east positive (+05:30)");
    app.add_option("--zone-west-minutes", o.zoneWestMinutes, "Zone in minutes, west positive (-330)");
    app.add_option("--zone-name", o.zoneName, "Zone abbreviation (EST)");
    app.add_option("--lon", o.lon, "Longitude: 77E13 / 122W03, or decimal degrees east positive");
    app.add_option("--lat", o.lat, "Latitude: 28N40 / 37S54, or decimal degrees north positive");
    app.add_option("--ayanamsha", o.ayanamsha, AyanamshaForms());
    app.add_option("--ayanamsha-offset", o.ayanamshaOffset,
                   "Custom ayanamsha, arc-seconds " + RangeText(setting::kAyanOffset));
    app.add_option("--ayanamsha-epoch", o.ayanamshaEpoch,
                   "User-defined ayanamsha (--ayanamsha user): its epoch, a Julian day (TT) or YYYY-MM-DD; "
                   "default 2000-01-01 (0h UT, JD 2451544.5)");
    app.add_option("--ayanamsha-value", o.ayanamshaValue,
                   "User-defined ayanamsha (--ayanamsha user): its value at the epoch, decimal degrees or "
                   "D:MM:SS.s, carried forward by the precession");
    app.add_option("--node", o.node, "true|mean");
    app.add_option("--year-days", o.yearDays, "Dasha year length, days: " + YearDaysForms("|", "|"));
    app.add_option("--node7th", o.node7th, "Nodes cast a 7th-house aspect: on|off");
    app.add_flag("--parivritti-hora", o.parivrittiHora, "Parivritti variant of the hora chart");
    app.add_flag("--iyer", o.iyer, "Iyer variant of the divisional charts");
    app.add_option("--language", o.language, "english|sanskrit");
    app.add_option("--ephemeris", o.ephemeris,
                   "classic|precise: the program's own series, or the Swiss Ephemeris library with the files of "
                   "the Debian package swe-standard-data");
    app.add_option("--now", o.now,
                   "Present moment as a clock time of the default location, YYYY-MM-DDTHH:MM:SS (without it: now, "
                   "from the computer's clock, in the default location's zone)");
    const auto given = [&o](const std::string&) { o.defaultGiven = true; };
    app.add_option("--default-lon", o.defaultLon,
                   "Default location longitude (as --lon).  Without any --default-* option the default location "
                   "is the place the computer's time zone names (TZ=Europe/Paris: Paris), else 0/0 and UT")
        ->each(given);
    app.add_option("--default-lat", o.defaultLat, "Default location latitude (as --lat)")->each(given);
    app.add_option("--default-utc-offset", o.defaultUtcOffset, "Default location zone (as --utc-offset)")->each(given);
    app.add_option("--default-place", o.defaultPlace, "Default location place name")->each(given);
    app.add_option("--default-zone-name", o.defaultZoneName, "Default location zone abbreviation")->each(given);
    AddPlaceOptions(app, o.places);
    // A chart file brings the whole birth data; settings, --now, the default
    // location and the notes still apply on top of it.
    for (const char* birth : {"--name", "--place", "--date", "--time", "--utc-offset", "--zone-west-minutes",
                              "--zone-name", "--lon", "--lat", "--birth-place", "--occurrence"}) {
        file->excludes(app.get_option(birth));
    }
}

std::optional<OptionError> ApplyChartOptions(const ChartOptions& o, ChartRecord& chart, bool birthChart,
                                             RunDefaultLocation& run) {
    chart.name = o.name.empty() ? kUntitledChartName : o.name;
    chart.place = o.place;
    chart.zoneName = o.zoneName;
    if (!o.date.empty()) {
        if (!ParseDate(o.date, chart.year, chart.month, chart.day)) {
            return OptionError{"--date: '" + o.date + "' is not a date; expected YYYY-MM-DD, a day that exists"};
        }
        if (const std::string problem = MomentYearProblem(chart.year); birthChart && !problem.empty()) {
            return OptionError{"--date: " + problem + "; expected YYYY-MM-DD"};
        }
    }
    if (!o.time.empty() && !ParseClock(o.time, chart.hour, chart.minute, chart.second)) {
        return OptionError{"--time: '" + o.time + "' is not a clock time; expected HH:MM or HH:MM:SS"};
    }
    chart.timeOfDay = chart.hour * 3600 + chart.minute * 60 + chart.second;
    if (!o.utcOffset.empty() && o.zoneWestMinutes) {
        return OptionError{"--utc-offset and --zone-west-minutes: give only one of them"};
    }
    if (!o.utcOffset.empty() && !ParseUtcOffset(o.utcOffset, chart.zoneOffset)) {
        return OptionError{"--utc-offset: '" + o.utcOffset +
                           "' is not an offset; expected +HH:MM or -HH:MM (east positive)"};
    }
    if (o.zoneWestMinutes) {
        if (*o.zoneWestMinutes < -kMaxZoneMinutes || *o.zoneWestMinutes > kMaxZoneMinutes) {
            return OptionError{"--zone-west-minutes: expected minutes west of Greenwich, -840..840"};
        }
        chart.zoneOffset = *o.zoneWestMinutes;
    }
    chart.zoneHours = chart.zoneOffset / 60;
    chart.zoneMinutes = chart.zoneOffset % 60;
    if (!o.lon.empty() && !ParseLongitude(o.lon, chart.longitude)) {
        return OptionError{"--lon: '" + o.lon +
                           "' is not a longitude; expected 77E13, 122W03 or decimal degrees east positive"};
    }
    if (!o.lat.empty() && !ParseLatitude(o.lat, chart.latitude)) {
        return OptionError{"--lat: '" + o.lat +
                           "' is not a latitude; expected 28N40, 37S54 or decimal degrees north positive"};
    }

    const AyanamshaEntry* ayanamsha = FindAyanamsha(o.ayanamsha);
    if (ayanamsha == nullptr) {
        return OptionError{"--ayanamsha: '" + o.ayanamsha + "' is unknown; expected " + AyanamshaForms()};
    }
    if (!setting::kAyanOffset.InRange(o.ayanamshaOffset)) {
        return OptionError{"--ayanamsha-offset: expected arc-seconds " + RangeText(setting::kAyanOffset)};
    }
    chart.ayanamshaOffset = o.ayanamshaOffset;
    if (o.node != "true" && o.node != "mean") return OptionError{"--node: expected true or mean"};
    chart.meanNode = o.node == "mean";
    if (o.node7th != "on" && o.node7th != "off") return OptionError{"--node7th: expected on or off"};
    chart.node7thAspect = o.node7th == "on";
    if (o.language != "english" && o.language != "sanskrit") {
        return OptionError{"--language: expected english or sanskrit"};
    }
    chart.language = o.language == "english" ? 1 : 2;
    const DashaYearChoice* year = nullptr;
    for (const DashaYearChoice& choice : kDashaYearChoices) {
        if (o.yearDays == choice.text) year = &choice;
    }
    if (year == nullptr) return OptionError{"--year-days: expected " + YearDaysForms(", ", " or ")};
    chart.dashaYear = year->code;
    if (o.ephemeris != "classic" && o.ephemeris != "precise") {
        return OptionError{"--ephemeris: expected classic or precise"};
    }
    chart.ephemeris = o.ephemeris == "precise" ? kPreciseEphemeris : kClassicEphemeris;
    // An ayanamsha of the precise ephemeris alone is refused with the classic
    // one, never replaced by another.
    if (!ChoiceOf(*ayanamsha).CastableWith(chart.ephemeris)) {
        return OptionError{"--ayanamsha: '" + o.ayanamsha + "' (" + ayanamsha->label +
                           ") needs the precise ephemeris; add --ephemeris precise"};
    }
    const bool user = ayanamsha->PreciseOnly() && ayanamsha->sweMode < 0;
    if (!user && (!o.ayanamshaEpoch.empty() || !o.ayanamshaValue.empty())) {
        return OptionError{"--ayanamsha-epoch and --ayanamsha-value: only with --ayanamsha user"};
    }
    double epoch = kUserAyanamshaDefaultEpoch;
    double value = 0.0;
    if (!o.ayanamshaEpoch.empty()) {
        const std::optional<double> typed = ParseAyanamshaEpoch(o.ayanamshaEpoch);
        if (!typed) {
            return OptionError{"--ayanamsha-epoch: '" + o.ayanamshaEpoch +
                               "' is not an epoch; expected a Julian day (2451545.0) or YYYY-MM-DD"};
        }
        epoch = *typed;
    }
    if (!o.ayanamshaValue.empty()) {
        const std::optional<double> typed = ParseAyanamshaValue(o.ayanamshaValue);
        if (!typed) {
            return OptionError{"--ayanamsha-value: '" + o.ayanamshaValue +
                               "' is not an ayanamsha; expected decimal degrees (23.85) or D:MM:SS (23:51:10.5)"};
        }
        value = *typed;
    }
    // A chart of the precise ephemeris' own ayanamsha keeps the default
    // kind, Lahiri, in its record, as the settings do.
    chart.ayanamsha = ayanamsha->PreciseOnly() ? kLahiri : ayanamsha->kind;
    chart.preciseAyanamsha = ChoiceOf(*ayanamsha, epoch, value);
    // The precise ephemeris never gives way to the classic one: without its
    // data files the command fails before it computes anything.
    if (chart.ephemeris == kPreciseEphemeris) {
        if (auto problem = PreciseEphemerisProblem()) return OptionError{*problem, kExitFileProblem};
    }
    chart.parivrittiHora = o.parivrittiHora;
    chart.iyerDivisionals = o.iyer;

    chart.defaultPlace = o.defaultPlace;
    chart.defaultZoneName = o.defaultZoneName;
    if (!ParseLongitude(o.defaultLon, chart.defaultLongitude)) {
        return OptionError{"--default-lon: '" + o.defaultLon +
                           "' is not a longitude; expected 77E13, 122W03 or decimal degrees east positive"};
    }
    if (!ParseLatitude(o.defaultLat, chart.defaultLatitude)) {
        return OptionError{"--default-lat: '" + o.defaultLat +
                           "' is not a latitude; expected 28N40, 37S54 or decimal degrees north positive"};
    }
    if (!ParseUtcOffset(o.defaultUtcOffset, chart.defaultZoneOffset)) {
        return OptionError{"--default-utc-offset: '" + o.defaultUtcOffset +
                           "' is not an offset; expected +HH:MM or -HH:MM (east positive)"};
    }
    const bool given = o.defaultGiven || o.defaultLon != "0" || o.defaultLat != "0" || o.defaultUtcOffset != "+00:00" ||
                       !o.defaultPlace.empty() || !o.defaultZoneName.empty();
    run = RunDefaultLocation{given ? DefaultPlaceSource::kOption : DefaultPlaceSource::kNone, std::string(),
                             chart.defaultZoneOffset};
    if (!given && o.places.defaultPlaceSearch.empty()) ApplySystemZoneDefault(chart, o.now, run);
    return std::nullopt;
}

std::optional<OptionError> CastChart(ChartRecord& chart, const PresentMoment& now) {
    if (ComputeChart(chart, now)) return std::nullopt;
    return OptionError{PreciseMomentFailure(), kExitFileProblem};
}

std::optional<OptionError> ChartFileProblem(const ChartOptions& o) {
    if (o.file.empty()) return std::nullopt;
    const FileResult<BirthData> birth = ReadBirthDataFile(o.file, o.index);
    if (!birth.ok()) return OptionError{TerminalText(birth.status.Text()), kExitFileProblem};
    return std::nullopt;
}

std::optional<OptionError> ParseMomentOption(const std::string& option, const std::string& text,
                                             PresentMoment& moment) {
    if (!ParseDateTime(text, moment)) {
        return OptionError{option + ": '" + text + "' is not a moment; expected YYYY-MM-DDTHH:MM:SS"};
    }
    if (const std::string problem = MomentYearProblem(moment.year); !problem.empty()) {
        return OptionError{option + ": " + problem + "; expected YYYY-MM-DDTHH:MM:SS"};
    }
    return std::nullopt;
}

std::optional<OptionError> ResolvePresentMoment(const ChartOptions& o, const RunDefaultLocation& run,
                                                PresentMoment& now) {
    if (o.now.empty()) {
        now = ClockMoment(run);
    } else if (auto error = ParseMomentOption("--now", o.now, now)) {
        return error;
    }
    now.text = LocaleMomentText(now);
    return std::nullopt;
}

}  // namespace vantaro::cli

namespace vantaro::cli {
namespace {

void MakePrasna(const ChartOptions& o, ChartRecord& chart, const PresentMoment& now) {
    chart.name = o.name.empty() ? kPrasnaChartName : o.name;
    chart.place = chart.defaultPlace;
    chart.zoneName = chart.defaultZoneName;
    chart.zoneOffset = chart.defaultZoneOffset;
    chart.zoneHours = chart.zoneOffset / 60;
    chart.zoneMinutes = chart.zoneOffset % 60;
    if (o.lon.empty()) chart.longitude = chart.defaultLongitude;
    if (o.lat.empty()) chart.latitude = chart.defaultLatitude;
    chart.year = now.year;
    chart.month = now.month;
    chart.day = now.day;
    chart.hour = now.hour;
    chart.minute = now.minute;
    chart.second = now.second;
    chart.timeOfDay = chart.hour * 3600 + chart.minute * 60 + chart.second;
}

}  // namespace

std::optional<OptionError> PrepareChart(const ChartOptions& options, ChartRecord& chart, PresentMoment& now) {
    RunDefaultLocation run;
    return PrepareChart(options, chart, now, run);
}

std::optional<OptionError> PrepareChart(const ChartOptions& options, ChartRecord& chart, PresentMoment& now,
                                        RunDefaultLocation& run) {
    if (auto error = ApplyChartOptions(options, chart, true, run)) return error;
    if (auto error = ResolvePresentMoment(options, run, now)) return error;
    if (auto error = ApplyPlaceOptions(options, chart, now, run)) return error;
    if (!options.file.empty()) {
        FileResult<BirthData> birth = ReadBirthDataFile(options.file, options.index);
        if (!birth.ok()) return OptionError{TerminalText(birth.status.Text()), kExitFileProblem};
        static_cast<BirthData&>(chart) = std::move(birth.value);
    } else if (options.date.empty()) {
        MakePrasna(options, chart, now);
    }
    if (!options.notesFile.empty()) {
        // Only a regular file: a pipe or a device is refused, not waited on.
        const FileBytes text = ReadWholeFile(options.notesFile);
        if (text.error != FileError::kNone) {
            return OptionError{"--notes-file: cannot read '" + options.notesFile +
                               "': " + FileErrorProblem(text.error, text.detail)};
        }
        chart.notes.assign(text.bytes.begin(), text.bytes.end());
    } else if (options.notes) {
        chart.notes = *options.notes;
    }
    return std::nullopt;
}

}  // namespace vantaro::cli
