/*
 * Converts between Windows-1252 bytes, UTF-8 and UTF-16LE by way of code points. Bytes 0x80..0x9F
 * map through the 32-entry table, every other byte is its own code point, and the reverse lookup
 * searches that same table. Utf8ToCp1252 decodes each UTF-8 sequence by hand and writes '?' for
 * anything it cannot decode or map. The UTF-16 path also goes through the code page, so its UTF-8
 * output only holds characters that the code page can store.
 */
#include "base/text_encoding.h"

namespace vantaro {

namespace {

// Code points of the bytes 0x80..0x9F; every other byte is its own code point.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80..0x87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88..0x8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90..0x97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98..0x9F
};

// Picks 1 to 4 bytes by the code point's range. For example, 0xE9 is below 0x800, so it gives
// 0xC0|(0xE9>>6) = 0xC3 and then 0x80|(0xE9&0x3F) = 0xA9. There is no check for surrogates or for
// values past 0x10FFFF; the callers in this file only pass results of Cp1252ToCodePoint.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// A code point with no byte in the code page is written as a single '?'.
void AppendCp1252(std::string& out, char32_t cp) {
    const int b = CodePointToCp1252(cp);
    out.push_back(b < 0 ? '?' : static_cast<char>(static_cast<unsigned char>(b)));
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// Below 0x80 and 0xA0..0xFF map to themselves. Anything else is found by scanning the table, and a
// match at index i gives byte 0x80 + i. A code point not in the table, including a value in
// 0x80..0x9F that the table lacks, gives -1.
int CodePointToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == cp) return 0x80 + i;
    }
    return -1;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // This reserve is a lower bound: each byte from 0x80 up grows to 2 or 3 UTF-8 bytes.
    out.reserve(bytes.size());
    for (const char c : bytes) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    const size_t n = utf8.size();
    while (i < n) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        // Length and smallest code point of the sequence this lead byte opens.
        int length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        // Lead bytes 0xC0, 0xC1 and 0xF5..0xFF, and stray continuation bytes 0x80..0xBF, match no
        // branch and leave length at 0, so the check below marks them invalid.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1Fu;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0Fu;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07u;
            minimum = 0x10000;
        }
        // A sequence cut short by the end of the string is invalid.
        bool valid = length > 0 && i + static_cast<size_t>(length) <= n;
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((next & 0xC0u) != 0x80u) {
                valid = false;
            } else {
                // Each continuation byte adds six bits. For example, C3 A9 starts at 0x3 and gives
                // (0x3<<6)|0x29 = 0xE9.
                cp = (cp << 6) | (next & 0x3Fu);
            }
        }
        // This rejects overlong forms (E0 80 80 decodes to 0, below the minimum 0x800), values
        // past U+10FFFF that an F4 lead can reach, and surrogates.
        if (valid && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (!valid) {
            out.push_back('?');
            ++i;
            continue;
        }
        AppendCp1252(out, cp);
        i += static_cast<size_t>(length);
    }
    return out;
}

std::string Utf16LeToUtf8ViaCp1252(std::span<const uint8_t> bytes) {
    std::string out;
    // The integer division drops an odd trailing byte.
    const size_t units = bytes.size() / 2;
    for (size_t i = 0; i < units; ++i) {
        const char32_t u = static_cast<char32_t>(bytes[2 * i]) | (static_cast<char32_t>(bytes[2 * i + 1]) << 8);
        // When a high surrogate has a unit after it, one '?' is written whether or not that unit
        // is a low surrogate, and a low surrogate is skipped as well. A high surrogate in the last
        // unit, or a lone low surrogate, goes on to CodePointToCp1252, finds no match and also
        // becomes '?'.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const char32_t next = static_cast<char32_t>(bytes[2 * i + 2]) |
                                  (static_cast<char32_t>(bytes[2 * i + 3]) << 8);
            if (next >= 0xDC00 && next <= 0xDFFF) ++i;  // a pair: one character outside the code page
            out.push_back('?');
            continue;
        }
        const int b = CodePointToCp1252(u);
        if (b < 0) {
            out.push_back('?');
        } else {
            // The unit goes through its byte and back, so only characters that the code page holds
            // reach the output.
            AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(b)));
        }
    }
    return out;
}

}  // namespace vantaro
