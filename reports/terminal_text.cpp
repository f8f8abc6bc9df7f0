#include "reports/terminal_text.h"

#include <cstdint>
#include <cstdio>

namespace vantaro {
namespace {

// Length of the well-formed UTF-8 character starting at `i` (1..4), or 0
// when the bytes there are not one (a stray continuation byte, an overlong
// form, a surrogate, a value above U+10FFFF or a cut-off sequence).
size_t Utf8Length(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t b0 = byte(i);
    if (b0 < 0x80) return 1;
    size_t length = 0;
    uint8_t low = 0x80;  // range of the second byte
    uint8_t high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (s.size() - i < length) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

void Append(std::string& out, const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

bool KeptAsIs(uint8_t c, ControlEscape mode) {
    switch (mode) {
        case ControlEscape::kLine: return false;
        case ControlEscape::kLines: return c == '\n' || c == '\t';
        case ControlEscape::kJson: return c == '\n' || c == '\t' || c == '\r';
    }
    return false;
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text, ControlEscape mode) {
    const bool json = mode == ControlEscape::kJson;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<uint8_t>(text[i]);
        const size_t length = Utf8Length(text, i);
        if (length == 0) {
            if (json) {
                out += "\\ufffd";
            } else {
                Append(out, "\\x%02x", c);
            }
            ++i;
        } else if (length == 1 && (c < 0x20 || c == 0x7F)) {
            if (KeptAsIs(c, mode)) {
                out += static_cast<char>(c);
            } else {
                Append(out, json ? "\\u%04x" : "\\x%02x", c);
            }
            ++i;
        } else if (length == 2 && c == 0xC2 && static_cast<uint8_t>(text[i + 1]) <= 0x9F) {
            // U+0080..U+009F: the C1 controls (0x9B alone starts a terminal
            // command as ESC [ does).
            Append(out, "\\u%04x", static_cast<uint8_t>(text[i + 1]));
            i += 2;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace vantaro
