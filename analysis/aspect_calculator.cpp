#include "analysis/aspect_calculator.h"

#include <initializer_list>

#include "engine/chart_engine.h"

namespace vantaro {
namespace {

constexpr int32_t kOrbArcMin = 300;  // 5 degrees, open at both ends
constexpr int32_t kSignArcMin = 1800;

// Bit h set: the body casts an aspect at h x 30 degrees (h = 0..12, the
// conjunction at 0 and 12 being handled apart).
constexpr unsigned Houses(std::initializer_list<int> counts) {
    unsigned bits = 0;
    for (int h : counts) bits |= 1u << h;
    return bits;
}
constexpr unsigned kSeventh = Houses({6});

unsigned AspectHouses(int body, bool node7thAspect) {
    switch (body) {
        case kMars: return kSeventh | Houses({3, 7});
        case kJupiter: return kSeventh | Houses({4, 8});
        case kSaturn: return kSeventh | Houses({2, 9});
        case kRahu:
        case kKetu: return (node7thAspect ? kSeventh : 0u) | Houses({4, 8});
        default: return kSeventh;
    }
}

}  // namespace

void AspectCalculator::computeAspectMatrix(const BodyArray& to, const BodyArray& from, AspectMatrix& out) const {
    const bool sameChart = &to == &from;
    for (int i = 0; i < kBodyCount; ++i) {
        const unsigned houses = AspectHouses(i, node7thAspect);
        for (int j = 0; j < kBodyCount; ++j) {
            int32_t n = to[j] - from[i];
            if (n < 0) n += kCircleArcMinutes;
            if (n > kCircleArcMinutes) n -= kCircleArcMinutes;
            // Every window lies strictly within 5 degrees of a multiple of 30:
            // h is the nearest multiple (0..12), offset the distance from it.
            const int h = (n + kOrbArcMin) / kSignArcMin;
            const int32_t offset = n - h * kSignArcMin;
            int16_t cell = kNoAspect;
            if (offset > -kOrbArcMin && offset < kOrbArcMin) {
                if (h == 0 || h == 12) {
                    // A conjunction: its orb in whole degrees.
                    cell = (sameChart && i == j) ? kSelfAspect : static_cast<int16_t>((h == 0 ? n : -offset) / 60);
                } else if ((houses >> h & 1u) != 0) {
                    cell = static_cast<int16_t>(n / 60);
                }
            }
            out[i][j] = cell;
        }
    }
}

void AspectCalculator::computeHouseAspects(const BodyArray& positions, int32_t ascendantArcMin,
                                           HouseAspectTable& out) const {
    for (auto& row : out) row.fill(kNoAspect);
    for (int d = 1; d < kBodyCount; ++d) {
        auto& row = out[d - 1];
        const bool node = d == kRahu || d == kKetu;
        // The MEPs lie 30 degrees apart, so at most one (house k) is within
        // 5 degrees of the planet: the one just behind it or the next.
        int32_t g0 = (positions[d] - ascendantArcMin) % kCircleArcMinutes;
        if (g0 < 0) g0 += kCircleArcMinutes;
        const int32_t r = g0 % kSignArcMin;
        int k = 0;
        int32_t g = 0;
        if (r < kOrbArcMin) {
            k = g0 / kSignArcMin;
            g = r;
        } else if (r > kSignArcMin - kOrbArcMin) {
            k = (g0 / kSignArcMin + 1) % 12;
            g = kSignArcMin - r;
        } else {
            continue;
        }
        const int16_t f = static_cast<int16_t>(g / 60);
        auto put = [&](int houseOffset, int angle) { row[(k + houseOffset) % 12] = static_cast<int16_t>(f + angle); };
        put(0, 0);
        if (!node || node7thAspect) put(6, 180);
        if (d == kMars) {
            put(3, 90);
            put(7, 210);
        }
        if (d == kJupiter || node) {
            put(4, 120);
            put(8, 240);
        }
        if (d == kSaturn) {
            put(2, 60);
            put(9, 270);
        }
    }
}

}  // namespace vantaro
