#include "atlas/world_atlas.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "atlas/birth_entry_rules.h"
#include "atlas/text_fold.h"
#include "atlas/zone_list.h"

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
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (problem) *problem = "the place list " + path + " cannot be opened";
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 16];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.append(buffer, static_cast<size_t>(file.gcount()));
        if (bytes.size() > kMaxPlaceListBytes) break;
    }
    if (file.bad()) {
        if (problem) *problem = "the place list " + path + " cannot be read";
        return std::nullopt;
    }
    std::string why;
    std::optional<WorldAtlas> atlas = FromGzip(bytes, &why);
    if (!atlas && problem) *problem = "the place list " + path + " " + why;
    return atlas;
}

std::optional<WorldAtlas> WorldAtlas::FromGzip(std::string_view bytes, std::string* problem) {
    auto damaged = [problem](const std::string& why) -> std::optional<WorldAtlas> {
        if (problem) *problem = "is damaged (" + why + "); install it again";
        return std::nullopt;
    };
    z_stream stream{};
    // 16 + 15: a gzip stream, whose trailer (CRC-32 and length) inflate checks.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return damaged("cannot decompress");
    std::string text;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(std::min(bytes.size(), kMaxPlaceListBytes));
    int status = Z_OK;
    while (status == Z_OK) {
        if (text.size() >= kMaxPlaceListBytes) break;
        const size_t used = text.size();
        text.resize(used + (size_t{1} << 20));
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + used);
        stream.avail_out = static_cast<uInt>(text.size() - used);
        status = inflate(&stream, Z_NO_FLUSH);
        text.resize(text.size() - stream.avail_out);
        // Out of input before the end of the stream: cut short.
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)) {
            status = Z_BUF_ERROR;
        }
    }
    const std::string message = stream.msg != nullptr ? stream.msg : "";
    const size_t trailing = stream.avail_in;
    inflateEnd(&stream);
    if (status == Z_BUF_ERROR) return damaged("it ends before its last place");
    if (status == Z_DATA_ERROR) {
        return damaged(message.empty() ? "its compressed data is corrupt" : message);
    }
    if (status != Z_STREAM_END)
        return damaged(text.size() >= kMaxPlaceListBytes ? "it is too large" : "cannot decompress");
    if (trailing != 0) return damaged("bytes after the end of the list");
    std::string rowProblem;
    std::optional<WorldAtlas> atlas = FromText(std::move(text), &rowProblem);
    if (!atlas) return damaged(rowProblem);
    if (atlas->places_.empty()) {
        if (problem) *problem = "holds no place";
        return std::nullopt;
    }
    return atlas;
}

std::optional<WorldAtlas> WorldAtlas::FromText(std::string tsv, std::string* problem) {
    auto refuse = [problem](std::string why) -> std::optional<WorldAtlas> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    WorldAtlas atlas;
    atlas.text_ = std::make_shared<const std::string>(std::move(tsv));
    const std::string_view all = *atlas.text_;
    if (!all.starts_with("geonameid\t")) return refuse("no header line");
    if (!all.ends_with('\n')) return refuse("the last row is cut short");
    const size_t rowsGuess = all.size() / 80 + 16;
    atlas.places_.reserve(rowsGuess);
    atlas.keys_.reserve(rowsGuess * 4);
    atlas.firstKey_.reserve(rowsGuess + 1);
    atlas.region_.reserve(rowsGuess);
    atlas.country_.reserve(rowsGuess);
    atlas.folded_.reserve(all.size() / 2);
    atlas.firstKey_.push_back(0);
    size_t start = all.find('\n') + 1;
    for (size_t line = 2; start < all.size(); ++line) {
        const size_t end = all.find('\n', start);
        std::string_view row = all.substr(start, end - start);
        start = end + 1;
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        const std::string_view id = NextField(row);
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
        p.admin1Code = NextField(row);
        int longitudeEast = 0;
        const auto [idEnd, idError] = std::from_chars(id.data(), id.data() + id.size(), p.id);
        const auto [popEnd, popError] = std::from_chars(population.data(), population.data() + population.size(),
                                                        p.population);
        if (idError != std::errc() || idEnd != id.data() + id.size() || p.id <= 0 || p.name.empty() ||
            p.name.size() > 1000 || p.zoneId.empty() || p.countryCode.size() != 2 ||
            !DegreesToArcSeconds(lat, 90, p.latitude) || !DegreesToArcSeconds(lon, 180, longitudeEast) ||
            popError != std::errc() || popEnd != population.data() + population.size() || p.population < 0) {
            return refuse("row " + std::to_string(line) + " is short or malformed");
        }
        p.longitude = -longitudeEast;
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

namespace {

// Former and everyday names of countries that birth records carry, for the
// narrowing pieces ("Colombo, Ceylon", "Rangoon, Burma"), folded.  England,
// Scotland and Wales are not here: they are the regions of British places.
struct CountryName {
    const char* folded;
    const char* code;
};
constexpr CountryName kOtherCountryNames[] = {
    {"ceylon", "LK"},  {"burma", "MM"},         {"persia", "IR"},       {"siam", "TH"},
    {"holland", "NL"}, {"zaire", "CD"},         {"rhodesia", "ZW"},     {"east pakistan", "BD"},
    {"formosa", "TW"}, {"west germany", "DE"},  {"east germany", "DE"}, {"bohemia", "CZ"},
    {"dahomey", "BJ"}, {"upper volta", "BF"},   {"gold coast", "GH"},   {"kampuchea", "KH"},
    {"turkey", "TR"},  {"usa", "US"},           {"america", "US"},      {"united states of america", "US"},
    {"uk", "GB"},      {"great britain", "GB"}, {"britain", "GB"},
};

bool IsDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<int> WorldAtlas::FindId(int64_t id) const {
    for (size_t i = 0; i < places_.size(); ++i) {
        if (places_[i].id == id) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<WorldMatch> WorldAtlas::Search(std::string_view text, size_t limit) const {
    std::vector<WorldMatch> matches;
    if (limit == 0) return matches;
    if (const std::string_view digits = Trim(text); IsDigits(digits) && digits.size() <= 12) {
        int64_t id = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), id);
        if (const std::optional<int> index = FindId(id)) matches.push_back({*index, {}, true});
        return matches;
    }
    std::vector<std::string> pieces;
    std::string_view rest = text;
    while (true) {
        const size_t comma = rest.find(',');
        const std::string_view piece = Trim(rest.substr(0, comma));
        if (!piece.empty()) pieces.push_back(FoldPlaceText(piece));
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    if (pieces.empty()) return matches;
    // The whole text as a name that holds commas ("Las Vegas, Santa Barbara").
    std::string whole;
    if (pieces.size() > 1) {
        for (const std::string& piece : pieces) whole += (whole.empty() ? "" : ", ") + piece;
    }
    const std::string& first = pieces.front();
    // The further pieces that name a country by a former or everyday name.
    std::vector<std::vector<std::string_view>> otherCodes(pieces.size());
    for (size_t p = 1; p < pieces.size(); ++p) {
        for (const CountryName& c : kOtherCountryNames) {
            if (std::string_view(c.folded).starts_with(pieces[p])) otherCodes[p].push_back(c.code);
        }
    }
    auto narrowedBy = [&](size_t i, size_t p) {
        const std::string& piece = pieces[p];
        const WorldPlace& place = places_[i];
        if (piece.size() == 2 && (FoldPlaceText(place.countryCode) == piece ||
                                  (!place.admin1Code.empty() && FoldPlaceText(place.admin1Code) == piece))) {
            return true;
        }
        // Two letters after a US or Canadian place are its state's code
        // ("Springfield, MO" is Missouri, not Montana).
        if (piece.size() == 2 && !place.admin1Code.empty()) return false;
        if (Folded(region_[i]).starts_with(piece) || Folded(country_[i]).starts_with(piece)) return true;
        return std::find(otherCodes[p].begin(), otherCodes[p].end(), place.countryCode) != otherCodes[p].end();
    };
    // Exact names and names that only begin with the text, each group in
    // the list's order (population, largest first).
    std::vector<WorldMatch> exact;
    std::vector<WorldMatch> prefix;
    const size_t placeCount = places_.size();
    for (size_t i = 0; i < placeCount; ++i) {
        // The own names come first; of the alternates (shortest first in
        // the list) an exact one, else the first that begins with the text,
        // is shown.
        auto find = [this, i](std::string_view typed, int& matched, bool& isExact) {
            for (uint32_t k = firstKey_[i]; k < firstKey_[i + 1]; ++k) {
                const std::string_view key = Folded(keys_[k]);
                if (!key.starts_with(typed)) continue;
                if (key.size() == typed.size()) {
                    matched = keys_[k].alternate;
                    isExact = true;
                    return;
                }
                if (matched == -2) matched = keys_[k].alternate;
            }
        };
        int matched = -2;
        bool isExact = false;
        if (!whole.empty()) find(whole, matched, isExact);
        const bool wholeName = matched != -2;
        if (!wholeName) find(first, matched, isExact);
        if (matched == -2) continue;
        if (!wholeName) {
            bool narrowed = true;
            for (size_t p = 1; p < pieces.size() && narrowed; ++p) narrowed = narrowedBy(i, p);
            if (!narrowed) continue;
        }
        std::vector<WorldMatch>& group = isExact ? exact : prefix;
        if (!isExact && group.size() >= limit) continue;
        WorldMatch match;
        match.index = static_cast<int>(i);
        match.exact = isExact;
        if (matched >= 0) match.matchedName = AlternateName(places_[i], matched);
        group.push_back(std::move(match));
    }
    // A place found by another name of it comes before a place of that
    // very name only when it is at least ten times as populous: a city's
    // common exonym outranks a small namesake ("Lemberg" is Lviv, not the
    // village in the Palatinate), an odd old name of a small town does not
    // ("Jackson, Georgia" stays Jackson, not Byron once called so).
    auto weight = [this](const WorldMatch& m) {
        const int64_t population = places_[static_cast<size_t>(m.index)].population;
        return m.matchedName.empty() ? population : population / 10;
    };
    std::stable_sort(exact.begin(), exact.end(),
                     [&weight](const WorldMatch& a, const WorldMatch& b) { return weight(a) > weight(b); });
    if (exact.size() > limit) exact.resize(limit);
    matches = std::move(exact);
    for (WorldMatch& m : prefix) {
        if (matches.size() >= limit) break;
        matches.push_back(std::move(m));
    }
    return matches;
}

std::string FitPlaceText(const WorldPlace& place, int limit) {
    for (const std::string_view region : {place.admin1, place.admin1Code, place.countryCode}) {
        if (region.empty()) continue;
        std::string text = std::string(place.name) + ", " + std::string(region);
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

ChartPlace ChartPlaceOf(const WorldPlace& place, const ZoneResolution& zone, int placeLimit) {
    ChartPlace p;
    p.place = FitPlaceText(place, placeLimit);
    p.longitude = ArcSecondsToMinutes(place.longitude);
    p.latitude = ArcSecondsToMinutes(place.latitude);
    p.zone = zone.zone;
    p.zoneName = ZoneNameOfChart(zone.abbreviation);
    return p;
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
    // The zone's own name, as the time-zone database gives it, cut to what
    // a chart keeps.
    r.zoneName = ZoneNameOfChart(place.zoneAbbreviation);
    return r;
}

}  // namespace vantaro
