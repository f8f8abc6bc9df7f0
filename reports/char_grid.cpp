/*
 * Keeps a fixed grid of characters that the text reports draw chart frames into, as kFrameChar
 * cells, and write texts into by row and column before writing it out line by line. Every write
 * goes through Set, which drops cells outside the grid, so lines, texts and kOffGrid anchors may
 * run off its edges. The anchor functions turn houses, signs and slots into cells from fixed
 * tables. A house, sign or slot out of range gives kOffGrid.
 */
#include "reports/char_grid.h"

namespace vantaro {

namespace {

// Content anchors of houses 0..11 in the North style, (row, column).
constexpr GridCell kNorthContent[12] = {
    {3, 23}, {1, 9}, {3, 1}, {10, 9}, {17, 1}, {20, 9}, {17, 23}, {20, 37}, {17, 46}, {10, 37}, {3, 46}, {1, 37},
};

// The main program's sign-number anchors of houses 0..11 in the North style.
constexpr GridCell kNorthNumber[12] = {
    {7, 15}, {1, 3}, {2, 1}, {14, 1}, {16, 1}, {27, 3}, {21, 15}, {27, 31}, {21, 43}, {14, 29}, {7, 43}, {1, 31},
};

// Cell origins of Aries..Pisces in the South style.
constexpr GridCell kSouthOrigin[12] = {
    {0, 14}, {0, 28}, {0, 42}, {7, 42}, {14, 42}, {21, 42}, {21, 28}, {21, 14}, {21, 0}, {14, 0}, {7, 0}, {0, 0},
};

// Offsets inside a South cell of its content slots: six rows in column 1, then three rows in
// column 9.
constexpr GridCell kSouthSlot[kSouthSlots] = {
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {1, 9}, {2, 9}, {3, 9},
};

// West style: the points of the upper-left quarter's slanted lines; each is
// drawn together with its three mirror images.
constexpr GridCell kWestPoints[] = {
    {2, 15}, {3, 16}, {4, 17}, {5, 18}, {6, 19},  {7, 21},  {8, 22},  {9, 23},  {10, 24}, {11, 25}, {7, 4},
    {8, 6},  {8, 7},  {9, 10}, {9, 11}, {10, 14}, {10, 15}, {11, 17}, {11, 18}, {12, 20}, {12, 21}, {13, 23},
};

// A cell above the grid: text put there is dropped.  Returned for a house,
// sign or slot out of range instead of reading past a table's end.
constexpr GridCell kOffGrid = {-1, -1};

bool InRange(int k, int count) { return k >= 0 && k < count; }

}  // namespace

CharGrid::CharGrid() { Clear(); }

void CharGrid::Clear() {
    for (auto& row : cells_) {
        row.fill(' ');
    }
}

// Every write in this file passes through here, so the drawing code needs no bounds checks of its
// own.
void CharGrid::Set(int row, int column, char c) {
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns) {
        cells_[static_cast<size_t>(row)][static_cast<size_t>(column)] = c;
    }
}

// Writes left to right in one row without wrapping. Characters past the right edge, or before
// column 0, are dropped.
void CharGrid::Put(int row, int column, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        Set(row, column + static_cast<int>(i), text[i]);
    }
}

char CharGrid::At(int row, int column) const {
    if (row >= 0 && row < kRows && column >= 0 && column < kColumns) {
        return cells_[static_cast<size_t>(row)][static_cast<size_t>(column)];
    }
    return ' ';
}

// Returns a full row of kColumns characters, trailing spaces included, or an empty string for a
// row outside the grid.
std::string CharGrid::Line(int row) const {
    if (row < 0 || row >= kRows) {
        return {};
    }
    const auto& r = cells_[static_cast<size_t>(row)];
    return std::string(r.begin(), r.end());
}

// lineEnd also follows the last row.
void CharGrid::WriteTo(std::ostream& out, std::string_view lineEnd) const {
    for (int row = 0; row < kRows; ++row) {
        out << Line(row) << lineEnd;
    }
}

// Both ends are inclusive; fromColumn > toColumn draws nothing.
void CharGrid::HorizontalLine(int row, int fromColumn, int toColumn) {
    for (int c = fromColumn; c <= toColumn; ++c) {
        Set(row, c, kFrameChar);
    }
}

void CharGrid::VerticalLine(int column, int fromRow, int toRow) {
    for (int r = fromRow; r <= toRow; ++r) {
        Set(r, column, kFrameChar);
    }
}

void CharGrid::Blank(int fromRow, int toRow, int fromColumn, int toColumn) {
    for (int r = fromRow; r <= toRow; ++r) {
        for (int c = fromColumn; c <= toColumn; ++c) {
            Set(r, c, ' ');
        }
    }
}

// An unknown frame code leaves the grid as it is.
void CharGrid::DrawFrame(int frame) {
    switch (frame) {
        case kNorthFrame: DrawNorth(); break;
        case kSouthFrame: DrawSouth(); break;
        case kEastFrame: DrawEast(); break;
        case kWestFrame: DrawWest(); break;
        default: break;
    }
}

// Two diagonals at two columns per row. Row 1 marks columns 1 and 53, and row 27 marks 53 and 1.
// They cross at row 14, column 27.
void CharGrid::NorthDiagonals() {
    for (int r = 1; r <= 27; ++r) {
        Set(r, 2 * r - 1, kFrameChar);
        Set(r, 55 - 2 * r, kFrameChar);
    }
}

void CharGrid::DrawNorth() {
    HorizontalLine(0, 0, 54);
    HorizontalLine(28, 0, 54);
    VerticalLine(0, 1, 27);
    VerticalLine(54, 1, 27);
    NorthDiagonals();
    // The inner diamond through the midpoints of the four sides.
    for (int k = 0; k <= 12; ++k) {
        Set(1 + k, 25 - 2 * k, kFrameChar);
        Set(1 + k, 29 + 2 * k, kFrameChar);
        Set(27 - k, 25 - 2 * k, kFrameChar);
        Set(27 - k, 29 + 2 * k, kFrameChar);
    }
}

// Draws a 4 x 4 lattice, then blanks the middle 2 x 2 block inside its border, leaving the twelve
// outer cells framed.
void CharGrid::DrawSouth() {
    for (int row : {0, 7, 14, 21, 28}) {
        HorizontalLine(row, 0, 54);
    }
    for (int column : {0, 14, 28, 42, 54}) {
        VerticalLine(column, 0, 28);
    }
    Blank(8, 20, 15, 41);
}

// Frames each of the twelve cells on its own, 14 columns by 7 rows, so no centre lines are drawn
// that would need blanking.
void CharGrid::DrawSouthBoxFrame() {
    constexpr GridCell kCorners[12] = {
        {0, 0}, {0, 14}, {0, 28}, {0, 42}, {7, 0}, {7, 42}, {14, 0}, {14, 42}, {21, 0}, {21, 14}, {21, 28}, {21, 42},
    };
    for (const GridCell& c : kCorners) {
        HorizontalLine(c.row, c.column, c.column + 14);
        HorizontalLine(c.row + 7, c.column, c.column + 14);
        VerticalLine(c.column, c.row, c.row + 7);
        VerticalLine(c.column + 14, c.row, c.row + 7);
    }
}

// A 3 x 3 lattice with the corner diagonals. Blanking the centre cell's inside removes the
// diagonals there and keeps its border.
void CharGrid::DrawEast() {
    for (int row : {0, 11, 17, 28}) {
        HorizontalLine(row, 0, 54);
    }
    for (int column : {0, 21, 33, 54}) {
        VerticalLine(column, 0, 28);
    }
    NorthDiagonals();
    Blank(12, 16, 22, 32);
}

// The midlines are drawn in two pieces each: column 27 over rows 1..10 and 18..27, and row 14 over
// columns 0..22 and 32..54. This leaves the centre open.
void CharGrid::DrawWest() {
    HorizontalLine(0, 0, 54);
    HorizontalLine(28, 0, 54);
    VerticalLine(0, 0, 28);
    VerticalLine(54, 0, 28);
    VerticalLine(27, 1, 10);
    VerticalLine(27, 18, 27);
    HorizontalLine(14, 0, 22);
    HorizontalLine(14, 32, 54);
    for (const GridCell& p : kWestPoints) {
        Set(p.row, p.column, kFrameChar);
        Set(p.row, 54 - p.column, kFrameChar);
        Set(28 - p.row, p.column, kFrameChar);
        Set(28 - p.row, 54 - p.column, kFrameChar);
    }
}

GridCell NorthContentAnchor(int house) { return InRange(house, 12) ? kNorthContent[house] : kOffGrid; }

// Centres count lines in the house by starting (9 - count) / 2 rows below the anchor. For example,
// count 3 and slot 0 give anchor.row + 3, and count 9 gives anchor.row.
GridCell NorthContentCell(int house, int slot, int count, int columnShift) {
    if (!InRange(house, 12)) {
        return kOffGrid;
    }
    const GridCell anchor = kNorthContent[house];
    return {anchor.row + (9 - count) / 2 + slot, anchor.column + columnShift};
}

GridCell NorthNumberAnchor(int house) { return InRange(house, 12) ? kNorthNumber[house] : kOffGrid; }

GridCell SouthCellOrigin(int sign) { return InRange(sign, 12) ? kSouthOrigin[sign] : kOffGrid; }

// For example, sign 0 (origin (0,14)) with slot 6 (offset (1,9)) gives (1, 23 + columnShift).
GridCell SouthSlotCell(int sign, int slot, int columnShift) {
    if (!InRange(sign, 12) || !InRange(slot, kSouthSlots)) {
        return kOffGrid;
    }
    const GridCell origin = kSouthOrigin[sign];
    const GridCell offset = kSouthSlot[slot];
    return {origin.row + offset.row, origin.column + offset.column + columnShift};
}

}  // namespace vantaro
