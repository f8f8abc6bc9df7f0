// The table of the settings: one row per key, defaults that their own
// ranges accept, and the colour block layout.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/settings_table.h"

namespace vantaro {
namespace {

TEST(SettingsTableTest, EveryKeyOnceAndEveryDefaultInItsRange) {
    std::set<std::string> keys;
    for (const SettingRow& row : kSettingsTable) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key << " twice";
        EXPECT_EQ(FindSetting(row.key), &row) << row.key;
        if (row.kind == SettingKind::kInteger) {
            EXPECT_TRUE(row.InRange(row.defaultValue)) << row.key;
        }
        if (row.kind == SettingKind::kBlock) {
            EXPECT_GT(row.bytes, 0) << row.key;
        }
    }
    EXPECT_EQ(FindSetting("Ayan offset"), nullptr);  // keys are matched exactly
}

TEST(SettingsTableTest, RangesAtTheirBounds) {
    struct Case {
        const SettingRow& row;
        int value;
        bool accepted;
    };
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
    EXPECT_EQ(ColorBlock(Rgb{1, 2, 3}), (std::vector<uint8_t>{1, 2, 3, 0}));
    EXPECT_EQ(ColorFromBlock({9, 8, 7, 0, 5}), (Rgb{9, 8, 7}));
    EXPECT_FALSE(ColorFromBlock({9, 8, 7}));
}

}  // namespace
}  // namespace vantaro
