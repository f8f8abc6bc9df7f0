#pragma once

#include <cstdint>

namespace vantaro {

// Ayanamsha kinds, as stored in the settings and chart files.
enum AyanamshaKind : int {
    kLahiri = 1,
    kFaganBradley = 2,
    kKrishnamurti = 3,
    kRaman = 4,
    kYukteswar = 5,
    kTropical = 6,
    kCustomAyanamsha = 7,
};

// Name of an ayanamsha kind 1..7 as shown in reports ("Lahiri", ...); empty
// for any other kind.
const char* AyanamshaName(int kind);

// The ayanamsha at T Julian centuries from J2000.0, negated, in degrees:
// adding it to a tropical longitude gives the sidereal longitude.  Every kind
// but Tropical grows by the general precession 5029.0" per century plus
// 1.11" T^2 from its value at J2000.0; kind 7 takes `customArcSeconds` (the
// custom ayanamsha, arc-seconds at J2000.0; ignored by the other kinds) as
// that value, and gives 0 when it is 0.
double AyanamshaDegrees(double T, int kind, int32_t customArcSeconds);

}  // namespace vantaro
