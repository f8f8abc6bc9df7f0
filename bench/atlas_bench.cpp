// The world atlas: reading the place list from its text, opening it through
// its index (as every start does), the first-run lookup of the computer's
// zone, and one search per keystroke as the user types a place name.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "atlas/place_index.h"
#include "atlas/world_atlas.h"
#include "atlas/zone_place.h"

namespace {

using vantaro::WorldAtlas;

// The index beside the list in the build tree, as the package installs it;
// no cache folder.
std::optional<WorldAtlas> OpenIndexed() { return vantaro::OpenWorldAtlas(VANTARO_INDEXED_PLACE_LIST, "").atlas; }

const WorldAtlas& Atlas() {
    static const WorldAtlas atlas = *OpenIndexed();
    return atlas;
}

void BM_LoadPlaceList(benchmark::State& state) {
    for (auto _ : state) {
        auto atlas = WorldAtlas::Load(VANTARO_PLACE_LIST);
        benchmark::DoNotOptimize(atlas);
    }
}
BENCHMARK(BM_LoadPlaceList)->Unit(benchmark::kMillisecond)->Iterations(5);

// Map the index, check its checksum and that it belongs to the list.
void BM_OpenPlaceIndex(benchmark::State& state) {
    for (auto _ : state) {
        auto atlas = OpenIndexed();
        if (!atlas) state.SkipWithError("the index does not open");
        benchmark::DoNotOptimize(atlas);
    }
}
BENCHMARK(BM_OpenPlaceIndex)->Unit(benchmark::kMillisecond);

// The first-run default location: open the index and find the place the
// computer's zone names.
void BM_FirstRunZoneLookup(benchmark::State& state) {
    for (auto _ : state) {
        auto atlas = OpenIndexed();
        auto place = vantaro::PlaceOfZone(*atlas, "Europe/Zurich");
        benchmark::DoNotOptimize(place);
    }
}
BENCHMARK(BM_FirstRunZoneLookup)->Unit(benchmark::kMillisecond);

// A birth place: open the index and take the first place of a name.
void BM_OpenAndFindBirthPlace(benchmark::State& state) {
    for (auto _ : state) {
        auto atlas = OpenIndexed();
        auto rows = atlas->Search("Zurich", 1);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_OpenAndFindBirthPlace)->Unit(benchmark::kMillisecond);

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

// The slowest keystroke: one letter, which begins so many names that the
// search passes over every place.
void BM_SearchOneLetter(benchmark::State& state) {
    const WorldAtlas& atlas = Atlas();
    for (auto _ : state) {
        auto rows = atlas.Search("S", 200);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_SearchOneLetter)->Unit(benchmark::kMillisecond);

// A text that matches nothing: before the index, the whole list was
// scanned; now the sorted names answer at once.
void BM_SearchWorstCase(benchmark::State& state) {
    const WorldAtlas& atlas = Atlas();
    for (auto _ : state) {
        auto rows = atlas.Search("Xqzzy, Atlantis", 200);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_SearchWorstCase)->Unit(benchmark::kMillisecond);

}  // namespace
