#pragma once

// Marriage compatibility of two charts: the eight kootas of the North Indian
// Ashtakoota (36 points) from the two sidereal Moons, and the Manglik (Kuja)
// dosha of each chart.  The first chart is the groom's, the second the
// bride's.  The commonly quoted exceptions (cancellations of the Nadi and
// Bhakoot doshas, and of the Manglik dosha) are reported as notes; they never
// change the points or the findings, which stay the plain rules' results.

#include <array>
#include <string>
#include <vector>

#include "chart/chart_record.h"

namespace vantaro {

inline constexpr int kKootaCount = 8;
inline constexpr double kAshtakootaMax = 36.0;

// The kootas in their usual order; the value is the index in
// Ashtakoota::kootas.
enum Koota : int {
    kVarna = 0,
    kVashya = 1,
    kTara = 2,
    kYoni = 3,
    kGrahaMaitri = 4,
    kGana = 5,
    kBhakoot = 6,
    kNadi = 7,
};

// The name ("Varna" .. "Nadi") and the maximum points (1 .. 8) of koota
// 0..7.
const char* KootaName(int koota);
double KootaMax(int koota);

// The Moon of one partner: sidereal longitude in arc-minutes 0..21599, and
// what the kootas read of it.
struct MatchMoon {
    int arcMinutes = 0;  // 0..21599
    int sign = 0;        // 0 Aries .. 11 Pisces
    int nakshatra = 0;   // 0 Ashwini .. 26 Revati
    int pada = 0;        // quarter of the nakshatra, 0..3
};
MatchMoon MatchMoonAt(int arcMinutes);

// One koota: points (multiples of 0.5) out of its maximum, and the class of
// each partner the table was read with ("Kshatriya", "Deva", "Horse", a
// Tara count "4", a lord "Mars", a sign count "6/8").
struct KootaScore {
    std::string name;  // "Varna", "Vashya", "Tara", "Yoni", "Graha Maitri", "Gana", "Bhakoot", "Nadi"
    double points = 0.0;
    double max = 0.0;
    std::string groom;  // the groom's class
    std::string bride;  // the bride's class
};

struct Ashtakoota {
    std::array<KootaScore, kKootaCount> kootas;
    double total = 0.0;  // sum of the points, 0..36
    // The commonly quoted cancellations of a Nadi or Bhakoot dosha that hold
    // for this pair, as sentences; not applied to the points.
    std::vector<std::string> notes;
};

// The eight kootas of a groom's and a bride's Moon.
Ashtakoota ComputeAshtakoota(const MatchMoon& groom, const MatchMoon& bride);

// The tables, exposed for tests and the help page.  Signs 0..11 from Aries,
// nakshatras 0..26 from Ashwini.
int VarnaRank(int sign);                      // 4 Brahmin, 3 Kshatriya, 2 Vaishya, 1 Shudra
int VashyaClass(int arcMinutes);              // 0 Chatushpada, 1 Manava, 2 Jalachara, 3 Vanachara, 4 Keeta
int YoniAnimal(int nakshatra);                // 0 Horse .. 13 Lion
double YoniPoints(int animalA, int animalB);  // 0..4, symmetric
int GanaOf(int nakshatra);                    // 0 Deva, 1 Manushya, 2 Rakshasa
int NadiOf(int nakshatra);                    // 0 Adi, 1 Madhya, 2 Antya
// Graha Maitri points of the lords (bodies 1..7) of the two Moon signs.
double MaitriPoints(int lordA, int lordB);

const char* YoniAnimalName(int animal);
const char* GanaName(int gana);
const char* NadiName(int nadi);
const char* VarnaName(int rank);
const char* VashyaName(int vashyaClass);

// The Manglik (Kuja) dosha of one chart: Mars in house 1, 2, 4, 7, 8 or 12
// counted by whole signs from the ascendant.  The same count from the Moon
// and from Venus is reported too (many match-makers read all three), but the
// finding is the ascendant's.
struct ManglikFinding {
    bool manglik = false;  // Mars in 1, 2, 4, 7, 8 or 12 from the ascendant
    int marsHouse = 0;     // 1..12 from the ascendant
    int marsHouseFromMoon = 0;
    int marsHouseFromVenus = 0;
    // The common cancellation rules that hold for this chart, as sentences;
    // empty when none holds.  Not applied to `manglik`.
    std::vector<std::string> cancellations;
};

// `positions` as the chart record holds them: [0] the ascendant, [2] the
// Moon, [3] Mars, [5] Jupiter, [6] Venus, arc-minutes 0..21599.
ManglikFinding ComputeManglik(const BodyArray& positions);

// Whether a house number 1..12 is one of the Manglik houses.
bool IsManglikHouse(int house);

// The whole match of two computed charts, the first the groom's.
struct MatchResult {
    MatchMoon groomMoon;
    MatchMoon brideMoon;
    Ashtakoota ashtakoota;
    ManglikFinding first;
    ManglikFinding second;
    // The Manglik findings of both charts and their cancellations, as
    // sentences ("Groom: Mars in house 7 from the ascendant: Manglik.").
    std::vector<std::string> manglikNotes;
    // The ayanamsha and ephemeris both charts are cast with, as the printed
    // form and the text name them: "Lahiri ayanamsha, classic ephemeris".
    std::string settings;
};
MatchResult ComputeMatch(const ChartRecord& groom, const ChartRecord& bride);

// The result as a plain text table, lines ending in '\n': the ayanamsha and
// ephemeris line, the two charts' names and Moons, the eight kootas with the classes, points and maxima,
// the total, the notes and the Manglik findings.
std::string MatchText(const MatchResult& match, const std::string& groomName, const std::string& brideName);

// "Lahiri ayanamsha, classic ephemeris": the settings a chart is cast with.
std::string MatchSettingsText(const ChartRecord& chart);

// A Moon as "Ari 12°05', Aswini pada 4".
std::string MoonText(const MatchMoon& moon);

// Points as the tables print them: "1.5", "6", "0.5".
std::string PointsText(double points);

}  // namespace vantaro
