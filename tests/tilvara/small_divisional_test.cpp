/*
 * Tests SmallDivisionalSign, which maps a sidereal longitude and a division number N to a sign
 * 0..11, and SmallDivisional, which does the same for ten bodies into a caller-supplied array. The
 * table checks the starting sign and the direction of each division, and an N without a rule
 * returns the body's own sign.
 */
#include <gtest/gtest.h>

#include "tilvara/small_divisional.h"

namespace tilvara {
namespace {

struct DivisionalCase {
    const char* label;
    double longitude;  // degrees
    int N;
    int32_t expected;  // sign 0..11
};

TEST(SmallDivisionalTest, SignsOfTheDivisions) {
    // The D11 cases count backwards: Taurus 15 goes to Scorpio and Aries 0 30 to Pisces. D24
    // starts from Leo in odd signs and from Cancer in even signs.
    const DivisionalCase cases[] = {
        {"D2 odd sign first half: Leo", 10.0, 2, 4},
        {"D2 odd sign second half: Cancer", 20.0, 2, 3},
        {"D2 even sign first half: Cancer", 35.0, 2, 3},
        {"D2 even sign second half: Leo", 50.0, 2, 4},
        {"D3 second decanate: fifth sign", 15.0, 3, 4},
        {"D3 third decanate: ninth sign", 25.0, 3, 8},
        {"D4 second quarter: fourth sign", 10.0, 4, 3},
        {"D7 Aries 5: Taurus", 5.0, 7, 1},
        {"D7 Taurus 0: Scorpio", 30.0, 7, 7},
        {"D9 Aries 0: Aries", 0.0, 9, 0},
        {"D9 Aries 3 30: Taurus", 3.5, 9, 1},
        {"D9 Cancer 0: Cancer", 90.0, 9, 3},
        {"D9 Pisces 29 59: Pisces", 359.99, 9, 11},
        {"D10 Taurus 0: from the ninth", 30.0, 10, 9},
        {"D10 Aries 3 10: Taurus", 3.0 + 10.0 / 60.0, 10, 1},
        {"D11 Taurus 15 counts back: Scorpio", 45.0, 11, 7},
        {"D11 Aries 0 30: Pisces", 0.5, 11, 11},
        {"D11 Leo 10: Aries", 130.0, 11, 0},
        {"D12 Aries 2 30: Taurus", 2.5, 12, 1},
        {"D12 Pisces 29 59: Aquarius", 359.99, 12, 10},
        {"D24 odd sign starts in Leo", 0.0, 24, 4},
        {"D24 even sign starts in Cancer", 30.0, 24, 3},
        {"D24 Aries 29 59: Cancer", 29.99, 24, 3},
        {"N = 1 is the sign itself", 200.0, 1, 6},
        {"N = 13 (no such division) is the sign itself", 200.0, 13, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SmallDivisionalSign(c.longitude, c.N), c.expected) << c.label;
    }
}

// Sweeps every division over the whole zodiac in 0.1-degree steps and asserts that each output
// stays in 0..11.
TEST(SmallDivisionalTest, EveryBodyEveryDivisionInRange) {
    std::array<SmallBody, 10> bodies{};
    for (int step = 0; step < 3600; ++step) {
        // The i*0.013 offset keeps the bodies off one shared boundary. Because the largest input
        // is 359.9 + 0.117, the sweep also reaches just past 360.
        for (size_t i = 0; i < 10; ++i) bodies[i].longitude = (step * 0.1 + i * 0.013);
        for (int N : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24}) {
            int32_t out[10];
            SmallDivisional(bodies, N, out);
            for (int32_t s : out) {
                ASSERT_GE(s, 0) << "N " << N << " step " << step;
                ASSERT_LT(s, 12) << "N " << N << " step " << step;
            }
        }
    }
}

}  // namespace
}  // namespace tilvara
