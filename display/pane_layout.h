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

// The dasha list's rows grow with their pane as the chart pictures grow with
// theirs.  `baseRow` is the row height of the classic layout (14 pixels, 17
// on the "Large Chart" page), drawn in a pane of kDashaReferenceWidth x
// kDashaReferenceHeight pixels (the dasha pane of a 1280 x 720 window).  A
// larger pane scales the row by the smaller of its width and height ratios
// (so that the rows stay as wide as the pane allows); a smaller pane keeps
// the base row, which is the least that stays readable.  `dotsPerInch` is the
// screen's logical resolution: the base row is meant at 96 dots to the inch,
// and a screen whose text is set larger raises the least row in proportion
// (the larger of the pane's and the screen's factors applies, not both).
// The row height is the font height: the font follows the row.
// The lower-right pane's picture ends this many pixels inside the pane's
// right and bottom edges: the chart's frame lies on the picture's edge, and
// a line drawn on the pane's last pixel would show only half its width.
inline constexpr int kPanePictureInset = 3;

inline constexpr int kDashaReferenceWidth = 350;
inline constexpr int kDashaReferenceHeight = 270;
inline constexpr double kReferenceDotsPerInch = 96.0;
int DashaRowHeight(int baseRow, int paneWidth, int paneHeight, double dotsPerInch);

}  // namespace vantaro
