/*
 * Prints the transit influence table that TransitInfluences computes from the chart. Each section
 * appears under its title with one line per body, listing every entry's target, percentage and
 * face word. A closing line gives the average face, or says there were no significant events when
 * the average has no face.
 */
#include "cli/influence_text.h"

#include "analysis/transit_influences.h"
#include "chart/names.h"

namespace vantaro::cli {

// Returns an empty string for any other value, including kFaceNone, though the printer below skips
// kFaceNone itself.
const char* FaceWord(int face) {
    switch (face) {
        case kFacePleased: return "pleased";
        case kFaceNeutral: return "neutral";
        case kFaceDispleased: return "displeased";
        default: return "";
    }
}

void PrintInfluenceTable(std::ostream& out, const ChartRecord& chart) {
    const TransitInfluenceTable table = TransitInfluences(chart);
    for (int section = 0; section < kInfluenceSectionCount; ++section) {
        out << "\n" << kInfluenceSectionTitles[section] << "\n";
        for (const InfluenceRow& row : table.rows[section]) {
            out << "  " << BodyAbbrev3(row.body, chart.language) << ": ";
            for (int i = 0; i < row.entryCount; ++i) {
                const InfluenceEntry& e = row.entries[i];
                // A natal MEP entry shows its index number; any other entry shows the two-letter
                // abbreviation of the body its index names.
                if (e.target == InfluenceTarget::kNatalMep) {
                    out << "MEP " << e.index << ": ";
                } else {
                    out << BodyAbbrev2(e.index, chart.language) << " ";
                }
                out << e.percent << "%";
                if (e.face != kFaceNone) out << " " << FaceWord(e.face);
                // Every entry ends with ", ", including the last one on a line.
                out << ", ";
            }
            out << "\n";
        }
    }
    if (table.average == kFaceNone) {
        out << "\nNo Significant Events\n";
    } else {
        out << "\nAverage: " << FaceWord(table.average) << "\n";
    }
}

}  // namespace vantaro::cli
