// The dasha list: mahadashas, bhuktis, pratyantardashas or the bhukti
// sequence, with their start dates.  The rows come from DashaPeriods, the
// one list of periods the dasha pane, the printed forms and the text report
// share.

#include <algorithm>

#include "chart/dasha_window.h"
#include "chart/names.h"
#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {

using blocks::BlockPage;

DashaListResult DrawDashaListRows(DrawingSurface& surface, const ReportDocument& doc, int fontHeight, int level, int x,
                                  int y) {
    DashaListResult result;
    result.bottom = y;
    result.headingBottom = y;
    if (level < kMahadashaLevel || level > kBhuktiSequenceLevel) return result;

    const drawing::FontScope fontScope(surface);
    FontSpec font = surface.GetFont();
    font.height = fontHeight;
    surface.SetFont(font);
    const BlockPage page(surface);
    const blocks::ColorScope colorScope(surface);
    const int h = page.h();

    const DashaList list = DashaPeriods(doc.chart, level,
                                        doc.contemporaryDashas ? DashaWindow::kContemporary : DashaWindow::kFromBirth,
                                        doc.todayDateValue, DocumentCycleDays(doc));
    const auto date = [&](double value) { return DocumentDate(doc, CivilDateOfDateValue(value)); };
    // The room the lords of a pratyantardasha take.
    const int lordsWidth = page.Width("MM / MM / MM ");

    int rowY = y;
    for (size_t i = 0; i < list.periods.size(); ++i) {
        const DashaPeriod& period = list.periods[i];
        if (i > 0) {
            const DashaPeriod& previous = list.periods[i - 1];
            // The screen sets the mahadashas of a bhukti list apart; the
            // pratyantar list sets every bhukti apart on screen and paper.
            if (level == kBhuktiLevel && !page.Printer() && period.listMaha != previous.listMaha) rowY += h;
            if (level == kPratyantarLevel && period.tableIndex % 9 == 0) rowY += h;
        }
        blocks::DrawDashaLords(page, doc, x, rowY, period);
        switch (level) {
            case kMahadashaLevel: blocks::PlainText(page, doc, x + page.U(24), rowY, date(period.startDate)); break;
            case kBhuktiLevel: blocks::PlainText(page, doc, x + page.U(48), rowY, date(period.startDate)); break;
            case kPratyantarLevel:
                blocks::PlainText(page, doc, x + std::max(page.U(80), lordsWidth), rowY, date(period.startDate));
                break;
            default:
                blocks::PlainText(page, doc, x + page.U(48), rowY, date(period.startDate));
                blocks::PlainText(page, doc, x + page.U(120), rowY, date(period.endDate));
                break;
        }
        if (static_cast<int>(i) == list.currentRow) result.presentRow = rowY;
        rowY += h;
        // A blank row after each table of the bhukti sequence.
        const bool lastOfTable = i + 1 == list.periods.size() || list.periods[i + 1].group != period.group;
        if (level == kBhuktiSequenceLevel && lastOfTable) rowY += h;
    }
    result.bottom = rowY;
    return result;
}

int DrawDashaList(DrawingSurface& surface, const ReportDocument& doc, int fontHeight, int level, int x, int y) {
    return DrawDashaListRows(surface, doc, fontHeight, level, x, y).presentRow;
}

}  // namespace vantaro
