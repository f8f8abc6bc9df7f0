// Where the texts of one chart cell go: kept where they fit, moved the least
// to clear the cell's sides and the sign numbers, stacked by their height and
// the gap, made smaller or set side by side where the cell is too small.  The
// recording surface measures every character as half the font height wide.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/cell_labels.h"
#include "display/surface/recording_surface.h"

namespace vantaro::drawing {
namespace {

bool Inside(const CellShape& cell, const PageRect& r, int gap) {
    const auto span = cell.Span(r.top - gap, r.bottom + gap);
    return span.first <= r.left - gap && r.right + gap <= span.second;
}

bool Apart(const PageRect& a, const PageRect& b, int gap) {
    return a.right + gap <= b.left || b.right + gap <= a.left || a.bottom + gap <= b.top || b.bottom + gap <= a.top;
}

TEST(CellShapeTest, TheSpanOfABandIsItsNarrowestHeight) {
    // A triangle pointing right: its base on x = 0 from y = 0 to 100, its
    // tip at (50, 50).
    const CellShape triangle({{0, 0}, {50, 50}, {0, 100}});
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

TEST(FitCellLabelsTest, KeepsWhatFitsAndMovesWhatIsCutTheLeast) {
    const CellShape square = CellShape::Box(0, 0, 100, 100);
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
        const PlacedLabels placed = FitCellLabels(surface, font, one, square, {}, plan, 2);
        ASSERT_EQ(placed.topLeft.size(), 1u);
        EXPECT_EQ(placed.topLeft[0], c.expected) << c.name;
        EXPECT_EQ(placed.font, font) << c.name;
    }
}

TEST(FitCellLabelsTest, StacksByHeightAndGapClearOfANumberThenShrinksOrSetsSideBySide) {
    const FontSpec font{"Tahoma", 12, kNormalWeight};
    const std::vector<PageRect> number{{2, 2, 14, 14}};
    struct Case {
        const char* name;
        CellShape cell;
        int count;
        bool shrinks;
    };
    const Case cases[] = {
        {"three in a roomy square", CellShape::Box(0, 0, 100, 100), 3, false},
        {"nine in a roomy square", CellShape::Box(0, 0, 100, 100), 9, false},
        {"six in a short square", CellShape::Box(0, 0, 60, 60), 6, true},
        {"four in a narrow triangle", CellShape({{0, 0}, {50, 50}, {0, 100}}), 4, true},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        std::vector<std::string> texts;
        for (int i = 0; i < c.count; ++i) texts.push_back("Ma " + std::to_string(10 + i));
        LabelPlan plan;
        plan.left = 20;
        plan.centreY = 50;
        const PlacedLabels placed = FitCellLabels(surface, font, texts, c.cell, number, plan, 2);
        ASSERT_EQ(placed.boxes.size(), texts.size()) << c.name;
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
    FitCellLabels(surface, FontSpec{"Tahoma", 30, kNormalWeight}, {"Ve 1"}, CellShape::Box(0, 0, 40, 40), {},
                  LabelPlan{}, 2);
    EXPECT_EQ(surface.GetFont(), (FontSpec{}));
}

}  // namespace
}  // namespace vantaro::drawing
