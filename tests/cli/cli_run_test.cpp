// Runs vantaro-cli as a user would and checks its output and exit status.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "tests/support/run_program.h"

#include "analysis/transit_influences.h"
#include "casting/compute_chart.h"
#include "casting/transit_chart.h"
#include "casting/triple_transit.h"
#include "engine/swiss_ephemeris.h"

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using RunResult = vantaro::testing::ProgramRun;

RunResult RunCli(const std::string& args) {
    return vantaro::testing::RunProgram(VANTARO_CLI_PATH, args);
}


;

const char* kBirth =
    "chart --name India --date 1947-08-15 --time 00:00 --utc-offset +05:30 --lon 77E13 --lat 28N40 "
    "--now 2026-12-12T10:00:00";

TEST(CliRunTest, JsonCarriesTheRecordFieldNames) {
    const RunResult r = RunCli(std::string(kBirth) + " --json");
    ASSERT_EQ(r.status, 0);
    const nlohmann::json j = nlohmann::json::parse(r.out);
    for (const char* key :
         {"positionSeconds", "speeds", "positions", "zoneOffset", "sortedBodies", "houseOccupancy", "transitPositions",
          "tropicalLongitudes", "siderealMC", "internetBeats", "dayNumber", "centuries", "utSeconds"}) {
        EXPECT_TRUE(j.contains(key)) << key;
    }
    EXPECT_EQ(j["zoneOffset"], -330);
    EXPECT_EQ(j["longitude"], -4633);
    EXPECT_EQ(j["positions"].size(), 10u);
    EXPECT_EQ(j["tropicalLongitudes"].size(), 10u);
    // Taurus rising for the chart of 15 August 1947, 0h IST, New Delhi.
    EXPECT_EQ(j["positions"][0].get<int>() / 1800, 1);
    EXPECT_EQ(j["transitPositions"][0], j["positions"][0]);
}

// The dasha year travels into the JSON and the dasha periods.
TEST(CliRunTest, DashaYearDaysInTheJson) {
    double starts[3] = {};
    const char* years[3] = {"365.2425", "365.25", "365.256363"};
    for (int i = 0; i < 3; ++i) {
        const RunResult r = RunCli(std::string(kBirth) + " --json --year-days " + years[i]);
        ASSERT_EQ(r.status, 0) << years[i];
        const nlohmann::json j = nlohmann::json::parse(r.out);
        EXPECT_DOUBLE_EQ(j["dashaYearDays"].get<double>(), std::stod(years[i]));
        starts[i] = j["dashaStart"].get<double>();
    }
    // The birth stands still, so the mahadasha began the further back the
    // longer the year.
    EXPECT_GT(starts[0], starts[1]);
    EXPECT_GT(starts[1], starts[2]);
}

TEST(CliRunTest, TableByDefault) {
    const RunResult r = RunCli(kBirth);
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Nakshatra"), std::string::npos);
    EXPECT_NE(r.out.find("Rahu"), std::string::npos);
    // Without a birth date: the prasna chart of the present moment; without
    // any argument, of the real clock.
    const RunResult prasna = RunCli("chart --now 2026-12-12T10:00:00");
    EXPECT_EQ(prasna.status, 0);
    EXPECT_NE(prasna.out.find("Prasna"), std::string::npos);
    const RunResult bare = RunCli("");
    EXPECT_EQ(bare.status, 0);
    EXPECT_NE(bare.out.find("Prasna"), std::string::npos);
}

TEST(CliRunTest, TransitAtTheBirthMomentAndPlaceEqualsTheNatalChart) {
    const RunResult r = RunCli(std::string(kBirth) +
                               " --json --default-lon 77E13 --default-lat 28N40 --default-utc-offset +05:30");
    ASSERT_EQ(r.status, 0);
    const std::string transit = std::string(kBirth) +
                                " --default-lon 77E13 --default-lat 28N40 --default-utc-offset +05:30"
                                " --json --at 1947-08-15T00:00:00";
    const RunResult t = RunCli("transit " + transit.substr(6));
    ASSERT_EQ(t.status, 0);
    const nlohmann::json natal = nlohmann::json::parse(r.out);
    const nlohmann::json cast = nlohmann::json::parse(t.out);
    EXPECT_EQ(cast["transitPositions"], natal["positions"]);
    EXPECT_TRUE(cast.contains("natalToTransitAspects"));
    EXPECT_EQ(RunCli("transit --at 2026-13-01T00:00:00").status, 2);
}

TEST(CliRunTest, DashasListThePeriodsAndMarkThePresent) {
    const std::string args = std::string(kBirth).substr(6) + " --date-format iso";
    const RunResult maha = RunCli("dashas --level 1 " + args);
    ASSERT_EQ(maha.status, 0);
    // The birth mahadasha of this chart is Saturn's; Mars runs on 2026-12-12.
    EXPECT_EQ(maha.out.rfind("  Sa  1946-09-14\n", 0), 0u) << maha.out;
    EXPECT_NE(maha.out.find("> Ma  2025-09-14"), std::string::npos) << maha.out;
    const RunResult bhukti = RunCli("dashas --level 2 --contemporary " + args);
    ASSERT_EQ(bhukti.status, 0);
    EXPECT_NE(bhukti.out.find("> Ma/Ra"), std::string::npos);
    EXPECT_EQ(RunCli("dashas --level 5 " + args).status, 2);
}

TEST(CliRunTest, DashasAsJson) {
    const std::string args = std::string(kBirth).substr(6);
    const RunResult maha = RunCli("dashas --json --level 1 " + args);
    ASSERT_EQ(maha.status, 0);
    const nlohmann::json rows = nlohmann::json::parse(maha.out);
    ASSERT_EQ(rows.size(), 9u);
    // Saturn's mahadasha from 14 September 1946, day 17059 after 30 December 1899.
    EXPECT_EQ(rows[0]["mahaLord"], 7);
    EXPECT_EQ(rows[0]["mahaName"], "Saturn");
    EXPECT_EQ(rows[0]["start"], "1946-09-14");
    EXPECT_EQ(static_cast<int>(rows[0]["startDate"].get<double>()), 17059);
    EXPECT_FALSE(rows[0].contains("bhuktiLord"));
    int running = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]["current"].get<bool>()) {
            ++running;
            EXPECT_EQ(rows[i]["mahaName"], "Mars");
            EXPECT_EQ(rows[i]["start"], "2025-09-14");
        }
        if (i + 1 < rows.size()) {
            EXPECT_EQ(rows[i]["end"], rows[i + 1]["start"]);
            EXPECT_EQ(rows[i]["endDate"], rows[i + 1]["startDate"]);
        }
    }
    EXPECT_EQ(running, 1);

    // Every level's lords; as many rows as the text list.
    const nlohmann::json deep = nlohmann::json::parse(RunCli("dashas --json --level 3 " + args).out);
    const RunResult text = RunCli("dashas --level 3 " + args);
    EXPECT_EQ(deep.size(), static_cast<size_t>(std::count(text.out.begin(), text.out.end(), '\n')));
    for (const char* key : {"mahaLord", "mahaName", "bhuktiLord", "bhuktiName", "pratyantarLord", "pratyantarName"}) {
        EXPECT_TRUE(deep[0].contains(key)) << key;
    }
    // Sa/Sa/Ke runs at the birth.
    EXPECT_EQ(deep[0]["bhuktiName"], "Saturn");
    EXPECT_EQ(deep[0]["pratyantarName"], "Ketu");
    EXPECT_EQ(deep[0]["start"], "1947-08-10");
}

// The other dasha systems: the list of systems, each system's rows in time
// order with shared boundaries, and the text table.  The Moon of this chart
// is in Pushya (the classic list opens with Saturn's mahadasha): Pushya is
// star 8, (8 + 3) mod 8 = 3 gives Dhanya (Jupiter) in the Yogini dasha;
// Pushya is the Sun's in the Shodashottari and lies in the Sun's Ardra..Ashlesha
// in the Ashtottari.
TEST(CliRunTest, DashaSystems) {
    const std::string args = std::string(kBirth).substr(6);
    const RunResult list = RunCli("dashas --list-systems --json " + args);
    ASSERT_EQ(list.status, 0);
    const nlohmann::json systems = nlohmann::json::parse(list.out);
    ASSERT_EQ(systems.size(), 13u);
    EXPECT_EQ(systems[0]["name"], "vimshottari");
    EXPECT_EQ(systems[1]["label"], "Yogini");
    EXPECT_EQ(systems[12]["name"], "narayana");
    EXPECT_EQ(systems[12]["kind"], "sign");
    EXPECT_EQ(systems[2]["kind"], "nakshatra");
    for (const auto& s : systems) {
        for (const char* key : {"name", "label", "kind", "applicable", "reason"}) EXPECT_TRUE(s.contains(key)) << key;
        EXPECT_TRUE(s["applicable"].is_boolean());
    }
    EXPECT_NE(RunCli("dashas --list-systems " + args).out.find("shattrimsha-sama"), std::string::npos);

    struct Case {
        const char* system;
        const char* firstLord;
        const char* firstName;
    };
    for (const Case& c : {Case{"yogini", "Jupiter", "Dhanya"}, Case{"shodashottari", "Sun", "Sun"},
                          Case{"ashtottari", "Sun", "Sun"}, Case{"vimshottari", "Saturn", "Saturn"}}) {
        SCOPED_TRACE(c.system);
        const RunResult r = RunCli(std::string("dashas --json --system ") + c.system + " " + args);
        ASSERT_EQ(r.status, 0);
        const nlohmann::json rows = nlohmann::json::parse(r.out);
        ASSERT_GT(rows.size(), 10u);
        EXPECT_EQ(rows[0]["system"], c.system);
        EXPECT_EQ(rows[0]["level"], 1);
        EXPECT_EQ(rows[0]["lords"], nlohmann::json::array({c.firstLord}));
        EXPECT_EQ(rows[0]["names"], nlohmann::json::array({c.firstName}));
        // The default is two levels; a mahadasha's first antardasha is its own lord's.
        EXPECT_EQ(rows[1]["level"], 2);
        EXPECT_EQ(rows[1]["lords"], nlohmann::json::array({c.firstLord, c.firstLord}));
        std::string previousEnd[3];
        int deepest = 0;
        for (const auto& row : rows) {
            const int level = row["level"].get<int>();
            deepest = std::max(deepest, level);
            const std::string start = row["start"].get<std::string>();
            ASSERT_EQ(start.size(), 20u) << start;
            EXPECT_EQ(start[10], 'T');
            EXPECT_EQ(start.back(), 'Z');
            EXPECT_EQ(row["lords"].size(), static_cast<size_t>(level));
            if (!previousEnd[level].empty()) {
                EXPECT_EQ(start, previousEnd[level]);
            }
            previousEnd[level] = row["end"].get<std::string>();
        }
        EXPECT_EQ(deepest, 2);
        // At least 100 years past the 1947 birth.
        EXPECT_GE(previousEnd[1], "2047-08-15");
    }
    // The classic list's Saturn mahadasha began on 14 September 1946.
    const nlohmann::json vimshottari = nlohmann::json::parse(
        RunCli("dashas --json --system vimshottari --levels 1 " + args).out);
    EXPECT_EQ(vimshottari[0]["start"].get<std::string>().substr(0, 10), "1946-09-14");

    const nlohmann::json five = nlohmann::json::parse(RunCli("dashas --json --system yogini --levels 5 " + args).out);
    EXPECT_EQ(five[4]["level"], 5);
    EXPECT_EQ(five[4]["names"], nlohmann::json::array({"Dhanya", "Dhanya", "Dhanya", "Dhanya", "Dhanya"}));

    const RunResult text = RunCli("dashas --system yogini --levels 1 " + args);
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("Yogini dasha"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Balance at birth: Dhanya"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Bhramari"), std::string::npos) << text.out;

    EXPECT_EQ(RunCli("dashas --system yogini --levels 6 " + args).status, 2);
    EXPECT_EQ(RunCli("dashas --system kalachakra " + args).status, 2);
}

// Any system's list marks the periods running at --now, one at each level,
// each inside the one above it; the Vimshottari periods marked are those of
// the classic list.
TEST(CliRunTest, SystemDashaListMarksTheRunningPeriodAtEveryLevel) {
    const std::string args =
        "--date 1947-08-15 --time 00:00 --utc-offset +05:30 --lon 77E13 --lat 28N40 --now 2026-12-13T10:00:00";
    for (const char* system : {"vimshottari", "yogini", "ashtottari", "chara", "narayana"}) {
        SCOPED_TRACE(system);
        const RunResult r = RunCli(std::string("dashas --json --levels 3 --system ") + system + " " + args);
        ASSERT_EQ(r.status, 0);
        const nlohmann::json rows = nlohmann::json::parse(r.out);
        std::vector<nlohmann::json> current;
        for (const auto& row : rows) {
            ASSERT_TRUE(row.contains("current"));
            if (row["current"].get<bool>()) current.push_back(row);
        }
        ASSERT_EQ(current.size(), 3u);
        for (size_t i = 0; i < current.size(); ++i) {
            EXPECT_EQ(current[i]["level"], static_cast<int>(i) + 1);
            EXPECT_LE(current[i]["start"].get<std::string>(), "2026-12-13T10:00:00Z");
            EXPECT_GT(current[i]["end"].get<std::string>(), "2026-12-13T00:00:00Z");
            if (i == 0) continue;
            const auto& lords = current[i]["lords"];
            EXPECT_EQ(nlohmann::json(std::vector<nlohmann::json>(lords.begin(), lords.end() - 1)),
                      current[i - 1]["lords"]);
        }
        if (std::string(system) != "vimshottari") continue;
        const nlohmann::json classic = nlohmann::json::parse(RunCli("dashas --json --level 3 " + args).out);
        for (const auto& row : classic) {
            if (!row["current"].get<bool>()) continue;
            EXPECT_EQ(current[2]["lords"],
                      nlohmann::json::array({row["mahaName"], row["bhuktiName"], row["pratyantarName"]}));
        }
    }
}

// A birth chart typed without --name is "Untitled" wherever its name goes;
// the prasna chart (no birth date) keeps its own name.
TEST(CliRunTest, UnnamedBirthChartIsUntitled) {
    const std::string dir = ::testing::TempDir() + "vantaro_cli_untitled/";
    std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str());
    const std::string birth =
        "--date 1947-08-15 --time 00:00 --utc-offset +05:30 --lon 77E13 --lat 28N40 "
        "--now 2026-12-12T10:00:00";
    ASSERT_EQ(RunCli("save -o '" + dir + "u.vto' " + birth).status, 0);
    ASSERT_EQ(RunCli("qck append '" + dir + "u.qck' " + birth).status, 0);
    struct Case {
        const char* label;
        std::string args;
        std::string start;
    };
    const Case cases[] = {
        {"table", "chart " + birth, "Untitled  1947-08-15"},
        {"json", "chart --json " + birth, "{\n  \"name\": \"Untitled\","},
        {"report", "report " + birth, "Untitled\n"},
        {"csv", "csv " + birth, "Untitled,"},
        {"saved chart file", "chart --now 2026-12-12T10:00:00 --file '" + dir + "u.vto'", "Untitled  1947-08-15"},
        {"QuickChart record", "qck list '" + dir + "u.qck'", "0  Untitled"},
        {"prasna", "chart --json --now 2026-12-12T10:00:00", "{\n  \"name\": \"Prasna\","},
        {"named prasna", "chart --name Query --now 2026-12-12T10:00:00", "Query  2026-12-12"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunCli(c.args);
        EXPECT_EQ(r.status, 0) << c.label;
        EXPECT_EQ(r.out.rfind(c.start, 0), 0u) << c.label << ":\n" << r.out.substr(0, 200);
    }
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(CliRunTest, TripleTransitCalendar) {
    const std::string args = std::string(kBirth).substr(6);
    const RunResult json = RunCli("triple-transit --start 2024-02-01 --span month --interval daily --json " + args);
    ASSERT_EQ(json.status, 0);
    const nlohmann::json j = nlohmann::json::parse(json.out);
    EXPECT_EQ(j["dayFaces"].size(), 31u);
    // A month from 1 February 2024 runs through the leap day into March.
    ASSERT_EQ(j["months"].size(), 2u);
    EXPECT_EQ(j["months"][0]["faces"].size(), 29u);
    const RunResult text = RunCli("triple-transit --start 2024-02-01 --span week " + args);
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("Feb 2024"), std::string::npos);
    EXPECT_NE(text.out.find("+ pleased"), std::string::npos);
    EXPECT_EQ(RunCli("triple-transit --start 2024-02-30 " + args).status, 2);
    EXPECT_EQ(RunCli("triple-transit --start 2024-02-01 --span decade " + args).status, 2);
}

// Files: save and read back a chart file, QuickChart records, the CSV line,
// the batch conversion; a missing file is a file problem (1).
TEST(CliRunTest, ChartFilesRoundTrip) {
    const std::string dir = ::testing::TempDir() + "vantaro_cli_files/";
    std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "src' '" + dir + "dst'").c_str());
    const std::string birth = std::string(kBirth).substr(6);
    const RunResult natal = RunCli("chart --json " + birth);
    ASSERT_EQ(natal.status, 0);

    ASSERT_EQ(RunCli("save -o '" + dir + "india.vto' " + birth).status, 0);
    const RunResult reread = RunCli("chart --json --now 2026-12-12T10:00:00 --file '" + dir + "india.vto'");
    ASSERT_EQ(reread.status, 0);
    const nlohmann::json a = nlohmann::json::parse(natal.out);
    const nlohmann::json b = nlohmann::json::parse(reread.out);
    EXPECT_EQ(b["name"], "India");
    EXPECT_EQ(b["positions"], a["positions"]);
    EXPECT_EQ(b["zoneOffset"], -330);

    ASSERT_EQ(RunCli("qck append '" + dir + "a.qck' " + birth).status, 0);
    ASSERT_EQ(RunCli("qck append '" + dir + "a.qck' " + birth).status, 0);
    const RunResult list = RunCli("qck list '" + dir + "a.qck'");
    ASSERT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("1  India"), std::string::npos) << list.out;
    const RunResult fromQuick = RunCli("chart --json --now 2026-12-12T10:00:00 --index 1 --file '" + dir + "a.qck'");
    ASSERT_EQ(fromQuick.status, 0);
    EXPECT_EQ(nlohmann::json::parse(fromQuick.out)["positions"], a["positions"]);

    const RunResult csv = RunCli("csv " + birth);
    ASSERT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out.rfind("India,", 0), 0u) << csv.out;

    const std::string tlv = std::string(getenv("VANTARO_TEST_DATA") ? getenv("VANTARO_TEST_DATA") : "tests/data") +
                            "/tilvara/good/paris_1990.tlv";
    std::system(("cp '" + tlv + "' '" + dir + "src/'").c_str());
    const RunResult converted = RunCli("convert-tlv '" + dir + "src' '" + dir + "dst'");
    ASSERT_EQ(converted.status, 0);
    EXPECT_NE(converted.out.find("1 of 1"), std::string::npos);
    EXPECT_EQ(RunCli("chart --file '" + dir + "dst/paris_1990.vto' --now 2026-12-12T10:00:00").status, 0);

    EXPECT_EQ(RunCli("chart --file '" + dir + "missing.vto'").status, 1);
    EXPECT_EQ(RunCli("pdb list '" + dir + "a.qck'").status, 1);
    EXPECT_EQ(RunCli("save -o '" + dir + "x.txt' " + birth).status, 2);
    EXPECT_EQ(RunCli("chart --date 2000-01-01 --file '" + dir + "india.vto'").status, 2);
}

TEST(CliRunTest, BadInputExitsWithTwoAndPrintsNothing) {
    const char* bad[] = {
        "chart --date 2001-02-29", "chart --date 2401-01-01", "chart --utc-offset 5:30",
        "chart --lon 77X13",       "chart --lat 95N00",       "chart --no-such-option",
        "chart --now yesterday",   "chart --ayanamsha 9",     "chart --time 25:00",
    };
    for (const char* args : bad) {
        const RunResult r = RunCli(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
    }
}

}  // namespace

namespace {

// The chart of kBirth with the precise ephemeris, as JSON; the options of
// the other commands without the subcommand.
const std::string kBirthOptions = std::string(kBirth).substr(6);

}  // namespace

// The precise ephemeris by --ephemeris: the chart names it and the
// ayanamsha in force, its positions lie within the classic theory's
// truncation of the classic ones (under a minute of arc), and a classic
// chart prints as it always did.
TEST(CliRunTest, PreciseEphemerisChart) {
    const RunResult classic = RunCli(std::string(kBirth) + " --json");
    const RunResult precise = RunCli(std::string(kBirth) + " --json --ephemeris precise");
    ASSERT_EQ(classic.status, 0);
    ASSERT_EQ(precise.status, 0);
    const nlohmann::json c = nlohmann::json::parse(classic.out);
    const nlohmann::json p = nlohmann::json::parse(precise.out);
    EXPECT_EQ(c["ephemeris"], "classic");
    EXPECT_EQ(c["ayanamshaName"], "lahiri");
    // The classic Lahiri formula at the same moment.
    EXPECT_NEAR(c["ayanamshaDegrees"].get<double>(), 23.125552, 0.00002);
    EXPECT_EQ(p["ephemeris"], "precise");
    EXPECT_EQ(p["ayanamshaName"], "lahiri");
    // Lahiri on 14 August 1947, 18:30 UT: the library's value, nutation
    // included, 23.12182 degrees (23 07' 18.6").
    EXPECT_NEAR(p["ayanamshaDegrees"].get<double>(), 23.12182, 0.00002);
    int differing = 0;
    for (size_t i = 1; i < 10; ++i) {
        int d = p["positionSeconds"][i].get<int>() - c["positionSeconds"][i].get<int>();
        if (d > 648000) d -= 1296000;
        if (d < -648000) d += 1296000;
        EXPECT_LE(std::abs(d), 60) << "body " << i;
        differing += d != 0;
    }
    EXPECT_GT(differing, 0);
    EXPECT_EQ(RunCli(std::string(kBirth) + " --ephemeris classic --json").out, classic.out);
    EXPECT_NE(RunCli(std::string(kBirth) + " --ephemeris precise").out.find("precise ephemeris"), std::string::npos);
    EXPECT_EQ(RunCli(std::string(kBirth) + " --ephemeris exact").status, 2);
}

// The command's precise scan by the minute takes the scan's sampled path;
// its week of ratings equals every minute of it cast with the whole moment.
TEST(CliRunTest, PreciseTripleTransitByTheMinuteEqualsEveryMinuteCast) {
    using namespace vantaro;
    if (const std::optional<std::string> problem = PreciseEphemerisProblem()) GTEST_SKIP() << *problem;
    const RunResult r = RunCli(
        "triple-transit --date 1947-08-15 --time 00:00 --utc-offset +05:30 --lon 77E13 --lat 28N40 "
        "--default-lon 77E13 --default-lat 28N40 --default-utc-offset +05:30 --start 2026-03-10 --span week "
        "--interval minute --json --ephemeris precise");
    ASSERT_EQ(r.status, 0);
    const nlohmann::json j = nlohmann::json::parse(r.out);

    ChartRecord chart;
    chart.year = 1947;
    chart.month = 8;
    chart.day = 15;
    chart.zoneOffset = -330;
    chart.longitude = -(77 * 60 + 13);
    chart.latitude = 28 * 60 + 40;
    chart.defaultLongitude = chart.longitude;
    chart.defaultLatitude = chart.latitude;
    chart.defaultZoneOffset = -330;
    chart.ephemeris = kPreciseEphemeris;
    PresentMoment now;
    now.valid = true;
    now.year = 2026;
    ComputeChart(chart, now);
    std::vector<int> faces;
    for (int i = 0; i < 7; ++i) {
        const CivilDate d = AddDays(CivilDate{3, 10, 2026}, i);
        int total = 0;
        for (int m = 0; m < 1440; ++m) {
            ComputeTransitChart(chart, d.month, d.day, d.year, m * 60);
            total += scoreMoment(chart);
        }
        faces.push_back(DayFace(total, 1440));
    }
    EXPECT_EQ(j["dayFaces"].get<std::vector<int>>(), faces);
}

// Every command that casts a chart or scans time takes --ephemeris, and
// its output follows the positions (a week's daily ratings of the triple
// transit change only where a body crosses a boundary at another moment, so
// they may stay the same).
TEST(CliRunTest, EveryCastingCommandTakesTheEphemeris) {
    struct Row {
        const char* command;
        bool differs;
    };
    const Row rows[] = {
        {"chart --json", true},
        {"transit --at 2026-03-01T08:00:00 --json", true},
        {"dashas --level 1", true},
        {"triple-transit --start 2024-02-01 --span week --interval daily --json", false},
        {"ephemeris --start 2000-01-01 --step monthly --json", true},
        {"graphical-ephemeris --start 2026-01-01 --json", true},
        {"muhurta --at 2026-04-10T06:30:00 --json", true},
        {"csv", true},
    };
    for (const Row& row : rows) {
        const RunResult classic = RunCli(std::string(row.command) + " " + kBirthOptions + " --ephemeris classic");
        const RunResult precise = RunCli(std::string(row.command) + " " + kBirthOptions + " --ephemeris precise");
        EXPECT_EQ(classic.status, 0) << row.command;
        EXPECT_EQ(precise.status, 0) << row.command;
        EXPECT_FALSE(precise.out.empty()) << row.command;
        if (row.differs) {
            EXPECT_NE(precise.out, classic.out) << row.command;
        }
    }
}

// Without the library's data files the precise ephemeris refuses, names
// the package and the folder, and never falls back to the classic one.
TEST(CliRunTest, PreciseEphemerisWithoutItsFilesFails) {
    const RunResult r = vantaro::testing::RunProgram(
        std::string("(SE_EPHE_PATH=/nonexistent-folder ") + VANTARO_CLI_PATH,
        std::string(kBirth) + " --ephemeris precise 2>&1)");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("the precise ephemeris needs the files of the Debian package swe-standard-data: not found "
                         "in /nonexistent-folder"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("Nakshatra"), std::string::npos);
}

// The catalogue of ayanamshas: listed with the names --ayanamsha takes; the
// library's ones give its value with the precise ephemeris and are refused
// with the classic one, never replaced by another.
TEST(CliRunTest, AyanamshaCatalogue) {
    const RunResult list = RunCli("ayanamshas --json");
    ASSERT_EQ(list.status, 0);
    const nlohmann::json all = nlohmann::json::parse(list.out);
    ASSERT_TRUE(all.is_array());
    ASSERT_GT(all.size(), 48u);
    EXPECT_EQ(all[0]["name"], "lahiri");
    EXPECT_EQ(all[0]["modes"], nlohmann::json::array({"classic", "precise"}));
    EXPECT_EQ(all[0]["sweMode"], 1);
    EXPECT_FALSE(all[5].contains("sweMode")) << all[5];  // tropical
    EXPECT_EQ(all.back()["name"], "user");
    EXPECT_EQ(all.back()["modes"], nlohmann::json::array({"precise"}));
    bool chitra = false;
    for (const auto& entry : all) {
        for (const char* key : {"name", "label", "modes"}) EXPECT_TRUE(entry.contains(key)) << entry;
        if (entry["name"] == "true-chitra") {
            chitra = true;
            EXPECT_EQ(entry["sweMode"], 27);
            EXPECT_EQ(entry["modes"], nlohmann::json::array({"precise"}));
        }
    }
    EXPECT_TRUE(chitra);
    EXPECT_NE(RunCli("ayanamshas").out.find("true-pushya"), std::string::npos);

    struct Row {
        const char* options;
        int status;
        const char* name;  // "ayanamshaName" of the chart
        double degrees;    // "ayanamshaDegrees", the library's value at 1947-08-14 18:30 UT
    };
    const Row rows[] = {
        {"--ephemeris precise --ayanamsha true-chitra", 0, "true-chitra", 23.104013},
        {"--ephemeris precise --ayanamsha kp", 0, "krishnamurti", 23.024969},
        {"--ephemeris precise --ayanamsha krishnamurti", 0, "krishnamurti", 23.024969},
        {"--ephemeris precise --ayanamsha user --ayanamsha-epoch 1900-01-01 --ayanamsha-value 22:27:36", 0, "user",
         23.121291},
        {"--ephemeris precise --ayanamsha user --ayanamsha-epoch 2415020.5 --ayanamsha-value 22.46", 0, "user",
         23.121291},
        {"--ayanamsha true-chitra", 2, "", 0},
        {"--ephemeris classic --ayanamsha user", 2, "", 0},
        {"--ephemeris precise --ayanamsha lahiri --ayanamsha-value 23", 2, "", 0},
        {"--ephemeris precise --ayanamsha user --ayanamsha-epoch yesterday", 2, "", 0},
        {"--ephemeris precise --ayanamsha user --ayanamsha-value 23:75", 2, "", 0},
        {"--ephemeris precise --ayanamsha no-such", 2, "", 0},
    };
    for (const Row& row : rows) {
        const RunResult r = RunCli(std::string(kBirth) + " --json " + row.options);
        EXPECT_EQ(r.status, row.status) << row.options;
        if (row.status != 0) {
            EXPECT_TRUE(r.out.empty()) << row.options;
            continue;
        }
        const nlohmann::json j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["ayanamshaName"], row.name) << row.options;
        EXPECT_NEAR(j["ayanamshaDegrees"].get<double>(), row.degrees, 0.0001) << row.options;
    }
    // The refusal names what is missing.
    const RunResult refused = vantaro::testing::RunProgram(std::string("(") + VANTARO_CLI_PATH,
                                                           std::string(kBirth) + " --ayanamsha true-pushya 2>&1)");
    EXPECT_NE(refused.out.find("needs the precise ephemeris"), std::string::npos) << refused.out;
    // The printed table names the ayanamsha by its label.
    EXPECT_NE(
        RunCli(std::string(kBirth) + " --ephemeris precise --ayanamsha lahiri-icrc").out.find("Ayanamsha Lahiri ICRC"),
        std::string::npos);
}
