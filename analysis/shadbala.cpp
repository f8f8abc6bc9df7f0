#include "analysis/shadbala.h"

#include <algorithm>
#include <cmath>

#include "chart/divisional.h"
#include "chart/engine_for.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;

// Index 0..6 of a planet body 1..7.
constexpr int Ix(int body) { return body - 1; }

double Norm360(double x) {
    x = std::fmod(x, 360.0);
    return x < 0.0 ? x + 360.0 : x;
}

// Shorter arc between two longitudes, degrees 0..180.
double Arc(double a, double b) {
    const double d = Norm360(a - b);
    return d > 180.0 ? 360.0 - d : d;
}

// --- Tables of the classical rules (bodies 1..7 at index 0..6) -------------

// Deep debilitation points, degrees: Libra 10, Scorpio 3, Cancer 28,
// Pisces 15, Capricorn 5, Virgo 27, Aries 20.
constexpr double kDebilitationDeg[7] = {190.0, 213.0, 118.0, 345.0, 275.0, 177.0, 20.0};

// Lord (body) of each sign Aries..Pisces.
constexpr int kSignLord[12] = {kMars,  kVenus, kMercury, kMoon,   kSun,    kMercury,
                               kVenus, kMars,  kJupiter, kSaturn, kSaturn, kJupiter};

// Moolatrikona sign and its degrees within the sign.
struct Moolatrikona {
    int sign;
    double fromDeg, toDeg;
};
constexpr Moolatrikona kMoolatrikona[7] = {
    {4, 0.0, 20.0},   // Sun: Leo 0-20
    {1, 3.0, 30.0},   // Moon: Taurus 3-30
    {0, 0.0, 12.0},   // Mars: Aries 0-12
    {5, 15.0, 20.0},  // Mercury: Virgo 15-20
    {8, 0.0, 10.0},   // Jupiter: Sagittarius 0-10
    {6, 0.0, 15.0},   // Venus: Libra 0-15
    {10, 0.0, 20.0},  // Saturn: Aquarius 0-20
};

// Natural relationship of planet (row) towards planet (column): +1 friend,
// 0 neutral, -1 enemy (Brihat Parashara Hora Shastra, ch. 3).
constexpr int kNatural[7][7] = {
    //  Su  Mo  Ma  Me  Ju  Ve  Sa
    {0, 1, 1, 0, 1, -1, -1},   // Sun
    {1, 0, 0, 1, 0, 0, 0},     // Moon
    {1, 1, 0, -1, 1, 0, 0},    // Mars
    {1, -1, 0, 0, 0, 1, 0},    // Mercury
    {1, 1, 1, -1, 0, -1, 0},   // Jupiter
    {-1, -1, 0, 1, 0, 0, 1},   // Venus
    {-1, -1, -1, 1, 0, 1, 0},  // Saturn
};

// Saptavargaja virupas by compound relationship -2..+2 (great enemy .. great
// friend), as Raman gives them: halving from 30 for own sign downwards.
constexpr double kVargaVirupas[5] = {1.875, 3.75, 7.5, 15.0, 22.5};

// The seven vargas: rasi, hora, drekkana, saptamsha, navamsha, dwadashamsha,
// trimshamsha.
constexpr int kSaptaVargas[7] = {1, 2, 3, 7, 9, 12, 30};

// Apparent disc diameters, arc-seconds, of Mars..Saturn for the planetary war.
constexpr double kDiscDiameter[7] = {0.0, 0.0, 9.4, 6.6, 190.4, 16.6, 158.0};

// Mean longitudes of date, degrees, T Julian centuries from J2000.0 (Meeus,
// Astronomical Algorithms, table 31.A): the Sun, and the heliocentric mean
// longitudes of Mercury..Saturn.
double MeanLongitude(int body, double T) {
    switch (body) {
        case kSun: return Norm360(280.46646 + 36000.76983 * T);
        case kMercury: return Norm360(252.250906 + 149474.0722491 * T);
        case kVenus: return Norm360(181.979801 + 58519.2130302 * T);
        case kMars: return Norm360(355.433 + 19141.6964471 * T);
        case kJupiter: return Norm360(34.351519 + 3036.3027748 * T);
        case kSaturn: return Norm360(50.077444 + 1223.5110686 * T);
        default: return 0.0;
    }
}

// Weekday 0..6 (Sunday..Saturday) -> its lord body.
constexpr int kWeekdayLord[7] = {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn};
// The order in which the planetary hours follow one another.
constexpr int kHoraOrder[7] = {kSun, kVenus, kMercury, kMoon, kSaturn, kJupiter, kMars};

double DegreesOf(int32_t arcSeconds) { return arcSeconds / 3600.0; }

int SignOfSeconds(int32_t arcSeconds) { return (arcSeconds / 108000) % 12; }

// Compound relationship -2..+2 of `body` towards `other`, the temporal part
// from the rasi signs: the 2nd, 3rd, 4th, 10th, 11th and 12th signs from a
// planet hold its temporal friends.
int Compound(int body, int other, const ChartRecord& chart) {
    const int from = SignOfSeconds(chart.positionSeconds[body]);
    const int to = SignOfSeconds(chart.positionSeconds[other]);
    const int house = (to - from + 12) % 12 + 1;
    const bool temporalFriend = house == 2 || house == 3 || house == 4 || house >= 10;
    return kNatural[Ix(body)][Ix(other)] + (temporalFriend ? 1 : -1);
}

double Saptavargaja(int body, const ChartRecord& chart) {
    const int32_t lambda = chart.positionSeconds[body];
    double sum = 0.0;
    for (int division : kSaptaVargas) {
        const int sign = division == 1 ? SignOfSeconds(lambda) : DivisionalSign(lambda, division, {});
        const int lord = kSignLord[sign];
        const Moolatrikona& mt = kMoolatrikona[Ix(body)];
        const double inSign = DegreesOf(lambda % 108000);
        if (division == 1 && sign == mt.sign && inSign >= mt.fromDeg && inSign < mt.toDeg) {
            sum += 45.0;
        } else if (lord == body) {
            sum += 30.0;
        } else {
            sum += kVargaVirupas[Compound(body, lord, chart) + 2];
        }
    }
    return sum;
}

bool Feminine(int body) { return body == kMoon || body == kVenus; }

double Ojayugma(int body, const ChartRecord& chart) {
    const int32_t lambda = chart.positionSeconds[body];
    const int rasi = SignOfSeconds(lambda);
    const int navamsha = DivisionalSign(lambda, 9, {});
    // Signs 0, 2, 4.. (Aries, Gemini..) are odd; the Moon and Venus gain in even ones.
    const auto gains = [&](int sign) { return (sign % 2 == 1) == Feminine(body); };
    return (gains(rasi) ? 15.0 : 0.0) + (gains(navamsha) ? 15.0 : 0.0);
}

double Kendradi(int body, const ChartRecord& chart) {
    const int house = (SignOfSeconds(chart.positionSeconds[body]) - SignOfSeconds(chart.positionSeconds[0]) + 12) % 12;
    if (house % 3 == 0) return 60.0;  // kendra: 1st, 4th, 7th, 10th
    if (house % 3 == 1) return 30.0;  // panaphara: 2nd, 5th, 8th, 11th
    return 15.0;                      // apoklima
}

// Male planets gain in the first decanate, the neuters in the second, the
// females in the third.
double Drekkana(int body, const ChartRecord& chart) {
    const int decanate = (chart.positionSeconds[body] % 108000) / 36000;
    int wanted = 0;
    if (body == kMercury || body == kSaturn) wanted = 1;
    if (Feminine(body)) wanted = 2;
    return decanate == wanted ? 15.0 : 0.0;
}

// Dig bala: the arc from the point where the planet has no directional
// strength (the 4th house middle for the Sun and Mars, the 10th for the Moon
// and Venus, the 7th for Mercury and Jupiter, the 1st for Saturn), / 3.
double Dig(int body, const ChartRecord& chart) {
    const double asc = DegreesOf(chart.positionSeconds[0]);
    const double mc = chart.siderealMC;
    double powerless = asc;
    switch (body) {
        case kSun:
        case kMars: powerless = mc + 180.0; break;
        case kMoon:
        case kVenus: powerless = mc; break;
        case kMercury:
        case kJupiter: powerless = asc + 180.0; break;
        default: break;
    }
    return Arc(DegreesOf(chart.positionSeconds[body]), powerless) / 3.0;
}

// Elongation of the Moon from the Sun, degrees 0..180.
double Elongation(const ChartRecord& chart) {
    return Arc(DegreesOf(chart.positionSeconds[kMoon]), DegreesOf(chart.positionSeconds[kSun]));
}

bool WaxingMoon(const ChartRecord& chart) {
    return Norm360(DegreesOf(chart.positionSeconds[kMoon]) - DegreesOf(chart.positionSeconds[kSun])) < 180.0;
}

// Benefic for the aspect strengths: Jupiter, Venus, Mercury and the waxing Moon.
bool Benefic(int body, const ChartRecord& chart) {
    if (body == kMoon) return WaxingMoon(chart);
    return body == kJupiter || body == kVenus || body == kMercury;
}

// Ayana bala before the Sun's doubling, from the declination of the
// ecliptic point of the planet: (24 +/- declination) x 60 / 48.
double Ayana(int body, const StrengthMoments& m) {
    const double decl = std::asin(std::sin(m.obliquityDeg * kRad) * std::sin(m.tropicalDeg[body] * kRad)) / kRad;
    double x = 24.0 + decl;
    if (body == kMoon || body == kSaturn) x = 24.0 - decl;
    if (body == kMercury) x = 24.0 + std::fabs(decl);
    return std::clamp(x * 60.0 / 48.0, 0.0, 60.0);
}

// Cheshta bala of Mars..Saturn from the cheshta kendra: the arc between the
// apex of the planet's epicycle of conjunction (seeghrocha) and the mean of
// its mean and true longitudes, / 3.  For Mars, Jupiter and Saturn the apex
// is the Sun's mean longitude; for Mercury and Venus it is the planet's own
// heliocentric mean longitude, their mean longitude being the Sun's.
double CheshtaOfPlanet(int body, const StrengthMoments& m) {
    const double sunMean = MeanLongitude(kSun, m.centuries);
    double mean = MeanLongitude(body, m.centuries);
    double apex = sunMean;
    if (body == kMercury || body == kVenus) {
        apex = mean;
        mean = sunMean;
    }
    double diff = Norm360(m.tropicalDeg[body] - mean);
    if (diff > 180.0) diff -= 360.0;
    const double average = mean + diff / 2.0;
    return Arc(apex, average) / 3.0;
}

}  // namespace

double DrishtiValue(int body, double angleDeg) {
    const double d = Norm360(angleDeg);
    double v = 0.0;
    if (d < 30.0) v = 0.0;
    else if (d < 60.0) v = (d - 30.0) / 2.0;
    else if (d < 90.0) v = d - 60.0 + 15.0;
    else if (d < 120.0) v = (120.0 - d) / 2.0 + 30.0;
    else if (d < 150.0) v = 150.0 - d;
    else if (d < 180.0) v = (d - 150.0) * 2.0;
    else if (d < 300.0) v = (300.0 - d) / 2.0;
    // Special aspects add to the general value in their signs of aspect.
    if (body == kSaturn && ((d >= 60.0 && d < 90.0) || (d >= 270.0 && d < 300.0))) v += 45.0;
    if (body == kMars && ((d >= 90.0 && d < 120.0) || (d >= 210.0 && d < 240.0))) v += 15.0;
    if (body == kJupiter && ((d >= 120.0 && d < 150.0) || (d >= 240.0 && d < 270.0))) v += 30.0;
    // No aspect is more than full.
    return std::min(v, 60.0);
}

namespace {

// Moments through the chart's engine.
struct SunProbe {
    ChartEngine engine;
    int32_t longitude = 0;  // arc-minutes, west positive
    int32_t latitude = 0;

    struct State {
        double altitudeDeg = 0.0;
        double hourAngleDeg = 0.0;  // -180..180
        double siderealDeg = 0.0;   // the Sun's sidereal longitude
        double tropical[10] = {};
        double obliquityDeg = 0.0;
    };

    State At(double dayNumber) {
        const double day0 = std::floor(dayNumber - 0.5) + 0.5;
        const auto ut = static_cast<int32_t>(std::lround((dayNumber - day0) * 86400.0));
        const double T = CenturiesOf(day0 + ut * kDaysPerSecond);
        int32_t positions[10] = {};
        int32_t motions[10] = {};
        State s;
        engine.ComputePositions(T, ut, longitude, latitude, positions, motions, s.tropical);
        const double eps = engine.obliquity;
        const double lambda = s.tropical[kSun] * kRad;
        const double decl = std::asin(std::sin(eps) * std::sin(lambda));
        const double ra = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda));
        double h = Norm360(engine.ramc / kRad - ra / kRad);
        if (h > 180.0) h -= 360.0;
        const double phi = latitude / 60.0 * kRad;
        s.hourAngleDeg = h;
        s.altitudeDeg = std::asin(std::sin(phi) * std::sin(decl) +
                                  std::cos(phi) * std::cos(decl) * std::cos(h * kRad)) /
                        kRad;
        s.siderealDeg = Norm360(s.tropical[kSun] - engine.AyanamshaAt(T));
        s.obliquityDeg = eps / kRad;
        return s;
    }

    // Altitude of the Sun's upper limb above the refracted horizon.
    double Above(double dayNumber) { return At(dayNumber).altitudeDeg + 0.8333; }

    // The crossing of the horizon between two moments whose altitudes differ in sign.
    double Crossing(double a, double b) {
        const bool rising = Above(a) < 0.0;
        for (int i = 0; i < 24; ++i) {
            const double mid = (a + b) / 2.0;
            if ((Above(mid) < 0.0) == rising) a = mid;
            else b = mid;
        }
        return (a + b) / 2.0;
    }

    // The last sunrise at or before `t` within two days, or NaN.
    double SunriseBefore(double t) {
        constexpr double kStep = 1.0 / 48.0;
        double later = t;
        double laterAlt = Above(later);
        for (int i = 0; i < 96; ++i) {
            const double earlier = later - kStep;
            const double earlierAlt = Above(earlier);
            if (earlierAlt < 0.0 && laterAlt >= 0.0) return Crossing(earlier, later);
            later = earlier;
            laterAlt = earlierAlt;
        }
        return std::nan("");
    }

    // The first sunset (rising false) or sunrise (rising true) after `t` within two days, or NaN.
    double EventAfter(double t, bool rising) {
        constexpr double kStep = 1.0 / 48.0;
        double earlier = t;
        double earlierAlt = Above(earlier);
        for (int i = 0; i < 96; ++i) {
            const double later = earlier + kStep;
            const double laterAlt = Above(later);
            if (rising ? (earlierAlt < 0.0 && laterAlt >= 0.0) : (earlierAlt >= 0.0 && laterAlt < 0.0)) {
                return Crossing(earlier, later);
            }
            earlier = later;
            earlierAlt = laterAlt;
        }
        return std::nan("");
    }

    // The moment at or before `t` when the Sun's sidereal longitude last
    // reached `targetDeg`.
    double EntryBefore(double t, double targetDeg) {
        const double elapsed = Norm360(At(t).siderealDeg - targetDeg);
        double lo = t - elapsed / 0.9856 - 4.0;
        double hi = std::min(t, t - elapsed / 0.9856 + 4.0);
        // Signed distance past the target, -180..180.
        const auto past = [&](double x) {
            double d = Norm360(At(x).siderealDeg - targetDeg);
            return d > 180.0 ? d - 360.0 : d;
        };
        if (past(hi) < 0.0) hi = t;
        for (int i = 0; i < 40; ++i) {
            const double mid = (lo + hi) / 2.0;
            if (past(mid) < 0.0) lo = mid;
            else hi = mid;
        }
        return hi;
    }
};

// Weekday 0..6 (Sunday..Saturday) of the local civil date of a moment;
// zoneOffset minutes west positive.
int LocalWeekday(double dayNumber, int32_t zoneOffset) {
    const double local = dayNumber - zoneOffset / 1440.0;
    const auto days = static_cast<long long>(std::floor(local + 1.5));
    return static_cast<int>(((days % 7) + 7) % 7);
}

// 6h local mean time at or before `t`: the dawn of a place where the Sun
// neither rises nor sets.
double MeanDawnBefore(double t, int32_t longitude) {
    const double localMean = t - longitude / 21600.0;        // longitude west positive, arc-minutes
    double dawn = std::floor(localMean - 0.5) + 0.5 + 0.25;  // local midnight + 6h
    if (dawn > localMean) dawn -= 1.0;
    return dawn + longitude / 21600.0;
}

// The weekday lord of the day (sunrise to sunrise) holding `t`.
int DayLordAt(SunProbe& probe, double t, int32_t zoneOffset, int32_t longitude) {
    double rise = probe.SunriseBefore(t);
    if (std::isnan(rise)) rise = MeanDawnBefore(t, longitude);
    return kWeekdayLord[LocalWeekday(rise, zoneOffset)];
}

}  // namespace

StrengthMoments StrengthMomentsOf(const ChartRecord& chart) {
    SunProbe probe{EngineFor(chart), chart.longitude, chart.latitude};
    StrengthMoments m;
    const double birth = chart.dayNumber;
    const SunProbe::State atBirth = probe.At(birth);
    m.sunHourAngleDeg = atBirth.hourAngleDeg;
    m.obliquityDeg = atBirth.obliquityDeg;
    m.centuries = chart.centuries;
    for (int b = kSun; b <= kSaturn; ++b) m.tropicalDeg[b] = atBirth.tropical[b];

    double rise = probe.SunriseBefore(birth);
    double set = std::isnan(rise) ? std::nan("") : probe.EventAfter(rise, false);
    double nextRise = std::isnan(set) ? std::nan("") : probe.EventAfter(set, true);
    if (std::isnan(rise) || std::isnan(set) || std::isnan(nextRise) || set <= rise) {
        rise = MeanDawnBefore(birth, chart.longitude);
        set = rise + 0.5;
        nextRise = rise + 1.0;
    }
    m.dayBirth = birth < set;
    m.partOfDayOrNight = m.dayBirth ? (birth - rise) / (set - rise) : (birth - set) / (nextRise - set);
    m.partOfDayOrNight = std::clamp(m.partOfDayOrNight, 0.0, 1.0);
    m.hoursSinceSunrise = static_cast<int>((birth - rise) * 24.0);
    m.weekdayLord = kWeekdayLord[LocalWeekday(rise, chart.zoneOffset)];

    const double signStart = std::floor(atBirth.siderealDeg / 30.0) * 30.0;
    m.monthLord = DayLordAt(probe, probe.EntryBefore(birth, signStart), chart.zoneOffset, chart.longitude);
    m.yearLord = DayLordAt(probe, probe.EntryBefore(birth, 0.0), chart.zoneOffset, chart.longitude);
    return m;
}

StrengthTable ComputeStrengths(const ChartRecord& chart, const StrengthMoments& m) {
    StrengthTable table;
    auto& p = table.planets;
    for (int b = kSun; b <= kSaturn; ++b) {
        PlanetStrength& s = p[Ix(b)];
        s.body = b;
        const double lon = DegreesOf(chart.positionSeconds[b]);
        s.uchcha = Arc(lon, kDebilitationDeg[Ix(b)]) / 3.0;
        s.saptavargaja = Saptavargaja(b, chart);
        s.ojayugma = Ojayugma(b, chart);
        s.kendradi = Kendradi(b, chart);
        s.drekkana = Drekkana(b, chart);
        s.sthana = s.uchcha + s.saptavargaja + s.ojayugma + s.kendradi + s.drekkana;
        s.dig = Dig(b, chart);

        // Nathonnatha: the Sun, Jupiter and Venus gain towards apparent noon,
        // the Moon, Mars and Saturn towards midnight; Mercury always has 60.
        const double fromMidnight = 180.0 - std::fabs(m.sunHourAngleDeg);
        if (b == kSun || b == kJupiter || b == kVenus) s.nathonnatha = fromMidnight / 3.0;
        else if (b == kMercury) s.nathonnatha = 60.0;
        else s.nathonnatha = 60.0 - fromMidnight / 3.0;

        // Paksha: benefics gain with the Moon's elongation, malefics lose;
        // the Moon's own value is doubled.
        const double e = Elongation(chart) / 3.0;
        if (b == kMoon) s.paksha = 2.0 * e;
        else if (b == kJupiter || b == kVenus || b == kMercury) s.paksha = e;
        else s.paksha = 60.0 - e;

        // Tribhaga: Jupiter always; Mercury, the Sun and Saturn rule the
        // thirds of the day, the Moon, Venus and Mars those of the night.
        static constexpr int kDayThirds[3] = {kMercury, kSun, kSaturn};
        static constexpr int kNightThirds[3] = {kMoon, kVenus, kMars};
        const int third = std::min(2, static_cast<int>(m.partOfDayOrNight * 3.0));
        const int thirdLord = m.dayBirth ? kDayThirds[third] : kNightThirds[third];
        s.tribhaga = (b == kJupiter ? 60.0 : 0.0) + (b == thirdLord ? 60.0 : 0.0);

        s.abda = b == m.yearLord ? 15.0 : 0.0;
        s.masa = b == m.monthLord ? 30.0 : 0.0;
        s.vara = b == m.weekdayLord ? 45.0 : 0.0;
        int horaStart = 0;
        while (kHoraOrder[horaStart] != m.weekdayLord) ++horaStart;
        s.hora = b == kHoraOrder[(horaStart + m.hoursSinceSunrise) % 7] ? 60.0 : 0.0;

        const double ayana = Ayana(b, m);
        s.ayana = b == kSun ? 2.0 * ayana : ayana;

        // The Sun's motional strength is its ayana bala, the Moon's its paksha bala (both undoubled).
        if (b == kSun) s.cheshta = ayana;
        else if (b == kMoon) s.cheshta = e;
        else s.cheshta = CheshtaOfPlanet(b, m);

        s.naisargika = kNaisargikaBala[Ix(b)];
    }

    // Planetary war: two of Mars..Saturn within a degree of each other.  The
    // one with more sthana, dig and kala strength (up to hora bala) wins the
    // difference divided by the difference of their disc diameters.
    const auto beforeWar = [&](const PlanetStrength& s) {
        return s.sthana + s.dig + s.nathonnatha + s.paksha + s.tribhaga + s.abda + s.masa + s.vara + s.hora;
    };
    for (int a = kMars; a <= kSaturn; ++a) {
        for (int b = a + 1; b <= kSaturn; ++b) {
            if (Arc(DegreesOf(chart.positionSeconds[a]), DegreesOf(chart.positionSeconds[b])) >= 1.0) continue;
            const double diff = beforeWar(p[Ix(a)]) - beforeWar(p[Ix(b)]);
            const double value = std::fabs(diff) / std::fabs(kDiscDiameter[Ix(a)] - kDiscDiameter[Ix(b)]);
            const int winner = diff >= 0.0 ? a : b;
            const int loser = winner == a ? b : a;
            p[Ix(winner)].yuddha += value;
            p[Ix(loser)].yuddha -= value;
        }
    }

    // Drik bala: a quarter of the benefics' aspects less the malefics'.
    for (int b = kSun; b <= kSaturn; ++b) {
        double drik = 0.0;
        for (int from = kSun; from <= kSaturn; ++from) {
            if (from == b) continue;
            const double angle = DegreesOf(chart.positionSeconds[b]) - DegreesOf(chart.positionSeconds[from]);
            const double v = DrishtiValue(from, angle);
            drik += Benefic(from, chart) ? v : -v;
        }
        p[Ix(b)].drik = drik / 4.0;
    }

    for (PlanetStrength& s : p) {
        s.kala = s.nathonnatha + s.paksha + s.tribhaga + s.abda + s.masa + s.vara + s.hora + s.ayana + s.yuddha;
        s.total = s.sthana + s.dig + s.kala + s.cheshta + s.naisargika + s.drik;
        s.rupas = s.total / 60.0;
        s.required = kRequiredRupas[Ix(s.body)];
        s.ratio = s.rupas / s.required;
        const double c = std::clamp(s.cheshta, 0.0, 60.0);
        const double u = std::clamp(s.uchcha, 0.0, 60.0);
        s.ishta = std::sqrt(u * c);
        s.kashta = std::sqrt((60.0 - u) * (60.0 - c));
    }

    // Bhava bala of each house from its middle (the Shripati madhya).
    for (int h = 0; h < 12; ++h) {
        HouseStrength& house = table.houses[h];
        const int32_t madhya = chart.bhavaPoints[2 * h] % kCircleArcSeconds;
        const int sign = SignOfSeconds(madhya);
        house.lordStrength = p[Ix(kSignLord[sign])].total;

        // Human signs are strongest in the 1st house, water signs in the 4th,
        // Scorpio in the 7th, the quadrupeds in the 10th; 10 less per house away.
        const bool firstHalf = madhya % 108000 < 54000;
        int strongHouse = 0;
        if (sign == 2 || sign == 5 || sign == 6 || sign == 10 || (sign == 8 && firstHalf)) strongHouse = 0;
        else if (sign == 3 || sign == 11 || (sign == 9 && !firstHalf)) strongHouse = 3;
        else if (sign == 7) strongHouse = 6;
        else strongHouse = 9;
        const int away = std::abs(h - strongHouse);
        house.dig = 60.0 - 10.0 * std::min(away, 12 - away);

        // Aspects on the middle: Mercury's and Jupiter's in full, the others'
        // a quarter; benefics add, malefics subtract.
        double drishti = 0.0;
        for (int from = kSun; from <= kSaturn; ++from) {
            const double v = DrishtiValue(from, DegreesOf(madhya) - DegreesOf(chart.positionSeconds[from]));
            const double weight = (from == kMercury || from == kJupiter) ? 1.0 : 0.25;
            drishti += (Benefic(from, chart) ? v : -v) * weight;
        }
        house.drishti = drishti;
        house.total = house.lordStrength + house.dig + house.drishti;
    }
    return table;
}

StrengthTable ComputeStrengths(const ChartRecord& chart) { return ComputeStrengths(chart, StrengthMomentsOf(chart)); }

}  // namespace vantaro
