#include "chart/bhava.h"

#include <cmath>

#include "engine/chart_engine.h"

namespace vantaro {
namespace {

// One turn added to a negative angle or taken from one above 360 degrees,
// once; 360 itself stays.
double N(double x) {
    if (x < 0.0) return x + 360.0;
    if (x > 360.0) return x - 360.0;
    return x;
}

}  // namespace

void ShripatiBhavas(const BodyArray& positionSeconds, double siderealMC, int32_t bhavaOfBody[10],
                    std::array<int32_t, 24>& bhavaPoints) {
    double p[24] = {};
    const double A = positionSeconds[0] / 3600.0;
    const double M = siderealMC;

    // Midheaven to Ascendant, in sixths.
    double q = A - M;
    if (q < 0.0) q += 360.0;
    const double d = q / 6.0;
    for (int i = 0; i < 6; ++i) p[18 + i] = M + i * d;
    p[0] = M + 6 * d;

    // Descendant to Midheaven, in sixths; p[18] is written again with the
    // same Midheaven point.
    double r = M - N(A + 180.0);
    if (r < 0.0) r += 360.0;
    const double e = r / 6.0;
    for (int i = 0; i <= 6; ++i) p[12 + i] = N(A + 180.0 + i * e);

    // The opposite half of the circle.
    for (int i = 0; i < 12; ++i) p[i] = N(p[12 + i] + 180.0);

    for (double& point : p) {
        if (point > 360.0) point -= 360.0;
    }

    // Houses 1..12, each from the sandhi before it; a later house that also
    // holds the body wins.
    for (int i = 0; i < kBodyCount; ++i) bhavaOfBody[i] = -1;
    const int s = positionSeconds[0] / 108000;
    for (int h = 1; h <= 12; ++h) {
        const double start = h == 1 ? p[23] : p[2 * h - 3];
        double w = p[2 * h - 1] - start;
        if (w < 0.0) w += 360.0;
        for (int i = 0; i < kBodyCount; ++i) {
            double x = positionSeconds[i] / 3600.0 - start;
            if (x < 0.0) x += 360.0;
            if (x < w) bhavaOfBody[i] = (s + h - 1) % 12;
        }
    }
    if (bhavaOfBody[0] == -1) bhavaOfBody[0] = -1 - s;

    for (int k = 0; k < 24; ++k) bhavaPoints[k] = static_cast<int32_t>(std::floor(N(p[k]) * 3600.0));
}

}  // namespace vantaro
