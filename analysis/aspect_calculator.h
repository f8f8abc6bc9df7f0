#pragma once

// Aspect tables of a chart: which bodies conjoin or aspect which other bodies,
// and which planets conjoin or aspect the most effective point (MEP) of each
// whole-sign house.  Longitudes are whole arc-minutes 0..21599.

#include "chart/chart_record.h"

namespace vantaro {

// Cell of an aspect table meaning "no conjunction or aspect within orb".
inline constexpr int16_t kNoAspect = -1;
// Cell of a chart's matrix with itself where a body meets itself.
inline constexpr int16_t kSelfAspect = -2;

class AspectCalculator {
public:
    AspectCalculator() = default;
    explicit AspectCalculator(bool node7th) : node7thAspect(node7th) {}

    // Rahu and Ketu cast the 7th aspect like the other bodies when true.
    bool node7thAspect = true;

    // Body-to-body matrix, row = body of `from` (aspecting), column = body of
    // `to` (aspected).  Both arrays hold arc-minutes 0..21599 for bodies 0..9.
    // Each cell is -1 (none), -2 (the diagonal, only when `to` and `from` are
    // the same array), 0..4 for a conjunction (its orb in whole degrees) or the
    // forward separation from the row body to the column body in whole degrees
    // when it lies strictly within 5 degrees of an aspect the row body casts:
    // every body the 7th (the nodes only with node7thAspect), Mars the 4th and
    // 8th, Jupiter, Rahu and Ketu the 5th and 9th, Saturn the 3rd and 10th.
    void computeAspectMatrix(const BodyArray& to, const BodyArray& from, AspectMatrix& out) const;

    // Planets 1..9 (rows 0..8) to the MEPs of houses 0..11, the MEP of house k
    // lying at ascendantArcMin + 1800*k.  Each cell is -1 or the aspect angle
    // (0, 60, 90, 120, 180, 210, 240, 270 degrees) plus the orb in whole
    // degrees 0..4, so that the orb is the cell mod 5.
    void computeHouseAspects(const BodyArray& positions, int32_t ascendantArcMin, HouseAspectTable& out) const;
};

}  // namespace vantaro
