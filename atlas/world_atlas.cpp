#include "atlas/world_atlas.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "atlas/birth_entry_rules.h"
#include "atlas/text_fold.h"

namespace vantaro {
namespace {

// The place list is about 13 MB uncompressed; anything past this is not ours.
constexpr size_t kMaxPlaceListBytes = size_t{64} << 20;

std::string_view NextField(std::string_view& row) {
    const size_t tab = row.find('\t');
    std::string_view field = row.substr(0, tab);
    row = tab == std::string_view::npos ? std::string_view() : row.substr(tab + 1);
    return field;
}

// Decimal degrees with a fraction ("-74.0060") to arc-seconds, rounded.
bool DegreesToArcSeconds(std::string_view text, int limitDegrees, int& arcSeconds) {
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value) ||
        std::fabs(value) > limitDegrees) {
        return false;
    }
    arcSeconds = static_cast<int>(std::lround(value * 3600.0));
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Cuts a UTF-8 text to `limit` characters.
std::string CutCharacters(std::string_view s, int limit) {
    size_t i = 0;
    int n = 0;
    while (i < s.size() && n < limit) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++n;
    }
    std::string out(s.substr(0, i));
    while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
    return out;
}

}  // namespace

std::optional<WorldAtlas> WorldAtlas::Load(const std::string& path, std::string* problem) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        if (problem) *problem = "the place list " + path + " cannot be opened";
        return std::nullopt;
    }
    gzbuffer(file, 1 << 18);
    std::string text;
    size_t used = 0;
    bool good = true;
    while (true) {
        if (text.size() - used < (size_t{1} << 20)) text.resize(text.size() + (size_t{4} << 20));
        const unsigned room = static_cast<unsigned>(std::min(text.size() - used, size_t{1} << 24));
        const int n = gzread(file, text.data() + used, room);
        if (n < 0) {
            good = false;
            break;
        }
        if (n == 0) break;
        used += static_cast<size_t>(n);
        if (used > kMaxPlaceListBytes) {
            good = false;
            break;
        }
    }
    gzclose(file);
    if (!good) {
        if (problem) *problem = "the place list " + path + " cannot be read";
        return std::nullopt;
    }
    text.resize(used);
    WorldAtlas atlas = FromText(std::move(text));
    if (atlas.places_.empty()) {
        if (problem) *problem = "the place list " + path + " holds no place";
        return std::nullopt;
    }
    return atlas;
}

WorldAtlas WorldAtlas::FromText(std::string tsv) {
    WorldAtlas atlas;
    atlas.text_ = std::make_shared<const std::string>(std::move(tsv));
    const std::string_view all = *atlas.text_;
    const size_t rowsGuess = all.size() / 80 + 16;
    atlas.places_.reserve(rowsGuess);
    atlas.keys_.reserve(rowsGuess * 4);
    atlas.firstKey_.reserve(rowsGuess + 1);
    atlas.region_.reserve(rowsGuess);
    atlas.country_.reserve(rowsGuess);
    atlas.folded_.reserve(all.size() / 2);
    atlas.firstKey_.push_back(0);
    size_t start = 0;
    bool header = true;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        std::string_view row = all.substr(start, end - start);
        start = end + 1;
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        if (header) {
            header = false;
            if (row.starts_with("geonameid")) continue;
        }
        NextField(row);  // geonameid
        WorldPlace p;
        p.name = NextField(row);
        p.asciiName = NextField(row);
        p.admin1 = NextField(row);
        p.countryCode = NextField(row);
        p.country = NextField(row);
        const std::string_view lat = NextField(row);
        const std::string_view lon = NextField(row);
        const std::string_view population = NextField(row);
        p.zoneId = NextField(row);
        p.alternates = NextField(row);
        int longitudeEast = 0;
        if (p.name.empty() || p.name.size() > 1000 || p.zoneId.empty() ||
            !DegreesToArcSeconds(lat, 90, p.latitude) || !DegreesToArcSeconds(lon, 180, longitudeEast)) {
            continue;
        }
        p.longitude = -longitudeEast;
        std::from_chars(population.data(), population.data() + population.size(), p.population);
        atlas.AddPlace(p);
    }
    return atlas;
}

WorldAtlas::Key WorldAtlas::AddFolded(std::string_view text, int alternate) {
    Key key;
    key.offset = static_cast<uint32_t>(folded_.size());
    key.alternate = static_cast<int16_t>(alternate);
    AppendFolded(folded_, text.substr(0, 1000));
    key.length = static_cast<uint16_t>(folded_.size() - key.offset);
    return key;
}

void WorldAtlas::AddPlace(const WorldPlace& p) {
    const size_t first = firstKey_.back();
    auto add = [this, first](Key key) {
        if (key.length == 0) return;
        const std::string_view folded = Folded(key);
        for (size_t k = first; k < keys_.size(); ++k) {
            if (Folded(keys_[k]) == folded) {
                folded_.resize(key.offset);  // a duplicate: give its room back
                return;
            }
        }
        keys_.push_back(key);
    };
    add(AddFolded(p.name, -1));
    if (p.asciiName != p.name) add(AddFolded(p.asciiName, -1));
    const std::string german = FoldGermanUmlauts(p.name);
    if (!german.empty()) {
        Key key;
        key.offset = static_cast<uint32_t>(folded_.size());
        folded_ += german.substr(0, 1000);
        key.length = static_cast<uint16_t>(folded_.size() - key.offset);
        add(key);
    }
    int n = 0;
    std::string_view rest = p.alternates;
    while (!rest.empty() && n < 1000) {
        const size_t semi = rest.find(';');
        add(AddFolded(Trim(rest.substr(0, semi)), n++));
        rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
    }
    firstKey_.push_back(static_cast<uint32_t>(keys_.size()));
    region_.push_back(AddFolded(p.admin1, -1));
    country_.push_back(AddFolded(p.country, -1));
    places_.push_back(p);
}

std::string AlternateName(const WorldPlace& place, int n) {
    std::string_view rest = place.alternates;
    for (int i = 0; !rest.empty(); ++i) {
        const size_t semi = rest.find(';');
        if (i == n) return std::string(Trim(rest.substr(0, semi)));
        rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
    }
    return {};
}

std::vector<WorldMatch> WorldAtlas::Search(std::string_view text, size_t limit) const {
    std::vector<std::string> pieces;
    std::string_view rest = text;
    while (true) {
        const size_t comma = rest.find(',');
        const std::string_view piece = Trim(rest.substr(0, comma));
        if (!piece.empty()) pieces.push_back(FoldPlaceText(piece));
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    std::vector<WorldMatch> matches;
    if (pieces.empty() || limit == 0) return matches;
    const std::string& first = pieces.front();
    const size_t placeCount = places_.size();
    for (size_t i = 0; i < placeCount; ++i) {
        // The own names come first; of the alternates (shortest first in
        // the list) the first that matches is shown.
        int matched = -2;
        for (uint32_t k = firstKey_[i]; k < firstKey_[i + 1]; ++k) {
            if (Folded(keys_[k]).starts_with(first)) {
                matched = keys_[k].alternate;
                break;
            }
        }
        if (matched == -2) continue;
        bool narrowed = true;
        for (size_t p = 1; p < pieces.size() && narrowed; ++p) {
            const std::string& piece = pieces[p];
            const WorldPlace& place = places_[i];
            narrowed = Folded(region_[i]).starts_with(piece) || Folded(country_[i]).starts_with(piece) ||
                       (piece.size() == 2 && FoldPlaceText(place.countryCode) == piece);
        }
        if (!narrowed) continue;
        WorldMatch match;
        match.index = static_cast<int>(i);
        if (matched >= 0) match.matchedName = AlternateName(places_[i], matched);
        matches.push_back(std::move(match));
        if (matches.size() >= limit) break;
    }
    return matches;
}

std::string FitPlaceText(const WorldPlace& place, int limit) {
    for (const std::string_view region : {place.admin1, place.countryCode}) {
        if (region.empty()) continue;
        const std::string text = std::string(place.name) + ", " + std::string(region);
        if (CharacterCount(text) <= limit) return text;
    }
    return CutCharacters(place.name, limit);
}

std::string MatchText(const WorldPlace& place, const WorldMatch& match) {
    std::string text(place.name);
    if (!match.matchedName.empty()) text += " (" + match.matchedName + ")";
    if (!place.admin1.empty()) text += ", " + std::string(place.admin1);
    text += ", " + std::string(place.country);
    return text;
}

void SetOutsideAtlasZone(OutsideAtlasPlace& place, int zoneMinutesWest, int dstMinutes) {
    // One minute of time is 15 units.
    const int standard = zoneMinutesWest + dstMinutes;
    switch (dstMinutes) {
        case 0: place.zone = standard * 15; place.zoneKind = 0; break;
        case 60: place.zone = standard * 15; place.zoneKind = 1; break;
        case 120: place.zone = standard * 15; place.zoneKind = 2; break;
        case 30: place.zone = standard * 15; place.zoneKind = 5; break;
        default: place.zone = zoneMinutesWest * 15; place.zoneKind = 4; break;
    }
}

OutsideAtlasPlace OutsideAtlasPlaceOf(const WorldPlace& place, const ZoneResolution& zone, int placeLimit) {
    OutsideAtlasPlace acs;
    acs.city = std::string(place.name);
    for (const std::string_view region : {place.admin1, place.countryCode}) {
        if (!region.empty() && CharacterCount(acs.city + ", " + std::string(region)) <= placeLimit) {
            acs.region = std::string(region);
            break;
        }
    }
    acs.longitude = place.longitude;
    acs.latitude = place.latitude;
    SetOutsideAtlasZone(acs, zone.zone, zone.dstMinutes);
    acs.zoneAbbreviation = zone.abbreviation;
    return acs;
}

int ArcSecondsToMinutes(int arcSeconds) {
    return arcSeconds >= 0 ? (arcSeconds + 30) / 60 : -((-arcSeconds + 30) / 60);
}

std::optional<OutsideAtlasReading> ReadOutsideAtlasPlace(const OutsideAtlasPlace& place, int placeLimit) {
    OutsideAtlasReading r;
    r.longitude = ArcSecondsToMinutes(place.longitude);
    if (r.longitude == 33333) return std::nullopt;
    r.latitude = ArcSecondsToMinutes(place.latitude);
    std::string text = place.city;
    if (!place.region.empty()) text += ", " + place.region;
    r.place = CutCharacters(text, placeLimit);
    int z = place.zone;
    if (place.zoneKind == 5) {
        z -= 450;
    } else if (place.zoneKind != 4) {
        z -= place.zoneKind * 900;
    }
    r.zone = z / 15;
    std::string abbr = place.zoneAbbreviation;
    while (!abbr.empty() && abbr.back() == ' ') abbr.pop_back();
    r.zoneName = abbr;
    return r;
}

}  // namespace vantaro
