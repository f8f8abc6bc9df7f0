#pragma once

// The pair of charts of the Iyer page and the Iyer form: the natal chart in
// the South style with the Roman house numbers in its sign cells, and the
// Shripati chart in the North style inside its open centre.

#include "display/chart_drawer.h"
#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

struct RomanHouseLayout {
    ChartBox south;     // the outer South chart
    int numeralX = 0;   // top-left of the numeral in the top-left cell (column 0, row 0)
    int numeralY = 0;   // (a distance below the top of the page)
    int cellWidth = 0;  // steps between the cells' numerals
    int cellHeight = 0;
    int innerFontHeight = 0;  // the font of the inner chart
    ChartBox north;           // the inner North Shripati chart
};

// "I" .. "XII"; empty outside 1..12.
const char* RomanNumeral(int house);

// The column and row (0..3) of a sign's cell in the South chart: Pisces in
// the top-left corner, the signs running clockwise along the border.
struct SouthCell {
    int column = 0;
    int row = 0;
};
SouthCell SouthCellOfSign(int sign);

// Both charts, whatever the document's chart style; house I stands in the
// cell of the Ascendant's sign.
void DrawIyerCharts(DrawingSurface& surface, const ReportDocument& doc, const RomanHouseLayout& layout);

}  // namespace vantaro
