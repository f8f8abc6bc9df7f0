// The chart library against the chart computation itself: import of every
// chart file kind with the damaged ones refused, duplicates, each search
// filter against the positions of the charts, tags, removal, settings that
// call for the derived fields again and the settings the library keeps as
// its own, a library killed while importing, the migration of the first and
// second schemas, and the files that are never taken over.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "casting/compute_chart.h"
#include "chart/dasha.h"
#include "document/chart_files.h"
#include "document/csv_export.h"
#include "document/handheld_db.h"
#include "document/quick_chart.h"
#include "engine/ayanamsha_catalogue.h"
#include "engine/calendar.h"
#include "engine/swiss_ephemeris.h"
#include "library/chart_library.h"
#include "library/search_text.h"
#include "tests/support/scratch_folder.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// The data root comes from VANTARO_TEST_DATA when it is set, and otherwise from the relative
// "tests/data". A run from another working directory therefore needs the variable.
fs::path DataFolder() {
    const char* root = std::getenv("VANTARO_TEST_DATA");
    return fs::path(root != nullptr ? root : "tests/data") / "document";
}

// A failed open is recorded as a failure together with its status text, but the value is returned
// either way. Callers that go on check it, as the migration tests do with ASSERT_TRUE(library).
std::shared_ptr<ChartLibrary> OpenLibrary(const std::string& path) {
    auto opened = ChartLibrary::Open(path);
    EXPECT_TRUE(opened.ok()) << opened.status.Text();
    return opened.value;
}

// A birth with its zone parts and derived values agreeing.
BirthData Birth(const std::string& name, int year, int month, int day, int hour, int minute, int zoneWestMinutes,
                int longitude, int latitude) {
    // zoneHours and zoneMinutes are split with C++ division, which truncates toward zero, so both
    // keep the sign: -330 gives -5 and -30, as in the first schema's row. The time of day is in
    // seconds, so 23:50 gives 85800.
    BirthData b;
    b.name = name;
    b.place = "Place of " + name;
    b.year = year;
    b.month = month;
    b.day = day;
    b.hour = hour;
    b.minute = minute;
    b.timeOfDay = (hour * 60 + minute) * 60;
    b.zoneOffset = zoneWestMinutes;
    b.zoneHours = zoneWestMinutes / 60;
    b.zoneMinutes = zoneWestMinutes % 60;
    b.longitude = longitude;
    b.latitude = latitude;
    return b;
}

// A generator seeded with `seed` draws every field, so each run with one seed yields the same
// births. Names run "Chart 0", "Chart 1", ... in order, which later tests use to pair a library
// row with its birth by index. Every birth has the source "random".
std::vector<SourcedBirth> RandomBirths(int count, unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<SourcedBirth> births;
    births.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Days stop at 28 so that every month accepts them. Zones are whole hours from -12 to 12.
        // Longitude lies within ±180·60 and latitude within ±60·60.
        births.push_back({Birth("Chart " + std::to_string(i), pick(1900, 2030), pick(1, 12), pick(1, 28), pick(0, 23),
                                pick(0, 59), pick(-12, 12) * 60, pick(-180 * 60, 180 * 60), pick(-60 * 60, 60 * 60)),
                          "random"});
    }
    return births;
}

// The chart as the chart computation casts it, for the expected answers.
ChartRecord Cast(const BirthData& birth, const ChartSettings& settings = {}) {
    // The birth and the settings are assigned into the record's two base parts, and then
    // ComputeChart fills in the derived fields. The present moment is fixed at the year 2000, so
    // the expected answers never depend on the day the test runs.
    ChartRecord chart;
    static_cast<BirthData&>(chart) = birth;
    static_cast<ChartSettings&>(chart) = settings;
    PresentMoment now;
    now.valid = true;
    now.year = 2000;
    EXPECT_TRUE(ComputeChart(chart, now));
    return chart;
}

// A search with the fields `set` fills.
template <typename Set>
LibrarySearch Query(Set set) {
    // The lambda sets only the fields a case needs; every other field keeps its default.
    LibrarySearch search;
    set(search);
    return search;
}

// A set, so comparisons ignore the order the library answers in.
std::set<std::string> NamesOf(const std::vector<LibraryChart>& charts) {
    std::set<std::string> names;
    for (const LibraryChart& c : charts) names.insert(c.birth.name);
    return names;
}

// Folding lowercases the text and drops the marks from Latin letters, and ß becomes a single "s".
// Cyrillic stays unchanged, and a lone invalid UTF-8 byte passes through as it is instead of
// failing the fold.
TEST(SearchText, FoldsCaseAndAccents) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Jos\u00E9 SMITH", "jose smith"},
        {"\u015Aiv\u0101 \u1E5Ai\u1E63i", "siva risi"},  // transliterated Sanskrit
        {"M\u00FCnchen, Gro\u00DF", "munchen, gros"},
        {"\u0416\u0443\u043A", "\u0416\u0443\u043A"},  // other scripts stay as they are
        {"bad \xC3 byte", "bad \xC3 byte"},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

// Each test gets its own scratch folder and a fresh library file within it.
class LibraryTest : public ::testing::Test {
protected:
    ScratchFolder scratch_{"vantaro_library"};
    std::string path_ = scratch_.File("library.sqlite");
};

// The tree nests the files two folders deep, so collection must walk subfolders. The expected
// birth count is 3 single-chart files (sample.vto, pune.tlv, chart.csv) plus one per record of the
// quick-chart file and of the handheld database. Those two counts are read through their own
// readers rather than fixed here.
TEST_F(LibraryTest, ImportsEveryKindOfFileAndRefusesTheDamagedOnes) {
    const fs::path tree = scratch_.path() / "charts";
    fs::create_directories(tree / "clients" / "old");
    const fs::path valid = DataFolder() / "valid";
    fs::copy_file(valid / "vto" / "sample.vto", tree / "sample.vto");
    fs::copy_file(valid / "tlv" / "pune.tlv", tree / "clients" / "pune.tlv");
    fs::copy_file(valid / "qck" / "charts.qck", tree / "clients" / "charts.qck");
    fs::copy_file(valid / "pdb" / "RoventaDB_pdb.pdb", tree / "clients" / "old" / "RoventaDB_pdb.pdb");
    const fs::path broken = DataFolder() / "broken";
    fs::copy_file(broken / "vto" / "month_13.vto", tree / "clients" / "month_13.vto");
    fs::copy_file(broken / "tlv" / "cut_after_place.tlv", tree / "old_cut.tlv");
    fs::copy_file(broken / "pdb" / "wrong_name.pdb", tree / "clients" / "old" / "wrong_name.pdb");
    {
        // The CSV chart is written with FormatCsvLine, so the import reads the export's own format
        // back. The block closes each stream, flushing the files, before CollectBirths reads the
        // folder.
        const ChartRecord chart = Cast(Birth("Csv Chart", 1975, 3, 4, 23, 50, -330, -4633, 1720));
        std::ofstream(tree / "chart.csv") << FormatCsvLine(chart) << "\r\n";
        // A date with month 13 and day 45, which the CSV reader must refuse.
        std::ofstream(tree / "bad.csv") << "name,,13/45/1990,10:00\r\n";
        std::ofstream(tree / "notes.txt") << "not a chart";
    }

    std::vector<ImportRefusal> refused;
    const std::vector<SourcedBirth> births = CollectBirths({tree.string()}, refused);
    const size_t quickRecords = ListQuickRecords((tree / "clients" / "charts.qck").string()).value.size();
    const size_t handheldRecords =
        ListHandheldNames((tree / "clients" / "old" / "RoventaDB_pdb.pdb").string()).value.size();
    ASSERT_GT(quickRecords, 0U);
    ASSERT_GT(handheldRecords, 0U);
    EXPECT_EQ(births.size(), 3 + quickRecords + handheldRecords);

    // Each damaged file is refused with its reader's own message; the text
    // file of the folder is passed over.
    std::map<std::string, std::string> reasons;
    // Refusals are keyed by file name alone. The four expected are month_13.vto, old_cut.tlv,
    // wrong_name.pdb and bad.csv; notes.txt is not among them.
    for (const ImportRefusal& r : refused) reasons[fs::path(r.file).filename().string()] = r.reason;
    ASSERT_EQ(reasons.size(), 4U);
    for (const char* name : {"clients/month_13.vto", "old_cut.tlv"}) {
        const std::string file = (tree / name).string();
        // The expected reason is whatever ReadBirthDataFile reports for the same file, so this
        // check follows that reader's wording.
        EXPECT_EQ(reasons[fs::path(file).filename().string()], ReadBirthDataFile(file).status.Text()) << name;
    }
    EXPECT_EQ(reasons["wrong_name.pdb"], "Not A Roventa Database");
    // For a CSV file it is enough that the reason names the failing line.
    EXPECT_NE(reasons["bad.csv"].find("line 1"), std::string::npos) << reasons["bad.csv"];

    // The CSV line comes back as the birth it was written from, to its minute.
    const auto csv = std::find_if(births.begin(), births.end(),
                                  [](const SourcedBirth& b) { return b.birth.name == "Csv Chart"; });
    ASSERT_NE(csv, births.end());
    // Year, month and day packed as yyyymmdd: 1975-03-04 gives 19750304.
    EXPECT_EQ(csv->birth.year * 10000 + csv->birth.month * 100 + csv->birth.day, 19750304);
    EXPECT_EQ(csv->birth.hour * 60 + csv->birth.minute, 23 * 60 + 50);
    EXPECT_EQ(csv->birth.longitude, -4633);
    EXPECT_EQ(csv->birth.zoneOffset, -330);

    auto library = OpenLibrary(path_);
    // Into an empty library every collected birth is new.
    const auto first = library->Import(births, ChartSettings{});
    ASSERT_TRUE(first.ok()) << first.status.Text();
    EXPECT_EQ(first.value.imported, static_cast<int>(births.size()));
    EXPECT_EQ(first.value.duplicates, 0);

    // The same tree again: every chart is a duplicate.
    const auto again = library->Import(births, ChartSettings{});
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value.imported, 0);
    EXPECT_EQ(again.value.duplicates, static_cast<int>(births.size()));

    LibrarySearch everything;
    // A limit of 0 is used for every whole-answer count and search in these tests.
    everything.limit = 0;
    EXPECT_EQ(library->Count(everything).value, static_cast<int>(births.size()));
    const auto sample = library->Search(Query([&](LibrarySearch& q) { q.name = "jose"; }));
    ASSERT_EQ(sample.value.size(), 1U);  // "José Smith" of the .vto file, accent and case ignored
    EXPECT_EQ(sample.value[0].source, (tree / "sample.vto").string());
}

TEST_F(LibraryTest, EachFilterFindsTheChartsWhosePositionsMatch) {
    // 120 random births are imported on two threads. Each case's expected names come from casting
    // the same births here and applying the case's rule to their positions, so the library's
    // stored fields are checked against the chart computation itself.
    const std::vector<SourcedBirth> births = RandomBirths(120, 45);
    auto library = OpenLibrary(path_);
    LibraryTaskControl twoThreads;
    twoThreads.threads = 2;
    ASSERT_TRUE(library->Import(births, ChartSettings{}, twoThreads).ok());

    std::vector<ChartRecord> charts;
    charts.reserve(births.size());
    for (const SourcedBirth& b : births) charts.push_back(Cast(b.birth));
    // The moment of the dasha case, as a day number for 1 June 1995.
    const double at = DayNumber(6, 1, 1995);

    struct Case {
        const char* what;
        LibrarySearch search;
        std::function<bool(const ChartRecord&)> matches;
    };
    // The sign is a position divided by 1800, giving 0 for Aries to 11. Index 0 is the lagna, 1
    // the Sun, 2 the Moon, 3 Mars, 6 Jupiter and 7 Saturn, as the case names show. The Moon's
    // nakshatra is its position divided by 800.
    const auto sign = [](const ChartRecord& c, int body) { return c.positions[static_cast<size_t>(body)] / 1800; };
    // The name and text filters match a folded substring, so "7" finds "Chart 7", "Chart 17" and
    // "Chart 70". "F CHART 1" matches only places, since no name contains "of". The "_" in
    // "chart_1" is matched only as itself, so it finds no name, as all of them hold a space there.
    const Case cases[] = {
        {"lagna Leo", Query([&](LibrarySearch& q) { q.lagna = 4; }),
         [&](const ChartRecord& c) { return sign(c, 0) == 4; }},
        {"Moon in Taurus", Query([&](LibrarySearch& q) { q.moonSign = 1; }),
         [&](const ChartRecord& c) { return sign(c, 2) == 1; }},
        {"Moon in Rohini", Query([&](LibrarySearch& q) { q.moonNakshatra = 3; }),
         [&](const ChartRecord& c) { return c.positions[2] / 800 == 3; }},
        {"Saturn in Aquarius", Query([&](LibrarySearch& q) {
             // bodyInSign pairs are {body, sign}: Saturn in sign 10, Aquarius.
             q.bodyInSign = {{7, 10}};
         }),
         [&](const ChartRecord& c) { return sign(c, 7) == 10; }},
        {"Saturn in the 10th", Query([&](LibrarySearch& q) {
             // bodyInHouse pairs are {body, house}, with houses counted 1..12 from the lagna's
             // sign. For example, Saturn in sign 1 with lagna 4 gives (1 - 4 + 12) % 12 + 1 = 10.
             q.bodyInHouse = {{7, 10}};
         }),
         [&](const ChartRecord& c) { return (sign(c, 7) - sign(c, 0) + 12) % 12 + 1 == 10; }},
        {"Sun in the 1st and Mars in Aries", Query([&](LibrarySearch& q) {
             // Two filters set at once must both hold. The Sun in the 1st means it shares the
             // lagna's sign.
             q.bodyInSign = {{3, 0}};
             q.bodyInHouse = {{1, 1}};
         }),
         [&](const ChartRecord& c) { return sign(c, 3) == 0 && sign(c, 1) == sign(c, 0); }},
        {"born 1950..1979", Query([&](LibrarySearch& q) {
             // Birth dates are yyyymmdd numbers, and both bounds are inclusive.
             q.bornFrom = 19500101;
             q.bornTo = 19791231;
         }),
         [&](const ChartRecord& c) { return c.year >= 1950 && c.year <= 1979; }},
        {"Jupiter mahadasha on 1 June 1995", Query([&](LibrarySearch& q) {
             // Lord 6 is Jupiter, asked for at the day number `at`.
             q.dashaLord = 6;
             q.dashaAt = at;
         }),
         [&](const ChartRecord& c) {
             // Only births on or before the date are expected. Their running mahadasha comes from
             // PeriodAt, with a cycle length from the chart's dasha year.
             return c.dayNumber <= at && PeriodAt(at, c.dashaStart, c.firstDashaLord, c.dashaTable,
                                                  DashaCycleDays(DashaYearDays(c.dashaYear)))
                                                 .mahaLord == 6;
         }},
        {"name with 7", Query([&](LibrarySearch& q) { q.name = "7"; }),
         [&](const ChartRecord& c) { return c.name.find('7') != std::string::npos; }},
        {"name or place with \"f chart 1\"", Query([&](LibrarySearch& q) { q.text = "F CHART 1"; }),
         [&](const ChartRecord& c) { return c.place.find("of Chart 1") != std::string::npos; }},
        {"a wildcard of a pattern is a letter", Query([&](LibrarySearch& q) { q.name = "chart_1"; }),
         [&](const ChartRecord&) { return false; }},
    };
    for (const Case& c : cases) {
        LibrarySearch search = c.search;
        // A copy with no limit, so the whole answer is compared.
        search.limit = 0;
        std::set<std::string> expected;
        for (const ChartRecord& chart : charts) {
            if (c.matches(chart)) expected.insert(chart.name);
        }
        const auto found = library->Search(search);
        ASSERT_TRUE(found.ok()) << found.status.Text();
        // Births after the date only: the library answers for the running
        // period from the start of the birth mahadasha on.
        std::set<std::string> got = NamesOf(found.value);
        if (c.search.dashaLord) {
            std::erase_if(got, [&](const std::string& name) {
                // The names are unique, so this finds the one chart of the returned name; each
                // returned name is one of these births.
                const auto it = std::find_if(charts.begin(), charts.end(),
                                             [&](const ChartRecord& r) { return r.name == name; });
                return it->dayNumber > at;
            });
        }
        EXPECT_EQ(got, expected) << c.what;
        // Count must agree with the size of the whole Search answer for the same filters.
        EXPECT_EQ(library->Count(search).value, static_cast<int>(found.value.size())) << c.what;
        // A page holds the first charts by name of the whole answer, and
        // counts all of them.
        for (const int limit : {1, 7}) {
            // A limit of 1 and a limit of 7 give pages shorter than most answers, so the page's
            // total must still count the whole answer.
            LibrarySearch paged = c.search;
            paged.limit = limit;
            const auto page = library->Find(paged);
            ASSERT_TRUE(page.ok()) << page.status.Text();
            EXPECT_EQ(page.value.total, static_cast<int>(found.value.size())) << c.what;
            std::vector<int64_t> want;
            std::vector<int64_t> have;
            for (size_t i = 0; i < found.value.size() && i < static_cast<size_t>(limit); ++i) {
                // The page must hold the first `limit` ids of the full Search answer, in the same
                // order.
                want.push_back(found.value[i].id);
            }
            for (const LibraryChart& chart : page.value.charts) have.push_back(chart.id);
            EXPECT_EQ(have, want) << c.what << ", the first " << limit;
        }
    }
    // The fields of a row are those of its chart.
    const auto one = library->Search(Query([&](LibrarySearch& q) {
        // With 120 births only "Chart 17" holds this text, and charts[17] is its cast because the
        // names follow the index.
        q.name = "Chart 17";
        q.limit = 1;
    }));
    ASSERT_EQ(one.value.size(), 1U);
    const ChartRecord& chart = charts[17];
    EXPECT_EQ(one.value[0].lagna, sign(chart, 0));
    // Row signs are indexed by body from 1 to 9, and the lagna is held separately.
    for (size_t body = 1; body < 10; ++body) EXPECT_EQ(one.value[0].signs[body], sign(chart, static_cast<int>(body)));
    // The pada is the remainder within the nakshatra divided by 200, plus one. A Moon at 2950
    // gives 2950 % 800 = 550, 550 / 200 = 2, so pada 3.
    EXPECT_EQ(one.value[0].moonPada, chart.positions[2] % 800 / 200 + 1);
}

TEST_F(LibraryTest, TagsRemovalAndKeepingASavedChart) {
    auto library = OpenLibrary(path_);
    ASSERT_TRUE(library->Import(RandomBirths(5, 7), ChartSettings{}).ok());
    // A tag is added to chart 2. Adding it again in another letter case still answers true but
    // keeps the one tag, as the check of its tags below shows.
    EXPECT_TRUE(library->AddTag(2, "Client").value);
    EXPECT_TRUE(library->AddTag(2, "client").value);  // tags ignore letter case
    EXPECT_TRUE(library->AddTag(3, "family").value);
    // No chart has id 99, so no tag is added.
    EXPECT_FALSE(library->AddTag(99, "family").value);
    auto clients = library->Search(Query([&](LibrarySearch& q) { q.tag = "CLIENT"; }));
    ASSERT_EQ(clients.value.size(), 1U);
    EXPECT_EQ(clients.value[0].id, 2);
    // The tag keeps the spelling it was first added with.
    EXPECT_EQ(clients.value[0].tags, std::vector<std::string>{"Client"});
    EXPECT_TRUE(library->RemoveTag(2, "client").value);
    EXPECT_TRUE(library->Search(Query([&](LibrarySearch& q) { q.tag = "client"; })).value.empty());

    // Removal answers true only while the chart exists. Removing it also drops its tags, so the
    // "family" search finds nothing.
    EXPECT_TRUE(library->Remove(3).value);
    EXPECT_FALSE(library->Remove(3).value);
    EXPECT_FALSE(library->Chart(3).ok());
    EXPECT_TRUE(library->Search(Query([&](LibrarySearch& q) { q.tag = "family"; })).value.empty());

    // A chart saved again with a changed time updates its own row; a new
    // chart is added.
    BirthData changed = library->Chart(4).value.birth;
    // The hour moves by six, and timeOfDay is recomputed from it so the birth's parts agree before
    // it is kept.
    changed.hour = (changed.hour + 6) % 24;
    changed.timeOfDay = (changed.hour * 60 + changed.minute) * 60 + changed.second;
    // With an id, Keep updates that row: the id stays 4, an empty source keeps "random", and the
    // lagna is derived again from the new time.
    const auto kept = library->Keep(changed, "", ChartSettings{}, 4);
    ASSERT_TRUE(kept.ok()) << kept.status.Text();
    EXPECT_EQ(kept.value, 4);
    EXPECT_EQ(library->Chart(4).value.birth.hour, changed.hour);
    EXPECT_EQ(library->Chart(4).value.source, "random");
    EXPECT_EQ(library->Chart(4).value.lagna, Cast(changed).positions[0] / 1800);
    const auto added = library->Keep(Birth("New", 1980, 1, 2, 3, 4, 0, 0, 0), "/home/new.vto", ChartSettings{});
    ASSERT_TRUE(added.ok());
    // The same birth kept again without an id returns the id of its existing row instead of adding
    // one.
    EXPECT_EQ(library->Keep(Birth("New", 1980, 1, 2, 3, 4, 0, 0, 0), "", ChartSettings{}).value, added.value);
    LibrarySearch all;
    all.limit = 0;
    // 5 imported, less 1 removed, plus 1 new gives 5.
    EXPECT_EQ(library->Count(all).value, 5);

    const auto stats = library->Stats();
    ASSERT_TRUE(stats.ok());
    EXPECT_EQ(stats.value.charts, 5);
    // Stats holds one entry for each of the 27 nakshatras.
    EXPECT_EQ(stats.value.nakshatras.size(), 27U);
}

TEST_F(LibraryTest, OtherSettingsDeriveTheChartsAgain) {
    const std::vector<SourcedBirth> births = RandomBirths(30, 3);
    auto library = OpenLibrary(path_);
    ASSERT_TRUE(library->Import(births, ChartSettings{}).ok());
    ChartSettings other;
    other.ayanamsha = 3;
    other.meanNode = true;
    EXPECT_EQ(library->StaleCount(ChartSettings{}).value, 0);
    // StaleCount counts the charts derived with settings other than those given: none under the
    // import's settings, and all 30 under the changed ones.
    EXPECT_EQ(library->StaleCount(other).value, 30);
    // Refresh answers with the number of charts it derived again, after which none is stale.
    EXPECT_EQ(library->Refresh(other).value, 30);
    EXPECT_EQ(library->StaleCount(other).value, 0);
    const auto row = library->Search(Query([&](LibrarySearch& q) { q.name = "Chart 12"; }));
    ASSERT_FALSE(row.value.empty());
    const ChartRecord cast = Cast(births[12].birth, other);
    // The refreshed row must agree with a cast under the new settings, for body 8 and for the
    // Moon's nakshatra.
    EXPECT_EQ(row.value[0].signs[8], cast.positions[8] / 1800);
    EXPECT_EQ(row.value[0].moonNakshatra, cast.positions[2] / 800);
}

TEST_F(LibraryTest, CancelledImportAddsNothing) {
    auto library = OpenLibrary(path_);
    std::atomic<bool> cancel{false};
    int calls = 0;
    LibraryTaskControl control;
    control.progress = [&](int, int) {
        // The cancel flag is raised from the second progress report, so the import stops partway.
        // The result is still ok and marked cancelled, yet none of its charts is kept.
        if (++calls == 2) cancel = true;
    };
    control.cancel = &cancel;
    const auto result = library->Import(RandomBirths(2000, 1), ChartSettings{}, control);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.value.cancelled);
    LibrarySearch all;
    all.limit = 0;
    EXPECT_EQ(library->Count(all).value, 0);
}

// Runs SQLite's integrity check on a connection of its own and returns its first row, "ok" for a
// sound file. It returns "no answer" when no row comes back.
std::string IntegrityOf(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    std::string result = sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                                          : "no answer";
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

TEST_F(LibraryTest, AKillDuringTheImportLeavesTheLibraryAsItWas) {
    {
        // The block closes this library before the fork, so the child opens a connection of its
        // own rather than inheriting one across fork.
        auto library = OpenLibrary(path_);
        ASSERT_TRUE(library->Import(RandomBirths(10, 2), ChartSettings{}).ok());
    }
    // The pipe lets the parent wait until the child reports that 2000 charts are done before
    // killing it.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child imports a large batch and says when the first part is
        // written, then goes on until it is killed.
        close(pipeEnds[0]);
        auto opened = ChartLibrary::Open(path_);
        if (!opened.ok()) _exit(3);
        bool told = false;
        LibraryTaskControl control;
        control.progress = [&](int done, int) {
            // The child writes a single byte, and only once, however many progress reports follow.
            if (!told && done >= 2000) {
                told = true;
                const char c = 'w';
                (void)!write(pipeEnds[1], &c, 1);
            }
        };
        opened.value->Import(RandomBirths(40000, 9), ChartSettings{}, control);
        // _exit leaves the child without running the test framework's exit handlers, which belong
        // to the parent.
        _exit(0);
    }
    // Closing the write end makes the read return 0 if the child ends without writing, so the
    // assertion fails instead of the test hanging.
    close(pipeEnds[1]);
    char c = 0;
    ASSERT_EQ(read(pipeEnds[0], &c, 1), 1);
    // SIGKILL stops the child mid-write with no chance to clean up, and WIFSIGNALED confirms it
    // died of the signal rather than finishing.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The file is sound and still holds exactly the first 10 charts, so none of the killed batch
    // was kept. A later import then succeeds and brings the count to 30.
    EXPECT_EQ(IntegrityOf(path_), "ok");
    auto library = OpenLibrary(path_);
    LibrarySearch all;
    all.limit = 0;
    EXPECT_EQ(library->Count(all).value, 10);
    const auto more = library->Import(RandomBirths(20, 4), ChartSettings{});
    ASSERT_TRUE(more.ok()) << more.status.Text();
    EXPECT_EQ(library->Count(all).value, 30);
}

// The first schema as the first release wrote it, with one chart.
constexpr const char* kFirstSchema =
    "CREATE TABLE migrations(version INTEGER PRIMARY KEY, applied TEXT NOT NULL);"
    "CREATE TABLE charts(id INTEGER PRIMARY KEY, name TEXT NOT NULL, place TEXT NOT NULL, notes TEXT NOT NULL,"
    " year INTEGER NOT NULL, month INTEGER NOT NULL, day INTEGER NOT NULL, hour INTEGER NOT NULL,"
    " minute INTEGER NOT NULL, second INTEGER NOT NULL, zone_hours INTEGER NOT NULL, zone_minutes INTEGER NOT NULL,"
    " zone_offset INTEGER NOT NULL, zone_name TEXT NOT NULL, longitude INTEGER NOT NULL, latitude INTEGER NOT NULL,"
    " source TEXT NOT NULL, born INTEGER NOT NULL, name_key TEXT NOT NULL, place_key TEXT NOT NULL,"
    " derived_with TEXT NOT NULL, lagna INTEGER NOT NULL, sign_1 INTEGER NOT NULL, sign_2 INTEGER NOT NULL,"
    " sign_3 INTEGER NOT NULL, sign_4 INTEGER NOT NULL, sign_5 INTEGER NOT NULL, sign_6 INTEGER NOT NULL,"
    " sign_7 INTEGER NOT NULL, sign_8 INTEGER NOT NULL, sign_9 INTEGER NOT NULL, house_1 INTEGER NOT NULL,"
    " house_2 INTEGER NOT NULL, house_3 INTEGER NOT NULL, house_4 INTEGER NOT NULL, house_5 INTEGER NOT NULL,"
    " house_6 INTEGER NOT NULL, house_7 INTEGER NOT NULL, house_8 INTEGER NOT NULL, house_9 INTEGER NOT NULL,"
    " moon_nakshatra INTEGER NOT NULL);"
    "CREATE UNIQUE INDEX charts_birth ON charts"
    " (name, year, month, day, hour, minute, second, zone_offset, longitude, latitude);"
    "CREATE INDEX charts_born ON charts(born); CREATE INDEX charts_lagna ON charts(lagna);"
    "CREATE INDEX charts_moon_sign ON charts(sign_2); CREATE INDEX charts_moon_nakshatra ON charts(moon_nakshatra);"
    "CREATE TABLE tags(chart_id INTEGER NOT NULL REFERENCES charts(id) ON DELETE CASCADE,"
    " tag TEXT NOT NULL COLLATE NOCASE, PRIMARY KEY(chart_id, tag)) WITHOUT ROWID;"
    "CREATE INDEX tags_tag ON tags(tag);"
    "INSERT INTO migrations VALUES(1, '2026-01-01 00:00:00');"
    "INSERT INTO charts VALUES(1, 'Old Friend', 'Pune', '', 1990, 6, 15, 5, 45, 12, -5, -30, -330, 'IST', -4431,"
    " 1111, '/charts/old.vto', 19900615, 'old friend', 'pune', 'ayanamsha=1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
    " 1, 1, 1, 1, 1, 1, 1, 1, 1, 0);"
    "INSERT INTO tags VALUES(1, 'friends');"
    "PRAGMA user_version = 1;";

// sqlite3_exec runs every statement of `sql` in order. A failed ASSERT returns only from this
// helper, so callers continue after it.
void WriteDatabase(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(LibraryTest, TheFirstSchemaIsMigrated) {
    // Opens a library written in the first schema, whose migrations table records version 1 only.
    WriteDatabase(path_, kFirstSchema);
    auto library = OpenLibrary(path_);
    ASSERT_TRUE(library);
    {
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT group_concat(version) FROM migrations", -1, &stmt, nullptr);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        // Opening applies the later steps, so the migrations table lists 1, 2 and 3.
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "1,2,3");
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    // The old row is derived again, now with its mahadashas.
    EXPECT_EQ(library->StaleCount(ChartSettings{}).value, 1);
    EXPECT_EQ(library->Refresh(ChartSettings{}).value, 1);
    const auto old = library->Chart(1);
    ASSERT_TRUE(old.ok());
    EXPECT_EQ(old.value.tags, std::vector<std::string>{"friends"});
    const ChartRecord cast = Cast(old.value.birth);
    EXPECT_EQ(old.value.lagna, cast.positions[0] / 1800);
    const double at = DayNumber(1, 1, 2000);
    const int lord =
        PeriodAt(at, cast.dashaStart, cast.firstDashaLord, cast.dashaTable, DashaCycleDays(DashaYearDays(2))).mahaLord;
    EXPECT_EQ(library
                  ->Search(Query([&](LibrarySearch& q) {
                      q.dashaLord = lord;
                      q.dashaAt = at;
                  }))
                  .value.size(),
              1U);
    EXPECT_EQ(library
                  ->Search(Query([&](LibrarySearch& q) {
                      // With nine lords numbered 0..8, (lord + 1) % 9 is always a different lord,
                      // which must find nothing.
                      q.dashaLord = (lord + 1) % 9;
                      q.dashaAt = at;
                  }))
                  .value.size(),
              0U);
}

// The second schema as the second release brought the first one to it, its
// chart derived with the third ayanamsha and the mean node.
constexpr const char* kSecondSchemaStep =
    "ALTER TABLE charts ADD COLUMN moon_pada INTEGER NOT NULL DEFAULT 1;"
    "ALTER TABLE charts ADD COLUMN dasha_start REAL NOT NULL DEFAULT 0;"
    "ALTER TABLE charts ADD COLUMN first_lord INTEGER NOT NULL DEFAULT 0;"
    "CREATE TABLE mahadashas(chart_id INTEGER NOT NULL REFERENCES charts(id) ON DELETE CASCADE,"
    " lord INTEGER NOT NULL, start_day REAL NOT NULL, end_day REAL NOT NULL,"
    " PRIMARY KEY(lord, start_day, chart_id)) WITHOUT ROWID;"
    "CREATE INDEX mahadashas_chart ON mahadashas(chart_id);"
    "INSERT INTO migrations VALUES(2, '2026-06-01 00:00:00');"
    "UPDATE charts SET lagna = 4, sign_7 = 1, house_7 = 10;"
    "PRAGMA user_version = 2;";
// The index of names and places, which the second step gained after its
// first libraries were written.
constexpr const char* kNamesIndex = "CREATE INDEX charts_names ON charts(name_key, place_key);";

// The library of the second schema, opened: its chart as it was, found
// through the search index.
void MigratedSecondSchema(const std::string& path, const ChartSettings& third) {
    // The library's settings are read from its rows' derived_with key, which the caller set to
    // `third`. They must come back equal, with nothing stale under them.
    auto library = OpenLibrary(path);
    ASSERT_TRUE(library);
    // The chart is not derived again: the library's settings are its own.
    const auto settings = library->DerivedSettings();
    ASSERT_TRUE(settings.ok() && settings.value);
    EXPECT_EQ(*settings.value, third);
    EXPECT_EQ(library->StaleCount(third).value, 0);
    // Its fields are found through the search index: Saturn in Taurus is in
    // the 10th from a Leo lagna.
    const auto found = library->Find(Query([](LibrarySearch& q) {
        q.lagna = 4;
        q.bodyInHouse = {{7, 10}};
        q.bornFrom = 19900101;
    }));
    ASSERT_TRUE(found.ok()) << found.status.Text();
    EXPECT_EQ(found.value.total, 1);
    ASSERT_EQ(found.value.charts.size(), 1U);
    EXPECT_EQ(found.value.charts[0].birth.name, "Old Friend");
    EXPECT_EQ(found.value.charts[0].tags, std::vector<std::string>{"friends"});
    // House 9 for Saturn finds nothing, so the house filter matches the stored house, not any
    // house.
    EXPECT_EQ(library->Count(Query([](LibrarySearch& q) { q.bodyInHouse = {{7, 9}}; })).value, 0);
    EXPECT_EQ(IntegrityOf(path), "ok");
}

TEST_F(LibraryTest, TheSecondSchemaIsMigratedKeepingItsSettings) {
    ChartSettings third;
    third.ayanamsha = 3;
    third.meanNode = true;
    // Both kinds of second-schema file are opened, with and without the names index, and each must
    // migrate alike.
    for (const bool namesIndex : {true, false}) {
        SCOPED_TRACE(namesIndex ? "with the index of names" : "without the index of names");
        const std::string path = scratch_.File(namesIndex ? "named.sqlite" : "unnamed.sqlite");
        const std::string sql = std::string(kFirstSchema) + kSecondSchemaStep + (namesIndex ? kNamesIndex : "") +
                                "UPDATE charts SET derived_with = '" + DerivedSettingsKey(third) + "';";
        WriteDatabase(path, sql.c_str());
        MigratedSecondSchema(path, third);
    }
}

TEST_F(LibraryTest, TheLibraryKeepsTheSettingsItsChartsAreDerivedWith) {
    ChartSettings other;
    other.ayanamsha = 3;
    other.dashaYear = kDashaYear360;
    auto library = OpenLibrary(path_);
    // A library that has never held a chart has no settings.
    EXPECT_FALSE(library->DerivedSettings().value);  // never held a chart
    // The first charts give the library their settings; charts added with
    // others do not change them, deriving them all again does.
    ASSERT_TRUE(library->Import(RandomBirths(3, 5), ChartSettings{}).ok());
    EXPECT_EQ(library->DerivedSettings().value, ChartSettings{});
    // A chart kept with other settings leaves the library's settings as they were.
    ASSERT_TRUE(library->Keep(RandomBirths(1, 6)[0].birth, "", other).ok());
    EXPECT_EQ(library->DerivedSettings().value, ChartSettings{});
    // Only the 3 charts derived under the defaults are derived again; the one kept with `other`
    // already matches.
    EXPECT_EQ(library->Refresh(other).value, 3);
    EXPECT_EQ(library->DerivedSettings().value, other);
    // An emptied library takes the settings of its next charts.
    for (const int64_t id : library->AllIds().value) ASSERT_TRUE(library->Remove(id).value);
    ASSERT_TRUE(library->Import(RandomBirths(2, 7), ChartSettings{}).ok());
    EXPECT_EQ(library->DerivedSettings().value, ChartSettings{});

    // Every text of the settings reads back as the settings it was made of.
    ChartSettings precise;
    precise.ephemeris = kPreciseEphemeris;
    precise.preciseAyanamsha.sweMode = kUserSiderealMode;
    precise.preciseAyanamsha.epochJulianDay = 2415020.5;
    precise.preciseAyanamsha.epochDegrees = 22.460148;
    precise.ayanamshaOffset = -125;
    for (const ChartSettings& s : {ChartSettings{}, other, precise}) {
        // Each key must read back as equal settings, including the precise ayanamsha's fields and
        // a negative offset.
        EXPECT_EQ(SettingsOfDerivedKey(DerivedSettingsKey(s)), s) << DerivedSettingsKey(s);
    }
    // An empty key, keys missing fields, a non-number value and a trailing extra field are all
    // refused.
    for (const char* key : {"", "ayanamsha=1", "ayanamsha=x;offset=0",
                            "ayanamsha=1;offset=0;node=true;ephemeris=0;"
                            "mode=-1;epoch=0;at=0;year=1;more"}) {
        EXPECT_FALSE(SettingsOfDerivedKey(key)) << key;
    }
}

TEST_F(LibraryTest, FilesThatAreNotThisLibraryAreLeftAlone) {
    const struct {
        const char* what;
        std::string content;  // empty: written as a database
        const char* sql;
        const char* message;
    } cases[] = {
        {"text file", "name,date\nnot a database\n", nullptr, "is not a chart library (not a SQLite database)"},
        {"newer schema", "", "CREATE TABLE charts(id); PRAGMA user_version = 99;", "newer version of the program"},
        {"another program's database", "", "CREATE TABLE invoices(id);", "SQLite database of another program"},
    };
    for (const auto& c : cases) {
        const std::string path = scratch_.File(std::string(c.what) + ".sqlite");
        if (c.sql != nullptr) {
            WriteDatabase(path, c.sql);
        } else {
            std::ofstream(path, std::ios::binary) << c.content;
        }
        // The bytes are read before Open so the test can show that a refused file is left byte for
        // byte as it was.
        const std::string before = [&] {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        const auto opened = ChartLibrary::Open(path);
        ASSERT_FALSE(opened.ok()) << c.what;
        // The status must carry the case's wording, which tells a non-database, a newer schema and
        // another program's database apart.
        EXPECT_NE(opened.status.Text().find(c.message), std::string::npos) << opened.status.Text();
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before) << c.what;
    }
}

TEST_F(LibraryTest, ALockedLibraryWaitsThenSaysSo) {
    auto library = OpenLibrary(path_);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE on a second connection takes the write lock until its ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The import cannot write, so it fails with a status saying the library is in use.
    const auto result = library->Import(RandomBirths(1, 1), ChartSettings{});
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.status.Text().find("is in use by another program"), std::string::npos) << result.status.Text();
    // Reading goes on meanwhile.
    EXPECT_TRUE(library->Stats().ok());
    // Once the lock is released, the same import succeeds.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(library->Import(RandomBirths(1, 1), ChartSettings{}).ok());
}

}  // namespace
}  // namespace vantaro
