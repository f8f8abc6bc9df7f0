/*
 * Draws the triple transit calendar in two ways: in the report dialog at a fixed origin, and as a
 * printed page in twips. The printed page stacks the heading, a title line, the calendar, the
 * natal chart with its positions table, and a Vimshottari dasha column down the right edge. Both
 * entry points first check the results with Valid and draw nothing when the calendar has no usable
 * first day.
 */
#include "reports/forms/triple_transit_page.h"

#include <algorithm>

#include "chart/dasha_window.h"
#include "display/chart_drawers.h"
#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"

namespace vantaro {

namespace {

// The emptiness test comes first, so front() is never read on an empty vector.
bool Valid(const CalendarResults& results) { return !results.dayFaces.empty() && results.dayFaces.front() != -1; }

}  // namespace

void DrawTripleTransitDialog(DrawingSurface& surface, const ReportDocument& doc, const CalendarResults& results) {
    if (!Valid(results)) return;
    const drawing::TransparentScope transparent(surface);
    DrawCalendar(surface, doc, kCalendarDialogX, kCalendarDialogY, results);
}

void DrawTripleTransitPrint(DrawingSurface& surface, const ReportDocument& doc, const CalendarResults& results) {
    if (!Valid(results)) return;
    const drawing::FontScope fontScope(surface);
    const blocks::ColorScope colorScope(surface);
    const drawing::TransparentScope transparent(surface);
    surface.SetTextColor(blocks::PlainColor(doc));

    const int g = DrawHeading(surface, doc, 700, 700);
    {
        // The calendar's own title ("Chart: ...") stands 40 of its units
        // above it; the report's title keeps a line above that.
        const blocks::BlockPage page(surface);
        // The calendar goes at g + 900, and its own title sits 40 units above it. At 200/14 twips
        // per unit that is 571 twips. For g = 1500 this gives 1829, so with a line height of 220
        // the report title lands at 1609 rather than 1700.
        const int calendarTitle = g + 900 - static_cast<int>(40 * 200.0 / 14.0);
        const int titleY = std::min(g + 200, calendarTitle - page.h());
        blocks::PlainText(page, doc, 700, titleY, "Triple Transit Report: " + DocumentDate(doc, results.start));
    }
    DrawCalendar(surface, doc, 700, g + 900, results);

    FontSpec font = surface.GetFont();
    font.height = 200;
    surface.SetFont(font);
    const blocks::BlockPage page(surface);
    blocks::PlainText(page, doc, 700, 5760, "Rashi Chart:");
    ChartDrawers drawers(doc.display);
    ChartDrawer& drawer = drawers.ForStyle(doc.chartStyle);
    ChartBox box{700, 6000, 4760, 4080};
    // The West style is drawn square, 4760 by 4760 instead of 4760 by 4080.
    if (&drawer == &drawers.west) box.height = box.width;
    drawer.DrawNatal(surface, box, doc.chart);
    DrawPositions(surface, doc, 5810, 6100, false);

    // This matches DashaColumnRows. For example, birthPeriod 40 gives 84 - 4 = 80 rows, so the
    // frame is 80 * 168 = 13440 twips tall.
    const int rows = doc.contemporaryDashas ? 84 : 84 - doc.chart.birthPeriod / 9;
    page.Rect(8940, 700, 10960, 700 + 168 * rows);
    blocks::PlainText(page, doc, 8980, 740, "Vimshottari Dashas");
    page.Line(8940, 1000, 10960, 1000);
    DrawDashaList(surface, doc, 168, kBhuktiLevel, 9080, 1020);
}

}  // namespace vantaro
