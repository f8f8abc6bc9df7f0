#include "engine/swiss_ephemeris.h"

#include <cmath>
#include <cstdlib>
#include <mutex>

#ifdef VANTARO_HAVE_SWE
#include <swephexp.h>
#endif

namespace vantaro {

#ifndef VANTARO_SWE_FOLDER
#define VANTARO_SWE_FOLDER "/usr/share/libswe/ephe"
#endif

const char* PreciseEphemerisFolder() { return VANTARO_SWE_FOLDER; }

#ifdef VANTARO_HAVE_SWE
namespace {

// Guards every call into the library, whose folder and sidereal mode are
// process-wide.
std::mutex& LibraryMutex() {
    static std::mutex m;
    return m;
}

// The library's data folder is set on first use, under the mutex.  The
// library lets the environment variable SE_EPHE_PATH take its place.
void OpenLibraryLocked() {
    static bool opened = false;
    if (opened) return;
    swe_set_ephe_path(VANTARO_SWE_FOLDER);
    opened = true;
}

constexpr int32 kFlags = SEFLG_SWIEPH | SEFLG_SPEED;
// The library's body of each of our bodies 1..7.
constexpr int kSweBody[8] = {0, SE_SUN, SE_MOON, SE_MARS, SE_MERCURY, SE_JUPITER, SE_VENUS, SE_SATURN};

// The data folder as the library uses it (the environment may name another).
std::string FolderInUse() {
    const char* env = std::getenv("SE_EPHE_PATH");
    return env != nullptr && *env != '\0' ? std::string(env) : std::string(VANTARO_SWE_FOLDER);
}

// True when a body's computation used the data files (the library falls
// back to a coarser theory when they are missing or do not cover the day).
bool FromFiles(int32 returned) { return returned >= 0 && (returned & SEFLG_SWIEPH) != 0; }

}  // namespace

std::optional<std::string> PreciseEphemerisProblem() {
    std::lock_guard<std::mutex> lock(LibraryMutex());
    OpenLibraryLocked();
    // The first and last years the data must cover: the Moon's and the
    // planets' files of 1600 and of 2400 (the Moon has files of its own).
    constexpr double kProbeDays[2] = {2305447.5 /* 1600 Jan 1 */, 2597640.5 /* 2400 Jan 1 */};
    for (const double jd : kProbeDays) {
        for (const int body : {SE_MOON, SE_SATURN}) {
            double x[6];
            char serr[AS_MAXCH] = {};
            if (!FromFiles(swe_calc_ut(jd, body, kFlags, x, serr))) {
                return "the precise ephemeris needs the files of the Debian package swe-standard-data: "
                       "not found in " + FolderInUse();
            }
        }
    }
    return std::nullopt;
}

bool PreciseMomentAt(double julianDayUt, int siderealMode, double userValueDegrees, bool meanNode,
                     PreciseMoment& out, double userEpoch) {
    std::lock_guard<std::mutex> lock(LibraryMutex());
    OpenLibraryLocked();
    char serr[AS_MAXCH] = {};
    double x[6];
    for (int i = 1; i <= 7; ++i) {
        if (!FromFiles(swe_calc_ut(julianDayUt, kSweBody[i], kFlags, x, serr))) return false;
        out.longitude[i] = x[0];
        out.speed[i] = x[3];
    }
    if (swe_calc_ut(julianDayUt, meanNode ? SE_MEAN_NODE : SE_TRUE_NODE, kFlags, x, serr) < 0) return false;
    out.longitude[8] = x[0];
    out.speed[8] = x[3];
    out.longitude[9] = std::fmod(x[0] + 180.0, 360.0);
    out.speed[9] = x[3];

    if (swe_calc_ut(julianDayUt, SE_ECL_NUT, kFlags, x, serr) < 0) return false;
    out.trueObliquity = x[0];
    out.siderealTime = std::fmod(swe_sidtime(julianDayUt) * 15.0, 360.0);

    out.ayanamsha = 0.0;
    if (siderealMode != kNoSiderealMode) {
        if (siderealMode == kUserSiderealMode) swe_set_sid_mode(SE_SIDM_USER, userEpoch, userValueDegrees);
        else swe_set_sid_mode(siderealMode, 0.0, 0.0);
        double daya = 0.0;
        if (swe_get_ayanamsa_ex_ut(julianDayUt, SEFLG_SWIEPH, &daya, serr) < 0) return false;
        out.ayanamsha = daya;
    }
    return true;
}

#else

std::optional<std::string> PreciseEphemerisProblem() {
    return std::string("the precise ephemeris needs the Swiss Ephemeris library (Debian package libswe-dev), "
                       "which this build was made without");
}

bool PreciseMomentAt(double, int, double, bool, PreciseMoment&, double) { return false; }

#endif

}  // namespace vantaro
