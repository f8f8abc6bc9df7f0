/*
 * Turns typed birth data into a chart record and fills in its computed parts. MakeSmallChart only
 * converts date, clock and place; ComputeSmallChart must follow, since the sort, house counts,
 * dashas and analysis all read the longitudes SmallChartPositions writes. Daily motion comes from
 * the same ephemeris evaluated one day earlier.
 */
#include "tilvara/small_chart.h"

#include <cmath>

#include "engine/calendar.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_dashas.h"
#include "tilvara/small_ephemeris.h"

namespace tilvara {
namespace {

// Half an arc-minute in degrees.
constexpr double kHalfMinute = 1.0 / 120.0;

// A difference of longitudes brought into (-180, 180] degrees.
double DailyDifference(double now, double before) {
    // Example: now 2 and before 358 give -356, raised to +4, a forward step across 0 Aries; now
    // 358 and before 2 give 356, lowered to -4.
    double d = now - before;
    if (d > 180.0) d -= 360.0;
    else if (d <= -180.0) d += 360.0;
    return d;
}

// Both parts are truncated, so the half arc-minute added to most longitudes rounds them: 10.995 +
// 1/120 = 11.0033 gives 11° 0', not 10° 59'. The Ascendant gets no such addition, so its minute
// stays truncated.
void SplitDegreeMinute(SmallBody& body) {
    const double whole = std::trunc(body.longitude);
    body.degree = static_cast<int16_t>(static_cast<int>(whole) % 30);
    body.minute = static_cast<int16_t>((body.longitude - whole) * 60.0);
}

// Which body each entry of SmallEphemeris is.
constexpr int kEphemerisBody[6] = {kSun, kMercury, kVenus, kMars, kJupiter, kSaturn};

}  // namespace

int32_t NoonDayNumber(int month, int day, int year) {
    return static_cast<int32_t>(vantaro::DayNumber(month, day, year) + 0.5);
}

// Example: day 2451545 at 12 UT gives (0 + 0.5 - 0.5) x kCenturiesPerDay = 0, the J2000.0 epoch.
double SmallCenturies(int32_t dayNumber, double universalHours) {
    return (dayNumber - 2451545.0 + universalHours / 24.0 - 0.5) * kCenturiesPerDay;
}

SmallChart MakeSmallChart(const SmallBirthData& birth) {
    SmallChart chart;
    chart.firstName = birth.firstName;
    chart.lastName = birth.lastName;
    chart.place = birth.place;
    chart.dayNumber = NoonDayNumber(birth.month, birth.day, birth.year);
    // West-positive zones add to local time to give UT: 14:30 at zone 5 west with one hour of
    // daylight saving gives 14 + 5 - 1 + 0.5 = 18.5.
    chart.universalHours = (birth.hour + birth.zoneHours - birth.daylightHours) +
                           (birth.minute + birth.zoneMinutes) / 60.0;
    chart.zone = birth.zoneHours + birth.zoneMinutes / 60.0;
    chart.daylightSaving = birth.daylightHours;
    chart.longitude = birth.longitudeDegrees + birth.longitudeMinutes / 60.0;
    chart.latitude = birth.latitudeDegrees + birth.latitudeMinutes / 60.0;
    chart.centuries = SmallCenturies(chart.dayNumber, chart.universalHours);
    return chart;
}

int SignOf(double longitude) {
    const int sign = static_cast<int>(longitude / 30.0) % 12;
    return sign < 0 ? sign + 12 : sign;
}

void SmallChartPositions(SmallChart& chart) {
    const double T = chart.centuries;
    const double A = SmallAyanamsha(T);
    chart.ayanamsha = A;

    SmallBody& asc = chart.bodies[kAscendant];
    asc = SmallBody{};
    asc.longitude = Reduce360(SmallAscendant(T, chart.universalHours, chart.longitude, chart.latitude) + A);

    const double dayBefore = T - kCenturiesPerDay;
    const std::array<double, 6> P = SmallEphemeris(T);
    const std::array<double, 6> Pb = SmallEphemeris(dayBefore);
    for (int k = 0; k < 6; ++k) {
        const size_t i = static_cast<size_t>(k);
        SmallBody& body = chart.bodies[static_cast<size_t>(kEphemerisBody[k])];
        body = SmallBody{};
        body.motion = DailyDifference(P[i], Pb[i]);
        // Only the five planets can be marked retrograde here; the Sun is excluded, and the Moon,
        // nodes and Ascendant keep the 0 of their reset.
        if (kEphemerisBody[k] != kSun && body.motion < 0.0) body.retrograde = 1;
        body.longitude = Reduce360(P[i] + A + kHalfMinute);
    }

    const MoonNode now = SmallMoonNode(T);
    const MoonNode before = SmallMoonNode(dayBefore);
    SmallBody& moon = chart.bodies[kMoon];
    moon = SmallBody{};
    moon.motion = DailyDifference(now.moon, before.moon);
    moon.longitude = Reduce360(now.moon + A + kHalfMinute);

    const double nodeMotion = DailyDifference(now.node, before.node);
    SmallBody& rahu = chart.bodies[kRahu];
    rahu = SmallBody{};
    rahu.motion = nodeMotion;
    rahu.longitude = Reduce360(now.node + A + kHalfMinute);
    SmallBody& ketu = chart.bodies[kKetu];
    ketu = SmallBody{};
    ketu.motion = nodeMotion;
    // Taken from Rahu's already shifted longitude, so Ketu carries the same half arc-minute.
    ketu.longitude = Reduce360(rahu.longitude + 180.0);

    for (SmallBody& body : chart.bodies) SplitDegreeMinute(body);
}

// Stable insertion sort over the ten bodies: with longitudes 30, 10, 30 for bodies 0..2 the order
// starts 1, 0, 2, the tie keeping body 0 before body 2.
std::array<int32_t, 10> SmallSortBodies(const std::array<SmallBody, 10>& bodies) {
    std::array<int32_t, 10> order{};
    for (int i = 0; i < kBodyCount; ++i) {
        int j = i;
        // Insertion sort: an index moves left only past strictly greater longitudes.
        while (j > 0 && bodies[static_cast<size_t>(order[static_cast<size_t>(j - 1)])].longitude >
                            bodies[static_cast<size_t>(i)].longitude) {
            order[static_cast<size_t>(j)] = order[static_cast<size_t>(j - 1)];
            --j;
        }
        order[static_cast<size_t>(j)] = i;
    }
    return order;
}

std::array<int32_t, 12> SmallHouseCounts(const std::array<SmallBody, 10>& bodies) {
    std::array<int32_t, 12> counts{};
    // Houses are whole signs counted from the Ascendant's sign, with + 12 keeping the difference
    // non-negative; the Ascendant itself always lands in house 0, so the counts total ten.
    const int a = SignOf(bodies[kAscendant].longitude);
    for (const SmallBody& body : bodies) {
        const int house = (SignOf(body.longitude) - a + 12) % 12;
        ++counts[static_cast<size_t>(house)];
    }
    return counts;
}

void ComputeSmallChart(SmallChart& chart) {
    SmallChartPositions(chart);
    chart.sortedBodies = SmallSortBodies(chart.bodies);
    chart.houseCounts = SmallHouseCounts(chart.bodies);
    SmallDashas(chart);
    SmallAnalyse(chart);
}

}  // namespace tilvara
