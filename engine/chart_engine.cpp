#include "engine/chart_engine.h"

#include <cmath>
#include <numbers>

#include "engine/swiss_ephemeris.h"

namespace vantaro {
namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;
constexpr double kHalfArcSecondDeg = 1.0 / 7200.0;

int32_t TruncToInt(double x) { return static_cast<int32_t>(x); }

constexpr double kJ2000DayNumber = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;

// The library's Julian day (UT) of T centuries from J2000.0.
double PreciseDay(double T) { return kJ2000DayNumber + T * kDaysPerCentury; }

// The library's sidereal mode of an engine's settings: the choice beyond the
// kind when there is one, else the kind's mode; with the user-defined
// mode's value (degrees) and epoch (Julian day, TT).
struct PreciseMode {
    int mode;
    double userValue;
    double userEpoch;
};
PreciseMode PreciseModeOf(const ChartEngine& engine) {
    if (!engine.choice.OfKind()) {
        return {engine.choice.sweMode, engine.choice.epochDegrees, engine.choice.epochJulianDay};
    }
    return {PreciseSiderealMode(engine.kind, engine.customAyanamsha),
            engine.kind == kCustomAyanamsha ? engine.customAyanamsha / 3600.0 : 0.0, kJ2000DayNumber};
}

// The library's moment for an engine's settings; false when it failed.
bool PreciseMomentOf(const ChartEngine& engine, double T, PreciseMoment& m) {
    const PreciseMode p = PreciseModeOf(engine);
    return PreciseMomentAt(PreciseDay(T), p.mode, p.userValue, engine.meanNode, m, p.userEpoch);
}
}  // namespace

bool ChartEngine::PreciseBody(double T, int body, double& tropical) const {
    if (body == kKetu) {
        double rahu = 0.0;
        if (!PreciseBodyAt(PreciseDay(T), kRahu, meanNode, rahu)) return false;
        tropical = std::fmod(rahu + 180.0, 360.0);
        return true;
    }
    return PreciseBodyAt(PreciseDay(T), body, meanNode, tropical);
}

bool ChartEngine::PreciseAyanamsha(double T, double& degrees) const {
    const PreciseMode p = PreciseModeOf(*this);
    return PreciseAyanamshaAt(PreciseDay(T), p.mode, p.userValue, degrees, p.userEpoch);
}

const char* EphemerisName(int kind) { return kind == kPreciseEphemeris ? "precise" : "classic"; }

double ChartEngine::AyanamshaAt(double T) const {
    if (ephemeris != kPreciseEphemeris) return -AyanamshaDegrees(T, kind, customAyanamsha);
    double degrees = 0.0;
    return PreciseAyanamsha(T, degrees) ? degrees : 0.0;
}

void ChartEngine::ComputePrecisePositions(double T, int32_t longitude, int32_t latitude, int32_t positions[10],
                                          int32_t motions[10], double tropical[10], double sidereal[10]) {
    PreciseMoment m;
    preciseFailed = !PreciseMomentOf(*this, T, m);
    if (preciseFailed) {
        for (int i = 0; i < 10; ++i) {
            positions[i] = 0;
            if (motions != nullptr) motions[i] = 0;
            if (tropical != nullptr) tropical[i] = 0.0;
            if (sidereal != nullptr) sidereal[i] = 0.0;
        }
        return;
    }
    // Local apparent sidereal time and the true obliquity of the moment: the
    // Ascendant of the same equinox and ecliptic of date as the bodies.
    double theta = m.siderealTime - longitude / 60.0;
    if (theta >= 360.0) theta -= 360.0;
    if (theta < 0.0) theta += 360.0;
    ramc = theta * kRad;
    obliquity = m.trueObliquity * kRad;
    const double A = -m.ayanamsha;
    m.longitude[0] = Ascendant(theta, m.trueObliquity, latitude / 60.0);
    const double mc = Midheaven(theta, m.trueObliquity);

    // Sidereal longitudes, speeds and house points as the library's sidereal
    // mode gives them, so that the positions are those of the programs built
    // on the same library to the arc-second; tropical charts take the
    // tropical ones.  The house points are this program's own, moved as the
    // library's sidereal mode moves its own (the ayanamsha for most modes);
    // a shift far from the ayanamsha (the library turns the Ascendant within
    // the polar circles) leaves the plain ayanamsha.
    double lambda[10];
    double speed[10];
    double ascendantShift = A;
    double midheavenShift = A;
    const PreciseMode p = PreciseModeOf(*this);
    PreciseSiderealMoment s;
    if (p.mode == kNoSiderealMode) {
        for (int i = 1; i < 10; ++i) {
            lambda[i] = m.longitude[i];
            speed[i] = m.speed[i];
        }
    } else if (!PreciseSiderealAt(PreciseDay(T), p.mode, p.userValue, meanNode, latitude / 60.0, -longitude / 60.0, s,
                                  p.userEpoch)) {
        preciseFailed = true;
        for (int i = 0; i < 10; ++i) {
            positions[i] = 0;
            if (motions != nullptr) motions[i] = 0;
            if (tropical != nullptr) tropical[i] = 0.0;
            if (sidereal != nullptr) sidereal[i] = 0.0;
        }
        return;
    } else {
        for (int i = 1; i < 10; ++i) {
            lambda[i] = s.longitude[i];
            speed[i] = s.speed[i];
        }
        constexpr double kLargestShiftDeg = 0.1;  // from the ayanamsha
        if (std::fabs(std::remainder(s.ascendantShift - A, 360.0)) < kLargestShiftDeg)
            ascendantShift = s.ascendantShift;
        if (std::fabs(std::remainder(s.midheavenShift - A, 360.0)) < kLargestShiftDeg)
            midheavenShift = s.midheavenShift;
    }
    lambda[0] = NormaliseDegrees(m.longitude[0] + ascendantShift);
    speed[0] = 0.0;
    siderealMC = NormaliseDegrees(mc + midheavenShift);

    for (int i = 0; i < 10; ++i) positions[i] = RoundedPositionArcSeconds(0.0, lambda[i]);
    if (tropical != nullptr) {
        for (int i = 0; i < 10; ++i) tropical[i] = m.longitude[i];
    }
    if (sidereal != nullptr) {
        for (int i = 0; i < 10; ++i) sidereal[i] = lambda[i];
    }
    if (motions == nullptr) return;
    for (int i = 1; i < 10; ++i) motions[i] = TruncToInt((speed[i] + kHalfArcSecondDeg) * 3600.0);
    motions[0] = TruncToInt(std::fmod(A + kHalfArcSecondDeg, 360.0) * 3600.0);
}

int32_t RoundedPositionArcSeconds(double ayanamshaDeg, double tropicalDeg) {
    // Rounded down, also when the sum lies below 0 before it is brought into
    // the circle: truncating toward zero there would store the position one
    // arc-second high, and Ketu would no longer sit 180 degrees from Rahu.
    const int32_t x = TruncToInt(std::floor(std::fmod(ayanamshaDeg + tropicalDeg + kHalfArcSecondDeg, 360.0) * 3600.0));
    const int32_t p = x < 0 ? x + kCircleArcSeconds : x;
    return p % kCircleArcSeconds;
}

double Ascendant(double thetaDeg, double epsilonDeg, double phiDeg) {
    const double theta = thetaDeg * kRad;
    const double eps = epsilonDeg * kRad;
    const double phi = phiDeg * kRad;
    double lambda = std::atan2(std::cos(theta), -(std::sin(theta) * std::cos(eps) + std::tan(phi) * std::sin(eps)));
    if (lambda < 0.0) lambda += kPi;
    if (std::cos(theta) < 0.0) lambda += kPi;
    return lambda / kRad;
}

double Midheaven(double thetaDeg, double epsilonDeg) {
    const double theta = thetaDeg * kRad;
    double m = std::atan(std::tan(theta) / std::cos(epsilonDeg * kRad));
    if (m < 0.0) m += kPi;
    if (std::sin(theta) < 0.0) m += kPi;
    return m / kRad;
}

void ChartEngine::ComputePositions(double T, int32_t utSeconds, int32_t longitude, int32_t latitude,
                                   int32_t positions[10], int32_t motions[10], double tropical[10],
                                   double sidereal[10]) {
    if (ephemeris == kPreciseEphemeris) {
        ComputePrecisePositions(T, longitude, latitude, positions, motions, tropical, sidereal);
        return;
    }
    // Greenwich mean sidereal time at 0h UT of J2000.0 (6.697374558 h) plus
    // 240 h; T already holds the time of day, so the hours of the day enter
    // without the sidereal-rate factor.
    double theta = (246.697374558 + 2400.0513 * T + utSeconds / 3600.0) * 15.0 - longitude / 60.0;
    if (theta > 360.0) theta -= 360.0;
    if (theta < 0.0) theta += 360.0;
    ramc = theta * kRad;

    const double epsDeg = 23.439291 - 0.0130042 * T - 1.639e-07 * T * T;
    obliquity = epsDeg * kRad;

    const double A = AyanamshaDegrees(T, kind, customAyanamsha);
    const double ascendant = Ascendant(theta, epsDeg, latitude / 60.0);
    siderealMC = NormaliseDegrees(Midheaven(theta, epsDeg) + A);

    double B1[10];
    double B2[10];
    B1[0] = ascendant;
    B2[0] = ascendant;
    ApparentBodiesAndHourBefore(*this, T, B1, motions != nullptr ? B2 : nullptr);

    for (int i = 0; i < 10; ++i) positions[i] = RoundedPositionArcSeconds(A, B1[i]);
    if (tropical != nullptr) {
        for (int i = 0; i < 10; ++i) tropical[i] = B1[i];
    }
    if (sidereal != nullptr) {
        for (int i = 0; i < 10; ++i) sidereal[i] = NormaliseDegrees(A + B1[i]);
    }
    if (motions == nullptr) return;
    for (int i = 1; i < 10; ++i) {
        double d = B1[i] - B2[i];
        if (d > 180.0) d -= 360.0;
        else if (d <= -180.0) d += 360.0;
        const double v = 24.0 * d;
        motions[i] = TruncToInt((v + kHalfArcSecondDeg) * 3600.0);
    }
    motions[0] = TruncToInt(std::fmod(A + kHalfArcSecondDeg, 360.0) * 3600.0);
}

void ChartEngine::SiderealBodies(double T, int32_t out[10]) const {
    if (ephemeris == kPreciseEphemeris) {
        PreciseMoment m;
        const bool ok = PreciseMomentOf(*this, T, m);
        for (int i = 1; i <= 9; ++i) {
            out[i] = ok ? TruncToInt(NormaliseDegrees(m.longitude[i] - m.ayanamsha) * 3600.0) : 0;
        }
        out[0] = 0;
        return;
    }
    const double A = AyanamshaDegrees(T, kind, customAyanamsha);
    // The one-pass evaluation (each distinct frequency's sine and cosine
    // shared by its terms) without the hour before: the values of the plain
    // series to far below the arc-second at which they are truncated.
    double lambda[10];
    ApparentBodiesAndHourBefore(*this, T, lambda, nullptr);
    for (int i = 1; i <= 8; ++i) out[i] = TruncToInt(NormaliseDegrees(lambda[i] + A) * 3600.0);
    out[9] = TruncToInt(NormaliseDegrees(NormaliseDegrees(lambda[8] + A) + 180.0) * 3600.0);
    out[0] = 0;
}

}  // namespace vantaro
