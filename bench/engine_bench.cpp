// Speed of the engine: the apparent longitudes of one moment, the positions
// and motions of a chart (two moments an hour apart) and a whole chart.
// Moments are spread over 1600..2400 so that no result is reused.

#include <benchmark/benchmark.h>

#include "chart/compute_chart.h"
#include "engine/chart_engine.h"

namespace {

using namespace vantaro;

constexpr int kMoments = 997;

double MomentT(int i) { return -4.0 + 8.0 * i / kMoments; }

void BM_ApparentBodies(benchmark::State& state) {
    ChartEngine engine;
    double out[10];
    int i = 0;
    for (auto _ : state) {
        ApparentBodies(engine, MomentT(i++ % kMoments), out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ApparentBodies);

void BM_ComputePositions(benchmark::State& state) {
    ChartEngine engine;
    int32_t positions[10];
    int32_t motions[10];
    int i = 0;
    for (auto _ : state) {
        engine.ComputePositions(MomentT(i++ % kMoments), 36000, -4633, 1720, positions, motions);
        benchmark::DoNotOptimize(positions);
        benchmark::DoNotOptimize(motions);
    }
}
BENCHMARK(BM_ComputePositions);

void BM_ComputeChart(benchmark::State& state) {
    ChartRecord chart;
    chart.longitude = -4633;
    chart.latitude = 1720;
    chart.zoneOffset = -330;
    PresentMoment now;
    now.valid = true;
    now.year = 2026;
    now.month = 12;
    now.day = 12;
    now.hour = 10;
    int i = 0;
    for (auto _ : state) {
        chart.year = 1600 + (i++ % 800);
        ComputeChart(chart, now);
        benchmark::DoNotOptimize(chart.positionSeconds);
    }
}
BENCHMARK(BM_ComputeChart);

}  // namespace
