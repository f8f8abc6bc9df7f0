#pragma once

// Sign-based dashas of the Jaimini school: Chara and Narayana.

#include <array>
#include <vector>

#include "chart/chart_record.h"

namespace vantaro {

// One period of a sign-based dasha at one level.
struct SignDashaPeriod {
    int level = 1;               // 1 = mahadasha .. 5 = prana
    std::array<int, 5> signs{};  // signs 0 Aries .. 11 Pisces of levels 1..level
    double start = 0.0;          // Julian day (UT)
    double end = 0.0;            // Julian day (UT); the next period's start
};

// Every period of levels 1..levels (1..5) from the first mahadasha until at
// least untilDay (Julian day, UT), in time order, a parent before its first
// child, with the chart's dasha year.
std::vector<SignDashaPeriod> CharaDashaPeriods(const ChartRecord& chart, int levels, double untilDay);
std::vector<SignDashaPeriod> NarayanaDashaPeriods(const ChartRecord& chart, int levels, double untilDay);

}  // namespace vantaro
