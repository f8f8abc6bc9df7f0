#pragma once

// Ashtakavarga: each of the seven planets Sun..Saturn gives benefic points
// (bindus) to the signs that lie in fixed houses from eight reference points
// (the seven planets and the Ascendant).  The chart keeps the total per sign,
// the sarvashtakavarga, which always sums to 337.

#include <array>
#include <cstdint>

#include "chart/chart_record.h"

namespace vantaro {

// Bindu masks, row = contributor * 8 + reference, contributors Sun, Moon,
// Mars, Mercury, Jupiter, Venus, Saturn and references Sun, Moon, Mars,
// Mercury, Jupiter, Venus, Saturn, Ascendant; bit h-1 set when the
// contributor gives a bindu to house h counted from the reference's sign.
extern const std::array<uint16_t, 56> kBinduMasks;

// Bindus in each sign Aries..Pisces from the longitudes of bodies 0..9 in
// arc-minutes; only the signs of the eight reference points count.
void Sarvashtakavarga(const BodyArray& positions, SignArray& totals);

}  // namespace vantaro
