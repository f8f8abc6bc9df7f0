// The world atlas search over the shipped place list (GeoNames, CC BY 4.0),
// and the units of the outside atlas interface.  Expected places were looked
// up in the list itself with a separate script (largest population first).

#include <gtest/gtest.h>

#include "atlas/text_fold.h"
#include "atlas/world_atlas.h"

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
    EXPECT_EQ(FoldPlaceText("\xC5\x81\xC3\xB3" "d\xC5\xBA"), "lodz");
    EXPECT_EQ(FoldPlaceText("Stra\xC3\x9F" "e"), "strasse");
    EXPECT_EQ(FoldPlaceText("D\xC3\xBCsseldorf"), "dusseldorf");
    EXPECT_EQ(FoldGermanUmlauts("D\xC3\xBCsseldorf"), "duesseldorf");
    EXPECT_EQ(FoldGermanUmlauts("Paris"), "");
    EXPECT_EQ(FoldPlaceText("\xE0\xA4\xA6"), "\xE0\xA4\xA6");  // other scripts stay
}

TEST(WorldAtlasTest, LoadsEveryPlace) { EXPECT_EQ(Atlas().places().size(), 141103u); }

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
        {"Lodz", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC5\x81\xC3\xB3" "d\xC5\xBA Voivodeship", ""},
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

TEST(WorldAtlasTest, PopulationOrderLimitAndNothingFound) {
    const auto paris = Atlas().Search("Paris", 20);
    ASSERT_EQ(paris.size(), 20u);
    for (size_t i = 1; i < paris.size(); ++i) {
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

TEST(OutsideAtlasUnitsTest, EveryResolvedZoneReadsBack) {
    // The world atlas hands a resolved zone over in the interface's units;
    // the program's reading must give the same minutes for every saving.
    for (int zone = -840; zone <= 720; zone += 15) {
        for (int dst : {0, 20, 30, 60, 120}) {
            OutsideAtlasPlace p;
            p.city = "X";
            p.region = "Y";
            SetOutsideAtlasZone(p, zone, dst);
            const auto r = ReadOutsideAtlasPlace(p, 26);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->zone, zone) << zone << " dst " << dst;
            EXPECT_EQ(r->place, "X, Y");
        }
    }
}

}  // namespace
}  // namespace vantaro
