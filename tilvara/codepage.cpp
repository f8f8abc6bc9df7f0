/*
 * Converts between the code page's single bytes and UTF-8 by way of code points. Bytes 0x80..0x9F
 * take their code points from a 32-entry table, and every other byte is its own code point.
 * Decoding checks each UTF-8 sequence and writes '?' for malformed input or for characters that no
 * byte holds.
 */
#include "tilvara/codepage.h"

namespace tilvara {
namespace {

// Code points of the bytes 0x80..0x9F; the others equal their byte.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Only the 0x80..0x9F range goes through the table; every other byte's code point equals its own
// value.
char32_t CodePointOf(unsigned char byte) { return (byte >= 0x80 && byte < 0xA0) ? kHigh[byte - 0x80] : byte; }

// The byte of a code point, or -1.
int ByteOf(char32_t cp) {
    // Code points that equal their byte return at once. Any other code point is searched linearly
    // in the table, and -1 means no byte holds it; that includes a code point in 0x80..0x9F that
    // the table lacks.
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == cp) return 0x80 + i;
    }
    return -1;
}

// Standard UTF-8 encoding, with the byte count chosen by range. For example, U+00E9 is below
// 0x800, so it becomes 0xC3 (0xC0 | 3) followed by 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Every input byte yields at least one output byte, so the input size is a lower bound for the
    // reservation.
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        size_t length = 0;
        char32_t cp = 0;
        // A stray continuation byte (10xxxxxx) or a lead byte of 0xF8 and above leaves `length` at
        // 0, which marks it invalid below.
        if (b0 < 0x80) {
            length = 1;
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            length = 2;
            cp = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            length = 3;
            cp = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            length = 4;
            cp = b0 & 0x07;
        }
        // A sequence cut short by the end of the string is invalid before any continuation byte is
        // read.
        bool valid = length > 0 && i + length <= s.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms and surrogates are malformed too.
        constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        // kLeast is indexed by sequence length. For example, C0 80 decodes to 0, which is below
        // 0x80, so it is an overlong form and rejected.
        if (valid && (cp < kLeast[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000))) valid = false;
        // Only one byte is consumed, so the continuation bytes that follow are each read again and
        // each becomes its own '?'.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        const int byte = ByteOf(cp);
        // A well-formed character that no byte holds consumes its whole sequence and gives a
        // single '?'.
        out += byte < 0 ? '?' : static_cast<char>(byte);
        i += length;
    }
    return out;
}

// The code point is kept as UTF-8 only when ByteOf finds a byte for it, so the result would
// survive a later Utf8ToCp1252.
std::string CodePointViaCp1252(char32_t cp) {
    std::string out;
    if (ByteOf(cp) < 0) {
        out += '?';
    } else {
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace tilvara
