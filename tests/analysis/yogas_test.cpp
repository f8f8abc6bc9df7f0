/*
 * Tests how yogas are judged: the order and texts of the yoga table, a pair of hand-built charts
 * per yoga (one that forms it and one that just misses it), Kala Sarpa by exact longitude, and one
 * chart computed from birth data. ChartOf turns a Signs row into a BodyArray of arc-seconds,
 * JudgeYogas judges it, and Find picks one result by its row id. Each test compares presence, and
 * also the planet and house lists in their text form, so the order and formatting of the lists are
 * checked too.
 */
#include "analysis/yogas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "casting/compute_chart.h"
#include "engine/chart_engine.h"
#include "tests/support/charts.h"

namespace vantaro {
namespace {

// Aries is 0 and Pisces is 11, so a sign times 30 gives the degree where that sign starts; ChartOf
// and the sign array checked in the worked example both rely on this numbering.
enum Sign : int { Ar, Ta, Ge, Cn, Le, Vi, Li, Sc, Sg, Cp, Aq, Pi };

// Signs of the ascendant, Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn
// and Rahu; Ketu is opposite Rahu.
struct Signs {
    // ChartOf copies these fields into BodyArray indices 0 through 8 in this order, so the field
    // order has to match the body index order: ascendant first, then Sun through Saturn, then
    // Rahu.
    int asc, sun, moon, mars, mercury, jupiter, venus, saturn, rahu;
};

// Every body at 15 degrees of its sign.
BodyArray ChartOf(const Signs& s) {
    // Each value is a whole sign index, not a longitude; the loop below turns each one into the
    // arc-seconds of its sign's midpoint.
    const int signs[9] = {s.asc, s.sun, s.moon, s.mars, s.mercury, s.jupiter, s.venus, s.saturn, s.rahu};
    // Value-initialised, so any entry the next two lines do not set stays at zero.
    BodyArray seconds{};
    // Example: Mars in Capricorn (9) gives (9 * 30 + 15) * 3600 = 1026000 arc-seconds, 15 degrees
    // from both cusps, so a sign-based rule sees exactly the sign the case lists.
    for (int b = 0; b < 9; ++b) seconds[b] = (signs[b] * 30 + 15) * 3600;
    // % and * bind left to right, so this is ((rahu + 6) % 12) * 30. Rahu in Pisces (11) gives 17
    // % 12 = 5, which puts Ketu in Virgo at (5 * 30 + 15) * 3600.
    seconds[kKetu] = ((s.rahu + 6) % 12 * 30 + 15) * 3600;
    return seconds;
}

// Finds a result by a linear search on the id of the row it points to; the table has one row per
// id, so at most one result matches.
const YogaResult& Find(const std::array<YogaResult, kYogaCount>& results, const std::string& id) {
    for (const YogaResult& r : results) {
        if (id == r.row->id) return r;
    }
    // A missing id is a non-fatal failure that names the id; returning the first result lets the
    // caller go on, although its checks then compare against an unrelated yoga.
    ADD_FAILURE() << "no yoga " << id;
    return results[0];
}

// The ids as scripts know them, in the table's order.
TEST(YogaTableTest, EveryIdOnceInTheTablesOrderWithEveryText) {
    // clang-format off
    const std::vector<std::string> ids = {
        "ruchaka", "bhadra", "hamsa", "malavya", "sasa",
        "gajakesari", "sunapha", "anapha", "durudhara", "kemadruma", "chandra_mangala", "adhi",
        "vesi", "vasi", "ubhayachari", "budha_aditya",
        "amala", "lakshmi", "saraswati", "parvata", "kahala",
        "neecha_bhanga_raja", "raja_kendra_trikona",
        "harsha", "sarala", "vimala",
        "dhana",
        "kala_sarpa", "manglik"};
    // clang-format on
    ASSERT_EQ(YogaTable().size(), ids.size());
    // The table must list the ids in exactly this order, because the rows are compared by index
    // and the size was asserted equal just above.
    for (size_t i = 0; i < ids.size(); ++i) {
        const YogaRow& row = YogaTable()[i];
        EXPECT_EQ(row.id, ids[i]);
        // All five display texts of a row must be non-null and non-empty; an empty text names the
        // row's id in the failure.
        for (const char* text : {row.name, row.group, row.rule, row.planetsListed, row.source}) {
            EXPECT_TRUE(text != nullptr && *text != '\0') << row.id;
        }
        // Every row needs a judge function, since JudgeYogas is expected to give a result for each
        // row.
        EXPECT_NE(row.judge, nullptr) << row.id;
    }
}

// A constructed chart per yoga that makes it, and one that just misses it:
// a planet one sign off, a node or a luminary in the sign that does not
// count, a condition of the rule broken.
struct YogaCase {
    const char* name;
    const char* id;
    Signs signs;
    // Whether JudgeYogas should report the yoga as formed for this chart.
    bool present;
    const char* planets;  // as listed, Sun..Ketu
    // House numbers are counted from the ascendant's sign and appear in ascending order in every
    // case, for example an Aries ascendant with Mars in Capricorn gives (9 - 0) + 1 = 10. Both
    // texts are empty whenever present is false.
    const char* houses;
};

// clang-format off
//                                                     asc Sun Moo Mar Mer Jup Ven Sat Rah
const YogaCase kCases[] = {
    {"Ruchaka: Mars exalted in the 10th", "ruchaka", {Ar, Le, Ta, Cp, Vi, Sg, Li, Aq, Ge}, true, "Mars", "10"},
    {"Ruchaka: Mars one sign on, in the 11th", "ruchaka", {Ar, Le, Ta, Aq, Vi, Sg, Li, Aq, Ge}, false, "", ""},
    {"Bhadra: Mercury in Virgo, the 4th", "bhadra", {Ge, Le, Ta, Cp, Vi, Sg, Li, Aq, Ge}, true, "Mercury", "4"},
    {"Bhadra: Mercury one sign on, in Libra", "bhadra", {Ge, Le, Ta, Cp, Li, Sg, Li, Aq, Ge}, false, "", ""},
    {"Hamsa: Jupiter exalted in the 4th", "hamsa", {Ar, Le, Ta, Cp, Vi, Cn, Li, Aq, Ge}, true, "Jupiter", "4"},
    {"Hamsa: Jupiter one sign on, in Leo", "hamsa", {Ar, Le, Ta, Cp, Vi, Le, Li, Aq, Ge}, false, "", ""},
    {"Malavya: Venus in Libra, the 7th", "malavya", {Ar, Le, Ta, Cp, Vi, Cn, Li, Aq, Ge}, true, "Venus", "7"},
    {"Malavya: Venus one sign on, in the 8th", "malavya", {Ar, Le, Ta, Cp, Vi, Cn, Sc, Aq, Ge}, false, "", ""},
    {"Sasa: Saturn in Capricorn, the 10th", "sasa", {Ar, Le, Ta, Ge, Vi, Cn, Li, Cp, Ge}, true, "Saturn", "10"},
    {"Sasa: Saturn in its own Aquarius, the 11th", "sasa", {Ar, Le, Ta, Ge, Vi, Cn, Li, Aq, Ge}, false, "", ""},
    {"Gajakesari: Jupiter 4th from the Moon", "gajakesari", {Ar, Le, Ta, Cp, Vi, Le, Li, Aq, Ge}, true,
     "Moon, Jupiter", "2, 5"},
    {"Gajakesari: Jupiter 5th from the Moon", "gajakesari", {Ar, Le, Ta, Cp, Vi, Vi, Li, Aq, Ge}, false, "", ""},
    {"Sunapha: Venus 2nd from the Moon, the Sun and Rahu beside it", "sunapha", {Ar, Ge, Ta, Cp, Vi, Le, Ge, Aq, Ge},
     true, "Moon, Venus", "2, 3"},
    {"Sunapha: only the Sun and Rahu 2nd from the Moon", "sunapha", {Ar, Ge, Ta, Cp, Vi, Le, Li, Aq, Ge}, false, "",
     ""},
    {"Anapha: Saturn 12th from the Moon", "anapha", {Ar, Le, Ta, Cp, Vi, Le, Li, Ar, Ge}, true, "Moon, Saturn",
     "1, 2"},
    {"Anapha: Saturn one sign back, 11th from the Moon", "anapha", {Ar, Le, Ta, Cp, Vi, Le, Li, Pi, Ge}, false, "",
     ""},
    {"Durudhara: Mars 2nd and Jupiter 12th from the Moon", "durudhara", {Ar, Le, Ta, Ge, Vi, Ar, Li, Aq, Le}, true,
     "Moon, Mars, Jupiter", "1, 2, 3"},
    {"Durudhara: only the Sun and Ketu 12th from the Moon", "durudhara", {Ar, Ar, Ta, Ge, Vi, Le, Li, Aq, Li}, false,
     "", ""},
    {"Kemadruma: the five away from the Moon and the kendras", "kemadruma", {Ar, Ge, Ta, Le, Vi, Sg, Sc, Aq, Cn},
     true, "Moon", "2"},
    {"Kemadruma: Saturn in a kendra from the lagna", "kemadruma", {Ar, Ge, Ta, Le, Vi, Sg, Sc, Cp, Cn}, false, "",
     ""},
    {"Kemadruma: Mercury with the Moon", "kemadruma", {Ar, Ge, Ta, Le, Ta, Sg, Sc, Aq, Cn}, false, "", ""},
    {"Chandra-Mangala: the Moon and Mars in Taurus", "chandra_mangala", {Ar, Le, Ta, Ta, Vi, Sg, Li, Aq, Ge}, true,
     "Moon, Mars", "2"},
    {"Chandra-Mangala: Mars one sign on", "chandra_mangala", {Ar, Le, Ta, Ge, Vi, Sg, Li, Aq, Ge}, false, "", ""},
    {"Adhi: the benefics 6th, 7th and 8th from the Moon", "adhi", {Ar, Le, Ar, Ge, Vi, Li, Sc, Aq, Ge}, true,
     "Moon, Mercury, Jupiter, Venus", "1, 6, 7, 8"},
    {"Adhi: Venus one sign on, 9th from the Moon", "adhi", {Ar, Le, Ar, Ge, Vi, Li, Sg, Aq, Ge}, false, "", ""},
    {"Vesi: Jupiter 2nd from the Sun, the Moon and Rahu beside it", "vesi", {Ar, Le, Vi, Ge, Li, Vi, Sc, Aq, Vi},
     true, "Sun, Jupiter", "5, 6"},
    {"Vesi: only the Moon and Rahu 2nd from the Sun", "vesi", {Ar, Le, Vi, Ge, Li, Sc, Sc, Aq, Vi}, false, "", ""},
    {"Vasi: Mercury 12th from the Sun", "vasi", {Ar, Le, Ta, Ge, Cn, Sg, Li, Aq, Ge}, true, "Sun, Mercury", "4, 5"},
    {"Vasi: Mercury one sign back", "vasi", {Ar, Le, Ta, Ge, Ge, Sg, Li, Aq, Ge}, false, "", ""},
    {"Ubhayachari: Mars 12th, Venus 2nd from the Sun", "ubhayachari", {Ar, Le, Ta, Cn, Li, Sg, Vi, Aq, Ge}, true,
     "Sun, Mars, Venus", "4, 5, 6"},
    {"Ubhayachari: only the Moon 12th from the Sun", "ubhayachari", {Ar, Le, Cn, Ge, Li, Sg, Vi, Aq, Ge}, false, "",
     ""},
    {"Budha-Aditya: the Sun and Mercury in Leo", "budha_aditya", {Ar, Le, Ta, Ge, Le, Sg, Vi, Aq, Ge}, true,
     "Sun, Mercury", "5"},
    {"Budha-Aditya: Mercury one sign on", "budha_aditya", {Ar, Le, Ta, Ge, Vi, Sg, Vi, Aq, Ge}, false, "", ""},
    {"Amala: Jupiter alone in the 10th from the lagna", "amala", {Ar, Le, Cn, Ge, Vi, Cp, Li, Aq, Ge}, true,
     "Jupiter", "10"},
    {"Amala: Venus alone in the 10th from the Moon", "amala", {Ar, Le, Ta, Ge, Vi, Sg, Aq, Li, Ge}, true, "Venus",
     "11"},
    {"Amala: Saturn beside Jupiter in the 10th", "amala", {Ar, Le, Cn, Ge, Vi, Cp, Li, Cp, Ge}, false, "", ""},
    {"Amala: Ketu beside Jupiter in the 10th", "amala", {Ar, Le, Cn, Ge, Vi, Cp, Li, Aq, Cn}, false, "", ""},
    {"Lakshmi: Jupiter exalted in the 4th, Mars in Aries", "lakshmi", {Ar, Le, Ta, Ar, Vi, Cn, Li, Aq, Ge}, true,
     "Mars, Jupiter", "1, 4"},
    {"Lakshmi: the lagna lord debilitated in a kendra", "lakshmi", {Ar, Le, Ta, Cn, Vi, Cn, Li, Aq, Ge}, false, "",
     ""},
    {"Lakshmi: Jupiter in its own Pisces, the 12th", "lakshmi", {Ar, Le, Ta, Ar, Vi, Pi, Li, Aq, Ge}, false, "", ""},
    {"Saraswati: Jupiter in Leo, the benefics in 4, 5, 7", "saraswati", {Ar, Ge, Ta, Ge, Cn, Le, Li, Aq, Ge}, true,
     "Mercury, Jupiter, Venus", "4, 5, 7"},
    {"Saraswati: Jupiter in Taurus, a sign of Venus", "saraswati", {Ar, Ge, Ta, Ge, Cn, Ta, Li, Aq, Ge}, false, "",
     ""},
    {"Saraswati: Mercury in the 3rd", "saraswati", {Ar, Ge, Ta, Ge, Ge, Le, Li, Aq, Ge}, false, "", ""},
    {"Parvata: Jupiter and Venus in kendras, the Moon in the 6th", "parvata", {Ar, Ge, Vi, Le, Ge, Cn, Li, Aq, Ge},
     true, "Jupiter, Venus", "4, 7"},
    {"Parvata: Saturn in the 8th", "parvata", {Ar, Ge, Vi, Le, Ge, Cn, Li, Sc, Ge}, false, "", ""},
    {"Parvata: the Sun in a kendra", "parvata", {Ar, Cn, Vi, Le, Ge, Cn, Li, Aq, Ge}, false, "", ""},
    {"Kahala: the Moon and Jupiter in mutual kendras, Mars exalted", "kahala", {Ar, Le, Ta, Cp, Vi, Le, Li, Aq, Ge},
     true, "Moon, Mars, Jupiter", "2, 5, 10"},
    {"Kahala: Jupiter 5th from the Moon", "kahala", {Ar, Le, Ta, Cp, Vi, Vi, Li, Aq, Ge}, false, "", ""},
    {"Kahala: Aquarius rising, Venus lords the 4th and the 9th", "kahala", {Aq, Le, Ta, Cp, Vi, Le, Ta, Aq, Ge},
     false, "", ""},
    {"Neecha bhanga: Saturn in Aries, Mars in the 4th", "neecha_bhanga_raja", {Cn, Le, Vi, Li, Vi, Sg, Ta, Ar, Ge},
     true, "Mars, Saturn", "4, 10"},
    {"Neecha bhanga: Mars one sign on, no canceller", "neecha_bhanga_raja", {Cn, Le, Vi, Sc, Vi, Sg, Ta, Ar, Ge},
     false, "", ""},
    {"Neecha bhanga: Mars in Cancer, the Moon in the 7th", "neecha_bhanga_raja", {Ar, Le, Li, Cn, Vi, Sg, Li, Ge, Pi},
     true, "Moon, Mars", "4, 7"},
    {"Neecha bhanga: the Moon does not cancel from its own sign", "neecha_bhanga_raja",
     {Ar, Le, Ta, Cn, Vi, Sg, Li, Ge, Pi}, false, "", ""},
    {"Neecha bhanga: Mercury in Pisces in a kendra cancels itself", "neecha_bhanga_raja",
     {Ge, Le, Cn, Ar, Pi, Ta, Li, Cp, Sg}, true, "Mercury", "10"},
    {"Raja yoga: the 7th lord Venus with the 9th lord Jupiter", "raja_kendra_trikona",
     {Ar, Ar, Cn, Sc, Ar, Ge, Ge, Le, Pi}, true, "Jupiter, Venus", "3"},
    {"Raja yoga: Venus one sign on", "raja_kendra_trikona", {Ar, Ar, Cn, Sc, Ar, Ge, Cn, Le, Pi}, false, "", ""},
    {"Raja yoga: Saturn's 10th aspect on Jupiter is not returned", "raja_kendra_trikona",
     {Ar, Ar, Cn, Sc, Ar, Sg, Cn, Pi, Pi}, false, "", ""},
    {"Raja yoga: Saturn and Jupiter aspect each other (7th)", "raja_kendra_trikona",
     {Ar, Ar, Cn, Sc, Ar, Sg, Cn, Ge, Pi}, true, "Jupiter, Saturn", "3, 9"},
    {"Raja yoga: a lone yogakaraka (Saturn for Taurus)", "raja_kendra_trikona", {Ta, Ar, Vi, Le, Ge, Sc, Ta, Cp, Pi},
     false, "", ""},
    {"Harsha: the 6th lord Mercury in the 8th", "harsha", {Ar, Le, Ta, Ge, Sc, Sg, Li, Aq, Ge}, true, "Mercury", "8"},
    {"Harsha: Mercury one sign on, in the 9th", "harsha", {Ar, Le, Ta, Ge, Sg, Sg, Li, Aq, Ge}, false, "", ""},
    {"Sarala: the 8th lord Mars in the 12th", "sarala", {Ar, Le, Ta, Pi, Vi, Sg, Li, Aq, Ge}, true, "Mars", "12"},
    {"Sarala: Mars one sign on, in the 1st", "sarala", {Ar, Le, Ta, Ar, Vi, Sg, Li, Aq, Ge}, false, "", ""},
    {"Vimala: the 12th lord Jupiter in the 6th", "vimala", {Ar, Le, Ta, Ge, Vi, Vi, Li, Aq, Ge}, true, "Jupiter", "6"},
    {"Vimala: Jupiter one sign on, in the 7th", "vimala", {Ar, Le, Ta, Ge, Vi, Li, Li, Aq, Ge}, false, "", ""},
    {"Dhana: the 2nd lord Venus with the 5th lord Sun", "dhana", {Ar, Le, Ta, Ge, Vi, Sg, Le, Cp, Ge}, true,
     "Sun, Venus", "5"},
    {"Dhana: Venus one sign on", "dhana", {Ar, Le, Ta, Ge, Vi, Sg, Vi, Cp, Ge}, false, "", ""},
    {"Dhana: the lagna lord Mars with the 9th lord is not in the set", "dhana", {Ar, Le, Ta, Sg, Vi, Sg, Vi, Cp, Ge},
     false, "", ""},
    {"Manglik: Mars in the 1st", "manglik", {Ar, Le, Ta, Ar, Vi, Sg, Li, Aq, Ge}, true, "Mars", "1"},
    {"Manglik: Mars in the 5th", "manglik", {Ar, Le, Ta, Le, Vi, Sg, Li, Aq, Ge}, false, "", ""},
};
// clang-format on

TEST(YogaRulesTest, EachYogaMadeAndJustMissed) {
    // Each case builds its own chart, so no state carries over from one case to the next;
    // SCOPED_TRACE puts the case name on any failure.
    for (const YogaCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto results = JudgeYogas(ChartOf(c.signs));
        const YogaResult& r = Find(results, c.id);
        EXPECT_EQ(r.present, c.present);
        // Compares the text forms, so a wrong order, a missing body or an extra body in the list
        // shows up as a mismatch.
        EXPECT_EQ(PlanetListText(r.planets), c.planets);
        EXPECT_EQ(HouseListText(r.houses), c.houses);
    }
}

// Kala Sarpa by longitude: Rahu at Cancer 10 degrees, Ketu at Capricorn 10.
struct KalaSarpaCase {
    const char* name;
    // Whole degrees only, so the cast to arc-seconds below loses nothing.
    double degrees[7];  // Sun..Saturn
    bool present;
};

// Rahu sits at 100 and Ketu at 280. The first case puts every planet on the arc from Rahu up to
// Ketu, and the second puts them all on the other arc, wrapping past 0. Saturn at exactly 280, the
// Sun at 95 (same sign as Rahu but behind it) and Saturn at 300 (across the axis) each break the
// pattern.
const KalaSarpaCase kKalaSarpaCases[] = {
    {"all ahead of Rahu, the Sun in Rahu's sign", {110, 130, 150, 170, 200, 230, 270}, true},
    {"all behind Rahu, across Aries", {290, 320, 350, 10, 40, 60, 90}, true},
    {"Saturn exactly on Ketu breaks it", {110, 130, 150, 170, 200, 230, 280}, false},
    {"the Sun in Rahu's sign but behind it", {95, 130, 150, 170, 200, 230, 270}, false},
    {"one planet across the axis", {110, 130, 150, 170, 200, 230, 300}, false},
};

TEST(YogaRulesTest, KalaSarpaByLongitude) {
    for (const KalaSarpaCase& c : kKalaSarpaCases) {
        SCOPED_TRACE(c.name);
        BodyArray seconds{};
        // b - kSun maps the seven bodies onto degrees[0..6], which assumes Sun through Saturn have
        // consecutive indices.
        for (int b = kSun; b <= kSaturn; ++b) seconds[b] = static_cast<int32_t>(c.degrees[b - kSun] * 3600);
        // The ascendant entry stays at zero, that is Aries 0 degrees, so Rahu's Cancer is the 4th
        // house and Ketu's Capricorn the 10th, which gives the "4, 10" expected below.
        seconds[kRahu] = 100 * 3600;
        seconds[kKetu] = 280 * 3600;
        const auto results = JudgeYogas(seconds);
        const YogaResult& r = Find(results, "kala_sarpa");
        EXPECT_EQ(r.present, c.present);
        EXPECT_EQ(PlanetListText(r.planets), c.present ? "Rahu, Ketu" : "");
        EXPECT_EQ(HouseListText(r.houses), c.present ? "4, 10" : "");
    }
}

// Every yoga has a row that makes it and one that misses it.
TEST(YogaRulesTest, EveryYogaIsMadeAndMissedByARow) {
    // Kala Sarpa is seeded into both sets because its made and missed cases live in
    // kKalaSarpaCases, not in kCases.
    std::set<std::string> made = {"kala_sarpa"}, missed = {"kala_sarpa"};
    // The conditional picks which set each case's id goes into, depending on whether the case
    // expects the yoga to be formed.
    for (const YogaCase& c : kCases) (c.present ? made : missed).insert(c.id);
    // Fails for any table row without both a forming case and a missing case, so adding a row to
    // the table also requires adding both kinds of case here.
    for (const YogaRow& row : YogaTable()) {
        EXPECT_TRUE(made.count(row.id)) << row.id;
        EXPECT_TRUE(missed.count(row.id)) << row.id;
    }
}

// The worked example of the table: 1 January 2000, 12:00 at +05:30, 28N40
// 77E13 (Lahiri, true node).  Pisces rising; Sun and Mercury in Sagittarius,
// Moon in Libra, Mars in Aquarius, Jupiter and Saturn in Aries, Venus in
// Scorpio, Rahu in Cancer, Ketu in Capricorn.
TEST(YogaRulesTest, TheWorkedExample) {
    ChartRecord chart;
    chart.year = 2000;
    chart.month = 1;
    chart.day = 1;
    chart.hour = 12;
    chart.timeOfDay = 12 * 3600;
    // The zone is in minutes with east negative, so the document's +05:30 becomes -330; the atlas
    // tests use the same sign convention.
    chart.zoneOffset = -330;
    // Longitude and latitude are in minutes of arc, with east longitude negative and north
    // latitude positive, so 77 degrees 13 minutes east is -4633.
    chart.longitude = -(77 * 60 + 13);
    chart.latitude = 28 * 60 + 40;
    ComputeChart(chart, testing::Moment(2026, 1, 1, 12, 0));
    // Reduces the computed positions to signs, in the order ascendant, Sun through Saturn, Rahu
    // and Ketu, the same order as the placements the comment above describes.
    const YogaChart signs = YogaChartOf(chart.positionSeconds);
    EXPECT_EQ(signs.sign, (std::array<int, 10>{Pi, Sg, Li, Aq, Sg, Ar, Sc, Ar, Cn, Cp}));

    struct Present {
        const char* id;
        const char* planets;
        const char* houses;
    };
    // Exactly these seven yogas must be formed; the loop below requires every other row to be
    // absent with empty lists.
    const Present present[] = {
        {"gajakesari", "Moon, Jupiter", "2, 8"},
        {"sunapha", "Moon, Venus", "8, 9"},
        // Ketu in the 2nd from the Sun does not make Vesi.
        {"vasi", "Sun, Venus", "9, 10"},
        {"budha_aditya", "Sun, Mercury", "10"},
        {"saraswati", "Mercury, Jupiter, Venus", "2, 9, 10"},
        // The 5th lord Moon and the 1st and 10th lord Jupiter aspect each other.
        {"raja_kendra_trikona", "Moon, Jupiter", "2, 8"},
        {"manglik", "Mars", "12"},
    };
    // Saturn is debilitated in Aries, but neither Mars nor Venus is in a
    // kendra from the lagna or the Moon: no Neecha bhanga; nothing else.
    for (const YogaResult& r : JudgeYogas(chart.positionSeconds)) {
        SCOPED_TRACE(r.row->id);
        // A null pointer here means the yoga is not in the expected list, so it must be absent and
        // both of its lists must be empty.
        const Present* expected = nullptr;
        for (const Present& p : present) {
            if (std::string(p.id) == r.row->id) expected = &p;
        }
        EXPECT_EQ(r.present, expected != nullptr);
        EXPECT_EQ(PlanetListText(r.planets), expected ? expected->planets : "");
        EXPECT_EQ(HouseListText(r.houses), expected ? expected->houses : "");
    }
}

}  // namespace
}  // namespace vantaro
