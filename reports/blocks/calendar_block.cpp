// The triple transit calendar: twelve month rows of 31 day columns with the
// face of every scanned day.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/transit_influences.h"
#include "casting/triple_transit.h"
#include "chart/names.h"
#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {

using blocks::BlockPage;
using blocks::Format;

namespace {

// The calendar's unit: 1 on the screen, 200/14 twips on paper, so that the
// printed grid is as wide as the dialog's in proportion to its fonts.
double CalendarUnit(const DrawingSurface& surface) { return surface.YAxisUp() ? 200.0 / 14.0 : 1.0; }

constexpr int kRows = 12;

bool ValidResults(const CalendarResults& results) {
    return !results.dayFaces.empty() && results.dayFaces.front() != -1;
}

}  // namespace

int DrawCalendar(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const CalendarResults& results) {
    const drawing::FontScope fontScope(surface);
    const blocks::ColorScope colorScope(surface);
    const double r = CalendarUnit(surface);
    const auto R = [r](double k) { return static_cast<int>(std::trunc(k * r)); };

    // Rows are 16 units high; every text is a little smaller than its row or
    // its cell, so that it keeps clear of the grid's lines and of the texts
    // above and below it.
    FontSpec font = surface.GetFont();
    font.face = "Tahoma";
    font.height = R(14);
    font.weight = kNormalWeight;
    surface.SetFont(font);
    const BlockPage page(surface);

    const int right = x + R(560);
    const int bottom = y + R(192);
    page.Rect(x, y, right, bottom);
    blocks::PlainText(page, doc, x, y - R(40), "Chart: " + doc.chart.name);

    // The day numbers in two rows of digits above the grid, tens over units.
    FontSpec digits = font;
    digits.height = R(11);
    surface.SetFont(digits);
    for (int d = 1; d <= 31; ++d) {
        const int lineX = x + R(68 + 16 * (d - 1) - 4);
        page.Line(lineX, y, lineX, bottom);
        const int digitX = x + R(68 + 16 * (d - 1));
        blocks::PlainText(page, doc, digitX, y - R(12), Format("%d", d % 10));
        if (d >= 10) blocks::PlainText(page, doc, digitX, y - R(25), Format("%d", d / 10));
    }
    surface.SetFont(font);
    const int startMonth = results.start.month >= 1 && results.start.month <= 12 ? results.start.month : 1;
    // The month names in one font whose ink is centred in the rows, clear of their lines.
    std::vector<std::string> monthNames;
    for (int month = 1; month <= 12; ++month) monthNames.push_back(MonthAbbrev3(month));
    const blocks::RowFit fit = blocks::FitRows(surface, monthNames, R(16), std::max(2, R(2)));
    FontSpec monthFont = font;
    monthFont.height = fit.fontHeight;
    surface.SetFont(monthFont);
    for (int row = 0; row < kRows; ++row) {
        const int rowTop = y + R(16 * row);
        if (row > 0) page.Line(x, rowTop, right, rowTop);
        blocks::PlainText(page, doc, x + R(4), rowTop + fit.offset, MonthAbbrev3((startMonth - 1 + row) % 12 + 1));
    }
    surface.SetFont(font);

    if (ValidResults(results)) {
        // A face centred in its day's cell, one unit inside its lines.
        surface.SetFont(FontSpec{"WingDings", R(14), kNormalWeight});
        const std::vector<TripleTransitMonthRow> months = TripleTransitCalendar(results.start, results.dayFaces);
        for (size_t row = 0; row < months.size() && row < kRows; ++row) {
            const int rowTop = y + R(16 * static_cast<int>(row));
            for (int day = 1; day <= 31; ++day) {
                const int face = months[row].faces[static_cast<size_t>(day - 1)];
                if (face <= kFaceNone || face > kFaceDispleased) continue;
                const int status = face == kFaceDispleased ? 3 : face == kFacePleased ? 2 : 0;
                surface.SetTextColor(doc.display.colors[static_cast<size_t>(status)]);
                page.Text(x + R(16 * (day - 1) + 66), rowTop + R(1), std::string(1, kFaceGlyphs[face]));
            }
        }
    }
    return bottom;
}

}  // namespace vantaro
