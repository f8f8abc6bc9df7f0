// The world atlas: loading the place list at first use, and one search per
// keystroke as the user types a place name.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "atlas/world_atlas.h"

namespace {

using vantaro::WorldAtlas;

const WorldAtlas& Atlas() {
    static const WorldAtlas atlas = *WorldAtlas::Load(VANTARO_PLACE_LIST);
    return atlas;
}

void BM_LoadPlaceList(benchmark::State& state) {
    for (auto _ : state) {
        auto atlas = WorldAtlas::Load(VANTARO_PLACE_LIST);
        benchmark::DoNotOptimize(atlas);
    }
}
BENCHMARK(BM_LoadPlaceList)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every prefix of a few typed texts, one search (200 rows, as the dialog
// lists them) per keystroke.  The time is per keystroke.
void BM_SearchPerKeystroke(benchmark::State& state) {
    const std::vector<std::string> typed = {
        "Springfield, Illinois", "Bombay", "Sao Paulo", "Muenchen", "Paris, US", "Xq"};
    std::vector<std::string> keystrokes;
    for (const std::string& text : typed) {
        for (size_t n = 1; n <= text.size(); ++n) keystrokes.push_back(text.substr(0, n));
    }
    const WorldAtlas& atlas = Atlas();
    size_t i = 0;
    for (auto _ : state) {
        auto rows = atlas.Search(keystrokes[i++ % keystrokes.size()], 200);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_SearchPerKeystroke)->Unit(benchmark::kMillisecond);

// The slowest keystroke: one letter that matches few places early in the
// list, so the whole list is scanned.
void BM_SearchWorstCase(benchmark::State& state) {
    const WorldAtlas& atlas = Atlas();
    for (auto _ : state) {
        auto rows = atlas.Search("Xqzzy, Atlantis", 200);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_SearchWorstCase)->Unit(benchmark::kMillisecond);

}  // namespace
