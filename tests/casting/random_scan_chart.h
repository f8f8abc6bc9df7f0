#pragma once

// A chart with a random birth, default location, zone, ayanamsha and node,
// cast in 2026: the charts the transit scans are tested over.

#include <random>

#include "casting/compute_chart.h"
#include "chart/chart_record.h"

namespace vantaro::testing {

inline ChartRecord RandomScanChart(std::mt19937& random) {
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    ChartRecord chart;
    chart.name = "Random";
    chart.year = pick(1900, 2010);
    chart.month = pick(1, 12);
    chart.day = pick(1, 28);
    chart.timeOfDay = pick(0, 86399);
    chart.zoneOffset = pick(-48, 48) * 15;
    chart.longitude = pick(-180 * 60, 180 * 60);
    chart.latitude = pick(-60 * 60, 60 * 60);
    chart.defaultLongitude = pick(-180 * 60, 180 * 60);
    chart.defaultLatitude = pick(-60 * 60, 60 * 60);
    chart.defaultZoneOffset = pick(-56, 48) * 15;
    chart.ayanamsha = pick(1, 7);
    chart.ayanamshaOffset = chart.ayanamsha == 7 ? pick(0, 100000) : 0;
    chart.meanNode = pick(0, 1) == 1;
    PresentMoment now;
    now.valid = true;
    now.year = 2026;
    ComputeChart(chart, now);
    return chart;
}

}  // namespace vantaro::testing
