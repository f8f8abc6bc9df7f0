// The dasha pane's list of any dasha system: the classic Vimshottari list, or
// the periods of another system from its one table of periods.

#include <algorithm>
#include <string>

#include "chart/dasha_systems.h"
#include "chart/names.h"
#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {

using blocks::BlockPage;

namespace {

// Clamps a stored dashaSystem into 0..kDashaSystemCount-1, so -3 reads as system 0 (Vimshottari)
// and a value past the table reads as its last system; the cast never yields an unlisted
// enumerator.
DashaSystem SystemOf(const ReportDocument& doc) {
    return static_cast<DashaSystem>(std::clamp(doc.dashaSystem, 0, kDashaSystemCount - 1));
}

}  // namespace

// Has its own font and colour scopes, so the pane can call it alone to keep the heading in view.
// The list below also calls it, with the same fontHeight.
int DrawSystemDashaHeading(DrawingSurface& surface, const ReportDocument& doc, int fontHeight, int x, int y) {
    const DashaSystem system = SystemOf(doc);
    if (system == DashaSystem::kVimshottari) return y;
    const drawing::FontScope fontScope(surface);
    FontSpec font = surface.GetFont();
    font.height = fontHeight;
    surface.SetFont(font);
    const BlockPage page(surface);
    const blocks::ColorScope colorScope(surface);
    const DashaApplicability applicable = DashaSystemApplicability(system, doc.chart);
    blocks::PlainText(page, doc, x, y,
                      std::string(DashaSystemOf(system).label) + " Dasha" + (applicable.applicable ? "" : " (n/a)"));
    return y + page.h();
}

DashaListResult DrawSystemDashaListRows(DrawingSurface& surface, const ReportDocument& doc, int fontHeight, int level,
                                        int x, int y) {
    const DashaSystem system = SystemOf(doc);
    // Vimshottari goes to the classic list, which sets presentRow, bottom and headingBottom by its
    // own rules.
    if (system == DashaSystem::kVimshottari) return DrawDashaListRows(surface, doc, fontHeight, level, x, y);
    // Until rows are drawn the result stands at y with presentRow 0, so a level outside 1..4
    // returns a list that takes no room.
    DashaListResult result;
    result.bottom = y;
    result.headingBottom = y;
    if (level < 1 || level > 4) return result;
    if (level == 4) level = 2;

    const drawing::FontScope fontScope(surface);
    FontSpec font = surface.GetFont();
    font.height = fontHeight;
    surface.SetFont(font);
    const BlockPage page(surface);
    const blocks::ColorScope colorScope(surface);
    const int h = page.h();

    int rowY = DrawSystemDashaHeading(surface, doc, fontHeight, x, y);
    result.headingBottom = rowY;
    // The document's date value is shifted by kDateValueEpoch into the list's count of days; the
    // period starts are shifted back below before they become civil dates.
    const SystemDashaList list = SystemDashaRows(system, doc.chart, level, doc.todayDateValue + kDateValueEpoch);
    // The dates stand where the classic list has them, or further right
    // when the lords of the level need the room.
    const char* widest = level == 1 ? "MM  " : level == 2 ? "MM/MM  " : "MM/MM/MM  ";
    // Keeps the classic date column unless the widest lord text is wider. For example, at level 2
    // with h = 12, u is 1, so the dates stand at x + 48 unless "MM/MM  " measures more than 48.
    const int dateX = x + std::max(page.U(level == 1 ? 24 : level == 2 ? 48 : 80), page.Width(widest));
    for (size_t i = 0; i < list.periods.size(); ++i) {
        const SystemDashaPeriod& period = list.periods[i];
        // Separates groups with empty rows. At level 2, on screen only, one empty row goes before
        // each new mahadasha. At level 3 an empty row goes before each new antardasha, and every
        // new mahadasha is also a new antardasha. Level 1 has no gaps.
        if (i > 0) {
            const SystemDashaPeriod& previous = list.periods[i - 1];
            const bool newMaha = period.lords[0] != previous.lords[0];
            const bool newAntar = level == 3 && (newMaha || period.lords[1] != previous.lords[1]);
            if (level == 2 && !page.Printer() && newMaha) rowY += h;
            if (newAntar) rowY += h;
        }
        blocks::PlainText(page, doc, x, rowY, DashaLordsAbbrev(system, period, doc.chart.language) + "  ");
        blocks::PlainText(page, doc, dateX, rowY,
                          DocumentDate(doc, CivilDateOfDateValue(period.start - kDateValueEpoch)));
        // presentRow stays 0 when no index equals currentRow.
        if (static_cast<int>(i) == list.currentRow) result.presentRow = rowY;
        rowY += h;
    }
    result.bottom = rowY;
    return result;
}

}  // namespace vantaro
