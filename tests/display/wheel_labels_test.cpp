// Placing the labels of one chart cell: the style's own positions where they
// fit, else a stack by the text height plus the clearance, in two columns
// where the cell is short, in a smaller font where nothing else fits.  The
// recording surface's fixed metric: a character is half the font high wide.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/surface/recording_surface.h"
#include "display/wheel_labels.h"

namespace vantaro {
namespace {

using drawing::LabelCell;
using drawing::PagePoint;

LabelCell Rect(double left, double top, double right, double bottom) {
    LabelCell cell;
    cell.polygon = {PagePoint{left, top}, PagePoint{right, top}, PagePoint{right, bottom}, PagePoint{left, bottom}};
    return cell;
}

TEST(WheelLabelsTest, PlacesLabelsInsideTheCellAsNearTheStylesPlacesAsTheyFit) {
    struct Case {
        const char* name;
        LabelCell cell;
        std::vector<std::string> texts;
        std::vector<ChartPoint> original;
        std::vector<ChartPoint> expected;  // empty: checked by the rules below
        int font;                          // expected font height
    };
    const Case cases[] = {
        {"kept where they fit", Rect(0, 0, 100, 100), {"Mo", "Ju"}, {{10, 10}, {10, 30}}, {{10, 10}, {10, 30}}, 12},
        {"stacked 12 + 2 apart",
         Rect(0, 0, 100, 100),
         {"Mo", "Ju", "Sa"},
         {{10, 10}, {10, 22}, {10, 34}},
         {{10, 10}, {10, 24}, {10, 38}},
         12},
        {"off the frame's line", Rect(0, 0, 100, 100), {"Mo"}, {{0, 0}}, {{2, 2}}, 12},
        {"two columns in a short cell",
         Rect(0, 0, 100, 32),
         {"Mo", "Ju", "Sa", "Ve"},
         {{2, 2}, {2, 14}, {2, 26}, {2, 38}},
         {{2, 2}, {18, 2}, {2, 16}, {18, 16}},
         12},
        {"a smaller font where nothing fits", Rect(0, 0, 40, 20), {"Abcd", "Efgh"}, {{2, 2}, {2, 14}}, {}, 8},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        surface.SetFont(FontSpec{"Tahoma", 12, kNormalWeight});
        const drawing::CellLabels placed = drawing::PlaceCellLabels(surface, c.cell, c.texts, c.original, 2);
        EXPECT_TRUE(placed.fits) << c.name;
        EXPECT_EQ(placed.fontHeight, c.font) << c.name;
        EXPECT_EQ(surface.GetFont().height, 12) << c.name << ": the font is restored";
        ASSERT_EQ(placed.at.size(), c.texts.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(placed.at[i], c.expected[i]) << c.name << " " << c.texts[i];
        }
        const int w = placed.fontHeight / 2;
        for (size_t i = 0; i < placed.at.size(); ++i) {
            const int width = static_cast<int>(c.texts[i].size()) * w;
            EXPECT_TRUE(drawing::BoxInCell(c.cell, placed.at[i].x, placed.at[i].y, placed.at[i].x + width,
                                           placed.at[i].y + placed.fontHeight, 2))
                << c.name << " " << c.texts[i];
        }
    }
}

TEST(WheelLabelsTest, AWedgeKeepsItsLabelsOffTheHubAndInsideTheRing) {
    // The wedge from 0 to 60 degrees (page terms, y down) of a wheel about
    // (100, 100): inside the ring of radius 80, outside the hub of 20.
    LabelCell wedge;
    wedge.polygon = {PagePoint{100, 100}, PagePoint{300, 100}, PagePoint{200, 273.2}};
    wedge.centre = PagePoint{100, 100};
    wedge.outerRadius = 80;
    wedge.hubRadius = 20;
    struct Case {
        const char* name;
        double left, top, right, bottom;
        bool inside;
    };
    const Case cases[] = {
        {"between hub and ring", 140, 110, 160, 122, true},
        {"over the hub", 110, 102, 130, 114, false},
        {"past the ring", 165, 130, 185, 142, false},
        {"across the first spoke", 140, 95, 160, 107, false},
        {"within the clearance of the spoke", 140, 101, 160, 113, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawing::BoxInCell(wedge, c.left, c.top, c.right, c.bottom, 2), c.inside) << c.name;
    }
}

}  // namespace
}  // namespace vantaro
