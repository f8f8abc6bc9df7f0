#pragma once

// The transit influence table as data: every close contact of a transit
// planet with a natal planet or a natal house MEP, of a transit planet with
// another transit planet, and of a natal planet with a transit planet, each
// with its closeness in percent and, for the closest ones, a face rated from
// the Systems Approach statuses of the two sides.  The drawn table and the
// score of a moment both come from TransitInfluences, so they always agree.
// Also the face rule and the text of the aspect grid cells.

#include <array>
#include <string>

#include "chart/chart_record.h"

namespace vantaro {

// Face codes, drawn as the characters of kFaceGlyphs in the "WingDings" font.
inline constexpr int kFaceNone = 0;
inline constexpr int kFacePleased = 1;
inline constexpr int kFaceNeutral = 2;
inline constexpr int kFaceDispleased = 3;
inline constexpr char kFaceGlyphs[] = " JKL";

// The sections of the table, in drawing order.
inline constexpr int kTransitOverNatal = 0;    // transit planets over natal planets and MEPs
inline constexpr int kTransitOverTransit = 1;  // transit planets over transit planets
inline constexpr int kNatalOverTransit = 2;    // natal planets over transit planets
inline constexpr int kInfluenceSectionCount = 3;
inline constexpr const char* kInfluenceSectionTitles[kInfluenceSectionCount] = {
    "Transits Influences over Natal Planets and MEPs:",
    "Transit Influences over Transit Planets:",
    "Natal Influences over Transit Planets:",
};

// What an entry of a row is about.
enum class InfluenceTarget {
    kNatalPlanet,    // `index` is a natal body 1..9
    kNatalMep,       // `index` is a house 1..12
    kTransitPlanet,  // `index` is a transit body 1..9
};

struct InfluenceEntry {
    InfluenceTarget target = InfluenceTarget::kNatalPlanet;
    int index = 0;         // body 1..9, or house 1..12 for a MEP
    int labelStatus = 0;   // SA status colouring the label; 0 (plain) for a MEP
    int percent = 0;       // closeness to the exact aspect, 100 exact .. 0 at 5 degrees
    int face = kFaceNone;  // face code drawn after the percent, kFaceNone for none
};

// The most entries a row can have: nine natal planets and twelve MEPs.
inline constexpr int kMaxInfluenceEntries = 21;

struct InfluenceRow {
    int body = 0;    // the influencing planet 1..9 (natal in kNatalOverTransit, else transit)
    int status = 0;  // its SA status, colouring its name
    int entryCount = 0;
    std::array<InfluenceEntry, kMaxInfluenceEntries> entries{};
};

struct TransitInfluenceTable {
    // rows[section][body - 1]: one row per planet 1..9 in every section.
    std::array<std::array<InfluenceRow, 9>, kInfluenceSectionCount> rows{};
    int faceSum = 0;
    int faceCount = 0;
    int average = kFaceNone;  // trunc(faceSum / faceCount + 0.5); 0 when no face
};

// The face rule: influencer status s, influenced status r (SA statuses
// 0..4); strict makes a weak or combust influencer over a malefic frown.
int faceFor(int s, int r, bool strict);

// Closeness in percent of an influence of a body at fromArcMin on a body or
// MEP at toArcMin (arc-minutes): 100 at an exact multiple of 30 degrees,
// falling by one per 3 arc-minutes, 0 at 5 degrees.
int InfluencePercent(int32_t fromArcMin, int32_t toArcMin);

// Walks the three sections over the natal and the transit chart of the record
// (statuses, aspect tables and positions), with every exemption of the face
// rules.  Pure: reads only the record.
TransitInfluenceTable TransitInfluences(const ChartRecord& chart);

// Face code 0..3 of the transit chart now in the record: the average face of
// its influence table, 0 when no face qualifies.
int scoreMoment(const ChartRecord& chart);

// Text of a body-to-body aspect cell: "house:orb" such as "7:2" (house count
// 1 for the conjunction), "--" for the diagonal, "" for no aspect.
std::string AspectCellText(int cell);

// Text of a MEP aspect cell: "house:orb", "" for no aspect.
std::string HouseAspectCellText(int cell);

}  // namespace vantaro
