#pragma once

namespace vantaro {

// Nutation in longitude, degrees, at T Julian centuries from J2000.0: the 63
// longitude terms of the 1980 IAU theory of nutation.
double NutationLongitude(double T);

}  // namespace vantaro

namespace vantaro {

// Nutation in obliquity, degrees, at T Julian centuries from J2000.0: the
// four largest terms of the 1980 IAU theory (J. Meeus, Astronomical
// Algorithms, ch. 22), good to 0.1".
double NutationObliquity(double T);

}  // namespace vantaro
