#include "chart/transit_chart.h"

#include <cmath>

#include "analysis/chart_analysis.h"
#include "chart/compute_chart.h"

namespace vantaro {

void SiderealBodyPositions(const ChartEngine& engine, double T, int32_t out[10]) {
    // The half arc-second rounds to the nearest arc-second, as the engine does.
    constexpr double kHalfArcSecondDeg = 1.0 / 7200.0;
    const double A = AyanamshaDegrees(T, engine.kind);
    double lambda[10] = {};
    ApparentBodies(engine, T, lambda);
    out[0] = 0;
    for (int i = 1; i < kBodyCount; ++i) {
        const int32_t x = static_cast<int32_t>(std::fmod(A + lambda[i] + kHalfArcSecondDeg, 360.0) * 3600.0);
        const int32_t p = x < 0 ? x + kCircleArcSeconds : x;
        out[i] = p % kCircleArcSeconds;
    }
}

void CastTransitChart(ChartRecord& chart, const ChartEngine& engine, int month, int day, int year,
                      int32_t localClockSeconds, bool withMotions) {
    // UT seconds from 0h UT of the typed date; T built as for the birth moment.
    const int32_t u = chart.defaultZoneOffset * 60 + localClockSeconds;
    const double T = CenturiesOf(DayNumber(month, day, year) + u * kDaysPerSecond);

    int32_t scratch[10];
    if (withMotions) {
        ChartEngine positionEngine = engine;
        positionEngine.ComputePositions(T, u, chart.defaultLongitude, chart.defaultLatitude, scratch,
                                        chart.transitSpeeds.data());
    } else {
        SiderealBodyPositions(engine, T, scratch);
    }

    chart.transitPositions[0] = chart.positions[0];
    for (int i = 1; i < kBodyCount; ++i) chart.transitPositions[i] = scratch[i] / 60;
    chart.transitSortedBodies = SortBodies(chart.transitPositions);
    chart.transitHouseOccupancy = HouseOccupancy(chart.transitPositions);
    AnalyseTransitChart(chart);
}

void ComputeTransitChart(ChartRecord& chart, int month, int day, int year, int32_t localClockSeconds) {
    ChartEngine engine;
    engine.SetAyanamshaKind(chart.ayanamsha);
    engine.SetMeanNode(chart.meanNode);
    SetCustomAyanamsha(chart.ayanamshaOffset);
    CastTransitChart(chart, engine, month, day, year, localClockSeconds, true);
}

}  // namespace vantaro
