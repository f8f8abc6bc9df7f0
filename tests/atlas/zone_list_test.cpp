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
                  FormatZoneOffset(list[static_cast<size_t>(i)].offsetMinutes))
            << i;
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
        {"", 300, 9},   // first entry at +05:00: EST
        {"", 290, 46},  // no entry: the free one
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

// A zone named by the time-zone database (or stored so in a chart) keeps its
// name: the list entry when the list carries that name at that offset, else
// the place's own entry; an atlas file's zone takes the list's entry.
TEST(ZoneControlsTest, ZoneNamesTheListDoesNotCarry) {
    struct Case {
        const char* abbreviation;
        int zone;
        bool listNamesOnly;
        int index;
        const char* ownEntry;
    } cases[] = {
        {"CEST", -120, false, kOwnZoneEntry, "CEST -02:00"},  // Zurich, July 1990
        {"EWT", 240, false, kOwnZoneEntry, "EWT +04:00"},     // New York, war time 1943
        // A name that is itself an offset, east positive, is shown in that
        // convention alone, never beside the west-positive offset.
        {"-02", 120, false, kOwnZoneEntry, "UTC-02"},  // Sao Paulo, January 1990
        {"+0545", -345, false, kOwnZoneEntry, "UTC+05:45"},
        {"+0630", -390, false, kOwnZoneEntry, "UTC+06:30"},  // Kolkata, 1943
        {"CST", -480, false, kOwnZoneEntry, "CST -08:00"},   // China's, not the list's
        {"WAT", -60, false, kOwnZoneEntry, "WAT -01:00"},
        {"ABCDEFGH", -60, false, kOwnZoneEntry, "ABCDEF -01:00"},  // cut to what a chart keeps
        {"EDT", 240, false, 10, ""},
        {"edt", 240, false, 10, ""},
        {"IST", -330, false, 31, ""},  // India's, shown as INT
        {"LMT", -290, false, 46, ""},
        {"", 300, false, 9, ""},
        {"CEST", -120, true, 24, ""},  // an atlas file's zone: EET -02:00
        {"EWT", 240, true, 7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.abbreviation) + " " + std::to_string(c.zone));
        const ZoneControls controls = ZoneControlsFor(c.abbreviation, c.zone, c.listNamesOnly);
        EXPECT_EQ(controls.index, c.index);
        EXPECT_EQ(controls.ownEntryText, c.ownEntry);
        EXPECT_EQ(controls.offsetText, FormatZoneOffset(c.zone));
        EXPECT_EQ(controls.editable, c.index == kFreeZoneEntry);
    }
    EXPECT_EQ(ZoneNameOfChart("CEST  "), "CEST");
    EXPECT_EQ(ZoneNameOfChart("ABC DEFG"), "ABC DE");
    EXPECT_EQ(ZoneNameOfChart("ABCDE FG"), "ABCDE");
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
        {"+14:00", true, 14, 0, 840},
        {"-14:00", true, -14, 0, -840},
        {"+14:01", false, 0, 0, 0},
        {"+24:00", false, 0, 0, 0},
        {"+25:00", false, 0, 0, 0},
        {"+05:60", false, 0, 0, 0},
        {"abc", false, 0, 0, 0},
        {"", false, 0, 0, 0},
        {"5:", false, 0, 0, 0},
        {"5:30x", false, 0, 0, 0},
        // Hours and minutes typed without the colon.
        {"0530", true, 5, 30, 330},
        {"-0530", true, -5, -30, -330},
        {"530", true, 5, 30, 330},
        {"+1400", true, 14, 0, 840},
        {"1401", false, 0, 0, 0},
        {"0560", false, 0, 0, 0},
        {"05", true, 5, 0, 300},
        {"00530", false, 0, 0, 0},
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
