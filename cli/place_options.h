#pragma once

// Places from the world atlas on the command line: `--birth-place` fills the
// birth place's coordinates and zone (the zone in force at the birth moment,
// from the time-zone database), `--default-place-search` the default
// location's (at the present moment), and `places search` lists the places a
// text finds with their GeoNames ids.  The best match is taken (a place of
// exactly the typed name before places whose names only begin with it, then
// the largest) and named in one line on standard error; `--place-id` takes
// one place by its id.

#include <CLI/CLI.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "atlas/world_atlas.h"
#include "atlas/zone_resolution.h"
#include "chart/chart_record.h"
#include "cli/present_moment.h"

namespace vantaro::cli {

struct ChartOptions;
struct OptionError;
class CommandRegistry;

struct PlaceOptions {
    std::string birthPlace;            // place text, "Springfield, Illinois"
    int64_t placeId = 0;               // GeoNames id of the birth place (0: none)
    std::string occurrence = "first";  // of a repeated hour: first|second
    std::string defaultPlaceSearch;    // place text for the default location
};

// Adds --birth-place, --place-id, --occurrence and --default-place-search
// (after the birth options, which --birth-place and --place-id exclude).
void AddPlaceOptions(CLI::App& app, PlaceOptions& options);

// Looks the places up and fills the chart's birth place and zone and the
// default location.  Not found, an unknown zone or an unreadable place list
// give an error (exit status 2).
// The default location found by --default-place-search takes the zone in
// force at `now`: at the place's own clock time now when --now is absent
// (and `now` becomes that clock time), else at --now.
// `run` records where the default location came from and its zone.
std::optional<OptionError> ApplyPlaceOptions(const ChartOptions& options, ChartRecord& chart, PresentMoment& now,
                                             RunDefaultLocation& run);

// The default location of a run without --default-* options: the place of
// the world place list that the computer's time zone names, with its zone
// now (at `nowText`, a --now clock time, when not empty); left as it is
// (0/0 and UT) when the zone names no place.
void ApplySystemZoneDefault(ChartRecord& chart, const std::string& nowText, RunDefaultLocation& run);

// A place found in the world atlas with its zone at a moment, as the chart
// data dialog would take it.
struct ResolvedPlace {
    std::shared_ptr<const WorldAtlas> atlas;  // holds the texts `place` points into
    WorldPlace place;
    std::string matchedName;
    bool exact = false;     // the place's name (or an alternate) is the typed name
    bool byId = false;      // taken by --place-id
    ChartPlace chartPlace;  // place text, coordinates, zone as the chart takes them
    ZoneResolution zone;
};

// The JSON fields of the birth place's resolution (zoneSource, zoneId,
// daylightSaving, zoneWarning), added to a chart's JSON when --birth-place
// was given in this run.
void AddPlaceResolutionFields(nlohmann::ordered_json& json);

// `places search TEXT [--limit N] [--json]`.
void RegisterPlacesCommand(CLI::App& app, CommandRegistry& commands);

// The resolution line: "birth place: Mumbai, Maharashtra, India, found as
// Bombay, the largest place of that name; 19N04 72E53; Asia/Kolkata: IST
// UTC+05:30 (no daylight saving), tz database 2025b".
std::string ResolutionLine(const char* what, const ResolvedPlace& resolved);

}  // namespace vantaro::cli
