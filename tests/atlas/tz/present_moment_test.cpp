// The present moment on the default location's clock, from UT: zone ids
// with their summer time, fixed zones, and the place the computer's zone
// names with its zone at a moment.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "atlas/tz/present_moment.h"

namespace vantaro {
namespace {

// Moments of UT (seconds since 1970) with their civil reading.
constexpr int64_t kJuly1At10Ut = 1782900000;         // 2026-07-01 10:00:00 UT
constexpr int64_t kJanuary15At0630Ut = 1768458600;   // 2026-01-15 06:30:00 UT
constexpr int64_t kParisSpringForward = 1774746000;  // 2026-03-29 01:00:00 UT: Paris 02:00 CET -> 03:00 CEST

struct MomentCase {
    const char* name;
    int64_t utc;
    const char* zoneId;  // "" for none
    int zoneWest;        // fixed zone, minutes west positive
    int day, hour, minute;
};

TEST(PresentMomentTest, DefaultLocationClockFromUt) {
    const MomentCase cases[] = {
        {"New Delhi, fixed zone", kJanuary15At0630Ut, "", -330, 15, 12, 0},
        {"New Delhi, zone id", kJanuary15At0630Ut, "Asia/Kolkata", 0, 15, 12, 0},
        {"Paris in summer: CEST, not the stored CET", kJuly1At10Ut, "Europe/Paris", -60, 1, 12, 0},
        {"Paris in winter", kJanuary15At0630Ut, "Europe/Paris", -60, 15, 7, 30},
        {"Paris a second before the change", kParisSpringForward - 1, "Europe/Paris", -60, 29, 1, 59},
        {"Paris at the change", kParisSpringForward, "Europe/Paris", -60, 29, 3, 0},
        {"New York in winter", kJanuary15At0630Ut, "America/New_York", 300, 15, 1, 30},
        {"unknown id: the fixed zone", kJanuary15At0630Ut, "Mars/Olympus_Mons", 300, 15, 1, 30},
        {"Sydney the next day", kJuly1At10Ut + 14 * 3600, "Australia/Sydney", -600, 2, 10, 0},
    };
    for (const MomentCase& c : cases) {
        const PresentMoment m = DefaultLocationMoment(c.utc, c.zoneId, c.zoneWest);
        EXPECT_TRUE(m.valid) << c.name;
        EXPECT_EQ(m.day, c.day) << c.name;
        EXPECT_EQ(m.hour, c.hour) << c.name;
        EXPECT_EQ(m.minute, c.minute) << c.name;
    }
}

TEST(PresentMomentTest, ZoneAtAMomentOfUt) {
    const ZoneAtInstant summer = ZoneAtUtc("Europe/Paris", kJuly1At10Ut);
    ASSERT_TRUE(summer.found);
    EXPECT_EQ(summer.offsetSeconds, 7200);
    EXPECT_EQ(summer.dstSeconds, 3600);
    const ZoneAtInstant kolkata = ZoneAtUtc("Asia/Kolkata", kJuly1At10Ut);
    EXPECT_EQ(kolkata.offsetSeconds, 19800);
    EXPECT_EQ(kolkata.dstSeconds, 0);
    EXPECT_FALSE(ZoneAtUtc("", kJuly1At10Ut).found);
    EXPECT_FALSE(ZoneAtUtc("Mars/Olympus_Mons", kJuly1At10Ut).found);
}

TEST(PresentMomentTest, SystemZoneIdFromTz) {
    const char* old = std::getenv("TZ");
    const std::string saved = old != nullptr ? old : "";
    setenv("TZ", ":Europe/Paris", 1);
    EXPECT_EQ(SystemZoneId(), "Europe/Paris");
    setenv("TZ", "/usr/share/zoneinfo/Asia/Kolkata", 1);
    EXPECT_EQ(SystemZoneId(), "Asia/Kolkata");
    setenv("TZ", "America/New_York", 1);
    EXPECT_EQ(SystemZoneId(), "America/New_York");
    if (old != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
}

TEST(PresentMomentTest, PlaceOfTheComputersZoneWithItsZoneNow) {
    std::string problem;
    const std::optional<WorldAtlas> atlas = WorldAtlas::Load(VANTARO_PLACE_LIST, &problem);
    ASSERT_TRUE(atlas) << problem;

    const SystemZonePlace summer = FindSystemZonePlace(*atlas, "Europe/Paris", kJuly1At10Ut);
    ASSERT_TRUE(summer.found);
    // Named as the chart's heading names the place.
    EXPECT_EQ(summer.shownName, summer.place);
    EXPECT_EQ(summer.shownName, "Paris, \u00CEle-de-France");
    EXPECT_EQ(summer.place.rfind("Paris", 0), 0u);
    EXPECT_EQ(summer.longitude, -141);  // 2E21
    EXPECT_EQ(summer.latitude, 2931);   // 48N51
    EXPECT_EQ(summer.zoneOffset, -120);
    EXPECT_EQ(summer.dstMinutes, 60);
    const SystemZonePlace winter = FindSystemZonePlace(*atlas, "Europe/Paris", kJanuary15At0630Ut);
    EXPECT_EQ(winter.zoneOffset, -60);
    EXPECT_EQ(winter.dstMinutes, 0);
    // A fixed moment of the run, as Paris clock time: the zone in force then.
    PresentMoment july;
    july.valid = true;
    july.year = 2026;
    july.month = 7;
    july.day = 1;
    july.hour = 12;
    const SystemZonePlace fixed = FindSystemZonePlace(*atlas, "Europe/Paris", kJanuary15At0630Ut, &july);
    EXPECT_EQ(fixed.zoneOffset, -120);

    EXPECT_EQ(SystemZoneMessage(summer, "Default location", "Tools > Default Location"),
              "Default location Paris, \u00CEle-de-France, from the computer's time zone \u2014 Tools > Default "
              "Location to change it");
    // An old id of the zone: the city of the zone it is a link to.
    const SystemZonePlace calcutta = FindSystemZonePlace(*atlas, "Asia/Calcutta", kJuly1At10Ut);
    ASSERT_TRUE(calcutta.found);
    EXPECT_EQ(calcutta.place.rfind("Kolkata", 0), 0u) << calcutta.place;
    EXPECT_EQ(calcutta.zoneOffset, -330);
    EXPECT_EQ(calcutta.zoneId, "Asia/Calcutta");
    for (const char* none : {"UTC", "Etc/GMT+5", "Mars/Olympus_Mons", ""}) {
        const SystemZonePlace nothing = FindSystemZonePlace(*atlas, none, kJuly1At10Ut);
        EXPECT_FALSE(nothing.found) << none;
    }
    SystemZonePlace utc;
    utc.zoneId = "UTC";
    EXPECT_EQ(SystemZoneMessage(utc, "Prasna location", "Chart > Set Prasna Location"),
              "The computer's time zone (UTC) names no place: set the prasna location with Chart > Set Prasna "
              "Location");
}

// A place list that is there but damaged is named, instead of a zone that
// "names no place" and a default of 0/0 with nothing said.
TEST(PresentMomentTest, DamagedPlaceListIsSaid) {
    const std::string path = ::testing::TempDir() + "damaged_places.txt.gz";
    std::ofstream(path, std::ios::binary) << "\x1f\x8b not a place list";
    const SystemZonePlace found = FindSystemZonePlaceInList("Europe/Paris", kJuly1At10Ut, nullptr, path);
    std::remove(path.c_str());
    EXPECT_FALSE(found.found);
    EXPECT_EQ(found.unreadableList, path);
    EXPECT_EQ(SystemZoneMessage(found, "Default location", "Tools > Default Location"),
              "The place list " + path + " could not be read: set the default location with Tools > Default Location");
}

}  // namespace
}  // namespace vantaro
