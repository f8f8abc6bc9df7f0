#pragma once

// The world atlas: the place list of the program data (places.tsv.gz, from
// GeoNames, CC BY 4.0), searched by name with case and diacritics folded,
// alternate and older names matched ("Bombay" finds Mumbai), narrowed by
// further comma-separated pieces ("Springfield, Illinois", "Paris, TX",
// "Colombo, Ceylon").  A place whose name or alternate name is the typed
// name comes before those whose names only begin with it, each group in
// population order.  Each place carries its IANA time-zone id; the zone at a
// birth moment comes from the time-zone database (atlas/ui/).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/zone_resolution.h"

namespace vantaro {

// A place of the list.  The texts point into the list's text, which the
// atlas holds for as long as it lives (copies share it).
struct WorldPlace {
    int64_t id = 0;                // GeoNames id, unique in the list
    std::string_view name;         // UTF-8, local name in Latin script ("São Paulo")
    std::string_view asciiName;    // without diacritics ("Sao Paulo")
    std::string_view admin1;       // state, province or region; may be empty
    std::string_view countryCode;  // ISO 3166-1 alpha-2
    std::string_view country;      // short English name
    int latitude = 0;              // arc-seconds, north positive
    int longitude = 0;             // arc-seconds, west positive
    int64_t population = 0;        // 0: unknown
    std::string_view zoneId;       // "Asia/Kolkata"
    std::string_view alternates;   // other names, ';'-separated ("Bombay")
    std::string_view admin1Code;   // postal code of a US state or Canadian province ("TX", "ON"), else empty
};

// One row of a search: the place and the alternate name the text matched
// (empty when it matched the place's own name); `exact` when the name is the
// typed name, not only its beginning.
struct WorldMatch {
    int index = 0;
    std::string matchedName;
    bool exact = false;
};

class WorldAtlas {
public:
    // Reads the gzip-compressed place list; nothing when it cannot be read,
    // is damaged or holds no place, with the reason in `problem`.  A list
    // cut short or changed on disk (gzip length or checksum wrong, a row
    // with fields missing or out of range) is refused whole: a part of the
    // places would find a namesake where the user's town was lost.
    static std::optional<WorldAtlas> Load(const std::string& path, std::string* problem = nullptr);

    // The list from the bytes of its gzip file; `problem` then reads after
    // the file's name ("is damaged (incorrect data check); install it
    // again").
    static std::optional<WorldAtlas> FromGzip(std::string_view bytes, std::string* problem = nullptr);

    // The list from its uncompressed text: the header line, then one
    // tab-separated row per place, each ending in a line feed.  Nothing when
    // the header is not the list's or a row is malformed (`problem` names
    // the row).
    static std::optional<WorldAtlas> FromText(std::string tsv, std::string* problem = nullptr);

    // The places whose name, ASCII name, German umlaut spelling or an
    // alternate name begins with the first comma-separated piece of `text`,
    // and whose region, region code (US state, Canadian province), country,
    // former country name or country code begins with each further piece;
    // also the places whose own name holds the commas of `text` ("Las Vegas,
    // Santa Barbara").  Exact names first, then the others, each in
    // population order; at most `limit`.  A text of digits alone is a
    // GeoNames id and finds that place.
    std::vector<WorldMatch> Search(std::string_view text, size_t limit) const;

    // The index of the place with a GeoNames id; nothing when absent.
    std::optional<int> FindId(int64_t id) const;

    const std::vector<WorldPlace>& places() const { return places_; }
    const WorldPlace& place(int index) const { return places_[static_cast<size_t>(index)]; }

private:
    // A folded text in `folded_`.
    struct Key {
        uint32_t offset = 0;
        uint16_t length = 0;
        int16_t alternate = -1;  // -1: the place's own name; else the alternate's number
    };
    void AddPlace(const WorldPlace& place);
    Key AddFolded(std::string_view text, int alternate);
    std::string_view Folded(const Key& key) const { return std::string_view(folded_).substr(key.offset, key.length); }

    std::shared_ptr<const std::string> text_;  // the list's text, which the places point into
    std::vector<WorldPlace> places_;
    std::string folded_;  // every folded key, one after the other
    std::vector<Key> keys_;
    std::vector<uint32_t> firstKey_;  // keys of place i: firstKey_[i] .. firstKey_[i + 1]
    std::vector<Key> region_;         // folded admin1 of place i
    std::vector<Key> country_;        // folded country name of place i
};

// The alternate name number `n` of a place.
std::string AlternateName(const WorldPlace& place, int n);

// The place text of a result for a field of `limit` characters:
// "name, region" when it fits, else "name, state code" (US, Canada), else
// "name, CC", else the name, cut to the field without a dangling ", ".
std::string FitPlaceText(const WorldPlace& place, int limit);

// The row as the lists show it: "Mumbai (Bombay), Maharashtra, India".
std::string MatchText(const WorldPlace& place, const WorldMatch& match);

// A place of the world atlas with its zone at a moment, in the units a
// chart keeps: the place text as FitPlaceText makes it, the coordinates
// rounded to whole arc-minutes (ArcSecondsToMinutes), the zone as resolved
// (daylight saving included) and the zone's own name as the time-zone
// database gives it, cut to what a chart keeps.
struct ChartPlace {
    std::string place;
    int longitude = 0;  // arc-minutes, west positive
    int latitude = 0;   // arc-minutes, north positive
    int zone = 0;       // minutes, west positive
    std::string zoneName;
};
ChartPlace ChartPlaceOf(const WorldPlace& place, const ZoneResolution& zone, int placeLimit);

// The outside atlas interface's units: coordinates in arc-seconds (west,
// north positive), the zone in units of four seconds of time west positive
// with its kind (0 standard time, 1 one hour of daylight saving, 2 two
// hours, 5 half an hour, 4 the value includes any saving), the city and the
// region.  The world atlas does not pass through them: its places reach the
// chart as a ChartPlace.
struct OutsideAtlasPlace {
    std::string city;
    std::string region;
    int longitude = 0;  // arc-seconds, west positive
    int latitude = 0;   // arc-seconds, north positive
    int zone = 0;       // units of 4 seconds, west positive
    int zoneKind = 0;
    std::string zoneAbbreviation;
};

// The program's reading of the interface: coordinates rounded to whole
// arc-minutes (halves away from zero); the zone with the saving taken off by
// its kind, in whole minutes (truncated toward zero).  Nothing when the
// longitude reads 33333 arc-minutes (the interface's "not found").
struct OutsideAtlasReading {
    std::string place;
    int longitude = 0;  // arc-minutes, west positive
    int latitude = 0;   // arc-minutes, north positive
    int zone = 0;       // minutes, west positive
    std::string zoneName;
};
std::optional<OutsideAtlasReading> ReadOutsideAtlasPlace(const OutsideAtlasPlace& place, int placeLimit);

// Arc-seconds to arc-minutes, halves away from zero.
int ArcSecondsToMinutes(int arcSeconds);

}  // namespace vantaro
