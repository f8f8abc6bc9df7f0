// vantaro-cli match run as a user would: the JSON's shape, the groom's chart
// first, typed birth data for the first chart, the settings applied to both
// charts, the text table, and the errors of a missing or broken second file.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using vantaro::testing::ProgramRun;

ProgramRun RunCli(const std::string& args) { return vantaro::testing::RunProgram(VANTARO_CLI_PATH, args); }

const std::string kPlace = " --lon 77E13 --lat 28N40 --utc-offset +05:30";
const std::string kNow = " --now 2026-12-13T10:00:00";
const std::string kGroom = "--name Arjun --date 1985-03-10 --time 06:30" + kPlace;
const std::string kBride = "--name Meera --date 1988-11-02 --time 14:10" + kPlace;

class MatchCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vantaro_match_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        groom_ = (folder_ / "arjun.vto").string();
        bride_ = (folder_ / "meera.vto").string();
        ASSERT_EQ(RunCli("save " + kGroom + kNow + " --output " + groom_).status, 0);
        ASSERT_EQ(RunCli("save " + kBride + kNow + " --output " + bride_).status, 0);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    nlohmann::ordered_json Json(const std::string& args) {
        const ProgramRun r = RunCli("match --json " + args + kNow);
        EXPECT_EQ(r.status, 0) << args;
        return r.status == 0 ? nlohmann::ordered_json::parse(r.out) : nlohmann::ordered_json();
    }

    fs::path folder_;
    std::string groom_;
    std::string bride_;
};

TEST_F(MatchCliTest, JsonHasTheEightKootasTheTotalAndTheManglikFindings) {
    const nlohmann::ordered_json j = Json("--file " + groom_ + " --with " + bride_);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"kootas", "total", "max", "manglik", "ayanamshaName", "ephemeris"}));
    EXPECT_EQ(j["ayanamshaName"], "lahiri");
    EXPECT_EQ(j["ephemeris"], "classic");
    const char* const names[] = {"Varna", "Vashya", "Tara", "Yoni", "Graha Maitri", "Gana", "Bhakoot", "Nadi"};
    ASSERT_EQ(j["kootas"].size(), 8u);
    double total = 0.0;
    for (size_t k = 0; k < 8; ++k) {
        const nlohmann::ordered_json& koota = j["kootas"][k];
        EXPECT_EQ(koota.size(), 3u);
        EXPECT_EQ(koota["name"], names[k]);
        EXPECT_EQ(koota["max"], static_cast<int>(k) + 1);
        EXPECT_GE(koota["points"].get<double>(), 0.0);
        EXPECT_LE(koota["points"].get<double>(), koota["max"].get<double>());
        total += koota["points"].get<double>();
    }
    EXPECT_EQ(j["total"].get<double>(), total);
    EXPECT_EQ(j["max"], 36);
    // These two Moons (Swati in Libra, Aslesha in Cancer): the same Nadi, a
    // Tara of 7 from the bride, a Shudra groom with a Brahmin bride.
    EXPECT_EQ(j["kootas"][0]["points"], 0);
    EXPECT_EQ(j["kootas"][2]["points"], 1.5);
    EXPECT_EQ(j["kootas"][7]["points"], 0);
    EXPECT_EQ(j["total"], 12.5);
    EXPECT_EQ(j["manglik"]["first"], false);
    EXPECT_EQ(j["manglik"]["second"], true);
    ASSERT_TRUE(j["manglik"]["notes"].is_array());
    EXPECT_EQ(j["manglik"]["notes"][0], "Groom: Mars in house 3 from the ascendant: not Manglik.");
}

TEST_F(MatchCliTest, TheFirstChartIsTheGroomsAndMayBeTyped) {
    const nlohmann::ordered_json fromFile = Json("--file " + groom_ + " --with " + bride_);
    EXPECT_EQ(Json(kGroom + " --with " + bride_), fromFile);
    // The other way round: Varna and Gana are read groom first.
    const nlohmann::ordered_json swapped = Json("--file " + bride_ + " --with " + groom_);
    EXPECT_EQ(swapped["manglik"]["first"], fromFile["manglik"]["second"]);
    EXPECT_EQ(swapped["manglik"]["second"], fromFile["manglik"]["first"]);
    EXPECT_EQ(swapped["kootas"][0]["points"], 1);            // Brahmin groom, Shudra bride
    EXPECT_EQ(swapped["kootas"][5]["points"], 0);            // Rakshasa groom, Deva bride
    EXPECT_EQ(swapped["kootas"][6], fromFile["kootas"][6]);  // Bhakoot is symmetric
}

TEST_F(MatchCliTest, TheSettingsCastBothCharts) {
    const nlohmann::ordered_json sidereal = Json("--file " + groom_ + " --with " + bride_);
    const nlohmann::ordered_json tropical = Json("--file " + groom_ + " --with " + bride_ + " --ayanamsha tropical");
    EXPECT_NE(sidereal["kootas"], tropical["kootas"]);
    EXPECT_EQ(tropical["ayanamshaName"], "tropical");
    const ProgramRun text = RunCli("match --file " + groom_ + " --with " + bride_ + " --ayanamsha tropical" + kNow);
    EXPECT_NE(text.out.find("Compatibility (Ashtakoota)\nTropical ayanamsha, classic ephemeris\n"), std::string::npos)
        << text.out;
    // The precise ephemeris, where its files are installed, moves the Moons
    // by seconds of arc only: the same kootas.
    if (RunCli("chart --ephemeris precise " + kGroom + kNow).status == 0) {
        EXPECT_EQ(Json("--file " + groom_ + " --with " + bride_ + " --ephemeris precise")["kootas"],
                  sidereal["kootas"]);
    }
}

TEST_F(MatchCliTest, TextTable) {
    const ProgramRun r = RunCli("match --file " + groom_ + " --with " + bride_ + kNow);
    ASSERT_EQ(r.status, 0);
    for (const char* line :
         {"Compatibility (Ashtakoota)\nLahiri ayanamsha, classic ephemeris\n",
          "Groom: Arjun, Moon Lib 7°05', Swati pada 1\n", "Bride: Meera, Moon Can 26°43', Aslesha pada 4\n",
          "Koota         Groom        Bride        Points  Max\n",
          "Tara          7            22              1.5    3\n",
          "Total                                     12.5   36\n", "  Bride: yes\n"}) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line << r.out;
    }
}

TEST_F(MatchCliTest, MissingOrBrokenSecondChart) {
    struct Case {
        std::string args;
        int status;
    };
    const std::string broken = (folder_ / "broken.vto").string();
    std::ofstream(broken, std::ios::binary) << "not a chart";
    const Case cases[] = {
        {"--file " + groom_ + " --with " + (folder_ / "absent.vto").string(), 1},
        {"--file " + groom_ + " --with " + broken, 1},
        {"--file " + groom_ + " --with " + folder_.string(), 1},  // a folder
        {"--file " + groom_, 2},                                  // no second chart
        {"--date 1985-02-30 --with " + bride_, 2},                // a first chart that does not exist
    };
    for (const Case& c : cases) {
        const ProgramRun r = RunCli("match " + c.args + kNow);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
}

}  // namespace
