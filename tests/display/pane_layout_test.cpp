// The pane sizes of the main window by its size.

#include "display/pane_layout.h"

#include <gtest/gtest.h>

namespace vantaro {
namespace {

// One expected split of a window width into the left and right column widths, with a name printed
// on failure.
struct ColumnCase {
    const char* name;
    int width;
    int left;
    int right;
};

// The expected widths are the width times 520/768 and 220/768, truncated: 1280 gives 866.67 and
// 366.67, kept as 866 and 366. A column that comes out under 20 is set to 0, so 69 gives 46 and
// 19, then 46 and 0.
TEST(PaneLayout, ColumnsTakeFiveHundredTwentyAndTwoHundredTwentyPartsOfSevenHundredSixtyEight) {
    const ColumnCase cases[] = {
        {"1536 wide: 1040 and 440", 1536, 1040, 440},
        {"768 wide: the design size", 768, 520, 220},
        {"1920 wide", 1920, 1300, 550},
        {"1280 wide", 1280, 866, 366},
        {"69 wide: the right column below 20 collapses", 69, 46, 0},
        {"29 wide: both below 20 collapse", 29, 0, 0},
        {"0 wide", 0, 0, 0},
    };
    for (const ColumnCase& c : cases) {
        const ColumnWidths widths = SplitColumns(c.width);
        EXPECT_EQ(widths.left, c.left) << c.name;
        EXPECT_EQ(widths.right, c.right) << c.name;
    }
}

// The top row is the height times 380/530, truncated, and the bottom row takes what is left: 1080
// gives 774 and 306. Either row under 20 becomes 0, so 40 gives 28 and 12, then 28 and 0.
TEST(PaneLayout, MainViewTakesThreeHundredEightyPartsOfFiveHundredThirtyOfTheHeight) {
    struct Case {
        const char* name;
        int height, top, bottom;
    };
    const Case cases[] = {
        {"530 high: the design size", 530, 380, 150},
        {"1219 high: the double product 874 comes out 873", 1219, 873, 346},
        {"1080 high", 1080, 774, 306},
        {"40 high: the notes below 20 collapse", 40, 28, 0},
        {"20 high: both collapse", 20, 0, 0},
    };
    for (const Case& c : cases) {
        const RowHeights rows = SplitLeftRows(c.height);
        EXPECT_EQ(rows.top, c.top) << c.name;
        EXPECT_EQ(rows.bottom, c.bottom) << c.name;
    }
}

// The chart pane's height equals the column width, and the dasha list gets the row height minus
// it: 1000 - 440 = 560. A remainder below 50, or a negative one, becomes 0 while the pane keeps
// its 440. A column narrower than 50 drops the pane to 0 and leaves the whole row to the list.
TEST(PaneLayout, ChartPaneIsSquareAndTheDashaListTakesTheRest) {
    struct Case {
        const char* name;
        int rowHeight, columnWidth, dasha, pane;
    };
    const Case cases[] = {
        {"a tall column", 1000, 440, 560, 440},
        {"a row lower than the column is wide: the dasha list 0", 300, 440, 0, 440},
        {"the rest below 50 collapses", 480, 440, 0, 440},
        {"exactly 50 stays", 490, 440, 50, 440},
        {"an empty row", 0, 440, 0, 440},
        {"a column below 50 collapses the pane", 300, 40, 260, 0},
    };
    for (const Case& c : cases) {
        // top holds the dasha list and bottom the chart pane, which is the order the expectations
        // read them in.
        const RowHeights rows = SplitRightRows(c.rowHeight, c.columnWidth);
        EXPECT_EQ(rows.top, c.dasha) << c.name;
        EXPECT_EQ(rows.bottom, c.pane) << c.name;
    }
}

// Integer division: 1000 / 42 is 23 with 34 left over, and any height under 42 gives 0.
TEST(PaneLayout, SharedLineHeightIsTheClientHeightDivFortyTwo) {
    EXPECT_EQ(SharedLineHeightFor(1000), 23);
    EXPECT_EQ(SharedLineHeightFor(588), 14);
    EXPECT_EQ(SharedLineHeightFor(41), 0);
}

// The cases fit the base row times the larger of a pane factor and a screen factor, each held at
// no less than 1. A 700 x 760 pane at 144 dpi takes the pane's 2 over the dpi's 1.5 and gives 28,
// not 42. The pane factor follows whichever of width and height is tighter.
TEST(PaneLayout, DashaRowsGrowWithThePaneAndTheScreensTextSize) {
    struct Case {
        const char* name;
        int baseRow;
        int width;
        int height;
        double dpi;
        int row;
    };
    const Case cases[] = {
        {"the pane of a 1280 x 720 window keeps 14", 14, 350, 274, 96, 14},
        {"a smaller pane keeps the base row", 14, 200, 120, 96, 14},
        {"the Large Chart page keeps 17", 17, 350, 274, 96, 17},
        {"2560 x 1440: twice the width, the rows twice as high", 14, 700, 760, 96, 28},
        {"1920 x 1080: one and a half times", 14, 525, 450, 96, 21},
        {"a tall narrow pane follows its width", 14, 350, 1000, 96, 14},
        {"a wide low pane follows its height", 14, 1400, 405, 96, 21},
        {"text set to 144 dpi raises the least row", 14, 350, 274, 144, 21},
        {"dpi and pane size do not multiply", 14, 700, 760, 144, 28},
        {"a screen below 96 dpi never shrinks the rows", 14, 350, 274, 72, 14},
        {"a collapsed pane", 14, 0, 0, 96, 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DashaRowHeight(c.baseRow, c.width, c.height, c.dpi), c.row) << c.name;
    }
}

}  // namespace
}  // namespace vantaro
