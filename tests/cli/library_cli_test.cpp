// vantaro-cli library, run as a user runs it: the import summary as JSON,
// the search answer, export, tags, removal, counts, the usage errors that
// name the value, the files that are refused and left as they are, where
// the user's own library is, and the settings the library is derived with.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "document/chart_files.h"
#include "document/quick_chart.h"
#include "library/chart_library.h"
#include "library/library_names.h"
#include "tests/support/scratch_folder.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// status stays -1 when popen fails or the program does not exit normally, so a status check cannot
// pass by accident.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs vantaro-cli with `args` (shell words) and keeps both outputs.
CliRun Cli(const std::string& args, const std::string& environment = "") {
    // Standard error goes to a temporary file named by the process id, so two test processes
    // running at once do not share it; the runs within one process follow one another.
    const std::string errFile =
        (fs::temp_directory_path() / ("vantaro_library_cli_err_" + std::to_string(getpid()))).string();
    // Words in `environment` come before the program, so the shell sets them for this run alone;
    // an empty one leaves only a leading space.
    const std::string command = environment + " " + VANTARO_CLI_PATH + " " + args + " 2>" + errFile;
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // On a failed popen, out and err stay empty and the status stays -1.
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    // WEXITSTATUS is meaningful only after a normal exit; a program ended by a signal gives -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile, std::ios::binary);
    // The error file is read only after pclose, when the program has finished writing it.
    run.err.assign(std::istreambuf_iterator<char>(in), {});
    fs::remove(errFile);
    return run;
}

std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

fs::path DataFolder() {
    const char* root = std::getenv("VANTARO_TEST_DATA");
    // Without VANTARO_TEST_DATA the path is relative, so the tests must run from the folder that
    // holds tests/data.
    return fs::path(root != nullptr ? root : "tests/data") / "document";
}

class LibraryCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tree holds one chart saved by the program itself, a valid QuickChart file and a
        // broken chart file, so importing it gives 1 + quickRecords_ charts and exactly one
        // refusal.
        fs::create_directories(tree_ / "clients");
        ASSERT_EQ(Cli("save --name Asha --date 1985-03-14 --time 06:45:30 --utc-offset +05:30 --lon 77E13 "
                      "--lat 28N40 --place Delhi -o '" +
                      (tree_ / "asha.vto").string() + "'")
                      .status,
                  0);
        fs::copy_file(DataFolder() / "valid" / "qck" / "charts.qck", tree_ / "clients" / "charts.qck");
        fs::copy_file(DataFolder() / "broken" / "vto" / "month_13.vto", tree_ / "clients" / "month_13.vto");
        // The records are counted from the copied file instead of being written into the
        // expectations, so the data file can change without editing the tests.
        quickRecords_ = static_cast<int>(ListQuickRecords((tree_ / "clients" / "charts.qck").string()).value.size());
    }

    std::string Library() const { return "--library '" + library_ + "'"; }

    // Members are built in declaration order; tree_ and library_ are made from scratch_, so
    // scratch_ must stay declared first.
    vantaro::testing::ScratchFolder scratch_{"vantaro_library_cli"};
    fs::path tree_ = scratch_.path() / "charts";
    // SetUp never creates the library file; each command does, and the mistyped-search test checks
    // that it is still absent.
    std::string library_ = scratch_.File("library.sqlite");
    int quickRecords_ = 0;
};

TEST_F(LibraryCliTest, ImportSummaryAndDuplicatesAsJson) {
    const CliRun first = Cli("library import '" + tree_.string() + "' " + Library() + " --json");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string broken = (tree_ / "clients" / "month_13.vto").string();
    // The refusal's reason must be the very text that the reader gives for that file.
    const ordered_json expected = {
        {"imported", 1 + quickRecords_},
        {"duplicates", 0},
        {"refused", ordered_json::array({{{"file", broken}, {"reason", ReadBirthDataFile(broken).status.Text()}}})}};
    EXPECT_EQ(ordered_json::parse(first.out), expected);
    // Beyond equal content, the printed text must be the two-space dump with a final newline and
    // the keys in this order.
    EXPECT_EQ(first.out, expected.dump(2) + "\n");

    // A chart already in the library counts as a duplicate and is not imported again.
    const CliRun again = Cli("library import '" + (tree_ / "asha.vto").string() + "' " + Library() + " --json");
    ASSERT_EQ(again.status, 0);
    EXPECT_EQ(ordered_json::parse(again.out),
              (ordered_json{{"imported", 0}, {"duplicates", 1}, {"refused", ordered_json::array()}}));

    // On a second import of the tree every readable chart is a duplicate, and the broken file is
    // refused again; the summary is the first line of the text.
    const CliRun text = Cli("library import '" + tree_.string() + "' " + Library());
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')),
              "Imported 0 charts, " + std::to_string(1 + quickRecords_) + " duplicates, 1 refused.");
}

TEST_F(LibraryCliTest, SearchAnswersWithTheChartsFields) {
    ASSERT_EQ(Cli("library import '" + tree_.string() + "' " + Library()).status, 0);
    // ASHA finds Asha, so the name search ignores case.
    const CliRun found = Cli("library search " + Library() + " --name ASHA --json");
    ASSERT_EQ(found.status, 0) << found.err;
    const ordered_json list = ordered_json::parse(found.out);
    ASSERT_EQ(list.size(), 1U);
    const ordered_json& chart = list[0];
    std::vector<std::string> keys;
    for (const auto& item : chart.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "place", "date", "time", "utcOffset", "lagna", "moonSign",
                                              "moonNakshatra", "tags"}));
    EXPECT_EQ(chart["name"], "Asha");
    EXPECT_EQ(chart["place"], "Delhi");
    EXPECT_EQ(chart["date"], "1985-03-14");
    EXPECT_EQ(chart["time"], "06:45:30");
    EXPECT_EQ(chart["utcOffset"], "+05:30");
    EXPECT_EQ(chart["tags"], ordered_json::array());

    // The derived names are those of the chart computation; searching by
    // them, in any of their accepted forms, finds the chart again.
    LibraryChart derived;
    // Default ChartSettings, since this library was made without chart options; the derived values
    // must then match what search prints.
    ASSERT_TRUE(DeriveLibraryChart(ReadBirthDataFile((tree_ / "asha.vto").string()).value, ChartSettings{}, derived));
    EXPECT_EQ(chart["lagna"], SignFullName(derived.lagna));
    EXPECT_EQ(chart["moonSign"], SignFullName(derived.signs[2]));
    EXPECT_EQ(chart["moonNakshatra"], NakshatraText(derived.moonNakshatra));
    // The filters mix the accepted forms: a three-letter lagna, a full Moon sign, lower-case
    // saturn, upper-case SUN and lower-case delhi; born-from equal to born-to makes a one-day
    // range that includes its ends. They pair signs index 2 with the Moon, 7 with Saturn, and
    // houses index 1 with the Sun.
    const std::string filters = " --lagna " + SignFullName(derived.lagna).substr(0, 3) + " --moon-sign " +
                                std::string(SignFullName(derived.signs[2])) + " --moon-nakshatra '" +
                                NakshatraText(derived.moonNakshatra) +
                                "' --planet-in saturn:" + SignFullName(derived.signs[7]) +
                                " --planet-house SUN:" + std::to_string(derived.houses[1]) +
                                " --born-from 1985-03-14 --born-to 1985-03-14 --place delhi";
    const CliRun filtered = Cli("library search " + Library() + filters + " --json");
    ASSERT_EQ(filtered.status, 0) << filtered.err;
    EXPECT_EQ(ordered_json::parse(filtered.out).size(), 1U) << filters;

    const CliRun table = Cli("library search " + Library() + " --limit 2");
    ASSERT_EQ(table.status, 0);
    // --limit 2 limits the rows shown, but the count line still reports every chart found.
    EXPECT_NE(table.out.find(std::to_string(1 + quickRecords_) + " charts found, 2 shown."), std::string::npos)
        << table.out;
}

TEST_F(LibraryCliTest, ExportTagRemoveAndStats) {
    ASSERT_EQ(Cli("library import '" + (tree_ / "asha.vto").string() + "' " + Library()).status, 0);
    const std::string exported = scratch_.File("back.vto");
    // The first chart imported into a new library has id 1.
    ASSERT_EQ(Cli("library export " + Library() + " --id 1 -o '" + exported + "'").status, 0);
    const BirthData before = ReadBirthDataFile((tree_ / "asha.vto").string()).value;
    const BirthData after = ReadBirthDataFile(exported).value;
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.place, before.place);
    EXPECT_EQ(std::tie(after.year, after.month, after.day, after.hour, after.minute, after.second),
              std::tie(before.year, before.month, before.day, before.hour, before.minute, before.second));
    EXPECT_EQ(std::tie(after.zoneOffset, after.longitude, after.latitude),
              std::tie(before.zoneOffset, before.longitude, before.latitude));
    // --all writes a folder with one file per chart, named by id and name.
    const CliRun all = Cli("library export " + Library() + " --all -o '" + scratch_.File("all") + "'");
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_TRUE(fs::exists(scratch_.path() / "all" / "1 Asha.vto"));

    ASSERT_EQ(Cli("library tag " + Library() + " --id 1 --add client").status, 0);
    // Tagged "client" and searched as "Client": the tag search ignores case, and the tag comes
    // back as it was added.
    const CliRun tagged = Cli("library search " + Library() + " --tag Client --json");
    EXPECT_EQ(ordered_json::parse(tagged.out)[0]["tags"], ordered_json::array({"client"}));
    // No chart has id 7 in this library, and the answer is status 1, not the usage status 2.
    EXPECT_EQ(Cli("library tag " + Library() + " --id 7 --add client").status, 1);

    const CliRun stats = Cli("library stats " + Library() + " --json");
    ASSERT_EQ(stats.status, 0);
    const ordered_json counts = ordered_json::parse(stats.out);
    EXPECT_EQ(counts["charts"], 1);
    // A library of one chart still reports 27 entries, so nakshatras without charts are listed
    // too.
    EXPECT_EQ(counts["moonNakshatra"].size(), 27U);

    EXPECT_EQ(Cli("library remove " + Library() + " --id 1").status, 0);
    // A second removal of the same id finds nothing and fails with status 1.
    EXPECT_EQ(Cli("library remove " + Library() + " --id 1").status, 1);
    EXPECT_EQ(ordered_json::parse(Cli("library search " + Library() + " --json").out).size(), 0U);
}

TEST_F(LibraryCliTest, UnknownValuesAreUsageErrorsNamingThem) {
    const struct {
        const char* options;
        const char* named;
    } cases[] = {
        {"--lagna Ariez", "'Ariez'"},
        {"--moon-sign 13", "'13'"},
        {"--moon-nakshatra Rohinee", "'Rohinee'"},
        {"--planet-in Pluto:Aries", "'Pluto'"},
        {"--planet-in Sun:Ophiuchus", "'Ophiuchus'"},
        {"--planet-house Moon:13", "'13'"},
        {"--planet-house Moon:x", "'x'"},
        {"--dasha Sun", "--at"},
        {"--dasha Pluto --at 2000-01-01", "'Pluto'"},
        {"--born-from 1990-02-30", "'1990-02-30'"},
    };
    for (const auto& c : cases) {
        const CliRun run = Cli("library search " + Library() + " " + c.options);
        EXPECT_EQ(run.status, 2) << c.options;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << c.options << ": " << run.err;
    }
    // The search options are checked before any library file is opened or created.
    EXPECT_FALSE(fs::exists(library_));  // nothing was created for a mistyped search
}

TEST_F(LibraryCliTest, AFileThatIsNotALibraryIsRefusedAndKept) {
    // A file that is not a database sits where the library should be.
    std::ofstream(library_, std::ios::binary) << "these are my notes, not a database\n";
    const std::string before = Text(library_);
    const CliRun run = Cli("library import '" + tree_.string() + "' " + Library());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is not a chart library"), std::string::npos) << run.err;
    // The file must be left byte for byte as it was.
    EXPECT_EQ(Text(library_), before);
}

TEST_F(LibraryCliTest, WithoutLibraryTheUsersOwnIsCreated) {
    // Where the user's own library is: XDG_DATA_HOME when it is a full path,
    // else the home folder's; the one of earlier versions (a folder of
    // lower-case name) goes on being used while it is the only one.
    const struct {
        const char* what;
        const char* environment;  // {data} stands for the scratch data folder
        const char* earlier;      // a library there before, relative to {data}
        const char* expected;     // the library the command uses
    } cases[] = {
        {"XDG_DATA_HOME", "XDG_DATA_HOME='{data}'", nullptr, "Vantaro/library.sqlite"},
        {"home folder", "XDG_DATA_HOME= HOME='{data}'", nullptr, ".local/share/Vantaro/library.sqlite"},
        {"relative XDG_DATA_HOME", "XDG_DATA_HOME=share HOME='{data}'", nullptr, ".local/share/Vantaro/library.sqlite"},
        {"earlier library alone", "XDG_DATA_HOME='{data}'", "vantaro/library.sqlite", "vantaro/library.sqlite"},
        {"home folder's earlier library", "XDG_DATA_HOME= HOME='{data}'", ".local/share/vantaro/library.sqlite",
         ".local/share/vantaro/library.sqlite"},
    };
    int round = 0;
    for (const auto& c : cases) {
        const fs::path data = scratch_.path() / ("data" + std::to_string(++round));
        std::string environment = c.environment;
        // Replaces the first {data} only; each environment in the table holds exactly one.
        environment.replace(environment.find("{data}"), 6, data.string());
        if (c.earlier != nullptr) {
            // Opening creates an empty library at the earlier place, so the command has one to
            // find and must choose it.
            auto earlier = ChartLibrary::Open((data / c.earlier).string());
            ASSERT_TRUE(earlier.ok()) << earlier.status.Text();
        }
        // No --library option, so only the environment decides which library is used.
        const CliRun run = Cli("library import '" + (tree_ / "asha.vto").string() + "' --json", environment);
        ASSERT_EQ(run.status, 0) << c.what << ": " << run.err;
        auto used = ChartLibrary::Open((data / c.expected).string());
        ASSERT_TRUE(used.ok()) << c.what;
        LibrarySearch all;
        EXPECT_EQ(used.value->Count(all).value, 1) << c.what;
        if (c.earlier != nullptr) {
            // Two parent steps and the present folder name: "vantaro/library.sqlite" gives
            // "Vantaro", and ".local/share/vantaro/library.sqlite" gives ".local/share/Vantaro";
            // neither may be created while the earlier one is used.
            const fs::path present = fs::path(c.expected).parent_path().parent_path() / "Vantaro";
            EXPECT_FALSE(fs::exists(data / present)) << c.what;
        }
    }
    // Once there is a library at the present place, it is the one used.
    const fs::path data = scratch_.path() / "both";
    for (const char* folder : {"vantaro", "Vantaro"}) {
        // Both the earlier and the present library exist, each empty.
        ASSERT_TRUE(ChartLibrary::Open((data / folder / "library.sqlite").string()).ok());
    }
    ASSERT_EQ(
        Cli("library import '" + (tree_ / "asha.vto").string() + "'", "XDG_DATA_HOME='" + data.string() + "'").status,
        0);
    EXPECT_EQ(ChartLibrary::Open((data / "Vantaro" / "library.sqlite").string()).value->Count({}).value, 1);
    EXPECT_EQ(ChartLibrary::Open((data / "vantaro" / "library.sqlite").string()).value->Count({}).value, 0);
}

TEST_F(LibraryCliTest, TheCommandLineDerivesWithTheLibrarysOwnSettings) {
    // A library whose charts the window derived with another ayanamsha and
    // the mean node.
    ChartSettings window;
    window.ayanamsha = 3;
    window.meanNode = true;
    {
        auto library = ChartLibrary::Open(library_);
        ASSERT_TRUE(library.ok());
        const BirthData asha = ReadBirthDataFile((tree_ / "asha.vto").string()).value;
        // Importing with `window` stores those settings as the library's own.
        ASSERT_TRUE(library.value->Import({{asha, "asha.vto"}}, window).ok());
    }
    // Searched, counted and added to without chart options: nothing is
    // derived again, and what is added is derived as the rest.
    for (const std::string& command : {"library search " + Library() + " --json", "library stats " + Library(),
                                       "library import '" + (tree_ / "clients").string() + "' " + Library()}) {
        const CliRun run = Cli(command);
        ASSERT_EQ(run.status, 0) << command << ": " << run.err;
        EXPECT_EQ(run.err.find("computed again"), std::string::npos) << command << ": " << run.err;
    }
    auto library = ChartLibrary::Open(library_);
    ASSERT_TRUE(library.ok());
    // No stale chart for `window`: the charts added from clients were derived with the library's
    // settings, not with default ones.
    EXPECT_EQ(library.value->StaleCount(window).value, 0);
    EXPECT_EQ(library.value->Count({}).value, 1 + quickRecords_);
    // The answers are those of the library's settings.
    LibraryChart derived;
    ASSERT_TRUE(DeriveLibraryChart(ReadBirthDataFile((tree_ / "asha.vto").string()).value, window, derived));
    const CliRun found = Cli("library search " + Library() + " --name asha --json");
    const ordered_json list = ordered_json::parse(found.out);
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0]["lagna"], SignFullName(derived.lagna));
    EXPECT_EQ(list[0]["moonNakshatra"], NakshatraText(derived.moonNakshatra));

    // Settings named on the command line derive the library again, once,
    // and become its own; a value they do not take changes nothing.
    const CliRun bad = Cli("library search " + Library() + " --node middle");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--node"), std::string::npos) << bad.err;
    // --year-days 360 is the setting that `given` holds as kDashaYear360.
    const CliRun named = Cli("library stats " + Library() + " --ayanamsha 2 --year-days 360");
    ASSERT_EQ(named.status, 0) << named.err;
    // The message on standard error counts every chart in the library, not only the ones that
    // changed.
    EXPECT_NE(named.err.find(std::to_string(1 + quickRecords_) + " charts were computed again"), std::string::npos)
        << named.err;
    ChartSettings given;
    given.ayanamsha = 2;
    given.dashaYear = kDashaYear360;
    auto after = ChartLibrary::Open(library_);
    ASSERT_TRUE(after.ok());
    // `given` starts from default ChartSettings, so the stored settings must be the defaults with
    // only these two changed; choices of `window` that differ from the defaults are not kept.
    EXPECT_EQ(after.value->DerivedSettings().value, given);
    EXPECT_EQ(after.value->StaleCount(given).value, 0);
    const CliRun plain = Cli("library search " + Library() + " --json");
    // The next run without chart options derives nothing, so the library is derived again only
    // once.
    EXPECT_EQ(plain.err.find("computed again"), std::string::npos) << plain.err;
}

}  // namespace
}  // namespace vantaro
