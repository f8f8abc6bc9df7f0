/*
 * Tests CharGrid, a fixed canvas of 29 rows by 59 columns that starts blank. Put writes text over
 * the grid without adding a terminator and drops any character that falls outside it. Line and At
 * read the grid back, and off-grid reads give "" or a blank. WriteTo emits every row followed by a
 * chosen line end, and the Draw methods paint the four chart frames or the box frame. The free
 * helpers map houses, signs and slots to cells and return {-1, -1} for an out-of-range index, so a
 * Put at that cell draws nothing.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "reports/char_grid.h"

namespace vantaro {
namespace {

// Uses the default line end, which the size check in the blank-grid test shows is one character
// per row.
std::string Render(const CharGrid& grid) {
    std::ostringstream out;
    grid.WriteTo(out);
    return out.str();
}

// Trailing blanks of each row are part of the written line; the golden
// picture below marks the line ends with '|'.
std::string RenderMarked(const CharGrid& grid) {
    std::ostringstream out;
    grid.WriteTo(out, "|\n");
    return out.str();
}

TEST(CharGridTest, NewGridIsTwentyNineBlankLinesOfFiftyNine) {
    const CharGrid grid;
    const std::string text = Render(grid);
    // Each row is 59 columns plus a one-character line end, so 29 * 60 = 1740 characters.
    EXPECT_EQ(text.size(), 29u * 60u);
    for (int row = 0; row < CharGrid::kRows; ++row) {
        EXPECT_EQ(grid.Line(row), std::string(59, ' ')) << "row " << row;
    }
}

TEST(CharGridTest, PutOverwritesWithoutTerminatorAndClipsAtTheEdges) {
    CharGrid grid;
    grid.Put(3, 10, "SU 12:34");
    // "X" replaces only column 12, the blank of "SU 12:34", and leaves columns 13 onward as they
    // were.
    grid.Put(3, 12, "X");
    EXPECT_EQ(grid.Line(3).substr(10, 8), "SUX12:34");
    // Column 18 is the first after the eight characters at 10..17, and it stays blank because no
    // terminator is written.
    EXPECT_EQ(grid.At(3, 18), ' ');

    // The last column index is 58, so only "ABCD" fits in columns 55..58 and "EFG" is dropped.
    grid.Put(5, 55, "ABCDEFG");  // runs past column 58
    EXPECT_EQ(grid.Line(5).substr(55), "ABCD");
    // 'x' and 'y' would fall in columns -2 and -1 and are dropped, so 'Z' lands in column 0.
    grid.Put(6, -2, "xyZ");  // starts left of the grid
    EXPECT_EQ(grid.At(6, 0), 'Z');
    // Rows -1 and 29 lie outside 0..28, so both writes are ignored and reading those rows gives ""
    // or a blank.
    grid.Put(-1, 0, "lost");
    grid.Put(29, 0, "lost");
    EXPECT_EQ(grid.Line(29), "");
    EXPECT_EQ(grid.At(-1, 0), ' ');

    // Clear returns every cell to a blank.
    grid.Clear();
    EXPECT_EQ(grid.Line(3), std::string(59, ' '));
}

TEST(CharGridTest, WriteToUsesTheGivenLineEnd) {
    CharGrid grid;
    grid.Put(0, 0, "AS");
    std::ostringstream out;
    // With the two-character "\r\n", each row takes 61 characters, and row 0's line end starts at
    // index 59.
    grid.WriteTo(out, "\r\n");
    const std::string text = out.str();
    EXPECT_EQ(text.size(), 29u * 61u);
    EXPECT_EQ(text.substr(0, 2), "AS");
    EXPECT_EQ(text.substr(59, 2), "\r\n");
}

TEST(CharGridTest, NorthFrame) {
    CharGrid grid;
    // The frame spans columns 0..54, so the four blanks before each '|' show that columns 55..58
    // stay empty.
    grid.DrawFrame(kNorthFrame);
    const char* expected =
        "*******************************************************    |\n"
        "**                       *   *                       **    |\n"
        "*  *                   *       *                   *  *    |\n"
        "*    *               *           *               *    *    |\n"
        "*      *           *               *           *      *    |\n"
        "*        *       *                   *       *        *    |\n"
        "*          *   *                       *   *          *    |\n"
        "*            *                           *            *    |\n"
        "*          *   *                       *   *          *    |\n"
        "*        *       *                   *       *        *    |\n"
        "*      *           *               *           *      *    |\n"
        "*    *               *           *               *    *    |\n"
        "*  *                   *       *                   *  *    |\n"
        "**                       *   *                       **    |\n"
        "*                          *                          *    |\n"
        "**                       *   *                       **    |\n"
        "*  *                   *       *                   *  *    |\n"
        "*    *               *           *               *    *    |\n"
        "*      *           *               *           *      *    |\n"
        "*        *       *                   *       *        *    |\n"
        "*          *   *                       *   *          *    |\n"
        "*            *                           *            *    |\n"
        "*          *   *                       *   *          *    |\n"
        "*        *       *                   *       *        *    |\n"
        "*      *           *               *           *      *    |\n"
        "*    *               *           *               *    *    |\n"
        "*  *                   *       *                   *  *    |\n"
        "**                       *   *                       **    |\n"
        "*******************************************************    |\n";
    EXPECT_EQ(RenderMarked(grid), expected);
}

// A frame value of 0 selects DrawSouthBoxFrame instead of DrawFrame, as the loop below shows.
struct FrameCell {
    const char* label;
    int frame;  // a ChartFrame code, or 0 for the smaller program's box frame
    int row, column;
    char expected;
};

// Cells that tell the frames apart: their full lines, their blanked centres
// and their right edges (column 54 for the main program, 56 for the boxes).
TEST(CharGridTest, FrameCells) {
    const FrameCell cases[] = {
        {"South row 7 is a full line", kSouthFrame, 7, 30, '*'},
        {"South centre blanked on row 14", kSouthFrame, 14, 20, ' '},
        {"South centre blanked on column 28", kSouthFrame, 10, 28, ' '},
        {"South row 14 kept left of the centre", kSouthFrame, 14, 14, '*'},
        {"South right edge at 54", kSouthFrame, 3, 54, '*'},
        {"South nothing beyond 54", kSouthFrame, 0, 55, ' '},
        {"boxes right edge at 56", 0, 3, 56, '*'},
        {"boxes top line reaches 56", 0, 0, 56, '*'},
        {"boxes nothing beyond 56", 0, 0, 57, ' '},
        {"boxes column 54 is inside a box", 0, 3, 54, ' '},
        {"boxes centre empty", 0, 14, 28, ' '},
        {"boxes row 14 on the right", 0, 14, 50, '*'},
        {"East row 11 full", kEastFrame, 11, 27, '*'},
        {"East centre blanked", kEastFrame, 14, 27, ' '},
        {"East column 21 beside the centre", kEastFrame, 14, 21, '*'},
        {"East diagonal", kEastFrame, 5, 9, '*'},
        {"East diagonal cut by the centre box", kEastFrame, 13, 25, ' '},
        {"West column 27 upper part", kWestFrame, 10, 27, '*'},
        {"West column 27 open in the middle", kWestFrame, 12, 27, ' '},
        {"West row 14 left part", kWestFrame, 14, 22, '*'},
        {"West row 14 open in the middle", kWestFrame, 14, 27, ' '},
        {"West slant point", kWestFrame, 7, 21, '*'},
        {"West slant mirrored right", kWestFrame, 7, 33, '*'},
        {"West slant mirrored down", kWestFrame, 21, 21, '*'},
        {"West slant mirrored both ways", kWestFrame, 21, 33, '*'},
        {"West lower slant mirrored", kWestFrame, 15, 31, '*'},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh grid so that cells drawn by one frame can't affect the next case.
        CharGrid grid;
        if (c.frame == 0) {
            grid.DrawSouthBoxFrame();
        } else {
            grid.DrawFrame(c.frame);
        }
        EXPECT_EQ(grid.At(c.row, c.column), c.expected) << c.label;
    }
}

TEST(CharGridTest, UnknownFrameCodeDrawsNothing) {
    CharGrid grid;
    // Codes 0 and 5 leave the grid identical to a new one, so DrawFrame ignores codes it does not
    // know.
    grid.DrawFrame(0);
    grid.DrawFrame(5);
    EXPECT_EQ(Render(grid), Render(CharGrid()));
}

TEST(CharGridTest, NorthContentCellsCentreTheHouseList) {
    // House 0 anchor (3,23): one body starts 4 rows lower, nine bodies at once.
    EXPECT_EQ(NorthContentCell(0, 0, 1), (GridCell{7, 23}));
    EXPECT_EQ(NorthContentCell(0, 0, 9), (GridCell{3, 23}));
    // Centring four bodies starts them two rows below the anchor, at row 5, so body index 2 lands
    // on row 7.
    EXPECT_EQ(NorthContentCell(0, 2, 4), (GridCell{7, 23}));
    EXPECT_EQ(NorthContentCell(8, 0, 2, 3), (GridCell{20, 49}));
    // House 11 is the last valid index, because house 12 maps off the grid in the out-of-range
    // test.
    EXPECT_EQ(NorthContentAnchor(11), (GridCell{1, 37}));
    EXPECT_EQ(NorthNumberAnchor(0), (GridCell{7, 15}));
    EXPECT_EQ(NorthNumberAnchor(7), (GridCell{27, 31}));
}

TEST(CharGridTest, SouthSlotsFillTheSignCell) {
    // The origin is the top-left of a sign's box: sign 0 at (0, 14) and sign 11 at the top-left
    // corner (0, 0).
    EXPECT_EQ(SouthCellOrigin(0), (GridCell{0, 14}));
    EXPECT_EQ(SouthCellOrigin(11), (GridCell{0, 0}));
    // Slot 0 of sign 0 sits one row down and one column right of its origin (0, 14).
    EXPECT_EQ(SouthSlotCell(0, 0), (GridCell{1, 15}));
    EXPECT_EQ(SouthSlotCell(4, 5), (GridCell{20, 43}));
    EXPECT_EQ(SouthSlotCell(8, 6), (GridCell{22, 9}));
    EXPECT_EQ(SouthSlotCell(8, 8, 2), (GridCell{24, 11}));
}

TEST(CharGridTest, OutOfRangeHousesSignsAndSlotsLandOffTheGrid) {
    const GridCell off{-1, -1};
    EXPECT_EQ(NorthContentAnchor(12), off);
    EXPECT_EQ(NorthContentCell(-1, 0, 1), off);
    EXPECT_EQ(NorthNumberAnchor(12), off);
    EXPECT_EQ(SouthCellOrigin(-1), off);
    // kSouthSlots is the first slot index that maps off the grid.
    EXPECT_EQ(SouthSlotCell(3, kSouthSlots), off);
    CharGrid grid;
    // Slot 9 also maps to {-1, -1}, so Put drops "MO" and the grid stays blank.
    grid.Put(SouthSlotCell(3, 9), "MO");
    EXPECT_EQ(Render(grid), Render(CharGrid()));
}

}  // namespace
}  // namespace vantaro
