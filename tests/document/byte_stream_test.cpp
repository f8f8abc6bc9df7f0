/*
 * Checks the binary reader and writer that the document formats share. A string carries a length
 * prefix whose form grows with the length: a single byte, a 0xFF marker with 16 bits, or markers
 * with 32 bits. A wide form starts with 0xFF 0xFE 0xFF, and numbers are little-endian. Each failed
 * read leaves its output untouched and records a problem text naming the field. After the first
 * failure, the reader refuses every later read.
 */
#include "document/byte_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantaro {
namespace {

TEST(LengthPrefixedString, EachLengthTakesItsPrefixForm) {
    struct Case {
        const char* label;
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // 0xFF cannot be a one-byte length, so 255 already takes the marker and 16 bits, written
    // little-endian as FF 00. After the marker, FE FF starts the wide form and FF FF leads to 32
    // bits, so 0xFFFD is the longest 16-bit length. 70000 is 0x00011170, hence 70 11 01 00.
    const Case cases[] = {
        {"empty", 0, {0x00}},
        {"longest one-byte length", 254, {0xFE}},
        {"shortest 16-bit length", 255, {0xFF, 0xFF, 0x00}},
        {"longest 16-bit length", 0xFFFD, {0xFF, 0xFD, 0xFF}},
        {"shortest 32-bit length", 0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {"70000", 70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        ByteWriter w;
        w.WriteString(text);
        const std::vector<uint8_t>& bytes = w.bytes();
        // The prefix must be exactly the expected bytes, followed by the text unchanged, and
        // reading back must use up every byte.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.label;
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(c.prefix.size())), c.prefix)
            << c.label;
        ByteReader r(bytes);
        std::string back;
        EXPECT_TRUE(r.ReadString(back, "text")) << c.label;
        EXPECT_EQ(back, text) << c.label;
        EXPECT_EQ(r.remaining(), 0u) << c.label;
    }
}

TEST(LengthPrefixedString, NarrowTextIsWrittenInTheNarrowCodePage) {
    ByteWriter w;
    w.WriteString("Jos\u00E9 \u20AC \u0935");
    // Eight characters give eight bytes. é becomes 0xE9 and € becomes 0x80, as in Windows-1252,
    // and the last character, which has no byte in that page, becomes '?'.
    EXPECT_EQ(w.bytes(), (std::vector<uint8_t>{8, 'J', 'o', 's', 0xE9, ' ', 0x80, ' ', '?'}));
}

TEST(LengthPrefixedString, WideFormIsReadInEachLengthScheme) {
    // One-byte length: "Aé" plus a character outside the code page.
    const std::vector<uint8_t> shortForm = {0xFF, 0xFE, 0xFF, 3, 'A', 0, 0xE9, 0, 0x00, 0x01};
    // After the wide marker, the length 3 counts characters of two little-endian bytes each, so
    // 0x00 0x01 is U+0100.
    ByteReader r1(shortForm);
    std::string s1;
    ASSERT_TRUE(r1.ReadString(s1, "name"));
    EXPECT_EQ(s1, "A\u00E9?");

    // 16-bit length after the wide marker: 300 characters.
    std::vector<uint8_t> longForm = {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01};
    for (int i = 0; i < 300; ++i) {
        longForm.push_back('w');
        longForm.push_back(0);
    }
    ByteReader r2(longForm);
    std::string s2;
    ASSERT_TRUE(r2.ReadString(s2, "notes"));
    EXPECT_EQ(s2, std::string(300, 'w'));
    EXPECT_EQ(r2.remaining(), 0u);
}

TEST(ByteReader, ShortOrOversizedFieldsFailWithoutReadingPastTheEnd) {
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        const char* problemPart;
    };
    const Case cases[] = {
        {"no bytes", {}, "ends inside the name length"},
        {"characters missing", {5, 'a', 'b'}, "declares 5 characters but only 2 bytes follow"},
        {"4 GiB declared", {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}, "declares 4294967280 characters"},
        {"wide length doubles the bytes", {0xFF, 0xFE, 0xFF, 2, 'a', 0, 'b'}, "declares 2 characters"},
        {"16-bit length cut", {0xFF, 0x10}, "ends inside the name length"},
    };
    for (const Case& c : cases) {
        ByteReader r(c.bytes);
        std::string s = "unchanged";
        EXPECT_FALSE(r.ReadString(s, "name")) << c.label;
        EXPECT_EQ(s, "unchanged") << c.label;
        EXPECT_NE(r.problem().find(c.problemPart), std::string::npos) << c.label << ": " << r.problem();
    }
}

TEST(ByteReader, FirstFailureStopsEveryLaterRead) {
    const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5};
    ByteReader r(bytes);
    int32_t a = 0;
    int32_t b = 0;
    uint8_t c = 0;
    EXPECT_TRUE(r.ReadI32(a, "first"));
    EXPECT_EQ(a, 0x04030201);
    EXPECT_FALSE(r.ReadI32(b, "second"));
    // The first read takes four of the five bytes as 0x04030201. The second needs four with one
    // left, and from then on even a one-byte read fails.
    EXPECT_FALSE(r.ReadU8(c, "third")) << "a byte is left, but the reader has failed";
    EXPECT_NE(r.problem().find("second"), std::string::npos);
}

TEST(ByteStream, NumbersAreLittleEndian) {
    ByteWriter w;
    w.WriteI16(-2);
    w.WriteI32(-4633);
    w.WriteF64(0.01);
    ByteReader r(w.bytes());
    int16_t s = 0;
    int32_t i = 0;
    double d = 0.0;
    ASSERT_TRUE(r.ReadI16(s, "s") && r.ReadI32(i, "i") && r.ReadF64(d, "d"));
    EXPECT_EQ(s, -2);
    EXPECT_EQ(i, -4633);
    EXPECT_EQ(d, 0.01);
    // The i32 starts at byte 2 after the two i16 bytes and the double at byte 6, so byte 13 is the
    // double's last, most significant byte.
    EXPECT_EQ(w.bytes()[0], 0xFE);
    EXPECT_EQ(w.bytes()[2], 0xE7) << "-4633 = 0xFFFFEDE7";
    EXPECT_EQ(w.bytes()[13], 0x3F) << "high byte of 0.01 = 0x3F847AE147AE147B";
}

}  // namespace
}  // namespace vantaro
