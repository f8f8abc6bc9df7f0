#include "casting/compute_chart.h"

#include "analysis/chart_analysis.h"
#include "chart/ashtakavarga.h"
#include "chart/bhava.h"
#include "chart/dasha.h"
#include "chart/divisional.h"
#include "chart/engine_for.h"
#include "chart/panchanga.h"
#include "engine/chart_engine.h"

namespace vantaro {

int32_t InternetBeats(int32_t utSeconds) {
    double x = (utSeconds + 3600) / 86.4 + 0.5;
    if (x > 1000.0) x -= 1000.0;
    if (x < 0.0) x += 1000.0;
    return static_cast<int32_t>(x);
}

BodyArray SortBodies(const BodyArray& positionsArcMin) {
    BodyArray order{};
    for (int i = 0; i < kBodyCount; ++i) {
        int j = i;
        while (j > 0 && positionsArcMin[order[j - 1]] > positionsArcMin[i]) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = i;
    }
    return order;
}

SignArray HouseOccupancy(const BodyArray& positionsArcMin) {
    SignArray houses{};
    const int ascSign = positionsArcMin[0] / 1800;
    for (int i = 0; i < kBodyCount; ++i) {
        const int sign = positionsArcMin[i] / 1800;
        ++houses[(sign - ascSign + 12) % 12];
    }
    return houses;
}

namespace {

// The present-moment transit chart: the clock's moment (seconds dropped) at
// the default location, houses counted from the natal Ascendant.
bool CastPresentTransit(ChartRecord& chart, ChartEngine& engine, const PresentMoment& now) {
    chart.transitMomentText = now.text;
    if (!now.valid) return true;
    const int32_t u = now.hour * 60 + now.minute + chart.defaultZoneOffset;
    const double t = DayNumber(now.month, now.day, now.year) + u / 1440.0;
    const double T = CenturiesOf(t);
    int32_t scratch[10];
    engine.ComputePositions(T, u * 60, chart.defaultLongitude, chart.defaultLatitude, scratch,
                            chart.transitSpeeds.data());
    chart.transitPositions[0] = chart.positions[0];
    for (int i = 1; i < kBodyCount; ++i) chart.transitPositions[i] = (scratch[i] / 60) % kCircleArcMinutes;
    chart.transitSortedBodies = SortBodies(chart.transitPositions);
    chart.transitHouseOccupancy = HouseOccupancy(chart.transitPositions);
    AnalyseTransitChart(chart);
    return !engine.preciseFailed;
}

}  // namespace

bool ComputeChart(ChartRecord& chart, const PresentMoment& now) {
    // Birth moment.
    chart.utSeconds = chart.zoneOffset * 60 + chart.timeOfDay;
    chart.internetBeats = InternetBeats(chart.utSeconds);

    ChartEngine engine = EngineFor(chart);

    chart.dayNumber = DayNumber(chart.month, chart.day, chart.year) + chart.utSeconds * kDaysPerSecond;
    chart.centuries = CenturiesOf(chart.dayNumber);

    // Positions, motions and the derived orderings.
    engine.ComputePositions(chart.centuries, chart.utSeconds, chart.longitude, chart.latitude,
                            chart.positionSeconds.data(), chart.speeds.data(), chart.tropicalLongitudes.data(),
                            chart.siderealLongitudes.data());
    const bool birthCast = !engine.preciseFailed;
    chart.siderealMC = engine.SiderealMC();
    for (int i = 0; i < kBodyCount; ++i) chart.positions[i] = (chart.positionSeconds[i] / 60) % kCircleArcMinutes;
    chart.sortedBodies = SortBodies(chart.positions);
    chart.houseOccupancy = HouseOccupancy(chart.positions);

    // Natal aspect tables: body to body, then bodies to the house MEPs.
    ComputeNatalAspects(chart);

    // Divisional charts, Ashtakavarga and Shripati houses.
    ComputeDivisionalCharts(chart);
    Sarvashtakavarga(chart.positions, chart.sarvashtakavarga());
    ShripatiBhavas(chart.positionSeconds, chart.siderealMC, chart.bhavaOfBody().data(), chart.bhavaPoints);

    // Vimshottari dashas: the table, the present period, the birth period.
    ComputeDashas(chart, now);

    // Systems Approach analysis of the natal chart.
    AnalyseNatalChart(chart);

    // Panchanga values of the birth moment.
    ComputePanchanga(chart);

    // The current transit chart.
    const bool transitCast = CastPresentTransit(chart, engine, now);
    return birthCast && transitCast;
}

}  // namespace vantaro
