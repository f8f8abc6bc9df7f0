// The chart drawers on the recording surface: where labels and numbers land
// in crowded cells, the label texts, the colour sequence, the "Large Chart"
// enlargement and the printed page's flipped vertical axis.  Expected
// coordinates are worked out by hand from the layout rules; the recording
// surface measures every character as half the font height wide.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "display/chart_drawers.h"
#include "display/surface/recording_surface.h"
#include "display/surface/text_faults.h"
#include "tests/display/chart_fixtures.h"

namespace vantaro {
namespace {

using testing::AddTransits;
using testing::CrowdedCancerChart;
using testing::MakeChart;

constexpr ChartBox kMainBox{20, 20, 320, 320};
constexpr ChartBox kPaneBox{20, 20, 200, 200};

struct Spot {
    int x;
    int y;
    std::string text;
};

const Primitive& TextOf(const RecordingSurface& surface, const std::string& text) {
    const Primitive* p = surface.FindText(text);
    if (p == nullptr) {
        ADD_FAILURE() << "no text \"" << text << "\" in\n" << surface.Trace();
        static const Primitive none;
        return none;
    }
    return *p;
}

// --- Crowded cells ---------------------------------------------------------------

// Every text of a picture lies inside `box` and clear of the other texts and
// the lines by two units.
void ExpectReadable(const RecordingSurface& surface, const ChartBox& box, const std::string& name) {
    const PageRect frame{box.left, box.top, box.left + box.width, box.top + box.height};
    const auto faults = FindTextFaults(surface.Primitives(), surface.YAxisUp(), frame, 2);
    for (const TextFault& fault : faults) ADD_FAILURE() << name << ": " << DescribeFault(surface.Primitives(), fault);
}

TEST(NorthChartDrawerTest, SevenBodiesInTheFirstHouseStackByTheirHeightInsideTheDiamond) {
    const ChartRecord chart = CrowdedCancerChart();
    struct Case {
        const char* name;
        ChartBox box;
        bool natal;  // the natal chart with minutes, else the pane's degrees
        int height;  // of the labels' font: 0 made smaller
    };
    const Case cases[] = {{"main view, natal", kMainBox, true, 12}, {"pane, degrees", kPaneBox, false, 0}};
    for (const Case& c : cases) {
        RecordingSurface surface;
        NorthChartDrawer drawer{ChartDisplay{}};
        if (c.natal) {
            drawer.DrawNatal(surface, c.box, chart);
        } else {
            drawer.DrawPositions(surface, c.box, NatalPositionSet(chart, false));
        }
        ExpectReadable(surface, c.box, c.name);

        // In longitude order, read by rows, inside the first house's diamond
        // (its top corner at the middle of the frame's top, its bottom at
        // the centre): beside the label before it, or at least a text height
        // and two units below its row.
        const std::vector<std::string> inOrder = {"Ve ", "Su ", "As ", "Mo ", "MaR ", "Me ", "JuR "};
        std::vector<Primitive> labels;
        for (const Primitive& text : surface.Texts()) {
            if (text.font.weight != kBoldWeight) labels.push_back(text);
        }
        // The first house is drawn first.
        ASSERT_GE(labels.size(), inOrder.size()) << c.name;
        labels.resize(inOrder.size());
        for (size_t j = 0; j < labels.size(); ++j) {
            const Primitive& label = labels[j];
            EXPECT_EQ(label.text.rfind(inOrder[j], 0), 0u) << c.name << " " << label.text;
            EXPECT_GT(label.x1, c.box.left + c.box.width / 4) << label.text;
            EXPECT_LT(label.x1 + label.width, c.box.left + 3 * c.box.width / 4) << label.text;
            EXPECT_LT(label.y1 + label.height, c.box.top + c.box.height / 2) << label.text;
            if (j == 0) continue;
            const Primitive& before = labels[j - 1];
            if (label.y1 == before.y1) {
                EXPECT_GE(label.x1, before.x1 + before.width + 2) << label.text;
            } else {
                EXPECT_GE(label.y1, before.y1 + before.height + 2) << label.text;
            }
        }
        // The main chart has room for the full font; the pane's labels are
        // made smaller, to no less than 60% of it.
        if (c.height != 0) {
            EXPECT_EQ(labels.front().font.height, c.height) << c.name;
        } else {
            EXPECT_LT(labels.front().font.height, 12) << c.name;
            EXPECT_GE(labels.front().font.height, 8) << c.name;
        }
    }
}

TEST(EastChartDrawerTest, ACrowdedCancerStacksByTheTextHeightInTwoColumns) {
    // Ascendant and five planets in Cancer.
    const ChartRecord chart = MakeChart({{{3, 1, 0},
                                          {3, 2, 0},
                                          {3, 3, 0},
                                          {3, 4, 0},
                                          {3, 5, 0},
                                          {3, 6, 0},
                                          {9, 0, 0},
                                          {10, 0, 0},
                                          {1, 0, 0},
                                          {7, 0, 0}}});
    RecordingSurface surface;
    EastChartDrawer drawer{ChartDisplay{}};
    drawer.DrawNatal(surface, kMainBox, chart);
    ExpectReadable(surface, kMainBox, "crowded Cancer");

    // Cancer's corner is (0, 2q) = (20, 148) and the cell 128 x 64: six
    // labels 12 high stacked 14 apart need 82, so they stand in two columns
    // of three in the full font, the first where the style puts it, trunc(2u)
    // = 2 right of and below the corner.
    EXPECT_EQ(drawer.anchors[3], (ChartPoint{20, 148}));
    const std::vector<std::string> inOrder = {"As 01:00", "Su 02:00", "Mo 03:00", "Ma 04:00", "Me 05:00", "Ju 06:00"};
    const Primitive& first = TextOf(surface, inOrder[0]);
    EXPECT_EQ(first.x1, 22);
    EXPECT_EQ(first.y1, 150);
    for (size_t j = 0; j < inOrder.size(); ++j) {
        const Primitive& label = TextOf(surface, inOrder[j]);
        EXPECT_EQ(label.font.height, 12) << inOrder[j];
        EXPECT_EQ(label.y1, 150 + 14 * static_cast<int>(j / 2)) << inOrder[j];
        EXPECT_EQ(label.x1 > first.x1, j % 2 == 1) << inOrder[j];
    }
}

TEST(EastChartDrawerTest, ACrowdedAriesStacksOrShrinksItsFont) {
    const ChartRecord chart = MakeChart({{{0, 1, 0},
                                          {0, 2, 0},
                                          {0, 3, 0},
                                          {0, 4, 0},
                                          {0, 5, 0},
                                          {4, 0, 0},
                                          {5, 0, 0},
                                          {6, 0, 0},
                                          {2, 0, 0},
                                          {8, 0, 0}}});
    const std::vector<std::string> inOrder = {"As 01:00", "Su 02:00", "Mo 03:00", "Ma 04:00", "Me 05:00"};
    {
        // Aries is 64 x 128 in the main box: one column at the style's
        // corner, trunc(2u) = 2 in from the frame, 12-unit labels 14 apart.
        RecordingSurface surface;
        EastChartDrawer drawer{ChartDisplay{}};
        drawer.DrawNatal(surface, kMainBox, chart);
        ExpectReadable(surface, kMainBox, "roomy Aries");
        for (size_t j = 0; j < inOrder.size(); ++j) {
            const Primitive& label = TextOf(surface, inOrder[j]);
            EXPECT_EQ(label.x1, drawer.anchors[0].x + 2) << inOrder[j];
            EXPECT_EQ(label.y1, 22 + 14 * static_cast<int>(j)) << inOrder[j];
            EXPECT_EQ(label.font.height, 12) << inOrder[j];
        }
    }
    {
        // In a box of the pane's size (Aries 40 x 80) the five labels take a
        // smaller font, never below three fifths of it.
        RecordingSurface surface;
        EastChartDrawer drawer{ChartDisplay{}};
        drawer.DrawNatal(surface, kPaneBox, chart);
        ExpectReadable(surface, kPaneBox, "pane Aries");
        for (const std::string& text : inOrder) {
            const Primitive& label = TextOf(surface, text);
            EXPECT_LT(label.font.height, 12) << text;
            EXPECT_GE(label.font.height, 8) << text;
        }
    }
}

TEST(NorthChartDrawerTest, SignListKeepsAFittingPlaceAndStacksPairsClearOfEachOther) {
    // A box of 155 units makes the 155 grid unscaled: trunc(2U) = 2,
    // trunc(4U) = 4.  House 1's anchor is (20 + 77, 20 + 38); "MoR" is 18
    // units wide.  A single label where it fits: 8 left of the anchor, its
    // row centre 4 below the anchor.
    const ChartRecord natal = CrowdedCancerChart();
    const ChartBox box{20, 20, 155, 155};
    {
        RecordingSurface surface;
        NorthChartDrawer drawer{ChartDisplay{}};
        drawer.DrawSignList(surface, box, natal, SignList{4, 7, 8, 9, 10, 11, 0, 1, 2, 3, -1, -1});
        EXPECT_EQ(drawer.anchors[0], (ChartPoint{97, 58}));
        EXPECT_EQ(TextOf(surface, "As").x1, 89);
        EXPECT_EQ(TextOf(surface, "As").y1, 56);
    }
    {
        // Three: a pair side by side, the third in the row below, the rows a
        // text height and two units apart, all inside the first house.
        RecordingSurface surface;
        NorthChartDrawer drawer{ChartDisplay{}};
        drawer.DrawSignList(surface, box, natal, SignList{4, 4, 4, 9, 10, 11, 0, 1, 2, 3, -1, -1});
        const Primitive& as = TextOf(surface, "As");
        const Primitive& su = TextOf(surface, "Su");
        const Primitive& mo = TextOf(surface, "Mo");
        EXPECT_EQ(as.y1, su.y1);
        EXPECT_GE(su.x1, as.x1 + as.width + 2);
        EXPECT_GE(mo.y1, as.y1 + as.height + 2);
        ExpectReadable(surface, box, "three bodies");
    }
}

TEST(NorthChartDrawerTest, SignListLabelsStayInsideTheirHouse) {
    // House 3's anchor lies W/10 = 15 right of the box's left edge, less than
    // the 16 a pair's first label stands left of its anchor: the pair moves
    // in, clear of the frame and the diagonal.
    const ChartRecord natal = CrowdedCancerChart();
    const SignList signs = {0, 2, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    const ChartBox box{20, 20, 155, 155};
    RecordingSurface surface;
    NorthChartDrawer drawer{ChartDisplay{}};
    drawer.DrawSignList(surface, box, natal, signs);
    EXPECT_GE(TextOf(surface, "Su").x1, box.left + 2);
    ExpectReadable(surface, box, "house 3");
}

// --- Sign numbers and sign lists ------------------------------------------------------

TEST(NorthChartDrawerTest, TheFirstHouseShowsTheAscendantSignNumber) {
    struct Case {
        const char* name;
        int ascSign;
        std::string firstHouse;
        std::string secondHouse;
    };
    const Case cases[] = {{"Aries rising", 0, "1", "2"}, {"Pisces rising", 11, "12", "1"}};
    for (const Case& c : cases) {
        ChartRecord chart = MakeChart({{{c.ascSign, 1, 0}}});
        RecordingSurface surface;
        NorthChartDrawer drawer{ChartDisplay{}};
        drawer.DrawNatal(surface, kMainBox, chart);
        // The numbers come first, cell 0 then cell 1, in bold.
        const std::vector<Primitive> texts = surface.Texts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, c.firstHouse) << c.name;
        EXPECT_EQ(texts[1].text, c.secondHouse) << c.name;
        EXPECT_EQ(texts[0].font.weight, kBoldWeight) << c.name;
    }
}

TEST(WestChartDrawerTest, TheAscendantSignStandsInTheRingAt165Degrees) {
    const ChartRecord chart = MakeChart({{{6, 1, 0}}});  // Libra rising
    RecordingSurface surface;
    WestChartDrawer drawer{ChartDisplay{}};
    const ChartBox box{0, 0, 200, 200};
    drawer.DrawNatal(surface, box, chart);
    // The numbers stand in the middle of the ring (between the outer circle
    // and the second ellipse), the Ascendant's at 165 degrees, the second
    // house's one more at 135 degrees.
    const std::vector<Primitive> texts = surface.Texts();
    ASSERT_GE(texts.size(), 2u);
    const Primitive& ring = surface.Primitives()[1];
    ASSERT_EQ(ring.kind, PrimitiveKind::kEllipse);
    const double inner = (ring.x2 - ring.x1) / 2.0;
    const struct {
        const char* text;
        double degrees;
    } numbers[] = {{"7", 165}, {"8", 135}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(texts[i].text, numbers[i].text);
        EXPECT_EQ(texts[i].font.weight, kBoldWeight);
        const double dx = texts[i].x1 + texts[i].width / 2.0 - 100;
        const double dy = texts[i].y1 + texts[i].height / 2.0 - 100;
        EXPECT_NEAR(std::atan2(dy, dx) * 180 / M_PI + (dy < 0 ? 360 : 0), numbers[i].degrees, 3.0) << texts[i].text;
        EXPECT_GT(std::hypot(dx, dy), inner) << texts[i].text;
        EXPECT_LT(std::hypot(dx, dy), 100) << texts[i].text;
    }
}

TEST(ChartDrawerTest, ASignListWithoutAscendantCountsFromTheNatalAscendant) {
    const ChartRecord natal = CrowdedCancerChart();  // Cancer rising
    // The Ascendant's own cell holds nobody else, so leaving it out changes
    // nothing but its label.
    const SignList signs = {-1, 4, 5, 6, -1, -1, -1, -1, -1, -1, -1, -1};
    SignList asCancer = signs;
    asCancer[0] = 3;
    RecordingSurface withoutAscendant;
    RecordingSurface cancerRising;
    ChartDrawers drawers{ChartDisplay{}};
    for (int style = kNorthStyle; style <= kWestStyle; ++style) {
        withoutAscendant.Clear();
        cancerRising.Clear();
        drawers.ForStyle(style).DrawSignList(withoutAscendant, kPaneBox, natal, signs);
        drawers.ForStyle(style).DrawSignList(cancerRising, kPaneBox, natal, asCancer);
        // The same picture, less the Ascendant's own label.
        std::string expected;
        for (const Primitive& p : cancerRising.Primitives()) {
            if (!(p.kind == PrimitiveKind::kText && p.text == "As")) expected += FormatPrimitive(p) + "\n";
        }
        EXPECT_EQ(withoutAscendant.Trace(), expected) << "style " << style;
    }
}

TEST(ChartDrawerTest, NatalSignsIsTheSignListOfTheNatalPositions) {
    const ChartRecord natal = CrowdedCancerChart();
    const SignList list = NatalSignList(natal);
    EXPECT_EQ(list, (SignList{3, 3, 3, 3, 3, 3, 3, 0, 6, 0, -1, -1}));
    ChartDrawers drawers{ChartDisplay{}};
    for (int style = kNorthStyle; style <= kWestStyle; ++style) {
        RecordingSurface viaNatalSigns;
        RecordingSurface viaList;
        drawers.ForStyle(style).DrawNatalSigns(viaNatalSigns, kPaneBox, natal);
        drawers.ForStyle(style).DrawSignList(viaList, kPaneBox, natal, list);
        EXPECT_EQ(viaNatalSigns.Trace(), viaList.Trace()) << "style " << style;
    }
}

// --- Label texts and colours --------------------------------------------------------

TEST(ChartDrawerTest, OnlyTheFivePlanetsShowRetrograde) {
    ChartRecord chart = CrowdedCancerChart();
    chart.speeds[1] = -10;  // a retrograde Sun and Moon still show no "R"
    chart.speeds[2] = -10;
    RecordingSurface surface;
    NorthChartDrawer drawer{ChartDisplay{}};
    drawer.DrawNatal(surface, kMainBox, chart);
    for (const char* text : {"As 10:15", "Su 5:02", "Mo 12:40", "MaR 20:05", "Me 25:59", "JuR 28:01", "Ve 2:33",
                             "SaR 17:09", "Ra 9:30", "Ke 9:30"}) {
        EXPECT_NE(surface.FindText(text), nullptr) << text << " in\n" << surface.Trace();
    }
}

TEST(ChartDrawerTest, DegreeFormatsOfEachStyle) {
    const ChartRecord chart = CrowdedCancerChart();  // Venus at Cancer 2:33
    const PositionSet set = NatalPositionSet(chart, false);
    struct Case {
        int style;
        std::string natal;
        std::string positions;
        std::string withMinutes;
    };
    const Case cases[] = {{kNorthStyle, "Ve 2:33", "Ve 2", "Ve 2:33"},
                          {kSouthStyle, "Ve 02:33", "Ve  2", "Ve  2:33"},
                          {kEastStyle, "Ve 02:33", "Ve  2", "Ve  2:33"},
                          {kWestStyle, "Ve 2:33", "Ve 2", "Ve 2:33"}};
    for (const Case& c : cases) {
        ChartDrawers drawers{ChartDisplay{}};
        RecordingSurface natal;
        RecordingSurface positions;
        RecordingSurface withMinutes;
        drawers.ForStyle(c.style).DrawNatal(natal, kMainBox, chart);
        drawers.ForStyle(c.style).DrawPositions(positions, kMainBox, set);
        drawers.ForStyle(c.style).DrawPositionsWithMinutes(withMinutes, kMainBox, set);
        EXPECT_NE(natal.FindText(c.natal), nullptr) << c.style;
        EXPECT_NE(positions.FindText(c.positions), nullptr) << c.style;
        EXPECT_NE(withMinutes.FindText(c.withMinutes), nullptr) << c.style;
    }
}

TEST(ChartDrawerTest, LabelsTakeTheirStatusColourAndTheColourEndsBlack) {
    const ChartRecord chart = CrowdedCancerChart();
    const AnalysisColors colors = DefaultAnalysisColors();
    for (bool colorCharts : {false, true}) {
        ChartDisplay display;
        display.colorCharts = colorCharts;
        ChartDrawers drawers{display};
        for (int style = kNorthStyle; style <= kWestStyle; ++style) {
            RecordingSurface surface;
            surface.SetTextColor(Rgb{1, 2, 3});  // a caller's colour
            drawers.ForStyle(style).DrawNatal(surface, kMainBox, chart);
            int labels = 0;
            for (const Primitive& p : surface.Texts()) {
                if (p.text.size() < 3 || !std::isalpha(static_cast<unsigned char>(p.text[0]))) continue;
                const int body = std::string("AsSuMoMaMeJuVeSaRaKe").find(p.text.substr(0, 2)) / 2;
                const Rgb want = colorCharts ? colors[static_cast<size_t>(chart.saStatus[static_cast<size_t>(body)])]
                                             : Rgb{1, 2, 3};
                EXPECT_EQ(p.color, want) << "style " << style << " " << p.text;
                ++labels;
            }
            EXPECT_EQ(labels, 10) << "style " << style;
            EXPECT_EQ(surface.GetTextColor(), colorCharts ? kBlack : (Rgb{1, 2, 3})) << "style " << style;
        }
    }
}

TEST(ChartDrawerTest, APositionSetsOwnFlagRulesItsColours) {
    ChartRecord chart = CrowdedCancerChart();
    AddTransits(chart);  // transit statuses (b + 1) mod 5
    ChartDisplay display;
    display.colorCharts = false;
    SouthChartDrawer drawer{display};
    RecordingSurface surface;
    drawer.DrawPositions(surface, kPaneBox, TransitPositionSet(chart, true));
    const AnalysisColors colors = DefaultAnalysisColors();
    EXPECT_EQ(TextOf(surface, "As 10").color, colors[1]);
    EXPECT_EQ(TextOf(surface, "Su  5").color, colors[2]);
    EXPECT_EQ(TextOf(surface, "Ke  9").color, kBlack) << "status 0 is plain black";
    EXPECT_EQ(surface.GetTextColor(), kBlack);
}

// --- "Large Chart" enlargement -------------------------------------------------------

enum class Operation { kNatal, kPositions, kWithMinutes, kSignList, kSignValues };

void Draw(ChartDrawer& drawer, DrawingSurface& surface, Operation op, const ChartRecord& chart, const ChartBox& box) {
    switch (op) {
        case Operation::kNatal: drawer.DrawNatal(surface, box, chart); break;
        case Operation::kPositions: drawer.DrawPositions(surface, box, NatalPositionSet(chart, false)); break;
        case Operation::kWithMinutes:
            drawer.DrawPositionsWithMinutes(surface, box, NatalPositionSet(chart, false));
            break;
        case Operation::kSignList: drawer.DrawSignList(surface, box, chart, NatalSignList(chart)); break;
        case Operation::kSignValues:
            drawer.DrawSignValues(surface, box, SignArray{20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}, 3);
            break;
    }
}

// The font height of the labels or values: the largest of the normal-weight
// texts (a crowded cell may draw its labels smaller; sign numbers are bold).
int LastTextHeight(const RecordingSurface& surface) {
    int height = 0;
    for (const Primitive& t : surface.Texts()) {
        if (t.font.weight != kBoldWeight) height = std::max(height, t.font.height);
    }
    return height;
}

TEST(ChartDrawerTest, LargeChartEnlargesThePaneChartsOnly) {
    const ChartRecord chart = CrowdedCancerChart();
    struct Case {
        const char* name;
        int style;
        Operation op;
        DrawerPage viewMode;  // the drawer's copy, tested by positions and values
        DrawerPage page;      // the document's, tested by sign lists
        bool printed;
        int height;  // of the label font
    };
    constexpr DrawerPage kRegular = DrawerPage::kRegular;
    constexpr DrawerPage kLarge = DrawerPage::kLargeChart;
    const Case cases[] = {
        {"positions in the pane", kSouthStyle, Operation::kPositions, kLarge, kRegular, false, 15},
        {"positions, view mode not stored", kSouthStyle, Operation::kPositions, kRegular, kLarge, false, 12},
        {"sign values", kEastStyle, Operation::kSignValues, kLarge, kRegular, false, 15},
        {"South sign list", kSouthStyle, Operation::kSignList, kRegular, kLarge, false, 15},
        {"North sign list: 2 units", kNorthStyle, Operation::kSignList, kRegular, kLarge, false, 14},
        {"West sign list", kWestStyle, Operation::kSignList, kRegular, kLarge, false, 15},
        {"natal never", kNorthStyle, Operation::kNatal, kLarge, kLarge, false, 12},
        {"with minutes never", kNorthStyle, Operation::kWithMinutes, kLarge, kLarge, false, 12},
        {"not on the printed page", kSouthStyle, Operation::kPositions, kLarge, kLarge, true, 12},
    };
    for (const Case& c : cases) {
        ChartDisplay display;
        display.page = c.page;
        ChartDrawers drawers{display};
        drawers.SetViewMode(c.viewMode);
        RecordingSurface surface(c.printed);
        Draw(drawers.ForStyle(c.style), surface, c.op, chart, kPaneBox);
        EXPECT_EQ(LastTextHeight(surface), c.height) << c.name;
        EXPECT_EQ(surface.GetFont().height, 12) << c.name << ": the font is restored";
    }
}

TEST(ChartDrawerTest, EnlargedFramesUseTheEnlargedHeightExceptTheWestWheel) {
    const ChartRecord chart = CrowdedCancerChart();
    ChartDisplay display;
    display.page = DrawerPage::kLargeChart;
    ChartDrawers drawers{display};
    drawers.SetViewMode(DrawerPage::kLargeChart);
    struct Case {
        const char* name;
        int style;
        Operation op;
        int cellLimit;
    };
    // H = 200: North 200/3 - 2f, West 200/4 - f.
    const Case cases[] = {
        {"North positions", kNorthStyle, Operation::kPositions, 66 - 30},
        {"North sign list", kNorthStyle, Operation::kSignList, 66 - 28},
        {"West positions", kWestStyle, Operation::kPositions, 50 - 12},
        {"West sign values", kWestStyle, Operation::kSignValues, 50 - 12},
        {"West sign list", kWestStyle, Operation::kSignList, 50 - 15},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        Draw(drawers.ForStyle(c.style), surface, c.op, chart, kPaneBox);
        EXPECT_EQ(drawers.ForStyle(c.style).cellLimit, c.cellLimit) << c.name;
    }
}

// --- Printed page ---------------------------------------------------------------------

// On the printed page every vertical offset changes sign, except three
// half-font and shift terms.  Each case lists how far the printed y of its
// texts stands from the mirrored screen y.
// One body in each of ten signs from Aries rising: every North and South
// cell has room for its label where the style puts it.
ChartRecord SpreadChart() {
    return MakeChart({{{0, 3, 0},
                       {1, 4, 0},
                       {2, 5, 0},
                       {3, 6, 0},
                       {4, 7, 0},
                       {5, 8, 0},
                       {6, 9, 0},
                       {7, 10, 0},
                       {8, 11, 0},
                       {9, 12, 0}}});
}

TEST(ChartDrawerTest, ThePrintedPageMirrorsTheVerticalOffsets) {
    const ChartRecord crowded = CrowdedCancerChart();
    // The North and South styles keep their positions only where a label
    // fits; the room they keep round a text differs on paper, so a crowded
    // cell is laid out differently there.
    const ChartRecord spread = SpreadChart();
    const int f = 12;
    struct Case {
        const char* name;
        int style;
        Operation op;
        int labelShift;  // printed y + screen y, for the body labels and values
    };
    const Case cases[] = {
        {"North natal", kNorthStyle, Operation::kNatal, 0},
        // 2 * trunc(4 * 320/155) - f: the 4-unit shift and the half-font term
        // keep their sign.
        {"North sign list", kNorthStyle, Operation::kSignList, 2 * 8 - f},
        {"North sign values", kNorthStyle, Operation::kSignValues, 0},
        {"South natal", kSouthStyle, Operation::kNatal, 0},
        {"South sign list", kSouthStyle, Operation::kSignList, 0},
        {"East natal", kEastStyle, Operation::kNatal, 0},
        {"East sign list", kEastStyle, Operation::kSignList, 0},
        // 2 * (f div 2): the half-font term keeps its sign.
        {"East sign values", kEastStyle, Operation::kSignValues, f},
        {"West natal", kWestStyle, Operation::kNatal, 0},
        {"West sign list", kWestStyle, Operation::kSignList, 0},
    };
    for (const Case& c : cases) {
        ChartDrawers screenDrawers{ChartDisplay{}};
        ChartDrawers paperDrawers{ChartDisplay{}};
        RecordingSurface screen(false);
        RecordingSurface paper(true);
        const ChartRecord& chart = c.style == kNorthStyle || c.style == kSouthStyle ? spread : crowded;
        Draw(screenDrawers.ForStyle(c.style), screen, c.op, chart, kMainBox);
        Draw(paperDrawers.ForStyle(c.style), paper, c.op, chart, kMainBox);
        EXPECT_EQ(paperDrawers.ForStyle(c.style).cellLimit, -screenDrawers.ForStyle(c.style).cellLimit) << c.name;
        const auto& a = screen.Primitives();
        const auto& b = paper.Primitives();
        ASSERT_EQ(a.size(), b.size()) << c.name;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].kind == PrimitiveKind::kEllipse && a[i].x1 != b[i].x1) {
                continue;  // the West hub, inset on paper
            }
            EXPECT_EQ(b[i].x1, a[i].x1) << c.name << " #" << i;
            // Frames and the bold sign numbers are plain mirrors.
            const bool mirrored = a[i].kind != PrimitiveKind::kText || a[i].font.weight == kBoldWeight;
            const int shift = mirrored ? 0 : c.labelShift;
            EXPECT_EQ(b[i].y1, -a[i].y1 + shift) << c.name << " #" << i << " " << FormatPrimitive(a[i]);
            if (a[i].kind != PrimitiveKind::kText) {
                EXPECT_EQ(b[i].x2, a[i].x2) << c.name << " #" << i;
                EXPECT_EQ(b[i].y2, -a[i].y2) << c.name << " #" << i;
            }
        }
    }
}

TEST(ChartDrawerTest, PrintedFramesOfSouthAndWest) {
    const ChartRecord chart = CrowdedCancerChart();
    RecordingSurface paper(true);
    SouthChartDrawer south{ChartDisplay{}};
    south.DrawNatal(paper, kMainBox, chart);
    EXPECT_EQ(paper.Primitives().front().pen, (Pen{PenStyle::kSolid, 3, kBlack}));
    EXPECT_EQ(paper.GetPen(), Pen{}) << "the pen is restored";

    // The hub is inset by the ring width on paper, outset on the screen.
    RecordingSurface screen(false);
    paper.Clear();
    WestChartDrawer west{ChartDisplay{}};
    west.DrawFrame(screen, kMainBox, 12);
    west.DrawFrame(paper, kMainBox, 12);
    const Primitive& screenHub = screen.Primitives().back();
    const Primitive& paperHub = paper.Primitives().back();
    EXPECT_EQ(screenHub.x1, 20 + 320 / 3 - 12);
    EXPECT_EQ(paperHub.x1, 20 + 320 / 3 + 12);
    EXPECT_EQ(paperHub.y1, -(20 + 320 / 3 + 12));
}

// --- Surface state ----------------------------------------------------------------------

TEST(ChartDrawerTest, EveryOperationRestoresFontAndBackground) {
    ChartRecord chart = CrowdedCancerChart();
    ChartDisplay display;
    display.page = DrawerPage::kLargeChart;
    ChartDrawers drawers{display};
    drawers.SetViewMode(DrawerPage::kLargeChart);
    const FontSpec font{"Arial", 13, 600};
    for (int style = kNorthStyle; style <= kWestStyle; ++style) {
        for (Operation op : {Operation::kNatal, Operation::kPositions, Operation::kWithMinutes, Operation::kSignList,
                             Operation::kSignValues}) {
            RecordingSurface surface;
            surface.SetFont(font);
            Draw(drawers.ForStyle(style), surface, op, chart, kPaneBox);
            EXPECT_EQ(surface.GetFont(), font) << "style " << style;
            EXPECT_EQ(surface.GetBackgroundMode(), BackgroundMode::kOpaque) << "style " << style;
            EXPECT_EQ(surface.GetPen(), Pen{}) << "style " << style;
        }
    }
}

TEST(ChartDrawerTest, SouthWestAndEastSignListsDrawOnATransparentBackground) {
    const ChartRecord chart = CrowdedCancerChart();
    struct Case {
        int style;
        Operation op;
        BackgroundMode mode;
    };
    const Case cases[] = {
        {kSouthStyle, Operation::kNatal, BackgroundMode::kTransparent},
        {kWestStyle, Operation::kSignValues, BackgroundMode::kTransparent},
        {kEastStyle, Operation::kSignList, BackgroundMode::kTransparent},
        {kEastStyle, Operation::kNatal, BackgroundMode::kOpaque},
        {kNorthStyle, Operation::kSignList, BackgroundMode::kOpaque},
    };
    for (const Case& c : cases) {
        ChartDrawers drawers{ChartDisplay{}};
        RecordingSurface surface;
        Draw(drawers.ForStyle(c.style), surface, c.op, chart, kPaneBox);
        for (const Primitive& p : surface.Texts()) {
            EXPECT_EQ(p.background, c.mode) << "style " << c.style << " " << p.text;
        }
    }
}

TEST(ChartDrawerTest, ASignCellWithoutBodiesDrawsNothing) {
    ChartRecord empty;  // nothing computed: every count is zero
    for (int style = kNorthStyle; style <= kWestStyle; ++style) {
        ChartDrawers drawers{ChartDisplay{}};
        RecordingSurface surface;
        drawers.ForStyle(style).DrawNatal(surface, kMainBox, empty);
        for (const Primitive& p : surface.Texts()) {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(p.text[0])) != 0)
                << "style " << style << ": only sign numbers, got " << p.text;
        }
    }
}

}  // namespace
}  // namespace vantaro
