/*
 * Table-driven tests of the birth-option parsers and of ApplyChartOptions. Each row holds an input
 * text, whether it must be accepted, and the value it must yield. Longitudes come back as arc
 * minutes west and latitudes as arc minutes north. UTC offsets are written east-positive but come
 * back west-positive.
 */
#include <gtest/gtest.h>

#include "cli/birth_options.h"

namespace vantaro::cli {
namespace {

TEST(BirthOptionsTest, Longitudes) {
    struct Row {
        const char* text;
        bool ok;
        int arcMinutesWest;
    };
    // East is negative: "77E13" gives -(77*60+13) = -4633. A bare decimal counts east as positive,
    // so "77.5" gives -4650 and "-122.05" gives 7323. "180E01" passes 180 degrees and "77E60" has
    // a minutes field of 60, so both are refused.
    const Row rows[] = {
        {"77E13", true, -4633}, {"122W03", true, 7323},  {"0E00", true, 0},      {"180W00", true, 10800},
        {"77.5", true, -4650},  {"-122.05", true, 7323}, {"77e13", true, -4633}, {"181E00", false, 0},
        {"77N13", false, 0},    {"77E60", false, 0},     {"east", false, 0},     {"", false, 0},
        {"180E01", false, 0},
    };
    for (const Row& row : rows) {
        int value = 0;
        // The row text is streamed into the failure message so that a failing row can be
        // identified.
        EXPECT_EQ(ParseLongitude(row.text, value), row.ok) << row.text;
        if (row.ok) {
            EXPECT_EQ(value, row.arcMinutesWest) << row.text;
        }
    }
}

TEST(BirthOptionsTest, Latitudes) {
    struct Row {
        const char* text;
        bool ok;
        int arcMinutesNorth;
    };
    // "37S54" gives -(37*60+54) = -2274, and "-33.5" gives -2010. "90.5" lies beyond the pole and
    // is refused.
    const Row rows[] = {{"28N40", true, 1720}, {"37S54", true, -2274}, {"-33.5", true, -2010},
                        {"91N00", false, 0},   {"28E40", false, 0},    {"90.5", false, 0}};
    for (const Row& row : rows) {
        int value = 0;
        EXPECT_EQ(ParseLatitude(row.text, value), row.ok) << row.text;
        if (row.ok) {
            EXPECT_EQ(value, row.arcMinutesNorth) << row.text;
        }
    }
}

TEST(BirthOptionsTest, OffsetsAreEastPositiveAndZonesWestPositive) {
    struct Row {
        const char* text;
        bool ok;
        int zoneWest;
    };
    // "+05:30" is 330 minutes east and is stored as -330. An offset needs a sign and a two-digit
    // hour, and "+0545" shows the colon is optional.
    const Row rows[] = {{"+05:30", true, -330}, {"-05:00", true, 300}, {"+00:00", true, 0},
                        {"Z", true, 0},         {"+0545", true, -345}, {"05:30", false, 0},
                        {"+5:30", false, 0},    {"+05:75", false, 0},  {"+15:00", false, 0}};
    for (const Row& row : rows) {
        int value = 0;
        EXPECT_EQ(ParseUtcOffset(row.text, value), row.ok) << row.text;
        if (row.ok) {
            EXPECT_EQ(value, row.zoneWest) << row.text;
        }
    }
}

TEST(BirthOptionsTest, ApplyChecksTheBirthYearRangeAndFillsTheZone) {
    ChartOptions options;
    options.date = "1599-12-31";
    ChartRecord chart;
    RunDefaultLocation run;
    auto error = ApplyChartOptions(options, chart, true, run);
    ASSERT_TRUE(error.has_value());
    // The error must name the option and the accepted year range.
    EXPECT_NE(error->message.find("--date"), std::string::npos);
    EXPECT_NE(error->message.find("1600..2400"), std::string::npos);

    options.date = "1990-04-01";
    options.time = "06:30:15";
    options.utcOffset = "+05:30";
    EXPECT_FALSE(ApplyChartOptions(options, chart, true, run).has_value());
    // Both parts of the split carry the sign: -330 becomes -5 hours and -30 minutes.
    EXPECT_EQ(chart.zoneOffset, -330);
    EXPECT_EQ(chart.zoneHours, -5);
    EXPECT_EQ(chart.zoneMinutes, -30);
    // The time of day is stored in seconds: 6*3600+30*60+15 = 23415.
    EXPECT_EQ(chart.timeOfDay, 6 * 3600 + 30 * 60 + 15);

    options.ayanamsha = "4";
    EXPECT_FALSE(ApplyChartOptions(options, chart, true, run).has_value());
    EXPECT_EQ(chart.ayanamsha, 4);
    options.ayanamsha = "sayana";
    // The test expects "sayana" to be refused even though the numeric code "4" is accepted.
    EXPECT_TRUE(ApplyChartOptions(options, chart, true, run).has_value());
}

TEST(BirthOptionsTest, EveryDashaYear) {
    struct Row {
        const char* text;
        int code;  // 0: refused
    };
    // Only these four exact texts are accepted; near misses such as "365" get the single error
    // message shown below.
    const Row rows[] = {{"365.25", kDashaYear36525},       {"360", kDashaYear360}, {"365.256363", kDashaYearSidereal},
                        {"365.2425", kDashaYearGregorian}, {"365.2564", 0},        {"365", 0}};
    for (const Row& row : rows) {
        ChartOptions options;
        options.yearDays = row.text;
        ChartRecord chart;
        // The -1 preset exposes any accepted text that leaves the field unset.
        chart.dashaYear = -1;
        RunDefaultLocation run;
        const auto error = ApplyChartOptions(options, chart, true, run);
        if (row.code == 0) {
            ASSERT_TRUE(error.has_value()) << row.text;
            EXPECT_EQ(error->message, "--year-days: expected 365.25, 360, 365.256363 or 365.2425");
        } else {
            EXPECT_FALSE(error.has_value()) << row.text;
            EXPECT_EQ(chart.dashaYear, row.code) << row.text;
        }
    }
}

}  // namespace
}  // namespace vantaro::cli
