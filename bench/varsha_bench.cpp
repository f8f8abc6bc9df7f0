// Speed of the annual chart: one solar return solved (the sidereal Sun
// brought back to its natal longitude to far below 0.1 s), the whole annual
// chart of a year, and the Sade Sati spans of a century.  Targets: a return
// under 1 ms, a century of Sade Sati under 20 ms.

#include <benchmark/benchmark.h>

#include "analysis/sade_sati.h"
#include "analysis/varshaphala.h"
#include "chart/engine_for.h"

namespace {

using namespace vantaro;

// 15 August 1947, 00:00 at +05:30, 28N36 77E12, Lahiri, classic ephemeris.
BirthData BenchBirth() {
    BirthData b;
    b.year = 1947;
    b.month = 8;
    b.day = 15;
    b.zoneOffset = -330;
    b.longitude = -(77 * 60 + 12);
    b.latitude = 28 * 60 + 36;
    return b;
}

void BM_SolarReturn(benchmark::State& state) {
    const BirthData birth = BenchBirth();
    const ChartSettings settings;
    int age = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolarReturnMoment(birth, settings, age));
        age = age % 100 + 1;
    }
}
BENCHMARK(BM_SolarReturn)->Unit(benchmark::kMicrosecond);

void BM_AnnualChart(benchmark::State& state) {
    const BirthData birth = BenchBirth();
    const ChartSettings settings;
    const Residence at{birth.longitude, birth.latitude, birth.zoneOffset};
    AnnualChart chart;
    for (auto _ : state) {
        ComputeAnnualChart(birth, settings, 2026, at, chart);
        benchmark::DoNotOptimize(chart.yearLord.planet);
    }
}
BENCHMARK(BM_AnnualChart)->Unit(benchmark::kMicrosecond);

void BM_SadeSatiCentury(benchmark::State& state) {
    const ChartEngine engine = EngineFor(ChartSettings{});
    for (auto _ : state) {
        bool ok = false;
        const auto spans = SadeSatiSpans(engine, 3, DayNumber(1, 1, 1947), DayNumber(1, 1, 2047), ok);
        benchmark::DoNotOptimize(spans.data());
    }
}
BENCHMARK(BM_SadeSatiCentury)->Unit(benchmark::kMillisecond);

}  // namespace
