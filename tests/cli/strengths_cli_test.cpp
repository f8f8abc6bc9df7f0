// vantaro-cli strengths: the Shadbala and Bhava bala of a chart as JSON and
// as a text table.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/run_program.h"

namespace {

using RunResult = vantaro::testing::ProgramRun;

RunResult RunCli(const std::string& args) { return vantaro::testing::RunProgram(VANTARO_CLI_PATH, args); }

const std::string kBirth =
    "--name India --date 1947-08-15 --time 00:00 --utc-offset +05:30 --lon 77E13 --lat 28N40 "
    "--now 2026-12-12T10:00:00";

TEST(StrengthsCliTest, JsonHasTheSevenPlanetsAndTheTwelveHouses) {
    const RunResult r = RunCli("strengths --json " + kBirth);
    ASSERT_EQ(r.status, 0) << r.out;
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(r.out);
    ASSERT_EQ(j.size(), 2u);
    ASSERT_EQ(j["shadbala"].size(), 7u);
    ASSERT_EQ(j["bhavabala"].size(), 12u);
    const char* planets[] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"};
    const double required[] = {5, 6, 5, 7, 6.5, 5.5, 5};
    const std::vector<std::string> keys = {"planet", "sthana", "dig",      "kala",  "cheshta", "naisargika", "drik",
                                           "total",  "rupas",  "required", "ratio", "ishta",   "kashta"};
    for (size_t i = 0; i < 7; ++i) {
        const auto& p = j["shadbala"][i];
        std::vector<std::string> got;
        for (const auto& item : p.items()) got.push_back(item.key());
        EXPECT_EQ(got, keys) << planets[i];
        EXPECT_EQ(p["planet"], planets[i]);
        EXPECT_EQ(p["required"].get<double>(), required[i]);
        const double six = p["sthana"].get<double>() + p["dig"].get<double>() + p["kala"].get<double>() +
                           p["cheshta"].get<double>() + p["naisargika"].get<double>() + p["drik"].get<double>();
        // Each value rounded to two decimals on its own.
        EXPECT_NEAR(six, p["total"].get<double>(), 0.04) << planets[i];
        EXPECT_NEAR(p["rupas"].get<double>(), p["total"].get<double>() / 60.0, 0.006) << planets[i];
        EXPECT_NEAR(p["ratio"].get<double>(), p["rupas"].get<double>() / required[i], 0.01) << planets[i];
    }
    EXPECT_EQ(j["shadbala"][0]["naisargika"].get<double>(), 60.0);
    EXPECT_EQ(j["shadbala"][6]["naisargika"].get<double>(), 8.57);
    for (const auto& house : j["bhavabala"]) EXPECT_GT(house.get<double>(), 0.0);
}

TEST(StrengthsCliTest, TextTableNamesEveryPartAndTheHouses) {
    const RunResult r = RunCli("strengths " + kBirth);
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* row : {"Uchcha",      "Saptavargaja", "Ojayugma", "Kendradi", "Drekkana",   "Sthana",  "Dig",
                            "Nathonnatha", "Paksha",       "Tribhaga", "Abda",     "Masa",       "Vara",    "Hora",
                            "Ayana",       "Yuddha",       "Kala",     "Cheshta",  "Naisargika", "Drik",    "Total",
                            "Rupas",       "Required",     "Ratio",    "Ishta",    "Kashta",     "House 12"}) {
        EXPECT_NE(r.out.find(std::string("\n") + row), std::string::npos) << row;
    }
    EXPECT_NE(r.out.find("Sun"), std::string::npos);
}

// The chart is cast with the chosen ephemeris; a bad birth is refused as by
// every chart command.
TEST(StrengthsCliTest, TakesTheEphemerisAndRefusesBadInput) {
    const RunResult classic = RunCli("strengths --json --ephemeris classic " + kBirth);
    const RunResult precise = RunCli("strengths --json --ephemeris precise " + kBirth);
    ASSERT_EQ(classic.status, 0);
    ASSERT_EQ(precise.status, 0) << precise.out;
    EXPECT_EQ(classic.out, RunCli("strengths --json " + kBirth).out);
    EXPECT_NE(classic.out, precise.out);
    const auto c = nlohmann::json::parse(classic.out);
    const auto p = nlohmann::json::parse(precise.out);
    // Under a minute of arc apart, the two casts differ in the strengths by little.
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(c["shadbala"][i]["total"].get<double>(), p["shadbala"][i]["total"].get<double>(), 3.0) << i;
    }
    EXPECT_EQ(RunCli("strengths --date 1947-02-30 --time 00:00 --lon 77E13 --lat 28N40").status, 2);
}

}  // namespace
