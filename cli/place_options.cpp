/*
 * Resolves world-atlas places for the command line and lists them for `places search`.
 * AddPlaceOptions declares the place options and makes them exclude the typed coordinate and zone
 * options. ApplyPlaceOptions handles --default-place-search first and then --birth-place or
 * --place-id; each goes through Resolve, which loads the place list, picks a place by id or by
 * best match, and resolves its zone at a clock time. Every resolution is reported on standard
 * error as a ResolutionLine. The birth resolution is kept in a function-local static so that
 * AddPlaceResolutionFields can later add its zone fields to the same run's chart JSON.
 */
#include "cli/place_options.h"

#include <cstdlib>
#include <iostream>

#include "atlas/birth_entry_rules.h"
#include "atlas/place_index.h"
#include "atlas/tz/present_moment.h"
#include "atlas/tz/zone_resolver.h"
#include "atlas/zone_place.h"
#include "base/program_data.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/present_moment.h"
#include "cli/terminal_output.h"

namespace vantaro::cli {
namespace {

// The resolution of this run's birth place, for the chart's JSON.  The
// command line casts one chart per run.
std::optional<ResolvedPlace>& BirthResolution() {
    // One value per process, empty until ApplyPlaceOptions resolves a birth place. It holds the
    // atlas shared_ptr, so the place texts stay valid for AddPlaceResolutionFields.
    static std::optional<ResolvedPlace> resolution;
    return resolution;
}

// Returns nothing, with `problem` set, when the list file is not found or cannot be opened. Each
// call opens the list anew, so a run that resolves both a default and a birth place opens it
// twice.
std::optional<WorldAtlas> LoadPlaceList(std::string& problem) {
    const std::string path = FindProgramData(kPlaceListName);
    if (path.empty()) {
        problem = std::string("the world place list ") + kPlaceListName +
                  " is not installed (looked beside the program and in the data folders; "
                  "VANTARO_DATA_DIR names another folder)";
        return std::nullopt;
    }
    OpenedWorldAtlas opened = OpenWorldAtlas(path);
    if (!opened.atlas) problem = std::move(opened.problem);
    // A damaged or unwritable index is said once; the list serves as it is.
    if (!opened.note.empty()) std::cerr << "vantaro-cli: " << TerminalText(opened.note) << "\n";
    return std::move(opened.atlas);
}

// Formats arc minutes as degrees, a direction letter and two-digit minutes. For example, 1144 with
// 'N','S' gives "19N04", and -4373 with 'W','E' gives 4373/60 = 72 and 4373%60 = 53, so "72E53".
// Zero takes the `plus` letter.
std::string Angle(int arcMinutes, char plus, char minus) {
    const int a = std::abs(arcMinutes);
    char text[24];
    std::snprintf(text, sizeof text, "%d%c%02d", a / 60, arcMinutes >= 0 ? plus : minus, a % 60);
    return text;
}

// `text` is a place text, or with `placeId` set the place's GeoNames id.
// With `utcNow` the zone is the one in force at that instant, at the place's
// own clock time; otherwise at the clock time given.
std::optional<OptionError> Resolve(const char* option, const std::string& text, int64_t placeId, int year, int month,
                                   int day, int hour, int minute, int second, Occurrence occurrence,
                                   ResolvedPlace& resolved, std::optional<int64_t> utcNow = std::nullopt) {
    std::string problem;
    std::optional<WorldAtlas> loaded = LoadPlaceList(problem);
    if (!loaded) return OptionError{std::string(option) + ": " + problem};
    // The atlas moves into the shared_ptr held by `resolved` because `resolved.place` refers to
    // texts owned by the atlas.
    resolved.atlas = std::make_shared<const WorldAtlas>(std::move(*loaded));
    const WorldAtlas* atlas = resolved.atlas.get();
    // A nonzero id wins and `text` is ignored. A place taken by id counts as exact.
    if (placeId != 0) {
        const std::optional<int> index = atlas->FindId(placeId);
        if (!index) {
            return OptionError{std::string(option) + ": no place in the world atlas has the id " +
                               std::to_string(placeId) + "; `vantaro-cli places search` shows the ids"};
        }
        resolved.place = atlas->place(*index);
        resolved.exact = true;
        resolved.byId = true;
    } else {
        // Only the single best match is asked for; its `exact` flag later picks the wording of the
        // resolution line.
        const std::vector<WorldMatch> matches = atlas->Search(text, 1);
        if (matches.empty()) {
            return OptionError{std::string(option) + ": no place in the world atlas matches '" + text +
                               "'; try `vantaro-cli places search` with the first letters of the name"};
        }
        resolved.place = atlas->place(matches[0].index);
        resolved.matchedName = matches[0].matchedName;
        resolved.exact = matches[0].exact;
    }
    // The clock fields passed in are overwritten. The zone's offset at `utcNow` gives the place's
    // own clock time at that instant, and ResolveZone then works from that time.
    if (utcNow) {
        // The zone in force now: at the place's own clock time now.
        const ZoneAtInstant zoneNow = ZoneAtUtc(std::string(resolved.place.zoneId), *utcNow);
        const PresentMoment local = MomentAtOffset(*utcNow, zoneNow.offsetSeconds);
        year = local.year;
        month = local.month;
        day = local.day;
        hour = local.hour;
        minute = local.minute;
        second = local.second;
    }
    // ResolveZone receives the clock time, the place's longitude and `occurrence`, which chooses
    // between the two readings of a repeated hour.
    resolved.zone = ResolveZone(std::string(resolved.place.zoneId), year, month, day, hour, minute, second,
                                resolved.place.longitude, occurrence);
    if (!resolved.zone.found) {
        return OptionError{std::string(option) + ": the time zone " + std::string(resolved.place.zoneId) + " of " +
                           std::string(resolved.place.name) + " is not in this system's time-zone database"};
    }
    // The place text, coordinates and zone the chart data dialog takes.
    resolved.chartPlace = ChartPlaceOf(resolved.place, resolved.zone, kPlaceLimit);
    return std::nullopt;
}

nlohmann::ordered_json MatchJson(const WorldAtlas& atlas, const WorldMatch& m) {
    const WorldPlace& p = atlas.place(m.index);
    nlohmann::ordered_json j;
    j["id"] = p.id;
    j["name"] = std::string(p.name);
    j["matchedName"] = m.matchedName;
    j["exact"] = m.exact;
    j["admin1"] = std::string(p.admin1);
    j["admin1Code"] = std::string(p.admin1Code);
    j["countryCode"] = std::string(p.countryCode);
    j["country"] = std::string(p.country);
    // The atlas stores arc seconds. Latitude is divided by 3600, and longitude is also negated,
    // because the stored sign is west-positive as Angle's 'W' shows. A stored -262380 becomes
    // 72.8833.
    j["latitude"] = p.latitude / 3600.0;
    j["longitude"] = -p.longitude / 3600.0;
    j["latitudeArcMinutes"] = ArcSecondsToMinutes(p.latitude);
    j["longitudeArcMinutes"] = ArcSecondsToMinutes(p.longitude);
    j["zoneId"] = std::string(p.zoneId);
    j["population"] = p.population;
    j["placeText"] = FitPlaceText(p, kPlaceLimit);
    return j;
}

struct PlacesSearch {
    std::string text;
    int limit = 20;
    bool json = false;
};

int RunPlacesSearch(const PlacesSearch& search) {
    std::string problem;
    const std::optional<WorldAtlas> atlas = LoadPlaceList(problem);
    if (!atlas) {
        std::cerr << "vantaro-cli places search: " << TerminalText(problem) << "\n";
        return 1;
    }
    // `limit` is at least 1 by the option's range check, so the cast to size_t never sees a
    // negative number.
    const std::vector<WorldMatch> matches = atlas->Search(search.text, static_cast<size_t>(search.limit));
    if (search.json) {
        nlohmann::ordered_json rows = nlohmann::ordered_json::array();
        for (const WorldMatch& m : matches) rows.push_back(MatchJson(*atlas, m));
        std::cout << TerminalJson(rows) << "\n";
    } else {
        for (const WorldMatch& m : matches) {
            const WorldPlace& p = atlas->place(m.index);
            // Each text row has five tab-separated columns: the match text, the coordinates (as in
            // "19N04 72E53"), the zone id, the population and the GeoNames id.
            std::cout << TerminalLine(MatchText(p, m)) << "\t" << Angle(ArcSecondsToMinutes(p.latitude), 'N', 'S')
                      << " " << Angle(ArcSecondsToMinutes(p.longitude), 'W', 'E') << "\t" << TerminalLine(p.zoneId)
                      << "\t" << p.population << "\t" << p.id << "\n";
        }
    }
    // This check runs after printing, so with --json an empty array is still written before the
    // message and exit status 2.
    if (matches.empty()) {
        std::cerr << "vantaro-cli places search: no place matches '" << search.text << "'\n";
        return 2;
    }
    return 0;
}

}  // namespace

void AddPlaceOptions(CLI::App& app, PlaceOptions& o) {
    CLI::Option* birth = app.add_option(
        "--birth-place", o.birthPlace,
        "Birth place from the world atlas (\"Springfield, Illinois\"): fills place, longitude, latitude "
        "and the zone in force at --date and --time; a place of exactly this name comes before places whose "
        "names only begin with it");
    CLI::Option* id = app.add_option(
        "--place-id", o.placeId,
        "Birth place by its GeoNames id, as `places search` shows it (for a place whose name holds a comma)");
    // The range starts at 1 because 0 means that no id was given.
    id->check(CLI::Range(int64_t{1}, int64_t{999999999999}));
    id->excludes(birth);
    // Options not yet added are skipped because get_option_no_throw returns null for them. The
    // exclusions therefore depend on the birth options having been added first.
    for (const char* typed : {"--lon", "--lat", "--utc-offset", "--zone-west-minutes", "--place", "--zone-name"}) {
        if (CLI::Option* other = app.get_option_no_throw(typed)) {
            birth->excludes(other);
            id->excludes(other);
        }
    }
    app.add_option("--occurrence", o.occurrence,
                   "Of a clock time that occurred twice (clocks turned back): first|second")
        ->check(CLI::IsMember({"first", "second"}));
    CLI::Option* def = app.add_option(
        "--default-place-search", o.defaultPlaceSearch,
        "Default location from the world atlas, with the zone in force at the present moment");
    for (const char* typed :
         {"--default-lon", "--default-lat", "--default-utc-offset", "--default-place", "--default-zone-name"}) {
        if (CLI::Option* other = app.get_option_no_throw(typed)) def->excludes(other);
    }
}

void ApplySystemZoneDefault(ChartRecord& chart, const std::string& nowText, RunDefaultLocation& run) {
    PresentMoment fixed;
    // A --now text that does not parse is treated like no --now at all: the run's clock is used
    // instead of a fixed moment.
    const bool hasFixed = !nowText.empty() && ParseDateTime(nowText, fixed);
    const SystemZonePlace found = FindSystemZonePlaceInList(SystemZoneId(), RunUtcClock(), hasFixed ? &fixed : nullptr);
    if (!found.unreadableList.empty()) {
        // Said once per run: the default location stays 0/0 and UT.
        std::cerr << "vantaro-cli: the place list " << found.unreadableList
                  << " could not be read; the default location is 0/0, UT (give --default-lon, --default-lat and "
                     "--default-utc-offset)\n";
    }
    // When no place is found, both `chart` and `run` stay as they were, which leaves the default
    // at 0/0 and UT.
    if (!found.found) return;
    chart.defaultPlace = found.place;
    chart.defaultLongitude = found.longitude;
    chart.defaultLatitude = found.latitude;
    chart.defaultZoneOffset = found.zoneOffset;
    chart.defaultZoneName = found.zoneName;
    run = RunDefaultLocation{DefaultPlaceSource::kSystemZone, found.zoneId, found.zoneOffset};
}

std::optional<OptionError> ApplyPlaceOptions(const ChartOptions& options, ChartRecord& chart, PresentMoment& now,
                                             RunDefaultLocation& run) {
    const PlaceOptions& o = options.places;
    if (!o.defaultPlaceSearch.empty()) {
        ResolvedPlace r;
        // With no --now, the zone is taken at the place's own clock time at the run's UTC instant.
        // With --now, it is taken at the clock fields of `now`.
        if (auto error = Resolve("--default-place-search", o.defaultPlaceSearch, 0, now.year, now.month, now.day,
                                 now.hour, now.minute, now.second, Occurrence::kFirst, r,
                                 options.now.empty() ? std::optional<int64_t>(RunUtcClock()) : std::nullopt)) {
            return error;
        }
        chart.defaultPlace = r.chartPlace.place;
        chart.defaultLongitude = r.chartPlace.longitude;
        chart.defaultLatitude = r.chartPlace.latitude;
        chart.defaultZoneOffset = r.chartPlace.zone;
        chart.defaultZoneName = r.chartPlace.zoneName;
        run = RunDefaultLocation{DefaultPlaceSource::kOption, std::string(r.place.zoneId), r.chartPlace.zone};
        // Without --now, `now` is replaced by the clock time of the new default location, so later
        // steps see the present moment in that zone.
        if (options.now.empty()) {
            now = ClockMoment(run);
            now.text = LocaleMomentText(now);
        }
        std::cerr << "vantaro-cli: " << TerminalText(ResolutionLine("default location", r)) << "\n";
    }
    // The birth zone is resolved at the clock time already in `chart`, so a birth place without
    // --date is refused. The check is on the option text, not on the chart's fields.
    if (!o.birthPlace.empty() || o.placeId != 0) {
        const char* option = o.placeId != 0 ? "--place-id" : "--birth-place";
        if (options.date.empty()) {
            return OptionError{std::string(option) +
                               ": give the birth date with --date (and the clock time with --time)"};
        }
        ResolvedPlace r;
        // Any value other than "second" means the first occurrence; the option check limits the
        // value to first or second.
        const Occurrence occurrence = o.occurrence == "second" ? Occurrence::kSecond : Occurrence::kFirst;
        if (auto error = Resolve(option, o.birthPlace, o.placeId, chart.year, chart.month, chart.day, chart.hour,
                                 chart.minute, chart.second, occurrence, r)) {
            return error;
        }
        chart.place = r.chartPlace.place;
        chart.longitude = r.chartPlace.longitude;
        chart.latitude = r.chartPlace.latitude;
        chart.zoneOffset = r.chartPlace.zone;
        // Integer division and remainder keep the same sign: 330 gives 5 and 30, and -210 gives -3
        // and -30.
        chart.zoneHours = chart.zoneOffset / 60;
        chart.zoneMinutes = chart.zoneOffset % 60;
        chart.zoneName = r.chartPlace.zoneName;
        std::cerr << "vantaro-cli: " << TerminalText(ResolutionLine("birth place", r)) << "\n";
        // Only the birth resolution is kept for the chart JSON; the default location's resolution
        // is reported on standard error and then dropped.
        BirthResolution() = std::move(r);
    }
    return std::nullopt;
}

std::string ResolutionLine(const char* what, const ResolvedPlace& r) {
    std::string line = std::string(what) + ": " + std::string(r.place.name);
    if (!r.place.admin1.empty()) line += ", " + std::string(r.place.admin1);
    line += ", " + std::string(r.place.country);
    // The matched name appears only when the search found the place under a name it reports, such
    // as an alternate name; a place taken by id has no matched name.
    if (!r.matchedName.empty()) line += ", found as " + r.matchedName;
    // A place taken by id shows its id instead of the words about exact or prefix matching.
    if (r.byId) {
        line += ", GeoNames id " + std::to_string(r.place.id);
    } else {
        line += r.exact ? ", the largest place of that name" : ", the largest place whose name begins so";
    }
    line += "; " + Angle(r.chartPlace.latitude, 'N', 'S') + " " + Angle(r.chartPlace.longitude, 'W', 'E') + "; " +
            ResolutionSummary(r.zone);
    return line;
}

void AddPlaceResolutionFields(nlohmann::ordered_json& json) {
    const std::optional<ResolvedPlace>& r = BirthResolution();
    // Does nothing when this run gave neither --birth-place nor --place-id.
    if (!r) return;
    json["zoneSource"] = r->zone.localMeanTime ? "local mean time" : "time-zone database";
    json["zoneId"] = r->zone.zoneId;
    json["daylightSaving"] = r->zone.dstMinutes;
    std::string warning;
    // `zoneWarning` is always present; it is an empty string when the clock time was neither
    // repeated nor skipped.
    if (r->zone.warning == ZoneWarning::kRepeatedHour) {
        warning = r->zone.occurrence == Occurrence::kFirst ? "repeated hour: first occurrence taken"
                                                           : "repeated hour: second occurrence taken";
    } else if (r->zone.warning == ZoneWarning::kSkippedHour) {
        warning = "skipped hour: the zone before the change taken";
    }
    json["zoneWarning"] = warning;
}

void RegisterPlacesCommand(CLI::App& app, CommandRegistry& commands) {
    auto search = std::make_shared<PlacesSearch>();
    CLI::App* places = app.add_subcommand("places", "The world atlas of places");
    // `places` takes exactly one subcommand, so `places` alone is a usage error.
    places->require_subcommand(1);
    CLI::App* sub = places->add_subcommand(
        "search",
        "List the places a text finds: places of exactly that name first, then those whose names begin with it, "
        "each largest population first; the last column is the GeoNames id (for --place-id)");
    sub->add_option("text", search->text,
                    "Place name, optionally narrowed: \"Springfield, Illinois\", \"Paris, TX\", \"Paris, US\"")
        ->required();
    // The range keeps the limit between 1 and 100000, which is what allows RunPlacesSearch to cast
    // it safely to size_t.
    sub->add_option("--limit", search->limit, "Most rows to list")->check(CLI::Range(1, 100000));
    sub->add_flag("--json", search->json, "Print the rows as JSON");
    commands.Add(sub, [search] { return RunPlacesSearch(*search); });
}

}  // namespace vantaro::cli
