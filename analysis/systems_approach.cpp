#include "analysis/systems_approach.h"

#include <cstdlib>

#include "analysis/aspect_calculator.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

constexpr int kSignArcMin = 1800;
constexpr int kNavamshaArcMin = 200;

// Per planet 1..9 (index 0 unused); signs 0..11, -1 for none.
constexpr int kMooltrikonaSign[10] = {-1, 4, 3, 0, 5, 8, 6, 10, -1, -1};
constexpr int kDebilitationSign[10] = {-1, 6, 7, 3, 11, 9, 5, 0, 7, 1};
constexpr int kCombustionOrbDeg[10] = {0, 0, 12, 17, 14, 11, 10, 15, 0, 0};
// Per sign Aries..Pisces.
constexpr int kMooltrikonaPlanet[12] = {3, 0, 0, 2, 1, 4, 6, 0, 5, 0, 7, 0};
constexpr int kMostMalefic[12] = {9, 5, 9, 7, 2, 3, 4, 6, 2, 1, 3, 6};
constexpr int kSignLord[12] = {3, 6, 4, 2, 1, 4, 6, 3, 5, 7, 7, 5};

int SignOf(int32_t arcMin) { return arcMin / kSignArcMin; }

// Whole-sign house 0..11 of a sign counted from the ascendant sign.
int HouseOfSign(int sign, int ascSign) { return (sign - ascSign + 12) % 12; }

bool IsNode(int planet) { return planet == kRahu || planet == kKetu; }

// A cell of the MEP table that holds an aspect with this orb in whole degrees.
bool HasOrb(int16_t cell, int orb) { return cell != kNoAspect && cell % 5 == orb; }

uint32_t Bit(int planet) { return uint32_t{1} << (planet - 1); }

}  // namespace

int MooltrikonaSign(int planet) { return kMooltrikonaSign[planet]; }
int SignLord(int sign) { return kSignLord[sign]; }

bool SystemsApproach::isFunctionalMalefic(const BodyArray& positions, int planet) {
    if (IsNode(planet)) return true;
    const int a = SignOf(positions[kAscendant]);
    return planet == kMooltrikonaPlanet[(a + 5) % 12] || planet == kMooltrikonaPlanet[(a + 7) % 12] ||
           planet == kMooltrikonaPlanet[(a + 11) % 12];
}

int SystemsApproach::maleficHousePlacement(const BodyArray& positions, int planet) {
    const int sign = SignOf(positions[planet]);
    const int h = HouseOfSign(sign, SignOf(positions[kAscendant]));
    if (h != 5 && h != 7 && h != 11) return 0;
    return kMooltrikonaPlanet[sign] == planet ? 2 : 1;
}

bool SystemsApproach::isMostMalefic(const BodyArray& positions, int planet) {
    return planet == kMostMalefic[SignOf(positions[kAscendant])];
}

int SystemsApproach::combustPercent(const BodyArray& positions, int planet) {
    const int orb = kCombustionOrbDeg[planet];
    if (orb == 0) return 0;
    int32_t s = (positions[planet] - positions[kSun]) % kCircleArcMinutes;
    if (s < 0) s += kCircleArcMinutes;
    if (s > 10800) s = kCircleArcMinutes - s;
    const int d = s / 60;
    if (d >= orb) return 0;
    return static_cast<int>(100.0 * (1.0 - static_cast<double>(d) / orb));
}

void SystemsApproach::analyse(const BodyArray& positions, BodyArray& status, const AspectMatrix& aspects,
                              const HouseAspectTable& houseAspects, SaRecord& record,
                              HouseAfflictionMasks& masks) const {
    // 1. Working masks of the house MEPs, local to this run, and a clear record.
    uint32_t A[12] = {};
    for (auto& row : record) row.fill(0);
    auto cell = [&record](int row, int planet) -> int8_t& { return record[row][planet - 1]; };

    const int ascSign = SignOf(positions[kAscendant]);
    bool fm[10] = {};
    int placement[10] = {};
    for (int p = 1; p <= 9; ++p) {
        fm[p] = isFunctionalMalefic(positions, p);
        placement[p] = maleficHousePlacement(positions, p);
    }
    const int mostMalefic = kMostMalefic[ascSign];

    // 2-4. Combustion, malefic-house placement, debilitation.
    for (int p = kMoon; p <= kSaturn; ++p) cell(kSaCombust, p) = static_cast<int8_t>(combustPercent(positions, p));
    for (int p = 1; p <= 9; ++p) {
        cell(kSaMaleficHouse, p) = static_cast<int8_t>(placement[p]);
        if (SignOf(positions[p]) == kDebilitationSign[p]) cell(kSaDebilitated, p) = 1;
    }

    // 5. Infancy in the first 5 degrees of a sign, old age in the last 5.
    for (int p = 1; p <= kSaturn; ++p) {
        const int d = positions[p] % kSignArcMin;
        if (d < 300) cell(kSaInfancy, p) = static_cast<int8_t>((300 - d) / 3);
        if (d > 1500) cell(kSaOldAge, p) = static_cast<int8_t>((d - 1500) / 3);
    }

    // 6. Debilitated in the navamsha: the navamsha sign of a longitude is its
    // 3 deg 20 min part counted from Aries, taken round the signs.
    for (int p = 1; p <= 9; ++p) {
        if ((positions[p] / kNavamshaArcMin) % 12 == kDebilitationSign[p]) cell(kSaDebNavamsha, p) = 1;
    }

    // 7. The Moon is dim within 72 degrees of the Sun.
    {
        int32_t e = (positions[kMoon] - positions[kSun]) % kCircleArcMinutes;
        if (e < 0) e += kCircleArcMinutes;
        if (e > 17280) e = kCircleArcMinutes - e;
        if (e < 4320) {
            const int v = static_cast<int>(100.0 - e * (1.0 / 4320.0) * 100.0);
            cell(kSaMoonNotBright, kMoon) = static_cast<int8_t>(v == 0 ? 1 : v);
        }
    }

    // 8. Afflictions of planets by functional malefics within 2 degrees of an
    // exact conjunction or aspect.  Two passes, so that an FM found afflicted
    // in the first pass is seen as a weak FM (code 24) in the second.
    int weakFm[10] = {};
    for (int pass = 0; pass < 2; ++pass) {
        for (int o = 1; o <= 9; ++o) {
            int count = 0;
            for (int t = 1; t <= 9; ++t) {
                if (t == o || !fm[t] || aspects[t][o] == kNoAspect) continue;
                const int32_t u = std::abs(positions[t] - positions[o]);
                const int32_t s = (u + 300) / kSignArcMin;
                const int32_t dev = std::abs(kSignArcMin * s - u);
                // Saturn-Ketu and Rahu-Ketu are not counted for codes 1 and 24.
                const bool counted = t + o < 16;
                if (dev < 120) {
                    ++count;
                    int code = 0;
                    if (t == mostMalefic) code = kAfflictedByMostMalefic;
                    if (placement[t] != 0) code = kAfflictedByFmInMaleficHouse;
                    if (IsNode(t) && s == 0) code = kAfflictedByNode;
                    if (weakFm[t] != 0 && counted) code = kAfflictedByWeakFm;
                    if (count >= 2) code = kAfflictedByMoreThanOneFm;
                    cell(kSaConjAspByFm, o) = static_cast<int8_t>(code);
                    if (fm[o]) weakFm[o] = code;
                }
                if (dev < 60 && counted) {
                    cell(kSaConjAspByFm, o) = kAfflictedWithin1;
                    if (fm[o]) weakFm[o] = kAfflictedWithin1;
                }
            }
        }
    }

    // 9. Afflictions of the house MEPs.
    for (int k = 0; k < 12; ++k) {
        uint32_t orbOneFms = 0;
        for (int p = 1; p <= 9; ++p) {
            const int16_t c = houseAspects[p - 1][k];
            if (fm[p] && HasOrb(c, 0)) A[k] |= Bit(p);
            if (p == mostMalefic && HasOrb(c, 1)) A[k] |= Bit(p);
            if (fm[p] && placement[p] != 0 && HasOrb(c, 1)) A[k] |= Bit(p);
            if (IsNode(p) && c == 1) A[k] |= Bit(p);
            if (fm[p] && weakFm[p] != 0 && HasOrb(c, 1)) A[k] |= Bit(p);
            if (fm[p] && HasOrb(c, 1)) orbOneFms |= Bit(p);
        }
        // Two or more ordinary FMs at orb 1 afflict the MEP together.
        if ((orbOneFms & (orbOneFms - 1)) != 0) A[k] |= orbOneFms;
    }

    // 10. The MEP of the house a planet occupies.  An FM in its own
    // mooltrikona sign does not afflict that MEP itself.
    for (int p = 1; p <= 9; ++p) {
        const int k = HouseOfSign(SignOf(positions[p]), ascSign);
        if (fm[p] && placement[p] == 2 && (A[k] & Bit(p)) != 0) {
            A[k] &= ~Bit(p);
        } else if (A[k] != 0) {
            cell(kSaAfflictedMep, p) = kHouseMepAfflicted;
        }
    }

    // 11. An FM does not afflict the MEP of its own mooltrikona house.
    for (int p = 1; p <= kSaturn; ++p) {
        if (fm[p]) A[HouseOfSign(kMooltrikonaSign[p], ascSign)] &= ~Bit(p);
    }

    // 12. The MEP of the house of the planet's mooltrikona sign.
    for (int p = 1; p <= kSaturn; ++p) {
        if (A[HouseOfSign(kMooltrikonaSign[p], ascSign)] != 0) {
            int8_t& c = cell(kSaAfflictedMep, p);
            c = c == kHouseMepAfflicted ? kHouseAndMoolMepsAfflicted : kMoolMepAfflicted;
        }
    }

    // 13. Weakness: any entry of the record, but a placement in the own
    // mooltrikona sign does not make a dispositor weak.
    bool weak[10] = {};
    for (int p = 1; p <= 9; ++p) {
        for (int row = 0; row < 10; ++row) {
            const int v = cell(row, p);
            if (v != 0 && !(row == kSaMaleficHouse && v == 2)) weak[p] = true;
        }
    }

    // 14. Weakness passes from the mooltrikona lord of a sign to the planets
    // in it; six sweeps let it run along chains.
    for (int sweep = 0; sweep < 6; ++sweep) {
        for (int p = 1; p <= 9; ++p) {
            const int d = kMooltrikonaPlanet[SignOf(positions[p])];
            if (d != 0 && d != p && weak[d]) {
                cell(kSaWeakDispositor, p) = 1;
                weak[p] = true;
            }
        }
    }

    // 15. The masks as stored.
    for (int k = 0; k < 12; ++k) masks[k] = static_cast<uint16_t>(A[k] & 0xFFFFu);

    // 16. Status.
    status[kAscendant] = kStatusNone;
    for (int p = 1; p <= 9; ++p) {
        int sum = 0;
        for (int row = 1; row < 10; ++row) sum += cell(row, p);
        status[p] = sum != 0 ? kStatusWeak : kStatusStrong;
        if (fm[p]) status[p] = kStatusMalefic;
        else if (cell(kSaCombust, p) != 0) status[p] = kStatusCombust;
    }
}

}  // namespace vantaro
