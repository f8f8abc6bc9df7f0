#pragma once

#include <array>
#include <cstdint>

#include "tilvara/small_chart.h"

namespace tilvara {

// Sign 0..11 of one longitude (degrees) in the D-N chart, N in 2..12 or 24.
// The D11 rule counts back from the sign before the body's sign.  Any other
// N gives the body's own sign.
int32_t SmallDivisionalSign(double longitude, int N);

// The sign of every body in the D-N chart.
void SmallDivisional(const std::array<SmallBody, 10>& bodies, int N, int32_t out[10]);

}  // namespace tilvara
