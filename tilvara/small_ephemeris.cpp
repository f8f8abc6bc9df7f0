/*
 * Computes geocentric longitudes without external data. For the Sun and each planet, mean elements
 * are evaluated at T, Kepler's equation is solved and the orbital position rotated onto the
 * ecliptic; the Sun's row, processed first, gives the Earth-to-Sun vector added to each planet's
 * heliocentric vector. The Moon and node come from periodic series in D, M, M' and F, the
 * ayanamsha and Ascendant from closed formulas.
 */
#include "tilvara/small_ephemeris.h"

#include <cmath>
#include <numbers>

namespace tilvara {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kDegPerRad = 57.29577951308232;

double SinD(double x) { return std::sin(x * kRad); }
double CosD(double x) { return std::cos(x * kRad); }
double Atan2D(double y, double x) { return std::atan2(y, x) / kRad; }

// c0 + c1 T + c2 T^2.
struct Poly {
    double c0, c1, c2;
    double At(double T) const { return c0 + c1 * T + c2 * T * T; }
};

// Mean orbital elements of the date; angles in degrees, a in au.  The first
// row is the Sun's apparent orbit about the Earth (argument of perihelion =
// the Sun's perigee, no node, no inclination).
struct Elements {
    Poly M;     // mean anomaly
    Poly e;     // eccentricity
    double a;   // semi-major axis
    Poly w;     // argument of perihelion
    Poly node;  // longitude of the ascending node
    Poly i;     // inclination
};

// Rows are in EphemerisIndex order, so the loop index k picks both the row and the output slot;
// the Sun's row must stay first for its vector to be ready before the planets.
constexpr Elements kElements[6] = {
    // Sun (Earth orbit)
    {{357.529097, 35999.597877, -0.000156},
     {0.016708617, -4.2037e-05, 1.236e-07},
     1.000001018,
     {282.937348, 1.171953, 0.00046},
     {0.0, 0.0, 0.0},
     {0.0, 0.0, 0.0}},
    // Mercury
    {{174.794787, 149472.515772, 8e-06},
     {0.20563175, 2.0406e-05, -2.84e-08},
     0.38709831,
     {29.125226, 0.370289, 0.000472},
     {48.330893, 1.186189, -0.00017587},
     {7.004986, 0.0018215, -1.809e-05}},
    // Venus
    {{50.416094, 58517.810811, 0.001384},
     {0.00677188, -4.7766e-05, 9.75e-08},
     0.72332982,
     {54.883787, 0.5011, -0.00148},
     {76.67992, 0.901119, 0.00040665},
     {3.394662, 0.0010037, -8.8e-07}},
    // Mars
    {{19.384041, 19139.855442, 0.000176},
     {0.09340062, 9.0483e-05, -8.06e-08},
     1.523679342,
     {286.502141, 1.068941, 0.000119},
     {49.558093, 0.7720923, 1.605e-05},
     {1.849726, -0.000601, 1.276e-05}},
    // Jupiter
    {{20.020175, 3034.690122, -0.000808},
     {0.04849485, 0.000163244, -4.719e-07},
     5.202603191,
     {273.866868, 0.591712, 0.00063},
     {100.464441, 1.020955, 0.00040117},
     {1.30327, -0.0054966, 4.65e-06}},
    // Saturn
    {{317.020684, 1221.547245, -0.000318},
     {0.05550862, -0.000346818, -6.456e-07},
     9.554909496,
     {339.391263, 1.086672, 0.000958},
     {113.665524, 0.8770979, -0.00012067},
     {2.488878, -0.0037363, -1.516e-05}},
};

// A periodic term: coefficient (degrees) x sin(mD D + mM M + mMp M' + mF F).
struct LunarTerm {
    double coefficient;
    int mD, mM, mMp, mF;
};

constexpr LunarTerm kMoonTerms[32] = {
    {6.288774, 0, 0, 1, 0},   {1.274027, 2, 0, -1, 0},  {0.658314, 2, 0, 0, 0},   {0.213618, 0, 0, 2, 0},
    {-0.185116, 0, 1, 0, 0},  {-0.114332, 0, 0, 0, 2},  {0.058793, 2, 0, -2, 0},  {0.057066, 2, -1, -1, 0},
    {0.053322, 2, 0, 1, 0},   {0.045758, 2, -1, 0, 0},  {-0.040923, 0, 1, -1, 0}, {-0.03472, 1, 0, 0, 0},
    {-0.030383, 0, 1, 1, 0},  {0.015327, 2, 0, 0, -2},  {-0.012528, 0, 0, 1, 2},  {0.01098, 0, 0, 1, -2},
    {0.010675, 4, 0, -1, 0},  {0.010034, 0, 0, 3, 0},   {0.008548, 4, 0, -2, 0},  {-0.007888, 2, 1, -1, 0},
    {-0.006766, 2, 1, 0, 0},  {-0.005163, 1, 0, -1, 0}, {0.004987, 1, 1, 0, 0},   {0.004036, 2, -1, 1, 0},
    {0.003994, 2, 0, 2, 0},   {0.003861, 4, 0, 0, 0},   {0.003665, 2, 0, -3, 0},  {-0.002689, 0, 1, -2, 0},
    {-0.002602, 2, 0, -1, 2}, {0.00239, 2, -1, -2, 0},  {-0.002348, 1, 0, 1, 0},  {0.002236, 2, -2, 0, 0},
};

constexpr LunarTerm kNodeTerms[22] = {
    {-1.4979, 2, 0, 0, -2}, {-0.15, 0, 1, 0, 0},     {-0.1226, 2, 0, 0, 0},  {0.1176, 0, 0, 0, 2},
    {-0.0801, 0, 0, 2, -2}, {-0.0616, 2, -1, 0, -2}, {0.049, 2, 0, -1, 0},   {0.0409, 0, 0, 1, -2},
    {0.0327, 0, 0, 1, 0},   {0.0324, 2, 1, 0, -2},   {0.0196, 4, 0, 0, -4},  {0.018, 2, 0, -1, -2},
    {0.015, 2, 0, -2, 0},   {-0.015, 2, 0, 1, -2},   {-0.0078, 2, -1, 0, 0}, {-0.0045, 2, 0, 1, 0},
    {0.0044, 0, 0, 1, 2},   {-0.0042, 1, 0, -1, 0},  {-0.0031, 0, 1, 0, -2}, {0.0031, 2, -1, -1, 0},
    {0.0029, 2, 0, 0, -4},  {0.0028, 0, 1, 0, 2},
};

double TermArgument(const LunarTerm& t, double D, double M, double Mp, double F) {
    return t.mD * D + t.mM * M + t.mMp * Mp + t.mF * F;
}

}  // namespace

// Example: -30 gives -30 + 360 = 330 and 720 gives 0; floor, unlike truncation, handles negative
// angles.
double Reduce360(double x) { return x - std::floor(x / 360.0) * 360.0; }

std::array<double, 6> SmallEphemeris(double T) {
    // Mean anomalies of Jupiter and Saturn for the mutual perturbations.
    const double J = Reduce360(20.020175 + 3034.690122 * T - 0.000808 * T * T);
    const double S = Reduce360(317.020684 + 1221.547245 * T - 0.000318 * T * T);

    std::array<double, 6> out{};
    double sunX = 0.0;
    double sunY = 0.0;
    for (int k = 0; k < 6; ++k) {
        const Elements& el = kElements[k];
        const double M = Reduce360(el.M.At(T));
        const double e = el.e.At(T);

        // Kepler's equation E - e sin E = M, E and M in degrees.
        double E = M;
        // Newton step on f(E) = E - e sin E x kDegPerRad - M in degrees, whose derivative is 1 - e
        // cos E; ten fixed steps with no convergence test, and e = 0 gives E = M at once.
        for (int step = 0; step < 10; ++step) {
            E = E - (E - e * SinD(E) * kDegPerRad - M) / (1.0 - e * CosD(E));
        }

        // Position in the orbital plane with the perihelion on the x axis; nu is the true anomaly
        // and r the distance in au.
        const double x = (CosD(E) - e) * el.a;
        const double y = std::sqrt(1.0 - e * e) * SinD(E) * el.a;
        const double nu = Reduce360(Atan2D(y, x));
        const double r = std::sqrt(x * x + y * y);

        // u, the angle from the node, is the true anomaly plus the argument of perihelion; for the
        // Sun's row node and inclination are 0, so l below is just u.
        const double u = nu + Reduce360(el.w.At(T));
        const double Om = Reduce360(el.node.At(T));
        const double i = Reduce360(el.i.At(T));

        double l = Atan2D(r * (SinD(u) * CosD(i) * CosD(Om) + SinD(Om) * CosD(u)),
                          r * (CosD(u) * CosD(Om) - SinD(u) * CosD(i) * SinD(Om)));
        double b = Atan2D(r * SinD(i) * SinD(u), r);

        // Corrections are in degrees, added to the heliocentric longitude (and, for Saturn, the
        // latitude) before the geocentric shift.
        if (k == kEphJupiter) {
            l = l + 0.022 * CosD(J - S) - 0.056 * SinD(2 * J - 2 * S + 21) - 0.036 * SinD(J - 2 * S) -
                0.016 * SinD(J - 5 * S - 69) + 0.042 * SinD(3 * J - 5 * S + 21) - 0.332 * SinD(2 * J - 5 * S - 67.6) +
                0.023 * SinD(2 * J - 3 * S + 52);
        } else if (k == kEphSaturn) {
            const double c = CosD(2 * J - 4 * S - 2);
            b = b + 0.018 * SinD(2 * J - 6 * S - 49) - 0.02 * c;
            l = l + 0.812 * SinD(2 * J - 5 * S - 67.6) - 0.229 * c + 0.014 * SinD(J - 3 * S + 32) +
                0.119 * SinD(J - 2 * S - 3) + 0.046 * SinD(2 * J - 6 * S - 69);
        }
        // atan2 gives at least -180 and the corrections stay under two degrees, so one addition of
        // 360 is enough.
        if (l < 0.0) l += 360.0;

        double result = 0.0;
        if (k == kEphSun) {
            sunX = r * CosD(l);
            sunY = r * SinD(l);
            result = Atan2D(sunY, sunX);
        } else {
            // The planet's vector, projected onto the ecliptic by cos b, plus the Earth-to-Sun
            // vector gives the geocentric direction; the latitude is dropped.
            const double X = r * CosD(l) * CosD(b) + sunX;
            const double Y = r * SinD(l) * CosD(b) + sunY;
            result = Atan2D(Y, X);
        }
        if (result < 0.0) result += 360.0;
        out[static_cast<size_t>(k)] = result;
    }
    return out;
}

MoonNode SmallMoonNode(double T) {
    const double T2 = T * T;
    // Mean elongation D, the Sun's and Moon's mean anomalies M and M', argument of latitude F, all
    // in degrees and left unreduced since SinD takes any angle.
    const double D = 297.8502042 + 445267.1115168 * T - 0.00163 * T2;
    const double M = 357.5291092 + 35999.0502909 * T - 0.0001536 * T2;
    const double Mp = 134.9634114 + 477198.8676313 * T + 0.008997 * T2;
    const double F = 93.2720993 + 483202.0175273 * T - 0.0034029 * T2;
    const double E = 1.0 - 0.002516 * T - 7.4e-06 * T2;
    const double Lp = 218.3164591 + 481267.88134236 * T - 0.0013268 * T2;

    // Terms that depend on the Sun's mean anomaly shrink with the Earth's
    // orbital eccentricity: one factor E each, whatever the multiplier.
    double sum = 0.0;
    for (const LunarTerm& t : kMoonTerms) {
        double term = t.coefficient * SinD(TermArgument(t, D, M, Mp, F));
        if (t.mM != 0) term *= E;
        sum += term;
    }
    MoonNode out;
    out.moon = Reduce360(Lp + sum + 0.003958 * SinD(119.75 + 131.849 * T) + 0.000318 * SinD(53.09 + 479264.29 * T) +
                         0.001926 * SinD(Lp - F));

    double nodeSum = 0.0;
    for (const LunarTerm& t : kNodeTerms) {
        nodeSum += t.coefficient * SinD(TermArgument(t, D, M, Mp, F));
    }
    // L' - F is the mean node's longitude; the 22-term series makes it the true node, with a fixed
    // 0.005 added.
    out.node = Reduce360(Lp - F + nodeSum + 0.005);
    return out;
}

double SmallAyanamsha(double T) {
    // Terms are in arcseconds, divided by 3600 for degrees. At T = 0: 1.27 sin 280.47 ≈ -1.25 and
    // 17.23 sin 125.04 ≈ 14.11, so (-1.25 + 14.11 - 85886.27) / 3600 ≈ -23.854.
    return (1.27 * SinD(280.466449 + 36000.7698231 * T) + 17.23 * SinD(125.044555 - 1934.1361849 * T) - 5025.64 * T -
            1.11 * T * T - 85886.27) /
           3600.0;
}

double SmallAscendant(double T, double utHours, double longitudeWest, double latitude) {
    // Local sidereal time in degrees: Greenwich mean sidereal time at 0h UT
    // of J2000.0 (6.697374558 h, plus 240 h) advancing 2400.0513 h per
    // century; T already holds the time of day.
    const double theta = Reduce360((utHours + 2400.0513 * T + 246.697374558) * 15.0 - longitudeWest);
    const double eps = 23.439291 - 0.0130042 * T;
    // Example: θ = 0 at latitude 0 gives atan2(1, 0) = 90, the start of tropical Cancer.
    double asc = Atan2D(CosD(theta), -SinD(theta) * CosD(eps) - std::tan(latitude * kRad) * SinD(eps));
    // atan2 gives (-180, 180]: when cos θ ≥ 0 the result is already in [0, 180]; when cos θ < 0 it
    // is negative, and this step and the next raise it into (180, 360).
    if (asc < 0.0) asc += 180.0;
    if (CosD(theta) < 0.0) asc += 180.0;
    return asc;
}

}  // namespace tilvara
