// vantaro-cli with places from the world atlas: `places search`,
// `--birth-place` and `--default-place-search`, run as a user would.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// One run of the command-line program: its exit status, or -1 when it could not be started or did
// not exit normally, and one captured stream.
struct CliRun {
    int status = -1;
    std::string out;  // standard output, or standard error when asked for
};

// Runs the program through the shell and reads the pipe to its end before pclose. Only one stream
// is captured. The redirection order matters: 2>&1 first points standard error at the pipe, then
// 1>/dev/null discards standard output. Reversing the order would send both streams to /dev/null.
CliRun RunCli(const std::string& args, bool standardError = false) {
    const std::string command = std::string(VANTARO_CLI_PATH) + " " + args +
                                (standardError ? " 2>&1 1>/dev/null" : " 2>/dev/null");
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Formats arc-minutes the way --lon and --lat take them: degrees, a letter for the sign, then
// minutes. For example, -4633 with 'W' and 'E' gives 77E13. Zero takes the plus letter. The
// minutes are not zero-padded.
std::string Angle(int arcMinutes, char plus, char minus) {
    const int a = std::abs(arcMinutes);
    return std::to_string(a / 60) + (arcMinutes >= 0 ? plus : minus) + std::to_string(a % 60);
}

// Fields that a chart carries only when its place came from the world atlas; a chart typed by hand
// must not have them.
const char* const kAddedFields[] = {"zoneSource", "zoneId", "daylightSaving", "zoneWarning"};

// The chart cast from --birth-place equals the chart cast from the resolved
// place, coordinates and zone typed by hand.
TEST(PlacesCliTest, BirthPlaceEqualsTypingTheResolvedValues) {
    // Zone is in minutes west of UTC, as --zone-west-minutes takes it. For example, -330 means
    // UTC+05:30 and 300 means UTC-05:00.
    struct Case {
        const char* label;
        const char* args;
        int zone;
        const char* source;
        const char* warning;
    } cases[] = {
        {"Bombay 1947", "--date 1947-08-15 --time 00:00 --birth-place Bombay", -330, "time-zone database", ""},
        {"repeated hour, second", "--date 2021-11-07 --time 01:30 --birth-place 'New York' --occurrence second", 300,
         "time-zone database", "repeated hour: second occurrence taken"},
        {"skipped hour", "--date 2021-03-14 --time 02:30 --birth-place 'New York'", 300, "time-zone database",
         "skipped hour: the zone before the change taken"},
        {"local mean time", "--date 1850-01-01 --time 12:00 --birth-place Bombay", -292, "local mean time", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fixed --now keeps the output independent of the clock, so both runs in a case can be
        // compared field by field.
        const std::string common = " --name Test --now 2026-12-12T10:00:00 --json";
        const CliRun found = RunCli(std::string("chart ") + c.args + common);
        ASSERT_EQ(found.status, 0);
        nlohmann::json a = nlohmann::json::parse(found.out);
        EXPECT_EQ(a["zoneOffset"], c.zone);
        EXPECT_EQ(a["zoneSource"], c.source);
        EXPECT_EQ(a["zoneWarning"], c.warning);
        // Keeps the date and time arguments, up to --birth-place. Anything after that, such as
        // --occurrence, is dropped. The hand-typed run fixes the zone with --zone-west-minutes
        // instead.
        const std::string date = std::string(c.args).substr(0, std::string(c.args).find(" --birth-place"));
        // Rebuilds the chart from the first run's own output. Longitude is positive west and
        // latitude positive north, matching Angle's letters. The zone name is passed too, so it
        // can match.
        const std::string typed = "chart " + date + " --place '" + a["place"].get<std::string>() + "' --lon " +
                                  Angle(a["longitude"].get<int>(), 'W', 'E') + " --lat " +
                                  Angle(a["latitude"].get<int>(), 'N', 'S') + " --zone-west-minutes " +
                                  std::to_string(a["zoneOffset"].get<int>()) + " --zone-name '" +
                                  a["zoneName"].get<std::string>() + "'" + common;
        const CliRun byHand = RunCli(typed);
        ASSERT_EQ(byHand.status, 0) << typed;
        nlohmann::json b = nlohmann::json::parse(byHand.out);
        // Each atlas-only field must be present in the resolved chart and absent from the typed
        // one. It is erased before the comparison, so every other field must match exactly.
        for (const char* key : kAddedFields) {
            EXPECT_TRUE(a.contains(key)) << key;
            EXPECT_FALSE(b.contains(key)) << key;
            a.erase(key);
        }
        EXPECT_EQ(a, b);
    }
}

// The zone keeps the time-zone database's name (the chart data dialog
// stores the same): summer time, war time, and a zone named by its offset.
TEST(PlacesCliTest, BirthPlaceKeepsTheZoneName) {
    // Zone is in minutes west. The 1943 New York case gives 240, UTC-04:00, named EWT. São Paulo
    // gives a name made of its offset, "-02". The place is the atlas's name with its region, not
    // the typed text.
    struct Case {
        const char* args;
        const char* place;
        int zone;
        const char* zoneName;
    } cases[] = {
        {"--date 1990-07-15 --time 12:00 --birth-place Zurich", "Z\xC3\xBCrich, Zurich", -120, "CEST"},
        {"--date 1990-07-15 --time 12:00 --birth-place 'K\xC3\xB6ln'", "K\xC3\xB6ln, DE", -120, "CEST"},
        {"--date 1943-07-04 --time 12:00 --birth-place 'New York, NY'", "New York City, New York", 240, "EWT"},
        {"--date 1990-01-15 --time 12:00 --birth-place 'Sao Paulo'", "S\xC3\xA3o Paulo, S\xC3\xA3o Paulo", 120, "-02"},
        {"--date 1990-01-15 --time 12:00 --place-id 2657896", "Z\xC3\xBCrich, Zurich", -60, "CET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliRun r = RunCli(std::string("chart ") + c.args + " --now 2026-12-12T10:00:00 --json");
        ASSERT_EQ(r.status, 0);
        const nlohmann::json j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["place"], c.place);
        EXPECT_EQ(j["zoneOffset"], c.zone);
        EXPECT_EQ(j["zoneName"], c.zoneName);
    }
}

// `--birth-place` takes the place the text names exactly before a longer
// name; `places search` shows the id that `--place-id` takes.
TEST(PlacesCliTest, BirthPlaceTakesTheExactName) {
    // The place column is what the chart reports. It can differ from the typed text when the text
    // is an alternate name, such as Moskva or Constantinople, or a code, such as TX.
    struct Case {
        const char* text;
        const char* place;
    } cases[] = {
        {"Jackson, Georgia", "Jackson, Georgia"},
        {"Brunn, Bavaria", "Brunn, Bavaria"},
        {"Heusden, North Brabant", "Heusden, North Brabant"},
        {"Moskva", "Moscow, Moscow"},
        {"Paris, TX", "Paris, Texas"},
        {"Washington, DC", "Washington, DC"},
        {"Constantinople", "Istanbul, Istanbul"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CliRun r = RunCli(std::string("chart --date 2000-01-01 --time 12:00 --birth-place '") + c.text +
                                "' --now 2026-12-12T10:00:00 --json");
        ASSERT_EQ(r.status, 0);
        EXPECT_EQ(nlohmann::json::parse(r.out)["place"], c.place);
    }
    // A name that holds a comma, reached by its id.
    const CliRun rows = RunCli("places search 'Mianzhu, Deyang' --limit 1 --json");
    ASSERT_EQ(rows.status, 0);
    const nlohmann::json row = nlohmann::json::parse(rows.out).at(0);
    EXPECT_EQ(row["name"], "Mianzhu, Deyang, Sichuan");
    const CliRun byId = RunCli("chart --date 2000-01-01 --time 12:00 --place-id " +
                               std::to_string(row["id"].get<long long>()) + " --now 2026-12-12T10:00:00 --json");
    ASSERT_EQ(byId.status, 0);
    EXPECT_EQ(nlohmann::json::parse(byId.out)["place"], "Mianzhu, Deyang, Sichuan");
    // An id absent from the atlas and giving both --place-id and --birth-place each end with
    // status 2.
    EXPECT_EQ(RunCli("chart --date 2000-01-01 --place-id 999999999").status, 2);
    EXPECT_EQ(RunCli("chart --date 2000-01-01 --place-id 2657896 --birth-place Zurich").status, 2);
}

TEST(PlacesCliTest, ResolutionLineNamesThePlaceAndTheZone) {
    // Captures only standard error. The count of newlines asserts that the resolution is said in
    // exactly one line.
    const CliRun r = RunCli("chart --date 1947-08-15 --time 00:00 --birth-place Bombay --now 2026-12-12T10:00:00",
                            true);
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("birth place: Mumbai, Maharashtra, India, found as Bombay"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Asia/Kolkata: IST UTC+05:30 (no daylight saving)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("tz database"), std::string::npos);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
}

TEST(PlacesCliTest, NotFoundAndConflictsExitWithStatus2) {
    const CliRun missing = RunCli("chart --date 2000-01-01 --birth-place Xqzzyville", true);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("no place in the world atlas matches 'Xqzzyville'"), std::string::npos) << missing.out;
    EXPECT_EQ(RunCli("chart --date 2000-01-01 --birth-place Paris --lon 2E20").status, 2);
    EXPECT_EQ(RunCli("chart --birth-place Paris").status, 2);  // no birth date
    EXPECT_EQ(RunCli("places search Xqzzyville").status, 2);
}

TEST(PlacesCliTest, DefaultPlaceSearchAtThePresentMoment) {
    // Summer in the northern hemisphere: London on daylight saving.
    const CliRun r = RunCli("chart --default-place-search 'London, England' --now 2026-07-01T12:00:00 --json");
    ASSERT_EQ(r.status, 0);
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["defaultZoneOffset"], -60);
    EXPECT_EQ(j["defaultPlace"], "London, England");
    EXPECT_EQ(j["zoneOffset"], -60);  // the prasna chart takes the default location
    const CliRun winter = RunCli("chart --default-place-search 'London, England' --now 2026-01-15T12:00:00 --json");
    ASSERT_EQ(winter.status, 0);
    EXPECT_EQ(nlohmann::json::parse(winter.out)["defaultZoneOffset"], 0);
}

// The tools that work at the default location take it from the world atlas
// too, with its zone of the present moment.
TEST(PlacesCliTest, ToolsTakeTheDefaultPlaceSearch) {
    // The ephemeris and muhurta tools read the same default place. 51 * 60 + 31 is London's
    // latitude, 51°31' north, in arc-minutes.
    const CliRun ephemeris = RunCli(
        "ephemeris --default-place-search 'London, England' --now 2026-07-01T12:00:00 --start 2026-07-01 --json");
    ASSERT_EQ(ephemeris.status, 0) << ephemeris.out;
    const nlohmann::json e = nlohmann::json::parse(ephemeris.out);
    EXPECT_EQ(e["zoneOffset"], -60);
    EXPECT_EQ(e["latitude"], 51 * 60 + 31);  // arc-minutes
    const CliRun muhurta = RunCli(
        "muhurta --default-place-search 'London, England' --now 2026-07-01T12:00:00 --at 2026-07-02T09:00:00 --json");
    ASSERT_EQ(muhurta.status, 0) << muhurta.out;
    const nlohmann::json m = nlohmann::json::parse(muhurta.out);
    EXPECT_EQ(m["zoneOffset"], -60);
    EXPECT_EQ(m["place"], "London, England");
}

// The JSON row splits the place into name and admin1 and also gives the joined placeText. The
// plain-text form is one tab-separated line: place text with the alternate name matched,
// coordinates as degrees, letter and two-digit minutes, zone id, population, and id.
TEST(PlacesCliTest, PlacesSearchRows) {
    const CliRun json = RunCli("places search 'Springfield, Illinois' --limit 1 --json");
    ASSERT_EQ(json.status, 0);
    const nlohmann::json rows = nlohmann::json::parse(json.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["name"], "Springfield");
    EXPECT_EQ(rows[0]["admin1"], "Illinois");
    EXPECT_EQ(rows[0]["zoneId"], "America/Chicago");
    EXPECT_EQ(rows[0]["placeText"], "Springfield, Illinois");
    EXPECT_GT(rows[0]["population"].get<int>(), 100000);
    const CliRun text = RunCli("places search Bombay --limit 1");
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(text.out, "Mumbai (Bombay), Maharashtra, India\t19N04 72E53\tAsia/Kolkata\t12691836\t1275339\n");
}

// A damaged place index is said once, on standard error, and the places
// are the list's all the same: an index beside the list (the package's) is
// passed by for the one built in the cache, a damaged one in the cache is
// built again and not mentioned at the next run.
TEST(PlacesCliTest, DamagedIndexIsSaidOnce) {
    namespace fs = std::filesystem;
    // The test corpus folder comes from the environment; without it the test stops.
    const char* data = std::getenv("VANTARO_TEST_DATA");
    ASSERT_NE(data, nullptr);
    const fs::path corpus = fs::path(data) / "atlas";
    // The process id keeps concurrent runs apart, and remove_all first clears anything left by an
    // earlier run.
    const fs::path folder = fs::temp_directory_path() / ("places_cli_index-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    fs::copy_file(corpus / "places" / "valid" / "four_places.tsv.gz", folder / "data" / "places.tsv.gz");
    // Points the program at a data folder holding only the small list, and at a cache under the
    // same temporary folder. The index is then built and found in cache/Vantaro/places.idx, away
    // from the user's own cache.
    const std::string env = "VANTARO_DATA_DIR=" + (folder / "data").string() +
                            " XDG_CACHE_HOME=" + (folder / "cache").string() + " ";
    const std::string search = "places search 'Paris, TX' --json";
    const std::string command = "env " + env + VANTARO_CLI_PATH + " " + search;
    // Like RunCli, but with the environment prefix in front of the command. The status stays -1 if
    // popen fails.
    auto run = [&command](bool standardError) {
        CliRun r;
        FILE* pipe = popen((command + (standardError ? " 2>&1 1>/dev/null" : " 2>/dev/null")).c_str(), "r");
        std::array<char, 4096> buffer{};
        size_t n = 0;
        while (pipe != nullptr && (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            r.out.append(buffer.data(), n);
        if (pipe != nullptr) r.status = WEXITSTATUS(pclose(pipe));
        return r;
    };
    const CliRun good = run(false);  // no index yet: built into the cache, nothing said
    ASSERT_EQ(good.status, 0);
    EXPECT_NE(good.out.find("\"Paris\""), std::string::npos);
    // The second run uses the index the first run built, and says nothing on standard error.
    EXPECT_EQ(run(true).out, "");
    const fs::path broken = corpus / "place_index" / "broken" / "checksum_wrong.idx";

    // A damaged index beside the list is reported with advice to install the data again. The
    // search answers the same, from the index in the cache.
    fs::copy_file(broken, folder / "data" / "places.idx");
    EXPECT_EQ(run(false).out, good.out);
    EXPECT_EQ(run(true).out, "vantaro-cli: the place index " + (folder / "data" / "places.idx").string() +
                                 " is damaged (its checksum is wrong); the program's data should be installed again\n");
    fs::remove(folder / "data" / "places.idx");

    // Overwrites the good cache index with the damaged one. The first run after that reports it
    // once and rebuilds it, and the next run is silent again with the same answer.
    fs::copy_file(broken, folder / "cache" / "Vantaro" / "places.idx", fs::copy_options::overwrite_existing);
    EXPECT_EQ(run(true).out, "vantaro-cli: the place index " + (folder / "cache" / "Vantaro" / "places.idx").string() +
                                 " was damaged (its checksum is wrong) and is built again from the place list\n");
    EXPECT_EQ(run(true).out, "");
    EXPECT_EQ(run(false).out, good.out);
    fs::remove_all(folder);
}

}  // namespace
