// Speed of the engine: the apparent longitudes of one moment, the positions
// and motions of a chart (two moments an hour apart) and a whole chart.
// Two sets of moments, shared with the Swiss Ephemeris benchmarks: Arg 0
// spreads them over 1800..2400 (the span of the ephemeris files), Arg 1
// takes consecutive days from 2000 January 1.

#include <benchmark/benchmark.h>

#include "casting/compute_chart.h"
#include "engine/chart_engine.h"

namespace {

using namespace vantaro;

constexpr int kMoments = 997;

double MomentT(int i, int64_t set) { return set == 0 ? -2.0 + 4.0 * i / kMoments : i * kCenturiesPerDay; }

void BM_ApparentBodies(benchmark::State& state) {
    ChartEngine engine;
    double out[10];
    int i = 0;
    for (auto _ : state) {
        ApparentBodies(engine, MomentT(i++ % kMoments, state.range(0)), out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ApparentBodies)->Arg(0)->Arg(1);

void BM_ComputePositions(benchmark::State& state) {
    ChartEngine engine;
    int32_t positions[10];
    int32_t motions[10];
    int i = 0;
    for (auto _ : state) {
        engine.ComputePositions(MomentT(i++ % kMoments, state.range(0)), 36000, -4633, 1720, positions, motions);
        benchmark::DoNotOptimize(positions);
        benchmark::DoNotOptimize(motions);
    }
}
BENCHMARK(BM_ComputePositions)->Arg(0)->Arg(1);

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
