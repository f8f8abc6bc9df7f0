// The preference values: the custom ayanamsha text, stored values that are
// out of range, "SA Defaults" and the settings written on confirmation.

#include <gtest/gtest.h>

#include "settings/prefs_values.h"
#include "tests/support/ayanamsha_choice.h"

namespace vantaro {
namespace {

// Each case pairs a text with its expected offset in arc-seconds, for example "23:51" gives
// 23*3600 + 51*60 = 85860. An accepted value is never below 0, so -1 can mark a refused text.
struct CustomCase {
    const char* text;
    int offset;  // arc-seconds; -1: refused ("Illegal Custom Value")
};

// Without a colon, the digits are split into degrees and minutes: "735" gives 7*3600 + 35*60 =
// 27300. The top accepted value is "29:59" (107940). Texts of six or more characters are refused,
// and "99999" is refused as well.
TEST(PrefsValuesTest, CustomAyanamshaText) {
    const CustomCase cases[] = {
        {"", 0},  // empty: 0:00
        {"23:51", 85860},
        {"23", 82800},  // minutes missing
        {"00:00", 0},
        {"29:59", 107940},
        {"30:00", -1},               // degrees above 29
        {"23:60", -1},               // minutes above 59
        {"-1:00", -1},               // degrees below 0
        {"23:-5", 23 * 3600 - 300},  // a negative minute number is taken off
        {"0:-5", -1},                // but the value may not go below 0
        {"abc", -1},                 // text that is no number is refused
        {"   ", 0},                  // blanks only: empty
        {"23:", 82800},              // minutes missing after the colon
        {" 7:5", 7 * 3600 + 300},
        {"7:xx", -1},  // unreadable minutes are refused
        {"7x", -1},
        {"23:510", -1},  // more than 5 characters
        {"123456", -1},
        {"99999", -1},
        {"2351", 85860},  // degrees and minutes without the colon
        {"735", 7 * 3600 + 35 * 60},
        {"0000", 0},
        {"3000", -1},
        {"2360", -1},
        {"-2351", -1},
    };
    // For a refused text, ParseCustomAyanamsha must return an empty optional. The ASSERT stops the
    // test before *offset would read an empty optional.
    for (const CustomCase& c : cases) {
        const std::optional<int> offset = ParseCustomAyanamsha(c.text);
        if (c.offset < 0) {
            EXPECT_FALSE(offset.has_value()) << "'" << c.text << "'";
        } else {
            ASSERT_TRUE(offset.has_value()) << "'" << c.text << "'";
            EXPECT_EQ(*offset, c.offset) << "'" << c.text << "'";
        }
    }
}

TEST(PrefsValuesTest, CustomTextShowsDegreesAndMinutes) {
    EXPECT_EQ(CustomAyanamshaText(85860), "23:51");
    // 85899 is 85860 plus 39 seconds, and the text still shows only 23:51.
    EXPECT_EQ(CustomAyanamshaText(85899), "23:51");  // seconds not shown
    EXPECT_EQ(CustomAyanamshaText(0), "00:00");
    // 108000 is exactly 30 degrees, so it is still shown as 30:00. Anything above it, or below 0,
    // is shown as 00:00.
    EXPECT_EQ(CustomAyanamshaText(108000), "30:00");
    EXPECT_EQ(CustomAyanamshaText(108001), "00:00");
    EXPECT_EQ(CustomAyanamshaText(-60), "00:00");
    // What is shown reads back as the same degrees and minutes.
    EXPECT_EQ(ParseCustomAyanamsha(CustomAyanamshaText(85860)), 85860);
}

TEST(PrefsValuesTest, StoredValuesOutOfRange) {
    // Each pair is a stored kind and the kind it reads back as. Kinds 1..7 stand as stored, and 0,
    // 8, -3 and 1000 fall back to 1.
    const int kinds[][2] = {{1, 1}, {7, 7}, {4, 4}, {0, 1}, {8, 1}, {-3, 1}, {1000, 1}};
    for (const auto& k : kinds) EXPECT_EQ(AyanamshaChoice(k[0]), k[1]) << k[0];
    // Offsets from 0 to 108000 inclusive are kept, and any other offset reads as 0.
    EXPECT_EQ(AyanamshaOffsetChoice(108000), 108000);
    EXPECT_EQ(AyanamshaOffsetChoice(108001), 0);
    EXPECT_EQ(AyanamshaOffsetChoice(-1), 0);
}

TEST(PrefsValuesTest, SaDefaultsKeepLanguageAndColours) {
    PreferencesValues v;
    v.chart.ayanamsha = 7;
    v.chart.ayanamshaOffset = 85860;
    v.chart.meanNode = true;
    v.chart.dashaYear = kDashaYear360;
    v.chart.language = kLanguageSanskrit;
    v.chart.parivrittiHora = true;
    v.chart.iyerDivisionals = true;
    v.chart.node7thAspect = false;
    v.colors[2] = Rgb{1, 2, 3};
    // Every chart setting changed above goes back to the value of a default-constructed
    // PreferencesValues. Only language and colours survive, so the expected object sets just those
    // two.
    const PreferencesValues d = WithSaDefaults(v);
    PreferencesValues expected;
    expected.chart.language = kLanguageSanskrit;
    expected.colors[2] = Rgb{1, 2, 3};
    EXPECT_TRUE(d == expected);
}

TEST(PrefsValuesTest, SettingsAreWrittenInTheirOrder) {
    PreferencesValues v;
    v.chart.ayanamsha = 7;
    v.chart.ayanamshaOffset = 85860;
    v.chart.meanNode = true;
    v.chart.dashaYear = kDashaYear360;
    v.chart.language = kLanguageSanskrit;
    v.chart.parivrittiHora = true;
    v.chart.iyerDivisionals = false;
    v.colors[1] = Rgb{10, 20, 30};
    v.chart.ephemeris = 1;
    v.chart.preciseAyanamsha.sweMode = testing::SweModeNamed("user");
    v.chart.preciseAyanamsha.epochJulianDay = 2415020.0;
    v.chart.preciseAyanamsha.epochDegrees = 22.46;
    v.keepInLibrary = false;
    // The writes are checked by position. The key order and each value's variant alternative both
    // matter.
    const std::vector<SettingWrite> writes = PreferencesSettingsWrites(v);
    const char* keys[] = {
        "Ayanamsha",       "Ayan Offset",    "Node",    "PD Hora", "Iyer Eka",  "Lang",           "Day Year",
        "Strong",          "Weak",           "Malefic", "Combust", "Ephemeris", "Ayanamsha Name", "User Ayan Epoch",
        "User Ayan Value", "Keep In Library"};
    // These are the texts for indices 12 to 14: the catalogue name, then the epoch Julian day and
    // the epoch degrees, each written with nine decimals.
    const char* texts[] = {"user", "2415020.000000000", "22.460000000"};
    // meanNode true is written as 1, parivrittiHora true as 1 and iyerDivisionals false as 0.
    // kLanguageSanskrit is expected as 2 and kDashaYear360 as 1.
    const int32_t integers[] = {7, 85860, 1, 1, 0, 2, 1};
    ASSERT_EQ(writes.size(), std::size(keys));
    // Indices 0..6 are integers, 7..10 are colour blocks, 11 is Ephemeris, 12..14 are texts and 15
    // is Keep In Library. The i == 15 branch must come before i >= 12, or the last key would be
    // read as text.
    for (size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].key, keys[i]);
        if (i < std::size(integers)) {
            EXPECT_EQ(std::get<int32_t>(writes[i].value), integers[i]) << keys[i];
        } else if (i == 11) {
            EXPECT_EQ(std::get<int32_t>(writes[i].value), 1) << keys[i];
        } else if (i == 15) {
            EXPECT_EQ(std::get<int32_t>(writes[i].value), 0) << keys[i];
        } else if (i >= 12) {
            EXPECT_EQ(std::get<std::string>(writes[i].value), texts[i - 12]) << keys[i];
        } else {
            EXPECT_TRUE((std::holds_alternative<std::vector<uint8_t>>(writes[i].value))) << keys[i];
        }
    }
    // Weak comes from colors[1], written as its RGB bytes plus a zero fourth byte. Strong was not
    // changed and is written as its default block {0, 205, 0, 0}.
    EXPECT_EQ((std::get<std::vector<uint8_t>>(writes[8].value)), (std::vector<uint8_t>{10, 20, 30, 0}));
    EXPECT_EQ((std::get<std::vector<uint8_t>>(writes[7].value)), (std::vector<uint8_t>{0, 205, 0, 0}));
}

TEST(PrefsValuesTest, ColourBlocks) {
    EXPECT_TRUE(ColorFromBlock({225, 0, 0, 0}) == (Rgb{225, 0, 0}));
    // A block of three bytes, or an empty one, is too short to give a colour.
    EXPECT_FALSE(ColorFromBlock({1, 2, 3}).has_value());
    EXPECT_FALSE(ColorFromBlock({}).has_value());
}

}  // namespace
}  // namespace vantaro
