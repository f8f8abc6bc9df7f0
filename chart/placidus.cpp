#include "chart/placidus.h"

#include <cmath>
#include <numbers>

#include "engine/chart_engine.h"

namespace vantaro {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;

double Normalise(double deg) {
    double x = std::fmod(deg, 360.0);
    if (x < 0.0) x += 360.0;
    return x >= 360.0 ? 0.0 : x;
}

// Ecliptic longitude (degrees) of the ecliptic point of right ascension alpha.
double LongitudeOfRightAscension(double alphaDeg, double epsilonDeg) {
    return Normalise(std::atan2(std::sin(alphaDeg * kRad), std::cos(alphaDeg * kRad) * std::cos(epsilonDeg * kRad)) /
                     kRad);
}

// Ascensional difference (degrees) of the ecliptic point at lambda: the
// amount by which its diurnal semi-arc exceeds 90 deg.
double AscensionalDifference(double lambdaDeg, double epsilonDeg, double phiDeg) {
    const double delta = std::asin(std::sin(epsilonDeg * kRad) * std::sin(lambdaDeg * kRad));
    double s = std::tan(phiDeg * kRad) * std::tan(delta);
    if (s > 1.0) s = 1.0;
    if (s < -1.0) s = -1.0;
    return std::asin(s) / kRad;
}

// The cusp lying `fraction` of its semi-arc from the meridian: above the
// horizon east of the upper meridian (houses 11, 12), or below it west of
// the lower meridian (houses 3, 2).  Iterates alpha = ramc + offset(alpha).
double SemiArcCusp(double ramcDeg, double epsilonDeg, double phiDeg, double fraction, bool above) {
    double alpha = above ? ramcDeg + 90.0 * fraction : ramcDeg + 180.0 - 90.0 * fraction;
    for (int i = 0; i < 200; ++i) {
        const double ad = AscensionalDifference(LongitudeOfRightAscension(alpha, epsilonDeg), epsilonDeg, phiDeg);
        const double next = above ? ramcDeg + fraction * (90.0 + ad) : ramcDeg + 180.0 - fraction * (90.0 - ad);
        const double step = std::fabs(next - alpha);
        alpha = next;
        if (step < 1e-11) break;
    }
    return LongitudeOfRightAscension(alpha, epsilonDeg);
}

}  // namespace

bool PlacidusDefined(double phiDeg, double epsilonDeg) { return std::fabs(phiDeg) < 90.0 - epsilonDeg; }

bool PlacidusCusps(double ramcDeg, double epsilonDeg, double phiDeg, std::array<double, 12>& cusps) {
    if (!PlacidusDefined(phiDeg, epsilonDeg)) return false;
    const double theta = Normalise(ramcDeg);
    cusps[0] = Ascendant(theta, epsilonDeg, phiDeg);
    cusps[9] = Midheaven(theta, epsilonDeg);
    cusps[10] = SemiArcCusp(theta, epsilonDeg, phiDeg, 1.0 / 3.0, true);
    cusps[11] = SemiArcCusp(theta, epsilonDeg, phiDeg, 2.0 / 3.0, true);
    cusps[1] = SemiArcCusp(theta, epsilonDeg, phiDeg, 2.0 / 3.0, false);
    cusps[2] = SemiArcCusp(theta, epsilonDeg, phiDeg, 1.0 / 3.0, false);
    // The lower half of the circle lies opposite the upper.
    cusps[3] = Normalise(cusps[9] + 180.0);
    cusps[4] = Normalise(cusps[10] + 180.0);
    cusps[5] = Normalise(cusps[11] + 180.0);
    cusps[6] = Normalise(cusps[0] + 180.0);
    cusps[7] = Normalise(cusps[1] + 180.0);
    cusps[8] = Normalise(cusps[2] + 180.0);
    return true;
}

bool RamcOfRisingPoint(double lambdaDeg, double epsilonDeg, double phiDeg, double& ramcDeg) {
    if (!PlacidusDefined(phiDeg, epsilonDeg)) return false;
    const double lambda = lambdaDeg * kRad;
    const double eps = epsilonDeg * kRad;
    const double alpha = std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda));
    const double ad = AscensionalDifference(lambdaDeg, epsilonDeg, phiDeg);
    ramcDeg = Normalise(alpha / kRad - ad - 90.0);
    return true;
}

}  // namespace vantaro
