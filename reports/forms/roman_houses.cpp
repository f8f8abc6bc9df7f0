#include "reports/forms/roman_houses.h"

#include "display/chart_drawers.h"
#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"

namespace vantaro {

const char* RomanNumeral(int house) {
    static constexpr const char* kNumerals[12] = {"I",   "II",   "III", "IV", "V",  "VI",
                                                  "VII", "VIII", "IX",  "X",  "XI", "XII"};
    return house >= 1 && house <= 12 ? kNumerals[house - 1] : "";
}

SouthCell SouthCellOfSign(int sign) {
    static constexpr SouthCell kCells[12] = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3},
                                             {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}};
    return kCells[blocks::Mod(sign, 12)];
}

void DrawIyerCharts(DrawingSurface& surface, const ReportDocument& doc, const RomanHouseLayout& layout) {
    const drawing::FontScope fontScope(surface);
    const blocks::ColorScope colorScope(surface);
    ChartDrawers drawers(doc.display);
    drawers.south.DrawNatal(surface, layout.south, doc.chart);

    const blocks::BlockPage page(surface);
    // On the screen the numerals take the font of stacked rows, a little
    // smaller than the page's, so that they keep clear of their cell's top
    // line and of the first label below them.
    blocks::SelectStackedFont(surface, page, page.h());
    const int ascendantSign = blocks::Mod(doc.chart.positions[0] / 1800, 12);
    for (int house = 1; house <= 12; ++house) {
        const SouthCell cell = SouthCellOfSign(ascendantSign + house - 1);
        blocks::PlainText(page, doc, layout.numeralX + layout.cellWidth * cell.column,
                          layout.numeralY + layout.cellHeight * cell.row, RomanNumeral(house));
    }

    FontSpec inner = surface.GetFont();
    inner.height = layout.innerFontHeight;
    surface.SetFont(inner);
    drawers.north.DrawSignList(surface, layout.north, doc.chart, doc.chart.bhavaOfBody());
}

}  // namespace vantaro
