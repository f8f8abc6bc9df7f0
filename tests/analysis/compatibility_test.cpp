// The eight kootas and the Manglik dosha.  The pairs below were worked by
// hand from the tables of the kootas (Varna, Vashya with the halves of
// Sagittarius and Capricorn, Tara counted both ways, the 14 x 14 Yoni table,
// natural friendship, Gana with the groom first, Bhakoot counted from the
// bride's sign, Nadi); points are exact multiples of one half.

#include "analysis/compatibility.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

namespace vantaro {
namespace {

// A Moon at a sign 0..11 and degrees and minutes within it.
int At(int sign, int degrees, int minutes = 0) { return sign * 1800 + degrees * 60 + minutes; }

constexpr int kAri = 0, kTau = 1, kGem = 2, kCan = 3, kLeo = 4, kVir = 5, kLib = 6, kSco = 7, kSag = 8, kCap = 9,
              kAqu = 10, kPis = 11;

struct PairCase {
    const char* name;
    int groom;  // Moon, arc-minutes
    int bride;
    // Varna, Vashya, Tara, Yoni, Graha Maitri, Gana, Bhakoot, Nadi
    std::array<double, kKootaCount> points;
    size_t notes;  // how many exception notes
};

class AshtakootaPairs : public testing::TestWithParam<PairCase> {};

TEST_P(AshtakootaPairs, EachKootaAndTheTotal) {
    const PairCase& c = GetParam();
    const Ashtakoota a = ComputeAshtakoota(MatchMoonAt(c.groom), MatchMoonAt(c.bride));
    double total = 0.0;
    for (int k = 0; k < kKootaCount; ++k) {
        EXPECT_EQ(a.kootas[k].points, c.points[k])
            << a.kootas[k].name << " (" << a.kootas[k].groom << " / " << a.kootas[k].bride << ")";
        total += c.points[k];
    }
    EXPECT_EQ(a.total, total);
    EXPECT_EQ(a.notes.size(), c.notes);
    // A note always names the dosha it cancels.
    for (const std::string& note : a.notes) {
        EXPECT_TRUE(note.rfind("Nadi dosha", 0) == 0 || note.rfind("Bhakoot dosha", 0) == 0) << note;
    }
}

INSTANTIATE_TEST_SUITE_P(Worked, AshtakootaPairs,
                         testing::Values(
                             // Ashwini pada 2 both: Nadi dosha, lords the same (Mars).
                             PairCase{"SameNakshatraSameSign", At(kAri, 5), At(kAri, 5), {1, 2, 3, 4, 5, 6, 7, 0}, 1},
                             // Anuradha (Scorpio) and Bharani (Aries): Bhakoot 6/8, both Madhya,
                             // Tara 16 from the bride (a 7th tara), the lords both Mars.
                             PairCase{"Bhakoot6_8AndNadi", At(kSco, 10), At(kAri, 20), {1, 1, 1.5, 2, 5, 5, 0, 0}, 2},
                             // Shravana (Capricorn 20, Jalachara) and Dhanishta (Aquarius): 2/12
                             // with Saturn lord of both; Nadi full.
                             PairCase{"Bhakoot2_12SameLord", At(kCap, 20), At(kAqu, 5), {1, 0.5, 3, 2, 5, 1, 0, 8}, 2},
                             // Sagittarius 10 is Manava, 20 Chatushpada; Mula (Rakshasa) with
                             // Purva Ashadha (Manushya).
                             PairCase{"SagittariusHalves", At(kSag, 10), At(kSag, 20), {1, 1, 3, 2, 5, 0, 7, 8}, 0},
                             // Capricorn 14°59' is Chatushpada, 15°00' Jalachara; one nakshatra
                             // and pada (Shravana 2): Nadi dosha with Saturn lord of both.
                             PairCase{"CapricornHalves", At(kCap, 14, 59), At(kCap, 15), {1, 1, 3, 4, 5, 6, 7, 0}, 1},
                             // Krittika in Aries and in Taurus: Nadi dosha cancelled twice
                             // (signs and padas differ); Bhakoot 12 from the bride, Mars and Venus
                             // neutral to each other.
                             PairCase{"SameNakshatraTwoSigns", At(kAri, 28), At(kTau, 5), {1, 2, 3, 4, 3, 6, 0, 0}, 2},
                             // Shudra groom, Brahmin bride; Tara 3 from the groom (a 3rd tara).
                             PairCase{"VarnaLowerGroom", At(kGem, 10), At(kCan, 10), {0, 0.5, 1.5, 1, 1, 6, 0, 8}, 1},
                             // Leo (Vanachara) and Sagittarius 5 (Manava): 5/9 with the Sun and
                             // Jupiter friends.
                             PairCase{"Bhakoot5_9FriendlyLords", At(kLeo, 5), At(kSag, 5), {1, 0, 3, 1, 5, 6, 0, 8}, 2},
                             // Gana is read groom first: Rakshasa with Deva 0, Deva with
                             // Rakshasa 1.
                             PairCase{"GanaRakshasaGroom", At(kLeo, 5), At(kAri, 5), {1, 0.5, 3, 2, 5, 0, 0, 8}, 2},
                             PairCase{"GanaDevaGroom", At(kAri, 5), At(kLeo, 5), {1, 0.5, 3, 2, 5, 1, 0, 8}, 2},
                             // Horse and Buffalo are sworn enemies; 1/7 is no Bhakoot dosha;
                             // Tara 14 from the bride (a 5th tara).
                             PairCase{
                                 "YoniEnemiesOppositeSigns", At(kAri, 5), At(kLib, 15), {1, 1, 1.5, 0, 3, 6, 7, 8}, 0}),
                         [](const testing::TestParamInfo<PairCase>& row) { return std::string(row.param.name); });

TEST(Ashtakoota, MaximaAddUpTo36AndEveryPairStaysWithin) {
    double max = 0.0;
    for (const KootaScore& k : ComputeAshtakoota(MatchMoonAt(0), MatchMoonAt(0)).kootas) max += k.max;
    EXPECT_EQ(max, kAshtakootaMax);
    // Every pair of quarter-nakshatras (the Vashya halves fall on their
    // boundaries), both ways.
    for (int g = 0; g < 108; ++g) {
        for (int b = 0; b < 108; ++b) {
            const Ashtakoota a = ComputeAshtakoota(MatchMoonAt(g * 200 + 1), MatchMoonAt(b * 200 + 1));
            double sum = 0.0;
            for (const KootaScore& k : a.kootas) {
                ASSERT_GE(k.points, 0.0);
                ASSERT_LE(k.points, k.max) << k.name;
                sum += k.points;
            }
            ASSERT_EQ(a.total, sum);
        }
    }
}

TEST(Ashtakoota, TaraCountsEachWay) {
    // Counts 1..27 of the groom's nakshatra from the bride's: 3, 5, 7, 12,
    // 14, 16, 21, 23, 25 are the unfavourable taras.
    const std::set<int> bad = {3, 5, 7, 12, 14, 16, 21, 23, 25};
    for (int count = 1; count <= 27; ++count) {
        const int back = count == 1 ? 1 : 29 - count;  // the bride's from the groom's
        const double expected = (bad.count(count) ? 0.0 : 1.5) + (bad.count(back) ? 0.0 : 1.5);
        const Ashtakoota a = ComputeAshtakoota(MatchMoonAt((count - 1) * 800 + 10), MatchMoonAt(10));
        EXPECT_EQ(a.kootas[kTara].points, expected) << "count " << count;
        EXPECT_EQ(a.kootas[kTara].groom, std::to_string(count));
        EXPECT_EQ(a.kootas[kTara].bride, std::to_string(back));
    }
}

TEST(Ashtakoota, BhakootByTheGroomsSignFromTheBrides) {
    for (int count = 1; count <= 12; ++count) {
        const bool dosha = count == 2 || count == 12 || count == 5 || count == 9 || count == 6 || count == 8;
        const Ashtakoota a = ComputeAshtakoota(MatchMoonAt(At(count - 1, 3)), MatchMoonAt(At(kAri, 3)));
        EXPECT_EQ(a.kootas[kBhakoot].points, dosha ? 0.0 : 7.0) << "count " << count;
    }
}

TEST(Ashtakoota, VarnaAndVashyaTables) {
    // Varna: 1 when the groom's is the same or higher.
    EXPECT_EQ(VarnaRank(kCan), 4);
    EXPECT_EQ(VarnaRank(kLeo), 3);
    EXPECT_EQ(VarnaRank(kCap), 2);
    EXPECT_EQ(VarnaRank(kAqu), 1);
    for (int g = 0; g < 12; ++g) {
        for (int b = 0; b < 12; ++b) {
            const Ashtakoota a = ComputeAshtakoota(MatchMoonAt(At(g, 1)), MatchMoonAt(At(b, 1)));
            EXPECT_EQ(a.kootas[kVarna].points, VarnaRank(g) >= VarnaRank(b) ? 1.0 : 0.0);
            // Vashya is symmetric.
            const Ashtakoota back = ComputeAshtakoota(MatchMoonAt(At(b, 1)), MatchMoonAt(At(g, 1)));
            EXPECT_EQ(a.kootas[kVashya].points, back.kootas[kVashya].points);
        }
    }
    EXPECT_EQ(VashyaClass(At(kSag, 14, 59)), 1);  // Manava
    EXPECT_EQ(VashyaClass(At(kSag, 15)), 0);      // Chatushpada
    EXPECT_EQ(VashyaClass(At(kCap, 14, 59)), 0);  // Chatushpada
    EXPECT_EQ(VashyaClass(At(kCap, 15)), 2);      // Jalachara
    EXPECT_EQ(VashyaClass(At(kLeo, 0)), 3);       // Vanachara
    EXPECT_EQ(VashyaClass(At(kSco, 29, 59)), 4);  // Keeta
}

TEST(Yoni, SymmetricWithSevenSwornEnemies) {
    const std::set<std::pair<std::string, std::string>> enemies = {
        {"Horse", "Buffalo"}, {"Elephant", "Lion"}, {"Sheep", "Monkey"}, {"Serpent", "Mongoose"},
        {"Dog", "Deer"},      {"Cat", "Rat"},       {"Cow", "Tiger"}};
    int zeros = 0;
    for (int a = 0; a < 14; ++a) {
        EXPECT_EQ(YoniPoints(a, a), 4.0) << YoniAnimalName(a);
        for (int b = 0; b < 14; ++b) {
            EXPECT_EQ(YoniPoints(a, b), YoniPoints(b, a)) << YoniAnimalName(a) << " " << YoniAnimalName(b);
            if (a != b) {
                EXPECT_LT(YoniPoints(a, b), 4.0);
            }
            if (YoniPoints(a, b) == 0.0 && a < b) {
                ++zeros;
                const std::pair<std::string, std::string> pair{YoniAnimalName(a), YoniAnimalName(b)};
                const std::pair<std::string, std::string> swapped{pair.second, pair.first};
                EXPECT_TRUE(enemies.count(pair) || enemies.count(swapped)) << pair.first << " " << pair.second;
            }
        }
    }
    EXPECT_EQ(zeros, 7);
}

TEST(Nakshatras, ClassesOfNineAndTheAnimals) {
    std::array<int, 3> gana{};
    std::array<int, 3> nadi{};
    std::array<int, 14> animals{};
    for (int n = 0; n < 27; ++n) {
        ++gana[static_cast<size_t>(GanaOf(n))];
        ++nadi[static_cast<size_t>(NadiOf(n))];
        ++animals[static_cast<size_t>(YoniAnimal(n))];
    }
    EXPECT_EQ(gana, (std::array<int, 3>{9, 9, 9}));
    EXPECT_EQ(nadi, (std::array<int, 3>{9, 9, 9}));
    // Every animal has two nakshatras but the Mongoose (its second is Abhijit).
    for (int a = 0; a < 14; ++a) EXPECT_EQ(animals[static_cast<size_t>(a)], a == 12 ? 1 : 2) << YoniAnimalName(a);
    // Spot checks against the usual lists.
    EXPECT_STREQ(GanaName(GanaOf(7)), "Deva");                 // Pushya
    EXPECT_STREQ(GanaName(GanaOf(13)), "Rakshasa");            // Chitra
    EXPECT_STREQ(GanaName(GanaOf(24)), "Manushya");            // Purva Bhadrapada
    EXPECT_STREQ(NadiName(NadiOf(23)), "Adi");                 // Shatabhisha
    EXPECT_STREQ(NadiName(NadiOf(22)), "Madhya");              // Dhanishta
    EXPECT_STREQ(NadiName(NadiOf(26)), "Antya");               // Revati
    EXPECT_STREQ(YoniAnimalName(YoniAnimal(22)), "Lion");      // Dhanishta
    EXPECT_STREQ(YoniAnimalName(YoniAnimal(20)), "Mongoose");  // Uttara Ashadha
}

TEST(GrahaMaitri, NaturalFriendshipPoints) {
    constexpr int Su = 1, Mo = 2, Ma = 3, Me = 4, Ju = 5, Ve = 6, Sa = 7;
    struct Row {
        int a;
        int b;
        double points;
    };
    const Row rows[] = {
        {Ju, Ju, 5},    // the same lord
        {Su, Ju, 5},    // friends both ways
        {Mo, Ma, 4},    // Moon neutral to Mars, Mars a friend of the Moon
        {Ma, Ve, 3},    // neutral both ways
        {Ju, Me, 0.5},  // Jupiter an enemy of Mercury, Mercury neutral to Jupiter
        {Mo, Me, 1},    // Moon a friend of Mercury, Mercury an enemy of the Moon
        {Ma, Me, 0.5},  // Mars an enemy of Mercury, Mercury neutral to Mars
        {Su, Sa, 0},    // enemies both ways
        {Su, Ve, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(MaitriPoints(r.a, r.b), r.points) << r.a << " " << r.b;
        EXPECT_EQ(MaitriPoints(r.b, r.a), r.points) << r.b << " " << r.a;
    }
}

TEST(Ashtakoota, GanaReadGroomFirst) {
    // Deva, Manushya and Rakshasa Moons: Ashwini, Bharani, Krittika.
    const int moons[3] = {At(kAri, 5), At(kAri, 15), At(kAri, 28)};
    const double expected[3][3] = {{6, 5, 1}, {6, 6, 0}, {0, 0, 6}};
    for (int g = 0; g < 3; ++g) {
        for (int b = 0; b < 3; ++b) {
            const Ashtakoota a = ComputeAshtakoota(MatchMoonAt(moons[g]), MatchMoonAt(moons[b]));
            EXPECT_EQ(a.kootas[kGana].points, expected[g][b]) << a.kootas[kGana].groom << " " << a.kootas[kGana].bride;
        }
    }
}

// --- Manglik ---------------------------------------------------------------

// A chart with the ascendant at the start of `asc`, Mars in `mars`, and the
// Moon, Venus and Jupiter where given (by default far from Mars's aspects).
BodyArray Chart(int asc, int mars, int moon = kGem, int venus = kGem, int jupiter = kGem) {
    BodyArray p{};
    p[0] = At(asc, 1);
    p[2] = At(moon, 10);
    p[3] = At(mars, 10);
    p[5] = At(jupiter, 10);
    p[6] = At(venus, 10);
    return p;
}

TEST(Manglik, HousesFromTheAscendant) {
    // Ascendant Taurus; Jupiter in Gemini; the Moon and Venus in Gemini.
    for (int house = 1; house <= 12; ++house) {
        const int sign = (kTau + house - 1) % 12;
        const ManglikFinding f = ComputeManglik(Chart(kTau, sign, kTau, kTau, kTau));
        EXPECT_EQ(f.marsHouse, house);
        EXPECT_EQ(f.marsHouseFromMoon, house);
        EXPECT_EQ(f.manglik, house == 1 || house == 2 || house == 4 || house == 7 || house == 8 || house == 12)
            << "house " << house;
        if (!f.manglik) {
            EXPECT_TRUE(f.cancellations.empty());
        }
    }
}

TEST(Manglik, CommonCancellationsAreNotesOnly) {
    struct Row {
        const char* name;
        BodyArray positions;
        std::string cancellation;  // the start of the one expected note; empty: none
    };
    const Row rows[] = {
        // Mars in the 7th in Pisces from Virgo, Jupiter in Scorpio: Pisces
        // is the 5th sign from it.
        {"JupiterAspect", Chart(kVir, kPis, kGem, kGem, kSco), "Jupiter aspects Mars"},
        {"OwnSignInFirst", Chart(kAri, kAri, kTau, kTau, kTau), "Mars is in its own sign"},
        {"ExaltedInFirst", Chart(kCap, kCap, kTau, kTau, kGem), "Mars is exalted"},
        {"JupiterWithMars", Chart(kTau, kTau, kGem, kGem, kTau), "Jupiter is in the sign of Mars"},
        {"CancerAscendant", Chart(kCan, kCan, kTau, kTau, kTau), "The ascendant is Can"},
        {"SecondInGemini", Chart(kTau, kGem, kTau, kTau, kTau), "Mars is in house 2 in Gem"},
        {"EighthInSagittarius", Chart(kTau, kSag, kTau, kTau, kTau), "Mars is in house 8 in Sag"},
        {"TwelfthInLibra", Chart(kSco, kLib, kTau, kTau, kTau), "Mars is in house 12 in Lib"},
        {"SeventhInPiscesNone", Chart(kVir, kPis, kTau, kTau, kTau), ""},
    };
    for (const Row& r : rows) {
        const ManglikFinding f = ComputeManglik(r.positions);
        EXPECT_TRUE(f.manglik) << r.name;  // never changed by a cancellation
        if (r.cancellation.empty()) {
            EXPECT_TRUE(f.cancellations.empty()) << r.name;
        } else {
            ASSERT_EQ(f.cancellations.size(), 1u)
                << r.name << ": " << (f.cancellations.empty() ? "" : f.cancellations[0]);
            EXPECT_EQ(f.cancellations[0].rfind(r.cancellation, 0), 0u) << r.name << ": " << f.cancellations[0];
        }
    }
}

TEST(Match, NotesOfBothChartsAndTheText) {
    ChartRecord groom;
    groom.positions = Chart(kAri, kCan, kLeo, kLeo, kTau);  // Mars 4th: Manglik; Moon Leo 10
    groom.positions[2] = At(kLeo, 5);
    ChartRecord bride;
    bride.positions = Chart(kAri, kLib, kLib, kGem, kTau);  // Mars 7th: Manglik; Moon Libra
    bride.positions[2] = At(kLib, 15);
    const MatchResult m = ComputeMatch(groom, bride);
    EXPECT_TRUE(m.first.manglik);
    EXPECT_TRUE(m.second.manglik);
    ASSERT_FALSE(m.manglikNotes.empty());
    EXPECT_EQ(m.manglikNotes.front(), "Groom: Mars in house 4 from the ascendant: Manglik.");
    EXPECT_EQ(m.manglikNotes.back(), "Both charts are Manglik: the doshas are commonly held to cancel each other.");
    // The bride's Mars is in the Moon's own sign: house 1 from the Moon.
    bool fromMoon = false;
    for (const std::string& n : m.manglikNotes)
        fromMoon |= n == "Bride: Mars in house 1 from the Moon, a Manglik house when counted from the Moon.";
    EXPECT_TRUE(fromMoon);

    const std::string text = MatchText(m, "Arjun", "Meera");
    EXPECT_NE(text.find("Groom: Arjun, Moon Leo 5°00', Magha pada 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Graha Maitri  Sun          Venus             0    5\n"), std::string::npos) << text;
    const size_t total = text.find("\nTotal ");
    ASSERT_NE(total, std::string::npos) << text;
    const std::string totalLine = text.substr(total + 1, text.find('\n', total + 1) - total - 1);
    EXPECT_NE(totalLine.find(" " + PointsText(m.ashtakoota.total) + "   36"), std::string::npos) << totalLine;
}

}  // namespace
}  // namespace vantaro
