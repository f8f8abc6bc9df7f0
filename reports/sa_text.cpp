/*
 * Builds the two Systems Approach sentences for one planet from its column of the SA record, the
 * house affliction masks and the aspect matrix. SaTextForm picks between the report's wording and
 * the page's wording. The closeness filter and the percent helper serve the list of malefics in
 * the affliction sentence.
 */
#include "reports/sa_text.h"

#include <cstddef>

#include "analysis/systems_approach.h"
#include "analysis/transit_influences.h"
#include "chart/names.h"
#include "engine/chart_engine.h"
#include "reports/text_format.h"

namespace vantaro {
namespace {

constexpr int kNoAspect = -1;  // an aspect-matrix cell without aspect

// Keeps the remainder in 0..m-1 for a negative x too: Mod(-7, 30) is 23, where -7 % 30 would be
// -7.
int Mod(int x, int m) { return ((x % m) + m) % m; }

// Rows are SA criteria and columns are planets 1..9, so planet p reads column p - 1.
int Cell(const SaRecord& record, int row, int planet) {
    return record[static_cast<size_t>(row)][static_cast<size_t>(planet - 1)];
}

}  // namespace

std::string SaPlacementSentence(const SaRecord& record, int planet, SaTextForm form) {
    const auto cell = [&](int row) { return Cell(record, row, planet); };
    // The page counts a planet in its own mooltrikona sign (2) as well placed.
    const bool bad = form == SaTextForm::kReport ? cell(kSaMaleficHouse) != 0 : cell(kSaMaleficHouse) == 1;
    std::string text = bad ? "Bad Placement, " : "Good Placement, ";
    if (cell(kSaCombust) != 0) text += Format("Combust %d%%, ", cell(kSaCombust));
    if (cell(kSaDebilitated) != 0) text += "Debilitated, ";
    if (cell(kSaDebNavamsha) != 0) text += "Debilitated in Navamsha, ";
    if (cell(kSaInfancy) != 0) text += Format("In Infancy: %d%%, ", cell(kSaInfancy));
    if (cell(kSaOldAge) != 0) text += Format("In Old Age: %d%%, ", cell(kSaOldAge));
    if (cell(kSaWeakDispositor) != 0) text += "Weak Dispositor, ";
    if (planet == kMoon) {
        // Only the Moon gets a brightness part, and "Bright," has no trailing blank, unlike the
        // other parts.
        text += cell(kSaMoonNotBright) != 0 ? Format("Moon Not Bright %d%%, ", cell(kSaMoonNotBright))
                                            : std::string("Bright,");
    }
    return text;
}

std::string SaAfflictionSentence(const SaAnalysisView& chart, int planet, int language, SaTextForm form) {
    const int p = planet;
    std::string text;
    if (SystemsApproach::isFunctionalMalefic(chart.positions, p)) {
        std::string houses;
        int count = 0;
        for (int house = 1; house <= 12; ++house) {
            // Bit p - 1 of a house's mask marks planet p as afflicting that house, so planet 3
            // tests 0x4; houses come out ascending, e.g. "2 7 house MEPs, ".
            if ((chart.masks[static_cast<size_t>(house - 1)] & (1u << (p - 1))) != 0) {
                houses += Format("%d ", house);
                ++count;
            }
        }
        if (count > 0) text += "Afflicts " + houses + (count == 1 ? "house MEP, " : "house MEPs, ");
    }
    if (Cell(chart.record, kSaConjAspByFm, p) != 0) {
        std::string malefics;
        for (int t = 1; t <= 9; ++t) {
            if (t == p) continue;
            // (p - 1) + t < 16 leaves out only the Rahu-Ketu pair.
            if (form == SaTextForm::kReport && (p - 1) + t >= 16) continue;
            if (!SystemsApproach::isFunctionalMalefic(chart.positions, t)) continue;
            // The cell is row t, column p: the aspect from the malefic t onto the planet.
            const int v = chart.aspects[static_cast<size_t>(t)][static_cast<size_t>(p)];
            if (v == kNoAspect || !IsCloseAspectCell(v)) continue;
            malefics += BodyAbbrev2(t, language);
            malefics += form == SaTextForm::kReport ? " " : SaClosenessText(chart.positions, t, p);
        }
        if (!malefics.empty()) {
            text += "Conjunct or Aspected by FM: " + malefics;
            if (form == SaTextForm::kReport) text += ", ";
        }
    }
    // This is appended whatever came before; a not-afflicted code adds nothing, so the whole
    // sentence can stay empty.
    text += AfflictedMepText(Cell(chart.record, kSaAfflictedMep, p));
    return text;
}

std::string AfflictedMepText(int code) {
    switch (code) {
        case kMepNotAfflicted: return std::string();
        case kHouseMepAfflicted: return "Afflicted House MEP";
        case kMoolMepAfflicted: return "Afflicted Mool MEP";
        case kHouseAndMoolMepsAfflicted: return "Afflicted House and Mool MEPs";
        default: return "Affliction Error";
    }
}

std::string SaClosenessText(const BodyArray& positions, int from, int to) {
    return Format(" %d%%, ",
                  InfluencePercent(positions[static_cast<size_t>(from)], positions[static_cast<size_t>(to)]));
}

bool IsCloseAspectCell(int cell) {
    // Adding 5 before the remainder folds every multiple of 30 onto 0 and keeps the result in
    // -5..24: cell 89 gives Mod(94, 30) - 5 = -1 (close), 120 gives 0 (close), 33 gives 3 (not
    // close).
    const int deviation = Mod(cell + 5, 30) - 5;
    return deviation >= -1 && deviation <= 1;
}

}  // namespace vantaro
