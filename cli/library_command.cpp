// vantaro-cli library: the chart library from the command line.  Import of
// chart files and folders, search by what is in the charts, export, tags,
// removal and counts.  A usage problem exits with 2, a library or file
// problem with 1.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "chart/names.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/terminal_output.h"
#include "document/chart_files.h"
#include "engine/calendar.h"
#include "entry/iso_date_time.h"
#include "library/chart_library.h"
#include "library/library_names.h"

namespace vantaro::cli {
namespace {

constexpr const char* kCommand = "vantaro-cli library";

// Usage problems, such as bad option values or a missing or conflicting option, exit with 2. Most
// are found before the library is opened.
int UsageError(const std::string& sub, const std::string& message) {
    std::cerr << kCommand << " " << sub << ": " << message << "\n";
    return 2;
}

// Library and file problems exit with 1. The status text passes through TerminalText before it
// reaches the terminal.
int LibraryError(const std::string& sub, const FileStatus& status) {
    std::cerr << kCommand << " " << sub << ": " << TerminalText(status.Text()) << "\n";
    return 1;
}

// The settings the library's derived fields are computed with: those the
// library's charts were derived with (the window's, when it last derived
// them), so that the command line never derives them again with its own;
// the command line's defaults (Lahiri, the true node, the classic
// ephemeris, 365.25-day years) for a library that has never held a chart.
ChartSettings LibrarySettings(ChartLibrary& library) {
    // A failed read and a library with no stored settings both fall back to a default-constructed
    // ChartSettings. A read error is not reported here.
    const auto stored = library.DerivedSettings();
    return stored.ok() && stored.value ? *stored.value : ChartSettings{};
}

// An empty --library means DefaultLibraryPath. On failure the exit code from LibraryError goes
// into status and nullptr is returned, so callers just return status.
std::shared_ptr<ChartLibrary> OpenFor(const std::string& sub, const std::string& path, int& status) {
    auto opened = ChartLibrary::Open(path.empty() ? DefaultLibraryPath() : path);
    if (!opened.ok()) {
        status = LibraryError(sub, opened.status);
        return nullptr;
    }
    return opened.value;
}

// The chart settings a command may name, as the chart commands take them.
// Named, the library's charts are derived again with them and they become
// the library's settings; not named, the library's own are used.
struct SettingsOptions {
    ChartOptions chart;  // its settings alone are read
    // The CLI11 option handles, kept so Named can ask whether any of them appeared on the command
    // line.
    std::vector<CLI::Option*> options;

    // An option counts as named when it was given at all, even with a value equal to its default.
    bool Named() const {
        return std::any_of(options.begin(), options.end(), [](const CLI::Option* o) { return o->count() > 0; });
    }
};

void AddSettingsOptions(CLI::App* sub, SettingsOptions& o) {
    // Each add_option handle is kept in o.options; these five are the only settings Named ever
    // checks.
    o.options = {
        sub->add_option("--ayanamsha", o.chart.ayanamsha,
                        "Derive the library's charts with this ayanamsha, as the chart commands take it.  Naming "
                        "any of these settings derives the library again with the settings named (the chart "
                        "commands' defaults for the others), which become its own; naming none keeps its own"),
        sub->add_option("--ayanamsha-offset", o.chart.ayanamshaOffset,
                        "Derive with this custom ayanamsha, arc-seconds (as --ayanamsha)"),
        sub->add_option("--node", o.chart.node, "Derive with this node, true|mean (as --ayanamsha)"),
        sub->add_option("--year-days", o.chart.yearDays, "Derive with this dasha year, days (as --ayanamsha)"),
        sub->add_option("--ephemeris", o.chart.ephemeris,
                        "Derive with this ephemeris, classic|precise (as --ayanamsha)"),
    };
}

// The settings the options name, when they name any; a usage message for a
// value they do not take.
std::optional<std::string> NamedSettings(const SettingsOptions& o, std::optional<ChartSettings>& settings) {
    // When nothing is named, settings is left untouched, so the caller's optional stays empty and
    // it falls back to the library's own settings.
    if (!o.Named()) return std::nullopt;
    // The record is scratch space: ApplyChartOptions validates the values and writes them into it,
    // and only its ChartSettings part is kept.
    ChartRecord record;
    RunDefaultLocation run;
    if (const std::optional<OptionError> error = ApplyChartOptions(o.chart, record, false, run)) return error->message;
    // This slices the record down to its ChartSettings base. Settings that were not named keep
    // whatever ApplyChartOptions left in a fresh record.
    settings = static_cast<const ChartSettings&>(record);
    return std::nullopt;
}

// Derives again the charts computed with other settings than `settings`,
// saying so.
bool Refreshed(const std::string& sub, ChartLibrary& library, const ChartSettings& settings, int& status) {
    // Refresh gives the number of charts it derived again. The note goes to standard error, so
    // JSON on standard output stays parseable.
    const auto refreshed = library.Refresh(settings);
    if (!refreshed.ok()) {
        status = LibraryError(sub, refreshed.status);
        return false;
    }
    // Nothing is printed when no chart needed deriving. One chart gives "the derived fields of 1
    // chart were computed again".
    if (refreshed.value > 0) {
        std::cerr << kCommand << " " << sub << ": the derived fields of " << refreshed.value
                  << (refreshed.value == 1 ? " chart were" : " charts were") << " computed again\n";
    }
    return true;
}

// Two digits, zero-padded; the 16-byte buffer also holds any wider int unharmed.
std::string Two(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Renders the date as YYYY-MM-DD, for example 1987-03-09.
std::string DateText(const BirthData& b) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", b.year, b.month, b.day);
    return text;
}

std::string TimeText(const BirthData& b) { return Two(b.hour) + ":" + Two(b.minute) + ":" + Two(b.second); }

// The zone east positive, as --utc-offset takes it.
std::string OffsetText(const BirthData& b) {
    // zoneOffset is stored in minutes, west positive, so it is negated. For example, -330 gives
    // "+05:30", 300 gives "-05:00", and 0 gives "+00:00".
    const int east = -b.zoneOffset;
    return std::string(east < 0 ? "-" : "+") + Two(std::abs(east) / 60) + ":" + Two(std::abs(east) % 60);
}

struct ImportCommand {
    std::vector<std::string> paths;
    std::string library;
    bool json = false;
    SettingsOptions settings;
};

// Steps run in this order: check the named settings, open the library, derive the kept charts
// again when settings were named, read the files, import, then report. When no settings are named,
// the new charts are derived with the settings the library already records, and no refresh is
// done.
int RunImport(const ImportCommand& c) {
    std::optional<ChartSettings> chosen;
    if (auto problem = NamedSettings(c.settings, chosen)) return UsageError("import", *problem);
    int status = 0;
    auto library = OpenFor("import", c.library, status);
    if (!library) return status;
    // Settings named: the charts already kept are derived with them first,
    // so that the whole library is derived alike.
    if (chosen && !Refreshed("import", *library, *chosen, status)) return status;
    std::vector<ImportRefusal> refused;
    // Refusals from reading the files come first; Import's own refusals are appended after them,
    // so both outputs list the file-level ones first.
    const std::vector<SourcedBirth> births = CollectBirths(c.paths, refused);
    const auto imported = library->Import(births, chosen ? *chosen : LibrarySettings(*library));
    if (!imported.ok()) return LibraryError("import", imported.status);
    ImportSummary summary = imported.value;
    refused.insert(refused.end(), summary.refused.begin(), summary.refused.end());
    if (c.json) {
        nlohmann::ordered_json json;
        json["imported"] = summary.imported;
        json["duplicates"] = summary.duplicates;
        json["refused"] = nlohmann::ordered_json::array();
        for (const ImportRefusal& r : refused) json["refused"].push_back({{"file", r.file}, {"reason", r.reason}});
        std::cout << TerminalJson(json) << "\n";
        return 0;
    }
    // The refused count covers both sources merged above, not just those from Import.
    std::cout << "Imported " << summary.imported << (summary.imported == 1 ? " chart" : " charts") << ", "
              << summary.duplicates << (summary.duplicates == 1 ? " duplicate" : " duplicates") << ", "
              << refused.size() << " refused.\n";
    for (const ImportRefusal& r : refused) {
        std::string reason = r.reason;
        // Newlines in a reason become spaces, so each refusal stays on one output line.
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        std::cout << "  " << TerminalLine(r.file) << ": " << TerminalLine(reason) << "\n";
    }
    return 0;
}

struct SearchCommand {
    std::string library;
    std::string name;
    std::string place;
    std::string bornFrom;
    std::string bornTo;
    std::string lagna;
    std::string moonSign;
    std::string moonNakshatra;
    std::vector<std::string> planetIn;
    std::vector<std::string> planetHouse;
    std::string dasha;
    std::string at;
    std::string tag;
    int limit = 100;
    bool json = false;
    SettingsOptions settings;
};

// The search from the options; a usage message when a value is unknown.
std::optional<std::string> SearchOf(const SearchCommand& c, LibrarySearch& search) {
    search.name = c.name;
    search.place = c.place;
    search.tag = c.tag;
    search.limit = c.limit;
    // Per the option's help, 0 means no limit, so only negative values are refused.
    if (c.limit < 0) return "--limit: expected a number of charts, 0 or more, got " + std::to_string(c.limit);
    // Packs a date as yyyymmdd, so 1987-03-09 becomes 19870309. Comparing these packed numbers
    // orders them as the dates are ordered.
    const auto date = [](const std::string& option, const std::string& text,
                         std::optional<int>& value) -> std::optional<std::string> {
        if (text.empty()) return std::nullopt;
        int year = 0;
        int month = 0;
        int day = 0;
        if (!ParseDate(text, year, month, day)) return option + ": expected YYYY-MM-DD, got '" + text + "'";
        value = year * 10000 + month * 100 + day;
        return std::nullopt;
    };
    if (auto e = date("--born-from", c.bornFrom, search.bornFrom)) return e;
    if (auto e = date("--born-to", c.bornTo, search.bornTo)) return e;
    const auto sign = [](const std::string& option, const std::string& text,
                         std::optional<int>& value) -> std::optional<std::string> {
        if (text.empty()) return std::nullopt;
        value = SignOfName(text);
        if (!value) return option + ": unknown sign '" + text + "'; expected Aries .. Pisces (or Ari .. Pis)";
        return std::nullopt;
    };
    if (auto e = sign("--lagna", c.lagna, search.lagna)) return e;
    if (auto e = sign("--moon-sign", c.moonSign, search.moonSign)) return e;
    if (!c.moonNakshatra.empty()) {
        search.moonNakshatra = NakshatraOfName(c.moonNakshatra);
        if (!search.moonNakshatra) {
            return "--moon-nakshatra: unknown nakshatra '" + c.moonNakshatra + "'; expected Aswini .. Revati";
        }
    }
    // Splits at the first colon, so "Saturn:10" gives Saturn and "10". The part after the colon
    // may be empty; each caller checks it.
    const auto pair = [](const std::string& option, const std::string& text, int& body,
                         std::string& second) -> std::optional<std::string> {
        const size_t colon = text.find(':');
        if (colon == std::string::npos) {
            return option + ": expected PLANET:" + (option == "--planet-in" ? "SIGN" : "N") + ", got '" + text + "'";
        }
        const std::optional<int> found = BodyOfName(text.substr(0, colon));
        if (!found) return option + ": unknown planet '" + text.substr(0, colon) + "'; expected Sun .. Ketu";
        body = *found;
        second = text.substr(colon + 1);
        return std::nullopt;
    };
    for (const std::string& text : c.planetIn) {
        int body = 0;
        std::string signText;
        if (auto e = pair("--planet-in", text, body, signText)) return e;
        const std::optional<int> s = SignOfName(signText);
        if (!s) return "--planet-in: unknown sign '" + signText + "'; expected Aries .. Pisces (or Ari .. Pis)";
        search.bodyInSign.emplace_back(body, *s);
    }
    for (const std::string& text : c.planetHouse) {
        int body = 0;
        std::string houseText;
        if (auto e = pair("--planet-house", text, body, houseText)) return e;
        int house = 0;
        // The two-digit cap keeps std::stoi from throwing or overflowing. "010" is refused here,
        // and "0" and "13" fail the range check below.
        const bool digits = !houseText.empty() && houseText.size() <= 2 &&
                            std::all_of(houseText.begin(), houseText.end(),
                                        [](unsigned char ch) { return std::isdigit(ch) != 0; });
        if (digits) house = std::stoi(houseText);
        if (house < 1 || house > 12) {
            return "--planet-house: unknown house number '" + houseText + "'; expected 1 .. 12";
        }
        search.bodyInHouse.emplace_back(body, house);
    }
    // --dasha and --at are accepted only together; either one alone is a usage error.
    if (!c.dasha.empty() || !c.at.empty()) {
        if (c.dasha.empty()) return std::string("--at: given without --dasha LORD");
        if (c.at.empty()) return std::string("--dasha: needs --at YYYY-MM-DD, the date the mahadasha runs at");
        search.dashaLord = DashaLordOfName(c.dasha);
        if (!search.dashaLord) return "--dasha: unknown planet '" + c.dasha + "'; expected Sun .. Ketu";
        int year = 0;
        int month = 0;
        int day = 0;
        if (!ParseDate(c.at, year, month, day)) return "--at: expected YYYY-MM-DD, got '" + c.at + "'";
        // DayNumber takes its arguments as month, day, year, unlike the year, month, day order
        // ParseDate returns them in.
        search.dashaAt = DayNumber(month, day, year) + 0.5;
    }
    return std::nullopt;
}

int RunSearch(const SearchCommand& c) {
    LibrarySearch search;
    // The filters and settings are checked before the library is opened, so a usage error never
    // touches the library file.
    if (auto problem = SearchOf(c, search)) return UsageError("search", *problem);
    std::optional<ChartSettings> chosen;
    if (auto problem = NamedSettings(c.settings, chosen)) return UsageError("search", *problem);
    int status = 0;
    auto library = OpenFor("search", c.library, status);
    if (!library) return status;
    // Charts are derived again before Find runs, so the sign, nakshatra, house and dasha filters
    // see values computed with the settings in force.
    if (!Refreshed("search", *library, chosen ? *chosen : LibrarySettings(*library), status)) return status;
    const auto found = library->Find(search);
    if (!found.ok()) return LibraryError("search", found.status);
    if (c.json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const LibraryChart& chart : found.value.charts) {
            nlohmann::ordered_json j;
            j["id"] = chart.id;
            j["name"] = chart.birth.name;
            j["place"] = chart.birth.place;
            j["date"] = DateText(chart.birth);
            j["time"] = TimeText(chart.birth);
            j["utcOffset"] = OffsetText(chart.birth);
            j["lagna"] = SignFullName(chart.lagna);
            // signs[2] is what both outputs report as the Moon sign.
            j["moonSign"] = SignFullName(chart.signs[2]);
            j["moonNakshatra"] = NakshatraText(chart.moonNakshatra);
            j["tags"] = chart.tags;
            list.push_back(std::move(j));
        }
        std::cout << TerminalJson(list) << "\n";
        return 0;
    }
    // The header widths match the pad widths used for the rows below. stdout is flushed so this
    // printf header comes out before rows written through std::cout.
    std::printf("%6s  %-24s %-10s %-8s %-6s %-24s %-11s %-11s %-10s %s\n", "Id", "Name", "Date", "Time", "Zone",
                "Place", "Lagna", "Moon", "Nakshatra", "Tags");
    std::fflush(stdout);
    for (const LibraryChart& chart : found.value.charts) {
        std::string tags;
        for (const std::string& tag : chart.tags) tags += (tags.empty() ? "" : ", ") + tag;
        std::ostringstream line;
        char head[32];
        std::snprintf(head, sizeof head, "%6lld  ", static_cast<long long>(chart.id));
        // Cleans the text with TerminalLine and pads it to the column width with a space after.
        // Longer text is not cut, so it pushes the later columns to the right.
        const auto pad = [](std::string text, size_t width) {
            text = TerminalLine(text);
            if (text.size() < width) text.append(width - text.size(), ' ');
            return text + " ";
        };
        line << head << pad(chart.birth.name, 24) << pad(DateText(chart.birth), 10) << pad(TimeText(chart.birth), 8)
             << pad(OffsetText(chart.birth), 6) << pad(chart.birth.place, 24) << pad(SignFullName(chart.lagna), 11)
             << pad(SignFullName(chart.signs[2]), 11) << pad(NakshatraText(chart.moonNakshatra), 10)
             << TerminalLine(tags);
        std::string text = line.str();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        std::cout << text << "\n";
    }
    const int total = found.value.total;
    std::cout << total << (total == 1 ? " chart found" : " charts found");
    // total counts every match, not just the shown ones. With --limit 100 and 250 matches, this
    // prints "250 charts found, 100 shown."
    if (total > static_cast<int>(found.value.charts.size())) std::cout << ", " << found.value.charts.size() << " shown";
    std::cout << ".\n";
    return 0;
}

struct ExportCommand {
    std::string library;
    int64_t id = 0;
    bool all = false;
    std::string output;
};

// A file name from a chart name: characters a file name should not hold
// become '_'.
std::string FileNameOf(int64_t id, const std::string& name) {
    std::string safe;
    for (const char ch : name) {
        const auto u = static_cast<unsigned char>(ch);
        safe += (u < 0x20 || ch == '/' || ch == '\\' || ch == ':' || ch == '*' || ch == '?' || ch == '"' || ch == '<' ||
                 ch == '>' || ch == '|' || u == 0x7F)
                    ? '_'
                    : ch;
    }
    while (!safe.empty() && (safe.front() == '.' || safe.front() == ' ')) safe.erase(safe.begin());
    if (safe.size() > 80) safe.resize(80);
    return std::to_string(id) + " " + (safe.empty() ? std::string("Untitled") : safe) + ".vto";
}

FileStatus ExportChart(const LibraryChart& chart, const ChartSettings& settings, const std::string& path) {
    // The chart is cast again from its birth data with the given settings, and the moment passed
    // in is the chart's own birth date, marked valid.
    ChartRecord record;
    static_cast<ChartSettings&>(record) = settings;
    PresentMoment moment;
    moment.valid = true;
    moment.year = chart.birth.year;
    moment.month = chart.birth.month;
    moment.day = chart.birth.day;
    const std::optional<ChartRecord> cast = CastWithBirthData(record, chart.birth, moment);
    if (!cast) return FileStatus::Failure("The chart " + std::to_string(chart.id) + " could not be computed.");
    return SaveVtoChart(path, *cast);
}

int RunExport(const ExportCommand& c) {
    // Exactly one of --id and --all is required. An id of 0 counts as not given, so --id 0 is
    // refused.
    if (c.all == (c.id != 0)) return UsageError("export", "give --id N or --all");
    // Only the single-chart form requires a .vto name; for --all, -o names a folder.
    if (!c.all && ChartFileKindOf(c.output) != ChartFileKind::kVto) {
        return UsageError("export", "-o: expected a chart file name ending in .vto, got '" + c.output + "'");
    }
    int status = 0;
    auto library = OpenFor("export", c.library, status);
    if (!library) return status;
    if (!c.all) {
        const auto chart = library->Chart(c.id);
        if (!chart.ok()) return LibraryError("export", chart.status);
        const FileStatus saved = ExportChart(chart.value, LibrarySettings(*library), c.output);
        return saved.ok() ? 0 : LibraryError("export", saved);
    }
    // The error_code overloads do not throw. A failed create_directories shows up in the
    // is_directory check, and a folder that already exists passes.
    std::error_code error;
    std::filesystem::create_directories(c.output, error);
    if (!std::filesystem::is_directory(c.output, error)) {
        return LibraryError("export", FileStatus::Failure("The folder \"" + c.output + "\" cannot be created."));
    }
    const ChartSettings settings = LibrarySettings(*library);
    // Charts are written one at a time, and the first failure ends the command with exit 1. Files
    // written before it stay on disk.
    const auto ids = library->AllIds();
    if (!ids.ok()) return LibraryError("export", ids.status);
    int written = 0;
    for (const int64_t id : ids.value) {
        const auto chart = library->Chart(id);
        if (!chart.ok()) return LibraryError("export", chart.status);
        const std::string path = (std::filesystem::path(c.output) / FileNameOf(id, chart.value.birth.name)).string();
        const FileStatus saved = ExportChart(chart.value, settings, path);
        if (!saved.ok()) return LibraryError("export", saved);
        ++written;
    }
    std::cout << "Exported " << written << (written == 1 ? " chart" : " charts") << " to " << TerminalLine(c.output)
              << ".\n";
    return 0;
}

struct TagCommand {
    std::string library;
    int64_t id = 0;
    std::string add;
    std::string remove;
};

int RunTag(const TagCommand& c) {
    // Exactly one of --add and --remove is needed. CLI11's excludes refuses both together, and
    // this check also catches neither.
    if (c.add.empty() == c.remove.empty()) return UsageError("tag", "give --add TAG or --remove TAG");
    int status = 0;
    auto library = OpenFor("tag", c.library, status);
    if (!library) return status;
    const auto done = c.add.empty() ? library->RemoveTag(c.id, c.remove) : library->AddTag(c.id, c.add);
    if (!done.ok()) return LibraryError("tag", done.status);
    // A false result is read as a missing chart for --add, and as a missing tag for --remove.
    if (!done.value) {
        if (!c.add.empty())
            return LibraryError("tag",
                                FileStatus::Failure("There is no chart " + std::to_string(c.id) + " in the library."));
        return LibraryError(
            "tag", FileStatus::Failure("The chart " + std::to_string(c.id) + " has no tag \"" + c.remove + "\"."));
    }
    return 0;
}

struct RemoveCommand {
    std::string library;
    int64_t id = 0;
};

int RunRemove(const RemoveCommand& c) {
    int status = 0;
    auto library = OpenFor("remove", c.library, status);
    if (!library) return status;
    const auto removed = library->Remove(c.id);
    if (!removed.ok()) return LibraryError("remove", removed.status);
    // Remove reports false when no chart has this id, which is treated as a library error with
    // exit 1.
    if (!removed.value) {
        return LibraryError("remove",
                            FileStatus::Failure("There is no chart " + std::to_string(c.id) + " in the library."));
    }
    return 0;
}

struct StatsCommand {
    std::string library;
    bool json = false;
    SettingsOptions settings;
};

int RunStats(const StatsCommand& c) {
    std::optional<ChartSettings> chosen;
    if (auto problem = NamedSettings(c.settings, chosen)) return UsageError("stats", *problem);
    int status = 0;
    auto library = OpenFor("stats", c.library, status);
    if (!library) return status;
    // As in search, charts are derived again before counting, so the counts follow the settings in
    // force.
    if (!Refreshed("stats", *library, chosen ? *chosen : LibrarySettings(*library), status)) return status;
    const auto stats = library->Stats();
    if (!stats.ok()) return LibraryError("stats", stats.status);
    // Turns each count's key into a display name: a sign name for the two sign groups, a nakshatra
    // name for the third.
    const auto named = [](const std::vector<LibraryCount>& counts, bool signs) {
        std::vector<std::pair<std::string, int>> rows;
        rows.reserve(counts.size());
        for (const LibraryCount& count : counts) {
            rows.emplace_back(signs ? SignFullName(count.key) : NakshatraText(count.key), count.charts);
        }
        return rows;
    };
    // The three groups feed both outputs. Their order lines up with the text titles below, and
    // their first members are the JSON keys.
    const std::pair<const char*, std::vector<std::pair<std::string, int>>> groups[] = {
        {"lagna", named(stats.value.lagnas, true)},
        {"moonSign", named(stats.value.moonSigns, true)},
        {"moonNakshatra", named(stats.value.nakshatras, false)},
    };
    if (c.json) {
        nlohmann::ordered_json json;
        json["charts"] = stats.value.charts;
        for (const auto& [key, rows] : groups) {
            nlohmann::ordered_json counts = nlohmann::ordered_json::object();
            for (const auto& [name, count] : rows) counts[name] = count;
            json[key] = counts;
        }
        std::cout << TerminalJson(json) << "\n";
        return 0;
    }
    std::cout << stats.value.charts << (stats.value.charts == 1 ? " chart" : " charts") << " in the library.\n";
    const char* titles[] = {"Lagna", "Moon sign", "Moon nakshatra"};
    for (size_t g = 0; g < std::size(groups); ++g) {
        std::cout << "\n" << titles[g] << ":\n";
        for (const auto& [name, count] : groups[g].second) {
            char line[64];
            // The name is left-aligned in 12 columns and the count right-aligned in 7.
            std::snprintf(line, sizeof line, "  %-12s %7d\n", name.c_str(), count);
            std::cout << line;
        }
    }
    return 0;
}

void AddLibraryOption(CLI::App* sub, std::string& library) {
    sub->add_option("--library", library, "The library file (default: the user's own, created on first use)");
}

}  // namespace

void RegisterLibraryCommand(CLI::App& app, CommandRegistry& commands) {
    // require_subcommand(1) makes CLI11 demand exactly one of the subcommands below.
    CLI::App* library = app.add_subcommand("library", "The chart library: import, search, export, tag, count");
    library->require_subcommand(1);

    // Each subcommand owns its options struct through a shared_ptr that its run callback captures.
    auto importCommand = std::make_shared<ImportCommand>();
    CLI::App* importSub = library->add_subcommand("import", "Import chart files and folders (recursively)");
    importSub->add_option("paths", importCommand->paths, "Chart files (.vto .tlv .qck .pdb .csv) and folders")
        ->required();
    AddLibraryOption(importSub, importCommand->library);
    importSub->add_flag("--json", importCommand->json, "The summary as JSON");
    AddSettingsOptions(importSub, importCommand->settings);
    commands.Add(importSub, [importCommand] { return RunImport(*importCommand); });

    auto search = std::make_shared<SearchCommand>();
    CLI::App* searchSub = library->add_subcommand("search", "Find charts by what is in them; filters combine");
    AddLibraryOption(searchSub, search->library);
    searchSub->add_option("--name", search->name, "Text in the name (any case, accents ignored)");
    searchSub->add_option("--place", search->place, "Text in the place");
    searchSub->add_option("--born-from", search->bornFrom, "Born on or after YYYY-MM-DD");
    searchSub->add_option("--born-to", search->bornTo, "Born on or before YYYY-MM-DD");
    searchSub->add_option("--lagna", search->lagna, "Lagna sign (Aries .. Pisces)");
    searchSub->add_option("--moon-sign", search->moonSign, "Moon sign (Aries .. Pisces)");
    searchSub->add_option("--moon-nakshatra", search->moonNakshatra, "Moon nakshatra (Aswini .. Revati)");
    searchSub->add_option("--planet-in", search->planetIn, "PLANET:SIGN, such as Saturn:Aquarius (repeatable)");
    searchSub->add_option("--planet-house", search->planetHouse,
                          "PLANET:N, a whole-sign house from the lagna, such as Saturn:10 (repeatable)");
    searchSub->add_option("--dasha", search->dasha, "The mahadasha lord running at --at (Sun .. Ketu)");
    searchSub->add_option("--at", search->at, "The date of --dasha, YYYY-MM-DD");
    searchSub->add_option("--tag", search->tag, "A tag of the chart");
    // default_val(100) matches the initializer in SearchCommand.
    searchSub->add_option("--limit", search->limit, "At most N charts (0: all)")->default_val(100);
    searchSub->add_flag("--json", search->json, "The charts as JSON");
    AddSettingsOptions(searchSub, search->settings);
    commands.Add(searchSub, [search] { return RunSearch(*search); });

    auto exportCommand = std::make_shared<ExportCommand>();
    CLI::App* exportSub = library->add_subcommand("export", "Write charts of the library as .vto files");
    AddLibraryOption(exportSub, exportCommand->library);
    CLI::Option* id = exportSub->add_option("--id", exportCommand->id, "The chart to export");
    CLI::Option* all = exportSub->add_flag("--all", exportCommand->all, "Every chart, into the folder -o");
    // This stops --id and --all being given together at parse time. RunExport also refuses the
    // case where neither is given.
    id->excludes(all);
    exportSub->add_option("-o,--output", exportCommand->output, "The .vto file (--id) or the folder (--all)")
        ->required();
    commands.Add(exportSub, [exportCommand] { return RunExport(*exportCommand); });

    auto tag = std::make_shared<TagCommand>();
    CLI::App* tagSub = library->add_subcommand("tag", "Add a tag to a chart or take one away");
    AddLibraryOption(tagSub, tag->library);
    tagSub->add_option("--id", tag->id, "The chart")->required();
    CLI::Option* add = tagSub->add_option("--add", tag->add, "The tag to add");
    CLI::Option* remove = tagSub->add_option("--remove", tag->remove, "The tag to take away");
    add->excludes(remove);
    commands.Add(tagSub, [tag] { return RunTag(*tag); });

    auto removeCommand = std::make_shared<RemoveCommand>();
    CLI::App* removeSub = library->add_subcommand("remove", "Remove a chart from the library");
    AddLibraryOption(removeSub, removeCommand->library);
    removeSub->add_option("--id", removeCommand->id, "The chart")->required();
    commands.Add(removeSub, [removeCommand] { return RunRemove(*removeCommand); });

    auto stats = std::make_shared<StatsCommand>();
    CLI::App* statsSub = library->add_subcommand("stats", "Charts by lagna, Moon sign and Moon nakshatra");
    AddLibraryOption(statsSub, stats->library);
    statsSub->add_flag("--json", stats->json, "The counts as JSON");
    AddSettingsOptions(statsSub, stats->settings);
    commands.Add(statsSub, [stats] { return RunStats(*stats); });
}

}  // namespace vantaro::cli
