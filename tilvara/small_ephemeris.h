#pragma once

// The smaller program's own ephemeris: Keplerian orbits from mean elements
// for the Sun and the five planets (with the periodic corrections of Jupiter
// and Saturn), a 32-term lunar longitude series, the true node from 22 terms,
// the Lahiri ayanamsha and the Ascendant.  Everything is in degrees; T is
// Julian centuries from J2000.0 of the moment in UT.  Its results agree with
// the main program's engine to a few hundredths of a degree around 2000 and
// to about a quarter of a degree at the ends of 1600..2400.

#include <array>

namespace tilvara {

// 1 / 36525: days to Julian centuries.
inline constexpr double kCenturiesPerDay = 2.7378507871321012e-05;

// F(x) = x - floor(x / 360) * 360: an angle in degrees brought into [0, 360).
double Reduce360(double x);

// Indices of the six longitudes of SmallEphemeris.
enum EphemerisIndex : int {
    kEphSun = 0,
    kEphMercury = 1,
    kEphVenus = 2,
    kEphMars = 3,
    kEphJupiter = 4,
    kEphSaturn = 5,
};

// Geocentric tropical longitudes, degrees in [0, 360], of the Sun, Mercury,
// Venus, Mars, Jupiter and Saturn at T (in EphemerisIndex order): mean
// elements as polynomials in T, Kepler's equation solved with ten Newton
// steps from E = M, Jupiter's and Saturn's great-inequality corrections, no
// nutation and no aberration.
std::array<double, 6> SmallEphemeris(double T);

struct MoonNode {
    double moon = 0.0;  // tropical longitude of the Moon, degrees [0, 360)
    double node = 0.0;  // tropical longitude of the true ascending node, degrees [0, 360)
};

// The Moon from the 32 largest terms of the ELP-2000/82 longitude series
// (Meeus, Astronomical Algorithms, ch. 47) with three additive terms, and
// the true node as the mean elements' L' - F plus 22 periodic terms.
MoonNode SmallMoonNode(double T);

// The Lahiri ayanamsha at T, negated, in degrees (about -23.854 at J2000.0):
// 85886.27" at J2000.0, growing 5025.64" per century, with two small
// nutation-like terms.  Adding it to a tropical longitude gives the sidereal
// longitude.
double SmallAyanamsha(double T);

// Tropical Ascendant, degrees in [0, 360), at T and UT hours `utHours` for a
// place at `longitudeWest` degrees (west positive) and `latitude` degrees
// (north positive).
double SmallAscendant(double T, double utHours, double longitudeWest, double latitude);

}  // namespace tilvara
