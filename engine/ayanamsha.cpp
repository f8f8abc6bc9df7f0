#include "engine/ayanamsha.h"

#include "engine/swiss_ephemeris.h"

namespace vantaro {
namespace {
// Values at J2000.0 in arc-seconds of kinds 1..5.
constexpr double kBaseArcSeconds[5] = {85886.0, 89065.0, 85538.0, 80680.0, 80924.0};
constexpr const char* kNames[7] = {"Lahiri", "Fagan-Bradley", "K.P.", "Raman", "Yukestwar", "Tropical", "Custom"};
}  // namespace

const char* AyanamshaName(int kind) { return kind >= 1 && kind <= 7 ? kNames[kind - 1] : ""; }

double AyanamshaDegrees(double T, int kind, int32_t customArcSeconds) {
    double base = 0.0;
    if (kind == kTropical) return 0.0;
    if (kind == kCustomAyanamsha) {
        if (customArcSeconds == 0) return 0.0;
        base = customArcSeconds;
    } else if (kind >= 1 && kind <= 5) {
        base = kBaseArcSeconds[kind - 1];
    }
    return -(base + 5029.0 * T + 1.11 * T * T) / 3600.0;
}

int PreciseSiderealMode(int kind, int32_t customArcSeconds) {
    // The library's numbers of Fagan-Bradley (0), Lahiri (1), Raman (3),
    // Krishnamurti (5) and Sri Yukteshwar (7).
    switch (kind) {
        case kLahiri: return 1;
        case kFaganBradley: return 0;
        case kKrishnamurti: return 5;
        case kRaman: return 3;
        case kYukteswar: return 7;
        case kTropical: return kNoSiderealMode;
        case kCustomAyanamsha: return customArcSeconds == 0 ? kNoSiderealMode : kUserSiderealMode;
        default: return kUserSiderealMode;
    }
}

}  // namespace vantaro
