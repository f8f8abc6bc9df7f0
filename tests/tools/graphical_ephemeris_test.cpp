// The graphical ephemeris model: the functional malefics and their aspect
// points, the zodiac coordinates of the four layouts, the tracks, the
// stored colours, and the month ticks and sign labels of the screen plot.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "analysis/aspect_calculator.h"
#include "display/surface/recording_surface.h"
#include "engine/chart_engine.h"
#include "reports/blocks/report_document.h"
#include "tools/graphical_ephemeris.h"
#include "tools/graphical_ephemeris_drawing.h"

namespace vantaro {
namespace {

// The functional malefics by the sign of the Ascendant as the tool's table
// lists them (planet numbers 1 Sun .. 9 Ketu).  The model derives them from
// the Systems Approach's rule; the two must agree for every sign.
TEST(FunctionalMaleficsTest, AgreeWithTheToolTableForEverySign) {
    // Row i lists, in ascending order, the planet numbers expected for an Ascendant in sign i;
    // every row ends with 8 and 9, so both nodes are malefics for every sign.
    const std::vector<std::vector<int>> table = {{4, 8, 9}, {3, 5, 6, 8, 9}, {8, 9},       {5, 7, 8, 9},
                                                 {2, 8, 9}, {1, 3, 7, 8, 9}, {4, 8, 9},    {3, 6, 8, 9},
                                                 {2, 8, 9}, {1, 5, 8, 9},    {2, 4, 8, 9}, {1, 6, 7, 8, 9}};
    // The result is compared as a whole vector, so FunctionalMaleficsOf must return the same
    // members in the same ascending order; the streamed sign names the failing row.
    for (int sign = 0; sign < 12; ++sign)
        EXPECT_EQ(FunctionalMaleficsOf(sign), table[static_cast<size_t>(sign)]) << sign;
}

// The aspect points are the aspects the analysis gives each planet, the
// nodes without the 7th.
TEST(AspectPointsTest, AreTheAspectsOfTheAspectTablesWithoutTheNodes7th) {
    // The expectation for Rahu at the end (120 and 240, no 180) must hold under this calculator,
    // so AspectPointDegrees follows what it reports with false passed here.
    const AspectCalculator calculator(false);
    // The range is inclusive, so Ketu is probed as well.
    for (int planet = kSun; planet <= kKetu; ++planet) {
        std::vector<int> found;
        // Eleven probes, one per whole-sign separation from 30 to 330 degrees; a separation of 0
        // is never tried, so a conjunction can never appear in the list.
        for (int degrees = 30; degrees < 360; degrees += 30) {
            BodyArray from{};
            // Every other body is given one and the same filler value so that only the probed
            // planet and the Ascendant differ between probes.
            from.fill(10000);
            // With the planet at 0 arc minutes, the Ascendant's longitude is the separation
            // itself.
            from[static_cast<size_t>(planet)] = 0;
            BodyArray to{};
            to.fill(10000);
            // Degrees become arc minutes, e.g. a 90-degree probe puts the Ascendant at 5400.
            to[kAscendant] = degrees * 60;
            AspectMatrix matrix{};
            // The matrix is read as [aspecting planet][aspected body], so the planet's row at the
            // Ascendant's column tells whether the planet aspects that separation.
            calculator.computeAspectMatrix(to, from, matrix);
            // Separations are pushed in increasing order, so found is already sorted the way
            // AspectPointDegrees must return it.
            if (matrix[static_cast<size_t>(planet)][kAscendant] != kNoAspect) found.push_back(degrees);
        }
        EXPECT_EQ(AspectPointDegrees(planet), found) << planet;
    }
    EXPECT_EQ(AspectPointDegrees(kRahu), (std::vector<int>{120, 240}));
}

// One row per plotted point: the layout, the sample step along the time axis, the longitude in arc
// minutes, the sign the zodiac band starts at, and the expected x and y.
struct CoordinateCase {
    const char* name;
    GeLayout layout;
    int step;
    int32_t arcMinutes;
    int startSign;
    int x;
    int y;
};

class TrackCoordinateTest : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(TrackCoordinateTest, Point) {
    const CoordinateCase& c = GetParam();
    int x = 0;
    int y = 0;
    // ZodiacCoordinate makes the longitude relative to the start sign in the layout's units and
    // TrackPoint places it against the step. The rows show the screen layouts use one unit per
    // degree from (32, 52): horizontal puts degrees on x and the step on y, vertical swaps them.
    TrackPoint(c.layout, c.step, ZodiacCoordinate(c.arcMinutes, c.startSign, c.layout), x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
}

// Worked rows: from Pisces, 100 arc minutes is 30 degrees past the 330 start plus 1, so x = 63.
// Print horizontal uses a third of an arc minute, giving x = 2520 + 7199 and y = -(2500 + 10949).
// Print vertical uses half an arc minute, giving y = -(2500 + 10799) and x = 1600 + step. Sign 1
// as start wraps 0 to 330 degrees, i.e. 9900 half-minutes.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TrackCoordinateTest,
    ::testing::Values(
        CoordinateCase{"ScreenHorizontalOrigin", GeLayout::kScreenHorizontal, 0, 0, 0, 32, 52},
        CoordinateCase{"ScreenHorizontalLastDegree", GeLayout::kScreenHorizontal, 364, 21599, 0, 391, 416},
        CoordinateCase{"ScreenHorizontalBeforeTheStartSignWraps", GeLayout::kScreenHorizontal, 10, 0, 1, 362, 62},
        CoordinateCase{"ScreenHorizontalFromPisces", GeLayout::kScreenHorizontal, 0, 100, 11, 63, 52},
        CoordinateCase{"ScreenVertical", GeLayout::kScreenVertical, 200, 5 * 1800 + 59, 4, 232, 82},
        CoordinateCase{"PrintHorizontalTwentyTwipsPerDegree", GeLayout::kPrintHorizontal, 10949, 21599, 0, 9719,
                       -13449},
        CoordinateCase{"PrintHorizontalFromLeo", GeLayout::kPrintHorizontal, 30, 4 * 1800 + 2, 4, 2520, -2530},
        CoordinateCase{"PrintVerticalThirtyTwipsPerDegree", GeLayout::kPrintVertical, 8759, 21599, 0, 10359, -13299},
        CoordinateCase{"PrintVerticalWraps", GeLayout::kPrintVertical, 0, 0, 1, 1600, -12400}),
    [](const ::testing::TestParamInfo<CoordinateCase>& row) { return std::string(row.param.name); });

// The print-horizontal spec is built from a leap-day start.
TEST(GeTracksTest, StepsAreTheEngineAtZeroHoursUniversalTime) {
    const ChartSettings settings;
    const GeTracks tracks = ComputeGeTracks({2, 29, 2024}, TrackSpecOf(GeLayout::kPrintHorizontal), settings);
    // The spec yields 10950 samples; the loop below pairs sample j with the start's day number
    // plus j/30.
    ASSERT_EQ(tracks.arcMinutes.size(), 10950u);
    ChartEngine engine;
    // These cover the first samples, the sample at the step count of 30 and the last one.
    for (int j : {0, 1, 29, 30, 10949}) {
        int32_t seconds[10];
        // The engine fills arc seconds; integer division by 60 truncates them to the arc minutes
        // the tracks hold.
        engine.SiderealBodies(CenturiesOf(DayNumber(2, 29, 2024) + j / 30.0), seconds);
        for (int b = kSun; b <= kKetu; ++b)
            EXPECT_EQ(tracks.arcMinutes[static_cast<size_t>(j)][b], seconds[b] / 60) << j;
    }
    // TracksMatch is true only for the same start, spec and settings; each of the three false
    // checks changes exactly one of them.
    EXPECT_TRUE(TracksMatch(tracks, {2, 29, 2024}, TrackSpecOf(GeLayout::kPrintHorizontal), settings));
    EXPECT_FALSE(TracksMatch(tracks, {3, 1, 2024}, TrackSpecOf(GeLayout::kPrintHorizontal), settings));
    EXPECT_FALSE(TracksMatch(tracks, {2, 29, 2024}, TrackSpecOf(GeLayout::kScreenHorizontal), settings));
    // Only the node setting differs from the settings the tracks were built with.
    ChartSettings mean = settings;
    mean.meanNode = true;
    EXPECT_FALSE(TracksMatch(tracks, {2, 29, 2024}, TrackSpecOf(GeLayout::kPrintHorizontal), mean));
}

// With a Pisces Ascendant modes 3 and 4 plot only the Sun, Venus, Saturn,
// Rahu and Ketu; Saturn has four tracks, the nodes three each.
TEST(GeMarksTest, PiscesRisingPlotsItsMaleficsAndTheirAspectPoints) {
    // A Pisces Ascendant (sign 11, 1 degree 40 minutes in) is used for the marks.
    const GeTracks tracks = ComputeGeTracks({1, 1, 2026}, {3, 1.0}, ChartSettings{});
    const int32_t pisces = 11 * 1800 + 100;
    for (int mode : {3, 4}) {
        std::map<int, std::set<int>> tracksOf;
        // Modes 3 and 4 must give the same set of bodies and tracks.
        for (const GeMark& m : GeMarks(tracks, GeLayout::kScreenHorizontal, mode, pisces)) {
            // Each body collects the distinct aspect offsets of its marks; -1 stands for the
            // body's own track.
            tracksOf[m.body].insert(m.aspectDegrees);
            // Only a body's own track is thick; aspect-point tracks are thin.
            EXPECT_EQ(m.thick, m.aspectDegrees < 0);
        }
        // Five bodies: Sun, Venus, Saturn, Rahu and Ketu.
        EXPECT_EQ(tracksOf.size(), 5u);
        EXPECT_EQ(tracksOf[kSaturn], (std::set<int>{-1, 60, 180, 270}));
        EXPECT_EQ(tracksOf[kSun], (std::set<int>{-1, 180}));
        EXPECT_EQ(tracksOf[kRahu], (std::set<int>{-1, 120, 240}));
        EXPECT_EQ(tracksOf.count(kMars), 0u);
    }
    // Modes 0..2: the nine bodies, one track each.
    const std::vector<GeMark> all = GeMarks(tracks, GeLayout::kScreenHorizontal, 0, pisces);
    // 27 marks are nine bodies with three marks each, all on their own track and none thick.
    EXPECT_EQ(all.size(), 27u);
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const GeMark& m) { return m.thick; }));
}

TEST(GeMarksTest, AspectPointsWrapIntoTheBand) {
    // The tracks are built by hand with a single row, so no ephemeris is involved.
    GeTracks tracks;
    tracks.sampling = {1, 1.0};
    BodyArray row{};
    row[kSaturn] = 320 * 60;  // Saturn at 20 Aq, 10 degrees before the Pisces start of the band
    tracks.arcMinutes.push_back(row);
    std::map<int, int> x;
    // The band starts at 0 Pisces (11 * 1800), i.e. 330 degrees.
    for (const GeMark& m : GeMarks(tracks, GeLayout::kScreenHorizontal, 3, 11 * 1800)) {
        if (m.body == kSaturn) x[m.aspectDegrees] = m.x;
    }
    // Saturn's own point, 320 degrees, lies 350 past the 330 start. The aspects wrap the same way:
    // 320 + 60 = 380 becomes 20 and then 50; 320 + 180 becomes 140 and then 170; 320 + 270 becomes
    // 230 and then 260.
    EXPECT_EQ(x[-1], 32 + 350);
    EXPECT_EQ(x[60], 32 + 50);
    EXPECT_EQ(x[180], 32 + 170);
    EXPECT_EQ(x[270], 32 + 260);
}

TEST(GeOverlayTest, NatalAndMepLines) {
    BodyArray natal{};
    natal[kAscendant] = 4 * 1800 + 12 * 60 + 30;  // 12 Le 30
    natal[kSun] = 3 * 1800;                       // 0 Cn: before the Leo start, wraps
    // Mode 1 gives one line per body, indexed by body number; the band starts at the Ascendant's
    // sign, Leo.
    const std::vector<GeOverlayLine> lines = GeOverlayLines(GeLayout::kScreenHorizontal, 1, natal);
    ASSERT_EQ(lines.size(), 10u);
    // 12 Le 30 is 12.5 degrees past the Leo start; the offset keeps whole degrees only.
    EXPECT_EQ(lines[kAscendant].offset, 12);
    // 0 Cn lies 30 degrees before the Leo start, so it wraps to 360 - 30 = 330.
    EXPECT_EQ(lines[kSun].offset, 330);
    // Mode 2 gives twelve lines a sign apart. In half-arc-minute units a sign is 900: the
    // Ascendant's 7950 becomes 3975, so the first line sits at 375 and the twelfth at 375 + 9900.
    const std::vector<GeOverlayLine> meps = GeOverlayLines(GeLayout::kPrintVertical, 2, natal);
    ASSERT_EQ(meps.size(), 12u);
    EXPECT_EQ(meps[0].offset, (natal[kAscendant] / 2) % 900);
    EXPECT_EQ(meps[11].offset, meps[0].offset + 900 * 11);
    // Mode 0 draws no overlay lines at all.
    EXPECT_TRUE(GeOverlayLines(GeLayout::kScreenHorizontal, 0, natal).empty());
}

TEST(GeColorsTest, StoredValueMustHaveItsFullLength) {
    const GeColors defaults = DefaultGeColors();
    EXPECT_EQ(defaults[kSun], (Rgb{225, 225, 0}));
    EXPECT_EQ(defaults[kKetu], (Rgb{128, 64, 0}));
    GeColors changed = defaults;
    changed[kMoon] = Rgb{1, 2, 3};
    // Ten colours of four bytes each make 40; the Moon's red is written at byte 8 and the fourth
    // byte of its slot is 0.
    const std::vector<uint8_t> bytes = GeColorsToBytes(changed);
    ASSERT_EQ(bytes.size(), 40u);
    EXPECT_EQ(bytes[8], 1);
    EXPECT_EQ(bytes[11], 0);
    // Reading the bytes back must restore every colour, the changed Moon included.
    const std::optional<GeColors> back = GeColorsFromBytes(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, changed);
    // A single byte short or a single byte extra is rejected, so the length must be exactly 40.
    EXPECT_FALSE(GeColorsFromBytes(std::span<const uint8_t>(bytes.data(), 39)).has_value());
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(GeColorsFromBytes(longer).has_value());
}

// The screen plot's month ticks and sign labels.
TEST(GeScreenTest, LeapDayStartLabelsMarchAtTheTopAndLeoRisingStartsTheBand) {
    GeTracks tracks;
    // The start is a leap day, so the next day is 1 March.
    tracks.start = {2, 29, 2024};
    BodyArray natal{};
    natal[kAscendant] = 4 * 1800 + 600;  // Leo
    RecordingSurface surface;
    // The plot's second value is 1 here and 0 in the Aries case below; between them it picks
    // whether the band starts at the Ascendant's sign or at Aries.
    DrawGraphicalEphemerisScreen(surface, GeLayout::kScreenHorizontal, GePlot{tracks, 1, natal, 1, DefaultGeColors()});
    const std::vector<Primitive>& p = surface.Primitives();
    // Month ticks run from x 24 to the plot's left edge at 32.
    const auto tick = std::find_if(p.begin(), p.end(), [](const Primitive& q) {
        return q.kind == PrimitiveKind::kLine && q.x1 == 24 && q.x2 == 32;
    });
    ASSERT_NE(tick, p.end());
    // The first tick is on the top row, 52, the start day itself.
    EXPECT_EQ(tick->y1, 52);
    const Primitive* march = surface.FindText("Mar");
    ASSERT_NE(march, nullptr);
    // "Mar" is labelled ten units below the top row.
    EXPECT_EQ(march->y1, 62);
    const Primitive* leo = surface.FindText("Le");
    const Primitive* one = surface.FindText("1");
    ASSERT_NE(leo, nullptr);
    ASSERT_NE(one, nullptr);
    // The first sign label and the first house number share x 42, ten past the left edge.
    EXPECT_EQ(leo->x1, 42);
    EXPECT_EQ(one->x1, leo->x1);

    RecordingSurface aries;
    DrawGraphicalEphemerisScreen(aries, GeLayout::kScreenHorizontal, GePlot{tracks, 0, natal, 1, DefaultGeColors()});
    ASSERT_NE(aries.FindText("Ar"), nullptr);
    // With Aries starting the band, "Ar" takes that same first place.
    EXPECT_EQ(aries.FindText("Ar")->x1, 42);
}

// Labels that would touch move apart around the mean of their wishes, keep
// the order of their wishes and stay within the bounds; labels with room
// stay where they want to be.
struct SpreadCase {
    const char* name;
    std::vector<int> wanted;
    std::vector<int> tops;
};

class SpreadLabelsTest : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadLabelsTest, Tops) {
    const SpreadCase& c = GetParam();
    // The cases show 50 as the label spacing and 0 and 1000 as the top and bottom bounds; the
    // result keeps the order of the wanted list.
    EXPECT_EQ(SpreadLabels(c.wanted, 50, 0, 1000), c.tops);
}

// Worked cases: 100 and 120 have a mean of 110 and end 50 apart at 85 and 135. 0 and 10 would go
// to -20 and 30 and are pushed down to 0 and 50. 100 and 140 become 95 and 145; that run then
// touches 180, so all three centre on 140. With 200 the gap of 55 stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadLabelsTest,
    ::testing::Values(SpreadCase{"Apart", {100, 300}, {100, 300}}, SpreadCase{"TwoTouching", {100, 120}, {85, 135}},
                      SpreadCase{"InAnyOrder", {120, 100}, {135, 85}},
                      SpreadCase{"ThreeOnOnePlace", {500, 500, 500}, {450, 500, 550}},
                      SpreadCase{"AgainstTheTop", {0, 10}, {0, 50}},
                      SpreadCase{"AgainstTheBottom", {990, 1000}, {950, 1000}},
                      SpreadCase{"ARunReachesTheNext", {100, 140, 180}, {90, 140, 190}},
                      SpreadCase{"ARunLeavesTheNext", {100, 140, 200}, {95, 145, 200}}, SpreadCase{"None", {}, {}}),
    [](const ::testing::TestParamInfo<SpreadCase>& param) { return std::string(param.param.name); });

// The vertical print: the natal lines end at the plot's frame, clear of the
// house numbers beside it; their labels stand in a column right of the
// numbers, a text's height apart even for bodies a few minutes apart.
TEST(GePrintVerticalTest, NatalLabelsStandApartRightOfTheHouseNumbers) {
    GeTracks tracks;
    tracks.start = {3, 15, 2026};
    BodyArray natal{};
    // Body b stands 10 degrees into sign b.
    for (int b = 0; b < kBodyCount; ++b) natal[static_cast<size_t>(b)] = 600 + 1800 * b;
    // Venus and Saturn are 10 and 20 arc minutes after Mercury, so the three labels want almost
    // the same height.
    natal[kVenus] = natal[kMercury] + 10;
    natal[kSaturn] = natal[kMercury] + 20;
    RecordingSurface surface(true);
    // A 200-unit font sets the height the labels must keep between them.
    surface.SetFont(FontSpec{"Tahoma", 200, kNormalWeight});
    ChartRecord chart;
    // An empty chart record is enough for the report document the print needs.
    ReportDocument doc{chart};
    DrawGraphicalEphemerisPrint(surface, GeLayout::kPrintVertical, GePlot{tracks, 1, natal, 1, DefaultGeColors()}, doc,
                                "2026-03-15");
    const GePlotArea a = PlotAreaOf(GeLayout::kPrintVertical);
    // The plot's right frame is its left edge plus its extent along the day axis.
    const int right = a.left + a.dayExtent;
    const Primitive* twelve = surface.FindText("12");
    ASSERT_NE(twelve, nullptr);
    std::vector<const Primitive*> labels;
    for (const char* name : {"Mer", "Ven", "Sat"}) {
        labels.push_back(surface.FindText(name));
        ASSERT_NE(labels.back(), nullptr) << name;
        // Each label begins right of the right edge of the house number "12".
        EXPECT_GT(labels.back()->x1, twelve->x1 + twelve->width) << name;
    }
    for (size_t i = 0; i + 1 < labels.size(); ++i) {
        // Labels one after another in this order stand at least a text height apart.
        EXPECT_GE(std::abs(labels[i]->y1 - labels[i + 1]->y1), labels[i]->height) << labels[i]->text;
    }
    for (const Primitive& p : surface.Primitives()) {
        // Horizontal lines starting at the plot's left edge are the natal lines; none may pass the
        // right frame.
        if (p.kind == PrimitiveKind::kLine && p.x1 == a.left && p.y1 == p.y2) {
            EXPECT_LE(p.x2, right);
        }
    }
}

}  // namespace
}  // namespace vantaro
