// Text from files shown on a terminal: control characters as their codes,
// printable text (accented letters included) unchanged.

#include <gtest/gtest.h>

#include <string>

#include "reports/terminal_text.h"

namespace vantaro {
namespace {

// One table row holds the input text, the escape mode and the expected output, and name labels the
// generated test.
struct EscapeCase {
    const char* name;
    std::string text;
    ControlEscape mode;
    std::string expected;
};

// Lets gtest print a failing case by its name instead of by its raw bytes.
void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class EscapeControlCharactersTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeControlCharactersTest, ShowsControlCharactersAsCodes) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(EscapeControlCharacters(c.text, c.mode), c.expected);
}

// "\xc2\x9b" is U+009B, the one-character form of ESC [; "\xc3\xa9" is é.
INSTANTIATE_TEST_SUITE_P(
    Cases, EscapeControlCharactersTest,
    ::testing::Values(
        EscapeCase{"TerminalTitleSequence", "\x1b]0;pwned\x07", ControlEscape::kLine, "\\x1b]0;pwned\\x07"},
        EscapeCase{"PrintableUnchanged", "Z\xc3\xbcrich, S\xc3\xa3o Paulo \\ 1/2", ControlEscape::kLine,
                   "Z\xc3\xbcrich, S\xc3\xa3o Paulo \\ 1/2"},
        EscapeCase{"LineBreaksInOneLine", "a\r\nb\tc", ControlEscape::kLine, "a\\x0d\\x0ab\\x09c"},
        EscapeCase{"LineBreaksInATable", "a\r\nb\tc\x1b[2J", ControlEscape::kLines, "a\\x0d\nb\tc\\x1b[2J"},
        EscapeCase{"DeleteAndNul", std::string("x\x7fy\0z", 5), ControlEscape::kLine, "x\\x7fy\\x00z"},
        EscapeCase{"C1ControlAsCodePoint",
                   "a\xc2\x9b"
                   "31mb\xc2\xa0",
                   ControlEscape::kLine, "a\\u009b31mb\xc2\xa0"},
        EscapeCase{"MalformedBytes", "\xff\xc3(\xed\xa0\x80\xe2\x82", ControlEscape::kLine,
                   "\\xff\\xc3(\\xed\\xa0\\x80\\xe2\\x82"},
        EscapeCase{"FourByteCharacterKept", "\xf0\x9f\x8c\x99", ControlEscape::kLine, "\xf0\x9f\x8c\x99"},
        EscapeCase{"JsonKeepsWhiteSpace", "{\n\t\"a\": \"x\x7f\xc2\x85\"\r\n}", ControlEscape::kJson,
                   "{\n\t\"a\": \"x\\u007f\\u0085\"\r\n}"},
        EscapeCase{"JsonStrayControlAndMalformed", "\"\x1b\xff\"", ControlEscape::kJson, "\"\\u001b\\ufffd\""}),
    [](const ::testing::TestParamInfo<EscapeCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vantaro
