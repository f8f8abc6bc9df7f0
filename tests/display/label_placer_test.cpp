// Where the labels of one chart cell go, for every style: kept where they
// fit, moved the least to clear the cell's sides and the sign numbers,
// stacked by their height and the gap, in two columns where the cell is
// short, made smaller where nothing else fits; the West wedge kept off the
// hub and inside the ring; the smaller program's rows beside its sign
// numbers.  The recording surface measures every character as half the font
// height wide.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/surface/label_placer.h"
#include "display/surface/recording_surface.h"

namespace vantaro::drawing {
namespace {

bool Inside(const LabelCell& cell, const PageRect& r, int gap) {
    const auto span = cell.Span(r.top - gap, r.bottom + gap);
    return span.first <= r.left - gap && r.right + gap <= span.second;
}

bool Apart(const PageRect& a, const PageRect& b, int gap) {
    return a.right + gap <= b.left || b.right + gap <= a.left || a.bottom + gap <= b.top || b.bottom + gap <= a.top;
}

TEST(LabelCellTest, TheSpanOfABandIsItsNarrowestHeight) {
    // A triangle pointing right: its base on x = 0 from y = 0 to 100, its
    // tip at (50, 50).
    const LabelCell triangle({{0, 0}, {50, 50}, {0, 100}});
    struct Case {
        double top, bottom, left, right;
    };
    const Case cases[] = {{40, 60, 0, 40}, {10, 20, 0, 10}, {80, 90, 0, 10}, {50, 50, 0, 50}};
    for (const Case& c : cases) {
        const auto span = triangle.Span(c.top, c.bottom);
        EXPECT_DOUBLE_EQ(span.first, c.left) << c.top;
        EXPECT_DOUBLE_EQ(span.second, c.right) << c.top;
    }
    // Past the cell's top or bottom there is no room.
    const auto outside = triangle.Span(-1, 10);
    EXPECT_GT(outside.first, outside.second);
}

TEST(LabelCellTest, AWedgeKeepsItsLabelsOffTheHubAndInsideTheRing) {
    // The wedge from 0 to 60 degrees (page terms, y down) of a wheel about
    // (100, 100): inside the ring of radius 80, outside the hub of 20.
    const LabelCell wedge = LabelCell::Wedge({PagePoint{100, 100}, PagePoint{300, 100}, PagePoint{200, 273.2}},
                                             PagePoint{100, 100}, 80, 20);
    struct Case {
        const char* name;
        PageRect box;
        bool inside;
    };
    const Case cases[] = {
        {"between hub and ring", {140, 110, 160, 122}, true},
        {"over the hub", {110, 102, 130, 114}, false},
        {"past the ring", {165, 130, 185, 142}, false},
        {"across the first spoke", {140, 95, 160, 107}, false},
        {"within the clearance of the spoke", {140, 101, 160, 113}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(wedge.Holds(c.box, 2), c.inside) << c.name;
}

TEST(LabelGapTest, TwoPixelsOnTheScreenAndATwentyFourthOfTheFontOnPaper) {
    struct Case {
        bool paper;
        int fontHeight;
        int gap;
    };
    const Case cases[] = {{false, 12, 2}, {false, 30, 2}, {true, 200, 9}, {true, 240, 10}, {true, 20, 2}};
    for (const Case& c : cases) {
        RecordingSurface surface(c.paper);
        surface.SetFont(FontSpec{"Arial", c.fontHeight, kNormalWeight});
        EXPECT_EQ(LabelGap(surface), c.gap) << c.paper << " " << c.fontHeight;
    }
    // One smallest size for every style: two fifths of the regular height.
    EXPECT_EQ(CrowdedLabelHeight(12), 8);
    EXPECT_EQ(SmallestLabelHeight(12), 5);
    EXPECT_EQ(SmallestLabelHeight(200), 80);
}

TEST(PlaceLabelsRowsTest, KeepsWhatFitsAndMovesWhatIsCutTheLeast) {
    const LabelCell square = LabelCell::Box(0, 0, 100, 100);
    const FontSpec font{"Tahoma", 12, kNormalWeight};
    const std::vector<std::string> one{"Su 12"};  // 30 x 12
    struct Case {
        const char* name;
        ChartPoint preferred;
        ChartPoint expected;
    };
    const Case cases[] = {
        {"fits", {10, 40}, {10, 40}},
        {"cut at the right", {80, 40}, {68, 40}},  // 100 - 2 - 30
        {"touching the left", {1, 40}, {2, 40}},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        LabelPlan plan;
        plan.preferred = {c.preferred};
        plan.left = c.preferred.x;
        plan.centreY = c.preferred.y + 6;
        const PlacedLabels placed = PlaceLabels(surface, font, one, square, plan, 2);
        ASSERT_EQ(placed.topLeft.size(), 1u);
        EXPECT_EQ(placed.topLeft[0], c.expected) << c.name;
        EXPECT_EQ(placed.font, font) << c.name;
    }
}

TEST(PlaceLabelsRowsTest, StacksByHeightAndGapClearOfANumberThenShrinksOrSetsSideBySide) {
    const FontSpec font{"Tahoma", 12, kNormalWeight};
    const std::vector<PageRect> number{{2, 2, 14, 14}};
    struct Case {
        const char* name;
        LabelCell cell;
        int count;
        bool shrinks;
    };
    const Case cases[] = {
        {"three in a roomy square", LabelCell::Box(0, 0, 100, 100), 3, false},
        {"nine in a roomy square", LabelCell::Box(0, 0, 100, 100), 9, false},
        {"six in a short square", LabelCell::Box(0, 0, 60, 60), 6, true},
        {"four in a narrow triangle", LabelCell({{0, 0}, {50, 50}, {0, 100}}), 4, true},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        std::vector<std::string> texts;
        texts.reserve(static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) texts.push_back("Ma " + std::to_string(10 + i));
        LabelPlan plan;
        plan.left = 20;
        plan.centreY = 50;
        plan.obstacles = number;
        const PlacedLabels placed = PlaceLabels(surface, font, texts, c.cell, plan, 2);
        ASSERT_EQ(placed.boxes.size(), texts.size()) << c.name;
        EXPECT_TRUE(placed.fits) << c.name;
        EXPECT_EQ(placed.font.height < font.height, c.shrinks) << c.name;
        EXPECT_GE(placed.font.height, 8) << c.name;  // 60% of 12, rounded up
        for (size_t i = 0; i < placed.boxes.size(); ++i) {
            EXPECT_TRUE(Inside(c.cell, placed.boxes[i], 2)) << c.name << " " << i;
            EXPECT_TRUE(Apart(placed.boxes[i], number[0], 2)) << c.name << " " << i;
            for (size_t j = i + 1; j < placed.boxes.size(); ++j) {
                EXPECT_TRUE(Apart(placed.boxes[i], placed.boxes[j], 2)) << c.name << " " << i << " " << j;
            }
        }
    }
    // The surface's font is left as it was.
    RecordingSurface surface;
    PlaceLabels(surface, FontSpec{"Tahoma", 30, kNormalWeight}, {"Ve 1"}, LabelCell::Box(0, 0, 40, 40), LabelPlan{}, 2);
    EXPECT_EQ(surface.GetFont(), (FontSpec{}));
}

TEST(PlaceLabelsNearestTest, PlacesLabelsInsideTheCellAsNearTheStylesPlacesAsTheyFit) {
    struct Case {
        const char* name;
        LabelCell cell;
        std::vector<std::string> texts;
        std::vector<ChartPoint> original;
        std::vector<ChartPoint> expected;  // empty: checked by the rules below
        int font;                          // expected font height
    };
    const Case cases[] = {
        {"kept where they fit",
         LabelCell::Box(0, 0, 100, 100),
         {"Mo", "Ju"},
         {{10, 10}, {10, 30}},
         {{10, 10}, {10, 30}},
         12},
        {"stacked 12 + 2 apart",
         LabelCell::Box(0, 0, 100, 100),
         {"Mo", "Ju", "Sa"},
         {{10, 10}, {10, 22}, {10, 34}},
         {{10, 10}, {10, 24}, {10, 38}},
         12},
        {"off the frame's line", LabelCell::Box(0, 0, 100, 100), {"Mo"}, {{0, 0}}, {{2, 2}}, 12},
        {"two columns in a short cell",
         LabelCell::Box(0, 0, 100, 32),
         {"Mo", "Ju", "Sa", "Ve"},
         {{2, 2}, {2, 14}, {2, 26}, {2, 38}},
         {{2, 2}, {18, 2}, {2, 16}, {18, 16}},
         12},
        {"a smaller font where nothing fits", LabelCell::Box(0, 0, 40, 20), {"Abcd", "Efgh"}, {{2, 2}, {2, 14}}, {}, 8},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        const FontSpec font{"Tahoma", 12, kNormalWeight};
        surface.SetFont(font);
        const PlacedLabels placed = PlaceLabels(surface, font, c.texts, c.cell, LabelPlan::Nearest(c.original), 2);
        EXPECT_TRUE(placed.fits) << c.name;
        EXPECT_EQ(placed.font.height, c.font) << c.name;
        EXPECT_EQ(surface.GetFont().height, 12) << c.name << ": the font is restored";
        ASSERT_EQ(placed.topLeft.size(), c.texts.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(placed.topLeft[i], c.expected[i]) << c.name << " " << c.texts[i];
        }
        for (size_t i = 0; i < placed.boxes.size(); ++i) {
            EXPECT_TRUE(c.cell.Holds(placed.boxes[i], 2)) << c.name << " " << c.texts[i];
        }
    }
}

TEST(PlaceLabelsTest, WhereEvenTheSmallestSizeHasNoRoomTheShortLabelsAreDrawn) {
    // One long label in a cell 30 wide: at two fifths of its font it is
    // still 36 wide; the body's abbreviation fits at the full size.
    const LabelCell cell = LabelCell::Box(0, 0, 30, 16);
    RecordingSurface surface;
    const FontSpec font{"Tahoma", 12, kNormalWeight};
    for (LabelFill fill : {LabelFill::kRows, LabelFill::kNearest}) {
        LabelPlan plan;
        plan.fill = fill;
        plan.preferred = {ChartPoint{2, 2}};
        plan.left = 2;
        plan.centreY = 8;
        const PlacedLabels without = PlaceLabels(surface, font, {"Abcdefghijklmno 12"}, cell, plan, 2);
        EXPECT_FALSE(without.fits);
        EXPECT_EQ(without.texts, (std::vector<std::string>{"Abcdefghijklmno 12"}));
        plan.shortTexts = {"Ab"};
        const PlacedLabels placed = PlaceLabels(surface, font, {"Abcdefghijklmno 12"}, cell, plan, 2);
        EXPECT_TRUE(placed.fits);
        EXPECT_EQ(placed.texts, (std::vector<std::string>{"Ab"}));
        EXPECT_EQ(placed.font, font);
        ASSERT_EQ(placed.boxes.size(), 1u);
        EXPECT_TRUE(cell.Holds(placed.boxes[0], 2));
    }
}

TEST(PackRowsTest, TheSmallerProgramsRowsPassASignNumberOnItsWiderSide) {
    // A square cell 100 wide with a sign number in its top-left corner: the
    // first row passes the number on its right; nothing crosses it.
    const LabelCell square = LabelCell::Box(0, 0, 100, 100);
    const std::vector<PageRect> number{{4, 4, 20, 16}};
    const std::vector<int> widths{30, 30, 30, 30};
    const auto at = PackRows(square, number, widths, 12, 14, 2, 6, PagePoint{50, 10});
    ASSERT_TRUE(at.has_value());
    ASSERT_EQ(at->size(), widths.size());
    EXPECT_TRUE(LabelsFit(square, number, *at, widths, 12, 2));
    for (size_t i = 0; i < at->size(); ++i) {
        const PageRect box{(*at)[i].x, (*at)[i].y, (*at)[i].x + 30, (*at)[i].y + 12};
        EXPECT_TRUE(Apart(box, number[0], 2)) << i;
    }
    // Labels wider than the cell find no rows.
    EXPECT_FALSE(PackRows(square, {}, {120}, 12, 14, 2, 6, PagePoint{50, 50}).has_value());
}

}  // namespace
}  // namespace vantaro::drawing
