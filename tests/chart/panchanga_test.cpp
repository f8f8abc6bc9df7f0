/*
 * Checks the panchanga: PanchangaValues fills in the tithi, yoga point and avayogi point from the
 * Sun and Moon positions in arc-minutes. Helpers read lords and signs from a point, name tithis
 * and their dagdha signs, give the weekday of a civil date, and return sunrise in minutes, with
 * negative codes for days on which no sunrise can be given. The last test runs ComputeChart and
 * checks that it stores the same panchanga values.
 */
#include <gtest/gtest.h>

#include "casting/compute_chart.h"
#include "chart/panchanga.h"

namespace vantaro {
namespace {

// Positions are in arc-minutes, 21600 to the circle.
struct TithiCase {
    const char* name;
    int32_t sun;   // arc-minutes
    int32_t moon;  // arc-minutes
    int32_t tithi;
    int32_t yogaPoint;
    int32_t avayogiPoint;
};

TEST(PanchangaTest, TithiAndYogaPoint) {
    // The rows agree with tithi = ((moon - sun) mod 21600) / 720. For the full moon, 10800 / 720 =
    // 15. The yoga point is sun + moon + 5600 folded into 1..21600: 10000 + 6001 + 5600 = 21601
    // gives 1, and 43200 gives 21600, not 0. The avayogi point is the yoga point plus 11200,
    // folded the same way.
    const TithiCase cases[] = {
        {"new moon exactly", 3000, 3000, 0, 11600, 1200},
        {"full moon", 1000, 11800, 15, 18400, 8000},
        {"Moon 359 deg ahead", 600, 600 + 21540, 29, 6740, 17940},
        {"Moon behind the Sun wraps", 21000, 300, 1, 5300, 16500},
        {"yoga point one past the circle", 10000, 6001, 24, 1, 11201},
        {"yoga point on 0 deg Aries", 21599, 16001, 22, 21600, 11200},
    };
    for (const TithiCase& c : cases) {
        ChartRecord chart;
        chart.positions[1] = c.sun;
        // Folds the 22140 of the "359 deg ahead" row to 540, below a full circle.
        chart.positions[2] = c.moon % 21600;
        PanchangaValues(chart);
        EXPECT_EQ(chart.tithi, c.tithi) << c.name;
        EXPECT_EQ(chart.yogaPoint, c.yogaPoint) << c.name;
        EXPECT_EQ(chart.avayogiPoint, c.avayogiPoint) << c.name;
    }
}

TEST(PanchangaTest, YogiWords) {
    struct Row {
        int32_t point;
        int yogi;         // dasha lord of the nakshatra
        int sign;         // sign of the point
        const char* dup;  // lord of that sign
    };
    // The rows agree with lord = (point / 800) mod 9 and sign = point / 1800. For example, 11200
    // gives nakshatra 14, lord 5 and sign 6. Point 21600 reads as 0.
    const Row rows[] = {
        {1, 0, 0, "Ma"},     {799, 0, 0, "Ma"},    {800, 1, 0, "Ma"},   {1800, 2, 1, "Ve"},
        {11200, 5, 6, "Ve"}, {21599, 8, 11, "Ju"}, {21600, 0, 0, "Ma"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(YogiLord(row.point), row.yogi) << row.point;
        // The avayogi lord is read from a point by the same rule as the yogi lord.
        EXPECT_EQ(AvayogiLord(row.point), row.yogi) << row.point;
        EXPECT_EQ(YogaPointSign(row.point), row.sign) << row.point;
        EXPECT_EQ(DuplicateYogiLord(row.point), row.dup) << row.point;
    }
}

TEST(PanchangaTest, TithiNamesAndDagdhaSigns) {
    struct Row {
        int32_t tithi;
        const char* name;
        const char* dagdha;
    };
    // The expected names keep their exact spacing. Tithis 14 and 29 close the two fortnights and
    // have no dagdha signs.
    const Row rows[] = {
        {0, " Shukla Pratipada", "Lib Cap"},
        {1, " Shukla Dvitiya", "Sag Pisces"},
        {5, " Shukla Shashthi ", "Ari Leo"},
        {13, " Shukla Chaturdashi", "Pis Gem Vir Sag"},
        {14, "Purnima ", "None"},
        {15, " Krishna Pratipada", "Lib Cap"},
        {26, " Krishna Dvadashi", "Lib Cap"},
        {28, " Krishna Chaturdashi", "Pis Gem Vir Sag"},
        {29, "Amavasya", "None"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TithiName(row.tithi), row.name) << row.tithi;
        EXPECT_EQ(DagdhaSigns(row.tithi), row.dagdha) << row.tithi;
    }
}

TEST(PanchangaTest, Weekday) {
    struct Row {
        CivilDate date;
        int weekday;
    };
    // Dates are month, day, year; weekdays count from 0 for Sunday. 29 February 2400 is a valid
    // leap day.
    const Row rows[] = {
        {{1, 1, 2000}, 6},    // Saturday
        {{8, 15, 1947}, 5},   // Friday
        {{12, 30, 1899}, 6},  // Saturday
        {{7, 20, 1969}, 0},   // Sunday
        {{2, 29, 2400}, 2},   // Tuesday
    };
    for (const Row& row : rows) EXPECT_EQ(Weekday(row.date), row.weekday) << row.date.year;
}

struct SunriseCase {
    const char* name;
    int32_t day;         // Julian day number
    int32_t longitude;   // arc-minutes, west positive
    int32_t latitude;    // arc-minutes, north positive
    int32_t zoneOffset;  // minutes, west positive
    int32_t minutes;
};

TEST(PanchangaTest, Sunrise) {
    // 441 minutes is 7:21 local time. The rows give -1 for polar night and for latitudes where the
    // semi-diurnal arc is undefined, and -2 for the midnight sun. Latitude 4067 still gives a
    // sunrise, while 4068 does not.
    const SunriseCase cases[] = {
        {"New York, 1 January 2000 (7:21)", 2451545, 74 * 60, 40 * 60 + 43, 300, 441},
        {"New York, 21 June 2000 (4:26)", 2451717, 74 * 60, 40 * 60 + 43, 300, 266},
        {"70 N in the polar night", 2451545, 0, 70 * 60, 0, -1},
        {"70 N under the midnight sun", 2451717, 0, 70 * 60, 0, -2},
        {"70 S under the midnight sun", 2451545, 0, -70 * 60, 0, -2},
        {"70 S in the polar night", 2451717, 0, -70 * 60, 0, -1},
        {"just south of the undefined band", 2451545, 0, 4067, 0, 714},
        {"undefined semi-diurnal arc near the polar circle", 2451545, 0, 4068, 0, -1},
        {"undefined semi-diurnal arc, one minute further north", 2451545, 0, 4069, 0, -1},
        {"undefined semi-diurnal arc in the south", 2451717, 0, -4044, 0, -1},
        {"179 E keeping UT: sunrise late in the UT day", 2451545, -179 * 60, 0, 0, 1087},
        {"179 W keeping UT", 2451545, 179 * 60, 0, 0, 1079},
    };
    for (const SunriseCase& c : cases) {
        EXPECT_EQ(SunriseMinutes(c.day, c.longitude, c.latitude, c.zoneOffset), c.minutes) << c.name;
    }
}

TEST(PanchangaTest, ChartComputationFillsThePanchanga) {
    ChartRecord chart;
    chart.day = 1;
    chart.month = 1;
    chart.year = 2000;
    chart.timeOfDay = 12 * 3600;
    chart.zoneOffset = 300;
    chart.longitude = 74 * 60;
    chart.latitude = 40 * 60 + 43;
    PresentMoment now;
    // Uses the same place and day as the New York row of the Sunrise test, so sunrise must again
    // be 441.
    ComputeChart(chart, now);
    EXPECT_EQ(chart.sunrise, 441);
    // Recomputes on a copy of the finished chart, so the stored values must match the chart's own
    // final positions.
    ChartRecord expected = chart;
    PanchangaValues(expected);
    EXPECT_EQ(chart.tithi, expected.tithi);
    EXPECT_EQ(chart.yogaPoint, expected.yogaPoint);
    EXPECT_EQ(chart.avayogiPoint, expected.avayogiPoint);
    EXPECT_TRUE(chart.yogaPoint >= 1 && chart.yogaPoint <= 21600);
    EXPECT_TRUE(chart.tithi >= 0 && chart.tithi <= 29);
    // 1 January 2000 at noon in New York: the Moon some 50 deg behind the Sun
    // (waning crescent), so the dark fortnight.
    EXPECT_GE(chart.tithi, 15);
}

}  // namespace
}  // namespace vantaro
