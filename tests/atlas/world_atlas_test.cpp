// The world atlas search over the shipped place list (GeoNames, CC BY 4.0),
// and the units of the outside atlas interface.  Expected places were looked
// up in the list itself with a separate script (largest population first).

#include <gtest/gtest.h>

#include <filesystem>

#include "atlas/text_fold.h"
#include "atlas/world_atlas.h"
#include "atlas/zone_list.h"

namespace vantaro {
namespace {

const WorldAtlas& Atlas() {
    static const WorldAtlas atlas = [] {
        std::string problem;
        auto loaded = WorldAtlas::Load(VANTARO_PLACE_LIST, &problem);
        if (!loaded) ADD_FAILURE() << problem;
        return loaded ? std::move(*loaded) : WorldAtlas();
    }();
    return atlas;
}

TEST(TextFoldTest, CaseDiacriticsAndGermanSpelling) {
    EXPECT_EQ(FoldPlaceText("S\xC3\xA3o Paulo"), "sao paulo");
    EXPECT_EQ(FoldPlaceText("\xC5\x81\xC3\xB3"
                            "d\xC5\xBA"),
              "lodz");
    EXPECT_EQ(FoldPlaceText("Stra\xC3\x9F"
                            "e"),
              "strasse");
    EXPECT_EQ(FoldPlaceText("D\xC3\xBCsseldorf"), "dusseldorf");
    EXPECT_EQ(FoldGermanUmlauts("D\xC3\xBCsseldorf"), "duesseldorf");
    EXPECT_EQ(FoldGermanUmlauts("Paris"), "");
    EXPECT_EQ(FoldPlaceText("\xE0\xA4\xA6"), "\xE0\xA4\xA6");  // other scripts stay
}

TEST(WorldAtlasTest, LoadsEveryPlace) { EXPECT_EQ(Atlas().size(), 141103u); }

// A place list cut short or changed on disk is refused whole with a message
// that it is damaged; the good lists of the corpus load every place.
TEST(WorldAtlasTest, DamagedPlaceListIsRefused) {
    namespace fs = std::filesystem;
    const fs::path corpus = VANTARO_PLACE_CORPUS;
    size_t broken = 0;
    for (const auto& entry : fs::directory_iterator(corpus / "broken")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::string problem;
        EXPECT_FALSE(WorldAtlas::Load(entry.path().string(), &problem));
        EXPECT_NE(problem.find(entry.path().string() + " is damaged ("), std::string::npos) << problem;
        ++broken;
    }
    EXPECT_GE(broken, 10u);
    for (const auto& entry : fs::directory_iterator(corpus / "valid")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::string problem;
        const auto atlas = WorldAtlas::Load(entry.path().string(), &problem);
        ASSERT_TRUE(atlas) << problem;
        EXPECT_EQ(atlas->size(), 4u);
        const auto paris = atlas->Search("Paris, TX", 5);
        ASSERT_EQ(paris.size(), entry.path().filename() == "four_places.tsv.gz" ? 1u : 0u);
    }
    std::string problem;
    EXPECT_FALSE(WorldAtlas::Load((corpus / "absent.tsv.gz").string(), &problem));
    EXPECT_NE(problem.find("cannot be opened"), std::string::npos) << problem;
}

struct SearchCase {
    const char* text;
    const char* name;
    const char* admin1;
    const char* matched;  // the alternate name shown, empty for the place's own name
};

TEST(WorldAtlasTest, FirstResultOfASearch) {
    const SearchCase cases[] = {
        {"Bombay", "Mumbai", "Maharashtra", "Bombay"},
        {"bombay", "Mumbai", "Maharashtra", "Bombay"},
        {"Mumbai", "Mumbai", "Maharashtra", ""},
        {"Springfield, Illinois", "Springfield", "Illinois", ""},
        {"Paris, US", "Paris", "Texas", ""},
        {"Paris", "Paris", "\xC3\x8Ele-de-France", ""},
        {"Sao Paulo", "S\xC3\xA3o Paulo", "S\xC3\xA3o Paulo", ""},
        {"S\xC3\x83O PAULO", "S\xC3\xA3o Paulo", "S\xC3\xA3o Paulo", ""},
        {"Duesseldorf", "D\xC3\xBCsseldorf", "North Rhine-Westphalia", ""},
        {"Dusseldorf", "D\xC3\xBCsseldorf", "North Rhine-Westphalia", ""},
        {"Zuerich", "Z\xC3\xBCrich", "Zurich", ""},
        {"Lodz",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA Voivodeship",
         ""},
        {"Waitangi, NZ, Chatham", "Waitangi", "Chatham Islands", ""},
        {"Vigo, Spain", "Vigo", "Galicia", ""},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto matches = Atlas().Search(c.text, 20);
        ASSERT_FALSE(matches.empty());
        const WorldPlace& p = Atlas().place(matches[0].index);
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.admin1, c.admin1);
        EXPECT_EQ(matches[0].matchedName, c.matched);
    }
}

// The place a user means by a text: an exact name (own or alternate) within
// the narrowing before a longer name that begins with it, then the largest;
// US state and Canadian province codes narrow; common exonyms and older
// names find the city, not a small namesake.  Expected places were read
// from the list itself.
TEST(WorldAtlasTest, ExactNamesAndExonymsComeFirst) {
    struct Case {
        const char* text;
        const char* name;
        const char* countryCode;
        const char* admin1;
    } cases[] = {
        {"Jackson, Georgia", "Jackson", "US", "Georgia"},
        {"Brunn, Bavaria", "Brunn", "DE", "Bavaria"},
        {"Heusden, North Brabant", "Heusden", "NL", "North Brabant"},
        {"Moskva", "Moscow", "RU", "Moscow"},
        {"Paris, TX", "Paris", "US", "Texas"},
        {"Princeton, NJ", "Princeton", "US", "New Jersey"},
        {"New York, NY", "New York City", "US", "New York"},
        {"Washington, DC", "Washington", "US", "District of Columbia"},
        {"London, ON", "London", "CA", "Ontario"},
        {"Constantinople", "Istanbul", "TR", "Istanbul"},
        {"Den Haag", "The Hague", "NL", "South Holland"},
        {"Bruxelles", "Brussels", "BE", "Brussels Capital"},
        {"Venezia", "Venice", "IT", "Veneto"},
        {"Athina", "Athens", "GR", "Attica"},
        {"M\xC3\xBCnchen", "Munich", "DE", "Bavaria"},
        {"Muenchen", "Munich", "DE", "Bavaria"},
        {"Lemberg", "Lviv", "UA", "Lviv"},
        {"K\xC3\xB6nigsberg", "Kaliningrad", "RU", "Kaliningrad Oblast"},
        {"Colombo, Ceylon", "Colombo", "LK", "Western Province"},
        {"Rangoon, Burma", "Yangon", "MM", "Yangon"},
        {"Newport, Wales", "Newport", "GB", "Wales"},
        {"Perth, UK", "Perth", "GB", "Scotland"},
        {"Las Vegas, Santa Barbara", "Las Vegas, Santa Barbara", "HN", "Santa B\xC3\xA1rbara Department"},
        {"2657896", "Z\xC3\xBCrich", "CH", "Zurich"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto matches = Atlas().Search(c.text, 5);
        ASSERT_FALSE(matches.empty());
        const WorldPlace& p = Atlas().place(matches[0].index);
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.countryCode, c.countryCode);
        EXPECT_EQ(p.admin1, c.admin1);
    }
}

TEST(WorldAtlasTest, ExactNamesThenPrefixesEachByPopulation) {
    const auto brunn = Atlas().Search("Brunn", 200);
    ASSERT_GT(brunn.size(), 2u);
    EXPECT_TRUE(brunn[0].exact);
    size_t firstPrefix = 0;
    while (firstPrefix < brunn.size() && brunn[firstPrefix].exact) ++firstPrefix;
    ASSERT_LT(firstPrefix, brunn.size());
    for (size_t i = 1; i < brunn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(brunn[i].exact, i < firstPrefix);
        if (i != firstPrefix && brunn[i].matchedName.empty() && brunn[i - 1].matchedName.empty()) {
            EXPECT_GE(Atlas().place(brunn[i - 1].index).population, Atlas().place(brunn[i].index).population);
        }
    }
    // The exact alternate name is the one shown.
    const auto moskva = Atlas().Search("Moskva", 1);
    ASSERT_EQ(moskva.size(), 1u);
    EXPECT_EQ(moskva[0].matchedName, "Moskva");
    // An id that is no place's finds nothing; a state code narrows only its own state.
    EXPECT_TRUE(Atlas().Search("999999999", 5).empty());
    for (const WorldMatch& m : Atlas().Search("Springfield, MO", 50)) {
        EXPECT_EQ(Atlas().place(m.index).admin1, "Missouri");
    }
}

TEST(WorldAtlasTest, PopulationOrderLimitAndNothingFound) {
    const auto paris = Atlas().Search("Paris", 20);
    ASSERT_EQ(paris.size(), 20u);
    for (size_t i = 1; i < paris.size(); ++i) {
        if (paris[i - 1].exact != paris[i].exact || !paris[i].matchedName.empty()) continue;
        EXPECT_GE(Atlas().place(paris[i - 1].index).population, Atlas().place(paris[i].index).population);
    }
    EXPECT_TRUE(Atlas().Search("Xqzzy", 10).empty());
    EXPECT_TRUE(Atlas().Search(" , ", 10).empty());
    EXPECT_TRUE(Atlas().Search("Paris, Atlantis", 10).empty());
}

TEST(WorldAtlasTest, RowTextAndCoordinates) {
    const auto matches = Atlas().Search("Bombay", 1);
    ASSERT_EQ(matches.size(), 1u);
    const WorldPlace& mumbai = Atlas().place(matches[0].index);
    EXPECT_EQ(MatchText(mumbai, matches[0]), "Mumbai (Bombay), Maharashtra, India");
    EXPECT_EQ(mumbai.latitude, 68662);     // 19.0728 N
    EXPECT_EQ(mumbai.longitude, -262377);  // 72.8826 E (west positive)
    EXPECT_EQ(mumbai.zoneId, "Asia/Kolkata");
}

TEST(WorldAtlasTest, PlaceTextFitsTheField) {
    WorldPlace p;
    p.name = "Springfield";
    p.admin1 = "Illinois";
    p.countryCode = "US";
    EXPECT_EQ(FitPlaceText(p, 26), "Springfield, Illinois");
    p.name = "Kathmandu";
    p.admin1 = "Bagmati Province of Nepal";
    p.countryCode = "NP";
    EXPECT_EQ(FitPlaceText(p, 26), "Kathmandu, NP");
    p.name = "Llanfairpwllgwyngyllgogerychwyrndrobwll";
    EXPECT_EQ(FitPlaceText(p, 26), "Llanfairpwllgwyngyllgogery");
    p.name = "Santa Cruz de la Sierra, x";
    p.admin1 = "";
    p.countryCode = "";
    EXPECT_EQ(FitPlaceText(p, 25), "Santa Cruz de la Sierra");  // no dangling ", "
}

TEST(OutsideAtlasUnitsTest, CoordinatesRoundHalvesAwayFromZero) {
    EXPECT_EQ(ArcSecondsToMinutes(-277980), -4633);
    EXPECT_EQ(ArcSecondsToMinutes(277985), 4633);
    EXPECT_EQ(ArcSecondsToMinutes(30), 1);
    EXPECT_EQ(ArcSecondsToMinutes(-30), -1);
    EXPECT_EQ(ArcSecondsToMinutes(29), 0);
}

TEST(OutsideAtlasUnitsTest, ZoneKinds) {
    struct Case {
        int zone4s, kind, minutes;
    } cases[] = {{1350, 1, 30}, {1350, 0, 90}, {1350, 5, 60}, {1350, 4, 90}, {1350, 2, -30}};
    for (const Case& c : cases) {
        OutsideAtlasPlace p;
        p.city = "X";
        p.zone = c.zone4s;
        p.zoneKind = c.kind;
        const auto r = ReadOutsideAtlasPlace(p, 26);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->zone, c.minutes) << c.zone4s << " kind " << c.kind;
    }
    OutsideAtlasPlace none;
    none.longitude = 33333 * 60;
    EXPECT_FALSE(ReadOutsideAtlasPlace(none, 26));
}

// A world-atlas place reaches the chart in the chart's own units: the zone
// in minutes exactly as resolved, whatever the saving in it; the coordinates
// to the nearest arc-minute; the place text as the dialogs fit it.
TEST(ChartPlaceTest, ResolvedZoneAndPlaceReachTheChartUnchanged) {
    WorldPlace p;
    p.name = "Kathmandu";
    p.admin1 = "Bagmati Province of Nepal";
    p.countryCode = "NP";
    p.longitude = -308590;  // 85°43'10" east: 5143.17 arc-minutes
    p.latitude = 99030;     // 27°30'30" north: 1650.5 arc-minutes, half away from zero
    for (int zone = -840; zone <= 720; zone += 1) {
        for (int dst : {0, 20, 30, 60, 120}) {
            ZoneResolution r;
            r.found = true;
            r.zone = zone;
            r.dstMinutes = dst;
            r.abbreviation = "+0545";
            const ChartPlace c = ChartPlaceOf(p, r, 26);
            ASSERT_EQ(c.zone, zone) << zone << " dst " << dst;
        }
    }
    ZoneResolution r;
    r.found = true;
    r.zone = -345;
    r.abbreviation = "+0545";
    const ChartPlace c = ChartPlaceOf(p, r, 26);
    EXPECT_EQ(c.longitude, -5143);
    EXPECT_EQ(c.latitude, 1651);
    EXPECT_EQ(c.place, FitPlaceText(p, 26));
    EXPECT_EQ(c.place, "Kathmandu, NP");
    EXPECT_EQ(c.zoneName, ZoneNameOfChart("+0545"));
}

}  // namespace
}  // namespace vantaro
