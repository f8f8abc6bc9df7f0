#pragma once

// The chart library: every chart the user keeps, in one SQLite database that
// the window and the command line share.  One row per chart holds the birth
// data as a chart file holds it, the file it came from, its tags, and the
// fields a search needs, derived with the program's own computation: the
// lagna, each body's sign and whole-sign house from the lagna, the Moon's
// nakshatra and pada and the Vimshottari mahadashas.  The derived fields
// remember the settings they were computed with (ayanamsha, ephemeris, node
// and dasha year) and are computed again when asked for with others; the
// library keeps the settings of its charts as its own, so that a program
// without settings of its own derives as the library was derived.
//
// The database is opened in WAL mode with a busy timeout, so that a reader
// and a writer in two programs do not stop each other; every change is one
// transaction, so a program killed while importing leaves the library as it
// was before the import.  The schema carries its version (PRAGMA
// user_version, and one row per step in the migrations table); an older
// library is brought up to date when opened, a newer one is refused.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/birth_data.h"
#include "chart/chart_record.h"
#include "document/file_status.h"

struct sqlite3;

namespace vantaro {

// The schema this program writes; a library of a later one is refused.
inline constexpr int kLibrarySchemaVersion = 3;

// One chart of the library.
struct LibraryChart {
    int64_t id = 0;
    BirthData birth;
    std::string source;  // the file the chart came from, empty when saved from the window
    std::vector<std::string> tags;
    int lagna = 0;  // sign 0..11 of the Ascendant
    // Body 0..9 (the Ascendant, then Sun .. Ketu): sign 0..11 and whole-sign
    // house 1..12 counted from the lagna.
    std::array<int, 10> signs{};
    std::array<int, 10> houses{};
    int moonNakshatra = 0;    // 0..26
    int moonPada = 1;         // 1..4
    double dashaStart = 0.0;  // day number at which the birth mahadasha began
    int firstDashaLord = 0;   // dasha lord 0..8 of the birth mahadasha
};

// What a search asks for; every filter given must hold.
struct LibrarySearch {
    std::string text;             // in the name or the place
    std::string name;             // in the name: any letter case, accents ignored
    std::string place;            // in the place, likewise
    std::optional<int> bornFrom;  // local birth date as YYYYMMDD, inclusive
    std::optional<int> bornTo;
    std::optional<int> lagna;                      // sign 0..11
    std::optional<int> moonSign;                   // sign 0..11
    std::optional<int> moonNakshatra;              // 0..26
    std::vector<std::pair<int, int>> bodyInSign;   // body 1..9, sign 0..11
    std::vector<std::pair<int, int>> bodyInHouse;  // body 1..9, house 1..12
    // The mahadasha lord (0..8, dasha order) running at a day number.
    std::optional<int> dashaLord;
    double dashaAt = 0.0;
    std::string tag;
    int limit = 100;  // 0: no limit
};

// The charts a search finds: the first `limit` of them by name, and how
// many there are in all.
struct LibraryFound {
    std::vector<LibraryChart> charts;
    int total = 0;
};

struct LibraryCount {
    int key = 0;  // a sign 0..11 or a nakshatra 0..26
    int charts = 0;
};

struct LibraryStats {
    int charts = 0;
    std::vector<LibraryCount> lagnas;      // all 12 signs
    std::vector<LibraryCount> moonSigns;   // all 12 signs
    std::vector<LibraryCount> nakshatras;  // all 27
};

// A file (or a record of one) the import could not take, with the reader's
// own message.
struct ImportRefusal {
    std::string file;
    std::string reason;
};

struct ImportSummary {
    int imported = 0;
    int duplicates = 0;
    std::vector<ImportRefusal> refused;
    bool cancelled = false;  // nothing was added
};

// A birth to import, with the file (and record) it comes from.
struct SourcedBirth {
    BirthData birth;
    std::string source;
};

// Progress and stopping of a long task: `progress(done, total)` is called
// from the calling thread now and then; a true `cancel` makes the task stop
// and leave the library as it was.
struct LibraryTaskControl {
    std::function<void(int done, int total)> progress;
    const std::atomic<bool>* cancel = nullptr;
    int threads = 0;  // threads deriving the charts; 0: one per core
};

// The derived fields of a chart, computed with the program's chart
// computation; false when the ephemeris cannot compute the birth moment.
bool DeriveLibraryChart(const BirthData& birth, const ChartSettings& settings, LibraryChart& chart);

// The settings the derived fields depend on, as a text stored with them.
std::string DerivedSettingsKey(const ChartSettings& settings);
// The settings of such a text (the others at their defaults); none for a
// text this program does not write.
std::optional<ChartSettings> SettingsOfDerivedKey(const std::string& key);

// The births of files and folders (folders recursively): .vto, .tlv, every
// record of a .qck and .pdb file, every line of a CSV file.  A file that
// cannot be read, or a record of one, goes into `refused` with the reader's
// message; the files of a folder that are not chart files are passed over, a
// file named on its own that is not one is refused.
std::vector<SourcedBirth> CollectBirths(const std::vector<std::string>& paths, std::vector<ImportRefusal>& refused);

class ChartLibrary {
public:
    // Opens the library at `path`, creating it (and its folder) when absent.
    // Refuses, with a message, a file that is not a SQLite database or holds
    // a library of a newer schema, never writing to it; brings an older
    // schema up to date.
    static FileResult<std::shared_ptr<ChartLibrary>> Open(const std::string& path);

    ChartLibrary(const ChartLibrary&) = delete;
    ChartLibrary& operator=(const ChartLibrary&) = delete;
    ~ChartLibrary();

    const std::string& path() const { return path_; }

    // Adds the births in one transaction, the derived fields computed in
    // parallel and written by the calling thread.  A birth of the same name,
    // moment and place as a chart of the library (or an earlier one of the
    // same import) counts as a duplicate; a birth the ephemeris cannot
    // compute is refused.  Cancelled, nothing is added.
    FileResult<ImportSummary> Import(const std::vector<SourcedBirth>& births, const ChartSettings& settings,
                                     const LibraryTaskControl& control = {});

    // Keeps one chart: updates the row `id` when given and present, else the
    // row of the same name, moment and place, else adds one.  The chart's id.
    FileResult<int64_t> Keep(const BirthData& birth, const std::string& source, const ChartSettings& settings,
                             std::optional<int64_t> id = std::nullopt);

    // Charts whose derived fields were computed with other settings than
    // `settings`, and computing them again (one transaction).
    FileResult<int> StaleCount(const ChartSettings& settings);
    FileResult<int> Refresh(const ChartSettings& settings, const LibraryTaskControl& control = {});

    // The settings the library's charts are derived with: those of its
    // first charts, then of the last time they were all derived again.
    // None for a library that has never held a chart.
    FileResult<std::optional<ChartSettings>> DerivedSettings();

    // The charts a search finds, the first `limit` by name, with their
    // count, in one reading.
    FileResult<LibraryFound> Find(const LibrarySearch& search);
    FileResult<std::vector<LibraryChart>> Search(const LibrarySearch& search);
    // The number of charts a search finds, without its limit.
    FileResult<int> Count(const LibrarySearch& search);
    FileResult<LibraryChart> Chart(int64_t id);
    FileResult<std::vector<int64_t>> AllIds();

    // False in `value` when there is no chart `id`.
    FileResult<bool> Remove(int64_t id);
    FileResult<bool> AddTag(int64_t id, const std::string& tag);
    FileResult<bool> RemoveTag(int64_t id, const std::string& tag);

    FileResult<LibraryStats> Stats();

private:
    ChartLibrary(std::string path, sqlite3* db);
    FileStatus Failure(const std::string& what) const;
    FileStatus Execute(const char* sql);
    FileStatus Migrate();
    // Whether the library holds no chart.
    FileResult<bool> Empty();
    // Records the settings of the derived fields; `replace` false keeps
    // those already recorded.
    FileStatus NoteDerivedWith(const std::string& key, bool replace);

    std::string path_;
    sqlite3* db_ = nullptr;
};

// The library of the user's own data folder,
// $XDG_DATA_HOME/Vantaro/library.sqlite (~/.local/share/Vantaro/ without
// XDG_DATA_HOME); the one of earlier versions, in .../vantaro/, while it is
// the only one.
std::string DefaultLibraryPath();

}  // namespace vantaro
