// vantaro-cli varsha and sade-sati: the JSON of the annual chart and of the
// spans, and the refusals of bad years and residences.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

using RunResult = vantaro::testing::ProgramRun;
using Json = nlohmann::ordered_json;

// Runs the program at VANTARO_CLI_PATH with the given arguments; the tests read its exit status
// and its output from the returned run.
RunResult RunCli(const std::string& args) { return vantaro::testing::RunProgram(VANTARO_CLI_PATH, args); }
// Standard output and the error stream together.
RunResult RunCliBoth(const std::string& args) {
    // The parenthesis opened before the path closes after the redirection, so the whole call runs
    // as one group whose error stream joins its standard output; a usage message written to the
    // error stream then shows up in `out`.
    return vantaro::testing::RunProgram(std::string("(") + VANTARO_CLI_PATH, args + " 2>&1)");
}

// A birth on 1947-08-15 gives an age of 2026 - 1947 = 79 in the 2026 chart, and makes --year 1946
// a year before the birth.
const std::string kBirth = "--name India --date 1947-08-15 --time 00:00 --utc-offset +05:30 --lon 77E12 --lat 28N36";

// Returns the keys in the object's own order; `Json` is ordered_json, which keeps the printed
// order, so comparing with a vector checks the field names and their order together.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// Accepts only a string of exactly the form YYYY-MM-DDTHH:MM:SSZ, with no fractional seconds and
// no numeric offset; the static regex is compiled once and reused across calls.
bool IsUtMoment(const Json& value) {
    static const std::regex form(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)");
    return value.is_string() && std::regex_match(value.get<std::string>(), form);
}

TEST(VarshaCliTest, JsonHasExactlyTheDocumentedShape) {
    const RunResult r = RunCli("varsha --json --year 2026 " + kBirth);
    ASSERT_EQ(r.status, 0) << r.out;
    const Json j = Json::parse(r.out);
    EXPECT_EQ(Keys(j),
              (std::vector<std::string>{"age", "returnMoment", "ascendant", "planets", "muntha", "officeBearers",
                                        "yearLord", "panchavargiyaBala", "muddaDasha", "tajakaAspects"}));
    // The age is the completed years at the 2026 return: 2026 - 1947 = 79.
    EXPECT_EQ(j["age"], 79);
    EXPECT_TRUE(IsUtMoment(j["returnMoment"])) << j["returnMoment"];
    // The first ten characters are the date part, so the solar return must fall on the birthday
    // itself, 2026-08-15 in UT.
    EXPECT_EQ(j["returnMoment"].get<std::string>().substr(0, 10), "2026-08-15");
    // Nine entries, in the fixed order of `names` with the two nodes last, each one holding the
    // four fields in that order.
    ASSERT_EQ(j["planets"].size(), 9u);
    const char* names[] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"};
    for (size_t p = 0; p < 9; ++p) {
        EXPECT_EQ(Keys(j["planets"][p]), (std::vector<std::string>{"planet", "longitude", "sign", "house"}));
        EXPECT_EQ(j["planets"][p]["planet"], names[p]);
    }
    EXPECT_EQ(j["planets"][0]["sign"], "Cancer") << "the Sun back at its natal place";
    EXPECT_EQ(Keys(j["muntha"]), (std::vector<std::string>{"sign", "house"}));
    EXPECT_EQ(j["muntha"]["sign"], "Sagittarius");
    EXPECT_EQ(Keys(j["officeBearers"]),
              (std::vector<std::string>{"munthaLord", "birthAscendantLord", "annualAscendantLord", "triRashiPati",
                                        "sunMoonLord"}));
    // Jupiter is the lord of Sagittarius, the muntha sign checked just above.
    EXPECT_EQ(j["officeBearers"]["munthaLord"], "Jupiter");
    EXPECT_EQ(j["officeBearers"]["birthAscendantLord"], "Venus");
    EXPECT_TRUE(j["yearLord"].is_string());
    // Only the seven planets get a strength table; Rahu and Ketu have no entry.
    EXPECT_EQ(Keys(j["panchavargiyaBala"]),
              (std::vector<std::string>{"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"}));
    for (const auto& item : j["panchavargiyaBala"].items()) {
        EXPECT_EQ(Keys(item.value()),
                  (std::vector<std::string>{"kshetra", "uchcha", "hadda", "drekkana", "navamsha", "total"}));
    }
    // Ten periods that begin and end with Rahu, the first one starting exactly at the return
    // moment.
    ASSERT_EQ(j["muddaDasha"].size(), 10u);
    EXPECT_EQ(j["muddaDasha"][0]["lord"], "Rahu");
    EXPECT_EQ(j["muddaDasha"][9]["lord"], "Rahu");
    EXPECT_EQ(j["muddaDasha"][0]["start"], j["returnMoment"]);
    for (const Json& m : j["muddaDasha"]) {
        EXPECT_EQ(Keys(m), (std::vector<std::string>{"lord", "start", "end"}));
        EXPECT_TRUE(IsUtMoment(m["start"]) && IsUtMoment(m["end"]));
    }
    // The aspect list may be empty; the loop only checks the shape of each entry and the five
    // aspect names it may carry.
    for (const Json& a : j["tajakaAspects"]) {
        EXPECT_EQ(Keys(a), (std::vector<std::string>{"from", "to", "aspect", "orb", "applying"}));
        const std::string kind = a["aspect"];
        EXPECT_TRUE(kind == "conjunction" || kind == "sextile" || kind == "square" || kind == "trine" ||
                    kind == "opposition")
            << kind;
    }
}

// Another residence moves the Ascendant, never the moment of the return.
TEST(VarshaCliTest, TheResidenceMovesTheChartNotTheReturn) {
    // The home run's status is not checked; if that run fails, the parse here throws instead.
    const Json home = Json::parse(RunCli("varsha --json --year 2000 " + kBirth).out);
    const RunResult away = RunCli("varsha --json --year 2000 --at-lat 40N43 --at-lon 74W00 --at-utc-offset -05:00 " +
                                  kBirth);
    ASSERT_EQ(away.status, 0) << away.out;
    const Json j = Json::parse(away.out);
    // The residence options change only the place the chart is drawn for, so the return moment
    // must match to the second while the Ascendant moves.
    EXPECT_EQ(j["returnMoment"], home["returnMoment"]);
    EXPECT_NE(j["ascendant"], home["ascendant"]);
}

TEST(VarshaCliTest, TextNamesTheYearLordAndTheMudda) {
    const RunResult r = RunCli("varsha --year 2026 " + kBirth);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Year lord"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Mudda dasha"), std::string::npos);
    EXPECT_NE(r.out.find("Muntha Sagittarius, house"), std::string::npos);
}

// Each case must exit with status 2 and print one line that begins with the program, the command
// and the refused option.
TEST(VarshaCliTest, BadYearsAndResidencesAreUsageErrors) {
    struct Case {
        std::string args;
        std::string option;
    };
    // 1599 and 2401 lie outside the accepted years, 1946 comes before the 1947 birth, and a
    // missing --year is refused too; 89N30 and 89S30 pass the 89 degrees allowed below, and a
    // reversed sade-sati window is blamed on --to.
    const Case cases[] = {
        {"varsha --year 1599 " + kBirth, "--year"},
        {"varsha --year 2401 " + kBirth, "--year"},
        {"varsha --year 1946 " + kBirth, "--year"},
        {"varsha " + kBirth, "--year"},
        {"varsha --year 2000 --at-lat 89N30 " + kBirth, "--at-lat"},
        {"varsha --year 2000 --at-lat 89S30 " + kBirth, "--at-lat"},
        {"varsha --year 2000 --at-lat north " + kBirth, "--at-lat"},
        {"varsha --year 2000 --at-lon 200E00 " + kBirth, "--at-lon"},
        {"varsha --year 2000 --at-utc-offset 5 " + kBirth, "--at-utc-offset"},
        {"sade-sati --from 1500 " + kBirth, "--from"},
        {"sade-sati --to 2401 " + kBirth, "--to"},
        {"sade-sati --from 2000 --to 1999 " + kBirth, "--to"},
    };
    for (const Case& c : cases) {
        // The message may go to the error stream, so both streams are read together.
        const RunResult r = RunCliBoth(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        // One line, the message naming the option, and nothing else.
        const std::string command = c.args.substr(0, c.args.find(' '));
        // rfind(text, 0) returning 0 is a prefix test, e.g. "vantaro-cli varsha: --year ...".
        EXPECT_EQ(r.out.rfind("vantaro-cli " + command + ": " + c.option, 0), 0u) << c.args << ": " << r.out;
        // The only newline must be the last character, so the output is a single line.
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
    }
    // 89N00 must succeed, which puts the latitude limit between 89°00' and 89°30'.
    EXPECT_EQ(RunCli("varsha --year 2000 --at-lat 89N00 " + kBirth).status, 0) << "89 degrees is allowed";
}

TEST(SadeSatiCliTest, JsonListsTheSpansOfTheWindowWhole) {
    // India's Moon is in Cancer: Saturn in Gemini, Cancer and Leo.
    const RunResult r = RunCli("sade-sati --json --from 2033 --to 2034 " + kBirth);
    ASSERT_EQ(r.status, 0) << r.out;
    const Json j = Json::parse(r.out);
    // The output is a JSON array of spans, and the 2033–2034 window must hold at least one of
    // them.
    ASSERT_TRUE(j.is_array());
    ASSERT_FALSE(j.empty());
    for (const Json& span : j) {
        EXPECT_EQ(Keys(span), (std::vector<std::string>{"phase", "start", "end"}));
        const std::string phase = span["phase"];
        EXPECT_TRUE(phase == "rising" || phase == "peak" || phase == "setting") << phase;
        EXPECT_TRUE(IsUtMoment(span["start"]) && IsUtMoment(span["end"]));
        // These are string comparisons on ISO moments: a start before "2035" and an end after
        // "2033" mean the span overlaps the window, while its start may still lie before 2033,
        // because each span is listed whole.
        EXPECT_LT(span["start"].get<std::string>(), "2035");
        EXPECT_GT(span["end"].get<std::string>(), "2033");
    }
    // The default window is a century from the birth year.
    const Json century = Json::parse(RunCli("sade-sati --json " + kBirth).out);
    // Over a century from 1947 at least nine spans are expected, and the first starts before 1950.
    EXPECT_GE(century.size(), 9u);
    EXPECT_LT(century.front()["start"].get<std::string>(), "1950");
}

}  // namespace
