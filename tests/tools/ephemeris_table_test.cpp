// The tabular ephemeris: the dates of its rows, the text of a row, and the
// moments its positions belong to.

#include <gtest/gtest.h>

#include <string>

#include "casting/compute_chart.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"
#include "entry/date_text.h"
#include "tools/ephemeris_table.h"

namespace vantaro {
namespace {

// One row-date case: the start date, the step, a row index and the date that row must carry.
struct StepCase {
    const char* name;
    CivilDate start;
    EphemerisStep step;
    int index;  // row 0..51
    CivilDate expected;
};

// Runs RowDate once for each StepCase below, naming each instance after the case's name.
class EphemerisDatesTest : public ::testing::TestWithParam<StepCase> {};

// Daily and weekly rows add 1 and 7 days, and monthly rows add 30 days rather than calendar
// months. For example, a 31 January start gives 2 March in a non-leap year, and 12 steps (360
// days) from 1 January land on 27 December. Yearly rows keep month and day but clamp 29 February
// to the 28th in non-leap years, 2100 included.
TEST_P(EphemerisDatesTest, RowDate) {
    const StepCase& c = GetParam();
    const std::vector<CivilDate> dates = EphemerisDates(c.start, c.step);
    // The table always has 52 rows. The assertion keeps the index lookup below in range.
    ASSERT_EQ(dates.size(), 52u);
    const CivilDate& d = dates[static_cast<size_t>(c.index)];
    EXPECT_EQ(d.year, c.expected.year);
    EXPECT_EQ(d.month, c.expected.month);
    EXPECT_EQ(d.day, c.expected.day);
}

// CivilDate is {month, day, year}.
INSTANTIATE_TEST_SUITE_P(
    Steps, EphemerisDatesTest,
    ::testing::Values(
        StepCase{"DailyFirstRowIsTheStart", {3, 1, 2026}, EphemerisStep::kDaily, 0, {3, 1, 2026}},
        StepCase{"DailyCrossesTheYear", {12, 31, 2026}, EphemerisStep::kDaily, 1, {1, 1, 2027}},
        StepCase{"DailyLastRow", {1, 1, 2026}, EphemerisStep::kDaily, 51, {2, 21, 2026}},
        StepCase{"WeeklyThroughLeapFebruary2000", {2, 26, 2000}, EphemerisStep::kWeekly, 1, {3, 4, 2000}},
        StepCase{"WeeklyThroughFebruary1900NoLeapDay", {2, 26, 1900}, EphemerisStep::kWeekly, 1, {3, 5, 1900}},
        StepCase{"MonthlyIsThirtyDays", {1, 31, 2026}, EphemerisStep::kMonthly, 1, {3, 2, 2026}},
        StepCase{"MonthlyDriftsAgainstMonths", {1, 1, 2026}, EphemerisStep::kMonthly, 12, {12, 27, 2026}},
        StepCase{"YearlyKeepsFirstOfMarch", {3, 1, 2026}, EphemerisStep::kYearly, 51, {3, 1, 2077}},
        StepCase{"YearlyFromLeapDayClampsTo28th", {2, 29, 2024}, EphemerisStep::kYearly, 1, {2, 28, 2025}},
        StepCase{"YearlyFromLeapDayReturnsTo29th", {2, 29, 2024}, EphemerisStep::kYearly, 4, {2, 29, 2028}},
        StepCase{"YearlyLeapDayIn2100Clamps", {2, 29, 2096}, EphemerisStep::kYearly, 4, {2, 28, 2100}},
        StepCase{"YearlyKeeps31st", {1, 31, 2026}, EphemerisStep::kYearly, 3, {1, 31, 2029}}),
    [](const ::testing::TestParamInfo<StepCase>& row) { return std::string(row.param.name); });

// A hand-made row whose positions and motions give a known expected text, with no chart computed.
EphemerisRow CraftedRow() {
    EphemerisRow row;
    // Arc-seconds of a sign, degree and minute, plus 59 seconds so that the text must truncate
    // rather than round. For example, at(0, 15, 7) = ((0 + 15) * 60 + 7) * 60 + 59 = 54479.
    auto at = [](int sign, int degree, int minute) { return ((sign * 30 + degree) * 60 + minute) * 60 + 59; };
    row.positionSeconds = {0,
                           at(0, 15, 7),    // Sun 15 Ar 07
                           at(11, 29, 59),  // Moon 29 Pi 59
                           at(3, 0, 0),     // Mars 0 Cn 00, retrograde
                           at(5, 9, 9),     // Mercury, direct
                           at(8, 10, 30),   // Jupiter, retrograde
                           at(1, 1, 1),     // Venus, direct
                           at(9, 20, 0),    // Saturn, stationary (0 is not retrograde)
                           at(10, 5, 5),    // Rahu, direct
                           at(4, 5, 5)};
    // A negative motion puts R after Mars and Jupiter, while Saturn's 0 and the positive motions
    // get no mark. Rahu's positive motion is the only one that prints D.
    row.motions = {-86400, 3600, 47000, -100, 5000, -1, 3000, 0, 2, 2};
    return row;
}

TEST(EphemerisRowTest, FormatsPositionsRetrogradeAndDirectMarks) {
    const EphemerisRow row = CraftedRow();
    // Language 1 gives English sign abbreviations and language 2 Sanskrit ones. Only the eight
    // columns from Sun to Rahu appear, with minutes zero-padded to two digits.
    EXPECT_EQ(EphemerisRowText(row, 1, "1/2/2026"),
              "1/2/2026      15\u00B0Ar07' 29\u00B0Pi59'  0\u00B0Cn00'R  9\u00B0Vi09'  10\u00B0Sg30'R "
              " 1\u00B0Ta01'  20\u00B0Cp00'   5\u00B0Aq05'D ");
    // A retrograde Rahu has no mark; Sanskrit sign names.
    EphemerisRow retro = row;
    retro.motions[kRahu] = -2;
    const std::string sanskrit = EphemerisRowText(retro, 2, "1/2/2026");
    EXPECT_NE(sanskrit.find("15\u00B0Ms07'"), std::string::npos) << sanskrit;
    // The last 10 bytes hold 9 characters, the degree sign taking two bytes. With no D mark, the
    // retrograde Rahu column ends in a blank.
    EXPECT_EQ(sanskrit.substr(sanskrit.size() - 10), " 5\u00B0Km05' ");
}

TEST(EphemerisRowTest, DatePaddedToFourteenCharactersOrFollowedByFourteenSpaces) {
    const EphemerisRow row = CraftedRow();
    // A 10-character date is padded to 14 columns before the Sun column starts.
    EXPECT_EQ(EphemerisRowText(row, 1, "12/31/2026").substr(0, 15), "12/31/2026    1");
    // A 20-character date is too long to pad, so it is followed by 14 blanks instead and the Sun
    // column starts at byte 35.
    EXPECT_EQ(EphemerisRowText(row, 1, "Wednesday 2026-12-31").substr(0, 35), "Wednesday 2026-12-31              1");
}

TEST(EphemerisLinesTest, HeadingColumnsAndOneLinePerRow) {
    DefaultLocation place;
    // With zone 0, every row is UT midnight.
    place.defaultZoneOffset = 0;
    const std::vector<EphemerisRow> rows = ComputeEphemeris({1, 1, 2026}, EphemerisStep::kDaily, place,
                                                            ChartSettings{});
    const auto iso = [](const CivilDate& d) { return std::to_string(d.year) + "-" + std::to_string(d.month); };
    const std::vector<std::string> english = EphemerisLines(rows, 1, "00:00", "UT", iso);
    // 54 lines: the heading, the column names and one line for each of the 52 rows.
    ASSERT_EQ(english.size(), 54u);
    EXPECT_EQ(english[0], "Ephemeris for: 00:00  UT");
    EXPECT_EQ(english[1], "Date          Sun      Moon     Mars      Mercury   Jupiter   Venus     Saturn    Rahu");
    EXPECT_EQ(EphemerisLines(rows, 2, "00:00", "UT", iso)[1],
              "Date          Surya    Chandra  Mangal    Bhudhi    Guru      Shukra    Shani     Rahu");
    // Every line, the last included, ends in CR LF.
    EXPECT_EQ(EphemerisText({"a", "b"}), "a\r\nb\r\n");

    // The precise ephemeris' pages name it and the ayanamsha; classic pages
    // read as they always did.
    ChartSettings precise;
    precise.ephemeris = kPreciseEphemeris;
    // Classic settings add nothing to the heading. The precise ephemeris adds its name and the
    // ayanamsha's, Lahiri by default.
    EXPECT_EQ(EphemerisSettingsText(ChartSettings{}), "");
    EXPECT_EQ(EphemerisSettingsText(precise), "  Precise Ephemeris  Lahiri Ayanamsha");
    precise.preciseAyanamsha = ChoiceOf(*FindAyanamsha("true-chitra"));
    EXPECT_EQ(EphemerisLines(rows, 1, "00:00", "UT", iso, EphemerisSettingsText(precise))[0],
              "Ephemeris for: 00:00  UT  Precise Ephemeris  True Citra Ayanamsha");
}

// Each row is the chart of local midnight at the place: a zone 5:30 east of
// Greenwich computes 18:30 UT of the day before.
TEST(EphemerisRowsTest, RowsAreTheChartsOfLocalMidnight) {
    DefaultLocation place;
    // Place fields are minutes of time and of arc, west and north positive: -330 is 5:30 east, and
    // -(77 * 60 + 13) is 77°13' east.
    place.defaultZoneOffset = -330;
    place.defaultLongitude = -(77 * 60 + 13);
    place.defaultLatitude = 28 * 60 + 40;
    ChartSettings settings;
    settings.ayanamsha = 3;
    settings.meanNode = true;
    const std::vector<EphemerisRow> rows = ComputeEphemeris({2, 25, 2024}, EphemerisStep::kWeekly, place, settings);
    // Local midnight of 25 February at 5:30 east is 0 - 5.5 = -5.5 hours, that is 18:30 UT of the
    // 24th.
    EXPECT_DOUBLE_EQ(rows[0].centuries, CenturiesOf(DayNumber(2, 24, 2024) + 18.5 / 24.0));
    // Rows 0, 1 and 51 are recomputed as ordinary charts at local midnight (time fields left at
    // their defaults). Their positions and speeds must equal the row's.
    for (size_t k : {size_t{0}, size_t{1}, size_t{51}}) {
        ChartRecord chart;
        // Copies the settings into the ChartSettings part of the record.
        static_cast<ChartSettings&>(chart) = settings;
        chart.year = rows[k].date.year;
        chart.month = rows[k].date.month;
        chart.day = rows[k].date.day;
        chart.zoneOffset = place.defaultZoneOffset;
        chart.longitude = place.defaultLongitude;
        chart.latitude = place.defaultLatitude;
        ComputeChart(chart, PresentMoment{});
        EXPECT_EQ(rows[k].positionSeconds, chart.positionSeconds) << k;
        EXPECT_EQ(rows[k].motions, chart.speeds) << k;
    }
}

struct PatternCase {
    const char* pattern;
    const char* expected;
};

// Year fields of one or two letters become four letters, patterns without a year are unchanged,
// and the quoted literal 'y' is left as it is.
TEST(DateTextTest, YearsAlwaysHaveFourDigits) {
    for (const PatternCase& c : {PatternCase{"M/d/yy", "M/d/yyyy"}, PatternCase{"dd.MM.yyyy", "dd.MM.yyyy"},
                                 PatternCase{"d MMM y", "d MMM yyyy"}, PatternCase{"dd/MM", "dd/MM"},
                                 PatternCase{"'y' d/M/yy", "'y' d/M/yyyy"}}) {
        EXPECT_EQ(FourDigitYearPattern(c.pattern), c.expected) << c.pattern;
    }
}

}  // namespace
}  // namespace vantaro
