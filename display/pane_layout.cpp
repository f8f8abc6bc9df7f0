#include "display/pane_layout.h"

#include <algorithm>
#include <cmath>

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

int DashaRowHeight(int baseRow, int paneWidth, int paneHeight, double dotsPerInch) {
    const double dpiScale = std::max(1.0, dotsPerInch / kReferenceDotsPerInch);
    const double paneScale = std::min(static_cast<double>(paneWidth) / kDashaReferenceWidth,
                                      static_cast<double>(paneHeight) / kDashaReferenceHeight);
    // A screen of more dots to the inch raises the least row; a larger pane
    // already holds more of those dots, so the two do not multiply.
    const double scale = std::max(paneScale, dpiScale);
    return static_cast<int>(std::lround(baseRow * scale));
}

}  // namespace vantaro
