#pragma once

// The smaller program's Systems Approach analysis: orbs of 5 degrees with 20
// per cent of strength per degree of closeness, results as bit flags per
// body, and a transit analysis against the natal chart.

#include <cstdint>

#include "tilvara/small_chart.h"

namespace tilvara {

// Lord (body 1..7) of each sign Aries..Pisces.
inline constexpr int32_t kSignLord[12] = {3, 6, 4, 2, 1, 4, 6, 3, 5, 7, 7, 5};
// Mooltrikona sign of bodies 1..7 at [n].
inline constexpr int32_t kMooltrikonaSign[8] = {-1, 4, 3, 0, 5, 8, 6, 10};
// Debilitation sign of bodies 1..9 at [n].
inline constexpr int32_t kDebilitationSign[10] = {-1, 6, 7, 3, 11, 9, 5, 0, 7, 1};
// Combustion orb in degrees of bodies 2..7 at [n] (the Sun has none).
inline constexpr double kCombustionOrb[8] = {0, 0, 12, 17, 14, 10, 11, 15};
// Functional malefic mask by ascendant sign: bit n set when body n is a
// functional malefic; Rahu and Ketu always are.
inline constexpr int32_t kFunctionalMalefics[12] = {0x310, 0x368, 0x300, 0x3A0, 0x304, 0x38A,
                                                    0x310, 0x348, 0x304, 0x322, 0x314, 0x3C2};

// Functional malefic mask of the chart's ascendant sign.
int32_t FunctionalMaleficMask(const SmallChart& chart);

// A contact of two longitudes within the 5-degree orb.
struct Contact {
    bool hit = false;
    double distance = 0.0;  // degrees
    int32_t strength = 0;   // trunc((5 - distance) x 20) on a hit, else 0
};

// Conjunction of y with the reference longitude x (degrees), both shifted
// away from 0 Aries first: by +5 when x < 5, by -5 when x > 355.  A shifted
// y below 0 is raised by 360 so that a contact across 0 Aries is found.
Contact SmallConjunction(double x, double y);

// Aspect of angle `angle` degrees cast from x onto y, measured after the same
// shift; the distance is taken the short way round the circle.
Contact SmallAspect(double x, double angle, double y);

// Fills chart.analysis from the chart's bodies (ComputeSmallChart calls it).
void SmallAnalyse(SmallChart& chart);

// Transit bodies 1..9 of `transit` against the natal chart.
SmallTransitAnalysis SmallTransitAnalyse(const SmallChart& natal, const SmallChart& transit);

// Closeness of two bodies by their degrees within their signs, per cent:
// e = |fmod(a, 30) - fmod(b, 30)|; trunc((5 - e) x 20) when e < 5, else 0.
int32_t SignDegreeStrength(const SmallBody& a, const SmallBody& b);

}  // namespace tilvara
