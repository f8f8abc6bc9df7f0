// The Systems Approach blocks: the SA grid and the SA lines.

#include "analysis/systems_approach.h"
#include "analysis/transit_influences.h"
#include "chart/names.h"
#include "engine/chart_engine.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"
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
            return value == 5 ? "H" : value == 7 ? "M" : value == 9 ? "HM" : " ";
        default:
            return "X";
    }
}

std::string AfflictedMepText(int value) {
    switch (value) {
        case 0: return std::string();
        case 5: return "Afflicted House MEP";
        case 7: return "Afflicted Mool MEP";
        case 9: return "Afflicted House and Mool MEPs";
        default: return "Affliction Error";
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
        blocks::StatusText(page, doc, flag, status[static_cast<size_t>(k + 1)], x + page.U(100) + k * page.U(24), y,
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

    for (int p = 1; p <= 9; ++p) {
        const auto cell = [&](int row) { return static_cast<int>(record[static_cast<size_t>(row)][static_cast<size_t>(p - 1)]); };
        const auto closeness = [&](int t) {
            return Format(" %d%%, ", InfluencePercent(positions[static_cast<size_t>(t)], positions[static_cast<size_t>(p)]));
        };
        const bool malefic = SystemsApproach::isFunctionalMalefic(positions, p);

        blocks::StatusText(page, doc, flag, status[static_cast<size_t>(p)], x, y, BodyFullName(p, language));
        // A planet in a malefic house but in its own mooltrikona sign (2) counts as well placed.
        std::string first = cell(kSaMaleficHouse) == 1 ? "Bad Placement, " : "Good Placement, ";
        if (cell(kSaCombust) != 0) first += Format("Combust %d%%, ", cell(kSaCombust));
        if (cell(kSaDebilitated) != 0) first += "Debilitated, ";
        if (cell(kSaDebNavamsha) != 0) first += "Debilitated in Navamsha, ";
        if (cell(kSaInfancy) != 0) first += Format("In Infancy: %d%%, ", cell(kSaInfancy));
        if (cell(kSaOldAge) != 0) first += Format("In Old Age: %d%%, ", cell(kSaOldAge));
        if (cell(kSaWeakDispositor) != 0) first += "Weak Dispositor, ";
        if (p == kMoon) {
            first += cell(kSaMoonNotBright) != 0 ? Format("Moon Not Bright %d%%, ", cell(kSaMoonNotBright))
                                                 : std::string("Bright,");
        }
        blocks::PlainText(page, doc, x1, y, first);

        std::string second;
        if (malefic) {
            std::string houses;
            int count = 0;
            for (int house = 1; house <= 12; ++house) {
                if ((masks[static_cast<size_t>(house - 1)] & (1u << (p - 1))) != 0) {
                    houses += Format("%d ", house);
                    ++count;
                }
            }
            if (count > 0) second += "Afflicts " + houses + (count == 1 ? "house MEP, " : "house MEPs, ");
        }
        if (cell(kSaConjAspByFm) != 0) {
            std::string malefics;
            for (int t = 1; t <= 9; ++t) {
                if (t == p || !SystemsApproach::isFunctionalMalefic(positions, t)) continue;
                const int v = aspects[static_cast<size_t>(t)][static_cast<size_t>(p)];
                if (v == kAbsent || !IsCloseAspectCell(v)) continue;
                malefics += BodyAbbrev2(t, language) + closeness(t);
            }
            if (!malefics.empty()) second += "Conjunct or Aspected by FM: " + malefics;
        }
        second += AfflictedMepText(cell(kSaAfflictedMep));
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
                benefics += BodyAbbrev2(t, language) + closeness(t);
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
