#pragma once

// Charts with chosen longitudes for the analysis and export tests.

#include <array>
#include <cmath>

#include "tilvara/small_chart.h"

namespace tilvara::testing {

// A chart whose bodies stand at the given sidereal longitudes (degrees,
// bodies 0..9), with the degree and minute split as the ephemeris does.
inline SmallChart ChartWithLongitudes(const std::array<double, 10>& lon) {
    SmallChart chart;
    for (size_t i = 0; i < 10; ++i) {
        SmallBody& b = chart.bodies[i];
        b.longitude = lon[i];
        const double whole = std::trunc(lon[i]);
        b.degree = static_cast<int16_t>(static_cast<int>(whole) % 30);
        b.minute = static_cast<int16_t>((lon[i] - whole) * 60.0);
    }
    chart.sortedBodies = SmallSortBodies(chart.bodies);
    chart.houseCounts = SmallHouseCounts(chart.bodies);
    return chart;
}

}  // namespace tilvara::testing
