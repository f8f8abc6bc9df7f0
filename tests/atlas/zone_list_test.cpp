// The zone list of the birth-data dialogs, MatchZone and ParseZone.

#include <gtest/gtest.h>

#include "atlas/zone_list.h"

namespace vantaro {
namespace {

TEST(ZoneListTest, FortySevenEntriesWithTheirTexts) {
    const auto& list = ZoneList();
    ASSERT_EQ(list.size(), 47u);
    EXPECT_STREQ(list[0].text, "GMT +00:00");
    EXPECT_STREQ(list[19].text, "AHT +10:00 ");
    EXPECT_STREQ(list[20].text, "HST +10:00 ");
    EXPECT_STREQ(list[32].text, "NPT -05:45");
    EXPECT_STREQ(list[46].text, "LMT +00:00");
    for (int i = 0; i < 46; ++i) {
        // The text's offset is the entry's offset.
        EXPECT_EQ(std::string(list[static_cast<size_t>(i)].text).substr(4, 6),
                  FormatZoneOffset(list[static_cast<size_t>(i)].offsetMinutes)) << i;
    }
}

TEST(MatchZoneTest, Table) {
    struct Case {
        const char* abbreviation;
        int zone;
        int index;
    } cases[] = {
        {"IST", -330, 31},  // India, shown as "INT -05:30"
        {"IST", -60, 2},
        {"", 300, 9},        // first entry at +05:00: EST
        {"", 290, 46},       // no entry: the free one
        {"LMT", -330, 46},
        {"est", 300, 9},
        {"CDT", 300, 12},
        {"PDT  ", 420, 16},  // trailing blanks ignored
        // An abbreviation alone never rewrites the zone: China's CST, and WAT
        // east of Greenwich, go by their offset.
        {"CST", -480, 37},
        {"WAT", -60, 1},
        {"EWT", 240, 7},
        {"GMT", 0, 0},
        {"", -345, 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchZone(c.abbreviation, c.zone), c.index) << c.abbreviation << " " << c.zone;
    }
}

TEST(ZoneControlsTest, FreeEntryShowsTheZoneAndIsEditable) {
    const ZoneControls free = ZoneControlsFor("", 290);
    EXPECT_EQ(free.index, 46);
    EXPECT_EQ(free.offsetText, "+04:50");
    EXPECT_TRUE(free.editable);
    const ZoneControls est = ZoneControlsFor("", 300);
    EXPECT_EQ(est.index, 9);
    EXPECT_EQ(est.offsetText, "+05:00");
    EXPECT_FALSE(est.editable);
}

TEST(ParseZoneTest, Table) {
    struct Case {
        const char* text;
        bool ok;
        int hours, minutes, signedMinutes;
    } cases[] = {
        {"-00:30", true, 0, -30, -30},
        {"+05:30", true, 5, 30, 330},
        {"-05:30", true, -5, -30, -330},
        {"4:50", true, 4, 50, 290},
        {" -5", true, -5, 0, -300},
        {"+24:00", true, 24, 0, 1440},
        {"+25:00", false, 0, 0, 0},
        {"+05:60", false, 0, 0, 0},
        {"abc", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"5:", false, 0, 0, 0},
        {"5:30x", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parts = ParseZone(c.text);
        ASSERT_EQ(parts.has_value(), c.ok);
        if (!parts) continue;
        EXPECT_EQ(parts->hours, c.hours);
        EXPECT_EQ(parts->minutes, c.minutes);
        EXPECT_EQ(parts->signedMinutes, c.signedMinutes);
    }
}

TEST(ParseZoneTest, EntryOffsetOrTypedText) {
    EXPECT_EQ(ZoneOffsetTextOf(9, "+01:00"), "+05:00");  // the entry's own offset, whatever is shown
    EXPECT_EQ(ZoneOffsetTextOf(46, "+04:50"), "+04:50");
    EXPECT_EQ(ZoneAbbreviationOf(46), "LMT");
    EXPECT_EQ(ZoneAbbreviationOf(31), "INT");
}

}  // namespace
}  // namespace vantaro
