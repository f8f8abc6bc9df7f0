#pragma once

// Placidus houses: the cusps trisect the time each point of the ecliptic
// takes to pass from the horizon to the meridian (its semi-arc).  The cusp
// of house 11 is the point one third of its diurnal semi-arc past the
// meridian, that of house 12 two thirds; houses 2 and 3 take two thirds and
// one third of the nocturnal semi-arc below the horizon; the cusps of houses
// 5, 6, 8 and 9 lie opposite those of 11, 12, 2 and 3.  The system is not
// defined where part of the ecliptic never rises or sets, beyond the polar
// circles (|latitude| >= 90 deg - obliquity).

#include <array>

namespace vantaro {

// True when Placidus cusps exist at a latitude for an obliquity, degrees.
bool PlacidusDefined(double phiDeg, double epsilonDeg);

// Tropical Placidus cusps.
//   ramcDeg     right ascension of the meridian (local sidereal time), degrees
//   epsilonDeg  obliquity of the ecliptic, degrees
//   phiDeg      geographic latitude, degrees, north positive
//   cusps       out: [0] the Ascendant (cusp 1) .. [11] cusp 12, degrees 0..360
// The semi-arc equations are solved by iteration to 1e-11 degree.  Returns
// false (cusps untouched) beyond the polar circles.
bool PlacidusCusps(double ramcDeg, double epsilonDeg, double phiDeg, std::array<double, 12>& cusps);

// The right ascension of the meridian at which a point of the ecliptic
// (tropical longitude lambdaDeg, latitude 0) rises at latitude phiDeg: its
// oblique ascension less 90 deg.  Degrees 0..360; false beyond the polar
// circles.
bool RamcOfRisingPoint(double lambdaDeg, double epsilonDeg, double phiDeg, double& ramcDeg);

}  // namespace vantaro
