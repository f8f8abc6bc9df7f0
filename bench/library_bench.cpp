// The chart library at the size of a large research collection: the import
// of 100,000 QuickChart records (read, derived on every core, written in one
// transaction) and searches over the 100,000 charts.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "chart/birth_data.h"
#include "document/quick_chart.h"
#include "engine/calendar.h"
#include "library/chart_library.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 100000;

fs::path BenchFolder() {
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("vantaro_library_bench_" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

// A QuickChart file of kRecords random births, written once.
std::string QuickFile() {
    static const std::string path = [] {
        std::string file = (BenchFolder() / "charts.qck").string();
        std::mt19937 random(100000);
        const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < kRecords; ++i) {
            BirthData b;
            b.name = "Person " + std::to_string(i);
            b.place = "Town " + std::to_string(i % 997);
            b.year = pick(1900, 2030);
            b.month = pick(1, 12);
            b.day = pick(1, 28);
            b.hour = pick(0, 23);
            b.minute = pick(0, 59);
            b.second = pick(0, 59);
            b.zoneHours = pick(-12, 12);
            b.zoneName = "ZT";
            b.longitude = pick(-179 * 60, 179 * 60);
            b.latitude = pick(-60 * 60, 60 * 60);
            out << FormatQuickRecord(b) << "\r\n";
        }
        return file;
    }();
    return path;
}

std::string ImportInto(const std::string& library) {
    fs::remove(library);
    fs::remove(library + "-wal");
    fs::remove(library + "-shm");
    auto opened = ChartLibrary::Open(library);
    std::vector<ImportRefusal> refused;
    const std::vector<SourcedBirth> births = CollectBirths({QuickFile()}, refused);
    const auto summary = opened.value->Import(births, ChartSettings{});
    return summary.ok() && summary.value.imported == kRecords ? std::string() : "import failed";
}

void BM_ImportQuickChart100k(benchmark::State& state) {
    QuickFile();
    const std::string library = (BenchFolder() / "import.sqlite").string();
    for (auto _ : state) {
        if (const std::string error = ImportInto(library); !error.empty()) state.SkipWithError(error.c_str());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ImportQuickChart100k)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

ChartLibrary& Library100k() {
    static const std::shared_ptr<ChartLibrary> library = [] {
        const std::string path = (BenchFolder() / "search.sqlite").string();
        ImportInto(path);
        return ChartLibrary::Open(path).value;
    }();
    return *library;
}

// The searches a researcher types first, each over the 100,000 charts.
LibrarySearch SearchOf(int which) {
    LibrarySearch s;
    switch (which) {
        case 0: s.name = "person 4711"; break;  // a name, as typed
        case 1: s.text = "town 99"; break;      // the window's search line
        case 2: s.moonNakshatra = 3; break;     // the Moon in Rohini
        case 3:                                 // born 1950..1979 with Saturn in the 10th
            s.bornFrom = 19500101;
            s.bornTo = 19791231;
            s.bodyInHouse = {{7, 10}};
            break;
        case 4:  // Jupiter's mahadasha on 1 January 2000, lagna Leo
            s.dashaLord = 6;
            s.dashaAt = DayNumber(1, 1, 2000);
            s.lagna = 4;
            break;
        default:
            s.bodyInSign = {{7, 10}};
            s.moonSign = 3;
            break;  // Saturn in Aquarius, Moon in Cancer
    }
    return s;
}

void BM_Search100k(benchmark::State& state) {
    ChartLibrary& library = Library100k();
    const LibrarySearch search = SearchOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto found = library.Find(search);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Search100k)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The same searches as the library's window runs them: its table shows the
// first 1,000 charts found.
void BM_WindowSearch100k(benchmark::State& state) {
    ChartLibrary& library = Library100k();
    LibrarySearch search = SearchOf(static_cast<int>(state.range(0)));
    search.limit = 1000;
    for (auto _ : state) {
        auto found = library.Find(search);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_WindowSearch100k)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The count alone, as a program asking only how many charts there are.
void BM_Count100k(benchmark::State& state) {
    ChartLibrary& library = Library100k();
    const LibrarySearch search = SearchOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto count = library.Count(search);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_Count100k)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantaro

BENCHMARK_MAIN();
