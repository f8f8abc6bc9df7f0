/*
 * Checks conversion between a single-byte code page and UTF-8, in both directions and from
 * UTF-16LE. All 256 byte values must survive a round trip, chosen bytes must map to their
 * characters both ways, and anything the code page cannot hold must become question marks.
 */
#include "base/text_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantaro {
namespace {

TEST(TextEncoding, EveryByteSurvivesTheTripThroughUtf8) {
    std::string all;
    // Every byte from 0 to 255 is included, unassigned slots too, so each must map to some
    // character and back; 0x81, for example, maps to U+0081.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(TextEncoding, NarrowBytesMapToTheirCharacters) {
    struct Case {
        const char* label;
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {"letter", 0x41, "A"},           {"euro sign", 0x80, "\u20AC"},
        {"e acute", 0xE9, "\u00E9"},     {"y diaeresis capital", 0x9F, "\u0178"},
        {"right quote", 0x92, "\u2019"}, {"unassigned 0x81", 0x81, "\u0081"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << c.label;
        EXPECT_EQ(Utf8ToCp1252(c.utf8), std::string(1, static_cast<char>(c.byte))) << c.label;
    }
}

TEST(TextEncoding, CharactersWithoutNarrowFormBecomeQuestionMarks) {
    struct Case {
        const char* label;
        std::string utf8;
        std::string narrow;
    };
    // A valid character with no narrow form gives one '?', whatever its length: a four-byte emoji
    // gives one. Each malformed byte gives its own '?': the three-byte encoded surrogate gives
    // three.
    const Case cases[] = {
        {"Devanagari", "\u0935\u0947\u0926", "???"},       {"four-byte character", "a\U0001F600b", "a?b"},
        {"stray continuation byte", "a\x80z", "a?z"},      {"overlong slash", "\xC0\xAF", "??"},
        {"cut sequence at the end", "ok\xE2\x82", "ok??"}, {"encoded surrogate", "\xED\xA0\x80", "???"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.narrow) << c.label;
}

TEST(TextEncoding, WideTextGoesThroughTheNarrowCodePage) {
    // Packs each 16-bit unit low byte first, so 0x20AC becomes the bytes AC 20.
    const auto units = [](std::vector<uint16_t> u) {
        std::vector<uint8_t> bytes;
        for (const uint16_t x : u) {
            bytes.push_back(static_cast<uint8_t>(x & 0xFF));
            bytes.push_back(static_cast<uint8_t>(x >> 8));
        }
        return bytes;
    };
    EXPECT_EQ(Utf16LeToUtf8ViaCp1252(units({'J', 'o', 's', 0xE9})), "Jos\u00E9");
    EXPECT_EQ(Utf16LeToUtf8ViaCp1252(units({0x20AC, 0x0100})), "\u20AC?");
    EXPECT_EQ(Utf16LeToUtf8ViaCp1252(units({'a', 0xD83D, 0xDE00, 'b'})), "a?b") << "a pair is one character";
    EXPECT_EQ(Utf16LeToUtf8ViaCp1252(units({0xDC00, 'x'})), "?x") << "a lone surrogate";
    // The first 0xD83D is followed by another high half, so it stands alone and gives '?'. The
    // pair after it gives one more.
    EXPECT_EQ(Utf16LeToUtf8ViaCp1252(units({0xD83D, 0xD83D, 0xDE00, 'x'})), "??x") << "a lone high half, then a pair";
    EXPECT_EQ(Utf16LeToUtf8ViaCp1252(units({0xD83D, 'x'})), "?x") << "a high half before a character";
}

}  // namespace
}  // namespace vantaro
