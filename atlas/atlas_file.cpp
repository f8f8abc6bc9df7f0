/*
 * Turns atlas file bytes into UTF-8 lines, searches and looks up places in those lines, parses one
 * quoted line into a PlaceRecord, and appends the personal atlas's lines. SearchAtlas and
 * LookUpPlace read through ReadAtlas, which maps file errors to AtlasMessage values and splits the
 * bytes with AtlasLines. A search keeps each matching line whole in an AtlasEntry, and
 * PlaceOfEntry parses that line only when a row is chosen. Zones are stored in hundredths of an
 * hour in files and in minutes in records, so reading and writing convert with the same rounding
 * helper.
 */
#include "atlas/atlas_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "atlas/text_fold.h"
#include "base/file_access.h"
#include "base/text_encoding.h"

namespace vantaro {
namespace {

// Rounds num/den to the nearest integer, halves away from zero; den > 0.
int RoundDiv(int num, int den) {
    // For example, 150/100 gives (150+50)/100 = 2 and -150/100 gives -((150+50)/100) = -2. The
    // magnitude is rounded, not the signed value, because plain integer division truncates toward
    // zero.
    const int half = den / 2;
    return num >= 0 ? (num + half) / den : -((-num + half) / den);
}

// True for any valid sequence, including pure ASCII. In that case multibyte stays false, so the
// caller can tell ASCII-only text from text that really uses UTF-8.
bool IsValidUtf8WithMultibyte(std::string_view s, bool& multibyte) {
    multibyte = false;
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            extra = 3;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra, so that index must exist. A sequence cut
        // off by the end of the text is invalid.
        if (i + static_cast<size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) return false;
        }
        multibyte = true;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// A decimal integer with optional blanks around it and an optional sign.
bool ParseInteger(std::string_view text, bool allowSign, int lo, int hi, int& value) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (allowSign && i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t digitsStart = i;
    long magnitude = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Capping the magnitude keeps a long digit run from overflowing. Leading zeros do not grow
        // it, so "0000007" still parses as 7.
        if (magnitude > 100000) return false;
        ++i;
    }
    // A lone sign or only blanks gives no digits and fails. Only spaces count as blanks here, so a
    // tab makes the number malformed.
    if (i == digitsStart) return false;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return false;
    const long v = negative ? -magnitude : magnitude;
    if (v < lo || v > hi) return false;
    value = static_cast<int>(v);
    return true;
}

// The double-quoted fields of a line, by position.  False when a quote is
// not closed or something other than blanks and one comma stands between
// two fields.
bool SplitQuotedFields(std::string_view line, std::vector<std::string_view>& fields) {
    // An empty or all-blank line gives true with no fields. A comma after the last field is
    // accepted, which is how FormatPersonalLine writes lines. Two commas in a row fail, because
    // the next field must open with a quote.
    size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i == line.size()) return true;
        if (line[i] != '"') return false;
        const size_t close = line.find('"', i + 1);
        if (close == std::string_view::npos) return false;
        // The fields are views into `line` and stay valid only while the caller's line lives. A
        // field cannot contain a double quote.
        fields.push_back(line.substr(i + 1, close - i - 1));
        i = close + 1;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i == line.size()) return true;
        if (line[i] != ',') return false;
        ++i;
    }
}

bool EqualsLetter(std::string_view field, char upper) {
    size_t a = 0, b = field.size();
    while (a < b && field[a] == ' ') ++a;
    while (b > a && field[b - 1] == ' ') --b;
    // Upper + 32 is the ASCII lower case, so "e" and " E " both match. Any other text, including
    // an empty field, does not match, and the caller then treats the place as west or north.
    return b - a == 1 && (field[a] == upper || field[a] == upper + ('a' - 'A'));
}

std::string FirstCharacters(std::string_view utf8, size_t count) {
    size_t i = 0, n = 0;
    // Counts code points by skipping continuation bytes. For example, "ABCD" with a count of 3
    // gives "ABC", and a two-byte letter counts once.
    while (i < utf8.size() && n < count) {
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
        ++n;
    }
    return std::string(utf8.substr(0, i));
}

std::string NameOfLine(std::string_view line) {
    // The caller has checked the opening quote.
    const size_t close = line.find('"', 1);
    // With no closing quote the rest of the line is the name.
    return std::string(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

bool EndsWith(const std::string& s, std::string_view tail) {
    // The comparison is case-sensitive, so "Atlas.VTA" does not end in ".vta".
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string AtlasMessageText(AtlasMessage message, const std::string& atlasFile) {
    switch (message) {
        case AtlasMessage::kNone: return {};
        case AtlasMessage::kPleaseSelectAtlas: return "Please Select Atlas";
        case AtlasMessage::kCouldNotOpen: return "Couldn't Open:\n" + atlasFile;
        case AtlasMessage::kMalformed: return "Malformed Atlas file";
        case AtlasMessage::kCityNotFound: return "City Not Found";
        case AtlasMessage::kErrorReading: return "Error Reading File";
        case AtlasMessage::kErrorWriting: return "Error Writing File";
        case AtlasMessage::kNoAtlasSelected: return "No Atlas Selected";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

// For example, -550 hundredths gives RoundDiv(-33000, 100) = -330 minutes, and
// ZoneHundredthsFromMinutes(-330) gives -33000/60 = -550 back.
int ZoneMinutesFromHundredths(int hundredths) { return RoundDiv(hundredths * 60, 100); }

int ZoneHundredthsFromMinutes(int minutes) { return RoundDiv(minutes * 100, 60); }

// Only `place.atlasFile` is read from the input. On failure `place` is left untouched, because the
// record is built in `r` and moved in only at the end.
bool ParseAtlasLine(std::string_view line, PlaceRecord& place) {
    if (line.empty() || line[0] != '"') return false;
    std::vector<std::string_view> f;
    // Fields after the tenth are ignored. The hemisphere fields 2 and 5 are not validated, only
    // compared with E and S.
    if (!SplitQuotedFields(line, f) || f.size() < 9) return false;
    int lonDeg = 0, lonMin = 0, latDeg = 0, latMin = 0, zone = 0;
    if (!ParseInteger(f[1], false, 0, 179, lonDeg) || !ParseInteger(f[3], false, 0, 59, lonMin) ||
        !ParseInteger(f[4], false, 0, 89, latDeg) || !ParseInteger(f[6], false, 0, 59, latMin) ||
        !ParseInteger(f[7], true, -2400, 2400, zone)) {
        return false;
    }
    PlaceRecord r;
    r.place = std::string(f[0]);
    const int lon = lonDeg * 60 + lonMin;
    const int lat = latDeg * 60 + latMin;
    // West and north are positive. For example, 77 deg 35 min E gives -(77*60+35) = -4655.
    r.longitude = EqualsLetter(f[2], 'E') ? -lon : lon;
    r.latitude = EqualsLetter(f[5], 'S') ? -lat : lat;
    r.zone = ZoneMinutesFromHundredths(zone);
    std::string_view abbr = f[8];
    while (!abbr.empty() && abbr.back() == ' ') abbr.remove_suffix(1);
    // Only trailing spaces are trimmed from the abbreviation, and it is cut to three characters,
    // not bytes.
    r.zoneName = FirstCharacters(abbr, 3);
    if (f.size() >= 10) {
        std::string_view id = f[9];
        while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
        while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
        r.zoneId = std::string(id);
    }
    r.atlasFile = place.atlasFile;
    place = std::move(r);
    return true;
}

std::vector<std::string> AtlasLines(std::string_view bytes) {
    bool utf8 = false;
    // A byte-order mark forces UTF-8 even when the rest would not validate.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
        utf8 = true;
    } else {
        bool multibyte = false;
        // Pure ASCII text is not treated as UTF-8, so it goes through the Windows-1252 conversion.
        utf8 = IsValidUtf8WithMultibyte(bytes, multibyte) && multibyte;
    }
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        // A final "\n" ends the loop with start equal to the size, so no empty last line is added.
        // Empty lines in the middle are kept, and the search later reports them as malformed.
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view raw = bytes.substr(start, end - start);
        while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        lines.push_back(utf8 ? std::string(raw) : Cp1252ToUtf8(raw));
        start = end + 1;
    }
    // Only trailing lines made of spaces, tabs or carriage returns are dropped. A blank line
    // followed by a real line stays.
    while (!lines.empty()) {
        const std::string& last = lines.back();
        if (last.find_first_not_of(" \t\r") != std::string::npos) break;
        lines.pop_back();
    }
    return lines;
}

std::string FoldCaseLatin(std::string_view utf8) {
    std::string out(utf8);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00C0..U+00DE (except U+00D7) are the capitals of U+00E0..U+00FE.
            const auto d = static_cast<unsigned char>(out[i + 1]);
            // Only the second byte changes. For example, "É" (C3 89) becomes "é" (C3 A9), and C3
            // 97 (the multiplication sign) has no lower case and is left alone.
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            // Skips the continuation byte so that it is not examined again as a character of its
            // own.
            ++i;
        }
    }
    return out;
}

std::string AtlasPath(const std::string& folder, const std::string& atlasFile) {
    // Only a trailing '/' is recognised. Any other folder gets one added, for example "maps" + "/"
    // + "x.vta".
    if (folder.empty()) return atlasFile;
    if (folder.back() == '/') return folder + atlasFile;
    return folder + "/" + atlasFile;
}

AtlasSearch SearchAtlasLines(const std::vector<std::string>& lines, const std::string& prefix) {
    AtlasSearch search;
    // Case and diacritics folded, as the world atlas does: "Zurich" and
    // "Zuerich" find Zürich, "Sao Paulo" finds São Paulo.
    const std::string folded = FoldPlaceText(prefix);
    for (const std::string& line : lines) {
        // The search stops at the first malformed line, keeping the entries already found and
        // reporting kMalformed.
        if (line.empty() || line[0] != '"') {
            search.message = AtlasMessage::kMalformed;
            return search;
        }
        std::string name = NameOfLine(line);
        // An empty folded prefix lists every line. Otherwise a name matches when either of its two
        // folded forms begins with the folded prefix.
        if (folded.empty() || FoldPlaceText(name).starts_with(folded) || FoldGermanUmlauts(name).starts_with(folded)) {
            search.entries.push_back({std::move(name), line});
        }
    }
    // An empty prefix never gives "City Not Found", even for a file with no places.
    if (!folded.empty() && search.entries.empty()) search.message = AtlasMessage::kCityNotFound;
    return search;
}

namespace {

struct AtlasRead {
    AtlasMessage message = AtlasMessage::kNone;
    std::vector<std::string> lines;
};

AtlasRead ReadAtlas(const std::string& folder, const std::string& atlasFile) {
    AtlasRead read;
    const FileBytes file = ReadWholeFile(AtlasPath(folder, atlasFile));
    // Only a failure to open gives the message with the file name. Every other read failure gives
    // the generic reading error.
    if (file.error == FileError::kCannotOpen) {
        read.message = AtlasMessage::kCouldNotOpen;
    } else if (file.error != FileError::kNone) {
        read.message = AtlasMessage::kErrorReading;
    } else {
        read.lines = AtlasLines(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
    }
    return read;
}

}  // namespace

AtlasSearch SearchAtlas(const std::string& folder, const std::string& atlasFile, const std::string& prefix) {
    AtlasSearch search;
    // A ".db" name is refused before any read, and the check is case-sensitive like EndsWith.
    if (atlasFile.empty() || EndsWith(atlasFile, ".db")) {
        search.message = AtlasMessage::kPleaseSelectAtlas;
        return search;
    }
    // Drops the last four characters, so "World.vta" gives "World". A name of four characters or
    // fewer gives an empty name.
    const std::string atlasName = atlasFile.size() > 4 ? atlasFile.substr(0, atlasFile.size() - 4) : std::string();
    AtlasRead read = ReadAtlas(folder, atlasFile);
    if (read.message != AtlasMessage::kNone) {
        search.message = read.message;
        search.atlasName = atlasName;
        return search;
    }
    search = SearchAtlasLines(read.lines, prefix);
    search.atlasName = atlasName;
    return search;
}

AtlasLookup PlaceOfEntry(const AtlasEntry& entry, const std::string& atlasFile) {
    AtlasLookup lookup;
    PlaceRecord place;
    place.atlasFile = atlasFile;
    // The entry's name is not used; only its line is parsed, so duplicate names still resolve to
    // the chosen row.
    if (!ParseAtlasLine(entry.line, place)) {
        lookup.message = AtlasMessage::kMalformed;
        return lookup;
    }
    lookup.place = std::move(place);
    return lookup;
}

AtlasLookup LookUpPlace(const std::string& folder, const std::string& atlasFile, const std::string& name) {
    // Any name not ending in ".vta", including an empty one, falls back to "atlas.vta", and that
    // name is stamped on the record.
    const std::string file = EndsWith(atlasFile, ".vta") ? atlasFile : "atlas.vta";
    AtlasRead read = ReadAtlas(folder, file);
    AtlasLookup lookup;
    if (read.message != AtlasMessage::kNone) {
        lookup.message = read.message;
        return lookup;
    }
    // This is an exact match after Latin case folding, unlike the search's prefix folding. So
    // "Zurich" does not find "Zürich" here.
    const std::string folded = FoldCaseLatin(name);
    for (const std::string& line : read.lines) {
        if (line.empty() || line[0] != '"') {
            lookup.message = AtlasMessage::kMalformed;
            return lookup;
        }
        // The first equal name wins. If that line fails to parse, the result is kMalformed, and a
        // malformed line before it stops the lookup too.
        if (FoldCaseLatin(NameOfLine(line)) == folded) return PlaceOfEntry({name, line}, file);
    }
    return lookup;
}

std::vector<std::string> ListAtlasFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    // Any error, whether opening the folder, advancing, or testing the entry type, ends the
    // listing silently and keeps the names found so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (EndsWith(name, ".vta") && it->is_regular_file(ec)) names.push_back(name);
    }
    // Sorted by byte value, so upper-case names come before lower-case ones.
    std::sort(names.begin(), names.end());
    return names;
}

std::string FormatPersonalLine(const PersonalPlace& p) {
    // Double quotes and line breaks inside a field would break the one-line quoted format that
    // SplitQuotedFields reads back, so they are replaced.
    auto quoted = [](std::string_view text) {
        std::string s(text);
        std::replace(s.begin(), s.end(), '"', '\'');
        std::replace(s.begin(), s.end(), '\r', ' ');
        std::replace(s.begin(), s.end(), '\n', ' ');
        return "\"" + s + "\",";
    };
    std::string line;
    line += quoted(p.place);
    line += quoted(std::to_string(p.longitudeDegrees));
    line += quoted(p.east ? "E" : "W");
    line += quoted(std::to_string(p.longitudeMinutes));
    line += quoted(std::to_string(p.latitudeDegrees));
    line += quoted(p.south ? "S" : "N");
    line += quoted(std::to_string(p.latitudeMinutes));
    // The zone is written in hundredths of an hour, for example -330 minutes as "-550". No field
    // is range-checked here.
    line += quoted(std::to_string(ZoneHundredthsFromMinutes(p.zone)));
    line += quoted(FirstCharacters(p.zoneName, 3));
    // The tenth field is written only when present, so files without zone ids stay nine fields
    // wide.
    if (!p.zoneId.empty()) line += quoted(p.zoneId);
    // Conversion happens on the whole line, after quoting, and CR LF is added after the
    // conversion.
    return Utf8ToCp1252(line) + "\r\n";
}

AtlasMessage AppendPersonalPlace(const std::string& folder, const PersonalPlace& place) {
    std::error_code ec;
    // A failure to create the folder is ignored here and shows up as a failed append instead.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    const std::string line = FormatPersonalLine(place);
    const WriteOutcome outcome = AppendAsNewLine(AtlasPath(folder, kPersonalAtlasName),
                                                 std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    // Every append failure collapses into kErrorWriting.
    return outcome.error == FileError::kNone ? AtlasMessage::kNone : AtlasMessage::kErrorWriting;
}

}  // namespace vantaro
