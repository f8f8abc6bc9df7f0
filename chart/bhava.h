#pragma once

// Shripati bhavas: each quadrant between the Ascendant, the nadir (IC), the
// Descendant and the Midheaven is trisected; the trisection points are the
// house middles (bhava madhyas) and the points midway between them the house
// boundaries (bhava sandhis).

#include <array>
#include <cstdint>

#include "chart/chart_record.h"

namespace vantaro {

// Shripati houses of a chart.
//   positionSeconds  sidereal longitudes of bodies 0..9, arc-seconds
//   siderealMC       sidereal Midheaven, degrees 0..360
//   bhavaOfBody      out[0..9]: sign index (Ascendant sign + house - 1) mod 12
//                    of the house that holds each body, -1 for a body in no
//                    house (the Ascendant then gets -1 - its sign)
//   bhavaPoints      out: arc-seconds 0..1296000; [2h] the madhya of house
//                    h + 1 ([0] Ascendant, [6] IC, [12] Descendant, [18] MC),
//                    [2h + 1] the sandhi between houses h + 1 and h + 2
// The points are worked out in degrees in a fixed order of operations and
// rounded down to arc-seconds; a body on a sandhi belongs to the following house.
void ShripatiBhavas(const BodyArray& positionSeconds, double siderealMC, int32_t bhavaOfBody[10],
                    std::array<int32_t, 24>& bhavaPoints);

}  // namespace vantaro
