// The Systems Approach blocks: the SA grid and the SA lines.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/systems_approach.h"
#include "chart/names.h"
#include "display/drawer_support.h"
#include "engine/chart_engine.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"
#include "reports/sa_text.h"
#include "reports/text_report.h"

namespace vantaro {

using blocks::BlockPage;
using blocks::Format;

namespace {

constexpr const char* kSaRowLabels[10] = {"Combust",        "Malefic House",   "Debilitated",     "Infancy",
                                          "Old Age",        "Deb in Navamsha", "Weak Dispositor", "Moon Not Bright",
                                          "Conj/Asp by FM", "Afflicted MEP"};

constexpr int kAbsent = -1;  // an aspect matrix cell without aspect

// Room between a grid text's ink and the row lines above and below it.
constexpr int kRowRoom = 2;

// The text of a non-zero cell of the SA grid.
std::string SaCellText(int row, int value) {
    switch (row) {
        case kSaCombust:
        case kSaInfancy:
        case kSaOldAge: return Format("%d", value);
        case kSaMaleficHouse:
            // 2: in a malefic house but in its own mooltrikona sign.
            return value == 1 ? "X" : " ";
        case kSaAfflictedMep:
            return value == kHouseMepAfflicted           ? "H"
                   : value == kMoolMepAfflicted          ? "M"
                   : value == kHouseAndMoolMepsAfflicted ? "HM"
                                                         : " ";
        default: return "X";
    }
}

}  // namespace

int DrawSaGrid(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const BodyArray& status,
               const SaRecord& record) {
    const drawing::FontScope fontScope(surface);
    const BlockPage page(surface);
    const blocks::ColorScope colorScope(surface);
    const bool flag = doc.display.colorCharts;
    const int language = doc.chart.language;

    const int right = x + page.U(312);
    const int bottom = y + 11 * page.h() + page.U(3);
    const int step = page.U(12);
    // Every text of the grid in one font whose ink keeps clear of the row lines.
    std::vector<std::string> texts(kSaRowLabels, kSaRowLabels + 10);
    for (int k = 1; k <= 9; ++k) texts.push_back(BodyAbbrev2(k, language));
    for (int row = 0; row < 10; ++row) {
        for (int k = 0; k < 9; ++k) {
            const int value = record[static_cast<size_t>(row)][static_cast<size_t>(k)];
            if (value != 0) texts.push_back(SaCellText(row, value));
        }
    }
    const blocks::RowFit fit = blocks::FitRows(surface, texts, step, kRowRoom);
    FontSpec font = surface.GetFont();
    font.height = fit.fontHeight;
    surface.SetFont(font);

    page.Rect(x - page.U(2), y - page.U(1), right, bottom);
    for (int k = 0; k < 9; ++k) {
        blocks::StatusText(page, doc, flag, status[static_cast<size_t>(k) + 1], x + page.U(100) + k * page.U(24),
                           y + fit.offset, BodyAbbrev2(k + 1, language));
        const int lineX = x + page.U(95) + k * page.U(24);
        page.Line(lineX, y, lineX, bottom);
    }
    int rowY = y + step;
    for (int row = 0; row < 10; ++row, rowY += step) {
        page.Line(x - page.U(2), rowY, right, rowY);
        blocks::PlainText(page, doc, x, rowY + fit.offset, kSaRowLabels[row]);
        for (int k = 0; k < 9; ++k) {
            const int value = record[static_cast<size_t>(row)][static_cast<size_t>(k)];
            if (value == 0) continue;
            blocks::PlainText(page, doc, x + page.U(100) + k * page.U(24), rowY + fit.offset, SaCellText(row, value));
        }
    }
    return rowY;
}

namespace {

// One drawn line of the SA lines: the planet's name (only on a planet's
// first line) and the text at the text column.
struct SaLine {
    int planet = 0;  // 1..9 on a planet's first line, else 0
    std::string text;
};

// A sentence cut after its ", " and ": " separators, so that a line can
// break after a list's title or between its items and nowhere else.
std::vector<std::string> SentencePieces(const std::string& sentence) {
    std::vector<std::string> pieces;
    size_t from = 0;
    while (from < sentence.size()) {
        const size_t comma = sentence.find(", ", from);
        const size_t colon = sentence.find(": ", from);
        const size_t mark = std::min(comma, colon);
        const size_t to = mark == std::string::npos ? sentence.size() : mark + 2;
        pieces.push_back(sentence.substr(from, to - from));
        from = to;
    }
    return pieces;
}

// The lines of the sentences in the surface's current font: each sentence
// starts a line; one wider than `width` (0: any width) goes on in the next
// line after one of its items.
std::vector<SaLine> WrapSaLines(const DrawingSurface& surface,
                                const std::vector<std::pair<int, std::vector<std::string>>>& planets, int width) {
    std::vector<SaLine> lines;
    const auto fits = [&](const std::string& text) { return width <= 0 || surface.MeasureText(text).width <= width; };
    for (const auto& [planet, sentences] : planets) {
        bool first = true;
        for (const std::string& sentence : sentences) {
            std::string line;
            for (const std::string& piece : SentencePieces(sentence)) {
                if (!line.empty() && !fits(line + piece)) {
                    lines.push_back(SaLine{first ? planet : 0, line});
                    first = false;
                    line.clear();
                }
                line += piece;
            }
            lines.push_back(SaLine{first ? planet : 0, line});
            first = false;
        }
    }
    return lines;
}

}  // namespace

int DrawSaLines(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const BodyArray& status,
                const SaRecord& record, const HouseAfflictionMasks& masks, const AspectMatrix& aspects,
                const BodyArray& positions) {
    return DrawSaLines(surface, doc, x, y, status, record, masks, aspects, positions, SaLinesRoom{});
}

int DrawSaLines(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const BodyArray& status,
                const SaRecord& record, const HouseAfflictionMasks& masks, const AspectMatrix& aspects,
                const BodyArray& positions, const SaLinesRoom& room) {
    const drawing::FontScope fontScope(surface);
    const blocks::ColorScope colorScope(surface);
    const bool flag = doc.display.colorCharts;
    const int language = doc.chart.language;
    const int x1 = x + BlockPage(surface).U(52);

    // The sentences of every planet: placement and weaknesses, afflictions,
    // and for a functional benefic the benefics that conjoin or aspect it.
    const SaAnalysisView chart{positions, record, masks, aspects};
    std::vector<std::pair<int, std::vector<std::string>>> planets;
    for (int p = 1; p <= 9; ++p) {
        std::vector<std::string> sentences{SaPlacementSentence(record, p, SaTextForm::kPage)};
        const std::string second = SaAfflictionSentence(chart, p, language, SaTextForm::kPage);
        if (!second.empty()) sentences.push_back(second);
        if (!SystemsApproach::isFunctionalMalefic(positions, p)) {
            std::string benefics;
            for (int t = 1; t <= 9; ++t) {
                if (t == p || SystemsApproach::isFunctionalMalefic(positions, t)) continue;
                if (aspects[static_cast<size_t>(t)][static_cast<size_t>(p)] == kAbsent) continue;
                benefics += BodyAbbrev2(t, language) + SaClosenessText(positions, t, p);
            }
            if (!benefics.empty()) sentences.push_back("Conjunct or Aspected by FB: " + benefics);
        }
        planets.emplace_back(p, std::move(sentences));
    }

    // Long sentences wrap at the right edge; lines that would run past the
    // bottom take a smaller font, a step at a time, down to two thirds of
    // the font the block started with.
    const int width = room.right > 0 ? room.right - x1 : 0;
    FontSpec font = surface.GetFont();
    const int floor = std::max(1, font.height * 2 / 3);
    std::vector<SaLine> lines = WrapSaLines(surface, planets, width);
    while (room.bottom > 0 && font.height > floor && y + static_cast<int>(lines.size()) * font.height > room.bottom) {
        --font.height;
        surface.SetFont(font);
        lines = WrapSaLines(surface, planets, width);
    }

    // The lines stand a font's height apart, in the font for stacked lines.
    const BlockPage page(surface);
    blocks::SelectStackedFont(surface, page, page.h());
    for (const SaLine& line : lines) {
        if (line.planet > 0) {
            blocks::StatusText(page, doc, flag, status[static_cast<size_t>(line.planet)], x, y,
                               BodyFullName(line.planet, language));
        }
        blocks::PlainText(page, doc, x1, y, line.text);
        y += page.h();
    }
    return y;
}

}  // namespace vantaro
