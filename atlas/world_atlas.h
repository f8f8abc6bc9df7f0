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

// A place of the list.  The texts point into the atlas's index (in memory
// or mapped from its file), which lives as long as any copy of the atlas.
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

namespace place_index {
struct Record;
struct Key;
struct KeyPlace;
}  // namespace place_index

// The list is held as its index: the places, each text once, and the folded
// names of every place both in the list's order and sorted, so that a
// search looks up the names that begin with the typed text instead of
// passing over every place.  An atlas read from the text builds the index in
// memory; one opened from an index file (atlas/place_index.h) maps it.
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
    // again").  The index records the file's size and its text's CRC-32 and
    // length, by which an index file is known to belong to the list.
    static std::optional<WorldAtlas> FromGzip(std::string_view bytes, std::string* problem = nullptr);

    // The list from its uncompressed text: the header line, then one
    // tab-separated row per place, each ending in a line feed.  Nothing when
    // the header is not the list's or a row is malformed (`problem` names
    // the row).
    static std::optional<WorldAtlas> FromText(std::string tsv, std::string* problem = nullptr);

    // The atlas over the bytes of an index (`owner` keeps them alive).
    // Nothing when they are not an index of this program and version, are
    // cut short, fail their checksum or have a section outside the file;
    // `problem` says which ("its checksum is wrong").
    static std::optional<WorldAtlas> FromIndex(std::string_view image, std::shared_ptr<const void> owner,
                                               std::string* problem = nullptr);

    // The bytes of the index, as an index file holds them.
    std::string_view IndexImage() const { return image_; }

    // The places whose name, ASCII name, German umlaut spelling or an
    // alternate name begins with the first comma-separated piece of `text`,
    // and whose region, region code (US state, Canadian province), country,
    // former country name or country code begins with each further piece;
    // also the places whose own name holds the commas of `text` ("Las Vegas,
    // Santa Barbara").  Exact names first, then the others, each in
    // population order; at most `limit`.  A text of digits alone is a
    // GeoNames id and finds that place.
    std::vector<WorldMatch> Search(std::string_view text, size_t limit) const;

    // The same search by a pass over every place and every name, as the
    // list's text was searched before it had an index.
    std::vector<WorldMatch> SearchEveryPlace(std::string_view text, size_t limit) const;

    // The index of the place with a GeoNames id; nothing when absent.
    std::optional<int> FindId(int64_t id) const;

    // The places whose time zone is `zoneId`, in the list's order.
    std::vector<int> PlacesOfZone(std::string_view zoneId) const;

    // The places with a name (own, ASCII, German spelling or alternate)
    // whose folded form is `folded`, in the list's order.
    std::vector<int> PlacesNamed(std::string_view folded) const;

    size_t size() const { return placeCount_; }
    bool empty() const { return placeCount_ == 0; }
    // The place with number `index` (0 .. size() - 1); an empty place for
    // any other number.
    WorldPlace place(int index) const;

private:
    struct Range {
        uint32_t first = 0;
        uint32_t last = 0;
    };
    static std::optional<WorldAtlas> FromImage(std::shared_ptr<std::string> image, std::string* problem);
    std::string_view Text(uint32_t reference) const;
    std::string_view PlaceText(size_t index, int text) const;
    Range KeysOf(size_t index) const;
    std::vector<WorldMatch> SearchPlaces(std::string_view text, size_t limit, bool everyPlace) const;

    std::shared_ptr<const void> owner_;  // keeps the bytes of `image_`
    std::string_view image_;
    size_t placeCount_ = 0;
    size_t keyCount_ = 0;
    const place_index::Record* records_ = nullptr;
    std::string_view texts_;
    const uint32_t* firstKey_ = nullptr;
    const place_index::Key* keys_ = nullptr;
    const place_index::KeyPlace* byKey_ = nullptr;
    const uint32_t* byId_ = nullptr;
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
