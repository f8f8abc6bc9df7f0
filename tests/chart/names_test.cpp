/*
 * Checks name lookups by index and language: bodies, signs, nakshatras, lords, weekdays, months
 * and charts, plus ZoneNameForPeople, which turns numeric zone abbreviations into UTC offsets.
 * Expected strings must match exactly, including padding spaces such as those in "Ven " and
 * "Aswini    ".
 */
#include <gtest/gtest.h>

#include "chart/names.h"
#include "chart/zone_name.h"

namespace vantaro {
namespace {

TEST(NamesTest, BodiesInBothLanguages) {
    EXPECT_EQ(BodyAbbrev2(0, kEnglish), "As");
    EXPECT_EQ(BodyAbbrev2(0, kSanskrit), "Lg");
    EXPECT_EQ(BodyAbbrev3(2, kEnglish), "Moo");
    EXPECT_EQ(BodyAbbrev3(3, kSanskrit), "Mng");
    EXPECT_EQ(BodyAbbrev4(6, kEnglish), "Ven ");
    EXPECT_EQ(BodyAbbrev4(4, kSanskrit), "Bhud");
    EXPECT_EQ(BodyLabel(5, kSanskrit), "GU");
    EXPECT_EQ(BodyFullName(6, kSanskrit), "Shukra");
    // The English full name of body 0 is empty.
    EXPECT_EQ(BodyFullName(0, kEnglish), "");
    // Any language other than 1 selects the Sanskrit names.
    EXPECT_EQ(BodyAbbrev2(1, 7), "Sy");
}

TEST(NamesTest, SignsNakshatrasAndLords) {
    EXPECT_EQ(SignAbbrev2(11, kEnglish), "Pi");
    EXPECT_EQ(SignAbbrev3(4, kSanskrit), "Sim");
    EXPECT_EQ(SignLordAbbrev2(9), "Sa");
    EXPECT_EQ(NakshatraName(10), "P.Phalguni");
    EXPECT_EQ(NakshatraName(0), "Aswini    ");
    EXPECT_EQ(NakshatraLord(26), 8);
    EXPECT_EQ(DashaLordAbbrev2(1, kSanskrit), "Sk");
    EXPECT_EQ(DashaLordBody(5), 8);
    EXPECT_EQ(WeekdayName(3), "Wednesday");
    EXPECT_EQ(MonthAbbrev3(12), "Dec");
    EXPECT_EQ(MonthAbbrev3Upper(2), "FEB");
    EXPECT_EQ(MonthAbbrev2(6), "Jn");
    EXPECT_EQ(ChartName(7), "Navamsha");
    EXPECT_EQ(ChartName(20), "Shripati");
}

}  // namespace
// The time-zone database's numeric abbreviations, east positive, are shown
// as UTC offsets; named ones stay as they are.
TEST(ZoneNameForPeopleTest, Table) {
    // name is the abbreviation passed in, and shown is the expected output.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"-02", "UTC-02"},
        {"+0630", "UTC+06:30"},
        {"+0545", "UTC+05:45"},
        {"+0500", "UTC+05"},
        {"CEST", "CEST"},
        {"EWT", "EWT"},
        {"", ""},
        {"+5", "+5"},
        {"-0A", "-0A"},
        {"+123456", "+123456"},
        {"LMT", "LMT"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZoneNameForPeople(c.name), c.shown) << c.name;
}

}  // namespace vantaro
