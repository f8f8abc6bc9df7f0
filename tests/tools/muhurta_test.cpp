// The muhurta chart: the sliders, the day clamp, the chart of the moment,
// its heading and its chart file.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "casting/compute_chart.h"
#include "chart/dasha.h"
#include "display/surface/recording_surface.h"
#include "document/vto_file.h"
#include "engine/chart_engine.h"
#include "tools/muhurta.h"
#include "tools/muhurta_drawing.h"

namespace vantaro {
namespace {

// One slider move: the moment before, the field moved, the action, the track position (used only
// by kTrack) and the expected moment.
struct SliderCase {
    const char* name;
    MuhurtaMoment before;
    MuhurtaField field;
    SliderAction action;
    int position;
    MuhurtaMoment after;
};

class MuhurtaSliderTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(MuhurtaSliderTest, Moves) {
    const SliderCase& c = GetParam();
    // Day and range clamps apply after the move. 31 January plus one month is 29 February in 2024
    // but 28 in 1900 and 2100, which are not leap years. A year step from 29 February 2024 gives
    // 28 February 2025. Paging the year left by 20 from 1910 stops at the minimum, 1900. Tracking
    // hour 24 clamps to 23.
    const MuhurtaMoment m = ApplySlider(c.before, c.field, c.action, c.position);
    EXPECT_EQ(m.year, c.after.year);
    EXPECT_EQ(m.month, c.after.month);
    EXPECT_EQ(m.day, c.after.day);
    EXPECT_EQ(m.hour, c.after.hour);
    EXPECT_EQ(m.minute, c.after.minute);
    EXPECT_EQ(m.second, c.after.second);
}

// MuhurtaMoment is {year, month, day, hour, minute, second}.
INSTANTIATE_TEST_SUITE_P(Sliders, MuhurtaSliderTest,
                         ::testing::Values(SliderCase{"JanuaryThirtyFirstToFebruaryOfALeapYear",
                                                      {2024, 1, 31, 0, 0, 0},
                                                      MuhurtaField::kMonth,
                                                      SliderAction::kStepRight,
                                                      0,
                                                      {2024, 2, 29, 0, 0, 0}},
                                           SliderCase{"FebruaryOf1900HasTwentyEightDays",
                                                      {1900, 1, 31, 0, 0, 0},
                                                      MuhurtaField::kMonth,
                                                      SliderAction::kStepRight,
                                                      0,
                                                      {1900, 2, 28, 0, 0, 0}},
                                           SliderCase{"FebruaryOf2100HasTwentyEightDays",
                                                      {2100, 3, 31, 0, 0, 0},
                                                      MuhurtaField::kMonth,
                                                      SliderAction::kStepLeft,
                                                      0,
                                                      {2100, 2, 28, 0, 0, 0}},
                                           SliderCase{"YearStepLeavesTheLeapDay",
                                                      {2024, 2, 29, 5, 6, 7},
                                                      MuhurtaField::kYear,
                                                      SliderAction::kStepRight,
                                                      0,
                                                      {2025, 2, 28, 5, 6, 7}},
                                           SliderCase{"YearStopsAt2100",
                                                      {2100, 6, 1, 0, 0, 0},
                                                      MuhurtaField::kYear,
                                                      SliderAction::kStepRight,
                                                      0,
                                                      {2100, 6, 1, 0, 0, 0}},
                                           SliderCase{"YearPageFrom1910GoesTo1900",
                                                      {1910, 6, 1, 0, 0, 0},
                                                      MuhurtaField::kYear,
                                                      SliderAction::kPageLeft,
                                                      0,
                                                      {1900, 6, 1, 0, 0, 0}},
                                           SliderCase{"MonthPageIsThree",
                                                      {2026, 11, 1, 0, 0, 0},
                                                      MuhurtaField::kMonth,
                                                      SliderAction::kPageRight,
                                                      0,
                                                      {2026, 12, 1, 0, 0, 0}},
                                           SliderCase{"DayEndIsThirtyOneThenTheMonthsLast",
                                                      {2026, 4, 3, 0, 0, 0},
                                                      MuhurtaField::kDay,
                                                      SliderAction::kEnd,
                                                      0,
                                                      {2026, 4, 30, 0, 0, 0}},
                                           SliderCase{"DayPageIsSeven",
                                                      {2026, 4, 3, 0, 0, 0},
                                                      MuhurtaField::kDay,
                                                      SliderAction::kPageRight,
                                                      0,
                                                      {2026, 4, 10, 0, 0, 0}},
                                           SliderCase{"HourHomeIsZero",
                                                      {2026, 4, 3, 17, 0, 0},
                                                      MuhurtaField::kHour,
                                                      SliderAction::kHome,
                                                      0,
                                                      {2026, 4, 3, 0, 0, 0}},
                                           SliderCase{"MinuteStepStopsAt59",
                                                      {2026, 4, 3, 0, 59, 0},
                                                      MuhurtaField::kMinute,
                                                      SliderAction::kStepRight,
                                                      0,
                                                      {2026, 4, 3, 0, 59, 0}},
                                           SliderCase{"SecondPageClampsTo59",
                                                      {2026, 4, 3, 0, 0, 55},
                                                      MuhurtaField::kSecond,
                                                      SliderAction::kPageRight,
                                                      0,
                                                      {2026, 4, 3, 0, 0, 59}},
                                           SliderCase{"TrackTakesThePosition",
                                                      {2026, 4, 3, 0, 0, 0},
                                                      MuhurtaField::kYear,
                                                      SliderAction::kTrack,
                                                      1947,
                                                      {1947, 4, 3, 0, 0, 0}},
                                           SliderCase{"TrackOutsideTheRangeIsClamped",
                                                      {2026, 4, 3, 0, 0, 0},
                                                      MuhurtaField::kHour,
                                                      SliderAction::kTrack,
                                                      24,
                                                      {2026, 4, 3, 23, 0, 0}}),
                         [](const ::testing::TestParamInfo<SliderCase>& row) { return std::string(row.param.name); });

// The ranges and page steps the slider cases rely on: years 1900 to 2100 paged by 20, days up to
// 31 paged by 7, minutes paged by 10.
TEST(MuhurtaSliderRangeTest, RangesAndPageSteps) {
    const SliderRange year = MuhurtaSliderRange(MuhurtaField::kYear);
    EXPECT_EQ(year.minimum, 1900);
    EXPECT_EQ(year.maximum, 2100);
    EXPECT_EQ(year.pageStep, 20);
    EXPECT_EQ(MuhurtaSliderRange(MuhurtaField::kDay).maximum, 31);
    EXPECT_EQ(MuhurtaSliderRange(MuhurtaField::kDay).pageStep, 7);
    EXPECT_EQ(MuhurtaSliderRange(MuhurtaField::kMinute).pageStep, 10);
}

// Zone and longitude count east as negative: -330 minutes is shown as "- 5:30", and -(77 * 60 +
// 13) arc minutes as 77E13. North latitude is positive, 28N40.
DefaultLocation Delhi() {
    DefaultLocation place;
    place.defaultPlace = "New Delhi";
    place.defaultZoneName = "IST";
    place.defaultZoneOffset = -330;
    place.defaultLongitude = -(77 * 60 + 13);
    place.defaultLatitude = 28 * 60 + 40;
    return place;
}

// The muhurta chart is the chart of the moment, computed as every chart
// is; the lords are the Moon's star, sub and sub-sub lords.
TEST(MuhurtaChartTest, IsTheChartOfTheMomentWithTheMoonsLords) {
    const MuhurtaMoment moment{1947, 8, 15, 0, 0, 0};
    ChartSettings settings;
    settings.node7thAspect = false;
    // The muhurta chart is computed from the moment and place alone; the reference chart below is
    // cast by hand with the same settings.
    const MuhurtaChart m = ComputeMuhurta(moment, Delhi(), settings);

    ChartRecord chart;
    // Only the ChartSettings base of the record is assigned, so the reference uses exactly these
    // settings.
    static_cast<ChartSettings&>(chart) = settings;
    chart.year = 1947;
    chart.month = 8;
    chart.day = 15;
    chart.zoneOffset = -330;
    chart.longitude = -(77 * 60 + 13);
    chart.latitude = 28 * 60 + 40;
    // A default PresentMoment is passed to the general chart computation.
    ComputeChart(chart, PresentMoment{});
    EXPECT_EQ(m.chart.positions, chart.positions);
    EXPECT_EQ(m.chart.speeds, chart.speeds);
    EXPECT_EQ(m.chart.sortedBodies, chart.sortedBodies);
    EXPECT_EQ(m.chart.houseOccupancy, chart.houseOccupancy);
    EXPECT_EQ(m.chart.aspectMatrix, chart.aspectMatrix);
    EXPECT_EQ(m.chart.houseAspects, chart.houseAspects);
    EXPECT_EQ(m.chart.saStatus, chart.saStatus);
    EXPECT_EQ(m.chart.saRecord, chart.saRecord);
    // The lords come from the reference chart's position at index 2, in arc seconds: its star, sub
    // and sub-sub lords.
    const StarSub lords = StarSubLords(chart.positionSeconds[2]);
    EXPECT_EQ(m.mahaLord, lords.star);
    EXPECT_EQ(m.bhuktiLord, lords.sub);
    EXPECT_EQ(m.pratyantarLord, lords.subSub);
    // The running period of the birth moment is the same.
    EXPECT_EQ(m.mahaLord, chart.currentMahaLord);
    // With 1 as its second argument the lords text is eight characters long.
    EXPECT_EQ(MuhurtaLordsText(m, 1).size(), 8u);
}

struct HeadingCase {
    int zoneOffset;
    int longitude;
    int latitude;
    const char* expected;
};

TEST(MuhurtaHeadingTest, ZoneLongitudeAndLatitudeTexts) {
    // Longitudes and latitudes are arc minutes, e.g. 4633 = 77 * 60 + 13 and 1720 = 28 * 60 + 40.
    // A negative zone shows "-", a positive one a blank. Short values are padded to a fixed width,
    // as "0E30" and " 1S15" show, and -75 is 1S15.
    for (const HeadingCase& c : {HeadingCase{-330, -4633, 1720, "M - 5:30 IST New Delhi  77E13 28N40"},
                                 HeadingCase{-30, -30, -75, "M - 0:30 IST New Delhi   0E30  1S15"},
                                 HeadingCase{300, 4440, 0, "M   5:00 IST New Delhi  74W00  0N00"}}) {
        DefaultLocation place = Delhi();
        place.defaultZoneOffset = c.zoneOffset;
        place.defaultLongitude = c.longitude;
        place.defaultLatitude = c.latitude;
        EXPECT_EQ(MuhurtaHeading("M", place), c.expected);
    }
}

// A heading too wide for the page (a long place read from a file) takes a
// smaller font, down to 11; one too wide even then is cut short with "..."
// before its longitude and latitude (its last 13 characters).
// The fixed metric makes a character half the font's height wide; the
// heading has 438 units from x = 20.
TEST(MuhurtaDrawingTest, LongHeadingShrinksThenIsCut) {
    const MuhurtaChart m = ComputeMuhurta({1947, 8, 15, 0, 0, 0}, Delhi(), ChartSettings{});
    struct Case {
        size_t length;
        int font;
        size_t shown;  // characters of the heading shown before any "..."
        bool cut;
    };
    // With half-height characters and 438 units: 62 characters at 14 take 434. 70 at 14 take 490
    // and at 13 take 455, so 12 gives 420. 100 at 11 still take 550, so the heading is cut to 63 +
    // 3 + 13 = 79 characters, 434.5 units; 80 would take 440.
    for (const Case& c : {Case{62, 14, 62, false}, Case{70, 12, 70, false}, Case{100, 11, 63, true}}) {
        std::string heading;
        // Repeating the alphabet makes the kept head and the kept tail specific enough for
        // FindText to match only the expected text.
        for (size_t i = 0; i < c.length; ++i) heading += static_cast<char>('a' + i % 26);
        RecordingSurface surface;
        DrawMuhurta(surface, m, 1, ChartDisplay{}, heading);
        const Primitive* shown = surface.FindText(
            c.cut ? heading.substr(0, c.shown) + "..." + heading.substr(c.length - 13) : heading);
        ASSERT_NE(shown, nullptr) << c.length;
        EXPECT_EQ(shown->font.height, c.font) << c.length;
        // The right edge must stay two units inside the page width.
        EXPECT_LE(shown->x1 + shown->width, kMuhurtaPageWidth - 2) << c.length;
        // The lords keep the picture's font.
        EXPECT_EQ(surface.FindText("Dasha/Bhukti:")->font.height, 14) << c.length;
    }
}

// The picture: the chart in the chosen style with degrees and minutes, the
// heading above it and the lords beside it, in the 14-unit font.
TEST(MuhurtaDrawingTest, HeadingChartAndLords) {
    const MuhurtaChart m = ComputeMuhurta({1947, 8, 15, 0, 0, 0}, Delhi(), ChartSettings{});
    RecordingSurface surface;
    ChartDisplay display;
    display.colorCharts = true;
    // Style 2 is drawn with colour charts on.
    DrawMuhurta(surface, m, 2, display, "HEADING");
    const Primitive* heading = surface.FindText("HEADING");
    ASSERT_NE(heading, nullptr);
    // The heading sits at (20, 2) in the 14-unit font.
    EXPECT_EQ(heading->x1, 20);
    EXPECT_EQ(heading->y1, 2);
    EXPECT_EQ(heading->font.height, 14);
    const Primitive* title = surface.FindText("Dasha/Bhukti:");
    ASSERT_NE(title, nullptr);
    // The lords block stands right of the chart at x 372, with its title at y 104.
    EXPECT_EQ(title->x1, 372);
    EXPECT_EQ(title->y1, 104);
    const Primitive* lords = surface.FindText(MuhurtaLordsText(m, 1));
    ASSERT_NE(lords, nullptr);
    // The lords line is 16 units below the title.
    EXPECT_EQ(lords->y1, 120);
    // The Moon's label carries its minutes, in the colour of its status.
    bool moonWithMinutes = false;
    for (const Primitive& p : surface.Texts()) {
        // rfind with position 0 tests that the text starts with "Mo "; a colon in it marks the
        // minutes.
        moonWithMinutes = moonWithMinutes || (p.text.rfind("Mo ", 0) == 0 && p.text.find(':') != std::string::npos);
    }
    EXPECT_TRUE(moonWithMinutes);
    // Drawing must leave the surface's font at its default.
    EXPECT_EQ(surface.GetFont(), FontSpec{});
}

TEST(MuhurtaSaveTest, WritesTheMomentPositionsAndMotionsAndReportsFailure) {
    // A moment with nonzero seconds shows that the seconds are written to the file.
    const MuhurtaChart m = ComputeMuhurta({2026, 12, 13, 4, 5, 6}, Delhi(), ChartSettings{});
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("vantaro_muhurta_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Muhurta.vto").string();
    ASSERT_TRUE(SaveMuhurtaChart(path, "Muhurta", m).ok());
    const FileResult<VtoChart> read = ReadVtoFile(path);
    ASSERT_TRUE(read.ok()) << read.status.Text();
    EXPECT_EQ(read.value.birth.name, "Muhurta");
    EXPECT_EQ(read.value.birth.place, "New Delhi");
    EXPECT_EQ(read.value.birth.year, 2026);
    EXPECT_EQ(read.value.birth.second, 6);
    // The -330-minute zone is saved as -5 hours and -30 minutes, both carrying the sign.
    EXPECT_EQ(read.value.birth.zoneHours, -5);
    EXPECT_EQ(read.value.birth.zoneMinutes, -30);
    EXPECT_EQ(read.value.positions, m.chart.positions);
    EXPECT_EQ(read.value.speeds, m.chart.speeds);
    // The file gets no dasha start and no notes.
    EXPECT_EQ(read.value.dashaStart, 0.0);
    EXPECT_TRUE(read.value.birth.notes.empty());
    // The "missing" folder is never created, so the save must report failure instead of
    // succeeding.
    EXPECT_FALSE(SaveMuhurtaChart((dir / "missing" / "x.vto").string(), "x", m).ok());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vantaro

namespace vantaro {
namespace {

// A moment of the precise ephemeris names it and its ayanamsha under the
// chart, within the page; a classic one's page is as it was.
TEST(MuhurtaDrawingTest, PreciseEphemerisAndItsAyanamshaUnderTheChart) {
    ChartSettings precise;
    precise.ephemeris = kPreciseEphemeris;
    // The precise ayanamsha is looked up by its identifier and turned into a choice for the
    // settings.
    precise.preciseAyanamsha = ChoiceOf(*FindAyanamsha("krishnamurti-vp291"));
    const MuhurtaChart m = ComputeMuhurta({1947, 8, 15, 0, 0, 0}, Delhi(), precise);
    RecordingSurface surface;
    DrawMuhurta(surface, m, 1, ChartDisplay{}, "HEADING");
    // The ephemeris and the ayanamsha are named together in one text.
    const Primitive* named = surface.FindText("Precise Ephemeris   Krishnamurti-Senthilathiban (VP291) Ayanamsha");
    ASSERT_NE(named, nullptr);
    // The text uses the 11-unit font and must lie below the chart box and inside the page's height
    // and width.
    EXPECT_EQ(named->font.height, 11);
    EXPECT_GE(named->y1, 340);  // below the chart box
    EXPECT_LE(named->y1 + 11, kMuhurtaPageHeight);
    EXPECT_LE(named->x1 + named->width, kMuhurtaPageWidth - 2);

    // The same moment with default settings uses the classic ephemeris.
    const MuhurtaChart classic = ComputeMuhurta({1947, 8, 15, 0, 0, 0}, Delhi(), ChartSettings{});
    RecordingSurface plain;
    DrawMuhurta(plain, classic, 1, ChartDisplay{}, "HEADING");
    // No text of the classic picture mentions an ephemeris.
    for (const Primitive& p : plain.Texts()) EXPECT_EQ(p.text.find("Ephemeris"), std::string::npos) << p.text;
}

}  // namespace
}  // namespace vantaro
