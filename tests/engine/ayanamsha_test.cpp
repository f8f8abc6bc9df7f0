/*
 * Checks AyanamshaDegrees: the value at T = 0 for each kind, the precession over several
 * centuries, kind 7's use of its custom arc seconds, and the names AyanamshaName returns.
 */
#include <gtest/gtest.h>

#include "engine/ayanamsha.h"

namespace vantaro {
namespace {

TEST(AyanamshaTest, ValuesAtJ2000MatchTheTable) {
    struct Row {
        int kind;
        double arcSeconds;
    };
    const Row rows[] = {{kLahiri, 85886}, {kFaganBradley, 89065}, {kKrishnamurti, 85538},
                        {kRaman, 80680},  {kYukteswar, 80924},    {kTropical, 0}};
    for (const Row& row : rows) {
        // The value comes out negative: minus the table's arc seconds, for example -85886/3600 =
        // -23.857222 for Lahiri.
        EXPECT_DOUBLE_EQ(AyanamshaDegrees(0.0, row.kind, 0), -row.arcSeconds / 3600.0) << row.kind;
    }
    EXPECT_NEAR(AyanamshaDegrees(0.0, kLahiri, 0), -23.857222, 1e-6);
}

TEST(AyanamshaTest, PrecessionAcrossTheRange) {
    EXPECT_NEAR(AyanamshaDegrees(-4.0, kLahiri, 0), -18.27, 0.005);
    EXPECT_NEAR(AyanamshaDegrees(4.0, kLahiri, 0), -29.45, 0.005);
    // A kind outside 1..7 keeps the precession alone.
    EXPECT_NEAR(AyanamshaDegrees(1.0, 0, 0), -1.3973, 0.00005);
    EXPECT_EQ(AyanamshaDegrees(3.0, kTropical, 0), 0.0);
}

TEST(AyanamshaTest, CustomValue) {
    EXPECT_EQ(AyanamshaDegrees(2.5, kCustomAyanamsha, 0), 0.0);
    for (double T : {-3.0, 0.0, 1.7}) {
        // With 85886 seconds, the custom kind tracks Lahiri at every T tested, so the same
        // precession applies to both.
        EXPECT_DOUBLE_EQ(AyanamshaDegrees(T, kCustomAyanamsha, 85886), AyanamshaDegrees(T, kLahiri, 0));
    }
    // The custom value is read by kind 7 only.
    EXPECT_DOUBLE_EQ(AyanamshaDegrees(1.0, kRaman, 3600), AyanamshaDegrees(1.0, kRaman, 0));
}

TEST(AyanamshaTest, Names) {
    EXPECT_STREQ(AyanamshaName(1), "Lahiri");
    EXPECT_STREQ(AyanamshaName(5), "Yukestwar");
    EXPECT_STREQ(AyanamshaName(7), "Custom");
    // A kind outside 1..7 gets an empty name, not a null pointer.
    EXPECT_STREQ(AyanamshaName(8), "");
}

}  // namespace
}  // namespace vantaro
