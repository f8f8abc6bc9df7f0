/*
 * Computes the apparent geocentric longitudes, in degrees, of the Sun, the Moon, five planets and
 * the lunar nodes at a moment given in Julian centuries from J2000.0. The heliocentric L, B and R
 * of the Earth and of each planet come from six power series in Julian millennia. Each planet then
 * gets a geocentric longitude, a periodic correction and the nutation; the Sun is the Earth's
 * longitude, corrected and turned by 180 degrees. HeliocentricLBR takes one cosine per term, while
 * HeliocentricAndHourBefore takes each distinct frequency's cosine and sine once and rotates them
 * back one hour for the daily motions. BodiesFromHelio fills the body-ordered array, and
 * MomentBodies caches the nutation, the Moon and the Earth for callers asking for one body at a
 * time.
 */
#include "engine/planets.h"

#include <cmath>
#include <numbers>

#include "engine/calendar.h"
#include "engine/chart_engine.h"
#include "engine/moon.h"
#include "engine/nutation.h"

namespace vantaro {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kDegPerRad = 57.29577951308232;

// Apparent-place correction, units of 1e-7 radian: k + sum of a cos(p + f U),
// U in units of 10 000 Julian years.  It stands for aberration and light time.
struct CorrectionTerm {
    // a is the amplitude in 1e-7 radian, p the phase in radians, and f the frequency in radians
    // per unit of U.
    double a, p, f;
};
struct Correction {
    double k;
    // This is the number of terms in use. The remaining slots are value-initialised, and the loop
    // never reads them.
    int count;
    CorrectionTerm terms[4];
};

constexpr Correction kMercuryCorrection = {
    -1261, 3, {{1485, 2.649, 198048.273}, {305, 5.71, 458927.03}, {230, 5.3, 396096.55}, {}}};
constexpr Correction kVenusCorrection = {
    -1304, 3, {{1016, 1.423, 39302.097}, {224, 2.85, 78604.19}, {98, 4.27, 117906.29}, {}}};
constexpr Correction kMarsCorrection = {
    -1052, 3, {{877, 1.834, 29424.634}, {187, 3.67, 58849.27}, {84, 3.49, 33405.34}, {}}};
constexpr Correction kJupiterCorrection = {
    -527, 4, {{978, 1.154, 57533.849}, {89, 2.3, 115067.7}, {46, 4.64, 62830.76}, {45, 0.76, 52236.94}}};
constexpr Correction kSaturnCorrection = {
    -373, 4, {{986, 0.88, 60697.768}, {54, 3.31, 62830.76}, {52, 1.59, 58564.78}, {51, 1.76, 121395.54}}};

// The result stays in units of 1e-7 radian; PlanetFromHelio scales it to radians.
double CorrectionValue(const Correction& c, double U) {
    double value = c.k;
    for (int i = 0; i < c.count; ++i) value += c.terms[i].a * std::cos(c.terms[i].p + c.terms[i].f * U);
    return value;
}

struct PlanetEntry {
    const VsopBody* series;
    const Correction* correction;
    // This is the slot in every ten-entry array, in the Body enum's order.
    int entry;  // index in the body order
};

// Order of evaluation: Mercury, Venus, Mars, Jupiter, Saturn.
const PlanetEntry kPlanets[5] = {
    {&kMercurySeries, &kMercuryCorrection, 4}, {&kVenusSeries, &kVenusCorrection, 6},
    {&kMarsSeries, &kMarsCorrection, 3},       {&kJupiterSeries, &kJupiterCorrection, 5},
    {&kSaturnSeries, &kSaturnCorrection, 7},
};

// The coordinate is series alpha times tau to the power alpha, summed over alpha 0..5. tau is in
// Julian millennia from J2000.0.
double Coordinate(const VsopSeries (&powers)[6], double tau) {
    double value = 0.0;
    double tauPower = 1.0;
    for (int alpha = 0; alpha < 6; ++alpha) {
        value += SeriesValue(powers[alpha].terms, powers[alpha].count, tau) * tauPower;
        tauPower *= tau;
    }
    return value;
}

// cos and sin of C tau for every distinct frequency of a body, at tau and at
// tau - one hour (the latter by the fixed rotation of each frequency).
struct FrequencyPhases {
    double cosNow[kMaxVsopFrequencies];
    double sinNow[kMaxVsopFrequencies];
    double cosBefore[kMaxVsopFrequencies];
    double sinBefore[kMaxVsopFrequencies];
};

// The terms in CoordinateFromPhases refer to these phases by frequency index, so each cosine and
// sine is taken once per body rather than once per term.
void ComputePhases(const VsopBody& body, double tau, bool withBefore, FrequencyPhases& p) {
    for (int f = 0; f < body.frequencyCount; ++f) {
        const double angle = body.frequencies[f] * tau;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        p.cosNow[f] = c;
        p.sinNow[f] = s;
        // Without the hour before, the before arrays stay unset; CoordinateFromPhases does not
        // read them in that case.
        if (!withBefore) continue;
        const VsopStep& step = body.frequencySteps[f];
        // cos(a - d) = cos a cos d + sin a sin d; sin(a - d) = sin a cos d - cos a sin d
        p.cosBefore[f] = c * step.cosStep + s * step.sinStep;
        p.sinBefore[f] = s * step.cosStep - c * step.sinStep;
    }
}

struct CoordinatePair {
    double now = 0.0;
    double before = 0.0;
};

CoordinatePair CoordinateFromPhases(const VsopSeries (&powers)[6], const FrequencyPhases& p, double tau,
                                    double tauBefore, bool withBefore) {
    CoordinatePair value;
    double tauPower = 1.0;
    double tauBeforePower = 1.0;
    for (int alpha = 0; alpha < 6; ++alpha) {
        const VsopSeries& s = powers[alpha];
        double sumNow = 0.0;
        double sumBefore = 0.0;
        for (int i = 0; i < s.count; ++i) {
            const VsopRotatedTerm& t = s.rotated[i];
            // A cos(B + C tau) is expanded as A cos B cos(C tau) - A sin B sin(C tau). The rotated
            // term stores A cos B and A sin B.
            sumNow += t.AcosB * p.cosNow[t.frequency] - t.AsinB * p.sinNow[t.frequency];
            if (withBefore) sumBefore += t.AcosB * p.cosBefore[t.frequency] - t.AsinB * p.sinBefore[t.frequency];
        }
        // sumNow is formed in the same order whatever withBefore is, so the moment's coordinate is
        // the same bit for bit on both paths. When withBefore is false, value.before stays 0.
        value.now += sumNow * tauPower;
        value.before += sumBefore * tauBeforePower;
        tauPower *= tau;
        tauBeforePower *= tauBefore;
    }
    return value;
}

struct HelioPair {
    HelioLBR now;
    HelioLBR before;
};

// The moment's coordinates and, when withBefore, those of an hour earlier;
// the moment's come out the same either way.
HelioPair HeliocentricAndHourBefore(const VsopBody& body, double T, double Tbefore, bool withBefore) {
    const double tau = T * 0.1;
    const double tauBefore = Tbefore * 0.1;
    FrequencyPhases phases;
    ComputePhases(body, tau, withBefore, phases);
    const CoordinatePair L = CoordinateFromPhases(body.series[0], phases, tau, tauBefore, withBefore);
    const CoordinatePair B = CoordinateFromPhases(body.series[1], phases, tau, tauBefore, withBefore);
    const CoordinatePair R = CoordinateFromPhases(body.series[2], phases, tau, tauBefore, withBefore);
    return {{L.now, B.now, R.now}, {L.before, B.before, R.before}};
}

// The pieces of one moment's bodies, each body on its own (the Sun from the
// Earth, each planet from its own and the Earth's coordinates), so that a
// body asked for alone comes out as it does among all nine.
double NutationRadians(double T) { return NutationLongitude(T) * std::numbers::pi / 180.0; }

// The Earth's heliocentric longitude is brought into [0, 2 pi). A constant, a periodic term in
// 1e-7 radian and the nutation are added, and 180 degrees gives the geocentric Sun.
double SunFromEarth(const HelioLBR& earth, double U, double dpsi) {
    double Lp = std::fmod(earth.L, kTwoPi);
    if (Lp < 0.0) Lp += kTwoPi;
    if (Lp < 0.0) Lp += kTwoPi;
    // The Sun is the Earth seen from the other side.
    double sun = ((17.0 * std::cos(3.1 + 62830.14 * U) - 993.0) * 1e-7 + Lp + dpsi) * kDegPerRad + 180.0;
    return NormaliseDegrees(std::fmod(sun, 360.0));
}

double MoonWithNutation(double moon, double dpsi) { return NormaliseDegrees(moon + dpsi * kDegPerRad); }

double ApparentMoon(double T, double dpsi) { return MoonWithNutation(MoonLongitude(T), dpsi); }

// The geocentric longitude, the correction scaled from 1e-7 radian, and the nutation are summed in
// radians before the conversion to degrees.
double PlanetFromHelio(const PlanetEntry& planet, const HelioLBR& helio, const HelioLBR& earth, double U, double dpsi) {
    const double lambda = GeocentricLongitude(helio, earth);
    return NormaliseDegrees((lambda + CorrectionValue(*planet.correction, U) * 1e-7 + dpsi) * kDegPerRad);
}

// TrueNode gives both nodes, and the engine's node choice picks one of them.
double Rahu(bool meanNode, double T) {
    const LunarNodes nodes = TrueNode(T);
    return NormaliseDegrees(meanNode ? nodes.meanNode : nodes.trueNode);
}

// The bodies of one moment from the Earth's and the planets' coordinates.
void BodiesFromHelio(const ChartEngine& engine, double T, const HelioLBR& earth, const HelioLBR (&planets)[5],
                     double out[10]) {
    // U is in units of 10 000 Julian years, the unit of the correction series.
    const double U = T * 0.01;
    const double dpsi = NutationRadians(T);
    // Slot 0 is never written here; ComputePositions puts the Ascendant there before the call.
    out[1] = SunFromEarth(earth, U, dpsi);
    out[2] = ApparentMoon(T, dpsi);
    for (int k = 0; k < 5; ++k) {
        out[kPlanets[k].entry] = PlanetFromHelio(kPlanets[k], planets[k], earth, U, dpsi);
    }
    out[8] = Rahu(engine.meanNode, T);
    // Ketu is always Rahu plus 180 degrees, brought back into [0, 360).
    out[9] = NormaliseDegrees(out[8] + 180.0);
}

}  // namespace

double SeriesValue(const VsopTerm* terms, int count, double x) {
    double sum = 0.0;
    for (int i = 0; i < count; ++i) sum += terms[i].A * std::cos(terms[i].B + terms[i].C * x);
    return sum;
}

// This is one cosine per term. ApparentBodies uses it; ApparentBodiesAndHourBefore takes the
// shared-frequency path instead.
HelioLBR HeliocentricLBR(const VsopBody& body, double T) {
    const double tau = T * 0.1;
    HelioLBR lbr;
    lbr.L = Coordinate(body.series[0], tau);
    lbr.B = Coordinate(body.series[1], tau);
    lbr.R = Coordinate(body.series[2], tau);
    return lbr;
}

// The Earth's rectangular ecliptic x and y are subtracted from the planet's, and the longitude of
// the difference is returned in radians in [0, 2 pi). The latitude enters only through cos B.
double GeocentricLongitude(const HelioLBR& p, const HelioLBR& e) {
    const double y = p.R * std::cos(p.B) * std::sin(p.L) - e.R * std::cos(e.B) * std::sin(e.L);
    const double x = p.R * std::cos(p.B) * std::cos(p.L) - e.R * std::cos(e.B) * std::cos(e.L);
    double lambda = std::atan2(y, x);
    if (lambda < 0.0) lambda += kTwoPi;
    return lambda;
}

void ApparentBodies(const ChartEngine& engine, double T, double out[10]) {
    const HelioLBR earth = HeliocentricLBR(kEarthSeries, T);
    HelioLBR planets[5];
    for (int k = 0; k < 5; ++k) planets[k] = HeliocentricLBR(*kPlanets[k].series, T);
    BodiesFromHelio(engine, T, earth, planets, out);
}

// The hour before is a full second pass of BodiesFromHelio at Tbefore, so the nutation, the Moon
// and the node are recomputed there. ComputePositions takes 24 times the difference as the daily
// motion: a Moon 0.55 degree past its place an hour before moves 13.2 degrees a day.
void ApparentBodiesAndHourBefore(const ChartEngine& engine, double T, double now[10], double hourBefore[10]) {
    const bool withBefore = hourBefore != nullptr;
    const double Tbefore = T - kOneHourCenturies;
    const HelioPair earth = HeliocentricAndHourBefore(kEarthSeries, T, Tbefore, withBefore);
    HelioLBR planetsNow[5];
    HelioLBR planetsBefore[5];
    for (int k = 0; k < 5; ++k) {
        const HelioPair p = HeliocentricAndHourBefore(*kPlanets[k].series, T, Tbefore, withBefore);
        planetsNow[k] = p.now;
        planetsBefore[k] = p.before;
    }
    BodiesFromHelio(engine, T, earth.now, planetsNow, now);
    if (withBefore) BodiesFromHelio(engine, Tbefore, earth.before, planetsBefore, hourBefore);
}

// The nutation, the Moon and the Earth are each computed at most once per object, however many
// bodies are asked for.
MomentBodies::MomentBodies(const ChartEngine& engine, double T) : T_(T), meanNode_(engine.meanNode) {}

double MomentBodies::Nutation() {
    if (!haveNutation_) {
        dpsi_ = NutationRadians(T_);
        haveNutation_ = true;
    }
    return dpsi_;
}

double MomentBodies::MoonOfDate() {
    if (!haveMoon_) {
        moon_ = MoonLongitude(T_);
        haveMoon_ = true;
    }
    return moon_;
}

double MomentBodies::MoonWith(double dpsi) { return MoonWithNutation(MoonOfDate(), dpsi); }

double MomentBodies::Body(int body) {
    // The nodes need neither the nutation nor the Earth, so they are handled first.
    if (body == 8 || body == 9) {
        const double rahu = Rahu(meanNode_, T_);
        return body == 8 ? rahu : NormaliseDegrees(rahu + 180.0);
    }
    const double dpsi = Nutation();
    if (body == 2) return MoonWithNutation(MoonOfDate(), dpsi);
    if (!haveEarth_) {
        // The second T_ is ignored because withBefore is false. Taking this path rather than
        // HeliocentricLBR gives each body the value it has among all nine in
        // ApparentBodiesAndHourBefore.
        earth_ = HeliocentricAndHourBefore(kEarthSeries, T_, T_, false).now;
        haveEarth_ = true;
    }
    const double U = T_ * 0.01;
    if (body == 1) return SunFromEarth(earth_, U, dpsi);
    for (const PlanetEntry& planet : kPlanets) {
        if (planet.entry != body) continue;
        // Each planet's series is evaluated anew on every call; only the Earth is cached.
        const HelioLBR helio = HeliocentricAndHourBefore(*planet.series, T_, T_, false).now;
        return PlanetFromHelio(planet, helio, earth_, U, dpsi);
    }
    // Any other index, the Ascendant's 0 included, yields 0.0 after the nutation and the Earth
    // have been computed.
    return 0.0;
}

}  // namespace vantaro
