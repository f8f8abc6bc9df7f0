// The table of the settings: one row per key, defaults that their own
// ranges accept, and the colour block layout.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ayanamsha_catalogue.h"
#include "settings/settings_table.h"

namespace vantaro {
namespace {

TEST(SettingsTableTest, EveryKeyOnceAndEveryDefaultInItsRange) {
    std::set<std::string> keys;
    // FindSetting must return the address of this very row, not an equal row elsewhere. Each
    // integer default must pass its own row's InRange, and each block row must have a positive
    // byte count.
    for (const SettingRow& row : kSettingsTable) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key << " twice";
        EXPECT_EQ(FindSetting(row.key), &row) << row.key;
        if (row.kind == SettingKind::kInteger) {
            EXPECT_TRUE(row.InRange(std::get<int32_t>(row.Default()))) << row.key;
        }
        if (row.kind == SettingKind::kBlock) {
            EXPECT_GT(row.bytes, 0) << row.key;
        }
    }
    // The table's key is "Ayan Offset", so a lookup differing only in case finds nothing.
    EXPECT_EQ(FindSetting("Ayan offset"), nullptr);  // keys are matched exactly
}

// The defaults of the settings files users have: what an absent key reads as.
TEST(SettingsTableTest, DefaultsOfTheSettingsFiles) {
    // A Case holds a reference into kSettingsTable together with the value an absent key reads as.
    // SettingValue equality compares the alternative too, so an int32_t default does not match a
    // text.
    struct Case {
        const SettingRow& row;
        SettingValue value;
    };
    // The default of kCurState is twelve bytes in three groups of four. kAyanamshaName defaults to
    // an empty string.
    const Case cases[] = {
        {setting::kColorCharts, int32_t{0}},
        {setting::kChartStyle, int32_t{1}},
        {setting::kContDasha, int32_t{0}},
        {setting::kDashaSystem, int32_t{0}},
        {setting::kDayYear, int32_t{2}},
        {setting::kAyanamsha, int32_t{1}},
        {setting::kAyanOffset, int32_t{0}},
        {setting::kNode, int32_t{0}},
        {setting::kLang, int32_t{1}},
        {setting::kNode7th, int32_t{1}},
        {setting::kHourMode, int32_t{1}},
        {setting::kAcsAtlas, int32_t{1}},
        {setting::kPdHora, int32_t{0}},
        {setting::kIyerEka, int32_t{0}},
        {setting::kEphemeris, int32_t{0}},
        {setting::kAtlasFile, std::string("Atlas.vta")},
        {setting::kAyanamshaName, std::string()},
        {setting::kUserAyanEpoch, std::string("2451544.500000000")},
        {setting::kStrong, std::vector<uint8_t>{0, 205, 0, 0}},
        {setting::kCurState, std::vector<uint8_t>{156, 0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.row.Default(), c.value) << c.row.key;
}

// Every row's member takes back what it stores: a settings value with no
// default left in it survives a write and a read row by row.
TEST(SettingsTableTest, EveryMemberTakesBackWhatItStores) {
    // Every field is set away from its default. This lets the check at 290 catch a row whose
    // member reads or writes nothing.
    VantaroSettings changed;
    changed.appPath = "/opt/vantaro";
    changed.colorCharts = true;
    changed.chartStyle = kWestStyle;
    changed.contemporaryDashas = true;
    changed.dashaSystem = 5;
    changed.chart.ayanamsha = 7;
    changed.chart.ayanamshaOffset = 85860;
    changed.chart.meanNode = true;
    changed.chart.node7thAspect = false;
    changed.chart.language = kLanguageSanskrit;
    changed.chart.parivrittiHora = true;
    changed.chart.iyerDivisionals = true;
    changed.chart.dashaYear = kDashaYearSidereal;
    changed.chart.ephemeris = 1;
    changed.chart.preciseAyanamsha = ChoiceOf(*FindAyanamsha("true-chitra"));
    changed.chart.preciseAyanamsha.epochJulianDay = 2415020.5;
    changed.chart.preciseAyanamsha.epochDegrees = 22.25;
    changed.hourMode24 = false;
    changed.defaultPlace = "Ujjain";
    changed.defaultLongitude = -4547;
    changed.defaultLatitude = 1391;
    changed.defaultZoneOffset = -330;
    changed.defaultZoneName = "IST";
    changed.defaultZoneId = "Asia/Kolkata";
    changed.atlasFile = "Personal.vta";
    changed.acsPath = "/srv/atlas";
    changed.useAcsAtlas = false;
    changed.keepInLibrary = false;
    changed.colors[1] = Rgb{1, 2, 3};
    changed.colors[2] = Rgb{4, 5, 6};
    changed.colors[3] = Rgb{7, 8, 9};
    changed.colors[4] = Rgb{10, 11, 12};
    changed.curState = CurState{261, 21, 4};
    changed.graphicalEphemerisColors.assign(40, 7);

    // read starts default-constructed, and each row copies over only its own field through stored
    // and take. The final equality shows that the rows together carry every changed field across,
    // and that take returns what stored gave.
    VantaroSettings read;
    for (const SettingRow& row : kSettingsTable) {
        EXPECT_NE(row.member.stored(changed), row.Default()) << row.key << " keeps its default";
        row.member.take(read, row.member.stored(changed));
    }
    EXPECT_TRUE(read == changed);
}

TEST(SettingsTableTest, RangesAtTheirBounds) {
    struct Case {
        const SettingRow& row;
        int value;
        bool accepted;
    };
    // The bounds are inclusive: Ayan Offset accepts 0..108000 and Prasna latitude accepts -5400.
    // Chart style refuses 0, and Day Year accepts the negative value -7.
    const Case cases[] = {
        {setting::kAyanOffset, 0, true},         {setting::kAyanOffset, 108000, true},
        {setting::kAyanOffset, 108001, false},   {setting::kAyanOffset, -1, false},
        {setting::kAyanamsha, 7, true},          {setting::kAyanamsha, 8, false},
        {setting::kChartStyle, 0, false},        {setting::kPrasnaLatitude, -5400, true},
        {setting::kPrasnaLatitude, 5401, false}, {setting::kDayYear, -7, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.row.InRange(c.value), c.accepted) << c.row.key << " " << c.value;
}

TEST(SettingsTableTest, ColourBlocks) {
    // ColorBlock writes a zero fourth byte. ColorFromBlock takes the first three bytes of a longer
    // block but refuses a block of only three, which is tested through the optional's boolean
    // value.
    EXPECT_EQ(ColorBlock(Rgb{1, 2, 3}), (std::vector<uint8_t>{1, 2, 3, 0}));
    EXPECT_EQ(ColorFromBlock({9, 8, 7, 0, 5}), (Rgb{9, 8, 7}));
    EXPECT_FALSE(ColorFromBlock({9, 8, 7}));
}

// A stored page is kept when the main view has it, else the chart view is
// shown; the divisional and the dasha level are each checked alone.
TEST(SettingsTableTest, StoredPageOfTheMainView) {
    // Known views come back as stored. The ids 158, 0, -156 and 2000 fall back to kChartView.
    const struct {
        int stored;
        int read;
    } cases[] = {{kChartView, kChartView},
                 {kNatalChartAspectsView, kNatalChartAspectsView},
                 {kSadeSatiView, kSadeSatiView},
                 {kLargeChartView, kLargeChartView},
                 {158, kChartView},
                 {0, kChartView},
                 {-156, kChartView},
                 {2000, kChartView}};
    for (const auto& c : cases) {
        VantaroSettings settings;
        // The block is written with divisional 21 and dasha level 9. On reading, 21 stays while
        // level 9 comes back as 2, whatever the page.
        setting::kCurState.member.take(settings, CurStateBlock(CurState{c.stored, 21, 9}));
        EXPECT_EQ(settings.curState, (CurState{c.read, 21, 2})) << c.stored;
    }
}

}  // namespace
}  // namespace vantaro
