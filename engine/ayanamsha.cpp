#include "engine/ayanamsha.h"

namespace vantaro {
namespace {
// Values at J2000.0 in arc-seconds of kinds 1..5.
constexpr double kBaseArcSeconds[5] = {85886.0, 89065.0, 85538.0, 80680.0, 80924.0};
constexpr const char* kNames[7] = {"Lahiri",    "Fagan-Bradley", "K.P.",  "Raman",
                                   "Yukestwar", "Tropical",      "Custom"};
}  // namespace

const char* AyanamshaName(int kind) {
    return kind >= 1 && kind <= 7 ? kNames[kind - 1] : "";
}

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

}  // namespace vantaro
