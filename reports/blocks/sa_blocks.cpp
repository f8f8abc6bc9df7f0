// The Systems Approach blocks: the SA grid and the SA lines.

#include "analysis/systems_approach.h"
#include "chart/names.h"
#include "engine/chart_engine.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"
#include "reports/sa_text.h"
#include "reports/text_report.h"

namespace vantaro {

using blocks::BlockPage;
using blocks::Format;

namespace {

constexpr const char* kSaRowLabels[10] = {
    "Combust",         "Malefic House",   "Debilitated",     "Infancy",        "Old Age",
    "Deb in Navamsha", "Weak Dispositor", "Moon Not Bright", "Conj/Asp by FM", "Afflicted MEP"};

constexpr int kAbsent = -1;  // an aspect matrix cell without aspect

// The text of a non-zero cell of the SA grid.
std::string SaCellText(int row, int value) {
    switch (row) {
        case kSaCombust:
        case kSaInfancy:
        case kSaOldAge:
            return Format("%d", value);
        case kSaMaleficHouse:
            // 2: in a malefic house but in its own mooltrikona sign.
            return value == 1 ? "X" : " ";
        case kSaAfflictedMep:
            return value == kHouseMepAfflicted           ? "H"
                   : value == kMoolMepAfflicted          ? "M"
                   : value == kHouseAndMoolMepsAfflicted ? "HM"
                                                         : " ";
        default:
            return "X";
    }
}

}  // namespace

int drawSaGrid(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const BodyArray& status,
               const SaRecord& record) {
    const BlockPage page(surface);
    const blocks::ColorScope colorScope(surface);
    const bool flag = doc.display.colorCharts;
    const int language = doc.chart.language;

    const int right = x + page.U(312);
    const int bottom = y + 11 * page.h() + page.U(3);
    page.Rect(x - page.U(2), y - page.U(1), right, bottom);
    for (int k = 0; k < 9; ++k) {
        blocks::StatusText(page, doc, flag, status[static_cast<size_t>(k) + 1], x + page.U(100) + k * page.U(24), y,
                           BodyAbbrev2(k + 1, language));
        const int lineX = x + page.U(95) + k * page.U(24);
        page.Line(lineX, y, lineX, bottom);
    }
    const int step = page.U(12);
    int rowY = y + step;
    for (int row = 0; row < 10; ++row, rowY += step) {
        page.Line(x - page.U(2), rowY, right, rowY);
        blocks::PlainText(page, doc, x, rowY, kSaRowLabels[row]);
        for (int k = 0; k < 9; ++k) {
            const int value = record[static_cast<size_t>(row)][static_cast<size_t>(k)];
            if (value == 0) continue;
            blocks::PlainText(page, doc, x + page.U(100) + k * page.U(24), rowY, SaCellText(row, value));
        }
    }
    return rowY;
}

int drawSaLines(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const BodyArray& status,
                const SaRecord& record, const HouseAfflictionMasks& masks, const AspectMatrix& aspects,
                const BodyArray& positions) {
    const BlockPage page(surface);
    const blocks::ColorScope colorScope(surface);
    const bool flag = doc.display.colorCharts;
    const int language = doc.chart.language;
    const int h = page.h();
    const int x1 = x + page.U(52);

    const SaAnalysisView chart{positions, record, masks, aspects};
    for (int p = 1; p <= 9; ++p) {
        const bool malefic = SystemsApproach::isFunctionalMalefic(positions, p);

        blocks::StatusText(page, doc, flag, status[static_cast<size_t>(p)], x, y, BodyFullName(p, language));
        blocks::PlainText(page, doc, x1, y, SaPlacementSentence(record, p, SaTextForm::kPage));

        const std::string second = SaAfflictionSentence(chart, p, language, SaTextForm::kPage);
        y += h;
        if (!second.empty()) {
            blocks::PlainText(page, doc, x1, y, second);
            y += h;
        }

        if (!malefic) {
            std::string benefics;
            for (int t = 1; t <= 9; ++t) {
                if (t == p || SystemsApproach::isFunctionalMalefic(positions, t)) continue;
                if (aspects[static_cast<size_t>(t)][static_cast<size_t>(p)] == kAbsent) continue;
                benefics += BodyAbbrev2(t, language) + SaClosenessText(positions, t, p);
            }
            if (!benefics.empty()) {
                blocks::PlainText(page, doc, x1, y, "Conjunct or Aspected by FB: " + benefics);
                y += h;
            }
        }
    }
    return y;
}

}  // namespace vantaro
