// The same eight bodies (Sun..Saturn and the true node) with speeds from the
// Swiss Ephemeris, in its file mode and its built-in Moshier mode, for the
// same moments as the engine's benchmarks.

#include <benchmark/benchmark.h>
#include <swephexp.h>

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
