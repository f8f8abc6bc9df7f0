#pragma once

// Small hand-made charts for the drawer tests: each body placed by sign,
// degree and minute, with its speed and analysis status; the sorted order and
// the house counts are derived as the chart computation derives them.

#include <array>

#include "casting/compute_chart.h"
#include "chart/chart_record.h"

namespace vantaro::testing {

struct Placement {
    int sign = 0;
    int degree = 0;
    int minute = 0;
    int speed = 1;   // arc-seconds per day; negative: retrograde
    int status = 0;  // Systems Approach status 0..4
};

inline int ArcMinutes(int sign, int degree, int minute) { return sign * 1800 + degree * 60 + minute; }

// A chart with bodies 0..9 (Ascendant, Sun, Moon, Mars, Mercury, Jupiter,
// Venus, Saturn, Rahu, Ketu) placed as given, English names.
inline ChartRecord MakeChart(const std::array<Placement, 10>& bodies) {
    ChartRecord chart;
    for (size_t b = 0; b < 10; ++b) {
        chart.positions[b] = ArcMinutes(bodies[b].sign, bodies[b].degree, bodies[b].minute);
        chart.speeds[b] = bodies[b].speed;
        chart.saStatus[b] = bodies[b].status;
    }
    chart.sortedBodies = SortBodies(chart.positions);
    chart.houseOccupancy = HouseOccupancy(chart.positions);
    return chart;
}

// Ascendant in Cancer with six planets: seven bodies in the first house.
// Mars, Jupiter and Saturn are retrograde; so are the nodes and the
// Ascendant's stored speed (the negated ayanamsha), which never show "R".
inline ChartRecord CrowdedCancerChart() {
    return MakeChart({{
        {3, 10, 15, -85000, 0},  // Ascendant, Cancer 10:15
        {3, 5, 2, 3600, 2},      // Sun
        {3, 12, 40, 47000, 1},   // Moon
        {3, 20, 5, -1200, 3},    // Mars, retrograde
        {3, 25, 59, 5000, 4},    // Mercury
        {3, 28, 1, -300, 2},     // Jupiter, retrograde
        {3, 2, 33, 4000, 1},     // Venus
        {0, 17, 9, -100, 3},     // Saturn in Aries, retrograde
        {6, 9, 30, -190, 3},     // Rahu in Libra
        {0, 9, 30, -190, 1},     // Ketu in Aries
    }});
}

// The transit set of a fixture: the natal chart's own positions shifted by
// a sign, with entry 0 the natal Ascendant.
inline void AddTransits(ChartRecord& chart) {
    for (size_t b = 0; b < 10; ++b) {
        chart.transitPositions[b] = b == 0 ? chart.positions[0] : (chart.positions[b] + 1800 * 4) % 21600;
        chart.transitSpeeds[b] = chart.speeds[b];
        chart.transitSaStatus[b] = static_cast<int32_t>((b + 1) % 5);
    }
    chart.transitSortedBodies = SortBodies(chart.transitPositions);
    chart.transitHouseOccupancy = HouseOccupancy(chart.transitPositions);
}

}  // namespace vantaro::testing
