/*
 * Scores the eight Ashtakoota kootas from the groom's and the bride's sidereal Moons, and finds
 * each chart's Manglik dosha from whole-sign counts. ComputeMatch reduces each Moon to sign,
 * nakshatra and pada with MatchMoonAt. It scores them with ComputeAshtakoota, which reads the
 * fixed tables and then appends the cancellation notes, runs ComputeManglik on both position
 * arrays and turns the findings into sentences. MatchText only formats a finished MatchResult. The
 * groom always comes first: the Varna rule and the Gana table are not symmetric, so swapping the
 * charts can change the points.
 */
#include "analysis/compatibility.h"

#include <cstdio>

#include "analysis/systems_approach.h"
#include "chart/names.h"
#include "chart/planet_relations.h"

namespace vantaro {
namespace {

// Indexes into a chart's BodyArray as ComputeManglik and ComputeMatch read it, with the ascendant
// at 0.
constexpr int kAscendant = 0;
constexpr int kMoon = 2;
constexpr int kMars = 3;
constexpr int kJupiter = 5;
constexpr int kVenus = 6;

// Varna of the Moon sign, Aries..Pisces: 4 Brahmin (Cancer, Scorpio,
// Pisces), 3 Kshatriya (Aries, Leo, Sagittarius), 2 Vaishya (Taurus, Virgo,
// Capricorn), 1 Shudra (Gemini, Libra, Aquarius).
constexpr int kVarnaRank[12] = {3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4};

// Vashya classes.
constexpr int kChatushpada = 0;
constexpr int kManava = 1;
constexpr int kJalachara = 2;
constexpr int kVanachara = 3;
constexpr int kKeeta = 4;
// Class of each sign; Sagittarius and Capricorn change class at 15 degrees.
constexpr int kVashyaOfSign[12] = {kChatushpada, kChatushpada, kManava, kJalachara,   kVanachara, kManava,
                                   kManava,      kKeeta,       kManava, kChatushpada, kManava,    kJalachara};
// Points of two classes, symmetric, in the order above.
constexpr double kVashyaPoints[5][5] = {
    {2.0, 1.0, 1.0, 0.5, 1.0}, {1.0, 2.0, 0.5, 0.0, 1.0}, {1.0, 0.5, 2.0, 1.0, 1.0},
    {0.5, 0.0, 1.0, 2.0, 0.0}, {1.0, 1.0, 1.0, 0.0, 2.0},
};

// Yoni animals, in the order of the table below.
constexpr const char* kAnimals[14] = {"Horse", "Elephant", "Sheep", "Serpent", "Dog",    "Cat",      "Rat",
                                      "Cow",   "Buffalo",  "Tiger", "Deer",    "Monkey", "Mongoose", "Lion"};
// Animal of each nakshatra, Ashwini..Revati.
constexpr int kYoniOf[27] = {0, 1, 2, 3, 3, 4, 5, 2, 5, 6, 6, 7, 8, 9, 8, 9, 10, 10, 4, 11, 12, 11, 13, 0, 13, 7, 1};
// The usual yoni table: 4 the same animal, 0 the sworn enemies.
constexpr int kYoniPoints[14][14] = {
    // Hor Ele She Ser Dog Cat Rat Cow Buf Tig Dee Mon Mgs Lio
    {4, 2, 2, 3, 2, 2, 2, 1, 0, 1, 3, 3, 2, 1},  // Horse
    {2, 4, 3, 3, 2, 2, 2, 2, 3, 1, 2, 3, 2, 0},  // Elephant
    {2, 3, 4, 2, 1, 2, 1, 3, 3, 1, 2, 0, 3, 1},  // Sheep
    {3, 3, 2, 4, 2, 1, 1, 1, 1, 2, 2, 2, 0, 2},  // Serpent
    {2, 2, 1, 2, 4, 2, 1, 2, 2, 1, 0, 2, 1, 1},  // Dog
    {2, 2, 2, 1, 2, 4, 0, 2, 2, 1, 3, 3, 2, 1},  // Cat
    {2, 2, 1, 1, 1, 0, 4, 2, 2, 2, 2, 2, 1, 2},  // Rat
    {1, 2, 3, 1, 2, 2, 2, 4, 3, 0, 3, 2, 2, 1},  // Cow
    {0, 3, 3, 1, 2, 2, 2, 3, 4, 1, 2, 2, 2, 1},  // Buffalo
    {1, 1, 1, 2, 1, 1, 2, 0, 1, 4, 1, 1, 2, 1},  // Tiger
    {3, 2, 2, 2, 0, 3, 2, 3, 2, 1, 4, 2, 2, 1},  // Deer
    {3, 3, 0, 2, 2, 3, 2, 2, 2, 1, 2, 4, 3, 2},  // Monkey
    {2, 2, 3, 0, 1, 2, 1, 2, 2, 2, 2, 3, 4, 2},  // Mongoose
    {1, 0, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 4},  // Lion
};

// Gana of each nakshatra: 0 Deva, 1 Manushya, 2 Rakshasa.
constexpr int kGanaOf[27] = {0, 1, 2, 1, 0, 1, 0, 0, 2, 2, 1, 1, 0, 2, 0, 2, 0, 2, 2, 1, 1, 0, 2, 2, 1, 1, 0};
// Points by the groom's gana (rows) and the bride's (columns).
constexpr double kGanaPoints[3][3] = {{6.0, 5.0, 1.0}, {6.0, 6.0, 0.0}, {0.0, 0.0, 6.0}};
constexpr const char* kGanas[3] = {"Deva", "Manushya", "Rakshasa"};

// Nadi of each nakshatra: 0 Adi, 1 Madhya, 2 Antya.
constexpr int kNadiOf[27] = {0, 1, 2, 2, 1, 0, 0, 1, 2, 2, 1, 0, 0, 1, 2, 2, 1, 0, 0, 1, 2, 2, 1, 0, 0, 1, 2};
constexpr const char* kNadis[3] = {"Adi", "Madhya", "Antya"};

// Indexed by the varna rank 1..4 that kVarnaRank gives, so entry 0 is never read.
constexpr const char* kVarnas[5] = {"", "Shudra", "Vaishya", "Kshatriya", "Brahmin"};
constexpr const char* kVashyas[5] = {"Chatushpada", "Manava", "Jalachara", "Vanachara", "Keeta"};


// In the order of the Koota enum, so KootaName(kNadi) is "Nadi".
constexpr const char* kKootaNames[kKootaCount] = {"Varna",        "Vashya", "Tara",    "Yoni",
                                                  "Graha Maitri", "Gana",   "Bhakoot", "Nadi"};

// Count of sign `to` from sign `from`, inclusive: 1..12.
int SignCount(int from, int to) { return (to - from + 12) % 12 + 1; }
// Count of nakshatra `to` from nakshatra `from`, inclusive: 1..27.
int NakshatraCount(int from, int to) { return (to - from + 27) % 27 + 1; }

// Tara score for one direction's nakshatra count 1..27: a remainder mod 9 of 3, 5 or 7 scores 0,
// and anything else scores 1.5. Count 12 leaves 3 and scores 0; count 9 leaves 0 and scores 1.5.
// Two such directions reach the koota's maximum of 3.
double TaraPoints(int count) {
    const int r = count % 9;
    return r == 3 || r == 5 || r == 7 ? 0.0 : 1.5;
}

std::string SignName(int sign) { return SignAbbrev3(sign, kEnglish); }
std::string PlanetName(int body) { return BodyFullName(body, kEnglish); }

// Drops trailing spaces from the name so it can sit mid-sentence in MoonText.
std::string NakshatraText(int nakshatra) {
    std::string name = NakshatraName(nakshatra);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// Sign lords the same, or each a natural friend of the other.
bool LordsAgree(int lordA, int lordB) {
    // A NaturalRelation value of 1 counts as friendship here, as in MaitriPoints; friendship on
    // one side only does not qualify.
    return lordA == lordB || (NaturalRelation(lordA, lordB) == 1 && NaturalRelation(lordB, lordA) == 1);
}

// Acts only on a dosha that scored zero: Nadi 0 means both nakshatras share a nadi, and Bhakoot 0
// means a 2/12, 5/9 or 6/8 sign pair. Several cancellations can be listed for one dosha, and none
// of them changes the points already set.
void AddDoshaNotes(const MatchMoon& groom, const MatchMoon& bride, Ashtakoota& a) {
    const int lordG = SignLord(groom.sign);
    const int lordB = SignLord(bride.sign);
    const std::string lords = "the Moon signs' lords (" + PlanetName(lordG) + ", " + PlanetName(lordB) + ")";
    if (a.kootas[kNadi].points == 0.0) {
        const char* const head = "Nadi dosha: commonly held cancelled as ";
        // A nakshatra can straddle two signs, so equal nakshatras with different Moon signs can
        // occur.
        if (groom.nakshatra == bride.nakshatra && groom.sign != bride.sign) {
            a.notes.push_back(std::string(head) + "the nakshatra is the same but the Moon signs differ.");
        }
        if (groom.sign == bride.sign && groom.nakshatra != bride.nakshatra) {
            a.notes.push_back(std::string(head) + "the Moon sign is the same but the nakshatras differ.");
        }
        if (groom.nakshatra == bride.nakshatra && groom.pada != bride.pada) {
            a.notes.push_back(std::string(head) + "the nakshatra is the same but the padas differ (" +
                              std::to_string(groom.pada + 1) + " and " + std::to_string(bride.pada + 1) + ").");
        }
        if (lordG == lordB) {
            a.notes.push_back(std::string(head) + lords + " are the same planet.");
        } else if (LordsAgree(lordG, lordB)) {
            a.notes.push_back(std::string(head) + lords + " are natural friends of each other.");
        }
    }
    if (a.kootas[kBhakoot].points == 0.0) {
        const char* const head = "Bhakoot dosha: commonly held cancelled as ";
        if (lordG == lordB) {
            a.notes.push_back(std::string(head) + lords + " are the same planet.");
        } else if (LordsAgree(lordG, lordB)) {
            a.notes.push_back(std::string(head) + lords + " are natural friends of each other.");
        }
        // Full Nadi points (8) mean the two nadis differ.
        if (a.kootas[kNadi].points == a.kootas[kNadi].max) {
            a.notes.push_back(std::string(head) + "the Nadi koota has its full points.");
        }
    }
}

}  // namespace

const char* KootaName(int koota) { return kKootaNames[koota]; }
// Koota index plus one gives Varna 1 up to Nadi 8, and the eight maxima add up to 36,
// kAshtakootaMax.
double KootaMax(int koota) { return koota + 1.0; }

// Normalising first makes any int, negatives included, land in 0..21599, so -60 becomes 21540. A
// sign is 1800 arc-minutes, a nakshatra 800 and a pada 200. For 5000 that gives sign 2, nakshatra
// 6, and pada 1 from 5000 % 800 = 200.
MatchMoon MatchMoonAt(int arcMinutes) {
    MatchMoon m;
    m.arcMinutes = ((arcMinutes % 21600) + 21600) % 21600;
    m.sign = m.arcMinutes / 1800;
    m.nakshatra = m.arcMinutes / 800;
    m.pada = m.arcMinutes % 800 / 200;
    return m;
}

int VarnaRank(int sign) { return kVarnaRank[sign]; }

// Takes arc-minutes 0..21599 as MatchMoonAt leaves them; Sagittarius and Capricorn override their
// table entries by half sign. For 15000 the sign is 8, and 600 arc-minutes into it is under 900,
// so the class is Manava; 15900 would give Chatushpada.
int VashyaClass(int arcMinutes) {
    const int sign = arcMinutes / 1800;
    const bool secondHalf = arcMinutes % 1800 >= 900;              // 15 degrees and beyond
    if (sign == 8) return secondHalf ? kChatushpada : kManava;     // Sagittarius
    if (sign == 9) return secondHalf ? kJalachara : kChatushpada;  // Capricorn
    return kVashyaOfSign[sign];
}

int YoniAnimal(int nakshatra) { return kYoniOf[nakshatra]; }
double YoniPoints(int animalA, int animalB) { return kYoniPoints[animalA][animalB]; }
int GanaOf(int nakshatra) { return kGanaOf[nakshatra]; }
int NadiOf(int nakshatra) { return kNadiOf[nakshatra]; }

// Reads NaturalRelation as 1 friend, 0 neutral and -1 enemy, per the branch comments. A sum of 0
// comes both from neutral-neutral and from friend-enemy, so the neutral pair is tested before the
// sum of 0. The same lord scores like mutual friends.
double MaitriPoints(int lordA, int lordB) {
    if (lordA == lordB) return 5.0;
    const int ab = NaturalRelation(lordA, lordB);
    const int ba = NaturalRelation(lordB, lordA);
    const int sum = ab + ba;
    if (sum == 2) return 5.0;            // friends both ways
    if (sum == 1) return 4.0;            // a friend and a neutral
    if (ab == 0 && ba == 0) return 3.0;  // neutral both ways
    if (sum == 0) return 1.0;            // a friend and an enemy
    if (sum == -1) return 0.5;           // a neutral and an enemy
    return 0.0;                          // enemies both ways
}

const char* YoniAnimalName(int animal) { return kAnimals[animal]; }
const char* GanaName(int gana) { return kGanas[gana]; }
const char* NadiName(int nadi) { return kNadis[nadi]; }
const char* VarnaName(int rank) { return kVarnas[rank]; }
const char* VashyaName(int vashyaClass) { return kVashyas[vashyaClass]; }

// The set helper fills each koota's name and maximum from its index, so each call supplies only
// the points and the two printed classes. The total is summed only after all eight are set, and
// AddDoshaNotes then reads the final points.
Ashtakoota ComputeAshtakoota(const MatchMoon& groom, const MatchMoon& bride) {
    Ashtakoota a;
    auto set = [&a](Koota k, double points, std::string g, std::string b) {
        a.kootas[k] = KootaScore{KootaName(k), points, KootaMax(k), std::move(g), std::move(b)};
    };
    // The point goes to a groom whose rank is equal to or above the bride's, so the rule is not
    // symmetric.
    const int varnaG = VarnaRank(groom.sign);
    const int varnaB = VarnaRank(bride.sign);
    set(kVarna, varnaG >= varnaB ? 1.0 : 0.0, VarnaName(varnaG), VarnaName(varnaB));

    const int vashyaG = VashyaClass(groom.arcMinutes);
    const int vashyaB = VashyaClass(bride.arcMinutes);
    set(kVashya, kVashyaPoints[vashyaG][vashyaB], VashyaName(vashyaG), VashyaName(vashyaB));

    // Each partner's nakshatra counted from the other's.
    const int countG = NakshatraCount(bride.nakshatra, groom.nakshatra);
    // Counted back from the groom's: bride 5 and groom 1 give countG (1 - 5 + 27) % 27 + 1 = 24
    // and countB 5.
    const int countB = NakshatraCount(groom.nakshatra, bride.nakshatra);
    set(kTara, TaraPoints(countG) + TaraPoints(countB), std::to_string(countG), std::to_string(countB));

    const int yoniG = YoniAnimal(groom.nakshatra);
    const int yoniB = YoniAnimal(bride.nakshatra);
    set(kYoni, YoniPoints(yoniG, yoniB), YoniAnimalName(yoniG), YoniAnimalName(yoniB));

    const int lordG = SignLord(groom.sign);
    const int lordB = SignLord(bride.sign);
    set(kGrahaMaitri, MaitriPoints(lordG, lordB), PlanetName(lordG), PlanetName(lordB));

    // The groom's gana picks the row, so a Deva groom with a Rakshasa bride scores 1 and the
    // reverse scores 0.
    const int ganaG = GanaOf(groom.nakshatra);
    const int ganaB = GanaOf(bride.nakshatra);
    set(kGana, kGanaPoints[ganaG][ganaB], GanaName(ganaG), GanaName(ganaB));

    // The groom's sign counted from the bride's, and back.
    const int countSign = SignCount(bride.sign, groom.sign);
    // For different signs the two directions add up to 14 (2 and 12, 5 and 9), so testing one
    // count catches each pair. Bride Aries and groom Gemini give 3, no dosha; equal signs give 1,
    // also no dosha.
    const bool dosha = countSign == 2 || countSign == 12 || countSign == 5 || countSign == 9 || countSign == 6 ||
                       countSign == 8;
    set(kBhakoot, dosha ? 0.0 : 7.0, std::to_string(countSign), std::to_string(SignCount(groom.sign, bride.sign)));

    const int nadiG = NadiOf(groom.nakshatra);
    const int nadiB = NadiOf(bride.nakshatra);
    set(kNadi, nadiG == nadiB ? 0.0 : 8.0, NadiName(nadiG), NadiName(nadiB));

    for (const KootaScore& k : a.kootas) a.total += k.points;
    AddDoshaNotes(groom, bride, a);
    return a;
}

bool IsManglikHouse(int house) {
    return house == 1 || house == 2 || house == 4 || house == 7 || house == 8 || house == 12;
}

// Houses are whole-sign counts of integer sign numbers, with 1 the ascendant's own sign.
// Cancellations are gathered only once the ascendant count makes the chart Manglik, so a
// non-Manglik finding has an empty list. Several rules can hold at once, and each adds its own
// sentence.
ManglikFinding ComputeManglik(const BodyArray& positions) {
    ManglikFinding f;
    const int mars = positions[kMars] / 1800;
    const int asc = positions[kAscendant] / 1800;
    const int jupiter = positions[kJupiter] / 1800;
    f.marsHouse = SignCount(asc, mars);
    f.marsHouseFromMoon = SignCount(positions[kMoon] / 1800, mars);
    f.marsHouseFromVenus = SignCount(positions[kVenus] / 1800, mars);
    f.manglik = IsManglikHouse(f.marsHouse);
    if (!f.manglik) return f;

    auto add = [&f](std::string text) { f.cancellations.push_back(std::move(text)); };
    // Signs 0 (Aries) and 7 (Scorpio).
    if (mars == 0 || mars == 7) add("Mars is in its own sign, " + SignName(mars) + ".");
    if (mars == 9) add("Mars is exalted, in Capricorn.");
    // Jupiter with Mars, or looking at it with its 5th, 7th or 9th sign aspect.
    const int fromJupiter = SignCount(jupiter, mars);
    // Counts Mars from Jupiter: Jupiter in Aries with Mars in Leo gives SignCount(0, 4) = 5.
    if (fromJupiter == 1) add("Jupiter is in the sign of Mars.");
    if (fromJupiter == 5 || fromJupiter == 7 || fromJupiter == 9) {
        add("Jupiter aspects Mars (Mars is " + std::to_string(fromJupiter) + " signs from Jupiter).");
    }
    // Mars is a yogakaraka for these ascendants.
    if (asc == 3 || asc == 4) add("The ascendant is " + SignName(asc) + ", for which Mars is a yogakaraka.");
    // The signs in which Mars is said to lose the dosha in particular houses
    // (Mars in the 4th in Aries or Scorpio, and in the 7th in Capricorn, are
    // its own and exaltation signs, said above).
    struct HouseSigns {
        int house;
        int signA;
        int signB;  // -1: none
    };
    // House 2 in Gemini or Virgo, 7 in Cancer, 8 in Sagittarius or Pisces, 12 in Taurus or Libra;
    // a signB of -1 never equals a sign 0..11.
    constexpr HouseSigns kHouseSigns[] = {{2, 2, 5}, {7, 3, -1}, {8, 8, 11}, {12, 1, 6}};
    for (const HouseSigns& h : kHouseSigns) {
        if (f.marsHouse == h.house && (mars == h.signA || mars == h.signB)) {
            add("Mars is in house " + std::to_string(h.house) + " in " + SignName(mars) + ".");
        }
    }
    return f;
}

namespace {

// The ascendant sentence is always written, while the Moon and Venus counts appear only when they
// fall in a Manglik house. Cancellations exist only for Manglik charts, so a non-Manglik chart
// gets no "cancelled" lines.
void AddManglikNotes(const char* who, const ManglikFinding& f, std::vector<std::string>& notes) {
    const std::string head = std::string(who) + ": ";
    notes.push_back(head + "Mars in house " + std::to_string(f.marsHouse) +
                    " from the ascendant: " + (f.manglik ? "Manglik." : "not Manglik."));
    if (IsManglikHouse(f.marsHouseFromMoon)) {
        notes.push_back(head + "Mars in house " + std::to_string(f.marsHouseFromMoon) +
                        " from the Moon, a Manglik house when counted from the Moon.");
    }
    if (IsManglikHouse(f.marsHouseFromVenus)) {
        notes.push_back(head + "Mars in house " + std::to_string(f.marsHouseFromVenus) +
                        " from Venus, a Manglik house when counted from Venus.");
    }
    for (const std::string& c : f.cancellations) {
        std::string note = head;
        note += "commonly held cancelled: ";
        note += c;
        notes.push_back(std::move(note));
    }
}

}  // namespace

// The Moon is read from index 2 of each chart. The settings line comes from the groom's chart
// only. The joint Manglik note follows both charts' own notes.
MatchResult ComputeMatch(const ChartRecord& groom, const ChartRecord& bride) {
    MatchResult m;
    m.groomMoon = MatchMoonAt(groom.positions[kMoon]);
    m.brideMoon = MatchMoonAt(bride.positions[kMoon]);
    m.ashtakoota = ComputeAshtakoota(m.groomMoon, m.brideMoon);
    m.first = ComputeManglik(groom.positions);
    m.second = ComputeManglik(bride.positions);
    AddManglikNotes("Groom", m.first, m.manglikNotes);
    AddManglikNotes("Bride", m.second, m.manglikNotes);
    if (m.first.manglik && m.second.manglik) {
        m.manglikNotes.push_back("Both charts are Manglik: the doshas are commonly held to cancel each other.");
    }
    m.settings = MatchSettingsText(groom);
    return m;
}

// Degrees within the sign are arcMinutes % 1800 / 60. For 5000 the remainder is 1400, printed
// 23°20', in Gemini, nakshatra 6, with pada 1 printed as 2.
std::string MoonText(const MatchMoon& moon) {
    char degrees[16];
    std::snprintf(degrees, sizeof degrees, "%d°%02d'", moon.arcMinutes % 1800 / 60, moon.arcMinutes % 60);
    return SignName(moon.sign) + " " + degrees + ", " + NakshatraText(moon.nakshatra) + " pada " +
           std::to_string(moon.pada + 1);
}

// %g drops trailing zeros, so 6.0 prints "6" and 0.5 prints "0.5".
std::string PointsText(double points) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%g", points);
    return buffer;
}

// Every table row uses the same format so the columns line up, and a class wider than its column
// widens only that row. The notes block prints only when there are notes; the Manglik section
// always prints.
std::string MatchText(const MatchResult& match, const std::string& groomName, const std::string& brideName) {
    const Ashtakoota& a = match.ashtakoota;
    std::string out;
    out += "Compatibility (Ashtakoota)\n";
    if (!match.settings.empty()) out += match.settings + "\n";
    out += "Groom: " + groomName + ", Moon " + MoonText(match.groomMoon) + "\n";
    out += "Bride: " + brideName + ", Moon " + MoonText(match.brideMoon) + "\n\n";
    char line[160];
    std::snprintf(line, sizeof line, "%-13s %-12s %-12s %6s %4s\n", "Koota", "Groom", "Bride", "Points", "Max");
    out += line;
    for (const KootaScore& k : a.kootas) {
        std::snprintf(line, sizeof line, "%-13s %-12s %-12s %6s %4s\n", k.name.c_str(), k.groom.c_str(),
                      k.bride.c_str(), PointsText(k.points).c_str(), PointsText(k.max).c_str());
        out += line;
    }
    std::snprintf(line, sizeof line, "%-13s %-12s %-12s %6s %4s\n", "Total", "", "", PointsText(a.total).c_str(),
                  PointsText(kAshtakootaMax).c_str());
    out += line;
    if (!a.notes.empty()) {
        out += "\nNotes (not applied to the points):\n";
        for (const std::string& note : a.notes) out += "  " + note + "\n";
    }
    out += "\nManglik (Kuja) dosha:\n";
    out += std::string("  Groom: ") + (match.first.manglik ? "yes" : "no") + "\n";
    out += std::string("  Bride: ") + (match.second.manglik ? "yes" : "no") + "\n";
    for (const std::string& note : match.manglikNotes) out += "  " + note + "\n";
    return out;
}

}  // namespace vantaro
