/*
 * Holds the shared drawing helpers of the report blocks: date texts that go through the document's
 * own formatters when it has them, a page geometry that turns distances below the top into surface
 * y and font-relative units, font fitting for grid rows and stacked lines, status-coloured texts,
 * ruled tables and dasha lord rows. A BlockPage is built from the surface's font at the start of a
 * block, so its h and u follow whatever font is current then. The text helpers leave the plain
 * colour set behind them, and FitRows puts the surface's font back, leaving the caller to select
 * the height it returns.
 */
#include "reports/blocks/block_support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "chart/dasha.h"
#include "chart/dasha_window.h"
#include "chart/names.h"
#include "reports/text_report.h"

namespace vantaro {

std::string DocumentDate(const ReportDocument& doc, const CivilDate& date) {
    return doc.formatDate ? doc.formatDate(date) : IsoDateText(date);
}

std::string DocumentDateTime(const ReportDocument& doc, const CivilDate& date, int hour, int minute, int second) {
    if (doc.formatDateTime) return doc.formatDateTime(date, hour, minute, second);
    // Without a formatter the time is appended to the ISO date as two-digit fields, so 9:05:07
    // becomes " 09:05:07".
    return IsoDateText(date) + blocks::Format(" %02d:%02d:%02d", hour, minute, second);
}

double DocumentCycleDays(const ReportDocument& doc) { return DashaCycleDays(DashaYearDays(doc.chart.dashaYear)); }

namespace blocks {

// Adding m before the second % lifts a negative remainder into range: Mod(-1, 27) = (-1 + 27) % 27
// = 26.
int Mod(int x, int m) { return ((x % m) + m) % m; }

std::string NakshatraText(int nakshatra) {
    // Mod wraps the index, so 27 gives nakshatra 0 and -1 gives 26.
    std::string name = NakshatraName(Mod(nakshatra, 27));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

BlockPage::BlockPage(DrawingSurface& surface) : BlockPage(surface, surface.GetFont().height) {}

// A y-up surface (the printed page) gets sy_ = -1, which Y() uses to negate every distance below
// the top.
BlockPage::BlockPage(DrawingSurface& surface, int fontHeight)
    : surface_(surface), sy_(surface.YAxisUp() ? -1 : 1), h_(fontHeight), u_(fontHeight / 12.0) {}

// With h = 20, u is 20/12, so U(24) = 40 and U(21) = trunc(35.0) = 35; truncation can make U(2) +
// U(2) differ from U(4).
int BlockPage::U(double k) const { return static_cast<int>(std::trunc(k * u_)); }

void BlockPage::Text(int x, int down, std::string_view text) const { surface_.Text(x, Y(down), text); }

void BlockPage::Line(int x1, int down1, int x2, int down2) const { surface_.Line(x1, Y(down1), x2, Y(down2)); }

void BlockPage::Rect(int left, int top, int right, int bottom) const {
    surface_.Rectangle(left, Y(top), right, Y(bottom));
}

int BlockPage::Width(std::string_view text) const { return surface_.MeasureText(text).width; }

RowFit FitRows(DrawingSurface& surface, const std::vector<std::string>& texts, int rowHeight, int room) {
    FontSpec font = surface.GetFont();
    const FontSpec saved = font;
    // The font never shrinks below 60% of the starting height, or below 1.
    const int floor = std::max(1, font.height * 3 / 5);
    RowFit fit;
    for (;; --font.height) {
        surface.SetFont(font);
        // Starting with top above bottom marks "no ink seen"; blank texts are skipped because they
        // have no ink to measure.
        int top = font.height;
        int bottom = 0;
        for (const std::string& text : texts) {
            if (text.find_first_not_of(' ') == std::string::npos) continue;
            const PageRect ink = InkOf(surface.MeasureText(text));
            top = std::min(top, ink.top);
            bottom = std::max(bottom, ink.bottom);
        }
        // When nothing had ink, the whole font height is treated as the ink.
        if (bottom < top) {
            top = 0;
            bottom = font.height;
        }
        fit.fontHeight = font.height;
        // Centres the ink in the row: with row 20, ink 3..17, offset = (20 - 14) / 2 - 3 = 0, so
        // ink spans 3..17 below the line.
        fit.offset = (rowHeight - (bottom - top)) / 2 - top;
        // The fit is accepted once the ink plus `room` above and below fits the row (14 + 2·2 = 18
        // ≤ 20 here), or the floor is reached.
        if (bottom - top + 2 * room <= rowHeight || font.height <= floor) break;
    }
    surface.SetFont(saved);
    return fit;
}

void SelectStackedFont(DrawingSurface& surface, const BlockPage& page, int pitch) {
    FontSpec font = surface.GetFont();
    if (page.Printer()) {
        font.height = pitch;
        surface.SetFont(font);
        return;
    }
    // The largest font below the pitch whose tallest ink (an ascender over a
    // descender) leaves two units between rows; a measure without ink: one
    // unit below the pitch.
    constexpr int kRowGap = 2;
    const int floor = std::max(1, pitch * 3 / 5);
    // When no height above the floor passes, the loop leaves the font at the floor.
    for (font.height = std::max(1, pitch - 1); font.height > floor; --font.height) {
        surface.SetFont(font);
        const TextExtent probe = surface.MeasureText("Hdgjpy");
        // A surface that reports no ink cannot be measured, so the first height tried, pitch - 1,
        // is kept.
        if (probe.inkTop == 0 && probe.inkBottom == 0) break;
        if (probe.inkBottom - probe.inkTop + kRowGap <= pitch) break;
    }
    surface.SetFont(font);
}

Rgb PlainColor(const ReportDocument& doc) { return doc.display.colors[0]; }

Rgb StatusColor(const ReportDocument& doc, bool colorFlag, int status) {
    if (!colorFlag || status < 0 || status > 4) return PlainColor(doc);
    return doc.display.colors[static_cast<size_t>(status)];
}

int StatusText(const BlockPage& page, const ReportDocument& doc, bool colorFlag, int status, int x, int down,
               std::string_view text) {
    DrawingSurface& s = page.surface();
    s.SetTextColor(StatusColor(doc, colorFlag, status));
    page.Text(x, down, text);
    s.SetTextColor(PlainColor(doc));
    return x + page.Width(text);
}

int PlainText(const BlockPage& page, const ReportDocument& doc, int x, int down, std::string_view text) {
    page.surface().SetTextColor(PlainColor(doc));
    page.Text(x, down, text);
    return x + page.Width(text);
}

std::vector<int> RuledTableColumns(const BlockPage& page, const TableRows& rows) {
    const int pad = page.U(6);
    // The header row sets the column count, so `rows` must not be empty and no row may have more
    // cells than the first.
    std::vector<int> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], page.Width(row[c]) + 2 * pad);
    }
    return widths;
}

int RuledTableWidth(const BlockPage& page, const TableRows& rows) {
    int total = 0;
    for (int w : RuledTableColumns(page, rows)) total += w;
    return total;
}

int RuledTableHeight(const BlockPage& page, const TableRows& rows) {
    const int pitch = page.h() + page.U(3);
    // Matches DrawRuledTable's layout: U(2) above the first row, a pitch per row, and room around
    // the header rule; at h = 12 and three rows that is 2 + 45 + 4 = 51.
    return page.U(2) + static_cast<int>(rows.size()) * pitch + page.U(4);
}

int DrawRuledTable(const BlockPage& page, const ReportDocument& doc, int x, int down, const TableRows& rows) {
    const int pitch = page.h() + page.U(3);
    const int pad = page.U(6);
    const std::vector<int> widths = RuledTableColumns(page, rows);
    int right = x;
    for (int w : widths) right += w;
    int y = down + page.U(2);
    for (size_t r = 0; r < rows.size(); ++r) {
        int cx = x;
        for (size_t c = 0; c < rows[r].size(); ++c) {
            PlainText(page, doc, cx + pad, y, rows[r][c]);
            cx += widths[c];
        }
        y += pitch;
        // The rule under the header keeps clear of its descenders.
        if (r == 0) {
            y += page.U(2);
            page.Line(x, y, right, y);
            y += page.U(2);
        }
    }
    // The frame is drawn last so its bottom is the y reached after the final row.
    page.Rect(x, down, right, y);
    return y;
}

// The lords of a row at offset 0: one text, or with the colour flag each
// lord in the colour of its body's status, at offsets 0, 16 and 40 (u).
void DrawDashaLords(const BlockPage& page, const ReportDocument& doc, int x, int rowY, const DashaPeriod& period) {
    const int language = doc.chart.language;
    const bool flag = doc.display.colorCharts;
    // Each lord is coloured by the Systems Approach status of the body that DashaLordBody maps it
    // to.
    const auto status = [&](int lord) { return doc.chart.saStatus[static_cast<size_t>(DashaLordBody(lord))]; };
    std::vector<int> lords = {period.mahaLord};
    // Missing levels (negative lords) are dropped, so a pratyantar without a bhukti takes the
    // second slot, offset 16.
    if (period.bhuktiLord >= 0) lords.push_back(period.bhuktiLord);
    if (period.pratyantarLord >= 0) lords.push_back(period.pratyantarLord);
    if (!flag) {
        std::string text;
        for (size_t i = 0; i < lords.size(); ++i) text += (i == 0 ? "" : "/") + DashaLordAbbrev2(lords[i], language);
        blocks::PlainText(page, doc, x, rowY, text + "  ");
        return;
    }
    constexpr int kOffsets[3] = {0, 16, 40};
    for (size_t i = 0; i < lords.size(); ++i) {
        const std::string text = DashaLordAbbrev2(lords[i], language);
        blocks::StatusText(page, doc, true, status(lords[i]), x + page.U(kOffsets[i]), rowY,
                           i == 0 ? text : "/ " + text);
    }
}

}  // namespace blocks
}  // namespace vantaro
