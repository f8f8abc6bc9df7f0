// The transit influence table: three sections of rows, each entry a label,
// its closeness in percent and, for the closest contacts, a face; then the
// average face.  The entries come from TransitInfluences, the same data the
// triple transit scan scores, so the table and the scores always agree.

#include <algorithm>

#include "analysis/transit_influences.h"
#include "chart/names.h"
#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {

using blocks::BlockPage;
using blocks::Format;

namespace {

// The face glyph of a face code in the "WingDings" font.
std::string FaceGlyph(int face) {
    return face > kFaceNone && face <= kFaceDispleased ? std::string(1, kFaceGlyphs[face]) : std::string();
}

// The faces are as tall as a line of the table.
FontSpec FaceFont(int lineHeight) { return FontSpec{"WingDings", lineHeight, kNormalWeight}; }

// Draws a face at (x, down) in the face font as high as the normal font and
// puts the normal font back; returns the x where it ends.
int DrawFace(const BlockPage& page, const ReportDocument& doc, const FontSpec& normal, int x, int down, int face) {
    DrawingSurface& surface = page.surface();
    surface.SetFont(FaceFont(normal.height));
    const int end = blocks::PlainText(page, doc, x, down, FaceGlyph(face));
    surface.SetFont(normal);
    return end;
}

std::string EntryLabel(const ReportDocument& doc, const InfluenceEntry& entry) {
    if (entry.target == InfluenceTarget::kNatalMep) return Format("MEP %d: ", entry.index);
    return BodyAbbrev2(entry.index, doc.chart.language) + " ";
}

// The room on either side of a face: a face is a picture of its own font,
// and without it the percent sign and the comma beside it ran into it.
int FaceGap(const BlockPage& page) { return std::max(2, page.Width(" ") / 3); }

// The width of an entry as drawn: label, percent, face and separator.
// Between an entry's comma and the next label: room for the layout's
// clearance on either side of their ink and for measures rounded to whole
// units, so that the label keeps its place on the row (a label's first
// letter, as a "J", may reach left of its start).
int EntryGap(const BlockPage& page) { return std::max(3, page.U(3)); }

int EntryWidth(const BlockPage& page, const ReportDocument& doc, const FontSpec& normal, const InfluenceEntry& entry) {
    int width = page.Width(EntryLabel(doc, entry) + Format("%d%%", entry.percent) + ", ") + EntryGap(page);
    if (entry.face != kFaceNone) {
        page.surface().SetFont(FaceFont(normal.height));
        width += page.Width(FaceGlyph(entry.face)) + 2 * FaceGap(page);
        page.surface().SetFont(normal);
    }
    return width;
}

// The table's sections in the surface's font from y; with `draw` false only
// measured.  Returns the y of the last row.
int InfluenceSections(DrawingSurface& surface, const ReportDocument& doc, const TransitInfluenceTable& table, int x,
                      int y, const TextObstacle* obstacle, bool draw) {
    const BlockPage page(surface);
    // Rows a font's height apart, in the font for stacked rows.
    blocks::SelectStackedFont(surface, page, page.h());
    const FontSpec normal = surface.GetFont();
    const bool flag = doc.display.colorCharts;
    const int h = page.h();
    const int x0 = x + page.U(52);
    const int entryGap = EntryGap(page);
    const auto plain = [&](int at, int rowY, const std::string& text) {
        return draw ? blocks::PlainText(page, doc, at, rowY, text) : at + page.Width(text);
    };
    const auto coloured = [&](int status, int at, int rowY, const std::string& text) {
        return draw ? blocks::StatusText(page, doc, flag, status, at, rowY, text) : at + page.Width(text);
    };
    const auto face = [&](int at, int rowY, int code) {
        if (draw) return DrawFace(page, doc, normal, at, rowY, code);
        surface.SetFont(FaceFont(normal.height));
        const int end = at + page.Width(FaceGlyph(code));
        surface.SetFont(normal);
        return end;
    };

    int rowY = y;
    for (int section = 0; section < kInfluenceSectionCount; ++section) {
        if (section > 0) rowY += h + h / 2;
        const std::string title = kInfluenceSectionTitles[section];
        plain(x, rowY, title);
        if (draw) page.Line(x, rowY + h, x + page.Width(title), rowY + h);
        // The rows start a little below the title's underline.
        rowY += page.U(3);
        for (const InfluenceRow& row : table.rows[static_cast<size_t>(section)]) {
            rowY += h;
            coloured(row.status, x, rowY, BodyFullName(row.body, doc.chart.language));
            int at = x0;
            for (int e = 0; e < row.entryCount; ++e) {
                const InfluenceEntry& entry = row.entries[static_cast<size_t>(e)];
                if (at > x0 && obstacle != nullptr && rowY + h > obstacle->top && rowY < obstacle->bottom &&
                    at + EntryWidth(page, doc, normal, entry) > obstacle->left) {
                    rowY += h;
                    at = x0;
                }
                at = coloured(entry.labelStatus, at, rowY, EntryLabel(doc, entry));
                // The percent and the comma are one text unless a face stands between them.
                if (entry.face == kFaceNone) {
                    at = plain(at, rowY, Format("%d%%, ", entry.percent)) + entryGap;
                    continue;
                }
                at = plain(at, rowY, Format("%d%%", entry.percent));
                at = face(at + FaceGap(page), rowY, entry.face) + FaceGap(page);
                at = plain(at, rowY, ", ") + entryGap;
            }
        }
    }
    return rowY;
}

}  // namespace

int DrawTransitInfluences(DrawingSurface& surface, const ReportDocument& doc, int x, int y,
                          const TextObstacle* obstacle, int bottom) {
    const drawing::FontScope fontScope(surface);
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    const FontSpec normal = surface.GetFont();
    const int h = page.h();
    const TransitInfluenceTable table = TransitInfluences(doc.chart);

    // Rows that would pass the bottom take a smaller font, a step at a time,
    // down to two thirds of the block's font.
    FontSpec font = normal;
    const int floor = std::max(1, font.height * 2 / 3);
    while (bottom > 0 && font.height > floor &&
           InfluenceSections(surface, doc, table, x, y, obstacle, false) + font.height > bottom) {
        --font.height;
        surface.SetFont(font);
    }
    surface.SetFont(font);
    int rowY = InfluenceSections(surface, doc, table, x, y, obstacle, true);
    surface.SetFont(normal);

    if (page.Printer()) {
        rowY += h + h / 2;
        if (table.average == kFaceNone) {
            blocks::PlainText(page, doc, x, rowY, "No Significant Events");
        } else {
            const int at = blocks::PlainText(page, doc, x, rowY, "Average: ");
            DrawFace(page, doc, normal, at, rowY, table.average);
        }
        return rowY + h;
    }
    // On the main view the average stands in the top right corner.
    const int averageX = doc.viewWidth - page.Width("Average: LLLLLLL");
    constexpr int kAverageY = 2;
    if (table.average == kFaceNone) {
        blocks::PlainText(page, doc, averageX, kAverageY, "No Sig Events");
    } else {
        const int at = blocks::PlainText(page, doc, averageX, kAverageY, "Average: ");
        DrawFace(page, doc, normal, at, kAverageY, table.average);
    }
    return rowY + h;
}

}  // namespace vantaro
