// Speed of the triple transit scan by the minute for the 15 August 1947 New
// Delhi chart, default location New Delhi, from 2026 January 1:
//   PlainDay     one day cast sample by sample (every body at every minute),
//                as the scan did before its day sampler; the reference
//   SampledDay   one day through the scan's day sampler, scored the same way
//   Year         the whole Year x Minute scan, one worker per core, wall time
//   PreciseSampledDay, PreciseYear   the same with the precise ephemeris

#include <benchmark/benchmark.h>

#include "analysis/transit_influences.h"
#include "casting/compute_chart.h"
#include "casting/transit_chart.h"
#include "casting/transit_samples.h"
#include "casting/triple_transit.h"
#include "chart/engine_for.h"
#include "engine/swiss_ephemeris.h"

namespace {

using namespace vantaro;

ChartRecord DelhiChart(int32_t ephemeris = kClassicEphemeris) {
    ChartRecord chart;
    chart.ephemeris = ephemeris;
    chart.year = 1947;
    chart.month = 8;
    chart.day = 15;
    chart.timeOfDay = 0;
    chart.zoneOffset = -330;
    chart.longitude = -(77 * 60 + 13);
    chart.latitude = 28 * 60 + 40;
    chart.defaultLongitude = chart.longitude;
    chart.defaultLatitude = chart.latitude;
    chart.defaultZoneOffset = -330;
    PresentMoment now;
    now.valid = true;
    now.year = 2026;
    ComputeChart(chart, now);
    return chart;
}

constexpr CivilDate kStart{1, 1, 2026};

// A day's faces from its samples' positions, skipping the analysis where the
// positions have not changed since the sample before, as the scan does.
template <typename Positions>
int ScoreDay(ChartRecord& scratch, int samples, Positions positionsOf) {
    int total = 0;
    BodyArray previous{};
    int score = 0;
    for (int j = 0; j < samples; ++j) {
        const BodyArray& positions = positionsOf(j);
        if (j == 0 || positions != previous) {
            scratch.transitPositions = positions;
            CompleteTransitChart(scratch);
            score = scoreMoment(scratch);
            previous = positions;
        }
        total += score;
    }
    return total;
}

void BM_TripleTransitPlainDay(benchmark::State& state) {
    const ChartRecord chart = DelhiChart();
    const ChartEngine engine = EngineFor(chart);
    ChartRecord cast = chart;
    ChartRecord scratch = chart;
    int day = 0;
    for (auto _ : state) {
        const CivilDate d = AddDays(kStart, day++ % kSpanYear);
        const int total = ScoreDay(scratch, 1440, [&](int m) -> const BodyArray& {
            CastTransitPositions(cast, engine, d.month, d.day, d.year, m * 60, false);
            return cast.transitPositions;
        });
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1440);
}
BENCHMARK(BM_TripleTransitPlainDay)->Unit(benchmark::kMillisecond);

// A day of minutes through the sampler, scored as the scan scores it.
void SampledDays(benchmark::State& state, int32_t ephemeris) {
    const ChartRecord chart = DelhiChart(ephemeris);
    const ChartEngine engine = EngineFor(chart);
    TransitDaySampler sampler(chart, engine, kIntervalMinute);
    ChartRecord scratch = chart;
    int day = 0;
    for (auto _ : state) {
        const std::vector<BodyArray>& samples = sampler.Day(AddDays(kStart, day++ % kSpanYear));
        const int total = ScoreDay(scratch, 1440,
                                   [&](int j) -> const BodyArray& { return samples[static_cast<size_t>(j)]; });
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1440);
}

// The whole Year x Minute scan.
void YearScans(benchmark::State& state, int32_t ephemeris) {
    const ChartRecord chart = DelhiChart(ephemeris);
    TripleTransitRequest request;
    request.start = kStart;
    request.spanDays = kSpanYear;
    request.samplesPerDay = kIntervalMinute;
    for (auto _ : state) {
        const TripleTransitResult result = RunTripleTransitScan(chart, request);
        benchmark::DoNotOptimize(result.dayFaces.data());
    }
    state.SetItemsProcessed(state.iterations() * kSpanYear * 1440);
}

// False, with the benchmark marked skipped, when the precise ephemeris'
// files are not found.
bool PreciseFound(benchmark::State& state) {
    if (!PreciseEphemerisProblem()) return true;
    state.SkipWithError("no precise ephemeris");
    return false;
}

void BM_TripleTransitSampledDay(benchmark::State& state) { SampledDays(state, kClassicEphemeris); }
BENCHMARK(BM_TripleTransitSampledDay)->Unit(benchmark::kMillisecond);

void BM_TripleTransitYear(benchmark::State& state) { YearScans(state, kClassicEphemeris); }
BENCHMARK(BM_TripleTransitYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same with the precise ephemeris, where the library is found.
void BM_TripleTransitPreciseSampledDay(benchmark::State& state) {
    if (PreciseFound(state)) SampledDays(state, kPreciseEphemeris);
}
BENCHMARK(BM_TripleTransitPreciseSampledDay)->Unit(benchmark::kMillisecond);

void BM_TripleTransitPreciseYear(benchmark::State& state) {
    if (PreciseFound(state)) YearScans(state, kPreciseEphemeris);
}
BENCHMARK(BM_TripleTransitPreciseYear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
