/*
 * Casts a chart record's transit chart for a local date and clock time at its default location.
 * The cast has two halves. CastTransitPositions fills transitPositions, and transitSpeeds when
 * asked, from a copy of the engine. CompleteTransitChart then derives the sort order, house
 * occupancy and analysis. CastTransitChart runs both in that order, and ComputeTransitChart first
 * builds the engine from the record.
 */
#include "casting/transit_chart.h"

#include "analysis/chart_analysis.h"
#include "casting/compute_chart.h"
#include "chart/engine_for.h"

namespace vantaro {

// zoneOffset is in minutes, so -330 at 10:00 local (36000 s) gives -19800 + 36000 = 16200 s, which
// is 4:30 UT. The result may be negative or pass 86400, since it counts from 0h UT of the typed
// date.
int32_t TransitUtSeconds(const ChartRecord& chart, int32_t localClockSeconds) {
    return chart.defaultZoneOffset * 60 + localClockSeconds;
}

double TransitCenturies(const ChartRecord& chart, int month, int day, int year, int32_t localClockSeconds) {
    // UT seconds from 0h UT of the typed date; T built as for the birth moment.
    const int32_t u = TransitUtSeconds(chart, localClockSeconds);
    return CenturiesOf(DayNumber(month, day, year) + u * kDaysPerSecond);
}

bool CastTransitPositions(ChartRecord& chart, const ChartEngine& engine, int month, int day, int year,
                          int32_t localClockSeconds, bool withMotions) {
    const int32_t u = TransitUtSeconds(chart, localClockSeconds);
    const double T = TransitCenturies(chart, month, day, year, localClockSeconds);

    int32_t scratch[10];
    // The engine is const and ComputePositions sets preciseFailed, so a copy takes the cast and a
    // shared engine stays untouched.
    ChartEngine positionEngine = engine;
    positionEngine.ComputePositions(T, u, chart.defaultLongitude, chart.defaultLatitude, scratch,
                                    withMotions ? chart.transitSpeeds.data() : nullptr);
    // Slot 0 keeps the natal Ascendant, so houses count from it.
    chart.transitPositions[0] = chart.positions[0];
    // Engine output is arc-seconds, and dividing by 60 gives arc-minutes.
    for (int i = 1; i < kBodyCount; ++i) chart.transitPositions[i] = scratch[i] / 60;
    return !positionEngine.preciseFailed;
}

void CompleteTransitChart(ChartRecord& chart) {
    // Both read transitPositions, so they must follow CastTransitPositions.
    chart.transitSortedBodies = SortBodies(chart.transitPositions);
    chart.transitHouseOccupancy = HouseOccupancy(chart.transitPositions);
    AnalyseTransitChart(chart);
}

bool CastTransitChart(ChartRecord& chart, const ChartEngine& engine, int month, int day, int year,
                      int32_t localClockSeconds) {
    const bool cast = CastTransitPositions(chart, engine, month, day, year, localClockSeconds);
    // Runs even when the cast failed; the caller decides from the returned flag.
    CompleteTransitChart(chart);
    return cast;
}

bool ComputeTransitChart(ChartRecord& chart, int month, int day, int year, int32_t localClockSeconds) {
    // Builds a fresh engine on each call; callers casting many moments reuse one through
    // CastTransitChart.
    return CastTransitChart(chart, EngineFor(chart), month, day, year, localClockSeconds);
}

}  // namespace vantaro
