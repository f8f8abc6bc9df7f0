#include "analysis/transit_influences.h"

#include <cstdio>
#include <cstdlib>

#include "analysis/aspect_calculator.h"
#include "analysis/systems_approach.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

constexpr int kSignArcMin = 1800;

// A percent above 79 (within 1 degree of the exact aspect) earns a face.
constexpr int kFacePercent = 79;

bool InOwnMooltrikona(int32_t arcMin, int planet) {
    return planet <= kSaturn && arcMin / kSignArcMin == MooltrikonaSign(planet);
}

void Add(TransitInfluenceTable& table, InfluenceRow& row, InfluenceTarget target, int index, int labelStatus,
         int percent, int face) {
    row.entries[row.entryCount++] = InfluenceEntry{target, index, labelStatus, percent, face};
    if (face != kFaceNone) {
        table.faceSum += face;
        ++table.faceCount;
    }
}

int FaceIfClose(int percent, int s, int r, bool strict) {
    return percent > kFacePercent ? faceFor(s, r, strict) : kFaceNone;
}

void TransitOverNatal(const ChartRecord& chart, TransitInfluenceTable& table) {
    const int ascSign = chart.positions[kAscendant] / kSignArcMin;
    for (int p = 1; p <= 9; ++p) {
        InfluenceRow& row = table.rows[kTransitOverNatal][p - 1];
        const int s = chart.transitSaStatus[p];
        row.body = p;
        row.status = s;
        for (int n = 1; n <= 9; ++n) {
            if (chart.transitToNatalAspects[p][n] == kNoAspect) continue;
            const int r = chart.saStatus[n];
            const int percent = InfluencePercent(chart.transitPositions[p], chart.positions[n]);
            int face = kFaceNone;
            // A functional malefic returning over itself in its own mooltrikona sign.
            const bool ownReturn = n == p && r == kStatusMalefic && InOwnMooltrikona(chart.positions[n], n);
            if (ownReturn || ((s == kStatusWeak || s == kStatusCombust) && r == kStatusMalefic)) {
                face = kFaceNone;
            } else if (s == kStatusMalefic && (r == kStatusWeak || r == kStatusCombust)) {
                face = faceFor(s, r, true);
            } else {
                face = FaceIfClose(percent, s, r, true);
            }
            Add(table, row, InfluenceTarget::kNatalPlanet, n, r, percent, face);
        }
        for (int k = 1; k <= 12; ++k) {
            if (chart.transitToNatalHouseAspects[p - 1][k - 1] == kNoAspect) continue;
            const int houseSign = (ascSign + k - 1) % 12;
            const int r = chart.saStatus[SignLord(houseSign)];
            // Every MEP lies at the degree of the natal Ascendant.
            const int percent = InfluencePercent(chart.transitPositions[p], chart.positions[kAscendant]);
            const bool ownMep = s == kStatusMalefic && p <= kSaturn && houseSign == MooltrikonaSign(p);
            const int face = ownMep ? kFaceNone : FaceIfClose(percent, s, r, false);
            Add(table, row, InfluenceTarget::kNatalMep, k, kStatusNone, percent, face);
        }
    }
}

void TransitOverTransit(const ChartRecord& chart, TransitInfluenceTable& table) {
    for (int p = 1; p <= 9; ++p) {
        InfluenceRow& row = table.rows[kTransitOverTransit][p - 1];
        const int s = chart.transitSaStatus[p];
        row.body = p;
        row.status = s;
        for (int q = 1; q <= 9; ++q) {
            // Saturn-Ketu and Rahu-Ketu are never listed.
            if (q == p || p + q >= 16 || chart.transitAspectMatrix[p][q] == kNoAspect) continue;
            const int r = chart.transitSaStatus[q];
            const int percent = InfluencePercent(chart.transitPositions[p], chart.transitPositions[q]);
            Add(table, row, InfluenceTarget::kTransitPlanet, q, r, percent, FaceIfClose(percent, s, r, true));
        }
    }
}

void NatalOverTransit(const ChartRecord& chart, TransitInfluenceTable& table) {
    for (int p = 1; p <= 9; ++p) {
        InfluenceRow& row = table.rows[kNatalOverTransit][p - 1];
        const int s = chart.saStatus[p];
        row.body = p;
        row.status = s;
        for (int q = 1; q <= 9; ++q) {
            const int cell = chart.natalToTransitAspects[p][q];
            if (cell == kNoAspect) continue;
            const int r = chart.transitSaStatus[q];
            const int percent = InfluencePercent(chart.positions[p], chart.transitPositions[q]);
            const bool conjunction = (cell + 5) / 30 == 0;
            const bool ownReturn = q == p && s == kStatusMalefic && conjunction &&
                                   InOwnMooltrikona(chart.positions[p], p);
            const int face = ownReturn ? kFaceNone : FaceIfClose(percent, s, r, false);
            Add(table, row, InfluenceTarget::kTransitPlanet, q, r, percent, face);
        }
    }
}

}  // namespace

int faceFor(int s, int r, bool strict) {
    switch (s) {
        case kStatusWeak:
        case kStatusCombust: return (r == kStatusMalefic && strict) ? kFaceDispleased : kFaceNeutral;
        case kStatusStrong: return kFacePleased;
        case kStatusMalefic: return r == kStatusStrong ? kFaceNeutral : kFaceDispleased;
        default: return kFaceNone;
    }
}

int InfluencePercent(int32_t fromArcMin, int32_t toArcMin) {
    const int32_t r = std::abs((fromArcMin - toArcMin) % kSignArcMin);
    const int32_t dev = r <= 300 ? r : kSignArcMin - r;
    return (300 - dev) / 3;
}

TransitInfluenceTable TransitInfluences(const ChartRecord& chart) {
    TransitInfluenceTable table;
    TransitOverNatal(chart, table);
    TransitOverTransit(chart, table);
    NatalOverTransit(chart, table);
    if (table.faceCount > 0) {
        table.average = static_cast<int>(static_cast<double>(table.faceSum) / table.faceCount + 0.5);
    }
    return table;
}

int scoreMoment(const ChartRecord& chart) { return TransitInfluences(chart).average; }

std::string AspectCellText(int cell) {
    if (cell == kSelfAspect) return "--";
    if (cell == kNoAspect) return "";
    const int c = (cell + 5) / 30;
    const int house = c == 12 ? 1 : c + 1;
    const int orb = std::abs(((cell + 5) % 30 + (cell - 30 * c < 0 ? 1 : 0) - 5) % 5);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%d", house, orb);
    return text;
}

std::string HouseAspectCellText(int cell) {
    if (cell == kNoAspect) return "";
    const int c = (cell + 5) / 30;
    const int house = c == 12 ? 1 : c + 1;
    const int orb = std::abs((cell - 30 * c) % 5);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%d", house, orb);
    return text;
}

}  // namespace vantaro
