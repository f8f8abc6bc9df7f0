// Runs tilvara-cli as a user would and checks its output, the files it
// writes and its exit status.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Outcome of one run. status stays -1 when popen fails or the process does not exit normally, for
// example when a signal ends it. out is everything read from stdout, and err is the whole of the
// stderr file.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the file in binary mode so CR LF line ends reach the tests unchanged. A file that cannot
// be opened gives an empty string, which is why callers check for emptiness before comparing
// against a data file.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// VANTARO_TEST_DATA replaces the root "tests/data", which otherwise is resolved against the
// working directory of the test run. "tilvara" is appended in both cases.
fs::path DataDir() {
    const char* env = std::getenv("VANTARO_TEST_DATA");
    return fs::path(env != nullptr ? env : "tests/data") / "tilvara";
}

// A chart of Paris with the birth data the smaller program's tests use:
// 14 July 1990, 12:05 PM, zone 1 hour east, daylight saving 1 hour.
const std::string kParis =
    "--first-name Jean --last-name Dupont --place \"Paris, France\" --date 1990-07-14 --time 12:05PM "
    "--zone 1:00 --dst 1 --lon 2E20 --lat 48N51 --now 2024-03-01T10:00";

// Each test gets a scratch folder of its own and helpers that run the built program through the
// shell, so that quoting, exit status and stdout are seen just as a user's shell would see them.
class TilvaraCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep concurrent test processes, and the tests
        // within one process, from sharing a folder. remove_all first clears anything an earlier
        // run with the same id left behind.
        dir_ = fs::temp_directory_path() / ("tilvara_cli_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Removes the folder and every file the test or the program wrote there, including the stderr
    // capture.
    void TearDown() override { fs::remove_all(dir_); }

    // Joins a bare file name onto the scratch folder. Names may hold blanks, so callers quote them
    // on the command line.
    fs::path Path(const std::string& name) const { return dir_ / name; }

    // Runs the program through the shell with `args`; stderr is kept apart.
    // `tz`, when given, is the computer's time zone for the run; `setUp`
    // is put before the command (e.g. "timeout 20 ").
    RunResult Run(const std::string& args, const std::string& tz = std::string(),
                  const std::string& setUp = std::string()) const {
        // popen captures only stdout, so stderr is redirected to this file and read back after the
        // run. Each run overwrites the previous capture.
        const fs::path errFile = dir_ / "stderr.txt";
        // The arguments are pasted in unquoted, so the shell splits them and callers quote
        // anything with blanks themselves. For example, Run("chart", "UTC") becomes "env TZ=UTC
        // <program> chart 2><folder>/stderr.txt", with the setUp prefix placed in front of
        // everything.
        const std::string command = setUp + (tz.empty() ? std::string() : "env TZ=" + tz + " ") +
                                    std::string(TILVARA_CLI_PATH) + " " + args + " 2>" + errFile.string();
        RunResult result;
        FILE* pipe = popen(command.c_str(), "r");
        // If the shell cannot be started, the result keeps status -1 and empty out and err.
        if (pipe == nullptr) return result;
        std::array<char, 4096> buffer{};
        size_t n = 0;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
        // pclose waits for the shell and returns its wait status. Only a normal exit yields the
        // program's code, and any death by signal maps to -1.
        const int raw = pclose(pipe);
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // Read only after pclose, so the program has finished writing the stderr file.
        result.err = ReadBytes(errFile);
        return result;
    }

    // Runs a command that must succeed and parses its stdout as JSON. On a non-zero exit the
    // expectation fails and an empty object is returned instead of parsing, so a failed run does
    // not also throw a parse error.
    nlohmann::json Json(const std::string& args, const std::string& tz = std::string()) const {
        const RunResult r = Run(args, tz);
        EXPECT_EQ(r.status, 0) << args << "\n" << r.err;
        return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json::object();
    }

    // The scratch folder, set in SetUp and removed in TearDown.
    fs::path dir_;
};

TEST_F(TilvaraCliTest, ChartJsonCarriesTheRecordFieldNames) {
    const nlohmann::json j = Json("chart --json " + kParis);
    for (const char* key : {"firstName", "lastName", "place", "dayNumber", "universalHours", "zone", "daylightSaving",
                            "longitude", "latitude", "centuries", "ayanamsha", "bodies", "sortedBodies", "houseCounts",
                            "dashas", "currentPeriod", "analysis"}) {
        EXPECT_TRUE(j.contains(key)) << key;
    }
    const nlohmann::json& a = j["analysis"];
    for (const char* key : {"mepPoints", "mepHouse", "mepStrength", "conjunctMask", "conjunctStrength", "aspectMask",
                            "aspectStrength", "flags", "ageStrength", "status"}) {
        EXPECT_TRUE(a.contains(key)) << key;
    }
    // The analysis arrays have fixed lengths: 12 points, 9 house entries and 10 status entries.
    EXPECT_EQ(a["mepPoints"].size(), 12u);
    EXPECT_EQ(a["mepHouse"].size(), 9u);
    EXPECT_EQ(a["status"].size(), 10u);

    // Asserted rather than expected, so the fixed indices used below, such as body 7, cannot run
    // past the array.
    ASSERT_EQ(j["bodies"].size(), 10u);
    for (const auto& body : j["bodies"]) {
        for (const char* key : {"name", "longitude", "motion", "retrograde", "degree", "minute"}) {
            EXPECT_TRUE(body.contains(key)) << key;
        }
    }
    // Saturn, retrograde at 28 Sg 19 in this chart.
    EXPECT_EQ(j["bodies"][7]["name"], "Sa");
    // Flags and the degree and minute come out as integers, not as JSON booleans or a formatted
    // text.
    EXPECT_EQ(j["bodies"][7]["retrograde"], 1);
    EXPECT_EQ(j["bodies"][7]["degree"], 28);
    EXPECT_EQ(j["bodies"][7]["minute"], 19);

    const nlohmann::json& dashas = j["dashas"];
    EXPECT_TRUE(dashas.contains("birthMoment"));
    ASSERT_EQ(dashas["rows"].size(), 9u);
    EXPECT_EQ(dashas["rows"][0]["lord"], 7);  // Saturn's mahadasha at birth
    EXPECT_EQ(dashas["rows"][0]["bhuktiStart"].size(), 9u);
    // A Saturn mahadasha lasts 19 years of 365.25 days, so lengthDays must be exactly 6939.75.
    EXPECT_DOUBLE_EQ(dashas["rows"][0]["lengthDays"].get<double>(), 19 * 365.25);
    // Venus / Mars / Saturn on 1 March 2024, the --now moment.
    EXPECT_EQ(j["currentPeriod"]["mahaLord"], 1);
    EXPECT_EQ(j["currentPeriod"]["bhuktiLord"], 4);
    EXPECT_EQ(j["currentPeriod"]["pratyantarLord"], 7);
}

// The table is checked by exact substrings, so column widths and the double blanks between fields
// matter.
TEST_F(TilvaraCliTest, ChartTableListsTheBodies) {
    const RunResult r = Run("chart " + kParis);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Jean Dupont  1990-07-14 12:05  Paris, France"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Current Period: Ve/Ma/Sa"), std::string::npos);
    // The name is padded to a fixed width, then come the R mark, the sign abbreviation and
    // degree:minute.
    EXPECT_NE(r.out.find("Saturn     R  Sg    28:19"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Ketu"), std::string::npos);
}

TEST_F(TilvaraCliTest, ReportToStdoutAndToFile) {
    const std::string golden = ReadBytes(DataDir() / "report_paris_1990_north.txt");
    // Guards against a missing golden file, which ReadBytes would turn into an empty string that
    // no output could match.
    ASSERT_FALSE(golden.empty());
    const RunResult r = Run("report --style north " + kParis);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, golden);

    // The file gets CR LF line ends; nothing goes to stdout.
    const fs::path file = Path("Jean Dupont.txt");
    // The style is given in upper case here and lower case above, and both must give the same
    // text. The path is single-quoted because the file name holds a blank.
    const RunResult f = Run("report --style NORTH -o '" + file.string() + "' " + kParis);
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_TRUE(f.out.empty());
    std::string crlf;
    // Builds the expected file contents by turning each bare LF of the golden text into CR LF and
    // copying every other byte unchanged.
    for (char c : golden) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(ReadBytes(file), crlf);

    // South Indian is the default style: its box grid reaches column 56 of
    // the 59-column rows.
    const RunResult south = Run("report " + kParis);
    ASSERT_EQ(south.status, 0);
    EXPECT_NE(south.out, golden);
    // The row right after the "Rashi Chart" heading is 57 asterisks and two blanks, 59 columns in
    // all.
    EXPECT_NE(south.out.find("\nRashi Chart\n" + std::string(57, '*') + "  \n"), std::string::npos) << south.out;
}

TEST_F(TilvaraCliTest, CsvToStdoutAndToFile) {
    // Expected start of the record. The date is month/day/year, 2E20 becomes -2.33 because east is
    // negative (2 + 20/60 = 2.333), 48N51 becomes 48.85 (48 + 51/60), and the place keeps its
    // comma unquoted.
    const std::string head = "Jean,Dupont,07/14/1990,12:05,01:00,1,-2.33,48.85,Paris, France,";
    const RunResult r = Run("csv " + kParis);
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind from position 0 tests that the output starts with head.
    EXPECT_EQ(r.out.rfind(head, 0), 0u) << r.out;
    ASSERT_EQ(r.out.back(), '\n');

    // The file holds the record alone, without a line end.
    const fs::path file = Path("chart.csv");
    const RunResult f = Run("csv -o " + file.string() + " " + kParis);
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_TRUE(f.out.empty());
    // The written file must equal stdout with its final newline removed.
    EXPECT_EQ(ReadBytes(file), r.out.substr(0, r.out.size() - 1));
}

TEST_F(TilvaraCliTest, SaveThenChartFromTheFileGivesTheSameChart) {
    const fs::path file = Path("paris.tlv");
    const RunResult s = Run("save -o " + file.string() + " " + kParis);
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_TRUE(s.out.empty());
    ASSERT_TRUE(fs::exists(file));

    const nlohmann::json typed = Json("chart --json " + kParis);
    // --now is given again so that currentPeriod is reckoned at the same moment as in the typed
    // run.
    const nlohmann::json loaded = Json("chart --json --now 2024-03-01T10:00 --file " + file.string());
    // These fields must survive the save and load exactly. Floating values that may shift in their
    // last bits are compared with tolerances further down.
    for (const char* key : {"firstName", "lastName", "place", "dayNumber", "universalHours", "zone", "daylightSaving",
                            "longitude", "latitude", "sortedBodies", "houseCounts", "currentPeriod"}) {
        EXPECT_EQ(loaded[key], typed[key]) << key;
    }
    for (const char* key : {"mepHouse", "mepStrength", "conjunctMask", "conjunctStrength", "aspectMask",
                            "aspectStrength", "flags", "ageStrength", "status"}) {
        EXPECT_EQ(loaded["analysis"][key], typed["analysis"][key]) << key;
    }
    // The centuries are stored plus one and read back minus one, which may
    // move the last bits; positions agree to far below an arc-second.
    EXPECT_NEAR(loaded["centuries"].get<double>(), typed["centuries"].get<double>(), 1e-14);
    EXPECT_NEAR(loaded["analysis"]["mepPoints"][0].get<double>(), typed["analysis"]["mepPoints"][0].get<double>(),
                1e-9);
    // The ten bodies are compared one by one: longitude within 1e-9 degree, and the printed
    // degree, minute and retrograde flag exactly.
    for (size_t i = 0; i < 10; ++i) {
        const nlohmann::json& a = loaded["bodies"][i];
        const nlohmann::json& b = typed["bodies"][i];
        EXPECT_NEAR(a["longitude"].get<double>(), b["longitude"].get<double>(), 1e-9) << i;
        EXPECT_EQ(a["degree"], b["degree"]) << i;
        EXPECT_EQ(a["minute"], b["minute"]) << i;
        EXPECT_EQ(a["retrograde"], b["retrograde"]) << i;
    }
    EXPECT_EQ(loaded["dashas"]["rows"][0]["lord"], typed["dashas"]["rows"][0]["lord"]);
}

// One clock input in 12-hour form, the same moment in 24-hour form, and the time line the report
// must then contain.
struct ClockCase {
    const char* label;
    const char* twelveHour;
    const char* twentyFourHour;
    const char* reportLine;
};

// A 12-hour time must give the same universal hours as its 24-hour twin, for example 12:05AM and
// 00:05. The report echoes the time in 12-hour form, upper case and without a leading zero. With
// no --zone or --dst, the report shows Zone 0:00 and DST 0. The '1:30 pm' case is quoted so the
// shell passes the blank inside one argument.
TEST_F(TilvaraCliTest, TwelveHourClockTimes) {
    const ClockCase cases[] = {
        {"noon and five minutes", "12:05PM", "12:05", "Time: 12:05PM  Zone: 0:00  DST: 0"},
        {"midnight and five minutes", "12:05AM", "00:05", "Time: 12:05AM  Zone: 0:00  DST: 0"},
        {"lower case with a blank", "'1:30 pm'", "13:30", "Time: 1:30PM  Zone: 0:00  DST: 0"},
        {"morning", "9:15AM", "9:15", "Time: 9:15AM  Zone: 0:00  DST: 0"},
    };
    for (const ClockCase& c : cases) {
        const std::string base = "--date 2000-01-01 --lon 0E00 --lat 0N00 --now 2024-03-01T10:00 --time ";
        const nlohmann::json twelve = Json(std::string("chart --json ") + base + c.twelveHour);
        const nlohmann::json twentyFour = Json(std::string("chart --json ") + base + c.twentyFourHour);
        EXPECT_EQ(twelve["universalHours"], twentyFour["universalHours"]) << c.label;
        const RunResult report = Run(std::string("report ") + base + c.twelveHour);
        EXPECT_NE(report.out.find(c.reportLine), std::string::npos) << c.label;
    }
}

// Expected JSON values for one location option set. Zone and longitude are west positive, latitude
// north positive.
struct HemisphereCase {
    const char* label;
    const char* place;
    double zone;       // hours, west positive
    double longitude;  // degrees, west positive
    double latitude;   // degrees, north positive
};

// A bare zone takes the sign of the longitude's hemisphere. New Delhi's --zone 5:30 with 77E13
// becomes -5.5, and 77E13 becomes -(77 + 13/60) = -77.2167. A trailing E or W on the zone (either
// case) overrides that: Madrid's 1:00E gives -1 despite 3W42, and 10:00w gives +10 despite 172E30.
// Latitude's hemisphere never affects the zone.
TEST_F(TilvaraCliTest, ZoneTakesTheSignOfTheLongitudeHemisphere) {
    const HemisphereCase cases[] = {
        {"east: New Delhi", "--zone 5:30 --lon 77E13 --lat 28N40", -5.5, -(77 + 13 / 60.0), 28 + 40 / 60.0},
        {"west: New York", "--zone 5:00 --lon 74W00 --lat 40N43", 5.0, 74.0, 40 + 43 / 60.0},
        {"south does not touch the zone", "--zone 10 --lon 151E12 --lat 33S52", -10.0, -(151 + 12 / 60.0),
         -(33 + 52 / 60.0)},
        {"Madrid: west longitude, zone given east", "--zone 1:00E --lon 3W42 --lat 40N25", -1.0, 3.7, 40 + 25 / 60.0},
        {"far Aleutians: east longitude, zone given west", "--zone 10:00w --lon 172E30 --lat 52N56", 10.0, -172.5,
         52 + 56 / 60.0},
    };
    for (const HemisphereCase& c : cases) {
        const nlohmann::json j = Json(
            std::string("chart --json --date 1990-01-01 --time 06:00 --now 2024-03-01T10:00 ") + c.place);
        EXPECT_DOUBLE_EQ(j["zone"].get<double>(), c.zone) << c.label;
        EXPECT_NEAR(j["longitude"].get<double>(), c.longitude, 1e-12) << c.label;
        EXPECT_NEAR(j["latitude"].get<double>(), c.latitude, 1e-12) << c.label;
        // Universal hours: 6:00 local plus the signed zone.
        EXPECT_DOUBLE_EQ(j["universalHours"].get<double>(), 6.0 + c.zone) << c.label;
    }
}

TEST_F(TilvaraCliTest, WithoutBirthDataThePrasnaChartOfThePresentMoment) {
    // On a computer whose zone names no place: the program's own prasna
    // location.
    const nlohmann::json j = Json("chart --json --now 2024-03-01T10:00:30", "UTC");
    EXPECT_EQ(j["defaultPlaceSource"], "none");
    EXPECT_EQ(j["firstName"], "Prasna");
    EXPECT_EQ(j["lastName"], "");
    // The built-in location's zone is 8 hours west, with longitude 122.05 and latitude 37.9, west
    // and north positive.
    EXPECT_DOUBLE_EQ(j["zone"].get<double>(), 8.0);
    EXPECT_NEAR(j["longitude"].get<double>(), 122.05, 1e-12);
    EXPECT_NEAR(j["latitude"].get<double>(), 37.9, 1e-12);
    // 10:00 local, zone 8 west: 18:00 UT (the seconds are dropped).
    EXPECT_DOUBLE_EQ(j["universalHours"].get<double>(), 18.0);

    const nlohmann::json east = Json(
        "chart --json --now 2024-03-01T10:00 --prasna-place Pune --prasna-lon 73E51 --prasna-lat 18N31 "
        "--prasna-zone 5:30 --prasna-dst 1");
    EXPECT_EQ(east["place"], "Pune");
    EXPECT_DOUBLE_EQ(east["zone"].get<double>(), -5.5);
    EXPECT_EQ(east["daylightSaving"], 1);
    // An east zone and summer time are both subtracted: 10 - 5.5 - 1 = 3.5 UT.
    EXPECT_DOUBLE_EQ(east["universalHours"].get<double>(), 10.0 - 5.5 - 1.0);

    // No subcommand at all: the prasna chart as a table, on the real clock.
    const RunResult bare = Run("");
    EXPECT_EQ(bare.status, 0);
    EXPECT_EQ(bare.out.rfind("Prasna  ", 0), 0u) << bare.out;
}

// Julian day (UT) of the chart: its noon day number, less half a day, plus
// its universal hours (which may run past 24).
double ChartJulianDay(const nlohmann::json& j) {
    // A day number D with 30 universal hours gives D - 0.5 + 1.25, so hours past 24 carry into the
    // next day.
    return j["dayNumber"].get<double>() - 0.5 + j["universalHours"].get<double>() / 24.0;
}

// With no birth data and no --now, the computer's TZ picks a city: for each case it sets the
// source, the expected start of the place name, and coordinates within 0.05 degree. The chart
// moment must be the real present, whatever the zone.
TEST_F(TilvaraCliTest, PrasnaLocationFromTheComputersZoneAndTheMomentInUt) {
    const struct {
        const char* tz;
        const char* source;
        const char* place;  // prefix
        double longitude;   // degrees west positive
        double latitude;
    } cases[] = {
        {"Europe/Paris", "system zone", "Paris", -2.35, 48.85},
        {"America/New_York", "system zone", "New York", 74.0, 40.72},
        {"Asia/Kolkata", "system zone", "Kolkata", -88.37, 22.57},
        {"Australia/Sydney", "system zone", "Sydney", -151.2, -33.87},
        {"UTC", "none", "", 122.05, 37.9},
        // Old ids of the time-zone database: the city of the zone each is a
        // link to.
        {"Asia/Calcutta", "system zone", "Kolkata", -88.37, 22.57},
        {"Asia/Katmandu", "system zone", "Kathmandu", -85.32, 27.7},
        {"Asia/Saigon", "system zone", "Ho Chi Minh", -106.63, 10.82},
        {"Europe/Kiev", "system zone", "Kyiv", -30.52, 50.45},
        {"America/Buenos_Aires", "system zone", "Buenos Aires", 58.38, -34.61},
        {"US/Pacific", "system zone", "Los Angeles", 118.24, 34.05},
        {"US/Eastern", "system zone", "New York", 74.0, 40.72},
    };
    // Unix seconds divided by 86400, plus 2440587.5 (the Julian day of the Unix epoch), taken once
    // before the runs. The two-minute tolerance below covers the truncation to the minute and the
    // time the runs take.
    const double nowJulianDay = static_cast<double>(std::time(nullptr)) / 86400.0 + 2440587.5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tz);
        // No --now, so each run charts the present moment, and TZ alone selects the location.
        const nlohmann::json j = Json("chart --json", c.tz);
        EXPECT_EQ(j["defaultPlaceSource"], c.source);
        // The place is matched as a prefix, so any text after the city name is allowed.
        EXPECT_EQ(j["place"].get<std::string>().rfind(c.place, 0), 0u) << j["place"];
        EXPECT_NEAR(j["longitude"].get<double>(), c.longitude, 0.05);
        EXPECT_NEAR(j["latitude"].get<double>(), c.latitude, 0.05);
        // Cast for now (to the minute), whatever the computer's zone.
        EXPECT_NEAR(ChartJulianDay(j), nowJulianDay, 2.0 / 1440.0);
    }
    // A typed prasna location wins over the computer's zone, and the moment
    // is still now: the clock time is that of the typed zone.
    const nlohmann::json pune = Json(
        "chart --json --prasna-place Pune --prasna-lon 73E51 --prasna-lat 18N31 --prasna-zone 5:30", "Europe/Paris");
    // Typed prasna options are reported as source "option" even when TZ names a known city.
    EXPECT_EQ(pune["defaultPlaceSource"], "option");
    EXPECT_EQ(pune["place"], "Pune");
    EXPECT_NEAR(ChartJulianDay(pune), nowJulianDay, 2.0 / 1440.0);
    // --now is a clock time of the prasna location, with the summer time in
    // force then: 12:00 on 1 July is 10:00 UT in Paris, 16:00 UT in New
    // York, 12:00 + 8 hours at the program's own location.
    const struct {
        const char* tz;
        double ut;
    } summer[] = {{"Europe/Paris", 10.0}, {"America/New_York", 16.0}, {"UTC", 20.0}};
    for (const auto& c : summer) {
        const nlohmann::json j = Json("chart --json --now 2026-07-01T12:00", c.tz);
        // Adding 48 and taking fmod by 24 folds any hour count into 0..24. For example, -2 becomes
        // 22, and 20 stays 20.
        EXPECT_NEAR(std::fmod(j["universalHours"].get<double>() + 48.0, 24.0), c.ut, 1e-9) << c.tz;
    }
}

TEST_F(TilvaraCliTest, TransitAtTheBirthMomentAndPlaceMeetsEveryNatalBody) {
    // The same longitude, latitude, zone and summer time as kParis, with --at set to the birth
    // moment, so the transit sky is the natal sky.
    const std::string natalPlace =
        " --prasna-lon 2E20 --prasna-lat 48N51 --prasna-zone 1:00 --prasna-dst 1 --at 1990-07-14T12:05";
    const nlohmann::json natal = Json("chart --json " + kParis);
    const nlohmann::json t = Json("transit --json " + kParis + natalPlace);
    ASSERT_EQ(t["bodies"].size(), 10u);
    // Whole body objects are compared, so every field must match, not just the positions.
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(t["bodies"][i], natal["bodies"][i]) << i;
    const nlohmann::json& a = t["analysis"];
    for (const char* key :
         {"mepPoints", "mepHouse", "mepStrength", "conjunctMask", "conjunctStrength", "aspectMask", "aspectStrength"}) {
        EXPECT_TRUE(a.contains(key)) << key;
    }
    EXPECT_EQ(a["mepPoints"], natal["analysis"]["mepPoints"]);
    for (int n = 1; n <= 9; ++n) {
        // For n from 1 to 9, bit n of entry n must be set, meaning each transiting body is
        // conjunct its own natal position. Entry 0 is not checked.
        EXPECT_NE(a["conjunctMask"][static_cast<size_t>(n)].get<int>() & (1 << n), 0) << n;
    }

    const RunResult text = Run("transit " + kParis + natalPlace);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.rfind("Current Transits for Jean Dupont\n", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("Moon (speed: "), std::string::npos);
    // The label is matched exactly as the program prints it.
    EXPECT_NE(text.out.find("Conjunt Natal: Mo"), std::string::npos) << text.out;
}

// A bad command line and the option name its error message must contain.
struct BadInput {
    const char* args;
    const char* named;  // the option the message must name
};

// Every usage error must exit 2, print nothing on stdout, and write exactly one stderr line that
// names the offending option.
TEST_F(TilvaraCliTest, BadUsageExitsWithTwoNamingTheOption) {
    // The cases include a non-leap 29 February, a year the program refuses, the wrong date form,
    // hours outside 1..12 in 12-hour times, a negative zone and zones over 12, a hemisphere letter
    // of the wrong axis, 60 minutes of arc, and a place over 32 characters. They also include
    // --time without --date (named --date), --file mixed with typed birth data, save without an
    // output (named --output) and an unknown option.
    const BadInput cases[] = {
        {"chart --date 1990-02-29", "--date"},
        {"chart --date 1699-12-31", "--date"},
        {"chart --date 14/07/1990", "--date"},
        {"chart --date 1990-07-14 --time 25:00", "--time"},
        {"chart --date 1990-07-14 --time 13:05PM", "--time"},
        {"chart --date 1990-07-14 --time 0:05AM", "--time"},
        {"chart --date 1990-07-14 --zone -5:30", "--zone"},
        {"chart --date 1990-07-14 --zone 13:00", "--zone"},
        {"chart --date 1990-07-14 --dst 13", "--dst"},
        {"chart --date 1990-07-14 --lon 180E00", "--lon"},
        {"chart --date 1990-07-14 --lon 2N20", "--lon"},
        {"chart --date 1990-07-14 --lat 90N00", "--lat"},
        {"chart --date 1990-07-14 --lat 48N60", "--lat"},
        {"chart --date 1990-07-14 --place 'A place name longer than thirty-two'", "--place"},
        {"chart --time 12:05", "--date"},
        {"chart --file x.tlv --date 1990-07-14", "--file"},
        {"chart --now yesterday", "--now"},
        {"chart --prasna-lon 122X03", "--prasna-lon"},
        {"report --style east", "--style"},
        {"transit --at 2024-13-01T00:00", "--at"},
        {"save", "--output"},
        {"chart --no-such-option", "--no-such-option"},
    };
    for (const BadInput& c : cases) {
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << c.args << ": " << r.err;
        // The first newline must be the last character, so the message is a single line ending in
        // one newline.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.args << ": one line expected: " << r.err;
    }
}

// Failures to read or write a file exit 1 rather than 2, with nothing on stdout and some message
// on stderr.
TEST_F(TilvaraCliTest, FileProblemsExitWithOne) {
    const std::string missingDir = Path("no-such-folder").string();
    const std::string cases[] = {
        "chart --file " + Path("missing.tlv").string(),
        "chart --file " + (DataDir() / "broken" / "ends_in_place.tlv").string(),
        "report --file " + (DataDir() / "broken" / "plain_text.tlv").string(),
        "report -o " + missingDir + "/report.txt " + kParis,
        "csv -o " + missingDir + "/chart.csv " + kParis,
        "save -o " + missingDir + "/chart.tlv " + kParis,
    };
    for (const std::string& args : cases) {
        const RunResult r = Run(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_TRUE(r.out.empty()) << args;
        EXPECT_FALSE(r.err.empty()) << args;
    }
    // None of the output runs may create the missing folder.
    EXPECT_FALSE(fs::exists(missingDir));

    // A good file still reads.
    const RunResult good = Run("chart --now 2024-03-01T10:00 --file " +
                               (DataDir() / "good" / "paris_1990.tlv").string());
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_NE(good.out.find("Jean Dupont"), std::string::npos);
}

// Every output on a disk that is full after one kilobyte (the shell's file
// size limit, with the signal it sends ignored): the command fails, and the
// file it was to replace keeps every byte, with nothing left beside it.
TEST_F(TilvaraCliTest, FullDiskLeavesEveryOutputAsItWas) {
    // One output file name and the subcommand that writes it.
    struct Row {
        const char* file;
        const char* command;
    };
    // The report row always runs. The render rows exist only in builds that define
    // TILVARA_CLI_RENDERS.
    std::vector<Row> rows = {{"report.txt", "report"}};
#ifdef TILVARA_CLI_RENDERS
    rows.push_back({"chart.png", "render"});
    rows.push_back({"chart.pdf", "render"});
#endif
    for (const Row& row : rows) {
        // Each row gets its own folder, so the entry count below sees only that row's file.
        const fs::path folder = Path(std::string("full_") + row.file);
        fs::create_directories(folder);
        const fs::path path = folder / row.file;
        // The existing file is 1000 bytes plus CR LF. It is written by the test process, which is
        // not under the size limit.
        const std::string old = std::string(1000, 'o') + "\r\n";
        {
            std::ofstream out(path, std::ios::binary);
            out << old;
        }
        const RunResult r = Run(std::string(row.command) + " " + kParis + " -o '" + path.string() + "'", std::string(),
                                "ulimit -f 1; trap '' XFSZ; QT_QPA_PLATFORM=offscreen ");
        EXPECT_EQ(r.status, 1) << row.file << "\n" << r.err;
        // The old contents must remain byte for byte after the failed write.
        EXPECT_EQ(ReadBytes(path), old) << row.file;
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
        // Exactly one entry must be in the folder: the original file, with no partial or temporary
        // file left beside it.
        EXPECT_EQ(entries, 1) << row.file << ": a stray file";
    }
}

// A pipe named like a chart file is refused at once instead of blocking.
TEST_F(TilvaraCliTest, PipeAsChartFileIsRefusedAtOnce) {
    const fs::path pipe = Path("chart.tlv");
    // mkfifo makes a named pipe with the name of a chart file, and the assertion stops the test if
    // it cannot be created.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // timeout ends the run after 20 seconds if the program blocks opening the pipe. The exit
    // status then differs from the expected 1.
    const RunResult r = Run("chart --now 2024-03-01T10:00 --file '" + pipe.string() + "'", std::string(),
                            "timeout 20 ");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
}

}  // namespace

#ifdef TILVARA_CLI_RENDERS
// render draws every mode on the screen and on paper, as PNG, SVG and PDF.
TEST_F(TilvaraCliTest, RenderEveryMode) {
    // Render options, an output file name whose extension selects the format, and the bytes the
    // written file must start with.
    struct Case {
        const char* options;
        const char* file;
        const char* magic;
    } cases[] = {
        {"--mode 1", "m1.png", "\x89PNG"},
        {"--mode 1 --style north --color --print", "m1p.pdf", "%PDF"},
        {"--mode 2", "m2.svg", "<?xml"},
        {"--mode 3 --style north --print", "m3p.png", "\x89PNG"},
        {"--mode 4 --ephemeris-start 2024-01-31 --interval monthly", "m4.png", "\x89PNG"},
        {"--mode 5 --color", "m5.png", "\x89PNG"},
        {"--mode 6 --lord 8 --print", "m6p.pdf", "%PDF"},
        {"--mode 7 --transit-at 2024-03-01T10:00 --size 900x600", "m7.png", "\x89PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const RunResult r = Run(std::string("render ") + c.options + " " + kParis + " -o " + Path(c.file).string());
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string bytes = ReadBytes(Path(c.file));
        // A prefix test that the file starts with the expected format bytes.
        EXPECT_EQ(bytes.rfind(c.magic, 0), 0u);
        // More than 2000 bytes, so the output is more than an empty or header-only file.
        EXPECT_GT(bytes.size(), 2000u);
    }
}

TEST_F(TilvaraCliTest, RenderRefusesBadOptions) {
    // Each option value here must be refused with exit 2, a message, and no output file.
    const char* bad[] = {
        "--mode 8",
        "--mode 0",
        "--lord 9",
        "--style east",
        "--interval hourly",
        "--ephemeris-start 2024-02-30",
        "--transit-at tomorrow",
        "--size 10x10",
    };
    for (const char* options : bad) {
        SCOPED_TRACE(options);
        const RunResult r = Run(std::string("render ") + options + " " + kParis + " -o " + Path("x.png").string());
        EXPECT_EQ(r.status, 2);
        EXPECT_FALSE(fs::exists(Path("x.png")));
        EXPECT_FALSE(r.err.empty());
    }
    // An output extension that is not a supported format is a usage error. So is render without
    // -o, while an output folder that does not exist is a file error.
    EXPECT_EQ(Run("render " + kParis + " -o " + Path("x.gif").string()).status, 2);
    EXPECT_EQ(Run("render " + kParis).status, 2);
    EXPECT_EQ(Run("render --mode 1 " + kParis + " -o /nonexistent/dir/x.png").status, 1);
}
#endif
