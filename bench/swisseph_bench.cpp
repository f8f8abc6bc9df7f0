// The same eight bodies (Sun..Saturn and the true node) with speeds from the
// Swiss Ephemeris, in its file mode and its built-in Moshier mode, for the
// same moments as the engine's benchmarks.

#include <benchmark/benchmark.h>
#include <swephexp.h>

#include "casting/compute_chart.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"

namespace {

constexpr int kMoments = 997;
constexpr int kBodies[8] = {SE_SUN, SE_MOON, SE_MARS, SE_MERCURY, SE_JUPITER, SE_VENUS, SE_SATURN, SE_TRUE_NODE};

double MomentJd(int i, int64_t set) {
    return set == 0 ? 2451545.0 + (-2.0 + 4.0 * i / kMoments) * 36525.0 : 2451545.0 + i;
}

void Run(benchmark::State& state, int32 flags) {
    char path[] = VANTARO_SWE_EPHE_PATH;
    swe_set_ephe_path(path);
    double xx[6];
    char err[256];
    int i = 0;
    for (auto _ : state) {
        const double jd = MomentJd(i++ % kMoments, state.range(0));
        for (int body : kBodies) {
            swe_calc_ut(jd, body, flags | SEFLG_SPEED, xx, err);
            benchmark::DoNotOptimize(xx);
        }
    }
}

void BM_SwissEphFiles(benchmark::State& state) { Run(state, SEFLG_SWIEPH); }
void BM_SwissEphMoshier(benchmark::State& state) { Run(state, SEFLG_MOSEPH); }
BENCHMARK(BM_SwissEphFiles)->Arg(0)->Arg(1);
BENCHMARK(BM_SwissEphMoshier)->Arg(0)->Arg(1);

}  // namespace

// A chart cast with the precise ephemeris against the bare library calls it
// needs: for the birth and for the present moment, the seven bodies and the
// node with speeds, the nutation and obliquity, the sidereal time and the
// ayanamsha (the sidereal mode set once, as the engine keeps it).  The same
// moments for both: a birth in each year of 1600..2399 and a present moment
// in each year of 1900..2299.

namespace {

using vantaro::ChartRecord;
using vantaro::PresentMoment;

void PreciseChartMoments(int i, ChartRecord& chart, PresentMoment& now) {
    chart.year = 1600 + i % 800;
    chart.month = 1 + i % 12;
    chart.day = 1 + i % 28;
    chart.timeOfDay = (i * 7919) % 86400;
    chart.longitude = -4633;
    chart.latitude = 1720;
    chart.zoneOffset = -330;
    chart.defaultLongitude = -4633;
    chart.defaultLatitude = 1720;
    chart.defaultZoneOffset = -330;
    chart.ephemeris = vantaro::kPreciseEphemeris;
    now.valid = true;
    now.year = 1900 + i % 400;
    now.month = 1 + (i * 5) % 12;
    now.day = 1 + (i * 11) % 28;
    now.hour = i % 24;
}

void BM_PreciseComputeChart(benchmark::State& state) {
    ChartRecord chart;
    PresentMoment now;
    int i = 0;
    for (auto _ : state) {
        PreciseChartMoments(i++, chart, now);
        vantaro::ComputeChart(chart, now);
        benchmark::DoNotOptimize(chart.positionSeconds);
    }
}
BENCHMARK(BM_PreciseComputeChart);

void BM_PreciseChartLibraryCalls(benchmark::State& state) {
    char path[] = VANTARO_SWE_EPHE_PATH;
    swe_set_ephe_path(path);
    swe_set_sid_mode(SE_SIDM_LAHIRI, 0.0, 0.0);
    constexpr int kChartBodies[8] = {SE_SUN,     SE_MOON,  SE_MARS,   SE_MERCURY,
                                     SE_JUPITER, SE_VENUS, SE_SATURN, SE_TRUE_NODE};
    ChartRecord chart;
    PresentMoment now;
    double xx[6];
    char err[256];
    int i = 0;
    for (auto _ : state) {
        PreciseChartMoments(i++, chart, now);
        const double birth = vantaro::DayNumber(chart.month, chart.day, chart.year) +
                             (chart.zoneOffset * 60 + chart.timeOfDay) * vantaro::kDaysPerSecond;
        const double present = vantaro::DayNumber(now.month, now.day, now.year) +
                               (now.hour * 60 + now.minute + chart.defaultZoneOffset) / 1440.0;
        for (const double jd : {birth, present}) {
            for (const int body : kChartBodies) {
                swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SPEED, xx, err);
                benchmark::DoNotOptimize(xx);
            }
            swe_calc_ut(jd, SE_ECL_NUT, SEFLG_SWIEPH | SEFLG_SPEED, xx, err);
            benchmark::DoNotOptimize(xx);
            double value = swe_sidtime(jd);
            benchmark::DoNotOptimize(value);
            swe_get_ayanamsa_ex_ut(jd, SEFLG_SWIEPH, &value, err);
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(BM_PreciseChartLibraryCalls);

}  // namespace
