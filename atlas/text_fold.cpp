/*
 * Folds UTF-8 place text for comparison. ASCII bytes are lowercased one at a time. Other
 * characters are decoded and tried first against the caller's special rule, then against the
 * sorted fold table. Combining marks U+0300..U+036F are dropped, and anything else is copied as
 * its original bytes. The German variant uses the special rule to spell umlauts out.
 */
#include "atlas/text_fold.h"

#include <algorithm>

namespace vantaro {
namespace {

// Decodes one UTF-8 character at `i`; a malformed byte stands for itself.
char32_t Decode(std::string_view s, size_t& i) {
    // A malformed lead or continuation byte returns U+FFFD but advances only one byte. FoldInto
    // then copies that single raw byte unless the table maps U+FFFD.
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = c;
    if (c >= 0xC0 && c < 0xE0) {
        extra = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c < 0xF0) {
        extra = 2;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c < 0xF8) {
        extra = 3;
        cp = c & 0x07;
    }
    if (extra == 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((d & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// The binary search needs kFoldTable sorted by ascending codePoint.
const char* FoldOf(char32_t cp) {
    const FoldEntry* end = kFoldTable + kFoldTableSize;
    const FoldEntry* it = std::lower_bound(kFoldTable, end, cp,
                                           [](const FoldEntry& e, char32_t v) { return e.codePoint < v; });
    return it != end && it->codePoint == cp ? it->folded : nullptr;
}

template <typename Special>
void FoldInto(std::string& out, std::string_view s, Special special) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c));
            ++i;
            continue;
        }
        const size_t start = i;
        const char32_t cp = Decode(s, i);
        // The special rule goes before the table, so an umlaut yields "ae" rather than its plain
        // fold.
        if (const char* german = special(cp)) {
            out += german;
        } else if (const char* folded = FoldOf(cp)) {
            out += folded;
        } else if (cp >= 0x0300 && cp <= 0x036F) {
            // A combining mark of a decomposed name: dropped with the diacritics.
        } else {
            // The source bytes are copied rather than `cp` re-encoded, so unmapped characters pass
            // through unchanged.
            out.append(s.substr(start, i - start));
        }
    }
}

template <typename Special>
std::string Fold(std::string_view s, Special special) {
    std::string out;
    // This is only a starting size: a fold can be longer than its source, as in "ß" to "ss".
    out.reserve(s.size());
    FoldInto(out, s, special);
    return out;
}

}  // namespace

std::string FoldPlaceText(std::string_view utf8) {
    return Fold(utf8, [](char32_t) -> const char* { return nullptr; });
}

void AppendFolded(std::string& out, std::string_view utf8) {
    FoldInto(out, utf8, [](char32_t) -> const char* { return nullptr; });
}

std::string FoldGermanUmlauts(std::string_view utf8) {
    bool umlaut = false;
    std::string out = Fold(utf8, [&umlaut](char32_t cp) -> const char* {
        switch (cp) {
            case 0xC4:
            case 0xE4: umlaut = true; return "ae";
            case 0xD6:
            case 0xF6: umlaut = true; return "oe";
            case 0xDC:
            case 0xFC: umlaut = true; return "ue";
            default: return nullptr;
        }
    });
    // It is empty when no umlaut was met, because the result would then equal FoldPlaceText's.
    return umlaut ? out : std::string();
}

}  // namespace vantaro
