/*
 * Turns the gzip-compressed, tab-separated world place list into an in-memory index image and
 * searches it. Load reads the file and FromGzip inflates and checks it. BuildIndexImage then feeds
 * each row to IndexBuilder, which stores each distinct text once. IndexBuilder lays out records,
 * texts, per-place key ranges, keys, keys sorted by text and places sorted by id as 8-byte-aligned
 * sections after a header, which IndexChecksum seals. FromIndex checks a header and points the
 * atlas's arrays into the image, while owner_ keeps the bytes alive. Search folds the typed text,
 * finds names by binary search over the sorted keys, narrows by the pieces after commas, and ranks
 * exact names before names that only begin with it.
 */
#include "atlas/world_atlas.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unordered_map>

#include "atlas/birth_entry_rules.h"
#include "atlas/place_index_format.h"
#include "atlas/text_fold.h"
#include "atlas/zone_list.h"

namespace vantaro {
namespace {

// The place list is about 13 MB uncompressed; anything past this is not ours.
constexpr size_t kMaxPlaceListBytes = size_t{64} << 20;

// Returns the text up to the next tab and moves `row` past it. Fields past the end come back
// empty: "a\tb" gives "a", then "b", then "" from then on.
std::string_view NextField(std::string_view& row) {
    const size_t tab = row.find('\t');
    std::string_view field = row.substr(0, tab);
    row = tab == std::string_view::npos ? std::string_view() : row.substr(tab + 1);
    return field;
}

// Decimal degrees with a fraction ("-74.0060") to arc-seconds, rounded.
bool DegreesToArcSeconds(std::string_view text, int limitDegrees, int& arcSeconds) {
    // The whole text must parse as a finite number within ±limitDegrees, so an empty field fails.
    // The value is rounded half away from zero: -74.0060 gives -266421.6, which becomes -266422.
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value) ||
        std::fabs(value) > limitDegrees) {
        return false;
    }
    arcSeconds = static_cast<int>(std::lround(value * 3600.0));
    return true;
}

// Only spaces and tabs are removed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Cuts a UTF-8 text to `limit` characters.
std::string CutCharacters(std::string_view s, int limit) {
    // Each step passes one lead byte and then its 10xxxxxx continuation bytes, so `n` counts
    // characters: "München" cut to 2 gives "Mü". Trailing blanks and commas are then dropped, so
    // the result can be shorter than the limit: "Paris, Texas" cut to 6 gives "Paris". A limit of
    // zero or less gives an empty text.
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

// Declared ahead so that FromGzip, defined before them, can call them.
std::optional<std::string> BuildIndexImage(std::string_view all, std::string* problem);
void Seal(std::string& image);

}  // namespace

// Reads in 64 KiB chunks and stops once more than kMaxPlaceListBytes are held. FromGzip then
// inflates no more than that many input bytes. Each problem text starts with the path.
std::optional<WorldAtlas> WorldAtlas::Load(const std::string& path, std::string* problem) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (problem) *problem = "the place list " + path + " cannot be opened";
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 16];
    // The read that hits end of file fails but still reports its partial chunk through gcount. The
    // next read returns nothing and ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.append(buffer, static_cast<size_t>(file.gcount()));
        if (bytes.size() > kMaxPlaceListBytes) break;
    }
    // Reaching end of file sets only eof and fail; bad marks a real read error.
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
    // The reason ends up inside the caller's text, for example "the place list P is damaged (bytes
    // after the end of the list); install it again".
    auto damaged = [problem](const std::string& why) -> std::optional<WorldAtlas> {
        if (problem) *problem = "is damaged (" + why + "); install it again";
        return std::nullopt;
    };
    z_stream stream{};
    // 16 + 15: a gzip stream, whose trailer (CRC-32 and length) inflate checks.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return damaged("cannot decompress");
    std::string text;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    // At most kMaxPlaceListBytes of input are offered, which also keeps the count within zlib's
    // uInt.
    stream.avail_in = static_cast<uInt>(std::min(bytes.size(), kMaxPlaceListBytes));
    int status = Z_OK;
    // Each round adds 1 MiB of room, inflates into it and trims what inflate left unused. The loop
    // ends at the end of the stream, on an error, or once the text reaches the cap while the
    // status is still Z_OK.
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
    // The message and the unread input count are taken before inflateEnd ends the stream.
    const std::string message = stream.msg != nullptr ? stream.msg : "";
    // Input left after the end of the stream, such as a second gzip member or junk, is refused
    // below.
    const size_t trailing = stream.avail_in;
    inflateEnd(&stream);
    if (status == Z_BUF_ERROR) return damaged("it ends before its last place");
    if (status == Z_DATA_ERROR) {
        return damaged(message.empty() ? "its compressed data is corrupt" : message);
    }
    // Z_OK here means the size cap stopped the loop. Any other status, for example a dictionary
    // request or a memory error, is reported as "cannot decompress".
    if (status != Z_STREAM_END)
        return damaged(text.size() >= kMaxPlaceListBytes ? "it is too large" : "cannot decompress");
    if (trailing != 0) return damaged("bytes after the end of the list");
    std::string rowProblem;
    std::optional<std::string> image = BuildIndexImage(text, &rowProblem);
    if (!image) return damaged(rowProblem);
    // The inflated text is freed before the image is sealed and checked, so both are not held
    // together any longer than needed.
    text.clear();
    text.shrink_to_fit();
    // The index belongs to this file: its size and its text's CRC-32 and
    // length as the gzip trailer gives them.
    const place_index::Source source = place_index::SourceOfGzip(bytes);
    // The source is written only after BuildIndexImage has sealed the image, so Seal must run
    // again. Without it, FromImage refuses the image because its checksum is wrong.
    std::memcpy(image->data() + offsetof(place_index::Header, sourceBytes), &source, sizeof source);
    Seal(*image);
    std::optional<WorldAtlas> atlas = FromImage(std::make_shared<std::string>(std::move(*image)), &rowProblem);
    if (!atlas) return damaged(rowProblem);
    // A list with a header line and no rows is refused with its own message, not the "is damaged"
    // one.
    if (atlas->empty()) {
        if (problem) *problem = "holds no place";
        return std::nullopt;
    }
    return atlas;
}

namespace {

using place_index::Header;
using place_index::Key;
using place_index::KeyPlace;
using place_index::Record;

// The index of a list as it is built: each text once in `texts`.
class IndexBuilder {
public:
    // texts_ holds entries of a 4-byte length followed by the bytes, and a reference is the offset
    // of the length. Offset 0 holds a zero length, so reference 0 reads as the empty text. Adding
    // "paris" first gives reference 4, and the next new text starts at 13.
    IndexBuilder() { texts_.append(4, '\0'); }  // reference 0: the empty text

    uint32_t Add(std::string_view text) {
        if (text.empty()) return 0;
        // A text already known returns its earlier reference and appends nothing, so equal texts
        // share one reference.
        const auto [it, added] = known_.try_emplace(std::string(text), static_cast<uint32_t>(texts_.size()));
        if (added) {
            const auto length = static_cast<uint32_t>(text.size());
            texts_.append(reinterpret_cast<const char*>(&length), sizeof length);
            texts_.append(text);
        }
        return it->second;
    }
    // Unchecked; only references returned by Add are passed in.
    std::string_view TextAt(uint32_t reference) const {
        uint32_t length = 0;
        std::memcpy(&length, texts_.data() + reference, sizeof length);
        return std::string_view(texts_).substr(reference + sizeof length, length);
    }
    // Checked after each place, so the build stops while every reference still fits in uint32_t.
    bool Full() const { return texts_.size() > (size_t{1} << 31); }

    // The folded names of a place, each once: its name, the ASCII name, the
    // German spelling of its umlauts, then each alternate name.
    void AddPlace(const WorldPlace& p) {
        // The eight raw texts are stored in the order of `texts`, which has to follow the
        // place_index text slots below kFoldedRegion. The folded region and country (first 1000
        // bytes) are what narrowedBy matches against.
        Record r{};
        r.id = p.id;
        r.population = p.population;
        r.latitude = p.latitude;
        r.longitude = p.longitude;
        const std::string_view texts[] = {p.name,    p.asciiName, p.admin1,     p.countryCode,
                                          p.country, p.zoneId,    p.alternates, p.admin1Code};
        for (int t = 0; t < place_index::kFoldedRegion; ++t) r.text[t] = Add(texts[t]);
        r.text[place_index::kFoldedRegion] = Add(FoldPlaceText(p.admin1.substr(0, 1000)));
        r.text[place_index::kFoldedCountry] = Add(FoldPlaceText(p.country.substr(0, 1000)));
        // Keys of this place start at `first`. `add` skips empty folded names and any text this
        // place already has a key for, so one place never has two keys with the same text.
        const size_t first = keys_.size();
        auto add = [this, first](const std::string& folded, int alternate) {
            if (folded.empty()) return;
            const uint32_t text = Add(folded);
            for (size_t k = first; k < keys_.size(); ++k) {
                if (keys_[k].text == text) return;
            }
            keys_.push_back(Key{text, alternate});
        };
        // Own names get alternate -1, and they come first so that search prefers them.
        add(FoldPlaceText(p.name.substr(0, 1000)), -1);
        if (p.asciiName != p.name) add(FoldPlaceText(p.asciiName.substr(0, 1000)), -1);
        add(FoldGermanUmlauts(p.name).substr(0, 1000), -1);
        // `n` counts every alternate, including those skipped as empty or duplicate, so a key's
        // number is the entry's position that AlternateName reads back. At most 1000 alternates
        // are taken.
        int n = 0;
        std::string_view rest = p.alternates;
        while (!rest.empty() && n < 1000) {
            const size_t semi = rest.find(';');
            add(FoldPlaceText(Trim(rest.substr(0, semi)).substr(0, 1000)), n++);
            rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
        }
        // Place i's keys are [firstKey_[i], firstKey_[i+1]); Image appends the closing entry.
        firstKey_.push_back(static_cast<uint32_t>(first));
        records_.push_back(r);
    }

    // Must be called once, after the last AddPlace, since it appends the final firstKey_ entry.
    std::string Image() {
        const size_t placeCount = records_.size();
        firstKey_.push_back(static_cast<uint32_t>(keys_.size()));
        std::vector<KeyPlace> byKey;
        byKey.reserve(keys_.size());
        for (size_t i = 0; i < placeCount; ++i) {
            for (uint32_t k = firstKey_[i]; k < firstKey_[i + 1]; ++k) {
                byKey.push_back(KeyPlace{keys_[k].text, static_cast<uint32_t>(i)});
            }
        }
        // Equal references compare as equal without reading the text, and the sort is stable.
        // Places that share a name therefore stay in list order, the order the search relies on.
        std::stable_sort(byKey.begin(), byKey.end(), [this](const KeyPlace& a, const KeyPlace& b) {
            return a.text != b.text && TextAt(a.text) < TextAt(b.text);
        });
        // Place indices ordered by id, for FindId's binary search. Equal ids keep ascending index
        // order.
        std::vector<uint32_t> byId(placeCount);
        for (size_t i = 0; i < placeCount; ++i) byId[i] = static_cast<uint32_t>(i);
        std::stable_sort(byId.begin(), byId.end(),
                         [this](uint32_t a, uint32_t b) { return records_[a].id < records_[b].id; });

        Header h{};
        std::memcpy(h.magic, place_index::kMagic, sizeof h.magic);
        h.version = place_index::kVersion;
        h.byteOrder = place_index::kByteOrderMark;
        h.placeCount = static_cast<uint32_t>(placeCount);
        h.keyCount = static_cast<uint32_t>(keys_.size());
        const std::string_view sections[place_index::kSectionCount] = {Bytes(records_), texts_,       Bytes(firstKey_),
                                                                       Bytes(keys_),    Bytes(byKey), Bytes(byId)};
        std::string image(sizeof h, '\0');
        for (int s = 0; s < place_index::kSectionCount; ++s) {
            // Each section starts at a multiple of 8: a 13-byte image gets 3 zero bytes and a
            // 16-byte image gets none. The section order here must match the expected sizes that
            // FromIndex computes.
            image.append((8 - image.size() % 8) % 8, '\0');
            h.offset[s] = image.size();
            h.bytes[s] = sections[s].size();
            image.append(sections[s]);
        }
        h.fileBytes = image.size();
        // The header is written last, once every offset and size is known. Its checksum field
        // stays zero until Seal.
        std::memcpy(image.data(), &h, sizeof h);
        return image;
    }

private:
    template <typename T>
    static std::string_view Bytes(const std::vector<T>& v) {
        return std::string_view(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T));
    }

    std::string texts_;
    std::unordered_map<std::string, uint32_t> known_;
    std::vector<Record> records_;
    std::vector<uint32_t> firstKey_;
    std::vector<Key> keys_;
};

// The checksum field written into an image.
void Seal(std::string& image) {
    // IndexChecksum reads the checksum field as zero, so sealing an image again after a header
    // edit gives a value that FromIndex accepts.
    const uint64_t checksum = place_index::IndexChecksum(image);
    std::memcpy(image.data() + offsetof(Header, checksum), &checksum, sizeof checksum);
}

// Parses the list's text into an index image.
std::optional<std::string> BuildIndexImage(std::string_view all, std::string* problem) {
    // The text must start with the expected header line and end with a newline. Every row
    // therefore ends in '\n', and the find inside the loop never returns npos.
    auto refuse = [problem](std::string why) -> std::optional<std::string> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (!all.starts_with("geonameid\t")) return refuse("no header line");
    if (!all.ends_with('\n')) return refuse("the last row is cut short");
    IndexBuilder builder;
    size_t start = all.find('\n') + 1;
    for (size_t line = 2; start < all.size(); ++line) {
        const size_t end = all.find('\n', start);
        std::string_view row = all.substr(start, end - start);
        start = end + 1;
        // A carriage return is stripped, so lists with Windows line ends read the same.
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
        // A row is refused unless all of these hold: the id is a whole positive integer, the name
        // is 1 to 1000 bytes, the zone is non-empty, the country code is exactly two bytes,
        // latitude is within ±90 and longitude within ±180, and population is a whole non-negative
        // integer. An empty row or an empty population field fails. Fields after the twelfth are
        // ignored.
        if (idError != std::errc() || idEnd != id.data() + id.size() || p.id <= 0 || p.name.empty() ||
            p.name.size() > 1000 || p.zoneId.empty() || p.countryCode.size() != 2 ||
            !DegreesToArcSeconds(lat, 90, p.latitude) || !DegreesToArcSeconds(lon, 180, longitudeEast) ||
            popError != std::errc() || popEnd != population.data() + population.size() || p.population < 0) {
            return refuse("row " + std::to_string(line) + " is short or malformed");
        }
        // The list gives east-positive degrees; the atlas keeps west positive, so -74.0060 is
        // stored as 266422.
        p.longitude = -longitudeEast;
        builder.AddPlace(p);
        if (builder.Full()) return refuse("it is too large");
    }
    std::string image = builder.Image();
    // Sealed without a source; FromGzip adds the source and seals again.
    Seal(image);
    return image;
}

}  // namespace

// Folds the image into four 64-bit lanes. Header words go in one by one, rotating over the lanes,
// with the checksum field read as zero. The body goes in as 32-byte blocks, one word per lane;
// leftover whole words go into lane 0. The last 0 to 7 bytes go in as a zero-padded tail, and the
// image size is mixed in before the final shifts and multiply. An empty image skips every loop.
uint64_t place_index::IndexChecksum(std::string_view image) {
    constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
    constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
    auto word = [&image](size_t at) {
        uint64_t w = 0;
        std::memcpy(&w, image.data() + at, sizeof w);
        // The checksum field itself counts as zero.
        return at == offsetof(Header, checksum) ? uint64_t{0} : w;
    };
    auto mix = [](uint64_t lane, uint64_t w) { return std::rotl(lane + w * kPrime2, 31) * kPrime1; };
    uint64_t lane[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
    size_t at = 0;
    // The header's words one by one (its checksum field among them), then
    // the body in blocks of four words.
    for (; at + 8 <= image.size() && at < sizeof(Header); at += 8)
        lane[(at / 8) % 4] = mix(lane[(at / 8) % 4], word(at));
    // Body words are read raw; only the header loop, where the checksum field lies, substitutes
    // zero.
    for (; at + 32 <= image.size(); at += 32) {
        uint64_t w[4];
        std::memcpy(w, image.data() + at, sizeof w);
        for (int i = 0; i < 4; ++i) lane[i] = mix(lane[i], w[i]);
    }
    for (; at + 8 <= image.size(); at += 8) lane[0] = mix(lane[0], word(at));
    uint64_t tail = 0;
    std::memcpy(&tail, image.data() + at, image.size() - at);
    uint64_t h = std::rotl(lane[0], 1) + std::rotl(lane[1], 7) + std::rotl(lane[2], 12) + std::rotl(lane[3], 18);
    h ^= mix(0, tail);
    h ^= image.size() * kPrime1;
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    return h;
}

// Builds from an uncompressed list already in memory. No source is recorded and an empty list is
// not refused. The text is freed once the image exists.
std::optional<WorldAtlas> WorldAtlas::FromText(std::string tsv, std::string* problem) {
    std::optional<std::string> image = BuildIndexImage(tsv, problem);
    if (!image) return std::nullopt;
    tsv.clear();
    tsv.shrink_to_fit();
    return FromImage(std::make_shared<std::string>(std::move(*image)), problem);
}

// The shared string is the owner of the viewed bytes, so the atlas and its copies keep them alive.
std::optional<WorldAtlas> WorldAtlas::FromImage(std::shared_ptr<std::string> image, std::string* problem) {
    const std::string_view bytes = *image;
    return FromIndex(bytes, std::move(image), problem);
}

// The caller's `owner` must keep `image`'s bytes alive, because the atlas points into them instead
// of copying. The checks run in order: size, magic, byte order, version, length, checksum,
// alignment, then each section.
std::optional<WorldAtlas> WorldAtlas::FromIndex(std::string_view image, std::shared_ptr<const void> owner,
                                                std::string* problem) {
    auto refuse = [problem](const char* why) -> std::optional<WorldAtlas> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    if (image.size() < sizeof(Header)) return refuse("it is cut short");
    Header h;
    std::memcpy(&h, image.data(), sizeof h);
    if (std::memcmp(h.magic, place_index::kMagic, sizeof h.magic) != 0) return refuse("it is not a place index");
    if (h.byteOrder != place_index::kByteOrderMark) return refuse("it was made on a machine of another byte order");
    if (h.version != place_index::kVersion) return refuse("it was made by another version of the program");
    if (h.fileBytes != image.size()) return refuse(h.fileBytes > image.size() ? "it is cut short" : "it is too long");
    if (place_index::IndexChecksum(image) != h.checksum) return refuse("its checksum is wrong");
    // Records and the other arrays are read in place through reinterpret_cast, which needs this
    // alignment.
    if (reinterpret_cast<uintptr_t>(image.data()) % alignof(Record) != 0) return refuse("it is not aligned");
    const uint64_t places = h.placeCount;
    const uint64_t keys = h.keyCount;
    // Sizes each section must have from the counts. For example, 3 places need a 16-byte first-key
    // section (4 entries). The text section's size comes from the header itself.
    const uint64_t expected[place_index::kSectionCount] = {
        places * sizeof(Record), h.bytes[place_index::kTexts], (places + 1) * sizeof(uint32_t),
        keys * sizeof(Key),      keys * sizeof(KeyPlace),      places * sizeof(uint32_t)};
    for (int s = 0; s < place_index::kSectionCount; ++s) {
        if (h.offset[s] % 8 != 0 || h.offset[s] < sizeof(Header) || h.offset[s] > image.size() ||
            h.bytes[s] > image.size() - h.offset[s] || h.bytes[s] != expected[s]) {
            return refuse("a section lies outside the file");
        }
    }
    // The text section must hold at least reference 0's length, and its size must fit in uint32_t
    // for the references to reach all of it.
    if (h.bytes[place_index::kTexts] < 4 || h.bytes[place_index::kTexts] > UINT32_MAX) {
        return refuse("a section lies outside the file");
    }
    WorldAtlas atlas;
    atlas.owner_ = std::move(owner);
    atlas.image_ = image;
    atlas.placeCount_ = h.placeCount;
    atlas.keyCount_ = h.keyCount;
    auto at = [&image, &h](int s) { return image.data() + h.offset[s]; };
    atlas.records_ = reinterpret_cast<const Record*>(at(place_index::kRecords));
    atlas.texts_ = image.substr(h.offset[place_index::kTexts], h.bytes[place_index::kTexts]);
    atlas.firstKey_ = reinterpret_cast<const uint32_t*>(at(place_index::kFirstKey));
    atlas.keys_ = reinterpret_cast<const Key*>(at(place_index::kKeys));
    atlas.byKey_ = reinterpret_cast<const KeyPlace*>(at(place_index::kByKey));
    atlas.byId_ = reinterpret_cast<const uint32_t*>(at(place_index::kById));
    return atlas;
}

// Returns an empty text for a reference or length that runs past the text section, instead of
// reading outside it.
std::string_view WorldAtlas::Text(uint32_t reference) const {
    uint32_t length = 0;
    if (texts_.size() < sizeof length || reference > texts_.size() - sizeof length) return {};
    std::memcpy(&length, texts_.data() + reference, sizeof length);
    const size_t start = reference + sizeof length;
    if (length > texts_.size() - start) return {};
    return texts_.substr(start, length);
}

// `index` is not checked; callers pass indices below placeCount_.
std::string_view WorldAtlas::PlaceText(size_t index, int text) const { return Text(records_[index].text[text]); }

// A first-key pair that is reversed or runs past the keys gives the default Range instead of
// reading beyond the keys.
WorldAtlas::Range WorldAtlas::KeysOf(size_t index) const {
    const uint32_t first = firstKey_[index];
    const uint32_t last = firstKey_[index + 1];
    if (first > last || last > keyCount_) return {};
    return {first, last};
}

// An out-of-range index gives a default WorldPlace. The texts view the image, so they live as long
// as the atlas's owner.
WorldPlace WorldAtlas::place(int index) const {
    WorldPlace p;
    if (index < 0 || static_cast<size_t>(index) >= placeCount_) return p;
    const auto i = static_cast<size_t>(index);
    const Record& r = records_[i];
    p.id = r.id;
    p.population = r.population;
    p.latitude = r.latitude;
    p.longitude = r.longitude;
    p.name = PlaceText(i, place_index::kName);
    p.asciiName = PlaceText(i, place_index::kAsciiName);
    p.admin1 = PlaceText(i, place_index::kAdmin1);
    p.countryCode = PlaceText(i, place_index::kCountryCode);
    p.country = PlaceText(i, place_index::kCountry);
    p.zoneId = PlaceText(i, place_index::kZoneId);
    p.alternates = PlaceText(i, place_index::kAlternates);
    p.admin1Code = PlaceText(i, place_index::kAdmin1Code);
    return p;
}

// Scans every place in index order. Only the matching reference and the last non-matching one are
// remembered, so text is compared again only when a place's zone reference differs from both.
std::vector<int> WorldAtlas::PlacesOfZone(std::string_view zoneId) const {
    std::vector<int> found;
    // Each text is kept once, so the places of one zone share one reference.
    uint32_t same = UINT32_MAX;
    uint32_t other = UINT32_MAX;
    for (size_t i = 0; i < placeCount_; ++i) {
        const uint32_t zone = records_[i].text[place_index::kZoneId];
        if (zone == other) continue;
        if (zone != same) {
            if (Text(zone) != zoneId) {
                other = zone;
                continue;
            }
            same = zone;
        }
        found.push_back(static_cast<int>(i));
    }
    return found;
}

// Expects folded text. Binary search finds the first key equal to it, and the equal keys follow
// it. Out-of-range places are skipped, and the result is sorted ascending with each place once.
std::vector<int> WorldAtlas::PlacesNamed(std::string_view folded) const {
    const KeyPlace* end = byKey_ + keyCount_;
    const KeyPlace* k = std::lower_bound(
        byKey_, end, folded, [this](const KeyPlace& key, std::string_view t) { return Text(key.text) < t; });
    std::vector<int> found;
    for (; k != end && Text(k->text) == folded; ++k) {
        if (k->place < placeCount_) found.push_back(static_cast<int>(k->place));
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Returns the n-th semicolon-separated entry, trimmed. Entries are counted the same way AddPlace
// counts them: "Bombay; Mumbai" gives "Mumbai" for 1, and an out-of-range n gives empty.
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
// Matched by prefix against each further piece: "bur" gives MM, and "east" gives both BD and DE.
constexpr CountryName kOtherCountryNames[] = {
    {"ceylon", "LK"},  {"burma", "MM"},         {"persia", "IR"},       {"siam", "TH"},
    {"holland", "NL"}, {"zaire", "CD"},         {"rhodesia", "ZW"},     {"east pakistan", "BD"},
    {"formosa", "TW"}, {"west germany", "DE"},  {"east germany", "DE"}, {"bohemia", "CZ"},
    {"dahomey", "BJ"}, {"upper volta", "BF"},   {"gold coast", "GH"},   {"kampuchea", "KH"},
    {"turkey", "TR"},  {"usa", "US"},           {"america", "US"},      {"united states of america", "US"},
    {"uk", "GB"},      {"great britain", "GB"}, {"britain", "GB"},
};

// Non-empty and ASCII digits only.
bool IsDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Binary search over byId_ for the first position whose record id is not below `id`. An index out
// of range ends the search with nothing. With duplicate ids, the smallest place index wins.
std::optional<int> WorldAtlas::FindId(int64_t id) const {
    size_t low = 0;
    size_t high = placeCount_;
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        const uint32_t index = byId_[mid];
        if (index >= placeCount_) return std::nullopt;
        if (records_[index].id < id) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    if (low < placeCount_ && byId_[low] < placeCount_ && records_[byId_[low]].id == id) {
        return static_cast<int>(byId_[low]);
    }
    return std::nullopt;
}

std::vector<WorldMatch> WorldAtlas::Search(std::string_view text, size_t limit) const {
    return SearchPlaces(text, limit, false);
}

std::vector<WorldMatch> WorldAtlas::SearchEveryPlace(std::string_view text, size_t limit) const {
    return SearchPlaces(text, limit, true);
}

// A limit of 0 gives nothing. Text that is only digits, at most 12 of them, is looked up as an id
// and gives at most one match, marked exact, with no name search. Twelve digits always fit in
// int64_t, so the parse cannot overflow; 13 or more digits fall through to the name search.
std::vector<WorldMatch> WorldAtlas::SearchPlaces(std::string_view text, size_t limit, bool everyPlace) const {
    std::vector<WorldMatch> matches;
    if (limit == 0) return matches;
    if (const std::string_view digits = Trim(text); IsDigits(digits) && digits.size() <= 12) {
        int64_t id = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), id);
        if (const std::optional<int> index = FindId(id)) matches.push_back({*index, {}, true});
        return matches;
    }
    // Splits at commas, trims, drops empty pieces and folds each one: "Springfield, , MO" gives
    // two pieces.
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
    // `whole` rejoins the folded pieces with ", ". It stays empty for a single piece, so the
    // whole-name steps below are skipped.
    if (pieces.size() > 1) {
        for (const std::string& piece : pieces) whole += (whole.empty() ? "" : ", ") + piece;
    }
    const std::string& first = pieces.front();
    // The further pieces that name a country by a former or everyday name.
    std::vector<std::vector<std::string_view>> otherCodes(pieces.size());
    // Piece 0 is the name itself, so only later pieces are looked up in the country table.
    for (size_t p = 1; p < pieces.size(); ++p) {
        for (const CountryName& c : kOtherCountryNames) {
            if (std::string_view(c.folded).starts_with(pieces[p])) otherCodes[p].push_back(c.code);
        }
    }
    // A two-letter piece must equal the place's country code or region code. For a place that has
    // a region code, a two-letter piece matches nothing else, so "mo" cannot match by the start of
    // a region name. Other pieces match the start of the folded region or country, or a former
    // country name from the table.
    auto narrowedBy = [&](size_t i, size_t p) {
        const std::string& piece = pieces[p];
        const std::string_view countryCode = PlaceText(i, place_index::kCountryCode);
        const std::string_view admin1Code = PlaceText(i, place_index::kAdmin1Code);
        if (piece.size() == 2 &&
            (FoldPlaceText(countryCode) == piece || (!admin1Code.empty() && FoldPlaceText(admin1Code) == piece))) {
            return true;
        }
        // Two letters after a US or Canadian place are its state's code
        // ("Springfield, MO" is Missouri, not Montana).
        if (piece.size() == 2 && !admin1Code.empty()) return false;
        if (PlaceText(i, place_index::kFoldedRegion).starts_with(piece) ||
            PlaceText(i, place_index::kFoldedCountry).starts_with(piece)) {
            return true;
        }
        // Last resort: the piece began a former or everyday country name whose code is this
        // place's country.
        return std::find(otherCodes[p].begin(), otherCodes[p].end(), countryCode) != otherCodes[p].end();
    };
    // The places with a name that begins with the first piece (every place
    // whose whole name holds the text is among them), in the list's order,
    // from the sorted names; and those with a name that is the first piece
    // or the whole text, the only ones that can still be listed once the
    // places whose names only begin with it fill the rows.
    std::vector<uint32_t> candidates;
    std::vector<uint32_t> exactOnes;
    if (!everyPlace) {
        const KeyPlace* end = byKey_ + keyCount_;
        // In sorted keys, every key beginning with `typed` lies in one run after lower_bound, so
        // partition_point finds the run's end. With `beginning` false, the run holds only keys
        // equal to `typed`.
        auto range = [this, end](std::string_view typed, bool beginning) {
            const KeyPlace* low = std::lower_bound(
                byKey_, end, typed, [this](const KeyPlace& k, std::string_view t) { return Text(k.text) < t; });
            const KeyPlace* high = std::partition_point(low, end, [this, typed, beginning](const KeyPlace& k) {
                const std::string_view key = Text(k.text);
                return beginning ? key.starts_with(typed) : key == typed;
            });
            return std::make_pair(low, high);
        };
        const auto [low, high] = range(first, true);
        // A small run is sorted and deduplicated. A large one, past placeCount_/16 + 64 entries
        // (6314 for 100000 places), is marked per place instead. Both give ascending place
        // indices, which is list order.
        if (static_cast<size_t>(high - low) <= placeCount_ / 16 + 64) {
            for (const KeyPlace* k = low; k != high; ++k) {
                if (k->place < placeCount_) candidates.push_back(k->place);
            }
            std::sort(candidates.begin(), candidates.end());
            candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        } else {
            // One or two letters: a mark per place instead of a sort.
            std::vector<uint8_t> marked(placeCount_);
            for (const KeyPlace* k = low; k != high; ++k) {
                if (k->place < placeCount_) marked[k->place] = 1;
            }
            for (size_t i = 0; i < placeCount_; ++i) {
                if (marked[i] != 0) candidates.push_back(static_cast<uint32_t>(i));
            }
        }
        // Places with a key equal to the first piece or to the whole text, kept sorted for
        // binary_search. Duplicates do no harm there.
        for (const std::string_view named : {std::string_view(first), std::string_view(whole)}) {
            if (named.empty()) continue;
            const auto [same, after] = range(named, false);
            for (const KeyPlace* k = same; k != after; ++k) exactOnes.push_back(k->place);
        }
        std::sort(exactOnes.begin(), exactOnes.end());
    }
    // Exact names and names that only begin with the text, each group in
    // the list's order (population, largest first).
    std::vector<WorldMatch> exact;
    std::vector<WorldMatch> prefix;
    // SearchEveryPlace skips the sorted keys entirely and checks every place's own keys.
    const size_t count = everyPlace ? placeCount_ : candidates.size();
    for (size_t c = 0; c < count; ++c) {
        const size_t i = everyPlace ? c : candidates[c];
        // Once the prefix group is full, only places that can still be exact are examined; the
        // rest could not be listed anyway.
        if (!everyPlace && prefix.size() >= limit &&
            !std::binary_search(exactOnes.begin(), exactOnes.end(), static_cast<uint32_t>(i))) {
            continue;
        }
        const Range keys = KeysOf(i);
        // The own names come first; of the alternates (shortest first in
        // the list) an exact one, else the first that begins with the text,
        // is shown.
        auto find = [this, keys](std::string_view typed, int& matched, bool& isExact) {
            for (uint32_t k = keys.first; k < keys.last; ++k) {
                const std::string_view key = Text(keys_[k].text);
                if (!key.starts_with(typed)) continue;
                if (key.size() == typed.size()) {
                    matched = keys_[k].alternate;
                    isExact = true;
                    return;
                }
                if (matched == -2) matched = keys_[k].alternate;
            }
        };
        // In find, -2 means no key matched, -1 an own name, and 0 or more an alternate's position.
        // Keys are tried in stored order: the first exact key ends the search, and otherwise the
        // first key that only begins with the text is kept.
        int matched = -2;
        bool isExact = false;
        // A key beginning with the whole comma text, such as a name that holds commas, is taken
        // without narrowing. Only if none matches is the first piece tried, and then every further
        // piece must narrow.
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
        // Exact matches are not capped here; prefix matches stop at `limit`.
        if (!isExact && group.size() >= limit) continue;
        WorldMatch match;
        match.index = static_cast<int>(i);
        match.exact = isExact;
        // Only an alternate match gets a name, which MatchText shows in parentheses.
        if (matched >= 0) match.matchedName = AlternateName(place(match.index), matched);
        group.push_back(std::move(match));
    }
    // A place found by another name of it comes before a place of that
    // very name only when it is at least ten times as populous: a city's
    // common exonym outranks a small namesake ("Lemberg" is Lviv, not the
    // village in the Palatinate), an odd old name of a small town does not
    // ("Jackson, Georgia" stays Jackson, not Byron once called so).
    auto weight = [this](const WorldMatch& m) {
        // With a limit of ten: a city of 700000 found by an old name weighs 70000. It outranks a
        // namesake village of 2000 but not one of 100000. The stable sort keeps list order for
        // equal weights.
        const int64_t population = records_[static_cast<size_t>(m.index)].population;
        return m.matchedName.empty() ? population : population / 10;
    };
    std::stable_sort(exact.begin(), exact.end(),
                     [&weight](const WorldMatch& a, const WorldMatch& b) { return weight(a) > weight(b); });
    // Exact matches are cut to the limit first, and prefix matches fill what is left: 3 exact
    // matches leave room for up to 197 prefix matches out of 200.
    if (exact.size() > limit) exact.resize(limit);
    matches = std::move(exact);
    for (WorldMatch& m : prefix) {
        if (matches.size() >= limit) break;
        matches.push_back(std::move(m));
    }
    return matches;
}

// Tries "name, region", then "name, region code", then "name, country code", skipping empty parts
// and taking the first that fits. For limit 20, "Springfield, Missouri" (21 characters) is too
// long and "Springfield, MO" fits. If none fits, the name alone is cut.
std::string FitPlaceText(const WorldPlace& place, int limit) {
    for (const std::string_view region : {place.admin1, place.admin1Code, place.countryCode}) {
        if (region.empty()) continue;
        std::string text = std::string(place.name) + ", " + std::string(region);
        if (CharacterCount(text) <= limit) return text;
    }
    return CutCharacters(place.name, limit);
}

// Gives "name (matched name), region, country". The region is left out when empty; the country
// part is always appended.
std::string MatchText(const WorldPlace& place, const WorldMatch& match) {
    std::string text(place.name);
    if (!match.matchedName.empty()) text += " (" + match.matchedName + ")";
    if (!place.admin1.empty()) text += ", " + std::string(place.admin1);
    text += ", " + std::string(place.country);
    return text;
}

// Coordinates are rounded to arc-minutes; the zone's minutes and its abbreviation come from the
// resolution.
ChartPlace ChartPlaceOf(const WorldPlace& place, const ZoneResolution& zone, int placeLimit) {
    ChartPlace p;
    p.place = FitPlaceText(place, placeLimit);
    p.longitude = ArcSecondsToMinutes(place.longitude);
    p.latitude = ArcSecondsToMinutes(place.latitude);
    p.zone = zone.zone;
    p.zoneName = ZoneNameOfChart(zone.abbreviation);
    return p;
}

// Rounds half away from zero on both sides: 90 gives 2, 89 gives 1, and -90 gives -2.
int ArcSecondsToMinutes(int arcSeconds) {
    return arcSeconds >= 0 ? (arcSeconds + 30) / 60 : -((-arcSeconds + 30) / 60);
}

std::optional<OutsideAtlasReading> ReadOutsideAtlasPlace(const OutsideAtlasPlace& place, int placeLimit) {
    OutsideAtlasReading r;
    r.longitude = ArcSecondsToMinutes(place.longitude);
    // A longitude that rounds to 33333 minutes gives no reading.
    if (r.longitude == 33333) return std::nullopt;
    r.latitude = ArcSecondsToMinutes(place.latitude);
    std::string text = place.city;
    if (!place.region.empty()) text += ", " + place.region;
    r.place = CutCharacters(text, placeLimit);
    // Kind 5 subtracts 450 and kind 4 leaves the zone as it is. Any other kind subtracts kind
    // times 900: zone 4500 of kind 1 becomes 3600.
    int z = place.zone;
    if (place.zoneKind == 5) {
        z -= 450;
    } else if (place.zoneKind != 4) {
        z -= place.zoneKind * 900;
    }
    // Integer division truncates toward zero: 3600 gives 240 and 3610 also gives 240.
    r.zone = z / 15;
    // The zone's own name, as the time-zone database gives it, cut to what
    // a chart keeps.
    r.zoneName = ZoneNameOfChart(place.zoneAbbreviation);
    return r;
}

}  // namespace vantaro
