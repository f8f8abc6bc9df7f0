/*
 * Checks the JSON export of an analysed chart and of a transit analysed against a natal chart, by
 * searching the output for fragments. Fixture charts come from ten longitudes, and SmallAnalyse or
 * SmallTransitAnalyse fills the analysis that the exporters write. String fields are escaped, and
 * the document ends in a newline.
 */
#include <gtest/gtest.h>

#include "tests/tilvara/chart_fixture.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_json.h"

namespace tilvara {
namespace {

TEST(SmallJsonTest, RecordsUnderTheirOwnNames) {
    SmallChart chart = testing::ChartWithLongitudes({15.5, 47.5, 107.5, 167.5, 17.5, 77.5, 137.5, 197.5, 232.5, 52.5});
    chart.firstName = "Jean \"JJ\"";
    chart.place = "Zürich\tCH";
    // Retrograde is set by hand because fixed longitudes give the fixture no motion; the Saturn
    // record must then show "retrograde": 1.
    chart.bodies[kSaturn].retrograde = 1;
    SmallAnalyse(chart);
    const std::string json = SmallChartJson(chart, SmallPeriod{1, 2, 3});
    for (const char* key : {"\"mepPoints\": [", "\"mepHouse\": [", "\"mepStrength\": [", "\"conjunctMask\": [",
                            "\"conjunctStrength\": [", "\"aspectMask\": [", "\"aspectStrength\": [", "\"flags\": [",
                            "\"ageStrength\": [", "\"status\": [0, ", "\"bhuktiStart\": [", "\"birthMoment\": ",
                            "\"currentPeriod\": {\"mahaLord\": 1, \"bhuktiLord\": 2, \"pratyantarLord\": 3}"}) {
        EXPECT_NE(json.find(key), std::string::npos) << key;
    }
    EXPECT_NE(json.find("\"firstName\": \"Jean \\\"JJ\\\"\""), std::string::npos);
    EXPECT_NE(json.find("\"place\": \"Zürich\\u0009CH\""), std::string::npos);
    // The Saturn record shows degree and minute within its sign: 197.5 - 180 = 17.5, giving degree
    // 17, minute 30.
    EXPECT_NE(json.find("{\"name\": \"Sa\", \"longitude\": 197.5, \"motion\": 0, \"retrograde\": 1, \"degree\": 17, "
                        "\"minute\": 30}"),
              std::string::npos)
        << json;
    EXPECT_EQ(json.back(), '\n');
}

TEST(SmallJsonTest, TransitAnalysis) {
    const SmallChart natal = testing::ChartWithLongitudes({15, 47, 107, 167, 17, 77, 137, 197, 232, 52});
    // The transit's second longitude, 107, equals the natal third, so the second conjunctMask
    // entry is nonzero.
    const SmallChart transit = testing::ChartWithLongitudes({15, 107, 200, 300, 10, 20, 30, 40, 50, 230});
    const std::string json = SmallTransitJson(transit, SmallTransitAnalyse(natal, transit));
    EXPECT_NE(json.find("\"mepHouse\": ["), std::string::npos);
    EXPECT_NE(json.find("\"conjunctMask\": [0, 4, "), std::string::npos) << json;  // Sun on the natal Moon
}

}  // namespace
}  // namespace tilvara
