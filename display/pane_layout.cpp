#include "display/pane_layout.h"

namespace vantaro {
namespace {

// A pane smaller than its minimum is collapsed by the splitter.
int Collapsed(int size, int minimum) { return size < minimum ? 0 : size; }

}  // namespace

ColumnWidths SplitColumns(int width) {
    const double d = width * (1.0 / 768.0);
    return ColumnWidths{Collapsed(static_cast<int>(d * 520.0), kColumnMinimum),
                        Collapsed(static_cast<int>(d * 220.0), kColumnMinimum)};
}

RowHeights SplitLeftRows(int height) {
    const int top = static_cast<int>(height * (1.0 / 530.0) * 380.0);
    return RowHeights{Collapsed(top, kLeftRowMinimum), Collapsed(height - top, kLeftRowMinimum)};
}

RowHeights SplitRightRows(int rowHeight, int columnWidth) {
    int top = rowHeight - columnWidth;
    if (top < 0 || rowHeight < 1) top = 0;
    return RowHeights{Collapsed(top, kRightRowMinimum), Collapsed(columnWidth, kRightRowMinimum)};
}

int SharedLineHeightFor(int clientHeight) { return clientHeight / 42; }

}  // namespace vantaro
