#pragma once

// The engine's face to the rest of the program: a small value object that
// carries the ayanamsha kind, the custom ayanamsha and the node choice, all
// fixed when it is made, and turns a moment and a place into integer
// sidereal longitudes and daily motions.  It reads nothing outside itself,
// so engines can run on any thread.

#include <cstdint>

#include "engine/ayanamsha.h"
#include "engine/ayanamsha_catalogue.h"
#include "engine/calendar.h"
#include "engine/moon.h"
#include "engine/nutation.h"
#include "engine/planets.h"

namespace vantaro {

// Body indices; every per-body array uses this order.
enum Body : int {
    kAscendant = 0,
    kSun = 1,
    kMoon = 2,
    kMars = 3,
    kMercury = 4,
    kJupiter = 5,
    kVenus = 6,
    kSaturn = 7,
    kRahu = 8,
    kKetu = 9,
};
inline constexpr int kBodyCount = 10;

// "classic" or "precise"; the classic name for any other kind.
const char* EphemerisName(int kind);

inline constexpr int32_t kCircleArcSeconds = 1296000;
inline constexpr int32_t kCircleArcMinutes = 21600;

struct ChartEngine {
    // Lahiri, true node.
    ChartEngine() = default;
    //   ayanamshaKind     1..7 (any other kind: the precession alone)
    //   customArcSeconds  the custom ayanamsha (kind 7), arc-seconds at J2000.0
    //   meanNodeFlag      true: Rahu is the mean node; false: the true node
    //   ephemerisKind     kClassicEphemeris or kPreciseEphemeris
    //   preciseAyanamsha   the precise ephemeris' ayanamsha beyond the kind
    //                     (a mode of the library or the user-defined one);
    //                     the classic ephemeris casts with the kind (the
    //                     engine keeps what CastWith gives)
    ChartEngine(int32_t ayanamshaKind, int32_t customArcSeconds, bool meanNodeFlag,
                int32_t ephemerisKind = kClassicEphemeris, CatalogueAyanamsha preciseAyanamsha = {})
        : kind(ayanamshaKind),
          customAyanamsha(customArcSeconds),
          meanNode(meanNodeFlag),
          ephemeris(ephemerisKind),
          choice(preciseAyanamsha.CastWith(ephemerisKind)) {}

    int32_t kind = kLahiri;                 // ayanamsha kind 1..7
    int32_t customAyanamsha = 0;            // kind 7's value, arc-seconds at J2000.0
    bool meanNode = false;                  // true: Rahu is the mean node; false: the true node
    int32_t ephemeris = kClassicEphemeris;  // kClassicEphemeris or kPreciseEphemeris
    CatalogueAyanamsha choice;              // precise ephemeris only: the ayanamsha when it is not the kind's
    // Precise ephemeris only: set when the library could not compute a moment
    // from its data files (the positions of that call are then zero).
    bool preciseFailed = false;
    double ramc = 0.0;  // right ascension of the meridian, radians, of the last ComputePositions
    double obliquity =
        0.0;  // obliquity of the ecliptic (classic: mean; precise: true), radians, of the last ComputePositions
    double siderealMC = 0.0;  // sidereal Midheaven, degrees, of the last ComputePositions

    // Sidereal positions and daily motions of a moment at a place.
    //   T          Julian centuries from J2000.0 of the moment (UT)
    //   utSeconds  seconds of UT from 0h UT of the day on which T was built
    //   longitude  arc-minutes, west positive
    //   latitude   arc-minutes, north positive
    //   positions  out: Ascendant and bodies 1..9, arc-seconds 0..1295999,
    //              rounded to the nearest arc-second
    //   motions    out: [0] the ayanamsha negated, arc-seconds; [1..9] daily
    //              motions, arc-seconds per day, negative when retrograde;
    //              nullptr for positions alone (the same positions, faster)
    //   tropical   optional out: [0] the tropical Ascendant, [1..9] the
    //              apparent tropical longitudes of the moment, degrees
    //   sidereal   optional out: the positions before their rounding,
    //              degrees 0..360 ([0] the Ascendant)
    // Sets ramc, obliquity and siderealMC.
    void ComputePositions(double T, int32_t utSeconds, int32_t longitude, int32_t latitude, int32_t positions[10],
                          int32_t motions[10], double tropical[10] = nullptr, double sidereal[10] = nullptr);

    // Sidereal longitudes of bodies 1..9, arc-seconds truncated (not rounded),
    // at T Julian centuries from J2000.0; out[0] = 0.  Evaluated as
    // ComputePositions evaluates the series (shared frequencies); the
    // truncated values are those of the plain series.
    void SiderealBodies(double T, int32_t out[10]) const;

    // The ayanamsha in force at T Julian centuries from J2000.0 (UT), degrees,
    // positive (a sidereal longitude is the tropical one less it).
    double AyanamshaAt(double T) const;

    // Precise ephemeris: what ComputePositions takes from the library for
    // one body at T Julian centuries from J2000.0 (UT), bit for bit, for
    // callers that need a few bodies at many moments.  PreciseBody gives
    // the apparent tropical longitude of body 1..9 in degrees (Ketu opposite
    // Rahu as ComputePositions puts it); PreciseAyanamsha the ayanamsha in
    // degrees, positive.  False when the library could not compute the moment.
    bool PreciseBody(double T, int body, double& tropical) const;
    bool PreciseAyanamsha(double T, double& degrees) const;

    // Sidereal Midheaven of the last ComputePositions, degrees.
    double SiderealMC() const { return siderealMC; }

private:
    void ComputePrecisePositions(double T, int32_t longitude, int32_t latitude, int32_t positions[10],
                                 int32_t motions[10], double tropical[10], double sidereal[10]);
};

// A chart position: the ayanamsha (negated, degrees) added to a tropical
// longitude (degrees), rounded to the nearest arc-second by adding half an
// arc-second and rounding down (also when the sum is below 0 before it is
// brought into the circle), brought into 0..1295999.  A body at
// 359 59' 59.8" is stored as 0; Ketu's stored value is Rahu's plus 648000.
int32_t RoundedPositionArcSeconds(double ayanamshaDeg, double tropicalDeg);

// Tropical Ascendant, degrees in [0, 360), from the local sidereal time theta,
// the obliquity epsilon and the latitude phi, all in degrees.
double Ascendant(double thetaDeg, double epsilonDeg, double phiDeg);

// Tropical Midheaven, degrees in [0, 360), from theta and epsilon in degrees;
// it lies in the same half of the circle as theta.
double Midheaven(double thetaDeg, double epsilonDeg);

}  // namespace vantaro
