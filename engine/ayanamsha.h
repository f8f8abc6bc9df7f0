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

// The precise ephemeris' sidereal mode for an ayanamsha kind: the library's
// mode of the same name for kinds 1..5, none for Tropical and for a custom
// ayanamsha of 0 (as the classic formula gives 0), the user-defined mode
// (customArcSeconds at J2000.0 with the library's precession) for kind 7;
// any other kind: the user-defined mode from 0 at J2000.0, the precession
// alone, as in the classic formula.
int PreciseSiderealMode(int kind, int32_t customArcSeconds);

}  // namespace vantaro
