#pragma once

// The character grid on which the text exports draw their charts: 29 rows of
// 59 characters, blank-filled before every chart, written out as 29 lines.
// Both programs draw the same North and South frames in it; the main program
// also draws the East and West frames.  Text is copied into the grid at
// (row, column) without a terminator, overwriting what is there; whatever
// falls outside the grid is dropped.

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace vantaro {

// Chart frame codes, equal to the chart style codes of the main program.
enum ChartFrame : int {
    kNorthFrame = 1,
    kSouthFrame = 2,
    kEastFrame = 3,
    kWestFrame = 4,
};

// A position in the grid: row 0..28 from the top, column 0..58 from the left.
struct GridCell {
    int row = 0;
    int column = 0;
};

inline constexpr bool operator==(GridCell a, GridCell b) { return a.row == b.row && a.column == b.column; }

class CharGrid {
public:
    static constexpr int kRows = 29;
    static constexpr int kColumns = 59;
    static constexpr char kFrameChar = '*';

    CharGrid();

    // Fills every cell with a blank.
    void Clear();

    // Copies text into row `row` from column `column` on; characters left of
    // column 0 or right of column 58, and rows outside 0..28, are dropped.
    void Put(int row, int column, std::string_view text);
    void Put(GridCell cell, std::string_view text) { Put(cell.row, cell.column, text); }

    // One character; a blank outside the grid.
    char At(int row, int column) const;

    // Row `row` as its 59 characters (trailing blanks included); empty
    // outside 0..28.
    std::string Line(int row) const;

    // Writes the 29 rows, each followed by lineEnd.
    void WriteTo(std::ostream& out, std::string_view lineEnd = "\n") const;

    // Draws one of the four frames of the main program with '*'.  Any other
    // code draws nothing.
    void DrawFrame(int frame);

    // The South frame of the smaller program: twelve boxes of 15 columns by
    // 8 rows sharing their edges, so that the grid lines are rows 0, 7, 14,
    // 21, 28 and columns 0, 14, 28, 42, 56, with an empty centre.
    void DrawSouthBoxFrame();

    // Frame pieces, '*' on every cell of the segment (ends included).
    void HorizontalLine(int row, int fromColumn, int toColumn);
    void VerticalLine(int column, int fromRow, int toRow);

private:
    void DrawNorth();
    void DrawSouth();
    void DrawEast();
    void DrawWest();
    void Set(int row, int column, char c);
    void Blank(int fromRow, int toRow, int fromColumn, int toColumn);
    void NorthDiagonals();

    std::array<std::array<char, kColumns>, kRows> cells_;
};

// --- Anchors and slots shared by the chart drawers of both programs --------
// A house, sign or slot out of range gives the cell (-1, -1), above the grid,
// where put text is dropped.

// North style: houses are counted from the ascendant sign (house k holds
// sign (ascendant sign + k) mod 12).  The bodies of house k stand one per row
// below the content anchor.
GridCell NorthContentAnchor(int house);

// Where the slot-th body (0-based) of house `house` stands when the house
// holds `count` bodies: the content anchor moved (9 - count) / 2 rows down
// (truncated toward zero), then one row per slot, moved `columnShift`
// columns to the right (the smaller program's Navamsa chart shifts by 3).
GridCell NorthContentCell(int house, int slot, int count, int columnShift = 0);

// The main program's place of the sign number of house k ("%d", 1..12).
GridCell NorthNumberAnchor(int house);

// South style: signs stand in fixed cells; the origin of the cell of sign
// 0..11 (Aries..Pisces).
GridCell SouthCellOrigin(int sign);

// Number of body slots in a South cell.
inline constexpr int kSouthSlots = 9;

// Where the slot-th body (0..8) of a sign stands: the cell origin plus
// (1,1), (2,1) .. (6,1), (1,9), (2,9), (3,9), moved `columnShift` columns to
// the right (the label-only charts shift by 2).
GridCell SouthSlotCell(int sign, int slot, int columnShift = 0);

}  // namespace vantaro
