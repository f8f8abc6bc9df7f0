#pragma once

// Command-line options of a chart: birth data typed or read from a chart
// file, notes, settings, the present moment and the default location.  Every
// command that casts a chart takes them through AddChartOptions and
// PrepareChart, so that all commands read a chart the same way.  Values are
// checked when the options are read; a bad value gives one message that
// names the option and its accepted form.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "chart/chart_record.h"
#include "cli/place_options.h"
#include "entry/iso_date_time.h"

namespace vantaro::cli {

// The name of a birth chart typed without a name, as the chart data dialog
// names one confirmed with an empty name; and the name of the prasna chart.
inline constexpr const char* kUntitledChartName = "Untitled";
inline constexpr const char* kPrasnaChartName = "Prasna";

struct ChartOptions {
    std::string file;                  // a .vto, .tlv, .qck or .pdb file holding the birth data
    int index = 0;                     // the record of a .qck or .pdb file, 0-based
    std::optional<std::string> notes;  // replace the chart's notes (a file's, or none)
    std::string notesFile;             // a file holding the notes
    std::string name;
    std::string place;
    std::string date;       // YYYY-MM-DD
    std::string time;       // HH:MM[:SS]
    std::string utcOffset;  // +HH:MM, east positive
    std::optional<int> zoneWestMinutes;
    std::string zoneName;
    std::string lon;
    std::string lat;
    std::string ayanamsha = "lahiri";  // a catalogue name, "kp" or a kind's digit 1..7
    int ayanamshaOffset = 0;
    std::string ayanamshaEpoch;  // --ayanamsha user: Julian day or YYYY-MM-DD
    std::string ayanamshaValue;  // --ayanamsha user: degrees at the epoch
    std::string node = "true";
    std::string yearDays = "365.25";
    std::string node7th = "on";
    bool parivrittiHora = false;
    bool iyer = false;
    std::string language = "english";
    std::string ephemeris = "classic";  // classic|precise
    std::string now;                    // YYYY-MM-DDTHH:MM:SS, local clock
    std::string defaultLon = "0";
    std::string defaultLat = "0";
    std::string defaultUtcOffset = "+00:00";
    std::string defaultPlace;
    std::string defaultZoneName;
    bool defaultGiven = false;  // any --default-* option was given
    PlaceOptions places;        // --birth-place, --occurrence, --default-place-search
};

// Adds the birth-data, chart-file, notes, settings, present-moment and
// default-location options.  The chart-file options exclude the typed birth
// data.
void AddChartOptions(CLI::App& app, ChartOptions& options);

// Exit statuses of the commands.
inline constexpr int kExitBadInput = 2;     // a bad option value
inline constexpr int kExitFileProblem = 1;  // a file that cannot be read or written

// A message naming the field and its accepted form (or the file and its
// problem), with the exit status it calls for.
struct OptionError {
    std::string message;
    int exitStatus = kExitBadInput;
};

// Builds the chart record's input half and settings from the typed options.
// Without any --default-* option the
// default location is the place the computer's time zone names (nothing
// when it names none: 0/0 and UT); `run` records which.  A chart without --name is named
// "Untitled".  The birth date must exist and lie in 1600..2400 when
// `birthChart` is true.
std::optional<OptionError> ApplyChartOptions(const ChartOptions& options, ChartRecord& chart, bool birthChart,
                                             RunDefaultLocation& run);

// For the commands that take the settings of a chart but not its birth data
// (the ephemeris, the muhurta): a `--file` given must still be a chart file
// that can be read, or the command fails with exit status 1 before it
// computes or writes anything.
std::optional<OptionError> ChartFileProblem(const ChartOptions& options);

// Casts the chart (ComputeChart); a moment the precise ephemeris could not
// compute is a file problem (exit status 1) whose message names the data
// package, never a chart of zeros.
std::optional<OptionError> CastChart(ChartRecord& chart, const PresentMoment& now);

// A moment option (`--now`, `--at`) as YYYY-MM-DDTHH:MM:SS in the years
// 1600..2400; the usage error names the option.
std::optional<OptionError> ParseMomentOption(const std::string& option, const std::string& text, PresentMoment& moment);

// The present moment for the run: `--now` (a clock time of the default
// location, 1600..2400), or the computer's clock read in UT and shown in the
// default location's zone.
std::optional<OptionError> ResolvePresentMoment(const ChartOptions& options, const RunDefaultLocation& run,
                                                PresentMoment& now);

// The chart of a command: the options applied, the present moment resolved,
// then the birth data: read from --file (settings, present moment and
// default location stay those of the options, as when the program opens a
// file), typed, or, without a birth date, the prasna chart of the present
// moment at the default location (a typed --lon or --lat still overrides the
// place).  Last the notes: --notes or --notes-file replace the chart's, a
// file's notes stay otherwise.  The chart is not yet computed.  A file that
// cannot be read gives exit status 1.  `run`, when given, receives where the
// default location came from.
std::optional<OptionError> PrepareChart(const ChartOptions& options, ChartRecord& chart, PresentMoment& now);
std::optional<OptionError> PrepareChart(const ChartOptions& options, ChartRecord& chart, PresentMoment& now,
                                        RunDefaultLocation& run);

// Parsers, exposed for tests.  Each returns false on a malformed value.  The
// date and clock forms are those of entry/iso_date_time.h.
bool ParseUtcOffset(const std::string& text, int& zoneWestMinutes);  // "+05:30" -> -330
bool ParseLongitude(const std::string& text, int& arcMinutesWest);   // "77E13" -> -4633
bool ParseLatitude(const std::string& text, int& arcMinutesNorth);   // "28N40" -> 1720

}  // namespace vantaro::cli
