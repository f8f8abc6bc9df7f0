/*
 * Computes the nutation in longitude and in obliquity at a moment given in Julian centuries from
 * J2000.0, and returns both in degrees. The longitude sums 63 sine terms, each an integer
 * combination of five fundamental angles that are quadratic in T. The obliquity takes four cosine
 * terms of Omega and of the mean longitudes of the Sun and the Moon. The two functions share no
 * state, so they can be called in any order.
 */
#include "engine/nutation.h"

#include <cmath>
#include <numbers>

namespace vantaro {
namespace {

// Longitude terms of the 1980 IAU theory of nutation: multipliers of D, M,
// M', F, Omega; S in 0.0001", S1 in 0.00001" per Julian century.
struct NutationTerm {
    int mD, mM, mMp, mF, mOm;
    // S is the term's amplitude at J2000.0, and S1 changes it linearly with T.
    int S, S1;
};

// The entries are ordered by non-increasing size of S. The loop sums every entry, so the order
// matters only for rounding.
constexpr NutationTerm kNutation[63] = {
    {0, 0, 0, 0, 1, -171996, -1742}, {-2, 0, 0, 2, 2, -13187, -16}, {0, 0, 0, 2, 2, -2274, 2},
    {0, 0, 0, 0, 2, 2062, 2},        {0, 1, 0, 0, 0, 1426, -34},    {0, 0, 1, 0, 0, 712, 1},
    {-2, 1, 0, 2, 2, -517, 12},      {0, 0, 0, 2, 1, -386, -4},     {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -5},      {-2, 0, 1, 0, 0, -158, 0},     {-2, 0, 0, 2, 1, 129, 1},
    {0, 0, -1, 2, 2, 123, 0},        {2, 0, 0, 0, 0, 63, 0},        {0, 0, 1, 0, 1, 63, 10},
    {2, 0, -1, 2, 2, -59, 0},        {0, 0, -1, 0, 1, -58, -1},     {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},         {0, 0, -2, 2, 1, 46, 0},       {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},         {0, 0, 2, 0, 0, 29, 0},        {-2, 0, 1, 2, 2, 29, 0},
    {0, 0, 0, 2, 0, 26, 0},          {-2, 0, 0, 2, 0, -22, 0},      {0, 0, -1, 2, 1, 21, 0},
    {0, 2, 0, 0, 0, 17, -1},         {2, 0, -1, 0, 1, 16, 0},       {-2, 2, 0, 2, 2, -16, 1},
    {0, 1, 0, 0, 1, -15, 0},         {-2, 0, 1, 0, 1, -13, 0},      {0, -1, 0, 0, 1, -12, 0},
    {0, 0, 2, -2, 0, 11, 0},         {2, 0, -1, 2, 1, -10, 0},      {2, 0, 1, 2, 2, -8, 0},
    {0, 1, 0, 2, 2, 7, 0},           {-2, 1, 1, 0, 0, -7, 0},       {0, -1, 0, 2, 2, -7, 0},
    {2, 0, 0, 2, 1, -7, 0},          {2, 0, 1, 0, 0, 6, 0},         {-2, 0, 2, 2, 2, 6, 0},
    {-2, 0, 1, 2, 1, 6, 0},          {2, 0, -2, 0, 1, -6, 0},       {2, 0, 0, 0, 1, -6, 0},
    {0, -1, 1, 0, 0, 5, 0},          {-2, -1, 0, 2, 1, -5, 0},      {-2, 0, 0, 0, 1, -5, 0},
    {0, 0, 2, 2, 1, -5, 0},          {-2, 0, 2, 0, 1, 4, 0},        {-2, 1, 0, 2, 1, 4, 0},
    {0, 0, 1, -2, 0, 4, 0},          {-1, 0, 1, 0, 0, -4, 0},       {-2, 1, 0, 0, 0, -4, 0},
    {1, 0, 0, 0, 0, -4, 0},          {0, 0, 1, 2, 0, 3, 0},         {0, 0, -2, 2, 2, -3, 0},
    {-1, -1, 1, 0, 0, -3, 0},        {0, 1, 1, 0, 0, -3, 0},        {0, -1, 1, 2, 2, -3, 0},
    {2, -1, -1, 2, 2, -3, 0},        {0, 0, 3, 2, 2, -3, 0},        {2, -1, 0, 2, 2, -3, 0},
};

}  // namespace

double NutationLongitude(double T) {
    const double T2 = T * T;
    // These angles are in degrees and are not reduced into 0..360; the sine takes them after the
    // conversion to radians.
    const double D = 297.85036 + 445267.11148 * T - 0.0019142 * T2;
    const double M = 357.52772 + 35999.05034 * T - 0.0001603 * T2;
    const double Mp = 134.96298 + 477198.867398 * T + 0.0086972 * T2;
    const double F = 93.27191 + 483202.017538 * T - 0.0036825 * T2;
    const double Om = 125.04452 - 1934.136261 * T + 0.0020708 * T2;
    constexpr double kRad = std::numbers::pi / 180.0;
    double dpsi = 0.0;
    for (const NutationTerm& t : kNutation) {
        const double arg = t.mD * D + t.mM * M + t.mMp * Mp + t.mF * F + t.mOm * Om;
        // 0.1 * S1 * T brings S1 from 0.00001" to the 0.0001" of S. For example, the first term at
        // T = 1 has amplitude -171996 + 0.1 * -1742 = -172170.2 units, which is -17.21702".
        dpsi += (t.S + 0.1 * t.S1 * T) * std::sin(arg * kRad);
    }
    // dpsi is in units of 0.0001". Dividing by 3600 and scaling by 0.0001 gives degrees, so
    // -172170.2 becomes about -0.0047825 degrees.
    return dpsi * (1.0 / 3600.0) * 0.0001;
}

}  // namespace vantaro

namespace vantaro {

double NutationObliquity(double T) {
    constexpr double kRad = std::numbers::pi / 180.0;
    // Omega and the mean longitudes are taken only to first order in T, with no T squared term.
    const double Om = 125.04452 - 1934.136261 * T;
    const double L = 280.4665 + 36000.7698 * T;    // mean longitude of the Sun
    const double Lp = 218.3165 + 481267.8813 * T;  // mean longitude of the Moon
    // The amplitudes are in arc-seconds. At T = 0 the first term alone is 9.20 * cos(125.04452
    // deg), about -5.28".
    const double deps = 9.20 * std::cos(Om * kRad) + 0.57 * std::cos(2.0 * L * kRad) +
                        0.10 * std::cos(2.0 * Lp * kRad) - 0.09 * std::cos(2.0 * Om * kRad);
    return deps / 3600.0;
}

}  // namespace vantaro
