#include "analysis/aspect_calculator.h"

#include "engine/chart_engine.h"

namespace vantaro {
namespace {

// Strictly inside (centre - 5 degrees, centre + 5 degrees); arc-minutes.
bool WithinOrb(int32_t n, int32_t centreArcMin) {
    return n > centreArcMin - 300 && n < centreArcMin + 300;
}

}  // namespace

void AspectCalculator::computeAspectMatrix(const BodyArray& to, const BodyArray& from,
                                           AspectMatrix& out) const {
    const bool sameChart = &to == &from;
    for (int i = 0; i < kBodyCount; ++i) {
        const bool node = i == kRahu || i == kKetu;
        for (int j = 0; j < kBodyCount; ++j) {
            int16_t& cell = out[i][j];
            cell = kNoAspect;
            int32_t n = to[j] - from[i];
            if (n < 0) n += kCircleArcMinutes;
            if (n > kCircleArcMinutes) n -= kCircleArcMinutes;

            if (n < 300 || n > kCircleArcMinutes - 300) {
                if (n > kCircleArcMinutes - 300) n = kCircleArcMinutes - n;
                cell = (sameChart && i == j) ? kSelfAspect : static_cast<int16_t>(n / 60);
                continue;
            }
            bool aspect = WithinOrb(n, 10800) && (!node || node7thAspect);
            if (i == kJupiter || node) aspect = aspect || WithinOrb(n, 7200) || WithinOrb(n, 14400);
            if (i == kMars) aspect = aspect || WithinOrb(n, 5400) || WithinOrb(n, 12600);
            if (i == kSaturn) aspect = aspect || WithinOrb(n, 3600) || WithinOrb(n, 16200);
            if (aspect) cell = static_cast<int16_t>(n / 60);
        }
    }
}

void AspectCalculator::computeHouseAspects(const BodyArray& positions, int32_t ascendantArcMin,
                                           HouseAspectTable& out) const {
    for (auto& row : out) row.fill(kNoAspect);
    for (int d = 1; d < kBodyCount; ++d) {
        auto& row = out[d - 1];
        const bool node = d == kRahu || d == kKetu;
        for (int k = 0; k < 12; ++k) {
            const int32_t mep = (ascendantArcMin + 1800 * k) % kCircleArcMinutes;
            int32_t g = (positions[d] - mep) % kCircleArcMinutes;
            if (g < 0) g += kCircleArcMinutes;
            if (g > kCircleArcMinutes - 300) g = kCircleArcMinutes - g;
            if (g >= 300) continue;
            const int16_t f = static_cast<int16_t>(g / 60);
            auto put = [&](int houseOffset, int angle) {
                row[(k + houseOffset) % 12] = static_cast<int16_t>(f + angle);
            };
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
}

}  // namespace vantaro
