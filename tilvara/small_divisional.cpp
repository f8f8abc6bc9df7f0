#include "tilvara/small_divisional.h"

#include <cmath>
#include <cstdlib>

namespace tilvara {

int32_t SmallDivisionalSign(double longitude, int N) {
    // d: whole degrees 0..359; m: whole arc-minutes from 0 Aries.
    const int d = static_cast<int>(longitude);
    const int m = d * 60 + static_cast<int>((longitude - d) * 60.0);
    int sign = 0;
    switch (N) {
        case 2: {
            const int e = (d / 30) % 2;
            sign = (d % 30 < 15) ? 4 - e : 3 + e;
            break;
        }
        case 3: sign = (d / 30 + 4 * ((d % 30) / 10)) % 12; break;
        case 4: sign = (m / 1800 + 3 * ((m % 1800) / 450)) % 12; break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9: sign = (m / (1800 / N)) % 12; break;
        case 10: sign = (m / 1800 + (m % 1800) / 180 + 8 * ((m / 1800) % 2)) % 12; break;
        case 11: {
            // C++ % keeps the sign of the dividend, as the rule wants.
            int r = ((d / 30 - 1) % 12) -
                    static_cast<int>(std::trunc(std::fabs(std::fmod(longitude, 30.0) * 0.36666666666662995)));
            if (r < 0) r += 12;
            sign = r % 12;
            break;
        }
        case 12: sign = ((m % 1800) / 150 + d / 30) % 12; break;
        case 24: sign = ((m % 1800) / 75 - (d / 30) % 2 + 4) % 12; break;
        default: sign = (m / 1800) % 12; break;
    }
    // Longitudes are 0..360; a negative value would only come from a bad
    // caller, and still gives a sign in 0..11.
    return sign < 0 ? (sign % 12 + 12) % 12 : sign;
}

void SmallDivisional(const std::array<SmallBody, 10>& bodies, int N, int32_t out[10]) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        out[i] = SmallDivisionalSign(bodies[i].longitude, N);
    }
}

}  // namespace tilvara
