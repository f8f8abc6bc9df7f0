#include <gtest/gtest.h>

#include "casting/compute_chart.h"
#include "chart/bhava.h"

namespace vantaro {
namespace {

// Ascendant 15 deg Aries and Midheaven 15 deg Capricorn: every quadrant is
// 90 deg, so the points fall every 15 deg from 15 deg Aries to 360 deg.
TEST(BhavaTest, EqualQuadrants) {
    BodyArray positions{};
    positions[0] = 15 * 3600;
    int32_t bhavaOfBody[10];
    std::array<int32_t, 24> points{};
    ShripatiBhavas(positions, 285.0, bhavaOfBody, points);
    for (int k = 0; k < 24; ++k) EXPECT_EQ(points[k], (k + 1) * 15 * 3600) << k;
    EXPECT_EQ(points[0], 15 * 3600) << "madhya of house 1";
    EXPECT_EQ(points[6], 105 * 3600) << "madhya of house 4";
    EXPECT_EQ(points[12], 195 * 3600) << "madhya of house 7";
    EXPECT_EQ(points[18], 285 * 3600) << "madhya of house 10";
    EXPECT_EQ(points[23], 1296000) << "sandhi of houses 12 and 1 stored as 360 deg";
}

struct BodyCase {
    const char* name;
    int32_t seconds;
    int32_t bhava;  // sign index of the house
};

TEST(BhavaTest, BodiesOnAndNearTheSandhis) {
    // Houses of 30 deg from 0 deg Aries (sandhis at 0, 30, ...); the
    // Ascendant in Aries, so house h is sign h - 1.
    const BodyCase cases[] = {
        {"0 deg Aries is on the sandhi of houses 12 and 1", 0, 0},
        {"just before the sandhi of houses 1 and 2", 30 * 3600 - 1, 0},
        {"on the sandhi of houses 1 and 2", 30 * 3600, 1},
        {"on the sandhi of houses 6 and 7", 180 * 3600, 6},
        {"last second of Pisces", 1295999, 11},
    };
    BodyArray positions{};
    positions[0] = 15 * 3600;
    for (size_t i = 0; i < std::size(cases); ++i) positions[i + 1] = cases[i].seconds;
    int32_t bhavaOfBody[10];
    std::array<int32_t, 24> points{};
    ShripatiBhavas(positions, 285.0, bhavaOfBody, points);
    EXPECT_EQ(bhavaOfBody[0], 0);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(bhavaOfBody[i + 1], cases[i].bhava) << cases[i].name;
}

TEST(BhavaTest, HousesCountFromTheAscendantSign) {
    // Ascendant 10 deg Gemini, Midheaven 20 deg Pisces: unequal quadrants.
    BodyArray positions{};
    positions[0] = 70 * 3600;
    positions[1] = 340 * 3600;  // the Midheaven: madhya of house 10
    positions[2] = 250 * 3600;  // the Descendant: madhya of house 7
    positions[3] = 160 * 3600;  // the nadir: madhya of house 4
    int32_t bhavaOfBody[10];
    std::array<int32_t, 24> points{};
    ShripatiBhavas(positions, 340.0, bhavaOfBody, points);
    EXPECT_EQ(bhavaOfBody[0], 2);             // house 1: Gemini
    EXPECT_EQ(bhavaOfBody[1], (2 + 9) % 12);  // house 10
    EXPECT_EQ(bhavaOfBody[2], (2 + 6) % 12);  // house 7
    EXPECT_EQ(bhavaOfBody[3], (2 + 3) % 12);  // house 4
    EXPECT_EQ(points[18], 340 * 3600);
    EXPECT_EQ(points[12], 250 * 3600);
    EXPECT_EQ(points[6], 160 * 3600);
    // Quadrant Midheaven -> Ascendant is 90 deg, Descendant -> Midheaven 90.
    EXPECT_EQ(points[20], 10 * 3600);
    EXPECT_EQ(points[14], 280 * 3600);
}

// The madhya of house 1 is the Descendant turned by 180 deg, not the
// Ascendant itself: in double precision it can come out one arc-second
// short.  Values worked in IEEE double arithmetic in the stated order.
TEST(BhavaTest, AscendantMadhyaComesBackThroughTheDescendant) {
    struct Row {
        int32_t ascendant;  // arc-seconds
        double mc;          // degrees
        int32_t madhya1;    // bhavaPoints[0]
    };
    const Row rows[] = {
        {59448, 321.59413532074865, 59447},
        {990370, 234.57347018019468, 990369},
        {0, 285.0, 1296000},
        {54000, 285.0, 54000},
    };
    for (const Row& row : rows) {
        BodyArray positions{};
        positions[0] = row.ascendant;
        int32_t bhavaOfBody[10];
        std::array<int32_t, 24> points{};
        ShripatiBhavas(positions, row.mc, bhavaOfBody, points);
        EXPECT_EQ(points[0], row.madhya1) << row.ascendant;
        EXPECT_EQ(bhavaOfBody[0], row.ascendant / 108000) << row.ascendant;
    }
}

TEST(BhavaTest, ChartComputationFillsTheShripatiRow) {
    ChartRecord chart;
    chart.day = 15;
    chart.month = 8;
    chart.year = 1947;
    chart.zoneOffset = -330;
    chart.longitude = -(77 * 60 + 13);
    chart.latitude = 28 * 60 + 40;
    PresentMoment now;
    ComputeChart(chart, now);
    int32_t bhavaOfBody[10];
    std::array<int32_t, 24> points{};
    ShripatiBhavas(chart.positionSeconds, chart.siderealMC, bhavaOfBody, points);
    EXPECT_EQ(chart.bhavaPoints, points);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(chart.bhavaOfBody()[i], bhavaOfBody[i]) << i;
        EXPECT_TRUE(bhavaOfBody[i] >= 0 && bhavaOfBody[i] < 12) << i;
    }
    EXPECT_EQ(chart.bhavaOfBody()[0], chart.positions[0] / 1800);
    EXPECT_NEAR(chart.bhavaPoints[18] / 3600.0, chart.siderealMC, 1.0 / 3600.0);
}

}  // namespace
}  // namespace vantaro
