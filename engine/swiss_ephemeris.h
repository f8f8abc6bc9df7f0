#pragma once

// The precise ephemeris: every call into the Swiss Ephemeris library lives
// in this module.  The library keeps process-wide state (the folder of its
// data files, the sidereal mode), so each function takes one mutex for the
// whole of its work and sets what it needs each time; callers hold no state
// of the library and may run on any thread.

#include <optional>
#include <string>

namespace vantaro {

// The library's sidereal mode for no ayanamsha at all (tropical charts).
inline constexpr int kNoSiderealMode = -1;
// The library's user-defined sidereal mode: a value at an epoch, carried
// forward by the library's precession.
inline constexpr int kUserSiderealMode = 255;

// The folder where the Debian data packages install the library's files.
const char* PreciseEphemerisFolder();

// Empty when the precise ephemeris can compute over the program's years;
// otherwise the message to show, naming the missing data package and the
// folder searched.
std::optional<std::string> PreciseEphemerisProblem();

// One moment as the library gives it.
struct PreciseMoment {
    // [1..9] apparent geocentric ecliptic longitudes of date (light-time,
    // aberration, nutation), degrees 0..360: Sun, Moon, Mars, Mercury,
    // Jupiter, Venus, Saturn, Rahu, Ketu; [0] unused.
    double longitude[10] = {};
    double speed[10] = {};       // degrees per day, [1..9]
    double ayanamsha = 0.0;      // degrees, the library's value of the mode (with nutation)
    double siderealTime = 0.0;   // Greenwich apparent sidereal time, degrees 0..360
    double trueObliquity = 0.0;  // degrees
};

// The bodies, the ayanamsha, the sidereal time and the obliquity at a
// Julian day (UT).
//   siderealMode        the library's mode number, kNoSiderealMode or kUserSiderealMode
//   userValueDegrees    kUserSiderealMode: the ayanamsha at the epoch, degrees
//   meanNode            true: Rahu is the mean node; false: the true node
//   userEpoch           kUserSiderealMode: the epoch, Julian day (TT); J2000.0 unless given
// Returns false when the library could not use its data files for the
// moment (the values are then not to be used).
bool PreciseMomentAt(double julianDayUt, int siderealMode, double userValueDegrees, bool meanNode, PreciseMoment& out,
                     double userEpoch = 2451545.0);

// One moment in the library's own sidereal mode (SEFLG_SIDEREAL): what the
// programs built on the library show.  For most modes it is the tropical
// longitude less the ayanamsha; for the modes whose reference plane is not
// the ecliptic of date (J1900, B1950, the galactic ones) the library
// projects the position onto that plane, a difference of several
// arc-seconds for the Moon.
struct PreciseSiderealMoment {
    // [1..9] sidereal longitudes, degrees 0..360, Sun .. Rahu as
    // PreciseMoment, Ketu opposite Rahu; [0] unused.
    double longitude[10] = {};
    double speed[10] = {};  // degrees per day, [1..9]
    // The library's sidereal Ascendant and Midheaven less its tropical ones,
    // degrees -180..180: what its sidereal mode does to the house points.
    double ascendantShift = 0.0;
    double midheavenShift = 0.0;
};

// The bodies and house points of a Julian day (UT) and a place in the
// library's sidereal mode; arguments as PreciseMomentAt, with
//   latitude       degrees, north positive
//   eastLongitude  degrees, east positive
// Not for kNoSiderealMode (there are no sidereal positions to take).
// Returns false as PreciseMomentAt does.
bool PreciseSiderealAt(double julianDayUt, int siderealMode, double userValueDegrees, bool meanNode, double latitude,
                       double eastLongitude, PreciseSiderealMoment& out, double userEpoch = 2451545.0);

// One body of PreciseMomentAt alone, bit for bit the value it gives, for
// callers that need a few bodies at many moments.
//   body       1..8 (Sun .. Saturn, Rahu), as PreciseMoment::longitude
//   longitude  out: apparent geocentric ecliptic longitude of date, degrees
// Returns false as PreciseMomentAt does.
bool PreciseBodyAt(double julianDayUt, int body, bool meanNode, double& longitude);

// The ayanamsha of PreciseMomentAt alone (PreciseMoment::ayanamsha), degrees.
bool PreciseAyanamshaAt(double julianDayUt, int siderealMode, double userValueDegrees, double& ayanamsha,
                        double userEpoch = 2451545.0);

// The message when a chart asked the precise ephemeris for a moment its data
// files do not cover (a call above returned false): it names the data
// package and the folder searched.
std::string PreciseMomentFailure();

}  // namespace vantaro
