#include "analysis/systems_approach.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "analysis/aspect_calculator.h"
#include "engine/chart_engine.h"
#include "test_charts.h"

namespace vantaro {
namespace {

using namespace testing;  // At and the sign numbers

struct Analysis {
    BodyArray status{};
    SaRecord record{};
    HouseAfflictionMasks masks{};
    int cell(int row, int planet) const { return record[row][planet - 1]; }
};

Analysis Analyse(const BodyArray& positions, bool node7th) {
    const AspectCalculator calculator(node7th);
    AspectMatrix aspects{};
    HouseAspectTable houseAspects{};
    calculator.computeAspectMatrix(positions, positions, aspects);
    calculator.computeHouseAspects(positions, positions[kAscendant], houseAspects);
    Analysis a;
    SystemsApproach().analyse(positions, a.status, aspects, houseAspects, a.record, a.masks);
    return a;
}

using Placements = std::initializer_list<std::pair<int, int32_t>>;

BodyArray With(BodyArray positions, Placements changes) {
    for (const auto& [body, arcMin] : changes) positions[body] = arcMin;
    return positions;
}

// Aries rising at 10 degrees; the functional malefics are Mercury, Rahu and
// Ketu (the most malefic).  Every planet stands away from the MEP degree, out
// of the 6th, 8th and 12th houses, out of infancy and old age, undebilitated
// in sign and navamsha, and no FM comes within 2 degrees of an aspect: the
// analysis finds nothing.
BodyArray QuietAries() {
    return BodyArray{At(kAries, 10),       At(kLeo, 17),      At(kCapricorn, 17), At(kGemini, 20), At(kLibra, 16),
                     At(kSagittarius, 20), At(kAquarius, 20), At(kTaurus, 20),    At(kCancer, 24), At(kCapricorn, 24)};
}

// Virgo rising at 10 degrees; functional malefics Sun, Mars (the most
// malefic), Saturn, Rahu and Ketu.
BodyArray QuietVirgo() {
    return BodyArray{At(kVirgo, 10),       At(kCancer, 17),    At(kCapricorn, 12), At(kGemini, 22), At(kLibra, 20),
                     At(kSagittarius, 20), At(kCapricorn, 20), At(kPisces, 16),    At(kCancer, 24), At(kCapricorn, 24)};
}

// Taurus rising at 10 degrees; functional malefics Mars, Jupiter (the most
// malefic), Venus, Rahu and Ketu.
BodyArray QuietTaurus() {
    return BodyArray{At(kTaurus, 10), At(kLeo, 17),    At(kCapricorn, 17), At(kGemini, 22), At(kVirgo, 18),
                     At(kGemini, 17), At(kCancer, 20), At(kTaurus, 20),    At(kCancer, 24), At(kCapricorn, 24)};
}

TEST(SystemsApproachTest, QuietChartsFindNothingButTheMalefics) {
    struct Row {
        const char* name;
        BodyArray positions;
        BodyArray status;
    };
    const Row rows[] = {
        {"Aries rising", QuietAries(), {0, 2, 2, 2, 3, 2, 2, 2, 3, 3}},
        {"Virgo rising", QuietVirgo(), {0, 3, 2, 3, 2, 2, 2, 3, 3, 3}},
        {"Taurus rising", QuietTaurus(), {0, 2, 2, 3, 2, 3, 3, 2, 3, 3}},
    };
    for (const Row& row : rows) {
        const Analysis a = Analyse(row.positions, false);
        EXPECT_EQ(a.status, row.status) << row.name;
        EXPECT_EQ(a.record, SaRecord{}) << row.name;
        EXPECT_EQ(a.masks, HouseAfflictionMasks{}) << row.name;
    }
}

TEST(SystemsApproachTest, FunctionalMaleficsAndMostMaleficByAscendant) {
    // Bits 1..7 of the planets whose mooltrikona sign rules the 6th, 8th or
    // 12th house; Rahu and Ketu are always added.
    struct Row {
        int ascSign;
        unsigned fmPlanets;  // bit p for planet p
        int mostMalefic;
    };
    const Row rows[] = {
        {kAries, 1u << kMercury, kKetu},
        {kTaurus, 1u << kMars | 1u << kJupiter | 1u << kVenus, kJupiter},
        {kGemini, 0u, kKetu},
        {kCancer, 1u << kJupiter | 1u << kSaturn, kSaturn},
        {kLeo, 1u << kMoon, kMoon},
        {kVirgo, 1u << kSun | 1u << kMars | 1u << kSaturn, kMars},
        {kLibra, 1u << kMercury, kMercury},
        {kScorpio, 1u << kMars | 1u << kVenus, kVenus},
        {kSagittarius, 1u << kMoon, kMoon},
        {kCapricorn, 1u << kSun | 1u << kJupiter, kSun},
        {kAquarius, 1u << kMoon | 1u << kMercury, kMars},
        {kPisces, 1u << kSun | 1u << kVenus | 1u << kSaturn, kVenus},
    };
    for (const Row& row : rows) {
        BodyArray positions{};
        positions[kAscendant] = At(row.ascSign, 12);
        const unsigned fm = row.fmPlanets | 1u << kRahu | 1u << kKetu;
        for (int p = 1; p <= 9; ++p) {
            EXPECT_EQ(SystemsApproach::isFunctionalMalefic(positions, p), (fm >> p & 1u) != 0)
                << "ascendant sign " << row.ascSign << ", planet " << p;
            EXPECT_EQ(SystemsApproach::isMostMalefic(positions, p), p == row.mostMalefic)
                << "ascendant sign " << row.ascSign << ", planet " << p;
        }
    }
}

TEST(SystemsApproachTest, RahuAndKetuAreAlwaysMalefic) {
    for (int asc = 0; asc < 12; ++asc) {
        BodyArray positions = QuietAries();
        positions[kAscendant] = At(asc, 3);
        const Analysis a = Analyse(positions, true);
        EXPECT_EQ(a.status[kRahu], kStatusMalefic) << asc;
        EXPECT_EQ(a.status[kKetu], kStatusMalefic) << asc;
        EXPECT_EQ(a.status[kAscendant], kStatusNone) << asc;
    }
}

TEST(SystemsApproachTest, MaleficHousePlacement) {
    struct Row {
        const char* name;
        int planet;
        int32_t arcMin;
        int placement;
    };
    // Taurus rising: the 6th is Libra, the 8th Sagittarius, the 12th Aries.
    const Row rows[] = {
        {"Venus in its mooltrikona Libra, the 6th", kVenus, At(kLibra, 20), 2},
        {"Sun in Libra, the 6th", kSun, At(kLibra, 20), 1},
        {"Jupiter in Sagittarius, the 8th", kJupiter, At(kSagittarius, 1), 2},
        {"Rahu in Aries, the 12th", kRahu, At(kAries, 5), 1},
        {"Mars in Leo, the 4th", kMars, At(kLeo, 5), 0},
    };
    for (const Row& row : rows) {
        const BodyArray positions = With(QuietTaurus(), {{row.planet, row.arcMin}});
        EXPECT_EQ(SystemsApproach::maleficHousePlacement(positions, row.planet), row.placement) << row.name;
    }
}

TEST(SystemsApproachTest, CombustionPercent) {
    struct Row {
        const char* name;
        int planet;
        int32_t sun;
        int32_t planetArcMin;
        int percent;
    };
    const Row rows[] = {
        {"Moon on the Sun", kMoon, At(kLeo, 10), At(kLeo, 10), 100},
        {"Moon 11d59m ahead", kMoon, At(kLeo, 10), At(kLeo, 21, 59), 8},
        {"Moon at its orb of 12 degrees", kMoon, At(kLeo, 10), At(kLeo, 22), 0},
        {"Mars 16d59m behind", kMars, At(kLeo, 10), At(kCancer, 23, 1), 5},
        {"Saturn 7 degrees behind", kSaturn, At(kLeo, 10), At(kLeo, 3), 53},
        {"Venus across Aries 0", kVenus, At(kPisces, 29, 30), At(kAries, 0, 20), 100},
        {"the Sun itself", kSun, At(kLeo, 10), At(kLeo, 10), 0},
        {"Rahu on the Sun", kRahu, At(kLeo, 10), At(kLeo, 10), 0},
    };
    for (const Row& row : rows) {
        BodyArray positions = QuietAries();
        positions[kSun] = row.sun;
        if (row.planet != kSun) positions[row.planet] = row.planetArcMin;
        EXPECT_EQ(SystemsApproach::combustPercent(positions, row.planet), row.percent) << row.name;
    }
}

TEST(SystemsApproachTest, InfancyAndOldAgeAtTheSignEdges) {
    struct Row {
        int degree;
        int minute;
        int infancy;
        int oldAge;
    };
    const Row rows[] = {
        {0, 0, 100, 0}, {4, 57, 1, 0}, {4, 58, 0, 0}, {4, 59, 0, 0},   {5, 0, 0, 0},
        {25, 0, 0, 0},  {25, 2, 0, 0}, {25, 3, 0, 1}, {29, 59, 0, 99},
    };
    for (const Row& row : rows) {
        const Analysis a = Analyse(With(QuietAries(), {{kJupiter, At(kSagittarius, row.degree, row.minute)}}), false);
        EXPECT_EQ(a.cell(kSaInfancy, kJupiter), row.infancy) << row.degree << "d" << row.minute << "m";
        EXPECT_EQ(a.cell(kSaOldAge, kJupiter), row.oldAge) << row.degree << "d" << row.minute << "m";
    }
    // Rahu and Ketu have neither.
    const Analysis nodes = Analyse(With(QuietAries(), {{kRahu, At(kCancer, 1)}, {kKetu, At(kCapricorn, 1)}}), false);
    EXPECT_EQ(nodes.cell(kSaInfancy, kRahu), 0);
    EXPECT_EQ(nodes.cell(kSaInfancy, kKetu), 0);
}

TEST(SystemsApproachTest, OldAgeCellAt29d59mIs99) {
    const Analysis a = Analyse(With(QuietAries(), {{kJupiter, At(kSagittarius, 29, 59)}}), false);
    EXPECT_EQ(a.cell(kSaOldAge, kJupiter), 99);
}

TEST(SystemsApproachTest, MoonBrightness) {
    struct Row {
        const char* name;
        int32_t moonFromSun;  // arc-minutes, signed
        int cell;
    };
    const Row rows[] = {
        {"on the Sun", 0, 100},        {"36 degrees ahead", 2160, 50}, {"71d59m ahead", 4319, 1},
        {"72 degrees ahead", 4320, 0}, {"71d59m behind", -4319, 1},    {"72 degrees behind", -4320, 0},
        {"opposite", 10800, 0},
    };
    for (const Row& row : rows) {
        const BodyArray base = QuietAries();
        const int32_t moon = (base[kSun] + row.moonFromSun + kCircleArcMinutes) % kCircleArcMinutes;
        const Analysis a = Analyse(With(base, {{kMoon, moon}}), false);
        EXPECT_EQ(a.cell(kSaMoonNotBright, kMoon), row.cell) << row.name;
    }
}

TEST(SystemsApproachTest, DebilitationInSignAndNavamsha) {
    // Saturn in Aries 20 (debilitated); Mars at Aries 12 stands in the Cancer
    // navamsha (its debilitation sign).
    const Analysis a = Analyse(With(QuietAries(), {{kSaturn, At(kAries, 20)}, {kMars, At(kAries, 12)}}), false);
    EXPECT_EQ(a.cell(kSaDebilitated, kSaturn), 1);
    EXPECT_EQ(a.cell(kSaDebNavamsha, kSaturn), 0);
    EXPECT_EQ(a.cell(kSaDebilitated, kMars), 0);
    EXPECT_EQ(a.cell(kSaDebNavamsha, kMars), 1);
    EXPECT_EQ(a.status[kSaturn], kStatusWeak);
    EXPECT_EQ(a.status[kMars], kStatusWeak);
}

TEST(SystemsApproachTest, AfflictionCodesOfPlanets) {
    struct Row {
        const char* name;
        Placements changes;
        bool node7th;
        int planet;
        int code;
    };
    const Row rows[] = {
        {"an ordinary FM 1d30m from the exact aspect gives 0", {{kJupiter, At(kAries, 17, 30)}}, false, kJupiter, 0},
        {"an ordinary FM 0d59m from the exact aspect gives 1", {{kJupiter, At(kAries, 16, 59)}}, false, kJupiter, 1},
        {"the most malefic planet (Ketu) by its 9th aspect gives 21",
         {{kKetu, At(kAries, 18, 30)}, {kRahu, At(kLibra, 18, 30)}},
         false,
         kJupiter,
         21},
        {"an FM in the 8th house gives 22",
         {{kMercury, At(kScorpio, 16)}, {kSaturn, At(kTaurus, 17, 30)}},
         false,
         kSaturn,
         22},
        {"Rahu in conjunction gives 23",
         {{kRahu, At(kSagittarius, 21, 30)}, {kKetu, At(kGemini, 21, 30)}},
         false,
         kJupiter,
         23},
        {"two FMs within 2 degrees give 25",
         {{kJupiter, At(kAries, 17, 30)}, {kRahu, At(kAries, 18, 30)}, {kKetu, At(kLibra, 18, 30)}},
         false,
         kJupiter,
         25},
        {"an afflicted FM gives 24, found in the second pass",
         {{kRahu, At(kCancer, 16)},
          {kKetu, At(kCapricorn, 16)},
          {kMercury, At(kCapricorn, 16, 30)},
          {kMoon, At(kScorpio, 17, 30)}},
         false,
         kMoon,
         24},
        {"Ketu on Saturn is never code 1",
         {{kKetu, At(kTaurus, 20, 30)}, {kRahu, At(kScorpio, 20, 30)}},
         false,
         kSaturn,
         23},
        {"node7th off: the nodes leave each other alone",
         {{kRahu, At(kScorpio, 24)}, {kKetu, At(kTaurus, 24)}},
         false,
         kRahu,
         0},
        {"node7th on: Rahu opposite the most malefic Ketu gives 21, never 1",
         {{kRahu, At(kScorpio, 24)}, {kKetu, At(kTaurus, 24)}},
         true,
         kRahu,
         21},
        {"node7th on: Ketu opposite Rahu in the 8th gives 22, never 1",
         {{kRahu, At(kScorpio, 24)}, {kKetu, At(kTaurus, 24)}},
         true,
         kKetu,
         22},
        {"node7th on: the opposition counts towards 25",
         {{kRahu, At(kScorpio, 24)}, {kKetu, At(kTaurus, 24)}, {kMercury, At(kTaurus, 23)}},
         true,
         kRahu,
         25},
    };
    for (const Row& row : rows) {
        const Analysis a = Analyse(With(QuietAries(), row.changes), row.node7th);
        EXPECT_EQ(a.cell(kSaConjAspByFm, row.planet), row.code) << row.name;
    }
}

TEST(SystemsApproachTest, OrbOneFmsOnAMep) {
    // Virgo rising: the Sun (an ordinary FM) 1d30m past the MEP of the 1st.
    const BodyArray single = With(QuietVirgo(), {{kSun, At(kVirgo, 11, 30)}});
    EXPECT_EQ(Analyse(single, false).masks[0], 0) << "one ordinary FM at orb 1 leaves the MEP clear";
    // Saturn's 7th aspect reaches the same MEP at orb 1 too.
    const BodyArray both = With(single, {{kSaturn, At(kPisces, 8, 30)}});
    const Analysis a = Analyse(both, false);
    EXPECT_EQ(a.masks[0], (1u << (kSun - 1)) | (1u << (kSaturn - 1)));
    EXPECT_EQ(a.cell(kSaAfflictedMep, kSun), 5) << "the Sun stands in the 1st";
}

TEST(SystemsApproachTest, OwnMooltrikonaFmOnItsMepWithAnotherFm) {
    // Taurus rising: Venus in its mooltrikona Libra (the 6th) exactly on the
    // MEP; Mars's 8th aspect from Pisces also falls exactly on it.
    const BodyArray positions = With(QuietTaurus(), {{kVenus, At(kLibra, 10)}, {kMars, At(kPisces, 10)}});
    const Analysis a = Analyse(positions, false);
    EXPECT_EQ(a.cell(kSaMaleficHouse, kVenus), 2);
    EXPECT_EQ(a.masks[5], 1u << (kMars - 1)) << "Venus's own bit is removed";
    // Step by step: the house MEP leaves Venus's cell at 0, then its
    // mooltrikona MEP (the same house) is still afflicted by Mars: 7.
    EXPECT_EQ(a.cell(kSaAfflictedMep, kVenus), 7);
    EXPECT_EQ(a.status[kVenus], kStatusMalefic);

    // Alone on its MEP it afflicts nothing.
    const Analysis alone = Analyse(With(QuietTaurus(), {{kVenus, At(kLibra, 10)}}), false);
    EXPECT_EQ(alone.masks[5], 0);
    EXPECT_EQ(alone.cell(kSaAfflictedMep, kVenus), 0);
}

TEST(SystemsApproachTest, FmLeavesItsOwnMooltrikonaMepButTheOccupantWasMarkedFirst) {
    // Taurus rising: Mars in Libra aspects the MEP of Aries (the 12th, its
    // mooltrikona house) by the 7th; the Sun stands in Aries.
    const Analysis a = Analyse(With(QuietTaurus(), {{kMars, At(kLibra, 10)}, {kSun, At(kAries, 20)}}), false);
    EXPECT_EQ(a.masks[11], 0);
    EXPECT_EQ(a.masks[5], 1u << (kMars - 1));
    EXPECT_EQ(a.cell(kSaAfflictedMep, kSun), 5);
}

TEST(SystemsApproachTest, WeaknessPassesAlongDispositorChains) {
    // Saturn debilitated in Aries; Venus in Aquarius (Saturn's mooltrikona),
    // Mars in Libra (Venus's), the Sun in Aries (Mars's): the Sun is reached
    // only in the third sweep.
    const BodyArray positions = With(QuietAries(),
                                     {{kSaturn, At(kAries, 20)}, {kMars, At(kLibra, 20)}, {kSun, At(kAries, 24)}});
    const Analysis a = Analyse(positions, false);
    EXPECT_EQ(a.cell(kSaWeakDispositor, kVenus), 1);
    EXPECT_EQ(a.cell(kSaWeakDispositor, kMars), 1);
    EXPECT_EQ(a.cell(kSaWeakDispositor, kSun), 1);
    EXPECT_EQ(a.cell(kSaWeakDispositor, kJupiter), 0) << "Jupiter in its own sign";
    EXPECT_EQ(a.status[kSun], kStatusWeak);
}

TEST(SystemsApproachTest, OwnMooltrikonaInTheSixthDoesNotWeakenDispositees) {
    // Taurus rising: Venus in Libra (the 6th), the Moon with it.
    const BodyArray positions = With(QuietTaurus(), {{kVenus, At(kLibra, 20)}, {kMoon, At(kLibra, 23)}});
    EXPECT_EQ(Analyse(positions, false).cell(kSaWeakDispositor, kMoon), 0);
    // In infancy Venus is weak, and the Moon with it.
    const BodyArray infant = With(positions, {{kVenus, At(kLibra, 0, 30)}});
    EXPECT_EQ(Analyse(infant, false).cell(kSaWeakDispositor, kMoon), 1);
}

TEST(SystemsApproachTest, CombustBeneficHasCombustStatus) {
    // Jupiter 5 degrees from the Sun: 54% combust, nothing else.
    const Analysis a = Analyse(With(QuietAries(), {{kJupiter, At(kLeo, 22)}}), false);
    EXPECT_EQ(a.cell(kSaCombust, kJupiter), 54);
    EXPECT_EQ(a.status[kJupiter], kStatusCombust);
    // A combust FM stays malefic.
    const Analysis fm = Analyse(With(QuietAries(), {{kMercury, At(kLeo, 22)}}), false);
    EXPECT_EQ(fm.status[kMercury], kStatusMalefic);
}

TEST(SystemsApproachTest, EveryRunStartsAfresh) {
    const BodyArray first = With(QuietAries(), {{kSaturn, At(kAries, 20)}, {kJupiter, At(kAries, 16, 59)}});
    const Analysis expected = Analyse(QuietVirgo(), true);

    const AspectCalculator calculator(true);
    AspectMatrix aspects{};
    HouseAspectTable houseAspects{};
    Analysis reused = Analyse(first, true);
    const BodyArray virgo = QuietVirgo();
    calculator.computeAspectMatrix(virgo, virgo, aspects);
    calculator.computeHouseAspects(virgo, virgo[kAscendant], houseAspects);
    SystemsApproach().analyse(virgo, reused.status, aspects, houseAspects, reused.record, reused.masks);
    EXPECT_EQ(reused.status, expected.status);
    EXPECT_EQ(reused.record, expected.record);
    EXPECT_EQ(reused.masks, expected.masks);
}

}  // namespace
}  // namespace vantaro
