#include "casting/transit_chart.h"

#include "analysis/chart_analysis.h"
#include "casting/compute_chart.h"
#include "chart/engine_for.h"

namespace vantaro {

void CastTransitPositions(ChartRecord& chart, const ChartEngine& engine, int month, int day, int year,
                          int32_t localClockSeconds, bool withMotions) {
    // UT seconds from 0h UT of the typed date; T built as for the birth moment.
    const int32_t u = chart.defaultZoneOffset * 60 + localClockSeconds;
    const double T = CenturiesOf(DayNumber(month, day, year) + u * kDaysPerSecond);

    int32_t scratch[10];
    ChartEngine positionEngine = engine;
    positionEngine.ComputePositions(T, u, chart.defaultLongitude, chart.defaultLatitude, scratch,
                                    withMotions ? chart.transitSpeeds.data() : nullptr);
    chart.transitPositions[0] = chart.positions[0];
    for (int i = 1; i < kBodyCount; ++i) chart.transitPositions[i] = scratch[i] / 60;
}

void CompleteTransitChart(ChartRecord& chart) {
    chart.transitSortedBodies = SortBodies(chart.transitPositions);
    chart.transitHouseOccupancy = HouseOccupancy(chart.transitPositions);
    AnalyseTransitChart(chart);
}

void CastTransitChart(ChartRecord& chart, const ChartEngine& engine, int month, int day, int year,
                      int32_t localClockSeconds) {
    CastTransitPositions(chart, engine, month, day, year, localClockSeconds);
    CompleteTransitChart(chart);
}

void ComputeTransitChart(ChartRecord& chart, int month, int day, int year, int32_t localClockSeconds) {
    CastTransitChart(chart, EngineFor(chart), month, day, year, localClockSeconds);
}

}  // namespace vantaro
