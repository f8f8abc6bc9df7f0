/*
 * Keeps birth charts in a SQLite database, each with fields derived from its birth data under a
 * set of chart settings: signs, whole-sign houses, the Moon's nakshatra and pada, and two cycles
 * of mahadashas in their own table. Open checks the file, switches to WAL and runs the schema
 * steps before any other call; every write then runs in one immediate transaction that is rolled
 * back whole on failure or cancel. Import and Refresh derive births on worker threads through
 * DeriveInOrder while the calling thread writes them in input order. The key of the settings used
 * is stored with each chart and once for the library, so stale charts can be counted and derived
 * again. Searches build one WHERE clause from the query and read the narrow search index first,
 * fetching whole rows only for the page shown.
 */
#include "library/chart_library.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>
#include <thread>

#include "base/file_access.h"
#include "casting/compute_chart.h"
#include "chart/dasha.h"
#include "document/birth_data_check.h"
#include "document/chart_files.h"
#include "document/csv_import.h"
#include "document/handheld_db.h"
#include "document/quick_chart.h"
#include "engine/swiss_ephemeris.h"
#include "library/search_text.h"

namespace vantaro {
namespace {

// The busy timeout given to SQLite, and the time quoted in the locked message: 5000 ms reads as "5
// seconds".
constexpr int kBusyMilliseconds = 5000;
// Births 0..255 are chunk 0, 256..511 chunk 1, and so on; a chunk is the unit both of work taken
// by a thread and of progress reported.
constexpr size_t kChunk = 256;  // births derived by a worker at a time
// The largest page of a search found by one reading of the search index;
// a larger one is read in order from the charts.
constexpr size_t kLargestPage = 5000;

// The steps of the schema, one per version: step i brings a library of
// version i to version i + 1.  A step is never changed once released; a
// change of the schema is a new step.
constexpr const char* kMigrations[] = {
    // 1: the charts, their derived fields and tags.
    "CREATE TABLE migrations(version INTEGER PRIMARY KEY, applied TEXT NOT NULL);"
    "CREATE TABLE charts("
    " id INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL, place TEXT NOT NULL, notes TEXT NOT NULL,"
    " year INTEGER NOT NULL, month INTEGER NOT NULL, day INTEGER NOT NULL,"
    " hour INTEGER NOT NULL, minute INTEGER NOT NULL, second INTEGER NOT NULL,"
    " zone_hours INTEGER NOT NULL, zone_minutes INTEGER NOT NULL, zone_offset INTEGER NOT NULL,"
    " zone_name TEXT NOT NULL, longitude INTEGER NOT NULL, latitude INTEGER NOT NULL,"
    " source TEXT NOT NULL, born INTEGER NOT NULL, name_key TEXT NOT NULL, place_key TEXT NOT NULL,"
    " derived_with TEXT NOT NULL, lagna INTEGER NOT NULL,"
    " sign_1 INTEGER NOT NULL, sign_2 INTEGER NOT NULL, sign_3 INTEGER NOT NULL, sign_4 INTEGER NOT NULL,"
    " sign_5 INTEGER NOT NULL, sign_6 INTEGER NOT NULL, sign_7 INTEGER NOT NULL, sign_8 INTEGER NOT NULL,"
    " sign_9 INTEGER NOT NULL,"
    " house_1 INTEGER NOT NULL, house_2 INTEGER NOT NULL, house_3 INTEGER NOT NULL, house_4 INTEGER NOT NULL,"
    " house_5 INTEGER NOT NULL, house_6 INTEGER NOT NULL, house_7 INTEGER NOT NULL, house_8 INTEGER NOT NULL,"
    " house_9 INTEGER NOT NULL, moon_nakshatra INTEGER NOT NULL);"
    "CREATE UNIQUE INDEX charts_birth ON charts"
    " (name, year, month, day, hour, minute, second, zone_offset, longitude, latitude);"
    "CREATE INDEX charts_born ON charts(born);"
    "CREATE INDEX charts_lagna ON charts(lagna);"
    "CREATE INDEX charts_moon_sign ON charts(sign_2);"
    "CREATE INDEX charts_moon_nakshatra ON charts(moon_nakshatra);"
    "CREATE TABLE tags(chart_id INTEGER NOT NULL REFERENCES charts(id) ON DELETE CASCADE,"
    " tag TEXT NOT NULL COLLATE NOCASE, PRIMARY KEY(chart_id, tag)) WITHOUT ROWID;"
    "CREATE INDEX tags_tag ON tags(tag);",
    // 2: the Moon's pada, the mahadashas and the index of names and places;
    // the charts already kept are derived again.
    "ALTER TABLE charts ADD COLUMN moon_pada INTEGER NOT NULL DEFAULT 1;"
    "ALTER TABLE charts ADD COLUMN dasha_start REAL NOT NULL DEFAULT 0;"
    "ALTER TABLE charts ADD COLUMN first_lord INTEGER NOT NULL DEFAULT 0;"
    "CREATE TABLE mahadashas(chart_id INTEGER NOT NULL REFERENCES charts(id) ON DELETE CASCADE,"
    " lord INTEGER NOT NULL, start_day REAL NOT NULL, end_day REAL NOT NULL,"
    " PRIMARY KEY(lord, start_day, chart_id)) WITHOUT ROWID;"
    "CREATE INDEX mahadashas_chart ON mahadashas(chart_id);"
    // The names and places alone, so that a search for text in them reads
    // this narrow index instead of every whole row.
    "CREATE INDEX charts_names ON charts(name_key, place_key);"
    "UPDATE charts SET derived_with = '';",
    // 3: every field a search filters on, and the name it sorts by, in one
    // narrow index that a search reads alone (the row of a chart is read
    // only when it is shown), led by the birth date for a date range; it
    // replaces the indexes of one field each.  The settings the library's
    // charts are derived with, so that every program reading it derives
    // with the same ones.
    // A library of the second schema may lack the index of names and
    // places, which came later to that step.
    "DROP INDEX IF EXISTS charts_born; DROP INDEX IF EXISTS charts_lagna; DROP INDEX IF EXISTS charts_moon_sign;"
    "DROP INDEX IF EXISTS charts_moon_nakshatra; DROP INDEX IF EXISTS charts_names;"
    "CREATE INDEX charts_search ON charts(born, lagna, sign_1, sign_2, sign_3, sign_4, sign_5, sign_6, sign_7,"
    " sign_8, sign_9, moon_nakshatra, name_key, place_key);"
    "CREATE TABLE library_state(name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
    "INSERT INTO library_state(name, value) SELECT 'derived_with', derived_with FROM charts"
    " WHERE derived_with <> '' GROUP BY derived_with ORDER BY count(*) DESC, derived_with LIMIT 1;",
};
// Migrate runs kMigrations[step] for every step below the version it reads, so a new step without
// a raised version, or the reverse, fails to compile.
static_assert(static_cast<int>(std::size(kMigrations)) == kLibrarySchemaVersion);

// The mahadashas kept per chart: two cycles of nine from the start of the
// birth mahadasha, 240 years of dasha time.
constexpr int kKeptCycles = 2;

// The longest mahadasha kept, days: Venus's 20 years of the longest dasha
// year, and a day for the rounding of its bounds to whole days.  A
// mahadasha running at a moment began less than this before it, which keeps
// the search for one to a narrow range of its index.
constexpr double kLongestMahadashaDays = [] {
    double longest = 0.0;
    for (const DashaYearChoice& choice : kDashaYearChoices) longest = std::max(longest, choice.days);
    // For example, if the longest year choice were 365.25 days, the bound would be 20 × 365.25 + 1
    // = 7306 days.
    return 20.0 * longest + 1.0;
}();

// Owns one prepared statement and finalizes it when destroyed; a failed prepare leaves it null, so
// callers check ok() before stepping.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        // The persistent flag tells SQLite the statement will be reused many times; -1 reads the
        // SQL up to its terminating NUL.
        if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
            stmt_ = nullptr;
        }
    }
    // Not copyable, so that each statement is finalized exactly once.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }

    bool ok() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

    void Bind(int i, int64_t v) { sqlite3_bind_int64(stmt_, i, v); }
    void Bind(int i, int v) { sqlite3_bind_int(stmt_, i, v); }
    void Bind(int i, double v) { sqlite3_bind_double(stmt_, i, v); }
    void Bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the string may change or be
        // destroyed right after binding; the explicit length keeps any embedded NUL bytes.
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(stmt_); }
    // Clearing the bindings as well as resetting means a parameter not bound again reads as NULL
    // instead of keeping the previous row's value.
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    int Int(int column) const { return sqlite3_column_int(stmt_, column); }
    int64_t Int64(int column) const { return sqlite3_column_int64(stmt_, column); }
    double Double(int column) const { return sqlite3_column_double(stmt_, column); }
    std::string Text(int column) const {
        // The text pointer is taken before the byte count, the order SQLite asks for so that the
        // count matches that text; a NULL column gives an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                               : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::string LibraryMessage(const std::string& path, const std::string& problem) {
    return "The chart library \"" + path + "\" " + problem;
}

// The date as one integer whose order is date order: 5 March 1987 gives 19870305, which the search
// index and the born range filters compare.
int BornKey(const BirthData& birth) { return birth.year * 10000 + birth.month * 100 + birth.day; }

// True when the path can serve as a library: missing (exists is then false), an empty regular
// file, or a file whose first 16 bytes are the SQLite header; false for a folder, another kind of
// file or any other content. A failing filesystem call reads as missing or empty, through the
// ignored error code.
bool IsSqliteFile(const std::string& path, bool& exists) {
    std::error_code error;
    exists = std::filesystem::exists(path, error);
    if (!exists) return true;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    if (std::filesystem::file_size(path, error) == 0) return true;  // SQLite takes an empty file as a new database
    std::ifstream file(path, std::ios::binary);
    char header[16] = {};
    file.read(header, sizeof header);
    // The 16 bytes compared include the literal's terminating NUL, which the SQLite header holds
    // as its sixteenth byte.
    return file.gcount() == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0;
}

// The columns written for a chart, in the order of kChartColumns.
constexpr const char* kChartColumns =
    "name, place, notes, year, month, day, hour, minute, second, zone_hours, zone_minutes, zone_offset,"
    " zone_name, longitude, latitude, source, born, name_key, place_key, derived_with, lagna,"
    " sign_1, sign_2, sign_3, sign_4, sign_5, sign_6, sign_7, sign_8, sign_9,"
    " house_1, house_2, house_3, house_4, house_5, house_6, house_7, house_8, house_9,"
    " moon_nakshatra, moon_pada, dasha_start, first_lord";
// Counted from kChartColumns: three texts, nine integers, eight more fields up to lagna (21), nine
// signs (30), nine houses (39) and four Moon and dasha fields (43); BindChart must bind exactly
// this many.
constexpr int kChartColumnCount = 43;

// Binds a chart to parameters 1..kChartColumnCount.
void BindChart(Statement& s, const LibraryChart& c, const std::string& settingsKey) {
    const BirthData& b = c.birth;
    int i = 1;
    s.Bind(i++, b.name);
    s.Bind(i++, b.place);
    s.Bind(i++, b.notes);
    // Parameters 4 to 12, in the column order year through zone_offset.
    for (const int v : {b.year, b.month, b.day, b.hour, b.minute, b.second, b.zoneHours, b.zoneMinutes, b.zoneOffset}) {
        s.Bind(i++, v);
    }
    s.Bind(i++, b.zoneName);
    s.Bind(i++, b.longitude);
    s.Bind(i++, b.latitude);
    s.Bind(i++, c.source);
    // The date key and the folded name and place are computed here, so the search index can filter
    // on them without reading the row.
    s.Bind(i++, BornKey(b));
    s.Bind(i++, FoldForSearch(b.name));
    s.Bind(i++, FoldForSearch(b.place));
    // The settings key marks how this row was derived; StaleCount and Refresh pick rows by
    // comparing it.
    s.Bind(i++, settingsKey);
    s.Bind(i++, c.lagna);
    // Entries 1..9 only: entry 0 of signs is the lagna, bound once above, and its house is always
    // 1.
    for (int body = 1; body <= 9; ++body) s.Bind(i++, c.signs[static_cast<size_t>(body)]);
    for (int body = 1; body <= 9; ++body) s.Bind(i++, c.houses[static_cast<size_t>(body)]);
    s.Bind(i++, c.moonNakshatra);
    s.Bind(i++, c.moonPada);
    s.Bind(i++, c.dashaStart);
    s.Bind(i++, c.firstDashaLord);
}

// The columns read for a chart, in the order ReadChart takes them.
constexpr const char* kReadColumns =
    "c.id, c.name, c.place, c.notes, c.year, c.month, c.day, c.hour, c.minute, c.second, c.zone_hours,"
    " c.zone_minutes, c.zone_offset, c.zone_name, c.longitude, c.latitude, c.source, c.lagna,"
    " c.sign_1, c.sign_2, c.sign_3, c.sign_4, c.sign_5, c.sign_6, c.sign_7, c.sign_8, c.sign_9,"
    " c.moon_nakshatra, c.moon_pada, c.dasha_start, c.first_lord,"
    " (SELECT group_concat(tag, char(31)) FROM (SELECT tag FROM tags WHERE chart_id = c.id ORDER BY tag))";

// Reads the columns by position in the order of kReadColumns, id first and tags last; houses are
// not read back but recomputed from signs, so sign 4 with lagna 10 gives (4 − 10 + 12) % 12 + 1 =
// 7.
LibraryChart ReadChart(const Statement& s) {
    LibraryChart c;
    int i = 0;
    c.id = s.Int64(i++);
    BirthData& b = c.birth;
    b.name = s.Text(i++);
    b.place = s.Text(i++);
    b.notes = s.Text(i++);
    for (int* v :
         {&b.year, &b.month, &b.day, &b.hour, &b.minute, &b.second, &b.zoneHours, &b.zoneMinutes, &b.zoneOffset}) {
        *v = s.Int(i++);
    }
    // The time of day is no column of its own; it is rebuilt from the hour, minute and second.
    b.timeOfDay = TimeOfDaySeconds(b.hour, b.minute, b.second);
    b.zoneName = s.Text(i++);
    b.longitude = s.Int(i++);
    b.latitude = s.Int(i++);
    c.source = s.Text(i++);
    c.lagna = s.Int(i++);
    // Entry 0 stands for the lagna itself, which always lies in house 1.
    c.signs[0] = c.lagna;
    c.houses[0] = 1;
    for (size_t body = 1; body <= 9; ++body) {
        c.signs[body] = s.Int(i++);
        c.houses[body] = (c.signs[body] - c.lagna + 12) % 12 + 1;
    }
    c.moonNakshatra = s.Int(i++);
    c.moonPada = s.Int(i++);
    c.dashaStart = s.Double(i++);
    c.firstDashaLord = s.Int(i++);
    // The tags arrive sorted and joined by char(31); a chart with none yields NULL, read as an
    // empty string and so an empty list.
    const std::string tags = s.Text(i++);
    size_t start = 0;
    while (start < tags.size()) {
        size_t end = tags.find('\x1f', start);
        if (end == std::string::npos) end = tags.size();
        c.tags.push_back(tags.substr(start, end - start));
        // Moves past the separator; after the last tag end equals the size, start goes beyond it
        // and the loop ends.
        start = end + 1;
    }
    return c;
}

// The WHERE clause of a search and the values it binds, in order.
struct Filter {
    // Three parallel vectors with one slot per placeholder, in the order added: each slot holds
    // its value in one vector and a dummy in the other, so slot i binds parameter i + 1.
    std::string where;
    std::vector<std::string> texts;  // bound as text where the value is a string
    std::vector<double> numbers;     // otherwise
    std::vector<bool> isText;

    // The first clause opens the WHERE and later ones join with AND: adding "a" then "b" gives "
    // WHERE a AND b".
    void Add(const std::string& clause) { where += (where.empty() ? " WHERE " : " AND ") + clause; }
    void Number(double v) {
        numbers.push_back(v);
        texts.emplace_back();
        isText.push_back(false);
    }
    void Text(std::string v) {
        texts.push_back(std::move(v));
        numbers.push_back(0.0);
        isText.push_back(true);
    }
    void BindAll(Statement& s) const {
        for (size_t i = 0; i < isText.size(); ++i) {
            if (isText[i]) {
                s.Bind(static_cast<int>(i) + 1, texts[i]);
            } else {
                // Every number is bound as a double, including integer fields such as lagna;
                // SQLite compares 5.0 equal to the stored integer 5.
                s.Bind(static_cast<int>(i) + 1, numbers[i]);
            }
        }
    }
};

// Each field set in the search adds one clause; a search with none gives an empty WHERE and
// matches every chart.
Filter FilterOf(const LibrarySearch& q) {
    Filter f;
    // The names and places are kept folded (FoldForSearch), so the text
    // folded the same way is found by its bytes.
    if (!q.text.empty()) {
        // The folded text is pushed twice because this clause has two placeholders.
        f.Add("(instr(c.name_key, ?) > 0 OR instr(c.place_key, ?) > 0)");
        f.Text(FoldForSearch(q.text));
        f.Text(FoldForSearch(q.text));
    }
    if (!q.name.empty()) {
        f.Add("instr(c.name_key, ?) > 0");
        f.Text(FoldForSearch(q.name));
    }
    if (!q.place.empty()) {
        f.Add("instr(c.place_key, ?) > 0");
        f.Text(FoldForSearch(q.place));
    }
    // Compared with the YYYYMMDD key, so bornFrom and bornTo are taken in that form, and both ends
    // are inclusive.
    if (q.bornFrom) {
        f.Add("c.born >= ?");
        f.Number(*q.bornFrom);
    }
    if (q.bornTo) {
        f.Add("c.born <= ?");
        f.Number(*q.bornTo);
    }
    if (q.lagna) {
        f.Add("c.lagna = ?");
        f.Number(*q.lagna);
    }
    if (q.moonSign) {
        f.Add("c.sign_2 = ?");
        f.Number(*q.moonSign);
    }
    if (q.moonNakshatra) {
        f.Add("c.moon_nakshatra = ?");
        f.Number(*q.moonNakshatra);
    }
    for (const auto& [body, sign] : q.bodyInSign) {
        // A body outside 1..9 is skipped, which also keeps the column name built into the SQL to
        // sign_1 through sign_9.
        if (body < 1 || body > 9) continue;
        f.Add("c.sign_" + std::to_string(body) + " = ?");
        f.Number(sign);
    }
    // The whole-sign house from the body's sign and the lagna, both in the
    // search index.
    for (const auto& [body, house] : q.bodyInHouse) {
        if (body < 1 || body > 9) continue;
        // Sign 3 with lagna 11 gives (3 − 11 + 12) % 12 + 1 = 5, the fifth house.
        f.Add("(c.sign_" + std::to_string(body) + " - c.lagna + 12) % 12 + 1 = ?");
        f.Number(house);
    }
    if (q.dashaLord) {
        f.Add(
            "c.id IN (SELECT chart_id FROM mahadashas WHERE lord = ? AND start_day <= ? AND start_day > ? AND "
            "end_day > ?)");
        f.Number(*q.dashaLord);
        f.Number(q.dashaAt);
        // A mahadasha runs at dashaAt when it starts at or before it and ends after it; the lower
        // bound on start_day lets SQLite scan one range of the (lord, start_day) key, and drops
        // none running then, since none lasts kLongestMahadashaDays.
        f.Number(q.dashaAt - kLongestMahadashaDays);
        f.Number(q.dashaAt);
    }
    if (!q.tag.empty()) {
        // The tag column compares without case, so "Family" finds charts tagged "family".
        f.Add("c.id IN (SELECT chart_id FROM tags WHERE tag = ?)");
        f.Text(q.tag);
    }
    return f;
}

}  // namespace

// Every setting that changes the derived columns, printed in a fixed format: the epoch day with
// six decimals and its degrees with nine. Two settings with the same key are taken to derive
// alike.
std::string DerivedSettingsKey(const ChartSettings& s) {
    char key[200];
    std::snprintf(key, sizeof key, "ayanamsha=%d;offset=%d;node=%s;ephemeris=%d;mode=%d;epoch=%.6f;at=%.9f;year=%d",
                  s.ayanamsha, s.ayanamshaOffset, s.meanNode ? "mean" : "true", s.ephemeris, s.preciseAyanamsha.sweMode,
                  s.preciseAyanamsha.epochJulianDay, s.preciseAyanamsha.epochDegrees, s.dashaYear);
    return key;
}

// Parses a key in the format of DerivedSettingsKey; %n records how much was consumed, so any
// trailing text is refused. Settings absent from the key keep the defaults of ChartSettings.
std::optional<ChartSettings> SettingsOfDerivedKey(const std::string& key) {
    ChartSettings s;
    char node[8] = {};
    int consumed = 0;
    // %n does not count as a conversion, hence eight.
    if (std::sscanf(key.c_str(), "ayanamsha=%d;offset=%d;node=%4[a-z];ephemeris=%d;mode=%d;epoch=%lf;at=%lf;year=%d%n",
                    &s.ayanamsha, &s.ayanamshaOffset, node, &s.ephemeris, &s.preciseAyanamsha.sweMode,
                    &s.preciseAyanamsha.epochJulianDay, &s.preciseAyanamsha.epochDegrees, &s.dashaYear,
                    &consumed) != 8 ||
        static_cast<size_t>(consumed) != key.size()) {
        return std::nullopt;
    }
    // Only "mean" sets a mean node; any other word reads as true here and is then refused below
    // unless it was "true".
    s.meanNode = std::strcmp(node, "mean") == 0;
    // Only a key this program writes: read back, it must give itself again.
    if (DerivedSettingsKey(s) != key) return std::nullopt;
    return s;
}

// Copies the birth and the settings into one record, fills the time of day and zone offset from
// their parts, casts it and reduces the positions: 1800 units to a sign, 800 to a nakshatra, 200
// to a pada. False when ComputeChart fails; callers then report PreciseMomentFailure.
bool DeriveLibraryChart(const BirthData& birth, const ChartSettings& settings, LibraryChart& chart) {
    ChartRecord record;
    static_cast<BirthData&>(record) = birth;
    static_cast<ChartSettings&>(record) = settings;
    record.timeOfDay = TimeOfDaySeconds(birth.hour, birth.minute, birth.second);
    record.zoneOffset = ZoneOffsetFromParts(birth.zoneHours, birth.zoneMinutes);
    // The transit half of the record is not kept: it is cast for the birth
    // moment, so that the clock is never read.
    PresentMoment moment;
    moment.valid = true;
    moment.year = birth.year;
    moment.month = birth.month;
    moment.day = birth.day;
    // The hour of the present moment is held to 23 at most, even when the birth's hour is larger.
    moment.hour = std::min(birth.hour, 23);
    moment.minute = birth.minute;
    moment.second = birth.second;
    if (!ComputeChart(record, moment)) return false;
    // Taken from the record instead of the birth, so it carries the time of day and zone offset
    // filled in above.
    chart.birth = static_cast<const BirthData&>(record);
    chart.lagna = record.positions[0] / 1800;
    // Body 0 is the lagna, which lands in house 1 by the same formula.
    for (size_t body = 0; body < 10; ++body) {
        chart.signs[body] = record.positions[body] / 1800;
        chart.houses[body] = (chart.signs[body] - chart.lagna + 12) % 12 + 1;
    }
    chart.moonNakshatra = record.positions[2] / 800;
    // A position of 5000 gives sign 2, nakshatra 6 and pada (5000 % 800) / 200 + 1 = 2.
    chart.moonPada = record.positions[2] % 800 / 200 + 1;
    chart.dashaStart = record.dashaStart;
    chart.firstDashaLord = record.firstDashaLord;
    return true;
}

// Reads each path, walking folders recursively, and sorts each file by its extension or kind;
// every birth read is returned with a source label (the path, or path#n for one of several
// records), and every file or record that fails goes into refused with its message. One bad record
// does not stop the others of its file.
std::vector<SourcedBirth> CollectBirths(const std::vector<std::string>& paths, std::vector<ImportRefusal>& refused) {
    namespace fs = std::filesystem;
    std::vector<SourcedBirth> births;
    const auto readFile = [&](const std::string& path, bool named) {
        std::string extension = fs::path(path).extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (extension == ".csv") {
            FileResult<std::vector<BirthData>> lines = ReadCsvCharts(path);
            if (!lines.ok()) {
                refused.push_back({path, lines.status.Text()});
                return;
            }
            // A CSV file of one row keeps the bare path as its source; with several, rows are
            // numbered from 1: "a.csv#1", "a.csv#2".
            const bool several = lines.value.size() > 1;
            for (size_t i = 0; i < lines.value.size(); ++i) {
                births.push_back({std::move(lines.value[i]), several ? path + "#" + std::to_string(i + 1) : path});
            }
            return;
        }
        switch (ChartFileKindOf(path)) {
            case ChartFileKind::kVto:
            case ChartFileKind::kTlv: {
                FileResult<BirthData> birth = ReadBirthDataFile(path);
                if (birth.ok()) {
                    births.push_back({std::move(birth.value), path});
                } else {
                    refused.push_back({path, birth.status.Text()});
                }
                return;
            }
            case ChartFileKind::kQuickChart: {
                const FileBytes file = ReadWholeFile(path);
                if (file.error != FileError::kNone) {
                    refused.push_back(
                        {path, CannotReadMessage("QuickChart file", path, FileErrorProblem(file.error, file.detail))});
                    return;
                }
                const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
                // Every line from SplitTextLines is counted, so #n and the line in a message name
                // the line in the file even after refused lines.
                int line = 0;
                for (const std::string_view record : SplitTextLines(text)) {
                    ++line;
                    const FileResult<QuickRecord> parsed = ParseQuickLine(record);
                    if (!parsed.ok()) {
                        refused.push_back(
                            {path, CannotReadMessage("QuickChart file", path,
                                                     "line " + std::to_string(line) + ": " + parsed.status.Text())});
                        continue;
                    }
                    BirthData birth = BirthDataFromQuickRecord(parsed.value);
                    // A line that parses but whose values fall outside the birth ranges is refused
                    // with its line number, and the rest of the file still reads.
                    if (const std::string problem = BirthDataRangeProblem(birth); !problem.empty()) {
                        refused.push_back({path, CannotReadMessage("QuickChart file", path,
                                                                   "line " + std::to_string(line) + ": " + problem)});
                        continue;
                    }
                    births.push_back({std::move(birth), path + "#" + std::to_string(line)});
                }
                return;
            }
            case ChartFileKind::kHandheld: {
                const FileBytes file = ReadWholeFile(path);
                if (file.error != FileError::kNone) {
                    refused.push_back({path, "Couldn't open:\n," + path});
                    return;
                }
                const FileResult<std::vector<std::string>> names = ParseHandheldNames(file.bytes, path);
                if (!names.ok()) {
                    refused.push_back({path, names.status.Text()});
                    return;
                }
                // Records are parsed by their index from 0 and labelled from 1.
                for (size_t i = 0; i < names.value.size(); ++i) {
                    FileResult<BirthData> birth = ParseHandheldRecord(file.bytes, path, static_cast<int>(i));
                    if (birth.ok()) {
                        births.push_back({std::move(birth.value), path + "#" + std::to_string(i + 1)});
                    } else {
                        refused.push_back({path, birth.status.Text()});
                    }
                }
                return;
            }
            case ChartFileKind::kUnknown: break;
        }
        // Only a path given directly is refused for an unknown kind; files of unknown kind found
        // inside a folder are passed over without a message.
        if (named) {
            refused.push_back({path, CannotReadMessage("chart file", path,
                                                       "its kind is not known (the extension must be .vto, .tlv, "
                                                       ".qck, .pdb or .csv)")});
        }
    };
    for (const std::string& path : paths) {
        std::error_code error;
        if (fs::is_directory(path, error)) {
            // Sorted, so that an import reads a tree in the same order every time.
            std::vector<std::string> files;
            // Subfolders that cannot be read are skipped instead of ending the walk.
            fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, error);
            if (error) {
                refused.push_back({path, CannotReadMessage("folder", path, error.message())});
                continue;
            }
            // Advancing with an error code means a failure ends the walk, keeping the files found
            // so far, where ++ would throw.
            for (const fs::recursive_directory_iterator end; it != end; it.increment(error)) {
                if (error) break;
                if (it->is_regular_file(error)) files.push_back(it->path().string());
            }
            std::sort(files.begin(), files.end());
            for (const std::string& file : files) readFile(file, false);
        } else {
            readFile(path, true);
        }
    }
    return births;
}

// The library lives under XDG_DATA_HOME when that is absolute, else under HOME/.local/share, or
// /tmp/.local/share when HOME is unset or empty: with HOME=/home/u and no XDG_DATA_HOME,
// /home/u/.local/share/Vantaro/library.sqlite.
std::string DefaultLibraryPath() {
    namespace fs = std::filesystem;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is to be ignored, as the base directory
    // rules say.
    const fs::path data = xdg != nullptr && *xdg == '/'
                              ? fs::path(xdg)
                              : fs::path(home != nullptr && *home != '\0' ? home : "/tmp") / ".local" / "share";
    const fs::path library = data / "Vantaro" / "library.sqlite";
    // A library kept by earlier versions in the folder of lower-case name
    // goes on being used where it is, as long as there is none at the
    // present place.
    const fs::path earlier = data / "vantaro" / "library.sqlite";
    std::error_code error;
    // The lower-case folder is used only while the present one has no library; once that exists,
    // the earlier one is no longer read.
    if (!fs::exists(library, error) && fs::is_regular_file(earlier, error)) return earlier.string();
    return library.string();
}

// Takes ownership of the handle even after a failed open, so the destructor always closes it.
ChartLibrary::ChartLibrary(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

// sqlite3_close_v2 accepts a null handle, and defers the close while statements are still
// unfinalized.
ChartLibrary::~ChartLibrary() { sqlite3_close_v2(db_); }

// Turns the connection's last error into a message: busy or locked get a message with the timeout
// in seconds, any other error the SQLite text after "could not <what>".
FileStatus ChartLibrary::Failure(const std::string& what) const {
    const int code = sqlite3_errcode(db_);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        return FileStatus::Failure(LibraryMessage(path_, "is in use by another program, which kept it locked for " +
                                                             std::to_string(kBusyMilliseconds / 1000) +
                                                             " seconds; try again later."));
    }
    return FileStatus::Failure(LibraryMessage(path_, "could not " + what + ": " + sqlite3_errmsg(db_) + "."));
}

// Runs one or more statements in one call; SQLite's own error text is freed unread, since Failure
// takes the message from the connection.
FileStatus ChartLibrary::Execute(const char* sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    sqlite3_free(error);
    return rc == SQLITE_OK ? FileStatus::Success() : Failure("be written");
}

FileResult<std::shared_ptr<ChartLibrary>> ChartLibrary::Open(const std::string& path) {
    using Result = FileResult<std::shared_ptr<ChartLibrary>>;
    bool exists = false;
    if (!IsSqliteFile(path, exists)) {
        return Result::Failure(
            LibraryMessage(path, "is not a chart library (not a SQLite database); it was left as it is."));
    }
    if (!exists) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, error);
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Made before rc is checked, so that a handle returned by a failed open is still closed, and
    // Failure can read its error.
    std::shared_ptr<ChartLibrary> library(new ChartLibrary(path, db));
    if (rc != SQLITE_OK) return Result::Failure(library->Failure("be opened"));
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    // Plain result codes, so that sqlite3_errcode returns SQLITE_BUSY or SQLITE_LOCKED as such for
    // Failure to compare.
    sqlite3_extended_result_codes(db, 0);

    int schema = 0;
    int tableCount = 0;
    {
        // Finalized before the journal mode changes: a statement left open
        // keeps a read transaction.
        Statement version(db, "PRAGMA user_version");
        if (!version.ok() || version.Step() != SQLITE_ROW) return Result::Failure(library->Failure("be read"));
        schema = version.Int(0);
        Statement tables(db, "SELECT count(*) FROM sqlite_master");
        if (!tables.ok() || tables.Step() != SQLITE_ROW) return Result::Failure(library->Failure("be read"));
        tableCount = tables.Int(0);
    }
    // A newer schema is refused before anything is written to the file.
    if (schema > kLibrarySchemaVersion) {
        return Result::Failure(LibraryMessage(
            path, "was written by a newer version of the program (schema " + std::to_string(schema) +
                      ", this one reads up to " + std::to_string(kLibrarySchemaVersion) + "); it was left as it is."));
    }
    // A database of another program is never taken over.
    if (schema == 0 && tableCount != 0) {
        // A new or empty file has neither version nor tables and is taken as a new library,
        // migrated from step 0.
        return Result::Failure(LibraryMessage(
            path, "is a SQLite database of another program, not a chart library; it was left as it is."));
    }
    {
        Statement wal(db, "PRAGMA journal_mode = WAL");
        if (!wal.ok() || wal.Step() != SQLITE_ROW) return Result::Failure(library->Failure("be opened"));
    }
    // Foreign keys are enforced per connection; without them, the cascade that removes a chart's
    // tags and mahadashas when it is deleted would not run.
    for (const char* pragma : {"PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON"}) {
        if (const FileStatus status = library->Execute(pragma); !status.ok()) return Result::Failure(status);
    }
    if (const FileStatus status = library->Migrate(); !status.ok()) return Result::Failure(status);
    return Result::Success(std::move(library));
}

FileStatus ChartLibrary::Migrate() {
    // The immediate transaction takes the write lock at once, so two programs opening an old
    // library do not both run the steps; all steps and their records commit together or not at
    // all.
    if (FileStatus status = Execute("BEGIN IMMEDIATE"); !status.ok()) return status;
    // Read again inside the transaction: another program may have brought
    // the library up to date meanwhile.
    int schema = 0;
    {
        Statement version(db_, "PRAGMA user_version");
        if (!version.ok() || version.Step() != SQLITE_ROW) {
            FileStatus status = Failure("be read");
            Execute("ROLLBACK");
            return status;
        }
        schema = version.Int(0);
    }
    // A library of version 1 with kLibrarySchemaVersion at 3 runs kMigrations[1] and
    // kMigrations[2], recording versions 2 and 3.
    for (int step = schema; step < kLibrarySchemaVersion; ++step) {
        FileStatus status = Execute(kMigrations[step]);
        if (status.ok()) {
            // Each step records its number in the migrations table and in user_version within the
            // same transaction as the step itself.
            const std::string record = "INSERT INTO migrations(version, applied) VALUES(" + std::to_string(step + 1) +
                                       ", datetime('now'));" + "PRAGMA user_version = " + std::to_string(step + 1);
            status = Execute(record.c_str());
        }
        if (!status.ok()) {
            Execute("ROLLBACK");
            return status;
        }
    }
    return Execute("COMMIT");
}

FileStatus ChartLibrary::NoteDerivedWith(const std::string& key, bool replace) {
    // With replace the key overwrites the one kept; without it, an existing key stays and the new
    // one is written only when none is kept.
    Statement note(db_, replace ? "INSERT OR REPLACE INTO library_state(name, value) VALUES('derived_with', ?)"
                                : "INSERT OR IGNORE INTO library_state(name, value) VALUES('derived_with', ?)");
    if (!note.ok()) return Failure("be written");
    note.Bind(1, key);
    return note.Step() == SQLITE_DONE ? FileStatus::Success() : Failure("be written");
}

FileResult<bool> ChartLibrary::Empty() {
    // EXISTS yields 1 or 0, so exactly one row comes back and the library is empty when it is 0.
    Statement any(db_, "SELECT EXISTS(SELECT 1 FROM charts)");
    if (!any.ok() || any.Step() != SQLITE_ROW) return FileResult<bool>::Failure(Failure("be read"));
    return FileResult<bool>::Success(any.Int(0) == 0);
}

FileResult<std::optional<ChartSettings>> ChartLibrary::DerivedSettings() {
    using Result = FileResult<std::optional<ChartSettings>>;
    Statement state(db_, "SELECT value FROM library_state WHERE name = 'derived_with'");
    if (!state.ok()) return Result::Failure(Failure("be read"));
    const int rc = state.Step();
    // No key kept is success with no settings; a key that does not parse is also success with no
    // settings, through SettingsOfDerivedKey.
    if (rc == SQLITE_DONE) return Result::Success(std::nullopt);
    if (rc != SQLITE_ROW) return Result::Failure(Failure("be read"));
    return Result::Success(SettingsOfDerivedKey(state.Text(0)));
}

namespace {

// The writer's prepared statements of an import or a refresh.
struct ChartWriter {
    // Prepared once per import, keep or refresh and reused for every chart through Reset.
    Statement insert;
    Statement update;
    Statement clearDashas;
    Statement dasha;

    explicit ChartWriter(sqlite3* db)
        : insert(db,
                 [] {
                     std::string sql = std::string("INSERT INTO charts(") + kChartColumns + ") VALUES(";
                     for (int i = 0; i < kChartColumnCount; ++i) sql += i == 0 ? "?" : ", ?";
                     // A chart equal to one already kept under the unique birth index is skipped
                     // without error; Import tells this case apart by sqlite3_changes.
                     return sql + ") ON CONFLICT DO NOTHING";
                 }()),
          update(db,
                 [] {
                     std::string sql = std::string("UPDATE charts SET (") + kChartColumns + ") = (";
                     for (int i = 0; i < kChartColumnCount; ++i) sql += i == 0 ? "?" : ", ?";
                     // The chart's id is the last parameter, number kChartColumnCount + 1 = 44.
                     return sql + ") WHERE id = ?";
                 }()),
          clearDashas(db, "DELETE FROM mahadashas WHERE chart_id = ?"),
          dasha(db, "INSERT OR REPLACE INTO mahadashas(chart_id, lord, start_day, end_day) VALUES(?, ?, ?, ?)") {}

    bool ok() const { return insert.ok() && update.ok() && clearDashas.ok() && dasha.ok(); }

    // The mahadashas of a chart; false on a failed write.  Their bounds are
    // those of the chart's dasha table: whole days from the start of the
    // birth mahadasha, the last one running to the end of the cycle, and the
    // next cycle repeating the first (as the running period is found).
    bool WriteDashas(int64_t id, const LibraryChart& c, const ChartSettings& settings) {
        // Each bound is the sum of the years of the lords before it, in days, rounded to a whole
        // day: 6 years of 365.25 days give floor(2191.5 + 0.5) = 2192.
        const double yearDays = DashaYearDays(settings.dashaYear);
        const double cycle = DashaCycleDays(yearDays);
        std::array<double, 10> bounds{};
        double years = 0.0;
        for (int i = 0; i < 9; ++i) {
            bounds[static_cast<size_t>(i)] = std::floor(years * yearDays + 0.5);
            years += DashaYears((c.firstDashaLord + i) % 9);
        }
        // The last bound is the cycle itself, so the ninth mahadasha ends exactly where the next
        // cycle's first one begins.
        bounds[9] = cycle;
        for (int round = 0; round < kKeptCycles; ++round) {
            // The second round is shifted by one cycle; two rounds write 18 rows per chart.
            const double origin = c.dashaStart + round * cycle;
            for (size_t i = 0; i < 9; ++i) {
                dasha.Bind(1, id);
                dasha.Bind(2, (c.firstDashaLord + static_cast<int>(i)) % 9);
                dasha.Bind(3, origin + bounds[i]);
                dasha.Bind(4, origin + bounds[i + 1]);
                if (dasha.Step() != SQLITE_DONE) return false;
                // Clears the binds before the next row.
                dasha.Reset();
            }
        }
        return true;
    }
};

// A page cache large enough for the pages a large import or refresh
// changes, while it runs: the mahadashas go into their index at every
// place of it, and with the usual small cache each would be written out and
// read again many times over.  The cache shrinks back afterwards.
class LargeWriteCache {
public:
    explicit LargeWriteCache(sqlite3* db) : db_(db) {
        // A negative cache size is in KiB, so -262144 allows 256 MiB; the destructor sets -2000
        // again. Both results are ignored.
        sqlite3_exec(db_, "PRAGMA cache_size = -262144", nullptr, nullptr, nullptr);  // 256 MiB at most
    }
    LargeWriteCache(const LargeWriteCache&) = delete;
    LargeWriteCache& operator=(const LargeWriteCache&) = delete;
    ~LargeWriteCache() { sqlite3_exec(db_, "PRAGMA cache_size = -2000", nullptr, nullptr, nullptr); }

private:
    sqlite3* db_;
};

// One read transaction for the reads of its lifetime, so that they see the
// library as one moment of it while another program writes; declared before
// the statements it covers, so that they are finished before it ends.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3* db) : db_(db) {
        // A plain BEGIN is deferred: the snapshot is taken at the first read. If BEGIN fails, the
        // reads run without it and nothing is committed at the end.
        begun_ = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    ~ReadTransaction() {
        if (begun_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* db_;
    bool begun_ = false;
};

// Derives charts on every core while the calling thread writes them in
// order: `write(i)` is called for i = 0, 1, ... as soon as birth i is
// derived.  False when the writer or `cancel` stopped the work.
bool DeriveInOrder(const std::vector<SourcedBirth>& births, const ChartSettings& settings,
                   const LibraryTaskControl& control, std::vector<LibraryChart>& charts, std::vector<char>& derived,
                   const std::function<bool(size_t)>& write) {
    // Workers take chunks from a shared counter and mark each done under the mutex; the calling
    // thread waits for chunks 0, 1, ... in turn and writes their births, so workers run ahead but
    // writes keep input order. Each slot of charts and derived is filled by one worker and read
    // only after its chunk's mark is seen under the mutex.
    const size_t n = births.size();
    charts.assign(n, LibraryChart{});
    derived.assign(n, 0);
    // 600 births make three chunks: 0..255, 256..511 and 512..599.
    const size_t chunks = (n + kChunk - 1) / kChunk;
    std::vector<char> chunkDone(chunks, 0);
    std::mutex mutex;
    std::condition_variable ready;
    std::atomic<size_t> nextChunk{0};
    std::atomic<bool> stop{false};
    // With no cancel flag the work is never cancelled.
    const auto cancelled = [&] { return control.cancel != nullptr && control.cancel->load(); };

    const auto work = [&] {
        // The stop flag is read only between chunks, so a worker finishes the chunk it holds
        // before it leaves.
        while (!stop.load()) {
            const size_t chunk = nextChunk.fetch_add(1);
            if (chunk >= chunks) return;
            const size_t end = std::min(n, (chunk + 1) * kChunk);
            for (size_t i = chunk * kChunk; i < end; ++i) {
                charts[i].source = births[i].source;
                derived[i] = DeriveLibraryChart(births[i].birth, settings, charts[i]) ? 1 : 0;
            }
            {
                const std::lock_guard<std::mutex> lock(mutex);
                chunkDone[chunk] = 1;
            }
            ready.notify_all();
        }
    };
    // A positive thread count is used as given; otherwise the core count, at least 1 since the
    // library may report 0.
    const unsigned cores = control.threads > 0 ? static_cast<unsigned>(control.threads)
                                               : std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    // Never more threads than chunks; with no births one worker starts and returns at once.
    for (unsigned t = 0; t < std::min<size_t>(cores, std::max<size_t>(chunks, 1)); ++t) workers.emplace_back(work);

    bool completed = true;
    for (size_t chunk = 0; chunk < chunks && completed; ++chunk) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            while (!chunkDone[chunk]) {
                if (cancelled()) break;
                // Waits in slices of 50 ms, so a cancel is seen while a chunk is still being
                // derived.
                ready.wait_for(lock, std::chrono::milliseconds(50));
            }
        }
        if (cancelled()) {
            completed = false;
            break;
        }
        const size_t end = std::min(n, (chunk + 1) * kChunk);
        for (size_t i = chunk * kChunk; i < end; ++i) {
            if (!write(i)) {
                completed = false;
                break;
            }
        }
        // Reported after each chunk as births handled so far: 600 births report 256, 512 and 600
        // of 600.
        if (control.progress) control.progress(static_cast<int>(end), static_cast<int>(n));
    }
    // Workers are stopped and joined before returning, so none touches charts or derived
    // afterwards; chunks not yet taken are never derived.
    stop.store(true);
    for (std::thread& worker : workers) worker.join();
    // A cancel seen after the last chunk was written still reports the work as stopped.
    return completed && !cancelled();
}

}  // namespace

// Prepares the writer, enlarges the cache, opens one write transaction, records the settings key,
// then derives and writes every birth and commits; any failure or cancel rolls all of it back. A
// cancel is success with cancelled set and nothing kept.
FileResult<ImportSummary> ChartLibrary::Import(const std::vector<SourcedBirth>& births, const ChartSettings& settings,
                                               const LibraryTaskControl& control) {
    using Result = FileResult<ImportSummary>;
    ImportSummary summary;
    ChartWriter writer(db_);
    if (!writer.ok()) return Result::Failure(Failure("be written"));
    const LargeWriteCache cache(db_);
    if (FileStatus status = Execute("BEGIN IMMEDIATE"); !status.ok()) return Result::Failure(status);
    const std::string key = DerivedSettingsKey(settings);
    // The first charts of a library give it their settings.
    const FileResult<bool> empty = Empty();
    // An empty library takes these settings as its own; one that already holds charts keeps the
    // key it has.
    if (!empty.ok() || !NoteDerivedWith(key, empty.value).ok()) {
        FileStatus status = empty.ok() ? Failure("be written") : empty.status;
        Execute("ROLLBACK");
        return Result::Failure(status);
    }
    std::vector<LibraryChart> charts;
    std::vector<char> derived;
    FileStatus failure;
    const bool completed = DeriveInOrder(births, settings, control, charts, derived, [&](size_t i) {
        // A birth the ephemeris cannot cast is refused with its source and does not stop the
        // import.
        if (!derived[i]) {
            summary.refused.push_back({births[i].source, PreciseMomentFailure()});
            return true;
        }
        BindChart(writer.insert, charts[i], key);
        const int rc = writer.insert.Step();
        writer.insert.Reset();
        if (rc != SQLITE_DONE) {
            failure = Failure("be written");
            return false;
        }
        // No change means the unique birth index already held this chart: it is counted as a
        // duplicate and gets no mahadashas.
        if (sqlite3_changes(db_) == 0) {
            ++summary.duplicates;
            return true;
        }
        // The insert just added a row, so the last rowid is the new chart's id.
        if (!writer.WriteDashas(sqlite3_last_insert_rowid(db_), charts[i], settings)) {
            failure = Failure("be written");
            return false;
        }
        ++summary.imported;
        return true;
    });
    if (!completed) {
        Execute("ROLLBACK");
        if (!failure.ok()) return Result::Failure(failure);
        ImportSummary cancelled;
        cancelled.cancelled = true;
        return Result::Success(cancelled);
    }
    if (FileStatus status = Execute("COMMIT"); !status.ok()) {
        Execute("ROLLBACK");
        return Result::Failure(status);
    }
    return Result::Success(std::move(summary));
}

// Derives the chart before opening the transaction, then replaces the row with the given id if it
// exists, else a row equal under the birth index, else inserts a new one; its mahadashas are
// cleared and written again. Returns the id written.
FileResult<int64_t> ChartLibrary::Keep(const BirthData& birth, const std::string& source, const ChartSettings& settings,
                                       std::optional<int64_t> id) {
    using Result = FileResult<int64_t>;
    LibraryChart chart;
    if (!DeriveLibraryChart(birth, settings, chart)) return Result::Failure(PreciseMomentFailure());
    chart.source = source;
    ChartWriter writer(db_);
    if (!writer.ok()) return Result::Failure(Failure("be written"));
    if (FileStatus status = Execute("BEGIN IMMEDIATE"); !status.ok()) return Result::Failure(status);
    const auto fail = [&](FileStatus status) {
        Execute("ROLLBACK");
        return Result::Failure(std::move(status));
    };
    if (const FileResult<bool> empty = Empty(); !empty.ok()) {
        return fail(empty.status);
    } else if (FileStatus noted = NoteDerivedWith(DerivedSettingsKey(settings), empty.value); !noted.ok()) {
        return fail(noted);
    }
    std::optional<int64_t> row;
    if (id) {
        Statement exists(db_, "SELECT id FROM charts WHERE id = ?");
        exists.Bind(1, *id);
        if (exists.Step() == SQLITE_ROW) row = *id;
    }
    if (!row) {
        // The same fields as the unique birth index, so a chart that would conflict on insert is
        // updated instead.
        Statement same(db_,
                       "SELECT id FROM charts WHERE name = ? AND year = ? AND month = ? AND day = ? AND hour = ? AND "
                       "minute = ? AND second = ? AND zone_offset = ? AND longitude = ? AND latitude = ?");
        const BirthData& b = chart.birth;
        same.Bind(1, b.name);
        int i = 2;
        for (const int v :
             {b.year, b.month, b.day, b.hour, b.minute, b.second, b.zoneOffset, b.longitude, b.latitude}) {
            same.Bind(i++, v);
        }
        if (same.Step() == SQLITE_ROW) row = same.Int64(0);
    }
    const std::string key = DerivedSettingsKey(settings);
    int64_t written = 0;
    if (row) {
        // A chart opened from the library and saved keeps its source.
        if (source.empty()) {
            Statement old(db_, "SELECT source FROM charts WHERE id = ?");
            old.Bind(1, *row);
            if (old.Step() == SQLITE_ROW) chart.source = old.Text(0);
        }
        // The update rewrites every column, the settings key and source included.
        BindChart(writer.update, chart, key);
        writer.update.Bind(kChartColumnCount + 1, *row);
        if (writer.update.Step() != SQLITE_DONE) return fail(Failure("be written"));
        written = *row;
    } else {
        BindChart(writer.insert, chart, key);
        if (writer.insert.Step() != SQLITE_DONE) return fail(Failure("be written"));
        written = sqlite3_last_insert_rowid(db_);
    }
    // Cleared first because the dasha insert replaces only rows of the same lord and start day;
    // rows of other bounds left from earlier settings would otherwise remain.
    writer.clearDashas.Bind(1, written);
    if (writer.clearDashas.Step() != SQLITE_DONE || !writer.WriteDashas(written, chart, settings)) {
        return fail(Failure("be written"));
    }
    if (FileStatus status = Execute("COMMIT"); !status.ok()) return fail(status);
    return Result::Success(written);
}

FileResult<int> ChartLibrary::StaleCount(const ChartSettings& settings) {
    // Counts the charts derived with other settings, including those that migration step 2 marked
    // with an empty key.
    Statement count(db_, "SELECT count(*) FROM charts WHERE derived_with <> ?");
    if (!count.ok()) return FileResult<int>::Failure(Failure("be read"));
    count.Bind(1, DerivedSettingsKey(settings));
    if (count.Step() != SQLITE_ROW) return FileResult<int>::Failure(Failure("be read"));
    return FileResult<int>::Success(count.Int(0));
}

// Reads every stale chart inside the write transaction, records these settings as the library's,
// derives the charts on the workers and updates each with its mahadashas. Returns how many were
// updated; a cancel rolls back and returns 0.
FileResult<int> ChartLibrary::Refresh(const ChartSettings& settings, const LibraryTaskControl& control) {
    using Result = FileResult<int>;
    const std::string key = DerivedSettingsKey(settings);
    if (FileStatus status = Execute("BEGIN IMMEDIATE"); !status.ok()) return Result::Failure(status);
    std::vector<SourcedBirth> births;
    std::vector<int64_t> ids;
    {
        Statement stale(db_, std::string("SELECT ") + kReadColumns + " FROM charts c WHERE c.derived_with <> ?");
        if (!stale.ok()) {
            Execute("ROLLBACK");
            return Result::Failure(Failure("be read"));
        }
        stale.Bind(1, key);
        int rc = 0;
        while ((rc = stale.Step()) == SQLITE_ROW) {
            LibraryChart chart = ReadChart(stale);
            ids.push_back(chart.id);
            births.push_back({chart.birth, chart.source});
        }
        if (rc != SQLITE_DONE) {
            FileStatus status = Failure("be read");
            Execute("ROLLBACK");
            return Result::Failure(status);
        }
    }
    // Every chart is now derived with these settings, or is about to be.
    if (const FileResult<bool> empty = Empty(); !empty.ok() || !(empty.value || NoteDerivedWith(key, true).ok())) {
        FileStatus status = empty.ok() ? Failure("be written") : empty.status;
        Execute("ROLLBACK");
        return Result::Failure(status);
    }
    // With nothing stale, only the new key is committed.
    if (births.empty()) {
        if (FileStatus status = Execute("COMMIT"); !status.ok()) {
            Execute("ROLLBACK");
            return Result::Failure(status);
        }
        return Result::Success(0);
    }
    ChartWriter writer(db_);
    if (!writer.ok()) {
        Execute("ROLLBACK");
        return Result::Failure(Failure("be written"));
    }
    const LargeWriteCache cache(db_);
    std::vector<LibraryChart> charts;
    std::vector<char> derived;
    FileStatus failure;
    int refreshed = 0;
    const bool completed = DeriveInOrder(births, settings, control, charts, derived, [&](size_t i) {
        // A chart that is not derived keeps its old fields and its old settings key, so it still
        // counts as stale.
        if (!derived[i]) return true;  // kept as it was: the ephemeris cannot cast it with these settings
        BindChart(writer.update, charts[i], key);
        writer.update.Bind(kChartColumnCount + 1, ids[i]);
        const int rc = writer.update.Step();
        writer.update.Reset();
        writer.clearDashas.Bind(1, ids[i]);
        const int cleared = writer.clearDashas.Step();
        writer.clearDashas.Reset();
        if (rc != SQLITE_DONE || cleared != SQLITE_DONE || !writer.WriteDashas(ids[i], charts[i], settings)) {
            failure = Failure("be written");
            return false;
        }
        ++refreshed;
        return true;
    });
    if (!completed) {
        Execute("ROLLBACK");
        if (!failure.ok()) return Result::Failure(failure);
        return Result::Success(0);
    }
    if (FileStatus status = Execute("COMMIT"); !status.ok()) {
        Execute("ROLLBACK");
        return Result::Failure(status);
    }
    return Result::Success(refreshed);
}

// A page of 1 to kLargestPage charts is found by one scan of the search index that keeps the first
// ones by (name, id) in a heap and counts every match; any other limit reads whole rows in order
// and counts separately only when the page is full.
FileResult<LibraryFound> ChartLibrary::Find(const LibrarySearch& search) {
    using Result = FileResult<LibraryFound>;
    const Filter filter = FilterOf(search);
    // The charts found and their count from the same moment of the library.
    const ReadTransaction moment(db_);
    LibraryFound found;
    // A negative limit is read as 0, which means no limit.
    const auto limit = static_cast<size_t>(std::max(search.limit, 0));
    // A page of the first charts by name: their ids and names from one
    // reading of the search index, which counts them all as it goes; the
    // rows of the page alone are read after.
    if (limit > 0 && limit <= kLargestPage) {
        // INDEXED BY makes SQLite scan the search index; the statement fails to prepare if that
        // index does not exist.
        Statement ids(db_, "SELECT c.id, c.name_key FROM charts c INDEXED BY charts_search" + filter.where);
        if (!ids.ok()) return Result::Failure(Failure("be searched"));
        filter.BindAll(ids);
        // The page so far, a heap whose top is its last chart by name.
        std::vector<std::pair<std::string, int64_t>> page;
        // Pairs order by name then id; the standard heap keeps the greatest pair on top, the first
        // to be dropped.
        const auto later = [](const std::pair<std::string, int64_t>& a, const std::pair<std::string, int64_t>& b) {
            return a < b;
        };
        int rc = 0;
        while ((rc = ids.Step()) == SQLITE_ROW) {
            ++found.total;
            const int64_t id = ids.Int64(0);
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(ids.get(), 1));
            const std::string_view name(text != nullptr ? text : "",
                                        static_cast<size_t>(sqlite3_column_bytes(ids.get(), 1)));
            if (page.size() == limit) {
                const auto& last = page.front();
                const int order = name.compare(last.first);
                // A row not before the last one kept is skipped; equal names fall back to the id,
                // the same order as ORDER BY name_key, id.
                if (order > 0 || (order == 0 && id > last.second)) continue;
                std::pop_heap(page.begin(), page.end(), later);
                page.pop_back();
            }
            page.emplace_back(std::string(name), id);
            std::push_heap(page.begin(), page.end(), later);
        }
        if (rc != SQLITE_DONE) return Result::Failure(Failure("be searched"));
        // Leaves the page in ascending order of name and id.
        std::sort_heap(page.begin(), page.end(), later);
        Statement row(db_, std::string("SELECT ") + kReadColumns + " FROM charts c WHERE c.id = ?");
        if (!row.ok()) return Result::Failure(Failure("be searched"));
        for (const auto& entry : page) {
            row.Bind(1, entry.second);
            if (row.Step() != SQLITE_ROW) return Result::Failure(Failure("be searched"));
            found.charts.push_back(ReadChart(row));
            row.Reset();
        }
        return Result::Success(std::move(found));
    }
    // Every chart (or a page too large to keep): read in order.
    std::string sql = std::string("SELECT ") + kReadColumns + " FROM charts c" + filter.where +
                      " ORDER BY c.name_key, c.id";
    // A limit above kLargestPage reaches this path and is applied as a LIMIT.
    if (limit > 0) sql += " LIMIT " + std::to_string(limit);
    Statement query(db_, sql);
    if (!query.ok()) return Result::Failure(Failure("be searched"));
    filter.BindAll(query);
    int rc = 0;
    while ((rc = query.Step()) == SQLITE_ROW) found.charts.push_back(ReadChart(query));
    if (rc != SQLITE_DONE) return Result::Failure(Failure("be searched"));
    found.total = static_cast<int>(found.charts.size());
    // A page shorter than the limit holds every match; a full one may not, so the count is read,
    // still within the same read transaction.
    if (limit > 0 && found.charts.size() == limit) {
        const auto total = Count(search);
        if (!total.ok()) return Result::Failure(total.status);
        found.total = total.value;
    }
    return Result::Success(std::move(found));
}

FileResult<std::vector<LibraryChart>> ChartLibrary::Search(const LibrarySearch& search) {
    // Only the charts are returned; the total from Find is dropped.
    auto found = Find(search);
    if (!found.ok()) return FileResult<std::vector<LibraryChart>>::Failure(found.status);
    return FileResult<std::vector<LibraryChart>>::Success(std::move(found.value.charts));
}

FileResult<int> ChartLibrary::Count(const LibrarySearch& search) {
    const Filter filter = FilterOf(search);
    Statement query(db_, "SELECT count(*) FROM charts c INDEXED BY charts_search" + filter.where);
    if (!query.ok()) return FileResult<int>::Failure(Failure("be searched"));
    filter.BindAll(query);
    if (query.Step() != SQLITE_ROW) return FileResult<int>::Failure(Failure("be searched"));
    return FileResult<int>::Success(query.Int(0));
}

FileResult<LibraryChart> ChartLibrary::Chart(int64_t id) {
    using Result = FileResult<LibraryChart>;
    Statement query(db_, std::string("SELECT ") + kReadColumns + " FROM charts c WHERE c.id = ?");
    if (!query.ok()) return Result::Failure(Failure("be read"));
    query.Bind(1, id);
    const int rc = query.Step();
    if (rc == SQLITE_ROW) return Result::Success(ReadChart(query));
    // A missing id is a failure of its own, not a SQLite error.
    if (rc == SQLITE_DONE) return Result::Failure("There is no chart " + std::to_string(id) + " in the library.");
    return Result::Failure(Failure("be read"));
}

FileResult<std::vector<int64_t>> ChartLibrary::AllIds() {
    using Result = FileResult<std::vector<int64_t>>;
    Statement query(db_, "SELECT id FROM charts ORDER BY id");
    if (!query.ok()) return Result::Failure(Failure("be read"));
    std::vector<int64_t> ids;
    int rc = 0;
    while ((rc = query.Step()) == SQLITE_ROW) ids.push_back(query.Int64(0));
    if (rc != SQLITE_DONE) return Result::Failure(Failure("be read"));
    return Result::Success(std::move(ids));
}

FileResult<bool> ChartLibrary::Remove(int64_t id) {
    Statement remove(db_, "DELETE FROM charts WHERE id = ?");
    if (!remove.ok()) return FileResult<bool>::Failure(Failure("be written"));
    remove.Bind(1, id);
    if (remove.Step() != SQLITE_DONE) return FileResult<bool>::Failure(Failure("be written"));
    // True when a row was deleted; its tags and mahadashas go with it through the cascade.
    return FileResult<bool>::Success(sqlite3_changes(db_) > 0);
}

FileResult<bool> ChartLibrary::AddTag(int64_t id, const std::string& tag) {
    // Selecting from charts inserts nothing for an id that does not exist, and a tag the chart
    // already has, in any case, is ignored.
    Statement add(db_, "INSERT INTO tags(chart_id, tag) SELECT id, ? FROM charts WHERE id = ? ON CONFLICT DO NOTHING");
    if (!add.ok()) return FileResult<bool>::Failure(Failure("be written"));
    add.Bind(1, tag);
    add.Bind(2, id);
    if (add.Step() != SQLITE_DONE) return FileResult<bool>::Failure(Failure("be written"));
    Statement exists(db_, "SELECT 1 FROM charts WHERE id = ?");
    exists.Bind(1, id);
    // True when the chart exists, whether or not the tag was new.
    return FileResult<bool>::Success(exists.Step() == SQLITE_ROW);
}

FileResult<bool> ChartLibrary::RemoveTag(int64_t id, const std::string& tag) {
    // The tag is matched without case, through the column's collation.
    Statement remove(db_, "DELETE FROM tags WHERE chart_id = ? AND tag = ?");
    if (!remove.ok()) return FileResult<bool>::Failure(Failure("be written"));
    remove.Bind(1, id);
    remove.Bind(2, tag);
    if (remove.Step() != SQLITE_DONE) return FileResult<bool>::Failure(Failure("be written"));
    return FileResult<bool>::Success(sqlite3_changes(db_) > 0);
}

FileResult<LibraryStats> ChartLibrary::Stats() {
    using Result = FileResult<LibraryStats>;
    LibraryStats stats;
    // Gives a zero count for every key 0..keys − 1 and fills in those found; a stored value
    // outside that range is ignored.
    const auto counts = [&](const char* column, int keys, std::vector<LibraryCount>& out) {
        out.clear();
        for (int k = 0; k < keys; ++k) out.push_back({k, 0});
        Statement query(db_, std::string("SELECT ") + column + ", count(*) FROM charts GROUP BY " + column);
        if (!query.ok()) return false;
        int rc = 0;
        while ((rc = query.Step()) == SQLITE_ROW) {
            const int key = query.Int(0);
            if (key >= 0 && key < keys) out[static_cast<size_t>(key)].charts = query.Int(1);
        }
        return rc == SQLITE_DONE;
    };
    // Twelve lagnas, twelve Moon signs (sign_2) and twenty-seven nakshatras.
    if (!counts("lagna", 12, stats.lagnas) || !counts("sign_2", 12, stats.moonSigns) ||
        !counts("moon_nakshatra", 27, stats.nakshatras)) {
        return Result::Failure(Failure("be read"));
    }
    // The chart total is the sum over lagnas, so a chart whose lagna lies outside 0..11 is not
    // counted.
    for (const LibraryCount& c : stats.lagnas) stats.charts += c.charts;
    return Result::Success(std::move(stats));
}

}  // namespace vantaro
