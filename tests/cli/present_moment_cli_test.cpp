// vantaro-cli under different computer time zones: the present moment is
// read in UT and cast at the default location, and without --default-*
// options the default location is the place the computer's zone names.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <ctime>
#include <string>

#include "tests/support/run_program.h"

namespace {

// Julian day of the computer's clock now (UT).
double JulianDayNow() { return static_cast<double>(std::time(nullptr)) / 86400.0 + 2440587.5; }

nlohmann::json ChartUnder(const std::string& tz, const std::string& args) {
    const vantaro::testing::ProgramRun r = vantaro::testing::RunProgram("env TZ=" + tz + " " + VANTARO_CLI_PATH,
                                                                        "chart --json " + args);
    EXPECT_EQ(r.status, 0) << tz << " " << args;
    return r.status == 0 ? nlohmann::json::parse(r.out) : nlohmann::json::object();
}

constexpr double kTwoMinutes = 2.0 / 1440.0;

struct ZoneCase {
    const char* tz;
    const char* source;       // defaultPlaceSource
    const char* placePrefix;  // of defaultPlace; "" for none
    int longitude;            // arc-minutes west positive, within a degree
    int latitude;             // arc-minutes north positive, within a degree
};

// Coordinates from the world place list (GeoNames).
const ZoneCase kZones[] = {
    {"Europe/Paris", "system zone", "Paris", -141, 2931},
    {"America/New_York", "system zone", "New York", 4440, 2443},
    {"Asia/Kolkata", "system zone", "Kolkata", -5302, 1354},
    {"Australia/Sydney", "system zone", "Sydney", -9072, -2032},
    {"UTC", "none", "", 0, 0},
    {"Etc/GMT+5", "none", "", 0, 0},
};

TEST(PresentMomentCliTest, WithoutDefaultOptionsTheComputersZoneNamesThePlace) {
    for (const ZoneCase& c : kZones) {
        SCOPED_TRACE(c.tz);
        const nlohmann::json j = ChartUnder(c.tz, "");
        ASSERT_TRUE(j.contains("defaultPlaceSource"));
        EXPECT_EQ(j["defaultPlaceSource"], c.source);
        const std::string place = j["defaultPlace"];
        EXPECT_EQ(place.rfind(c.placePrefix, 0), 0u) << place;
        EXPECT_NEAR(j["defaultLongitude"].get<int>(), c.longitude, 60);
        EXPECT_NEAR(j["defaultLatitude"].get<int>(), c.latitude, 60);
        // The prasna chart stands at the default location ...
        EXPECT_EQ(j["longitude"], j["defaultLongitude"]);
        EXPECT_EQ(j["zoneOffset"], j["defaultZoneOffset"]);
        // ... and is cast for the real moment, whatever the computer's zone.
        EXPECT_NEAR(j["dayNumber"].get<double>(), JulianDayNow(), kTwoMinutes);
    }
}

// A computer set to an old or alternate id of the time-zone database (a
// link of its `backward` file) stands at the city of the zone it is a link
// to; an id that is a zone of its own keeps its own city.
struct AliasCase {
    const char* tz;
    const char* placePrefix;
    int longitude;  // arc-minutes west positive, within a degree
    int latitude;
};
const AliasCase kAliases[] = {
    {"Asia/Calcutta", "Kolkata", -5302, 1354},
    {"Asia/Katmandu", "Kathmandu", -5119, 1663},
    {"Asia/Saigon", "Ho Chi Minh", -6402, 646},
    {"Europe/Kiev", "Kyiv", -1831, 3027},
    {"America/Buenos_Aires", "Buenos Aires", 3502, -2076},
    {"US/Pacific", "Los Angeles", 7094, 2043},
    {"US/Eastern", "New York", 4440, 2443},
    {"Asia/Rangoon", "Yangon", -5769, 1007},
    {":Asia/Calcutta", "Kolkata", -5302, 1354},
};

TEST(PresentMomentCliTest, OldZoneIdsNameTheCityOfTheirZone) {
    for (const AliasCase& c : kAliases) {
        SCOPED_TRACE(c.tz);
        const nlohmann::json j = ChartUnder(c.tz, "");
        ASSERT_TRUE(j.contains("defaultPlaceSource"));
        EXPECT_EQ(j["defaultPlaceSource"], "system zone");
        const std::string place = j["defaultPlace"];
        EXPECT_EQ(place.rfind(c.placePrefix, 0), 0u) << place;
        EXPECT_NEAR(j["defaultLongitude"].get<int>(), c.longitude, 60);
        EXPECT_NEAR(j["defaultLatitude"].get<int>(), c.latitude, 60);
    }
}

TEST(PresentMomentCliTest, TheDefaultLocationsClockNotTheComputers) {
    // New Delhi as the default location on computers in other zones: the
    // chart's clock time is New Delhi's (UT + 5:30) and its UT is now.
    for (const char* tz : {"UTC", "America/New_York", "Asia/Kolkata", "Australia/Sydney"}) {
        SCOPED_TRACE(tz);
        const nlohmann::json j = ChartUnder(
            tz, "--default-lon 77E13 --default-lat 28N40 --default-utc-offset +05:30 --default-zone-name IST");
        EXPECT_EQ(j["defaultPlaceSource"], "option");
        EXPECT_EQ(j["zoneOffset"], -330);
        EXPECT_NEAR(j["dayNumber"].get<double>(), JulianDayNow(), kTwoMinutes);
        const std::time_t delhi = std::time(nullptr) + 330 * 60;
        std::tm d{};
        gmtime_r(&delhi, &d);
        const int clockMinutes = j["hour"].get<int>() * 60 + j["minute"].get<int>();
        const int delhiMinutes = d.tm_hour * 60 + d.tm_min;
        EXPECT_LE(std::abs(clockMinutes - delhiMinutes) % (1440 - 2), 2) << clockMinutes << " " << delhiMinutes;
    }
}

TEST(PresentMomentCliTest, NowIsAClockTimeOfTheDefaultLocation) {
    // --now 12:00 at New Delhi is 06:30 UT whatever the computer's zone.
    for (const char* tz : {"UTC", "America/New_York"}) {
        SCOPED_TRACE(tz);
        const nlohmann::json j = ChartUnder(
            tz, "--now 2026-03-01T12:00:00 --default-lon 77E13 --default-lat 28N40 --default-utc-offset +05:30");
        EXPECT_EQ(j["hour"], 12);
        EXPECT_EQ(j["utSeconds"], 6 * 3600 + 30 * 60);
    }
    // A default location from the computer's zone keeps its summer time:
    // 12:00 in Paris on 1 July is 10:00 UT.
    const nlohmann::json paris = ChartUnder("Europe/Paris", "--now 2026-07-01T12:00:00");
    EXPECT_EQ(paris["defaultPlaceSource"], "system zone");
    EXPECT_EQ(paris["hour"], 12);
    EXPECT_EQ(paris["zoneOffset"], -120);
}

TEST(PresentMomentCliTest, DefaultPlaceSearchTakesItsZoneNow) {
    const nlohmann::json j = ChartUnder("UTC", "--default-place-search Kolkata");
    EXPECT_EQ(j["defaultPlaceSource"], "option");
    EXPECT_EQ(j["zoneOffset"], -330);
    EXPECT_NEAR(j["dayNumber"].get<double>(), JulianDayNow(), kTwoMinutes);
}


// Dates for people keep four-digit years and moments their seconds, in any
// locale, as the window shows them (a short locale format would say
// "1/2/24 3:04 AM").
TEST(PresentMomentCliTest, LocaleDatesKeepTheYearAndTheSeconds) {
    const std::string birth = " --name X --date 1990-07-14 --time 12:05 --utc-offset +01:00 --lon 2E20 --lat 48N51";
    const struct {
        const char* command;
        const char* said;
    } cases[] = {
        {"transit --at 2024-01-02T03:04:05", "Transits for 1/2/2024 3:04:05 AM"},
        {"muhurta --at 2024-01-02T03:04:05", "1/2/2024 3:04:05 AM"},
        {"dashas", "Me/Me  10/13/1992"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const vantaro::testing::ProgramRun r = vantaro::testing::RunProgram(
            std::string("env LC_ALL=en_US.UTF-8 TZ=UTC ") + VANTARO_CLI_PATH, std::string(c.command) + birth);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out.substr(0, 400);
    }
}

}  // namespace
