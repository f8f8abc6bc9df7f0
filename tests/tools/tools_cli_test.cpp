// The tool commands of vantaro-cli, run as a user would: the ephemeris rows
// and the muhurta chart equal the chart command's positions for the same
// moments; the graphical ephemeris's tracks; bad input.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/run_program.h"

namespace {

using vantaro::testing::ProgramRun;

// Runs vantaro-cli with the given argument string through the test support runner; each call
// starts a separate process of the program.
ProgramRun RunCli(const std::string& args) { return vantaro::testing::RunProgram(VANTARO_CLI_PATH, args); }

// Both option strings start with a space so they can be appended straight after other options.
// kPlace sets the default location used by the ephemeris, muhurta and graphical ephemeris
// commands; kChartPlace sets the chart's own place for the chart command, with the same longitude,
// latitude and offset.
const char* kPlace = " --default-lon 77E13 --default-lat 28N40 --default-utc-offset +05:30";
const char* kChartPlace = " --lon 77E13 --lat 28N40 --utc-offset +05:30";

// Casts a chart at the given local date and time at kChartPlace. Extra options go before a fixed
// --now, so the output does not depend on the clock. The status uses EXPECT because gtest's ASSERT
// macros need a function returning void.
nlohmann::json ChartAt(const std::string& date, const std::string& time, const std::string& extra = "") {
    const ProgramRun r = RunCli("chart --json --date " + date + " --time " + time + kChartPlace + extra +
                                " --now 2026-12-13T10:00:00");
    EXPECT_EQ(r.status, 0);
    return nlohmann::json::parse(r.out);
}

// Yearly steps from 31 January 2024 put row 1 at 31 January 2025 at 00:00. The first, eighth and
// last rows are each compared with a separate chart run for that date at midnight, the row's
// motions against the chart's speeds.
TEST(ToolsCliTest, EphemerisRowsAreTheChartsOfLocalMidnight) {
    const ProgramRun r = RunCli(
        std::string("ephemeris --json --start 2024-01-31 --step yearly --ayanamsha kp --node mean") + kPlace);
    ASSERT_EQ(r.status, 0);
    const nlohmann::json j = nlohmann::json::parse(r.out);
    ASSERT_EQ(j["rows"].size(), 52u);
    EXPECT_EQ(j["rows"][1]["moment"], "2025-01-31T00:00:00");
    for (int k : {0, 7, 51}) {
        const nlohmann::json& row = j["rows"][k];
        // The first ten characters of the moment, for example 2025-01-31, are the date handed to
        // the chart command.
        const std::string date = row["moment"].get<std::string>().substr(0, 10);
        const nlohmann::json chart = ChartAt(date, "00:00", " --ayanamsha kp --node mean");
        EXPECT_EQ(row["positionSeconds"], chart["positionSeconds"]) << date;
        EXPECT_EQ(row["motions"], chart["speeds"]) << date;
    }
}

TEST(ToolsCliTest, EphemerisTextHasTheHeadingAndFiftyTwoRows) {
    const ProgramRun r = RunCli(std::string("ephemeris --start 2026-03-01 --step monthly --date-format iso "
                                            "--default-zone-name IST") +
                                kPlace);
    ASSERT_EQ(r.status, 0);
    std::vector<std::string> lines;
    // Splits the output at each newline; text after the last newline, if any, is not kept as a
    // line.
    for (size_t at = 0, next; (next = r.out.find('\n', at)) != std::string::npos; at = next + 1) {
        lines.push_back(r.out.substr(at, next - at));
    }
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines[0], "Ephemeris for: 00:00:00  IST");
    EXPECT_EQ(lines[2].substr(0, 14), "2026-03-01    ");
    EXPECT_EQ(lines[3].substr(0, 14), "2026-03-31    ");
}

TEST(ToolsCliTest, MuhurtaIsTheChartOfTheMomentAndSavesIt) {
    // The folder name carries the process id, so runs in separate processes do not share files;
    // the folder is removed at the end.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("vantaro_tools_cli_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "Election.vto").string();
    const ProgramRun r = RunCli(std::string("muhurta --json --at 2026-12-13T04:05:06") + kPlace + " --save " + file);
    ASSERT_EQ(r.status, 0);
    const nlohmann::json m = nlohmann::json::parse(r.out);
    const nlohmann::json chart = ChartAt("2026-12-13", "04:05:06");
    EXPECT_EQ(m["positionSeconds"], chart["positionSeconds"]);
    EXPECT_EQ(m["positions"], chart["positions"]);
    EXPECT_EQ(m["saStatus"], chart["saStatus"]);
    EXPECT_TRUE(m.contains("mahaLord"));
    // The saved chart opens as the same moment and place.
    const ProgramRun opened = RunCli("chart --json --file " + file + " --now 2026-12-13T10:00:00");
    ASSERT_EQ(opened.status, 0);
    const nlohmann::json o = nlohmann::json::parse(opened.out);
    EXPECT_EQ(o["positions"], chart["positions"]);
    // The expected name matches the stem of the saved file, Election.vto.
    EXPECT_EQ(o["name"], "Election");
    EXPECT_TRUE(std::filesystem::exists(file));
    // Saving into a folder that does not exist ends with status 1, while the refused arguments in
    // BadInputIsRefused end with 2.
    EXPECT_EQ(RunCli(std::string("muhurta --at 2026-12-13T04:05:06 --save ") + (dir / "no" / "x.vto").string()).status,
              1);
    std::filesystem::remove_all(dir);
}

TEST(ToolsCliTest, GraphicalEphemerisTracksAndMalefics) {
    const ProgramRun r = RunCli(
        "graphical-ephemeris --json --start 2026-01-01 --mode 4 --date 1947-08-15 --time 00:00" +
        std::string(kChartPlace));
    ASSERT_EQ(r.status, 0);
    const nlohmann::json j = nlohmann::json::parse(r.out);
    // Taurus rising: Mars, Jupiter, Venus, Rahu and Ketu.
    EXPECT_EQ(j["startSign"], 1);
    EXPECT_EQ(j["functionalMalefics"], (nlohmann::json{3, 5, 6, 8, 9}));
    EXPECT_EQ(j["overlay"].size(), 12u);
    // Each malefic's own track and its aspect points: 1+3, 1+3, 1+1, 1+2, 1+2.
    EXPECT_EQ(j["tracks"].size(), 16u);
    for (const auto& track : j["tracks"]) EXPECT_EQ(track["points"].size(), 365u);
    EXPECT_EQ(j["tracks"][0]["points"][0][1], 52);

    const ProgramRun print = RunCli("graphical-ephemeris --json --layout vertical --start 2026-01-01");
    ASSERT_EQ(print.status, 0);
    const nlohmann::json v = nlohmann::json::parse(print.out);
    EXPECT_EQ(v["steps"], 8760);
    EXPECT_EQ(v["tracks"].size(), 9u);
}

TEST(ToolsCliTest, BadInputIsRefused) {
    // Cases: 1599-12-31 for the ephemeris, 1899-12-31 for the muhurta, days that do not exist, an
    // unknown step or layout, and modes outside the 1 to 4 used by the trace tests. Each must end
    // with status 2.
    for (const char* args :
         {"ephemeris --start 1599-12-31", "ephemeris --start 2026-02-30", "ephemeris --step hourly",
          "graphical-ephemeris --mode 5", "graphical-ephemeris --layout diagonal", "muhurta --at 1899-12-31T00:00:00",
          "muhurta --at 2026-02-29T00:00:00", "render --graphical-ephemeris --mode 7 -o /tmp/x.png"}) {
        EXPECT_EQ(RunCli(args).status, 2) << args;
    }
}

TEST(ToolsCliTest, RendersThePictures) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("vantaro_tools_render_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Writes an SVG of the graphical ephemeris and a PDF of the printed ephemeris; a file over
    // 1000 bytes counts as drawn into.
    for (const std::string& args :
         {std::string("--graphical-ephemeris --mode 2 --layout screen-vertical -o ") + (dir / "ge.svg").string(),
          std::string("--ephemeris-print --step weekly -o ") + (dir / "eph.pdf").string()}) {
        EXPECT_EQ(RunCli("render --start 2026-01-01 " + args).status, 0) << args;
    }
    EXPECT_GT(std::filesystem::file_size(dir / "ge.svg"), 1000u);
    EXPECT_GT(std::filesystem::file_size(dir / "eph.pdf"), 1000u);
    std::filesystem::remove_all(dir);
}

}  // namespace
