// The aspect grids: body to body (10 x 10) and body to house MEP (9 x 12),
// each cell "house:orb".

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/transit_influences.h"
#include "chart/names.h"
#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {

using blocks::BlockPage;
using blocks::Format;

namespace {

// On the main view the grids use a font of height trunc(h * u); on paper the
// page font.  Selects it and returns the scope that puts the font back.
void SelectGridFont(DrawingSurface& surface, const BlockPage& page) {
    if (page.Printer()) return;
    FontSpec font = surface.GetFont();
    font.height = page.U(page.h());
    font.weight = kNormalWeight;
    surface.SetFont(font);
}

// Room between a grid text's ink and the row lines above and below it.
constexpr int kRowRoom = 2;

// Selects one font for every text of a grid, whose ink keeps clear of the
// row lines; returns how far below its row's line a text stands.
int SelectRowFont(DrawingSurface& surface, const BlockPage& page, std::vector<std::string> texts) {
    for (int row = 1; row <= 9; ++row) texts.push_back(BodyAbbrev2(row, kEnglish));
    const blocks::RowFit fit = blocks::FitRows(surface, texts, page.h(), kRowRoom);
    FontSpec font = surface.GetFont();
    font.height = fit.fontHeight;
    surface.SetFont(font);
    return fit.offset;
}

// Frame, vertical lines, row lines and row labels shared by both grids;
// returns the y below the frame.  Texts stand `offset` below their row's line.
int DrawGridFrame(const BlockPage& page, const ReportDocument& doc, int x, int top, int width, int columns,
                  bool colorFlag, const BodyArray& rowStatus, int offset) {
    const int h = page.h();
    const int right = x + page.U(width);
    const int bottom = top + 10 * h + page.U(1);
    page.Rect(x - page.U(2), top - page.U(1), right, bottom);
    for (int c = 0; c < columns; ++c) {
        const int lineX = x + page.U(21) + c * page.U(24);
        page.Line(lineX, top, lineX, top + 10 * h);
    }
    for (int row = 1; row <= 9; ++row) {
        const int rowY = top + row * h;
        page.Line(x - page.U(2), rowY, right, rowY);
        blocks::StatusText(page, doc, colorFlag, rowStatus[static_cast<size_t>(row)], x + page.U(1), rowY + offset,
                           BodyAbbrev2(row, doc.chart.language));
    }
    return bottom;
}

}  // namespace

int DrawAspectGrid(DrawingSurface& surface, const ReportDocument& doc, const AspectMatrix& matrix, int x, int y,
                   bool colorFlag, const BodyArray& rowStatus, const BodyArray& columnStatus) {
    const drawing::FontScope fontScope(surface);
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    SelectGridFont(surface, page);

    std::vector<std::string> texts;
    for (int c = 0; c < 10; ++c) {
        texts.push_back(BodyAbbrev2(c, doc.chart.language));
        if (c > 0) texts.push_back(BodyAbbrev2(c, doc.chart.language));
        for (int row = 1; row <= 9; ++row) {
            texts.push_back(AspectCellText(matrix[static_cast<size_t>(row)][static_cast<size_t>(c)]));
        }
    }
    const int offset = SelectRowFont(surface, page, texts);
    const int bottom = DrawGridFrame(page, doc, x, y, 264, 10, colorFlag, rowStatus, offset);
    for (int c = 0; c < 10; ++c) {
        const int headX = x + page.U(28) + c * page.U(24);
        blocks::StatusText(page, doc, colorFlag, columnStatus[static_cast<size_t>(c)], headX, y + offset,
                           BodyAbbrev2(c, doc.chart.language));
    }
    // The cells' texts: 4u inside the cell's left line when they fit there,
    // else centred between its lines, in a smaller font when the widest one
    // would still touch a line.
    const auto cellText = [&](int row, int c) {
        return AspectCellText(matrix[static_cast<size_t>(row)][static_cast<size_t>(c)]);
    };
    const int cellWidth = page.U(24);
    const int room = cellWidth - 2 * page.U(1);
    const auto widest = [&]() {
        int w = 0;
        for (int c = 0; c < 10; ++c) {
            for (int row = 1; row <= 9; ++row) w = std::max(w, page.Width(cellText(row, c)));
        }
        return w;
    };
    FontSpec font = surface.GetFont();
    const int floor = std::max(1, font.height * 2 / 3);
    while (font.height > floor && widest() > room) {
        --font.height;
        surface.SetFont(font);
    }
    for (int c = 0; c < 10; ++c) {
        const int lineX = x + page.U(21) + c * page.U(24);
        for (int row = 1; row <= 9; ++row) {
            const std::string text = cellText(row, c);
            if (text.empty()) continue;
            const int width = page.Width(text);
            int textX = lineX + page.U(4);
            if (textX + width > lineX + cellWidth - page.U(1)) textX = lineX + (cellWidth - width) / 2;
            blocks::PlainText(page, doc, textX, y + row * page.h() + offset, text);
        }
    }
    return bottom;
}

int DrawAspectGrid(DrawingSurface& surface, const ReportDocument& doc, const AspectMatrix& matrix, int x, int y,
                   bool colorFlag, const BodyArray& status) {
    return DrawAspectGrid(surface, doc, matrix, x, y, colorFlag, status, status);
}

int DrawHouseAspectGrid(DrawingSurface& surface, const ReportDocument& doc, const HouseAspectTable& table, int x, int y,
                        bool colorFlag, const BodyArray& status) {
    const drawing::FontScope fontScope(surface);
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    SelectGridFont(surface, page);

    std::vector<std::string> texts;
    for (int c = 0; c < 12; ++c) {
        texts.push_back(Format("%2d", c + 1));
        texts.push_back(BodyAbbrev2(c % 9 + 1, doc.chart.language));
        for (int row = 1; row <= 9; ++row) {
            texts.push_back(HouseAspectCellText(table[static_cast<size_t>(row - 1)][static_cast<size_t>(c)]));
        }
    }
    const int offset = SelectRowFont(surface, page, texts);
    const int bottom = DrawGridFrame(page, doc, x, y, 310, 12, colorFlag, status, offset);
    for (int c = 0; c < 12; ++c) {
        const int headX = x + page.U(24) + c * page.U(24);
        blocks::PlainText(page, doc, headX, y + offset, Format("%2d", c + 1));
        const int middle = (headX - page.U(3) + headX + page.U(24)) / 2;
        for (int row = 1; row <= 9; ++row) {
            const std::string text = HouseAspectCellText(table[static_cast<size_t>(row - 1)][static_cast<size_t>(c)]);
            if (text.empty()) continue;
            blocks::PlainText(page, doc, middle - page.Width(text) / 2, y + row * page.h() + offset, text);
        }
    }
    return bottom;
}

}  // namespace vantaro
