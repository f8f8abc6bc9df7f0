// vantaro-cli kp: the KP tables of a chart as JSON and as text, horary
// numbers, the ruling planets of --now and the refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

using RunResult = vantaro::testing::ProgramRun;
using Json = nlohmann::ordered_json;

// Runs the program itself with `args` appended, without the folder change, the offscreen setting
// or the 2>&1 that the fault tests add around their runs.
RunResult RunCli(const std::string& args) { return vantaro::testing::RunProgram(VANTARO_CLI_PATH, args); }

// The place options alone, shared by the birth chart below and by the chart of the day-lord test,
// so both read the same offset and coordinates.
const std::string kPlace = "--utc-offset +05:30 --lon 77E12 --lat 28N36";
// The fixed --now makes the ruling planets repeatable; the text test looks for "Ruling planets at
// 2026-12-12 10:00:00", which is this moment.
const std::string kBirth = "--name India --date 1947-08-15 --time 00:00 " + kPlace + " --now 2026-12-12T10:00:00";

// Keys come out in the order the ordered_json object holds them, which is the order the program
// wrote them, so comparing with a vector checks the order as well as the set of names.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST(KpCliTest, JsonHasExactlyTheDocumentedShape) {
    const RunResult r = RunCli("kp --json " + kBirth);
    ASSERT_EQ(r.status, 0) << r.out;
    const Json j = Json::parse(r.out);
    EXPECT_EQ(Keys(j), (std::vector<std::string>{"houseSystem", "cusps", "planets", "significators", "rulingPlanets"}));
    EXPECT_EQ(j["houseSystem"], "placidus");

    const std::vector<std::string> lordKeys = {"longitude", "sign", "signLord", "starLord", "subLord", "subSubLord"};
    // Cusps carry "house" first and then the lord keys; planets below carry "planet", the lord
    // keys and "house" last.
    std::vector<std::string> cuspKeys{"house"};
    cuspKeys.insert(cuspKeys.end(), lordKeys.begin(), lordKeys.end());
    ASSERT_EQ(j["cusps"].size(), 12u);
    for (size_t h = 0; h < 12; ++h) {
        EXPECT_EQ(Keys(j["cusps"][h]), cuspKeys);
        // Array position h is house h + 1, so cusps[0] is the Ascendant that the Taurus check
        // reads.
        EXPECT_EQ(j["cusps"][h]["house"], h + 1);
        const double lon = j["cusps"][h]["longitude"].get<double>();
        EXPECT_GE(lon, 0.0);
        EXPECT_LT(lon, 360.0);
    }
    EXPECT_EQ(j["cusps"][0]["sign"], "Taurus") << "India's Ascendant";

    std::vector<std::string> planetKeys{"planet"};
    planetKeys.insert(planetKeys.end(), lordKeys.begin(), lordKeys.end());
    planetKeys.push_back("house");
    // The planets must come in this fixed order; positions 7 and 8 are read below as Rahu and
    // Ketu.
    const char* names[] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
    const std::set<std::string> signs = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                         "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    ASSERT_EQ(j["planets"].size(), 9u);
    for (size_t p = 0; p < 9; ++p) {
        const Json& planet = j["planets"][p];
        EXPECT_EQ(Keys(planet), planetKeys);
        EXPECT_EQ(planet["planet"], names[p]);
        EXPECT_TRUE(signs.count(planet["sign"].get<std::string>())) << planet["sign"];
        const int house = planet["house"].get<int>();
        ASSERT_GE(house, 1);
        ASSERT_LE(house, 12);
        // An occupant is listed under b of its house.
        const Json& b = j["significators"][static_cast<size_t>(house - 1)]["b"];
        EXPECT_NE(std::find(b.begin(), b.end(), planet["planet"]), b.end()) << names[p];
    }
    // Adding 180 and taking the remainder maps Rahu's longitude to Ketu's: Rahu at 200 gives 380,
    // and 380 mod 360 is 20; the two must agree to a billionth of a degree.
    EXPECT_NEAR(std::fmod(j["planets"][7]["longitude"].get<double>() + 180.0, 360.0),
                j["planets"][8]["longitude"].get<double>(), 1e-9)
        << "Ketu opposite Rahu";

    ASSERT_EQ(j["significators"].size(), 12u);
    for (size_t h = 0; h < 12; ++h) {
        EXPECT_EQ(Keys(j["significators"][h]), (std::vector<std::string>{"house", "a", "b", "c", "d"}));
        // The d group of each house holds one planet only, and it is the sign lord of that house's
        // cusp.
        EXPECT_EQ(j["significators"][h]["d"].size(), 1u);
        EXPECT_EQ(j["significators"][h]["d"][0], j["cusps"][h]["signLord"]);
    }
    EXPECT_EQ(Keys(j["rulingPlanets"]),
              (std::vector<std::string>{"dayLord", "ascSignLord", "ascStarLord", "moonSignLord", "moonStarLord"}));
    EXPECT_EQ(j["rulingPlanets"]["dayLord"], "Saturn") << "12 December 2026, 10:00, was a Saturday";
}

// The Krishnamurti ayanamsha unless another is named.
TEST(KpCliTest, KrishnamurtiAyanamshaByDefault) {
    const RunResult plain = RunCli("kp --json " + kBirth);
    const RunResult kp = RunCli("kp --json --ayanamsha krishnamurti " + kBirth);
    const RunResult lahiri = RunCli("kp --json --ayanamsha lahiri " + kBirth);
    ASSERT_EQ(plain.status, 0);
    // Byte-for-byte equal output with --ayanamsha krishnamurti shows it is the default, and the
    // different Lahiri output shows the option is not ignored.
    EXPECT_EQ(plain.out, kp.out);
    EXPECT_NE(plain.out, lahiri.out);
    const RunResult precise = RunCli("kp --json --ephemeris precise " + kBirth);
    ASSERT_EQ(precise.status, 0);
    const Json c = Json::parse(plain.out);
    const Json p = Json::parse(precise.out);
    for (size_t h = 0; h < 12; ++h) {
        double d = std::fabs(c["cusps"][h]["longitude"].get<double>() - p["cusps"][h]["longitude"].get<double>());
        // Takes the shorter way round the circle: cusps at 359.98 and 0.01 differ by 359.97
        // directly, and the minimum gives 0.03.
        d = std::min(d, 360.0 - d);
        EXPECT_LT(d, 0.05) << "cusp " << h + 1 << ": the two ephemerides agree within 3'";
    }
}

// Cusp 1 is exactly the start of the division; cusp 7 opposite.
TEST(KpCliTest, HoraryNumbers) {
    // Each case gives the horary number, the longitude that cusp 1 must be put at, and the sub
    // lord expected there.
    const struct {
        const char* number;
        double start;  // degrees
        const char* subLord;
    } cases[] = {
        {"1", 0.0, "Ketu"},
        {"23", 30.0, "Rahu"},
        {"249", 357.0 + 53.0 / 60.0 + 20.0 / 3600.0, "Saturn"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunCli(std::string("kp --json --horary ") + c.number + " " + kBirth);
        ASSERT_EQ(r.status, 0) << c.number;
        const Json j = Json::parse(r.out);
        EXPECT_NEAR(j["cusps"][0]["longitude"].get<double>(), c.start, 1e-12) << c.number;
        // The remainder wraps the opposite point: 357°53'20" plus 180 is about 537.889, which
        // gives about 177.889.
        EXPECT_NEAR(j["cusps"][6]["longitude"].get<double>(), std::fmod(c.start + 180.0, 360.0), 1e-12) << c.number;
        EXPECT_EQ(j["cusps"][0]["subLord"], c.subLord) << c.number;
    }
    // 249 is the last number accepted, so 0 and 250 fall outside, and a sign, trailing letters, a
    // fraction and the shell-quoted empty word are all usage errors with status 2.
    for (const char* bad : {"0", "250", "-3", "12a", "1.5", "''"}) {
        EXPECT_EQ(RunCli(std::string("kp --horary ") + bad + " " + kBirth).status, 2) << bad;
    }
}

// --now is read on the chart's own clock: 21 March 2024 at New Delhi is
// Wednesday's Hindu day until sunrise (about 6:25 local), Thursday's after.
TEST(KpCliTest, RulingPlanetsAtNowOnTheChartsClock) {
    const std::string chart = "--date 2000-01-01 --time 12:00 " + kPlace + " --default-utc-offset -08:00";
    // Had --now been read at the -08:00 default instead, 06:00 and 07:00 would be 19:30 and 20:30
    // at Delhi, both after that sunrise, and the two day lords would match.
    const Json before = Json::parse(RunCli("kp --json " + chart + " --now 2024-03-21T06:00:00").out);
    const Json after = Json::parse(RunCli("kp --json " + chart + " --now 2024-03-21T07:00:00").out);
    EXPECT_EQ(before["rulingPlanets"]["dayLord"], "Mercury");
    EXPECT_EQ(after["rulingPlanets"]["dayLord"], "Jupiter");
}

TEST(KpCliTest, TextTablesAndRefusals) {
    const RunResult r = RunCli("kp " + kBirth);
    ASSERT_EQ(r.status, 0);
    for (const char* text :
         {"KP cusps (Placidus)", "Planet   Sign", "Significators", "Ruling planets at 2026-12-12 10:00:00", "Taurus"}) {
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
    }
    // Beyond the polar circles Placidus cusps do not exist.
    EXPECT_EQ(RunCli("kp --date 2000-06-01 --time 12:00 --utc-offset +01:00 --lon 18E57 --lat 69N39").status, 2);
    // The same latitude south is refused as well.
    EXPECT_EQ(RunCli("kp --date 2000-06-01 --time 12:00 --utc-offset +01:00 --lon 18E57 --lat 69S39").status, 2);

    const RunResult report = RunCli("report --kp " + kBirth);
    ASSERT_EQ(report.status, 0);
    EXPECT_NE(report.out.find("Krishnamurti Paddhati"), std::string::npos);
    EXPECT_NE(report.out.find("Ruling planets at"), std::string::npos);
    // Without --kp the report has no KP section.
    EXPECT_EQ(RunCli("report " + kBirth).out.find("Krishnamurti Paddhati"), std::string::npos);
}

}  // namespace
