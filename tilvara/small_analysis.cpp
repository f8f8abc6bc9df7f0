#include "tilvara/small_analysis.h"

#include <cmath>

#include "tilvara/small_divisional.h"

namespace tilvara {
namespace {

constexpr double kOrb = 5.0;

// Shift of the reference longitude away from 0 Aries.
double ShiftFor(double x) {
    if (x < 5.0) return 5.0;
    if (x > 355.0) return -5.0;
    return 0.0;
}

// The other longitude moved by the same shift, kept within [0, 360].
double Shifted(double y, double s) {
    y += s;
    if (y > 360.0) y -= 360.0;
    if (y < 0.0) y += 360.0;
    return y;
}

Contact FromDistance(double distance) {
    Contact c;
    c.distance = distance;
    if (distance <= kOrb) {
        c.hit = true;
        c.strength = static_cast<int32_t>((kOrb - distance) * 20.0);
    }
    return c;
}

double ShortWay(double distance) { return distance > 180.0 ? 360.0 - distance : distance; }

double Lon(const SmallChart& chart, int n) { return chart.bodies[static_cast<size_t>(n)].longitude; }

bool Bit(int32_t mask, int n) { return (mask & (1 << n)) != 0; }

// Angles (degrees ahead) of the special aspects of bodies 0..9; 0 for none.
constexpr double kSpecialAspects[10][2] = {
    {0, 0}, {0, 0}, {0, 0}, {90, 210}, {0, 0}, {120, 240}, {0, 0}, {60, 270}, {120, 240}, {120, 240},
};

bool HasSpecialAspects(int n) { return kSpecialAspects[n][0] != 0.0; }

// MEP of house k: the Ascendant plus 30 k degrees, less 360 when above 360.
std::array<double, 12> MepPoints(double ascendant) {
    std::array<double, 12> points{};
    for (int k = 0; k < 12; ++k) {
        double p = ascendant + 30.0 * k;
        if (p > 360.0) p -= 360.0;
        points[static_cast<size_t>(k)] = p;
    }
    return points;
}

// MEP conjunctions of bodies 1..9 of `bodies` with `mep`.
void MepContacts(const std::array<double, 12>& mep, const SmallChart& bodies, std::array<int32_t, 9>& house,
                 std::array<int32_t, 9>& strength) {
    house.fill(-1);
    strength.fill(0);
    for (int k = 0; k < 12; ++k) {
        for (int n = 1; n <= 9; ++n) {
            const Contact c = SmallConjunction(mep[static_cast<size_t>(k)], Lon(bodies, n));
            if (c.hit) {
                house[static_cast<size_t>(n - 1)] = k;
                strength[static_cast<size_t>(n - 1)] = c.strength;
            }
        }
    }
}

}  // namespace

int32_t FunctionalMaleficMask(const SmallChart& chart) { return kFunctionalMalefics[SignOf(Lon(chart, kAscendant))]; }

Contact SmallConjunction(double x, double y) {
    const double s = ShiftFor(x);
    return FromDistance(std::fabs((x + s) - Shifted(y, s)));
}

Contact SmallAspect(double x, double angle, double y) {
    const double s = ShiftFor(x);
    double point = x + s + angle;
    if (point > 360.0) point -= 360.0;
    return FromDistance(ShortWay(std::fabs(point - Shifted(y, s))));
}

void SmallAnalyse(SmallChart& chart) {
    SmallAnalysis& out = chart.analysis;
    out = SmallAnalysis{};
    const int32_t F = FunctionalMaleficMask(chart);
    const int a = SignOf(Lon(chart, kAscendant));
    auto flags = [&out](int n) -> int32_t& { return out.flags[static_cast<size_t>(n)]; };

    // 1. Most effective points of the houses and the bodies on them.
    out.mepPoints = MepPoints(Lon(chart, kAscendant));
    MepContacts(out.mepPoints, chart, out.mepHouse, out.mepStrength);

    // 2. Conjunctions; a functional malefic within 1 degree weakens.
    for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 9; ++j) {
            if (j == i) continue;
            const Contact c = SmallConjunction(Lon(chart, i), Lon(chart, j));
            if (!c.hit) continue;
            out.conjunctMask[static_cast<size_t>(i)] |= 1 << j;
            out.conjunctStrength[static_cast<size_t>(i)] = c.strength;
            if (Bit(F, j) && c.distance <= 1.0) flags(i) |= kFlagWeak;
        }
    }

    // 3. Aspects: the 7th aspect among the Sun..Saturn and the Ascendant,
    // the special aspects of Mars, Jupiter, Saturn, Rahu and Ketu.
    for (int i = 1; i <= 9; ++i) {
        for (int t = 0; t <= 9; ++t) {
            if (t == i) continue;
            const auto record = [&](const Contact& c) {
                if (!c.hit) return;
                out.aspectMask[static_cast<size_t>(t)] |= 1 << i;
                out.aspectStrength[static_cast<size_t>(t)] = c.strength;
                // The Ascendant's flag word stays 0.
                if (t != kAscendant && Bit(F, i) && c.distance <= 1.0) flags(t) |= kFlagWeak;
            };
            if (i <= kSaturn && t <= kSaturn) {
                record(SmallAspect(Lon(chart, i), 180.0, Lon(chart, t)));
            }
            if (HasSpecialAspects(i)) {
                record(SmallAspect(Lon(chart, i), kSpecialAspects[i][0], Lon(chart, t)));
                record(SmallAspect(Lon(chart, i), kSpecialAspects[i][1], Lon(chart, t)));
            }
        }
    }

    // 4. Combustion: closer to the Sun than the body's orb, measured the
    // short way round.
    {
        const double x = Lon(chart, kSun);
        const double s = ShiftFor(x);
        for (int n = kMoon; n <= kSaturn; ++n) {
            const double distance = ShortWay(std::fabs((x + s) - Shifted(Lon(chart, n), s)));
            if (distance < kCombustionOrb[n]) {
                flags(n) |= kFlagCombust;
                if (Bit(F, kSun)) flags(n) |= kFlagWeak;
            }
        }
    }

    int32_t navamsa[10];
    SmallDivisional(chart.bodies, 9, navamsa);
    for (int n = 1; n <= 9; ++n) {
        const double lon = Lon(chart, n);
        const int sign = SignOf(lon);
        // 5. Placement in the 6th, 8th or 12th house.
        const int house = (sign - a + 12) % 12;
        if (house == 5 || house == 7 || house == 11) flags(n) |= kFlagBadPlacement | kFlagWeak;
        // 6. Debilitation in the rashi and in the navamsha.
        if (sign == kDebilitationSign[n]) flags(n) |= kFlagDebilitated | kFlagWeak;
        if (navamsa[n] == kDebilitationSign[n]) flags(n) |= kFlagDebilitatedNavamsa | kFlagWeak;
        // 7. Infancy in the first five degrees of a sign, old age in the last five.
        const int w = chart.bodies[static_cast<size_t>(n)].degree;
        const double withinSign = std::fmod(lon, 30.0);
        if (w < 5) {
            flags(n) |= kFlagInfancy | kFlagWeak;
            out.ageStrength[static_cast<size_t>(n - 1)] = static_cast<int32_t>((5.0 - withinSign) * 20.0);
        } else if (w >= 25) {
            flags(n) |= kFlagOldAge | kFlagWeak;
            out.ageStrength[static_cast<size_t>(n - 1)] = static_cast<int32_t>((withinSign - 25.0) * 20.0);
        }
    }

    // 8. The Moon is bright more than 72 degrees from the Sun.
    {
        const double d = ShortWay(std::fabs(Lon(chart, kMoon) - Lon(chart, kSun)));
        if (d > 72.0) flags(kMoon) |= kFlagBright;
    }

    // 9. Own sign and weak dispositor; eight sweeps let a weakness pass along
    // a chain of dispositors.
    for (int sweep = 0; sweep < 8; ++sweep) {
        for (int i = kSun; i <= kSaturn; ++i) {
            const int sign = SignOf(Lon(chart, i));
            const int L = kSignLord[sign];
            if (L == i) {
                flags(i) |= kFlagOwnSign;
            } else if (sign == kMooltrikonaSign[L] && (flags(L) & kFlagWeak) != 0) {
                flags(i) |= kFlagWeak | kFlagWeakDispositor;
            }
        }
    }

    // 10. Status.
    out.status[kAscendant] = kStatusNone;
    for (int n = 1; n <= 9; ++n) {
        int32_t status = kStatusStrong;
        if ((flags(n) & kFlagWeak) != 0) status = kStatusWeak;
        if (Bit(F, n)) status = kStatusFunctionalMalefic;
        out.status[static_cast<size_t>(n)] = status;
    }
}

SmallTransitAnalysis SmallTransitAnalyse(const SmallChart& natal, const SmallChart& transit) {
    SmallTransitAnalysis out;
    out.mepPoints = MepPoints(Lon(natal, kAscendant));
    MepContacts(out.mepPoints, transit, out.mepHouse, out.mepStrength);

    for (int n = 1; n <= 9; ++n) {
        const double xt = Lon(transit, n);
        for (int i = 1; i <= 9; ++i) {
            double e = xt - Lon(natal, i);
            if (e < 0.0) e += 360.0;
            if (e > 355.0) e = 360.0 - e;
            if (e <= kOrb) {
                out.conjunctMask[static_cast<size_t>(n)] |= 1 << i;
                out.conjunctStrength[static_cast<size_t>(n)] = FromDistance(e).strength;
            }
            const auto record = [&](const Contact& c) {
                if (!c.hit) return;
                out.aspectMask[static_cast<size_t>(n)] |= 1 << i;
                out.aspectStrength[static_cast<size_t>(n)] = c.strength;
            };
            if (n <= kSaturn) record(SmallAspect(xt, 180.0, Lon(natal, i)));
            if (HasSpecialAspects(n)) {
                record(SmallAspect(xt, kSpecialAspects[n][0], Lon(natal, i)));
                record(SmallAspect(xt, kSpecialAspects[n][1], Lon(natal, i)));
            }
        }
    }
    return out;
}

int32_t SignDegreeStrength(const SmallBody& a, const SmallBody& b) {
    const double e = std::fabs(std::fmod(a.longitude, 30.0) - std::fmod(b.longitude, 30.0));
    return e < kOrb ? static_cast<int32_t>((kOrb - e) * 20.0) : 0;
}

}  // namespace tilvara
