// Speed of the tools: the 52 rows of the ephemeris, the graphical
// ephemeris's tracks on the screen (365 days) and on the printed page
// (10950 steps of 1/30 day, then every mark drawn on a recording surface),
// and one step of a muhurta slider (the moment moved, the chart cast and
// drawn).

#include <benchmark/benchmark.h>

#include "casting/compute_chart.h"
#include "display/surface/recording_surface.h"
#include "reports/blocks/report_document.h"
#include "tools/ephemeris_table.h"
#include "tools/graphical_ephemeris.h"
#include "tools/graphical_ephemeris_drawing.h"
#include "tools/muhurta.h"
#include "tools/muhurta_drawing.h"

namespace {

using namespace vantaro;

DefaultLocation Delhi() {
    DefaultLocation place;
    place.defaultPlace = "New Delhi";
    place.defaultZoneName = "IST";
    place.defaultZoneOffset = -330;
    place.defaultLongitude = -4633;
    place.defaultLatitude = 1720;
    return place;
}

void BM_Ephemeris52Rows(benchmark::State& state) {
    const DefaultLocation place = Delhi();
    for (auto _ : state) {
        auto rows = ComputeEphemeris({1, 1, 2026}, EphemerisStep::kDaily, place, ChartSettings{});
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_Ephemeris52Rows)->Unit(benchmark::kMillisecond);

void BM_GeScreenTracks(benchmark::State& state) {
    for (auto _ : state) {
        auto tracks = ComputeGeTracks({1, 1, 2026}, TrackSpecOf(GeLayout::kScreenHorizontal), ChartSettings{});
        benchmark::DoNotOptimize(tracks.arcMinutes.data());
    }
}
BENCHMARK(BM_GeScreenTracks)->Unit(benchmark::kMillisecond);

void BM_GePrintTracks(benchmark::State& state) {
    for (auto _ : state) {
        auto tracks = ComputeGeTracks({1, 1, 2026}, TrackSpecOf(GeLayout::kPrintHorizontal), ChartSettings{});
        benchmark::DoNotOptimize(tracks.arcMinutes.data());
    }
}
BENCHMARK(BM_GePrintTracks)->Unit(benchmark::kMillisecond);

// The whole printed page: tracks, heading, plot and all 98,550 marks.
void BM_GePrintPage(benchmark::State& state) {
    ChartRecord chart;
    chart.year = 1947;
    chart.month = 8;
    chart.day = 15;
    chart.zoneOffset = -330;
    ComputeChart(chart, PresentMoment{});
    for (auto _ : state) {
        const GeTracks tracks = ComputeGeTracks({1, 1, 2026}, TrackSpecOf(GeLayout::kPrintHorizontal), chart);
        RecordingSurface surface(true);
        const ReportDocument doc{chart};
        DrawGraphicalEphemerisPrint(surface, GeLayout::kPrintHorizontal,
                                    GePlot{tracks, 1, chart.positions, 1, DefaultGeColors()}, doc, "2026-01-01");
        benchmark::DoNotOptimize(surface.Primitives().data());
    }
}
BENCHMARK(BM_GePrintPage)->Unit(benchmark::kMillisecond);

void BM_MuhurtaStep(benchmark::State& state) {
    const DefaultLocation place = Delhi();
    MuhurtaMoment moment{2026, 12, 13, 10, 0, 0};
    ChartDisplay display;
    display.colorCharts = true;
    for (auto _ : state) {
        moment = ApplySlider(moment, MuhurtaField::kMinute,
                             moment.minute == 59 ? SliderAction::kHome : SliderAction::kStepRight);
        const MuhurtaChart m = ComputeMuhurta(moment, place, ChartSettings{});
        RecordingSurface surface;
        DrawMuhurta(surface, m, 1, display, MuhurtaHeading("13/12/2026 10:00", place));
        benchmark::DoNotOptimize(surface.Primitives().data());
    }
}
BENCHMARK(BM_MuhurtaStep)->Unit(benchmark::kMillisecond);

}  // namespace
