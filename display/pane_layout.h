#pragma once

// The pane sizes of the main window.  The window's client area is split into
// a left column (the main view above the notes) and a right column (the
// dasha list above the square lower-right chart pane).  The left column
// takes 520 parts of 768 of the width, the right column 220; the main view
// takes 380 parts of 530 of the height; the lower-right pane is as high as
// its column is wide, and the dasha list takes what is left of the column.
//
// All sizes are pixels, truncated toward zero.  A pane whose size comes out
// below the splitter's minimum (20 for the columns and the left rows, 50 for
// the right rows) is collapsed: its size is 0.

namespace vantaro {

inline constexpr int kColumnMinimum = 20;
inline constexpr int kLeftRowMinimum = 20;
inline constexpr int kRightRowMinimum = 50;

struct ColumnWidths {
    int left = 0;   // main view and notes
    int right = 0;  // dasha list and lower-right pane
};

struct RowHeights {
    int top = 0;
    int bottom = 0;
};

// The two columns for a window `width` pixels wide.  The ratio is worked in
// double precision (width × (1/768) × 220), so a product that is exactly an
// integer can come out one less.
ColumnWidths SplitColumns(int width);

// The main view and the notes for a window `height` pixels high: the main
// view trunc(height × (1/530) × 380), the notes the rest.
RowHeights SplitLeftRows(int height);

// The dasha list and the lower-right pane in a column `columnWidth` wide and
// `rowHeight` high: the pane square, the dasha list the rest (0 when the
// rest is negative or the row is empty).
RowHeights SplitRightRows(int rowHeight, int columnWidth);

// The line height of the dasha list and the notes font for a client area
// `clientHeight` pixels high.
int SharedLineHeightFor(int clientHeight);

}  // namespace vantaro
