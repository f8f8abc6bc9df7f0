// vantaro-cli yogas: every yoga of the table as JSON in the table's order,
// the present ones (and with --all the absent ones) as text, judged on the
// chart that `chart` casts with the same options; and the report's section.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analysis/yogas.h"
#include "chart/names.h"
#include "tests/support/run_program.h"

namespace {

using RunResult = vantaro::testing::ProgramRun;

// Runs the program at VANTARO_CLI_PATH with the given arguments and returns its exit status and
// output.
RunResult RunCli(const std::string& args) { return vantaro::testing::RunProgram(VANTARO_CLI_PATH, args); }

// The worked example of the yoga table.
const std::string kExample =
    "--date 2000-01-01 --time 12:00 --utc-offset +05:30 --lat 28N40 --lon 77E13 --now 2026-12-12T10:00:00";

// The JSON must hold one entry per row of YogaTable, at the same index as its row, with the id,
// rule and source copied from that row.
TEST(YogasCliTest, JsonListsEveryYogaInTheTablesOrder) {
    const RunResult r = RunCli("yogas --json " + kExample);
    ASSERT_EQ(r.status, 0) << r.out;
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(r.out);
    // The only top-level key is "yogas".
    ASSERT_EQ(j.size(), 1u);
    const auto& yogas = j.at("yogas");
    const auto table = vantaro::YogaTable();
    ASSERT_EQ(yogas.size(), table.size());
    // The exact fields and their order; `got` is read through ordered_json, which keeps the
    // printed order.
    const std::vector<std::string> keys = {"id", "name", "group", "present", "planets", "houses", "rule", "source"};
    std::vector<std::string> present;
    for (size_t i = 0; i < yogas.size(); ++i) {
        const auto& y = yogas[i];
        std::vector<std::string> got;
        for (const auto& item : y.items()) got.push_back(item.key());
        EXPECT_EQ(got, keys);
        EXPECT_EQ(y["id"], table[i].id);
        EXPECT_EQ(y["rule"], table[i].rule);
        EXPECT_EQ(y["source"], table[i].source);
        ASSERT_TRUE(y["present"].is_boolean());
        // A present yoga must name at least one planet; an absent one must leave both planets and
        // houses empty.
        if (y["present"].get<bool>()) {
            present.push_back(y["id"]);
            EXPECT_FALSE(y["planets"].empty()) << y["id"];
        } else {
            EXPECT_TRUE(y["planets"].empty()) << y["id"];
            EXPECT_TRUE(y["houses"].empty()) << y["id"];
        }
    }
    // `present` is filled in index order, so this also checks that the seven present yogas appear
    // in table order.
    EXPECT_EQ(present, (std::vector<std::string>{"gajakesari", "sunapha", "vasi", "budha_aditya", "saraswati",
                                                 "raja_kendra_trikona", "manglik"}));
    // Index 5 is the gajakesari row of the table, so this line depends on the table's order.
    const auto& gajakesari = yogas[5];
    EXPECT_EQ(gajakesari["planets"].get<std::vector<std::string>>(), (std::vector<std::string>{"Moon", "Jupiter"}));
    EXPECT_EQ(gajakesari["houses"].get<std::vector<int>>(), (std::vector<int>{2, 8}));
    EXPECT_EQ(gajakesari["name"], "Gajakesari Yoga");
    EXPECT_EQ(gajakesari["group"], "chandra");
    // Names stay English whatever the chart's language.
    EXPECT_EQ(RunCli("yogas --json --language sanskrit " + kExample).out, r.out);
}

// The yogas are those of the chart that `chart` casts with the same options:
// the ayanamsha, the node and the ephemeris apply.  At 06:09 the ascendant
// is Sagittarius 0°03' by Lahiri and Scorpio 29°09' by Fagan-Bradley, so
// the two give different houses: Mars in Aquarius is in the 3rd or the 4th.
TEST(YogasCliTest, JudgedOnTheChartsOwnPositions) {
    // At 06:09 the ascendant sits on the Scorpio–Sagittarius boundary, so the ayanamsha chosen
    // decides the house of Mars.
    const std::string boundary =
        "--date 2000-01-01 --time 06:09 --utc-offset +05:30 --lat 28N40 --lon 77E13 --now 2026-12-12T10:00:00";
    std::vector<bool> manglik;
    // The empty setting is the default run; each setting is joined to the boundary options with a
    // space, and the same options go to both `chart` and `yogas`.
    for (const std::string settings : {"", "--ayanamsha fagan-bradley", "--ayanamsha raman --node mean",
                                       "--ephemeris precise", "--ayanamsha kp --ephemeris precise --node mean"}) {
        SCOPED_TRACE(settings);
        std::string options = settings;
        options += ' ';
        options += boundary;
        const RunResult chart = RunCli("chart --json " + options);
        const RunResult yogas = RunCli("yogas --json " + options);
        ASSERT_EQ(chart.status, 0) << chart.out;
        ASSERT_EQ(yogas.status, 0) << yogas.out;
        // Each slot of the body array takes the matching entry of the chart's positionSeconds,
        // which is then judged directly to get the expected rows.
        vantaro::BodyArray seconds{};
        const auto positions = nlohmann::json::parse(chart.out).at("positionSeconds");
        for (size_t b = 0; b < seconds.size(); ++b) seconds[b] = positions[b].get<int32_t>();
        const auto expected = vantaro::JudgeYogas(seconds);
        const auto listed = nlohmann::json::parse(yogas.out).at("yogas");
        // Row by row, `yogas` must match JudgeYogas on the positions that `chart` printed: the
        // present flag, the English planet names from BodyFullName, and the houses from HousesOf.
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(listed[i]["present"].get<bool>(), expected[i].present) << expected[i].row->id;
            std::vector<std::string> planets;
            for (int body : vantaro::BodiesOf(expected[i].planets)) {
                planets.push_back(vantaro::BodyFullName(body, vantaro::kEnglish));
            }
            EXPECT_EQ(listed[i]["planets"].get<std::vector<std::string>>(), planets) << expected[i].row->id;
            EXPECT_EQ(listed[i]["houses"].get<std::vector<int>>(), vantaro::HousesOf(expected[i].houses));
        }
        // Row 28, the last of the 29 rows, is the manglik row; only the Lahiri and Fagan-Bradley
        // results are checked below.
        manglik.push_back(listed[28]["present"].get<bool>());
    }
    EXPECT_FALSE(manglik[0]);  // Lahiri: Mars in the 3rd
    EXPECT_TRUE(manglik[1]);   // Fagan-Bradley: Mars in the 4th
}

TEST(YogasCliTest, TextListsThePresentAndWithAllTheAbsent) {
    const RunResult present = RunCli("yogas " + kExample);
    ASSERT_EQ(present.status, 0) << present.out;
    // The text output counts 7 of 29 present, which matches the seven present rows in the JSON.
    EXPECT_NE(present.out.find("7 of 29 yogas present"), std::string::npos) << present.out;
    EXPECT_NE(present.out.find("Gajakesari Yoga (gajakesari): present\n  Planets: Moon, Jupiter; houses 2, 8\n"
                               "  Rule: Jupiter in a kendra (1st, 4th, 7th or 10th sign) from the Moon.\n"),
              std::string::npos)
        << present.out;
    // Absent yogas are left out of the default text, and --present gives the same output as the
    // default.
    EXPECT_EQ(present.out.find("Kemadruma"), std::string::npos);
    EXPECT_EQ(RunCli("yogas --present " + kExample).out, present.out);

    const RunResult all = RunCli("yogas --all " + kExample);
    ASSERT_EQ(all.status, 0) << all.out;
    // With --all the absent yogas follow an "Absent" heading: Kemadruma must come after it and
    // Manglik before it.
    const size_t absent = all.out.find("\nAbsent\n");
    ASSERT_NE(absent, std::string::npos);
    EXPECT_GT(all.out.find("Kemadruma Yoga (kemadruma): absent\n  Rule: None of"), absent);
    EXPECT_LT(all.out.find("Manglik (Kuja) Dosha (manglik): present"), absent);

    const RunResult onlyPresent = RunCli("yogas --json --present " + kExample);
    ASSERT_EQ(onlyPresent.status, 0);
    // --present also filters the JSON, down to the seven present rows.
    EXPECT_EQ(nlohmann::json::parse(onlyPresent.out).at("yogas").size(), 7u);

    // --all together with --present is a usage error (status 2), and so is the impossible date
    // 2000-02-30.
    EXPECT_EQ(RunCli("yogas --all --present " + kExample).status, 2);
    EXPECT_EQ(RunCli("yogas --date 2000-02-30 --time 00:00 --lon 77E13 --lat 28N40").status, 2);
}

// The report leaves out the Yogas section unless --yogas is given; with it, each present yoga
// shows its planets, houses and rule, and the absent ones are named on a single line.
TEST(YogasCliTest, TheReportsYogasSection) {
    const RunResult without = RunCli("report " + kExample);
    const RunResult with = RunCli("report --yogas " + kExample);
    ASSERT_EQ(with.status, 0) << with.out;
    EXPECT_EQ(without.out.find("\nYogas\n"), std::string::npos);
    EXPECT_NE(with.out.find("\nYogas\n=====\n7 of 29 present\n"), std::string::npos) << with.out;
    EXPECT_NE(with.out.find("\nGajakesari Yoga: Moon, Jupiter (houses 2, 8)\n  Jupiter in a kendra"),
              std::string::npos);
    EXPECT_NE(with.out.find("\nManglik (Kuja) Dosha: Mars (house 12)\n"), std::string::npos);
    EXPECT_NE(with.out.find("Absent: Ruchaka Yoga, Bhadra Yoga,"), std::string::npos);
}

}  // namespace
