#include <gtest/gtest.h>

#include "engine/ayanamsha.h"
#include "engine/process_settings.h"

namespace vantaro {
namespace {

class AyanamshaTest : public ::testing::Test {
protected:
    void TearDown() override { SetCustomAyanamsha(0); }
};

TEST_F(AyanamshaTest, ValuesAtJ2000MatchTheTable) {
    struct Row {
        int kind;
        double arcSeconds;
    };
    const Row rows[] = {{kLahiri, 85886}, {kFaganBradley, 89065}, {kKrishnamurti, 85538},
                        {kRaman, 80680},  {kYukteswar, 80924},    {kTropical, 0}};
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(AyanamshaDegrees(0.0, row.kind), -row.arcSeconds / 3600.0) << row.kind;
    }
    EXPECT_NEAR(AyanamshaDegrees(0.0, kLahiri), -23.857222, 1e-6);
}

TEST_F(AyanamshaTest, PrecessionAcrossTheRange) {
    EXPECT_NEAR(AyanamshaDegrees(-4.0, kLahiri), -18.27, 0.005);
    EXPECT_NEAR(AyanamshaDegrees(4.0, kLahiri), -29.45, 0.005);
    // A kind outside 1..7 keeps the precession alone.
    EXPECT_NEAR(AyanamshaDegrees(1.0, 0), -1.3973, 0.00005);
    EXPECT_EQ(AyanamshaDegrees(3.0, kTropical), 0.0);
}

TEST_F(AyanamshaTest, CustomValue) {
    SetCustomAyanamsha(0);
    EXPECT_EQ(AyanamshaDegrees(2.5, kCustomAyanamsha), 0.0);
    SetCustomAyanamsha(85886);
    for (double T : {-3.0, 0.0, 1.7}) {
        EXPECT_DOUBLE_EQ(AyanamshaDegrees(T, kCustomAyanamsha), AyanamshaDegrees(T, kLahiri));
    }
}

TEST_F(AyanamshaTest, Names) {
    EXPECT_STREQ(AyanamshaName(1), "Lahiri");
    EXPECT_STREQ(AyanamshaName(5), "Yukestwar");
    EXPECT_STREQ(AyanamshaName(7), "Custom");
    EXPECT_STREQ(AyanamshaName(8), "");
}

}  // namespace
}  // namespace vantaro
