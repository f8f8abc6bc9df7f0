// Speed of the dasha systems: every period of all thirteen systems down to
// the fifth level (prana) for one chart, from the first mahadasha to 100
// years after the birth.  Target: under 4 ms for the whole set.

#include <benchmark/benchmark.h>

#include "casting/compute_chart.h"
#include "chart/dasha_systems.h"
#include "chart/sign_dashas.h"

namespace {

using namespace vantaro;

ChartRecord BenchChart() {
    ChartRecord chart;
    chart.day = 15;
    chart.month = 8;
    chart.year = 1947;
    chart.longitude = -4633;
    chart.latitude = 1720;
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

void BM_AllSystemsFiveLevels(benchmark::State& state) {
    const ChartRecord chart = BenchChart();
    size_t periods = 0;
    for (auto _ : state) {
        periods = 0;
        for (const DashaSystemInfo& info : DashaSystems()) {
            const DashaPeriodList p = SystemDashaPeriods(info.system, chart, 5);
            periods += p.size();
            benchmark::DoNotOptimize(p.data());
        }
    }
    state.counters["periods"] = static_cast<double>(periods);
}
BENCHMARK(BM_AllSystemsFiveLevels)->Unit(benchmark::kMillisecond);

void BM_OneSystemFiveLevels(benchmark::State& state) {
    const ChartRecord chart = BenchChart();
    const auto system = static_cast<DashaSystem>(state.range(0));
    for (auto _ : state) {
        const DashaPeriodList p = SystemDashaPeriods(system, chart, 5);
        benchmark::DoNotOptimize(p.data());
    }
    state.SetLabel(DashaSystemOf(system).name);
}
BENCHMARK(BM_OneSystemFiveLevels)->DenseRange(0, kDashaSystemCount - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The sign dashas as their own functions give them, before they become the
// common periods: what the conversion costs is the difference.
void BM_CharaOwnPeriods(benchmark::State& state) {
    const vantaro::ChartRecord chart = BenchChart();
    for (auto _ : state) {
        const auto p = vantaro::CharaDashaPeriods(chart, 5, chart.dayNumber + 36525.0);
        benchmark::DoNotOptimize(p.data());
    }
}
BENCHMARK(BM_CharaOwnPeriods)->Unit(benchmark::kMicrosecond);

}  // namespace
