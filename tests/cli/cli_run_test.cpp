// Runs vantaro-cli as a user would and checks its output and exit status.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct RunResult {
    int status = -1;
    std::string out;
};

RunResult RunCli(const std::string& args) {
    const std::string command = std::string(VANTARO_CLI_PATH) + " " + args + " 2>/dev/null";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

const char* kBirth =
    "chart --name India --date 1947-08-15 --time 00:00 --utc-offset +05:30 --lon 77E13 --lat 28N40 "
    "--now 2026-12-12T10:00:00";

TEST(CliRunTest, JsonCarriesTheRecordFieldNames) {
    const RunResult r = RunCli(std::string(kBirth) + " --json");
    ASSERT_EQ(r.status, 0);
    const nlohmann::json j = nlohmann::json::parse(r.out);
    for (const char* key : {"positionSeconds", "speeds", "positions", "zoneOffset", "sortedBodies",
                            "houseOccupancy", "transitPositions", "tropicalLongitudes", "siderealMC",
                            "internetBeats", "dayNumber", "centuries", "utSeconds"}) {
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

TEST(CliRunTest, BadInputExitsWithTwoAndPrintsNothing) {
    const char* bad[] = {
        "chart --date 2001-02-29",        "chart --date 2401-01-01", "chart --utc-offset 5:30",
        "chart --lon 77X13",              "chart --lat 95N00",       "chart --no-such-option",
        "chart --now yesterday",          "chart --ayanamsha 9",     "chart --time 25:00",
    };
    for (const char* args : bad) {
        const RunResult r = RunCli(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
    }
}

}  // namespace
