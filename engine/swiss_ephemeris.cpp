#include "engine/swiss_ephemeris.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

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

// Guards every call into the library.  Debian builds it with its state per
// thread; a build with process-wide state needs the lock, and the settings
// below are made so that either kind of build gets what it needs.
std::mutex& LibraryMutex() {
    static std::mutex m;
    return m;
}

// How many times a thread's end has closed the library: a library with one
// state for the whole process loses its folder and mode with it, so every
// thread sets them again after a close.
int g_closes = 0;

// The library as one thread uses it.  Its data folder is set on the thread's
// first use, under the mutex (a library with state per thread needs it on
// every thread); the library lets the environment variable SE_EPHE_PATH take
// its place.  When the thread ends, the library is closed for it: a library
// with state per thread keeps open data files and buffers for each thread
// that used it, which a long session of scans on worker threads would
// otherwise pile up.
struct ThreadLibrary {
    bool opened = false;
    int closesSeen = 0;
    ThreadLibrary() = default;
    ThreadLibrary(const ThreadLibrary&) = delete;
    ThreadLibrary& operator=(const ThreadLibrary&) = delete;
    ~ThreadLibrary() {
        if (!opened) return;
        std::lock_guard<std::mutex> lock(LibraryMutex());
        swe_close();
        ++g_closes;
    }
};

void OpenLibraryLocked() {
    thread_local ThreadLibrary library;
    if (library.opened && library.closesSeen == g_closes) return;
    swe_set_ephe_path(VANTARO_SWE_FOLDER);
    library.opened = true;
    library.closesSeen = g_closes;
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

// The sidereal mode, set only when it differs from the mode in force: the
// last one this thread set (a library with state per thread) and the last
// one any thread set (a library with one state) must both be the one asked for.
void SetSiderealModeLocked(int siderealMode, double userValueDegrees, double userEpoch) {
    struct Setting {
        bool made = false;
        int mode = 0;
        double value = 0.0;
        double epoch = 0.0;
        bool Is(int m, double v, double e) const { return made && mode == m && value == v && epoch == e; }
    };
    thread_local Setting mine;
    thread_local int closesSeen = 0;
    static Setting anyone;
    // A close since this thread last set the mode may have reset it.
    if (closesSeen != g_closes) {
        mine = Setting{};
        anyone = Setting{};
        closesSeen = g_closes;
    }
    const int mode = siderealMode == kUserSiderealMode ? SE_SIDM_USER : siderealMode;
    const double value = siderealMode == kUserSiderealMode ? userValueDegrees : 0.0;
    const double epoch = siderealMode == kUserSiderealMode ? userEpoch : 0.0;
    if (mine.Is(mode, value, epoch) && anyone.Is(mode, value, epoch)) return;
    if (mode == SE_SIDM_USER) swe_set_sid_mode(SE_SIDM_USER, epoch, value);
    else swe_set_sid_mode(mode, 0.0, 0.0);
    mine = Setting{true, mode, value, epoch};
    anyone = mine;
}

// One of the bodies 1..8 of PreciseMoment: longitude and speed; `flags`
// beyond kFlags (the sidereal mode's flag).
bool BodyLocked(double julianDayUt, int body, bool meanNode, double& longitude, double& speed, int32 flags = 0) {
    char serr[AS_MAXCH] = {};
    double x[6];
    if (body == 8) {
        if (swe_calc_ut(julianDayUt, meanNode ? SE_MEAN_NODE : SE_TRUE_NODE, kFlags | flags, x, serr) < 0) return false;
    } else if (!FromFiles(swe_calc_ut(julianDayUt, kSweBody[body], kFlags | flags, x, serr))) {
        return false;
    }
    longitude = x[0];
    speed = x[3];
    return true;
}

// PreciseMoment::ayanamsha; 0 for no sidereal mode.
bool AyanamshaLocked(double julianDayUt, int siderealMode, double userValueDegrees, double userEpoch,
                     double& ayanamsha) {
    ayanamsha = 0.0;
    if (siderealMode == kNoSiderealMode) return true;
    SetSiderealModeLocked(siderealMode, userValueDegrees, userEpoch);
    char serr[AS_MAXCH] = {};
    return swe_get_ayanamsa_ex_ut(julianDayUt, SEFLG_SWIEPH, &ayanamsha, serr) >= 0;
}

// The first data file in the folders of `folders` (separated by ':' or
// ';', as the library reads them) that is not a regular file: the library
// would open a pipe and wait on it for ever.  Empty when there is none.
std::string IrregularDataFile(const std::string& folders) {
    size_t from = 0;
    while (from <= folders.size()) {
        const size_t end = std::min(folders.find_first_of(":;", from), folders.size());
        const std::string folder = folders.substr(from, end - from);
        from = end + 1;
        if (folder.empty()) continue;
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), last; !ec && it != last; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.size() < 4 || name.compare(name.size() - 4, 4, ".se1") != 0) continue;
            std::error_code statError;
            if (!std::filesystem::is_regular_file(it->path(), statError)) return it->path().string();
        }
    }
    return std::string();
}

}  // namespace

std::optional<std::string> PreciseEphemerisProblem() {
    if (const std::string odd = IrregularDataFile(FolderInUse()); !odd.empty()) {
        return "the precise ephemeris needs the files of the Debian package swe-standard-data: " + odd +
               " is not a regular file";
    }
    std::lock_guard<std::mutex> lock(LibraryMutex());
    OpenLibraryLocked();
    // The data must cover every moment a chart may ask for: the years
    // 1600..2400 of the local clock, with a zone up to 14 hours either side
    // (from 1599 Dec 31 10h UT to 2401 Jan 1 14h UT).  The library keeps its
    // data in files of 600 years each, the Moon in files of its own: a probe
    // every 50 years from the first moment to the last finds any file missing.
    constexpr double kFirstDay = 2305446.5 - 1.0;   // 1599 Dec 30
    constexpr double kLastDay = 2597640.5 + 367.0;  // 2401 Jan 2
    constexpr double kStepDays = 50.0 * 365.25;
    for (double jd = kFirstDay;; jd = std::min(jd + kStepDays, kLastDay)) {
        for (const int body : {SE_MOON, SE_SATURN}) {
            double x[6];
            char serr[AS_MAXCH] = {};
            if (!FromFiles(swe_calc_ut(jd, body, kFlags, x, serr))) {
                return "the precise ephemeris needs the files of the Debian package swe-standard-data: "
                       "not found in " +
                       FolderInUse();
            }
        }
        if (jd >= kLastDay) break;
    }
    return std::nullopt;
}

std::string PreciseMomentFailure() {
    return "the precise ephemeris could not compute this moment: the files of the Debian package "
           "swe-standard-data in " +
           FolderInUse() + " do not cover it";
}

bool PreciseMomentAt(double julianDayUt, int siderealMode, double userValueDegrees, bool meanNode, PreciseMoment& out,
                     double userEpoch) {
    std::lock_guard<std::mutex> lock(LibraryMutex());
    OpenLibraryLocked();
    for (int i = 1; i <= 8; ++i) {
        if (!BodyLocked(julianDayUt, i, meanNode, out.longitude[i], out.speed[i])) return false;
    }
    out.longitude[9] = std::fmod(out.longitude[8] + 180.0, 360.0);
    out.speed[9] = out.speed[8];

    char serr[AS_MAXCH] = {};
    double x[6];
    if (swe_calc_ut(julianDayUt, SE_ECL_NUT, kFlags, x, serr) < 0) return false;
    out.trueObliquity = x[0];
    out.siderealTime = std::fmod(swe_sidtime(julianDayUt) * 15.0, 360.0);
    return AyanamshaLocked(julianDayUt, siderealMode, userValueDegrees, userEpoch, out.ayanamsha);
}

bool PreciseSiderealAt(double julianDayUt, int siderealMode, double userValueDegrees, bool meanNode, double latitude,
                       double eastLongitude, PreciseSiderealMoment& out, double userEpoch) {
    if (siderealMode == kNoSiderealMode) return false;
    std::lock_guard<std::mutex> lock(LibraryMutex());
    OpenLibraryLocked();
    SetSiderealModeLocked(siderealMode, userValueDegrees, userEpoch);
    for (int i = 1; i <= 8; ++i) {
        if (!BodyLocked(julianDayUt, i, meanNode, out.longitude[i], out.speed[i], SEFLG_SIDEREAL)) return false;
    }
    out.longitude[9] = std::fmod(out.longitude[8] + 180.0, 360.0);
    out.speed[9] = out.speed[8];
    // Porphyry's houses: their Ascendant and Midheaven are every system's,
    // and they are defined at every latitude.
    double cusps[13];
    double sidereal[10];
    double tropical[10];
    if (swe_houses_ex(julianDayUt, SEFLG_SIDEREAL, latitude, eastLongitude, 'O', cusps, sidereal) < 0) return false;
    if (swe_houses_ex(julianDayUt, 0, latitude, eastLongitude, 'O', cusps, tropical) < 0) return false;
    out.ascendantShift = swe_difdeg2n(sidereal[SE_ASC], tropical[SE_ASC]);
    out.midheavenShift = swe_difdeg2n(sidereal[SE_MC], tropical[SE_MC]);
    return true;
}

bool PreciseBodyAt(double julianDayUt, int body, bool meanNode, double& longitude) {
    if (body < 1 || body > 8) return false;
    std::lock_guard<std::mutex> lock(LibraryMutex());
    OpenLibraryLocked();
    double speed = 0.0;
    return BodyLocked(julianDayUt, body, meanNode, longitude, speed);
}

bool PreciseAyanamshaAt(double julianDayUt, int siderealMode, double userValueDegrees, double& ayanamsha,
                        double userEpoch) {
    std::lock_guard<std::mutex> lock(LibraryMutex());
    OpenLibraryLocked();
    return AyanamshaLocked(julianDayUt, siderealMode, userValueDegrees, userEpoch, ayanamsha);
}

#else

std::optional<std::string> PreciseEphemerisProblem() {
    return std::string(
        "the precise ephemeris needs the Swiss Ephemeris library (Debian package libswe-dev), "
        "which this build was made without");
}

std::string PreciseMomentFailure() { return *PreciseEphemerisProblem(); }

bool PreciseMomentAt(double, int, double, bool, PreciseMoment&, double) { return false; }
bool PreciseSiderealAt(double, int, double, bool, double, double, PreciseSiderealMoment&, double) { return false; }
bool PreciseBodyAt(double, int, bool, double&) { return false; }
bool PreciseAyanamshaAt(double, int, double, double&, double) { return false; }

#endif

}  // namespace vantaro
