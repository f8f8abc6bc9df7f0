#pragma once

// The Systems Approach (SA) analysis of a chart: functional malefics and
// benefics for the ascendant, the weaknesses of every planet, the afflictions
// of planets and of the house most effective points (MEPs), and the status
// of each planet.  Planet numbers are body indices 1..9 (Sun..Ketu); signs
// are 0 (Aries)..11 (Pisces); longitudes whole arc-minutes 0..21599, with
// positions[0] the ascendant that defines houses and functional malefics.

#include "chart/chart_record.h"

namespace vantaro {

// SA status of a body, also the index of its analysis colour.
inline constexpr int kStatusNone = 0;  // the Ascendant
inline constexpr int kStatusWeak = 1;
inline constexpr int kStatusStrong = 2;
inline constexpr int kStatusMalefic = 3;
inline constexpr int kStatusCombust = 4;

// Rows of the SA record.
inline constexpr int kSaCombust = 0;         // combustion percentage 0..100
inline constexpr int kSaMaleficHouse = 1;    // 0 good, 1 in 6/8/12, 2 the same in own mooltrikona
inline constexpr int kSaDebilitated = 2;     // 1 in its debilitation sign
inline constexpr int kSaInfancy = 3;         // percentage 0..100
inline constexpr int kSaOldAge = 4;          // percentage 0..99
inline constexpr int kSaDebNavamsha = 5;     // 1 when the navamsha is its debilitation sign
inline constexpr int kSaWeakDispositor = 6;  // 1 when weak through its dispositor
inline constexpr int kSaMoonNotBright = 7;   // Moon's column only: 0 bright, else dimness 1..100
inline constexpr int kSaConjAspByFm = 8;     // affliction code 0, 1, 21..25
inline constexpr int kSaAfflictedMep = 9;    // an AfflictedMep code

// Affliction codes of the "Conj/Asp by FM" row.
inline constexpr int kAfflictedWithin1 = 1;
inline constexpr int kAfflictedByMostMalefic = 21;
inline constexpr int kAfflictedByFmInMaleficHouse = 22;
inline constexpr int kAfflictedByNode = 23;
inline constexpr int kAfflictedByWeakFm = 24;
inline constexpr int kAfflictedByMoreThanOneFm = 25;

// Codes of the "Afflicted MEP" row: which MEPs of a planet's houses a
// functional malefic afflicts.  The values are the ones the record has always
// stored (and the chart files and reports read).
enum AfflictedMep : int {
    kMepNotAfflicted = 0,
    kHouseMepAfflicted = 5,          // the MEP of the house the planet stands in
    kMoolMepAfflicted = 7,           // the MEP of the house of its mooltrikona sign
    kHouseAndMoolMepsAfflicted = 9,  // both
};

// Mooltrikona sign 0..11 of planet 1..7, or -1 for Rahu and Ketu.
int MooltrikonaSign(int planet);
// Lord (body 1..7) of sign 0..11.
int SignLord(int sign);

class SystemsApproach {
public:
    // Runs the analysis of a chart.  `aspects` must be the matrix of
    // `positions` against themselves and `houseAspects` the MEP table of the
    // same positions with positions[0] as ascendant, both built with the same
    // node7thAspect.  Writes `status` (10 entries, [0] = 0), the SA record
    // (10 rows x planets 1..9) and the house affliction masks (bit p-1 of
    // house k set when planet p afflicts the MEP of house k).  Keeps no state.
    void analyse(const BodyArray& positions, BodyArray& status, const AspectMatrix& aspects,
                 const HouseAspectTable& houseAspects, SaRecord& record, HouseAfflictionMasks& masks) const;

    // Rahu and Ketu always; planets 1..7 when their mooltrikona sign falls in
    // the 6th, 8th or 12th house from the ascendant.
    static bool isFunctionalMalefic(const BodyArray& positions, int planet);
    // 0 when the planet is not in the 6th, 8th or 12th house; there 2 when it
    // stands in its own mooltrikona sign, else 1.
    static int maleficHousePlacement(const BodyArray& positions, int planet);
    // True when the planet is the most malefic planet of the ascendant sign.
    static bool isMostMalefic(const BodyArray& positions, int planet);
    // Combustion percentage 0..100 of Moon..Saturn by its whole-degree
    // distance from the Sun; 0 for the Sun, Rahu and Ketu.
    static int combustPercent(const BodyArray& positions, int planet);
};

}  // namespace vantaro
