#pragma once

// Divisional charts (vargas): every sign is cut into N parts and each part is
// given a sign by the rule of its division.  Nineteen divisions are computed
// for every chart, in the row order of the chart selector.

#include <array>
#include <cstdint>

#include "chart/chart_record.h"

namespace vantaro {

// The divisions N of the rows 0..18 of `divisionalSigns`.
inline constexpr std::array<int, kDivisionCount> kDivisions = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                               12, 16, 20, 24, 27, 30, 40, 45, 60};

// The two choices of the chart settings that change three of the rules.
struct DivisionalFlags {
    bool parivrittiHora = false;   // D2 by the Parivritti scheme
    bool iyerDivisionals = false;  // D11 and D16 by Iyer's rules
};

// The flags of a chart's settings.
DivisionalFlags DivisionalFlagsOf(const ChartSettings& settings);

// Row 0..18 of a division N, or -1 when N is not one of the nineteen.
int DivisionRow(int division);

// Sign 0..11 (Aries..Pisces) of a sidereal longitude `lambda` (arc-seconds,
// 0..1295999) in the D-`division` chart; -1 for a division outside the
// nineteen.  Integer work truncating toward zero; the part widths are whole
// arc-minutes (the Saptamsha's 257', the Saptamvimsamsha's 667/10').
int DivisionalSign(int32_t lambda, int division, DivisionalFlags flags);

// Sign of each body 0..9 in the D-`division` chart, from the longitudes in
// arc-seconds, into out[0..9].  For a division outside the nineteen nothing is
// written.
void DivisionalSigns(const BodyArray& positionSeconds, int division, int32_t out[10], DivisionalFlags flags);

// The nineteen rows of `divisionalSigns` from `positionSeconds`, with the
// flags of the chart's settings.
void ComputeDivisionalCharts(ChartRecord& chart);

}  // namespace vantaro
