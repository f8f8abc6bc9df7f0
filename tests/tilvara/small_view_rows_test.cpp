// The texts of the view modes: header, planets, period lists, analysis
// lines, transit entries and ephemeris rows.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/calendar.h"
#include "tests/tilvara/chart_fixture.h"
#include "tilvara/prasna_settings.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_export.h"
#include "tilvara/small_names.h"
#include "tilvara/small_view_rows.h"

namespace tilvara {
namespace {

using vantaro::CivilDate;

SmallChart Paris() {
    SmallChart chart = MakeSmallChart(testing::ParisBirth());
    ComputeSmallChart(chart);
    return chart;
}

const LocalClock kNow{3, 1, 2024, 10, 0};

// The header repeats the text report's first lines and its current period.
TEST(SmallViewRowsTest, HeaderBlockOfTheParisChart) {
    const SmallChart chart = Paris();
    const HeaderBlock h = SmallHeaderBlock(chart, SmallCurrentPeriod(chart.dashas, kNow));
    EXPECT_EQ(h.lines[0], "Jean Dupont Jul 14,1990 ");
    EXPECT_EQ(h.lines[1], "Time: 12:05PM  Zone: 1:00  DST: 1");
    EXPECT_EQ(h.lines[2], "Paris, France");
    const std::string report = SmallTextReport(chart, kSouthIndian, SmallCurrentPeriod(chart.dashas, kNow));
    EXPECT_NE(report.find(h.lines[1] + "\n"), std::string::npos);
    EXPECT_NE(report.find(h.beside[1] + "\n"), std::string::npos);
    EXPECT_EQ(h.beside[0].rfind("Longitude: 2E20  Latitude: 48N51  CurPer: ", 0), 0u) << h.beside[0];
    const std::string period = h.beside[0].substr(h.beside[0].size() - 8);
    EXPECT_NE(report.find("Current Period: " + period + "\n"), std::string::npos) << period;
}

// The bhukti list starts at the bhukti in force at birth and matches the
// text report's list line by line.
TEST(SmallViewRowsTest, BhuktiRowsFromTheBirthBhukti) {
    const SmallChart chart = Paris();
    const std::vector<PeriodRow> rows = SmallBhuktiRows(chart.dashas);
    ASSERT_EQ(static_cast<int>(rows.size()), 81 - SmallBirthBhukti(chart.dashas));
    const std::string report = SmallTextReport(chart, kSouthIndian, SmallCurrentPeriod(chart.dashas, kNow));
    const std::string list = report.substr(report.find("Vimshottari Dasha/Buktis"));
    for (const PeriodRow& r : rows) EXPECT_NE(list.find(r.lords + " " + r.date + "\n"), std::string::npos) << r.lords;
    EXPECT_EQ(rows.front().lords, "Sa/Ra");
}

// Mahadashas follow one another by their lengths: Saturn 19 years,
// Mercury 17, Ketu 7 ...
TEST(SmallViewRowsTest, MahadashaRowsAdvanceByTheirYears) {
    const SmallChart chart = Paris();
    const std::vector<PeriodRow> rows = SmallMahadashaRows(chart);
    ASSERT_EQ(rows.size(), 9u);
    const char* lords[9] = {"Sa", "Me", "Ke", "Ve", "Su", "Mo", "Ma", "Ra", "Ju"};
    for (size_t k = 0; k < 9; ++k) EXPECT_EQ(rows[k].lords, lords[k]);
    EXPECT_EQ(rows[0].date, "Aug-07-1974");
    EXPECT_EQ(rows[1].date, "Aug-06-1993");
    EXPECT_EQ(rows[8].date, "Aug-07-2078");
}

// Mode 2: nine blocks; the birth mahadasha from the birth bhukti, the others
// from their first bhukti.
TEST(SmallViewRowsTest, MahadashaBlocks) {
    const SmallChart chart = Paris();
    const std::vector<PeriodBlock> blocks = SmallMahadashaBlocks(chart.dashas);
    ASSERT_EQ(blocks.size(), 9u);
    EXPECT_EQ(blocks[0].heading, "Saturn");
    EXPECT_EQ(static_cast<int>(blocks[0].rows.size()), 9 - SmallBirthBhukti(chart.dashas));
    EXPECT_EQ(blocks[1].heading, "Mercury");
    ASSERT_EQ(blocks[1].rows.size(), 9u);
    EXPECT_EQ(blocks[1].rows[0].lords, "Me/Me");
    EXPECT_EQ(blocks[1].rows[8].lords, "Me/Sa");
    EXPECT_EQ(blocks[1].date, "Aug-06-1993");
}

// Mode 6: the nine pratyantars of each bhukti, from the bhukti's own lord,
// fill the bhukti.
TEST(SmallViewRowsTest, PratyantarsFillTheirBhukti) {
    const SmallChart chart = Paris();
    struct Case {
        const char* label;
        int lord;
        size_t blocks;
        const char* first;
    } cases[] = {
        {"Mercury: nine bhuktis", 8, 9, "Mercury/Mercury"},
        {"Ketu: nine bhuktis", 0, 9, "Ketu/Ketu"},
        {"Saturn at birth: from the birth bhukti", 7, static_cast<size_t>(9 - SmallBirthBhukti(chart.dashas)),
         "Saturn/Rahu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<PeriodBlock> blocks = SmallPratyantarBlocks(chart.dashas, c.lord);
        ASSERT_EQ(blocks.size(), c.blocks);
        EXPECT_EQ(blocks[0].heading, c.first);
        for (const PeriodBlock& b : blocks) {
            ASSERT_EQ(b.rows.size(), 9u);
            EXPECT_EQ(b.rows[0].lords.substr(3, 2), b.rows[0].lords.substr(6, 2)) << "starts with the bhukti lord";
        }
    }
    double total = 0;
    for (int k = 0; k < 9; ++k) total += SmallPratyantarDays(8, 8, k);
    const SmallMahadasha& mercury = chart.dashas.rows[1];
    // The pratyantar rule divides by 39.45 (not 120 x 120 / 365.25 =
    // 39.425): the nine fall short of the bhukti by under a day.
    EXPECT_NEAR(total, mercury.bhuktiStart[1] - mercury.bhuktiStart[0], 1.0);
}

// Calendar steps of the ephemeris rows; monthly and yearly steps onto a day
// the month lacks give the month's last day.
TEST(SmallViewRowsTest, EphemerisSteps) {
    struct Case {
        const char* label;
        CivilDate start;
        EphemerisInterval interval;
        int steps;
        CivilDate want;
    } cases[] = {
        {"daily across a year end", {12, 31, 2025}, EphemerisInterval::kDaily, 1, {1, 1, 2026}},
        {"daily into a leap day", {2, 28, 2024}, EphemerisInterval::kDaily, 1, {2, 29, 2024}},
        {"weekly", {1, 30, 2026}, EphemerisInterval::kWeekly, 2, {2, 13, 2026}},
        {"monthly from the 31st to February", {1, 31, 2023}, EphemerisInterval::kMonthly, 1, {2, 28, 2023}},
        {"monthly into a leap February", {1, 31, 2024}, EphemerisInterval::kMonthly, 1, {2, 29, 2024}},
        {"monthly keeps the day after a short month", {1, 31, 2023}, EphemerisInterval::kMonthly, 2, {3, 31, 2023}},
        {"monthly across a year end", {11, 15, 2025}, EphemerisInterval::kMonthly, 3, {2, 15, 2026}},
        {"yearly from a leap day", {2, 29, 2024}, EphemerisInterval::kYearly, 1, {2, 28, 2025}},
        {"yearly to the next leap day", {2, 29, 2024}, EphemerisInterval::kYearly, 4, {2, 29, 2028}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CivilDate d = EphemerisStep(c.start, c.interval, c.steps);
        EXPECT_EQ(d.year, c.want.year);
        EXPECT_EQ(d.month, c.want.month);
        EXPECT_EQ(d.day, c.want.day);
    }
}

// Each row gives the positions of a chart cast for local midnight at the
// chart's place and zone, the retrograde ones marked.
TEST(SmallViewRowsTest, EphemerisRowsAreMidnightCharts) {
    const SmallChart chart = Paris();
    const std::vector<EphemerisRow> rows = SmallEphemerisRows(chart, {3, 1, 2024}, EphemerisInterval::kWeekly, 24);
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0].date, "Mar  1,2024: ");
    EXPECT_EQ(rows[1].date, "Mar  8,2024: ");
    SmallBirthData midnight = testing::ParisBirth();
    midnight.month = 4;
    midnight.day = 5;
    midnight.year = 2024;
    midnight.hour = 0;
    midnight.minute = 0;
    midnight.daylightHours = 0;
    SmallChart at = MakeSmallChart(midnight);
    ComputeSmallChart(at);
    const SmallBody& mercury = at.bodies[kMercury];
    char text[16];
    std::snprintf(text, sizeof text, "%02d%s%02d%s", mercury.degree, kSignAbbreviations[SignOf(mercury.longitude)],
                  mercury.minute, mercury.retrograde ? "R" : "");
    EXPECT_EQ(rows[5].date, "Apr  5,2024: ");
    EXPECT_EQ(rows[5].positions[3], text) << "Mercury, retrograde in early April 2024";
    EXPECT_EQ(rows[5].positions[3].back(), 'R');
    const std::array<std::string, 3> heading = SmallEphemerisHeading(chart);
    EXPECT_EQ(heading[0] + heading[1] + heading[2],
              "Ephemeris for Paris, France   Longitude: 2E20  Latitude: 48N51 12:00 AM");
}

// Rahu's houses in the analysis view follow the degree rule: beyond 5
// degrees ahead of the Ascendant within the sign counts one house more,
// beyond 5 behind one less.
TEST(SmallViewRowsTest, NodeLinesCountRahusHouse) {
    struct Case {
        const char* label;
        double asc, rahu;
        const char* rahuLine;
        const char* ketuLine;
    } cases[] = {
        {"same degree: the sign's house", 10.0, 70.0, "Afflicts houses 3 7 11 MEP ", "Afflicts houses 9 1 5 MEP "},
        {"more than 5 ahead: one house more", 10.0, 77.0, "Afflicts houses 4 8 12 MEP ", "Afflicts houses 10 2 6 MEP "},
        {"more than 5 behind: one house less", 20.0, 62.0, "Afflicts houses 2 6 10 MEP ",
         "Afflicts houses 8 12 4 MEP "},
        {"behind in the ascendant sign wraps to 12", 20.0, 12.0, "Afflicts houses 12 4 8 MEP ",
         "Afflicts houses 6 10 2 MEP "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SmallChart chart = testing::ChartWithLongitudes(
            {c.asc, 100.0, 130.0, 160.0, 190.0, 220.0, 250.0, 280.0, c.rahu, std::fmod(c.rahu + 180.0, 360.0)});
        chart.analysis.mepHouse.fill(-1);
        chart.analysis.mepHouse[kRahu - 1] = 2;
        chart.analysis.mepStrength[kRahu - 1] = 40;
        const std::vector<NodeLine> lines = SmallNodeLines(chart);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].line, std::string(c.rahuLine) + "40% ");
        EXPECT_EQ(lines[1].line, std::string(c.ketuLine) + "40% ");
    }
    SmallChart none = Paris();
    none.analysis.mepHouse[kRahu - 1] = -1;
    EXPECT_TRUE(SmallNodeLines(none).empty());
}

// The analysis lines are those of the text report, the name and the
// nine-column indent taken off.
TEST(SmallViewRowsTest, StrengthEntriesMatchTheTextReport) {
    const SmallChart chart = Paris();
    const std::string report = SmallTextReport(chart, kSouthIndian, SmallCurrentPeriod(chart.dashas, kNow));
    const std::vector<StrengthEntry> entries = SmallStrengthEntries(chart);
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0].name, "Sun");
    for (const StrengthEntry& e : entries) {
        std::string head = e.name + ":";
        head.resize(9, ' ');
        EXPECT_NE(report.find(head + e.line + "\n"), std::string::npos) << e.name;
        for (const std::string& list : e.lists)
            EXPECT_NE(report.find("         " + list + "\n"), std::string::npos) << list;
    }
}

// One transit entry per body 1..9, trailing blanks removed.
TEST(SmallViewRowsTest, TransitEntries) {
    const SmallChart natal = Paris();
    PrasnaLocation here;
    const SmallChart transit = MakePrasnaChart(here, kNow);
    const std::vector<std::string> entries = SmallTransitEntries(transit, SmallTransitAnalyse(natal, transit));
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[0].rfind("Sun (speed: ", 0), 0u);
    EXPECT_EQ(entries[8].rfind("Ketu (speed: ", 0), 0u);
    for (const std::string& e : entries) EXPECT_NE(e.back(), ' ') << e;
}

}  // namespace
}  // namespace tilvara
