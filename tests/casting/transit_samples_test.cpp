#include "casting/transit_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "casting/compute_chart.h"
#include "casting/transit_chart.h"
#include "casting/triple_transit.h"
#include "chart/engine_for.h"
#include "engine/planets.h"
#include "engine/swiss_ephemeris.h"
#include "tests/casting/random_scan_chart.h"

namespace vantaro {
namespace {

// Every sample of the day cast on its own, as a scan did before the sampler.
void ExpectEveryCastAgrees(const ChartRecord& chart, CivilDate date, int samplesPerDay, const std::string& what) {
    const ChartEngine engine = EngineFor(chart);
    TransitDaySampler sampler(chart, engine, samplesPerDay);
    const std::vector<BodyArray>& samples = sampler.Day(date);
    ChartRecord cast = chart;
    const int step = 1440 / samplesPerDay;
    size_t j = 0;
    for (int m = 0; m < 1440; m += step, ++j) {
        CastTransitPositions(cast, engine, date.month, date.day, date.year, m * 60, false);
        ASSERT_LT(j, samples.size()) << what;
        ASSERT_EQ(samples[j], cast.transitPositions)
            << what << ", " << date.year << "-" << date.month << "-" << date.day << " minute " << m;
    }
    EXPECT_EQ(j, samples.size()) << what;
}

TEST(TransitDaySamplerTest, RandomChartsAndYearsGiveTheCastPositionsOfEverySample) {
    std::mt19937 random(27);
    const int intervals[] = {1440, 720, 480, 288, 100, 24, 7, 1};
    for (int c = 0; c < 10; ++c) {
        const ChartRecord chart = testing::RandomScanChart(random);
        const std::string what = "chart " + std::to_string(c) + " ayanamsha " + std::to_string(chart.ayanamsha) +
                                 (chart.meanNode ? " mean node" : " true node");
        for (int d = 0; d < 4; ++d) {
            const CivilDate date{std::uniform_int_distribution<int>(1, 12)(random),
                                 std::uniform_int_distribution<int>(1, 28)(random),
                                 std::uniform_int_distribution<int>(1600, 2400)(random)};
            ExpectEveryCastAgrees(chart, date, 1440, what);
        }
        const CivilDate date{std::uniform_int_distribution<int>(1, 12)(random), 15,
                             std::uniform_int_distribution<int>(1800, 2200)(random)};
        for (const int perDay : intervals)
            ExpectEveryCastAgrees(chart, date, perDay, what + " " + std::to_string(perDay));
    }
}

// The days a body turns (its daily motion changes sign) are where a body's
// arc-minute may be the same at both ends of a stretch yet not throughout.
TEST(TransitDaySamplerTest, DaysOfStationsGiveTheCastPositionsOfEverySample) {
    std::mt19937 random(1947);
    const ChartRecord chart = testing::RandomScanChart(random);
    ChartEngine engine(kLahiri, 0, false);
    int32_t positions[10];
    int32_t motions[10];
    int32_t before[10] = {};
    int stations = 0;
    CivilDate date{1, 1, 2026};
    for (int day = 0; day < 400; ++day, date = AddDays(date, 1)) {
        const double T = CenturiesOf(DayNumber(date.month, date.day, date.year) + 0.5);
        engine.ComputePositions(T, 43200, 0, 0, positions, motions);
        for (const int body : {kMars, kMercury, kJupiter, kVenus, kSaturn}) {
            if (day > 0 && (motions[body] < 0) != (before[body] < 0)) {
                ExpectEveryCastAgrees(chart, AddDays(date, -1), 1440, "station of body " + std::to_string(body));
                ExpectEveryCastAgrees(chart, date, 1440, "station of body " + std::to_string(body));
                ++stations;
            }
        }
        for (int i = 0; i < 10; ++i) before[i] = motions[i];
    }
    EXPECT_GE(stations, 8);
}

// The sampler relies on a bound of the bodies' acceleration: second
// differences an hour apart at random moments of 1600..2400 stay under a
// quarter of it.
TEST(TransitDaySamplerTest, AccelerationsStayWellWithinTheBound) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> centuries(-4.0, 4.0);
    const double h = kOneHourCenturies;
    const double hDays = 1.0 / 24.0;
    for (const bool meanNode : {false, true}) {
        const ChartEngine engine(kLahiri, 0, meanNode);
        double largest[10] = {};
        for (int n = 0; n < 5000; ++n) {
            const double T = centuries(random);
            double a[10];
            double b[10];
            double c[10];
            ApparentBodies(engine, T - h, a);
            ApparentBodies(engine, T, b);
            ApparentBodies(engine, T + h, c);
            for (const int body : {kSun, kMars, kMercury, kJupiter, kVenus, kSaturn, kRahu, kKetu}) {
                auto turn = [](double x) { return x > 180.0 ? x - 360.0 : (x < -180.0 ? x + 360.0 : x); };
                const double second = turn(c[body] - b[body]) - turn(b[body] - a[body]);
                largest[body] = std::max(largest[body], std::fabs(second) / (hDays * hDays));
            }
        }
        for (const int body : {kSun, kMars, kMercury, kJupiter, kVenus, kSaturn, kRahu, kKetu}) {
            EXPECT_LT(largest[body], kSlowBodyAccelerationBound / 4.0)
                << "body " << body << (meanNode ? " mean node" : " true node");
        }
    }
}

// A body asked for alone, or after others of its moment, is bit for bit the
// value the whole moment's evaluation gives it.
TEST(TransitDaySamplerTest, EachBodyAloneIsTheValueOfAllNine) {
    std::mt19937 random(9);
    std::uniform_real_distribution<double> centuries(-4.0, 4.0);
    for (const bool meanNode : {false, true}) {
        const ChartEngine engine(kLahiri, 0, meanNode);
        for (int n = 0; n < 200; ++n) {
            const double T = centuries(random);
            double all[10];
            ApparentBodiesAndHourBefore(engine, T, all, nullptr);
            for (int body = 1; body <= 9; ++body) {
                MomentBodies alone(engine, T);
                EXPECT_EQ(alone.Body(body), all[body]) << "body " << body << " at T " << T;
            }
            MomentBodies shared(engine, T);
            for (int body = 9; body >= 1; --body) EXPECT_EQ(shared.Body(body), all[body]) << "body " << body;
        }
    }
}

// The precise ephemeris: the same positions, sample for sample, from single
// bodies of the library and the Moon's cubic within each hour.
TEST(TransitDaySamplerTest, PreciseEphemerisGivesTheCastPositionsOfEverySample) {
    if (const std::optional<std::string> problem = PreciseEphemerisProblem()) GTEST_SKIP() << *problem;
    std::mt19937 random(28);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int c = 0; c < 6; ++c) {
        ChartRecord chart = testing::RandomScanChart(random);
        chart.ephemeris = kPreciseEphemeris;
        const std::string what = "precise chart " + std::to_string(c) + " ayanamsha " +
                                 std::to_string(chart.ayanamsha) + (chart.meanNode ? " mean node" : " true node");
        for (int d = 0; d < 2; ++d) {
            ExpectEveryCastAgrees(chart, CivilDate{pick(1, 12), pick(1, 28), pick(1600, 2399)}, 1440, what);
        }
        const CivilDate date{pick(1, 12), 15, pick(1800, 2200)};
        for (const int perDay : {720, 288, 100, 24}) {
            ExpectEveryCastAgrees(chart, date, perDay, what + " " + std::to_string(perDay));
        }
    }
}

// Where the library cannot read its files, the sampler gives what casting
// each sample gives (the engine's positions of a failed moment).  The
// library keeps its data folder per thread and lets SE_EPHE_PATH name it, so
// a new thread started with the variable set to an empty folder fails.
TEST(TransitDaySamplerTest, PreciseDayWithoutTheLibrarysFilesIsCastSampleBySample) {
    if (const std::optional<std::string> problem = PreciseEphemerisProblem()) GTEST_SKIP() << *problem;
    std::mt19937 random(29);
    ChartRecord chart = testing::RandomScanChart(random);
    chart.ephemeris = kPreciseEphemeris;
    const char* previous = std::getenv("SE_EPHE_PATH");
    const std::string kept = previous != nullptr ? previous : "";
    ::setenv("SE_EPHE_PATH", "/nonexistent-ephemeris-folder", 1);
    bool failed = false;
    std::thread run([&] {
        ChartEngine probe = EngineFor(chart);
        int32_t positions[10];
        probe.ComputePositions(0.26, 0, 0, 0, positions, nullptr);
        failed = probe.preciseFailed;
        ExpectEveryCastAgrees(chart, CivilDate{6, 1, 2026}, 1440, "without files");
    });
    run.join();
    if (previous != nullptr) ::setenv("SE_EPHE_PATH", kept.c_str(), 1);
    else ::unsetenv("SE_EPHE_PATH");
    if (!failed) GTEST_SKIP() << "this build of the library keeps one data folder for every thread";
}

// The sampler's Moon within two hours rests on a bound of its fourth
// derivative: fourth differences an hour apart, at random moments of
// 1600..2400, stay under a quarter of it, for both ephemerides.  With the
// bound, the cubic through four samples of two hours errs by at most
// 2 / 24 x 0.0123 h^4, about 2e-4 arc-second, below the thousandth its check
// allows and far below the hundredth of an arc-second from an edge where it
// is trusted.
TEST(TransitDaySamplerTest, MoonFourthDerivativeStaysWellWithinTheBound) {
    constexpr double kFourthDerivativeBound = 2.0;  // degrees a day^4
    const double hDays = 1.0 / 24.0;
    for (const int32_t ephemeris : {kClassicEphemeris, kPreciseEphemeris}) {
        if (ephemeris == kPreciseEphemeris && PreciseEphemerisProblem()) continue;
        const ChartEngine engine(kLahiri, 0, false, ephemeris);
        std::mt19937 random(4);
        std::uniform_real_distribution<double> centuries(-4.0, 3.99);
        double largest = 0.0;
        for (int n = 0; n < 2000; ++n) {
            const double T = centuries(random);
            double f[5];
            for (int k = 0; k < 5; ++k) {
                const double t = T + (k - 2) * kOneHourCenturies;
                if (ephemeris == kPreciseEphemeris) {
                    ASSERT_TRUE(engine.PreciseBody(t, kMoon, f[k]));
                } else {
                    double all[10];
                    ApparentBodies(engine, t, all);
                    f[k] = all[kMoon];
                }
                if (k > 0) {
                    while (f[k] - f[k - 1] > 180.0) f[k] -= 360.0;
                    while (f[k] - f[k - 1] < -180.0) f[k] += 360.0;
                }
            }
            const double fourth = f[0] - 4.0 * f[1] + 6.0 * f[2] - 4.0 * f[3] + f[4];
            largest = std::max(largest, std::fabs(fourth) / std::pow(hDays, 4));
        }
        EXPECT_LT(largest, kFourthDerivativeBound / 4.0) << EphemerisName(ephemeris);
        EXPECT_GT(largest, 0.0) << EphemerisName(ephemeris);
    }
}

// A body or the ayanamsha asked of the library alone is bit for bit what the
// whole moment gives the chart and the library's whole moment holds.
TEST(TransitDaySamplerTest, PreciseBodyAloneIsTheValueOfTheWholeMoment) {
    if (const std::optional<std::string> problem = PreciseEphemerisProblem()) GTEST_SKIP() << *problem;
    std::mt19937 random(10);
    std::uniform_real_distribution<double> centuries(-4.0, 3.99);
    for (const bool meanNode : {false, true}) {
        for (const int32_t kind : {kLahiri, kRaman, kCustomAyanamsha}) {
            const ChartEngine engine(kind, kind == kCustomAyanamsha ? 80000 : 0, meanNode, kPreciseEphemeris);
            for (int n = 0; n < 40; ++n) {
                const double T = centuries(random);
                ChartEngine whole = engine;
                int32_t positions[10];
                double tropical[10];
                whole.ComputePositions(T, 0, 0, 0, positions, nullptr, tropical);
                ASSERT_FALSE(whole.preciseFailed);
                PreciseMoment moment;
                ASSERT_TRUE(PreciseMomentAt(2451545.0 + T * 36525.0, PreciseSiderealMode(kind, engine.customAyanamsha),
                                            engine.customAyanamsha / 3600.0, meanNode, moment));
                double ayanamsha = 0.0;
                ASSERT_TRUE(engine.PreciseAyanamsha(T, ayanamsha));
                EXPECT_EQ(ayanamsha, moment.ayanamsha);
                EXPECT_EQ(engine.AyanamshaAt(T), moment.ayanamsha);
                for (int body = 1; body <= 9; ++body) {
                    double alone = 0.0;
                    ASSERT_TRUE(engine.PreciseBody(T, body, alone));
                    EXPECT_EQ(alone, tropical[body]) << "body " << body << " at T " << T;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vantaro
