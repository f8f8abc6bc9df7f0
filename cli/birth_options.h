#pragma once

// Command-line options of a chart: birth data, settings, the present moment
// and the default location.  Values are checked when the options are read;
// a bad value gives one message that names the option and its accepted form.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "chart/chart_record.h"
#include "cli/place_options.h"

namespace vantaro::cli {

struct ChartOptions {
    std::string name;
    std::string place;
    std::string date;        // YYYY-MM-DD
    std::string time;        // HH:MM[:SS]
    std::string utcOffset;   // +HH:MM, east positive
    std::optional<int> zoneWestMinutes;
    std::string zoneName;
    std::string lon;
    std::string lat;
    std::string ayanamsha = "lahiri";
    int ayanamshaOffset = 0;
    std::string node = "true";
    std::string yearDays = "365.25";
    std::string node7th = "on";
    bool parivrittiHora = false;
    bool iyer = false;
    std::string language = "english";
    std::string now;  // YYYY-MM-DDTHH:MM:SS, local clock
    std::string defaultLon = "0";
    std::string defaultLat = "0";
    std::string defaultUtcOffset = "+00:00";
    std::string defaultPlace;
    std::string defaultZoneName;
    PlaceOptions places;  // --birth-place, --occurrence, --default-place-search
};

// Adds the birth-data, settings, present-moment and default-location options.
void AddChartOptions(CLI::App& app, ChartOptions& options);

// A message naming the field and its accepted form, for exit status 2.
struct OptionError {
    std::string message;
};

// Builds the chart record's input half and settings from the options, and
// sets the process-wide values.  The birth date must exist and lie in
// 1600..2400 when `birthChart` is true.
std::optional<OptionError> ApplyChartOptions(const ChartOptions& options, ChartRecord& chart,
                                             bool birthChart);

// The present moment for the run: `--now` or the real clock.
std::optional<OptionError> ResolvePresentMoment(const ChartOptions& options, PresentMoment& now);

// The chart of a command: the options applied, the present moment resolved,
// and, without a birth date, the prasna chart of the present moment at the
// default location (a typed --lon or --lat still overrides the place).
// The chart is not yet computed.
std::optional<OptionError> PrepareChart(const ChartOptions& options, ChartRecord& chart,
                                        PresentMoment& now);

// Parsers, exposed for tests.  Each returns false on a malformed value.
bool ParseDate(const std::string& text, int& year, int& month, int& day);
bool ParseClock(const std::string& text, int& hour, int& minute, int& second);
bool ParseUtcOffset(const std::string& text, int& zoneWestMinutes);        // "+05:30" -> -330
bool ParseLongitude(const std::string& text, int& arcMinutesWest);          // "77E13" -> -4633
bool ParseLatitude(const std::string& text, int& arcMinutesNorth);          // "28N40" -> 1720
bool ParseDateTime(const std::string& text, PresentMoment& moment);         // YYYY-MM-DDTHH:MM:SS

}  // namespace vantaro::cli
