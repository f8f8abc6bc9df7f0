#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine/moon.h"

namespace vantaro {
namespace {

TEST(MoonTest, ValuesAtJ2000) {
    EXPECT_NEAR(MoonLongitude(0.0), 223.31, 0.01);
    const LunarNodes nodes = TrueNode(0.0);
    EXPECT_NEAR(nodes.meanNode, 125.04, 0.01);
    EXPECT_NEAR(nodes.trueNode, 123.95, 0.01);
}

TEST(MoonTest, MeeusExample47a) {
    // Meeus, Astronomical Algorithms, example 47.a: 1992 April 12, 0h TD,
    // geocentric longitude 133.162655 degrees from the full series.
    const double T = -0.077221081451;
    EXPECT_NEAR(MoonLongitude(T), 133.1627, 0.003);
}

TEST(MoonTest, AllValuesInRangeAtTheEndsOfTheRange) {
    for (double T : {-4.0, -3.99, 0.0, 3.99, 4.0}) {
        const double moon = MoonLongitude(T);
        const LunarNodes nodes = TrueNode(T);
        for (double v : {moon, nodes.trueNode, nodes.meanNode}) {
            EXPECT_GE(v, 0.0) << "T=" << T;
            EXPECT_LT(v, 360.0) << "T=" << T;
        }
    }
}

TEST(MoonTest, NodeMotion) {
    // The mean node falls by about 0.053 degrees a day; the true node
    // oscillates about it and runs forward on some days.
    int forwardDays = 0;
    LunarNodes previous = TrueNode(0.1);
    for (int day = 1; day <= 365; ++day) {
        const LunarNodes nodes = TrueNode(0.1 + day * kCenturiesPerDay);
        double meanStep = nodes.meanNode - previous.meanNode;
        if (meanStep > 180.0) meanStep -= 360.0;
        EXPECT_NEAR(meanStep, -0.0530, 0.0005);
        double trueStep = nodes.trueNode - previous.trueNode;
        if (trueStep > 180.0) trueStep -= 360.0;
        if (trueStep < -180.0) trueStep += 360.0;
        if (trueStep > 0.0) ++forwardDays;
        previous = nodes;
    }
    EXPECT_GT(forwardDays, 0);
}

}  // namespace
}  // namespace vantaro
