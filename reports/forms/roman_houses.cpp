#include "reports/forms/roman_houses.h"

#include <array>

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

    // On the screen the numerals take the font of stacked rows, a little
    // smaller than the page's, so that they keep clear of their cell's top
    // line.  The South chart's labels keep clear of them, however many
    // bodies share a sign: the numerals are measured before the chart is
    // drawn and written after it.
    const blocks::BlockPage page(surface);
    const FontSpec chartFont = surface.GetFont();
    blocks::SelectStackedFont(surface, page, page.h());
    const FontSpec numeralFont = surface.GetFont();
    const int ascendantSign = blocks::Mod(doc.chart.positions[0] / 1800, 12);
    std::array<ChartPoint, 13> numeralAt{};
    for (int house = 1; house <= 12; ++house) {
        const int sign = blocks::Mod(ascendantSign + house - 1, 12);
        const SouthCell cell = SouthCellOfSign(sign);
        const ChartPoint at{layout.numeralX + layout.cellWidth * cell.column,
                            layout.numeralY + layout.cellHeight * cell.row};
        numeralAt[static_cast<size_t>(house)] = at;
        const TextExtent extent = surface.MeasureText(RomanNumeral(house));
        drawers.south.signMarks[static_cast<size_t>(sign)].push_back(
            PageRect{at.x, at.y, at.x + extent.width, at.y + extent.height});
    }
    surface.SetFont(chartFont);
    drawers.south.DrawNatal(surface, layout.south, doc.chart);

    surface.SetFont(numeralFont);
    for (int house = 1; house <= 12; ++house) {
        const ChartPoint at = numeralAt[static_cast<size_t>(house)];
        blocks::PlainText(page, doc, at.x, at.y, RomanNumeral(house));
    }

    FontSpec inner = surface.GetFont();
    inner.height = layout.innerFontHeight;
    surface.SetFont(inner);
    drawers.north.DrawSignList(surface, layout.north, doc.chart, doc.chart.bhavaOfBody());
}

}  // namespace vantaro
