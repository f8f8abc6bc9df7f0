#pragma once

#include "engine/vsop87d_tables.h"

// Apparent geocentric tropical longitudes of the Sun, the Moon, the five
// planets and the lunar nodes from the truncated VSOP87D series.

namespace vantaro {

struct ChartEngine;

// Heliocentric spherical coordinates of the ecliptic and equinox of date.
struct HelioLBR {
    double L = 0.0;  // longitude, radians
    double B = 0.0;  // latitude, radians
    double R = 0.0;  // radius vector, au
};

// Sum over the terms of A cos(B + C x); 0 for an empty series.
double SeriesValue(const VsopTerm* terms, int count, double x);

// Heliocentric L, B, R of a body at T Julian centuries from J2000.0
// (tau = T / 10 Julian millennia).
HelioLBR HeliocentricLBR(const VsopBody& body, double T);

// Geocentric ecliptic longitude, radians in [0, 2 pi), of a planet from its
// heliocentric coordinates and the Earth's at the same instant (no light time).
double GeocentricLongitude(const HelioLBR& planet, const HelioLBR& earth);

// Apparent tropical longitudes, degrees in [0, 360], of bodies 1..9 (Sun,
// Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, Ketu) at T Julian
// centuries from J2000.0, into out[1..9]; out[0] is left untouched.  The
// engine supplies only the mean-node flag.  Aberration and light time enter
// as the fixed apparent-place correction of each body; the nodes take no
// nutation.
void ApparentBodies(const ChartEngine& engine, double T, double out[10]);

// ApparentBodies at T and at T - one hour (kOneHourCenturies) in one pass:
// the series terms of the earlier moment are the terms of T turned back by
// the fixed rotation of each term, which spares half of the cosines.  Agrees
// with two ApparentBodies calls to about 1e-10 degree.  With hourBefore
// nullptr only the moment is computed, with the same values.
void ApparentBodiesAndHourBefore(const ChartEngine& engine, double T, double now[10], double hourBefore[10]);

// One moment's bodies asked for one at a time, for a scan that needs some
// bodies at some moments only.  Body(b), b = 1..9, is the very value that
// ApparentBodies gives for that body at T, bit for bit; the Earth's series
// and the nutation are evaluated once, on the first body that needs them.
class MomentBodies {
public:
    MomentBodies() = default;
    MomentBodies(const ChartEngine& engine, double T);
    double Body(int body);

    // Nutation in longitude, radians, as the bodies take it.
    double Nutation();
    bool HasNutation() const { return haveNutation_; }
    // The Moon with a given nutation (radians): Body(2) is MoonWith(Nutation()).
    // A nutation interpolated between nearby moments gives the Moon to far
    // below a hundredth of an arc-second, for a caller that needs only its
    // arc-minute away from a boundary.
    double MoonWith(double dpsi);

private:
    double MoonOfDate();

    double T_ = 0.0;
    bool meanNode_ = false;
    bool haveNutation_ = false;
    bool haveEarth_ = false;
    bool haveMoon_ = false;
    double dpsi_ = 0.0;
    double moon_ = 0.0;
    HelioLBR earth_;
};

// Adds 360 once if x < 0 and subtracts 360 once if x > 360; degrees.
inline double NormaliseDegrees(double x) {
    if (x < 0.0) x += 360.0;
    else if (x > 360.0) x -= 360.0;
    return x;
}

}  // namespace vantaro
