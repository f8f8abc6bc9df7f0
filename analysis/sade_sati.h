#pragma once

// Sade Sati: the seven and a half years in which transiting Saturn passes
// through the 12th, the 1st and the 2nd sign from the natal Moon.

#include <vector>

#include "chart/chart_record.h"
#include "engine/chart_engine.h"

namespace vantaro {

enum class SadeSatiPhase { kRising, kPeak, kSetting };
// "rising", "peak", "setting".
const char* SadeSatiPhaseName(SadeSatiPhase phase);

// One stay of Saturn in one of the three signs: an entry after a retrograde
// return into a sign is a stay of its own.
struct SadeSatiSpan {
    SadeSatiPhase phase = SadeSatiPhase::kRising;
    double start = 0.0;  // Julian day (UT) of the ingress, to the second
    double end = 0.0;    // Julian day (UT) of the egress, to the second
};

// The spans of Sade Sati of a natal Moon sign that overlap [from, to)
// (Julian days, UT), each whole, in order of time.  Saturn stays at most
// about three years in a sign, so the search begins and ends four years
// beyond the window.  `ok` is false when the precise ephemeris failed.
std::vector<SadeSatiSpan> SadeSatiSpans(const ChartEngine& engine, int natalMoonSign, double from, double to, bool& ok);

}  // namespace vantaro
