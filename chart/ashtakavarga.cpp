#include "chart/ashtakavarga.h"

#include <initializer_list>

#include "engine/chart_engine.h"

namespace vantaro {
namespace {

// Mask of the houses (1..12) in the list.
constexpr uint16_t Houses(std::initializer_list<int> houses) {
    uint16_t mask = 0;
    for (int h : houses) mask = static_cast<uint16_t>(mask | (1u << (h - 1)));
    return mask;
}

// Reference points in mask column order: Sun, Moon, Mars, Mercury, Jupiter,
// Venus, Saturn, Ascendant.
constexpr int kReferenceBodies[8] = {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn, kAscendant};

// Columns: from Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Ascendant.
constexpr std::array<uint16_t, 56> kMasks = {
    // Sun (48 bindus)
    Houses({1, 2, 4, 7, 8, 9, 10, 11}),
    Houses({3, 6, 10, 11}),
    Houses({1, 2, 4, 7, 8, 9, 10, 11}),
    Houses({3, 5, 6, 9, 10, 11, 12}),
    Houses({5, 6, 9, 11}),
    Houses({6, 7, 12}),
    Houses({1, 2, 4, 7, 8, 9, 10, 11}),
    Houses({3, 4, 6, 10, 11, 12}),
    // Moon (49)
    Houses({3, 6, 7, 8, 10, 11}),
    Houses({1, 3, 6, 7, 10, 11}),
    Houses({2, 3, 5, 6, 9, 10, 11}),
    Houses({1, 3, 4, 5, 7, 8, 10, 11}),
    Houses({1, 4, 7, 8, 10, 11, 12}),
    Houses({3, 4, 5, 7, 9, 10, 11}),
    Houses({3, 5, 6, 11}),
    Houses({3, 6, 10, 11}),
    // Mars (39)
    Houses({3, 5, 6, 10, 11}),
    Houses({3, 6, 11}),
    Houses({1, 2, 4, 7, 8, 10, 11}),
    Houses({3, 5, 6, 11}),
    Houses({6, 10, 11, 12}),
    Houses({6, 8, 11, 12}),
    Houses({1, 4, 7, 8, 9, 10, 11}),
    Houses({1, 3, 6, 10, 11}),
    // Mercury (54)
    Houses({5, 6, 9, 11, 12}),
    Houses({2, 4, 6, 8, 10, 11}),
    Houses({1, 2, 4, 7, 8, 9, 10, 11}),
    Houses({1, 3, 5, 6, 9, 10, 11, 12}),
    Houses({6, 8, 11, 12}),
    Houses({1, 2, 3, 4, 5, 8, 9, 11}),
    Houses({1, 2, 4, 7, 8, 9, 10, 11}),
    Houses({1, 2, 4, 6, 8, 10, 11}),
    // Jupiter (56)
    Houses({1, 2, 3, 4, 7, 8, 9, 10, 11}),
    Houses({2, 5, 7, 9, 11}),
    Houses({1, 2, 4, 7, 8, 10, 11}),
    Houses({1, 2, 4, 5, 6, 9, 10, 11}),
    Houses({1, 2, 3, 4, 7, 8, 10, 11}),
    Houses({2, 5, 6, 9, 10, 11}),
    Houses({3, 5, 6, 12}),
    Houses({1, 2, 4, 5, 6, 7, 9, 10, 11}),
    // Venus (52)
    Houses({8, 11, 12}),
    Houses({1, 2, 3, 4, 5, 8, 9, 11, 12}),
    Houses({3, 5, 6, 9, 11, 12}),
    Houses({3, 5, 6, 9, 11}),
    Houses({5, 8, 9, 10, 11}),
    Houses({1, 2, 3, 4, 5, 8, 9, 10, 11}),
    Houses({3, 4, 5, 8, 9, 10, 11}),
    Houses({1, 2, 3, 4, 5, 8, 9, 11}),
    // Saturn (39)
    Houses({1, 2, 4, 7, 8, 10, 11}),
    Houses({3, 6, 11}),
    Houses({3, 5, 6, 10, 11, 12}),
    Houses({6, 8, 9, 10, 11, 12}),
    Houses({5, 6, 11, 12}),
    Houses({6, 11, 12}),
    Houses({3, 5, 6, 11}),
    Houses({1, 3, 4, 6, 10, 11}),
};

// For each reference point, the bindus that all seven planets together give
// to each house counted from it: the columns of the mask table summed once.
constexpr std::array<std::array<int8_t, 12>, 8> MakeColumnCounts() {
    std::array<std::array<int8_t, 12>, 8> counts{};
    for (int planet = 0; planet < 7; ++planet) {
        for (int ref = 0; ref < 8; ++ref) {
            for (int h = 0; h < 12; ++h) {
                if (kMasks[planet * 8 + ref] & (1u << h)) ++counts[ref][h];
            }
        }
    }
    return counts;
}
constexpr std::array<std::array<int8_t, 12>, 8> kColumnCounts = MakeColumnCounts();

}  // namespace

const std::array<uint16_t, 56> kBinduMasks = kMasks;

void Sarvashtakavarga(const BodyArray& positions, SignArray& totals) {
    int referenceSigns[8];
    for (int ref = 0; ref < 8; ++ref) {
        referenceSigns[ref] = ((positions[kReferenceBodies[ref]] / 1800) % 12 + 12) % 12;
    }
    totals.fill(0);
    for (int ref = 0; ref < 8; ++ref) {
        for (int h = 0; h < 12; ++h) totals[(referenceSigns[ref] + h) % 12] += kColumnCounts[ref][h];
    }
}

}  // namespace vantaro
