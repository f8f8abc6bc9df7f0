#pragma once

// Charts with chosen longitudes for the analysis and export tests.

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "tilvara/chart_data_fields.h"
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

// Jean Dupont, Paris, 14 July 1990 12:05, zone 1 hour east with an hour of
// daylight saving: the chart of the golden report.
inline SmallBirthData ParisBirth() {
    SmallBirthData b;
    b.firstName = "Jean";
    b.lastName = "Dupont";
    b.place = "Paris, France";
    b.month = 7;
    b.day = 14;
    b.year = 1990;
    b.hour = 12;
    b.minute = 5;
    b.zoneHours = -1;
    b.daylightHours = 1;
    b.longitudeDegrees = -2;
    b.longitudeMinutes = -20;
    b.latitudeDegrees = 48;
    b.latitudeMinutes = 51;
    return b;
}

// The smaller program's test data: golden files and corpora.
inline std::filesystem::path DataDir() {
    const char* env = std::getenv("VANTARO_TEST_DATA");
    return std::filesystem::path(env != nullptr ? env : "tests/data") / "tilvara";
}

// The Paris chart as the chart data dialog shows it: 14 July 1990, 12:05 PM,
// zone 1:00 east, DST 1, 2E20 48N51.
inline ChartDataFields ParisFields() {
    ChartDataFields f;
    f.firstName = "Jean";
    f.lastName = "Dupont";
    f.place = "Paris, France";
    f.hour = 12;
    f.minute = 5;
    f.pm = true;
    f.zoneHours = 1;
    f.zoneEast = true;
    f.daylightHours = 1;
    f.monthIndex = 6;
    f.day = 14;
    f.year = 1990;
    f.longitudeDegrees = 2;
    f.longitudeMinutes = 20;
    f.east = true;
    f.latitudeDegrees = 48;
    f.latitudeMinutes = 51;
    return f;
}

}  // namespace tilvara::testing
