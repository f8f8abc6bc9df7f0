// The place a computer's time-zone id names: the city of the id, found in
// the place list among the places of that zone.

#include <gtest/gtest.h>

#include "atlas/zone_links.h"
#include "atlas/zone_place.h"

namespace vantaro {
namespace {

TEST(ZonePlaceTest, CityOfAZoneId) {
    const struct {
        const char* id;
        const char* city;  // empty: the id names no place
    } cases[] = {
        {"Europe/Paris", "Paris"},
        {"America/New_York", "New York"},
        {"America/Argentina/Buenos_Aires", "Buenos Aires"},
        {":Asia/Kolkata", "Kolkata"},
        {"UTC", ""},
        {"GMT", ""},
        {"Etc/UTC", ""},
        {"Etc/GMT+5", ""},
        {"posix/Europe/Paris", ""},
        {"", ""},
        {"Europe/", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ZoneCityName(c.id), c.city) << c.id;
}

// A small list: a namesake in another zone, a larger place of the zone
// that is not the city, the city found by its own name, by an alternate
// name, or not at all.
WorldAtlas SmallList() {
    return *WorldAtlas::FromText(
        "geonameid\tname\tasciiname\tadmin1\tcountry_code\tcountry\tlatitude\tlongitude\tpopulation\ttimezone\t"
        "alternates\n"
        "1\tParis\tParis\tTexas\tUS\tUnited States\t33.66\t-95.55\t25000\tAmerica/Chicago\t\n"
        "2\tMarseille\tMarseille\tProvence\tFR\tFrance\t43.30\t5.38\t3000000\tEurope/Paris\t\n"
        "3\tParis\tParis\tIle-de-France\tFR\tFrance\t48.85\t2.35\t2138551\tEurope/Paris\tLutece\n"
        "4\tNew York City\tNew York City\tNew York\tUS\tUnited States\t40.71\t-74.01\t8804190\tAmerica/New_York\t"
        "Big Apple;New York\n"
        "5\tNew York Mills\tNew York Mills\tNew York\tUS\tUnited States\t43.11\t-75.29\t3308\tAmerica/New_York\t\n"
        "6\tZ\xC3\xBCrich\tZurich\tZurich\tCH\tSwitzerland\t47.37\t8.55\t341730\tEurope/Zurich\t\n"
        "7\tCordoba\tCordoba\tCordoba\tAR\tArgentina\t-31.41\t-64.18\t1428214\tAmerica/Argentina/Cordoba\t\n"
        "8\tRosario\tRosario\tSanta Fe\tAR\tArgentina\t-32.95\t-60.64\t1173533\tAmerica/Argentina/Cordoba\t\n"
        "9\tLa Plata\tLa Plata\tBuenos "
        "Aires\tAR\tArgentina\t-34.92\t-57.95\t694167\tAmerica/Argentina/Buenos_Aires\t\n");
}

TEST(ZonePlaceTest, PlaceOfTheZonesCity) {
    const WorldAtlas atlas = SmallList();
    const struct {
        const char* id;
        const char* name;  // empty: none
        const char* admin1;
    } cases[] = {
        {"Europe/Paris", "Paris", "Ile-de-France"},         // not Paris, Texas, nor the larger Marseille
        {"America/New_York", "New York City", "New York"},  // by its alternate name
        {"Europe/Zurich", "Z\xC3\xBCrich", "Zurich"},       // diacritics folded
        {"America/Argentina/Cordoba", "Cordoba", "Cordoba"},
        {"America/Argentina/Buenos_Aires", "La Plata", "Buenos Aires"},  // no Buenos Aires: the largest of the zone
        {"Asia/Kolkata", "", ""},                                        // no place of that zone
        {"Etc/GMT-1", "", ""},
        {"UTC", "", ""},
    };
    for (const auto& c : cases) {
        const std::optional<int> found = PlaceOfZone(atlas, c.id);
        if (*c.name == '\0') {
            EXPECT_FALSE(found) << c.id;
            continue;
        }
        ASSERT_TRUE(found) << c.id;
        EXPECT_EQ(atlas.place(*found).name, c.name) << c.id;
        EXPECT_EQ(atlas.place(*found).admin1, c.admin1) << c.id;
    }
}

TEST(ZonePlaceTest, TheComputersCityInTheShippedList) {
    std::string problem;
    const std::optional<WorldAtlas> atlas = WorldAtlas::Load(VANTARO_PLACE_LIST, &problem);
    ASSERT_TRUE(atlas) << problem;
    const struct {
        const char* id;
        const char* name;
        const char* country;
    } cases[] = {
        {"Europe/Paris", "Paris", "FR"},   {"America/New_York", "New York City", "US"},
        {"Asia/Kolkata", "Kolkata", "IN"}, {"Australia/Sydney", "Sydney", "AU"},
        {"Europe/Berlin", "Berlin", "DE"}, {"America/Argentina/Buenos_Aires", "Buenos Aires", "AR"},
    };
    for (const auto& c : cases) {
        const std::optional<int> found = PlaceOfZone(*atlas, c.id);
        ASSERT_TRUE(found) << c.id;
        EXPECT_EQ(atlas->place(*found).name, c.name) << c.id;
        EXPECT_EQ(atlas->place(*found).countryCode, c.country) << c.id;
    }
}

// The links of the time-zone database (its `backward` file): old ids lead to
// the zone they now name; a zone of its own, or an unknown id, leads nowhere.
TEST(ZoneLinkTest, OldIdsLeadToTheirZone) {
    const struct {
        const char* id;
        const char* zone;  // empty: no link
    } cases[] = {
        {"Asia/Calcutta", "Asia/Kolkata"},
        {"Asia/Katmandu", "Asia/Kathmandu"},
        {"Asia/Saigon", "Asia/Ho_Chi_Minh"},
        {"Europe/Kiev", "Europe/Kyiv"},
        {"America/Buenos_Aires", "America/Argentina/Buenos_Aires"},
        {"US/Pacific", "America/Los_Angeles"},
        {"US/Eastern", "America/New_York"},
        {"Asia/Rangoon", "Asia/Yangon"},
        {":Asia/Calcutta", "Asia/Kolkata"},
        {"Asia/Kolkata", ""},
        {"Europe/Paris", ""},
        {"Mars/Olympus_Mons", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ZoneLinkTarget(c.id), c.zone) << c.id;
    // The table is sorted, as the search needs.
    for (int i = 1; i < kZoneLinkCount; ++i) {
        EXPECT_LT(std::string_view(kZoneLinks[i - 1].alias), std::string_view(kZoneLinks[i].alias));
    }
}

}  // namespace
}  // namespace vantaro
