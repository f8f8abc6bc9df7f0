// Speed of the yoga table: all 29 yogas judged on one chart, from its
// positions to the planets and houses of every finding.  Target: under 20 µs.

#include <benchmark/benchmark.h>

#include "analysis/yogas.h"
#include "casting/compute_chart.h"

namespace {

using namespace vantaro;

// 1 January 2000, 12:00 at +05:30, 28N40 77E13: the worked example of the
// table, seven yogas present.
ChartRecord BenchChart() {
    ChartRecord chart;
    chart.day = 1;
    chart.month = 1;
    chart.year = 2000;
    chart.hour = 12;
    chart.timeOfDay = 12 * 3600;
    chart.longitude = -(77 * 60 + 13);
    chart.latitude = 28 * 60 + 40;
    chart.zoneOffset = -330;
    PresentMoment now;
    now.valid = true;
    now.year = 2026;
    now.month = 12;
    now.day = 12;
    now.hour = 10;
    ComputeChart(chart, now);
    return chart;
}

void BM_AllYogasOneChart(benchmark::State& state) {
    const ChartRecord chart = BenchChart();
    int present = 0;
    for (auto _ : state) {
        const auto results = JudgeYogas(chart.positionSeconds);
        benchmark::DoNotOptimize(results.data());
        present = 0;
        for (const YogaResult& r : results) present += r.present ? 1 : 0;
    }
    state.counters["present"] = present;
}
BENCHMARK(BM_AllYogasOneChart)->Unit(benchmark::kMicrosecond);

}  // namespace
