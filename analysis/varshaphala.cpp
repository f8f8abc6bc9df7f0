/*
 * Computes a Tajaka annual chart. ComputeAnnualChart reads the natal chart and the Moon's
 * nakshatra, then finds this year's and next year's sidereal solar returns with
 * SolarLongitudeMoment. It casts the return chart at the residence and derives from it the Muntha,
 * the five office-bearers, each planet's five-fold strength, the year lord, the aspects and the
 * ten Mudda periods. The strength and year-lord steps read the sign, term, decan and navamsha
 * tables in the anonymous namespace, all indexed by body number Sun through Saturn.
 * SolarReturnMoment reuses the same root search without building a chart.
 */
#include "analysis/varshaphala.h"

#include <algorithm>
#include <cmath>

#include "chart/engine_for.h"
#include "chart/planet_relations.h"
#include "engine/ayanamsha.h"
#include "engine/calendar.h"
#include "engine/planets.h"

namespace vantaro {
namespace {

// Remainder in 0..n-1 for positive n even when a is negative, e.g. Mod(-1, 12) = 11, where the
// built-in % would give -1.
int Mod(int a, int n) { return ((a % n) + n) % n; }

// Reduces any angle to [0, 360); the final test catches a tiny negative remainder that rounds to
// exactly 360.0 once 360 is added, e.g. x = -1e-15.
double Circle(double x) {
    double y = std::fmod(x, 360.0);
    if (y < 0.0) y += 360.0;
    return y >= 360.0 ? 0.0 : y;
}

// The min keeps the result within 0..11, so the 12-entry tables indexed by it are never overrun.
int SignOf(double longitude) { return std::min(11, static_cast<int>(Circle(longitude) / 30.0)); }

// The signs each planet owns (Sun .. Saturn by body index), -1 where none.
constexpr int kLordOfSign[12] = {kMars,  kVenus, kMercury, kMoon,   kSun,    kMercury,
                                 kVenus, kMars,  kJupiter, kSaturn, kSaturn, kJupiter};

// Deep exaltation of Sun .. Saturn, sidereal degrees: Aries 10, Taurus 3,
// Capricorn 28, Virgo 15, Cancer 5, Pisces 27, Libra 20.
constexpr double kExaltation[8] = {0.0, 10.0, 33.0, 298.0, 165.0, 95.0, 357.0, 200.0};

// Deeptamshas of Sun .. Saturn (Tajaka Neelakanthi).
constexpr double kDeeptamsha[8] = {0.0, 15.0, 12.0, 8.0, 7.0, 9.0, 7.0, 9.0};

// The Egyptian terms as Ptolemy gives them (Tetrabiblos I.21): each sign's
// five terms as (lord, last degree).
struct Term {
    // Body index of the term's ruler.
    int lord;
    // Exclusive upper bound in degrees within the sign: a degree equal to it falls in the next
    // term, and each sign's fifth term ends at 30.
    int end;
};
// Indexed by sign 0..11, then by term 0..4; HaddaLord scans a row from its first term.
constexpr Term kHadda[12][5] = {
    {{kJupiter, 6}, {kVenus, 12}, {kMercury, 20}, {kMars, 25}, {kSaturn, 30}},   // Aries
    {{kVenus, 8}, {kMercury, 14}, {kJupiter, 22}, {kSaturn, 27}, {kMars, 30}},   // Taurus
    {{kMercury, 6}, {kJupiter, 12}, {kVenus, 17}, {kMars, 24}, {kSaturn, 30}},   // Gemini
    {{kMars, 7}, {kVenus, 13}, {kMercury, 19}, {kJupiter, 26}, {kSaturn, 30}},   // Cancer
    {{kJupiter, 6}, {kVenus, 11}, {kSaturn, 18}, {kMercury, 24}, {kMars, 30}},   // Leo
    {{kMercury, 7}, {kVenus, 17}, {kJupiter, 21}, {kMars, 28}, {kSaturn, 30}},   // Virgo
    {{kSaturn, 6}, {kMercury, 14}, {kJupiter, 21}, {kVenus, 28}, {kMars, 30}},   // Libra
    {{kMars, 7}, {kVenus, 11}, {kMercury, 19}, {kJupiter, 24}, {kSaturn, 30}},   // Scorpio
    {{kJupiter, 12}, {kVenus, 17}, {kMercury, 21}, {kSaturn, 26}, {kMars, 30}},  // Sagittarius
    {{kMercury, 7}, {kJupiter, 14}, {kVenus, 22}, {kSaturn, 26}, {kMars, 30}},   // Capricorn
    {{kMercury, 7}, {kVenus, 13}, {kJupiter, 20}, {kMars, 25}, {kSaturn, 30}},   // Aquarius
    {{kVenus, 12}, {kJupiter, 16}, {kMercury, 19}, {kMars, 28}, {kSaturn, 30}},  // Pisces
};

// The faces in the Chaldean order of the planets, from Mars in the first
// decan of Aries.
constexpr int kChaldean[7] = {kMars, kSun, kVenus, kMercury, kMoon, kSaturn, kJupiter};

// The order of mean motion, the faster first.
constexpr int kBySpeed[7] = {kMoon, kMercury, kVenus, kSun, kMars, kJupiter, kSaturn};

// The Tri-rashi lords of the Ascendant's sign by day and by night.
constexpr int kTriRashi[12][2] = {
    {kSun, kJupiter},    {kVenus, kMoon}, {kSaturn, kMercury}, {kVenus, kMars}, {kJupiter, kSun},     {kMoon, kVenus},
    {kMercury, kSaturn}, {kMars, kVenus}, {kSaturn, kSaturn},  {kMars, kMars},  {kJupiter, kJupiter}, {kMoon, kMoon},
};

// Vimshottari order from Ketu (0) with the years of each lord.
constexpr int kVimshottariYears[9] = {7, 20, 6, 10, 7, 18, 16, 19, 17};

// The Sun's sidereal speed lies within these bounds, degrees per day, in
// every ayanamsha (the precession adds at most a few thousandths).
constexpr double kSunSlowest = 0.94;
// SolarLongitudeMoment clamps its secant slope to these bounds, so a noisy or degenerate slope can
// neither make a step huge nor send it the wrong way.
constexpr double kSunFastest = 1.03;
// Mean sidereal solar speed, degrees per day, used only for the first step of the search, before
// two samples give a slope.
constexpr double kSunMean = 0.985609;

// The level of a division's lord for a planet: own, natural friend,
// neutral, enemy, as a fraction of the division's full strength.
double Level(int planet, int lord) {
    // A planet ruling its own division scores full; otherwise the NaturalRelation result picks the
    // fraction, any value other than 1 or 0 giving the lowest, 1/8.
    if (planet == lord) return 1.0;
    switch (NaturalRelation(planet, lord)) {
        case 1: return 0.5;
        case 0: return 0.25;
        default: return 0.125;
    }
}

}  // namespace

// With the precise ephemeris, the tropical longitude and the ayanamsha come from the engine and
// either failure yields nothing; otherwise the MomentBodies position is combined with
// AyanamshaDegrees for the engine's kind and custom value, a path that cannot fail.
std::optional<double> SiderealBodyAt(const ChartEngine& engine, double julianDayUt, int body) {
    const double T = CenturiesOf(julianDayUt);
    if (engine.ephemeris == kPreciseEphemeris) {
        double tropical = 0.0;
        double ayanamsha = 0.0;
        if (!engine.PreciseBody(T, body, tropical) || !engine.PreciseAyanamsha(T, ayanamsha)) return std::nullopt;
        return Circle(tropical - ayanamsha);
    }
    MomentBodies moment(engine, T);
    return Circle(moment.Body(body) + AyanamshaDegrees(T, engine.kind, engine.customAyanamsha));
}

// Counts whole seconds since JD 2440587.5, the Unix epoch, rounded to the nearest, and passes them
// to ClockReadingOf.
ClockReading UtClock(double julianDayUt) {
    constexpr double kUnixEpoch = 2440587.5;
    return ClockReadingOf(std::llround((julianDayUt - kUnixEpoch) * 86400.0));
}

// The zone offset is minutes west positive, so adding it turns local clock time into UT: an offset
// of -330 (5 h 30 m east) takes 19800 s off. The seconds become days through kDaysPerSecond.
double BirthJulianDay(const BirthData& birth) {
    return DayNumber(birth.month, birth.day, birth.year) + (birth.zoneOffset * 60 + birth.timeOfDay) * kDaysPerSecond;
}

// Secant search on the Sun's signed distance from the target; std::remainder keeps that distance
// in [-180, 180], so a target of 0.2 with the Sun at 359.5 reads -0.7 rather than 359.3, and the
// root found is the one near the guess.
std::optional<double> SolarLongitudeMoment(const ChartEngine& engine, double longitude, double guess) {
    auto offset = [&](double t) -> std::optional<double> {
        const std::optional<double> sun = SiderealBodyAt(engine, t, kSun);
        if (!sun) return std::nullopt;
        return std::remainder(*sun - longitude, 360.0);
    };
    double t0 = guess;
    std::optional<double> f = offset(t0);
    if (!f) return std::nullopt;
    double f0 = *f;
    // An exact hit at the guess is returned without a second sample.
    if (f0 == 0.0) return t0;
    // The first step assumes mean speed: with the Sun 1.0 degree past the target, t1 lies 1 /
    // 0.985609 = 1.0146 days earlier.
    double t1 = t0 - f0 / kSunMean;
    for (int i = 0; i < 40; ++i) {
        f = offset(t1);
        if (!f) return std::nullopt;
        const double f1 = *f;
        // Stops when the offset vanishes or the step has shrunk below 1e-9 day, under a tenth of a
        // millisecond.
        if (f1 == 0.0 || std::fabs(t1 - t0) < 1e-9) return t1;
        double slope = (f1 - f0) / (t1 - t0);
        // The clamp also keeps the slope positive, so each step moves against the sign of the
        // offset, toward the target.
        slope = std::clamp(slope, kSunSlowest, kSunFastest);
        const double t2 = t1 - f1 / slope;
        t0 = t1;
        f0 = f1;
        t1 = t2;
    }
    // After 40 steps without meeting the tolerance, the latest estimate is returned rather than
    // nothing.
    return t1;
}

// The target is the Sun's sidereal longitude at birth; the first guess is the age in sidereal
// years after birth.
std::optional<double> SolarReturnMoment(const BirthData& birth, const ChartSettings& settings, int age) {
    const ChartEngine engine = EngineFor(settings);
    const double born = BirthJulianDay(birth);
    const std::optional<double> sun = SiderealBodyAt(engine, born, kSun);
    // The birth Sun is computed before the age-0 shortcut, so an ephemeris failure at birth gives
    // nothing even for age 0.
    if (!sun) return std::nullopt;
    // Age 0's return is the birth moment itself, with no search.
    if (age == 0) return born;
    return SolarLongitudeMoment(engine, *sun, born + age * kSiderealYearDays);
}

const char* TajakaAspectName(TajakaAspectKind kind) {
    switch (kind) {
        case TajakaAspectKind::kConjunction: return "conjunction";
        case TajakaAspectKind::kSextile: return "sextile";
        case TajakaAspectKind::kSquare: return "square";
        case TajakaAspectKind::kTrine: return "trine";
        case TajakaAspectKind::kOpposition: return "opposition";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// planet indexes the 8-entry table directly, so it must be 0..7; index 0 gives 0.
double Deeptamsha(int planet) { return kDeeptamsha[planet]; }

// Walks the 21 pairs of kBySpeed with i < j, so `from` is the faster by mean motion and pairs come
// in that table's order.
std::vector<TajakaAspect> TajakaAspects(const std::array<double, 10>& longitudes,
                                        const std::array<double, 10>& speeds) {
    std::vector<TajakaAspect> out;
    for (int i = 0; i < 7; ++i) {
        for (int j = i + 1; j < 7; ++j) {
            const int a = kBySpeed[i];
            const int b = kBySpeed[j];
            const double la = Circle(longitudes[static_cast<size_t>(a)]);
            const double lb = Circle(longitudes[static_cast<size_t>(b)]);
            TajakaAspect aspect;
            aspect.from = a;
            aspect.to = b;
            // Counts the slower's sign from the faster's, its own sign being 1: the Moon in Aries
            // and Saturn in Leo give Mod(4 - 0, 12) + 1 = 5, a trine. Counts 2, 6, 8 and 12 carry
            // no aspect, and the pair is skipped.
            switch (Mod(SignOf(lb) - SignOf(la), 12) + 1) {
                case 1: aspect.kind = TajakaAspectKind::kConjunction; break;
                case 3:
                case 11: aspect.kind = TajakaAspectKind::kSextile; break;
                case 4:
                case 10: aspect.kind = TajakaAspectKind::kSquare; break;
                case 5:
                case 9: aspect.kind = TajakaAspectKind::kTrine; break;
                case 7: aspect.kind = TajakaAspectKind::kOpposition; break;
                default: continue;
            }
            const double da = la - 30.0 * SignOf(la);
            const double db = lb - 30.0 * SignOf(lb);
            const double orb = std::fabs(da - db);
            // The allowance is the mean of the two deeptamshas: the Moon and the Sun allow (12 +
            // 15) / 2 = 13.5, so the Moon at 10 Aries and the Sun at 22 Leo (orb 12) aspect, while
            // the Sun at 25 Leo (orb 15) does not.
            if (orb > (kDeeptamsha[a] + kDeeptamsha[b]) / 2.0) continue;
            aspect.orb = orb;
            // The orb |da - db| shrinks when the difference moves toward zero.
            const double closing = (da - db) * (speeds[static_cast<size_t>(a)] - speeds[static_cast<size_t>(b)]);
            // Example: da - db = -12 with the Moon at 13 and the Sun at 1 degree per day gives
            // -144, applying. A zero product (equal speeds or an exact orb) counts as not
            // applying.
            aspect.applying = closing < 0.0;
            out.push_back(aspect);
        }
    }
    return out;
}

// Returns the lord of the first term whose end exceeds the degree within the sign: 6.0 Aries is
// not below 6, so it falls in Venus's term, not Jupiter's.
int HaddaLord(double longitude) {
    const double l = Circle(longitude);
    const int sign = SignOf(l);
    const double within = l - 30.0 * sign;
    for (const Term& term : kHadda[sign]) {
        if (within < term.end) return term.lord;
    }
    // Reached only when no end exceeds the degree; the last term's lord is taken.
    return kHadda[sign][4].lord;
}

// Splits the circle into 36 decans of 10 degrees and cycles the seven Chaldean rulers through
// them: 45 degrees is decan 4 (Taurus 10-20), kChaldean[4], the Moon; decan 7 restarts the cycle
// with Mars.
int TajakaDrekkanaLord(double longitude) {
    const int decan = std::min(35, static_cast<int>(Circle(longitude) / 10.0));
    return kChaldean[decan % 7];
}

// 108 navamshas of 3 degrees 20 minutes run on round the circle, so part % 12 is the sign: 45
// degrees is part 13, Taurus, and Aries's first part maps to Aries.
int NavamshaSign(double longitude) {
    const int part = std::min(107, static_cast<int>(Circle(longitude) * 9.0 / 30.0));
    return part % 12;
}

// Mod wraps any integer sign into 0..11 before the lookup.
int VarshaSignLord(int sign) { return kLordOfSign[Mod(sign, 12)]; }

// planet must be 1..7, since it indexes kExaltation.
PanchavargiyaBala PanchavargiyaBalaOf(int planet, double longitude) {
    PanchavargiyaBala b;
    const double l = Circle(longitude);
    b.kshetra = 30.0 * Level(planet, VarshaSignLord(SignOf(l)));
    // Uchcha grows linearly with the distance from debilitation (exaltation + 180): 20 at
    // exaltation, 0 at debilitation; the Sun at 100 degrees is 90 from its debilitation at 190 and
    // gets 10.
    const double fromDebilitation = std::fabs(std::remainder(l - (kExaltation[planet] + 180.0), 360.0));
    b.uchcha = 20.0 * fromDebilitation / 180.0;
    b.hadda = 15.0 * Level(planet, HaddaLord(l));
    b.drekkana = 10.0 * Level(planet, TajakaDrekkanaLord(l));
    b.navamsha = 5.0 * Level(planet, VarshaSignLord(NavamshaSign(l)));
    // The five parts peak at 80, so the total peaks at 20.
    b.total = (b.kshetra + b.uchcha + b.hadda + b.drekkana + b.navamsha) / 4.0;
    return b;
}

// Column 0 is the day lord and column 1 the night lord; the sign wraps as in VarshaSignLord.
int TriRashiPati(int ascendantSign, bool dayReturn) { return kTriRashi[Mod(ascendantSign, 12)][dayReturn ? 0 : 1]; }

// Offices are scanned in their fixed order, so among equal strengths with equal office counts the
// earlier office keeps the lordship.
YearLord ChooseYearLord(const OfficeBearers& offices, int ascendantSign, const std::array<int, 10>& signs,
                        const std::array<PanchavargiyaBala, 10>& bala) {
    const int order[5] = {offices.munthaLord, offices.birthAscendantLord, offices.annualAscendantLord,
                          offices.triRashiPati, offices.sunMoonLord};
    // A planet holding several offices appears that many times in order; this counts them.
    auto officesHeld = [&](int planet) { return static_cast<int>(std::count(order, order + 5, planet)); };
    constexpr double kSame = 1e-9;
    // 0 means no candidate yet; the office holders all come from the sign-lord and Tri-rashi
    // tables, none of which holds 0.
    int best = 0;
    bool anyAspects = false;
    bool tie = false;
    for (int planet : order) {
        const int house = HouseFrom(ascendantSign, signs[static_cast<size_t>(planet)]);
        // The 2nd, 6th, 8th and 12th signs do not aspect the Ascendant. Any planet that does sets
        // anyAspects, which later picks between the two Muntha-lord fallbacks.
        if (house == 2 || house == 6 || house == 8 || house == 12) continue;
        anyAspects = true;
        // Weak planets drop out, and a planet met again through a later office is not compared
        // with itself.
        if (bala[static_cast<size_t>(planet)].total < 5.0 || planet == best) continue;
        if (best == 0) {
            best = planet;
            continue;
        }
        // Differences within 1e-9 count as equal strength; a clearly stronger planet replaces best
        // and clears any earlier tie.
        const double d = bala[static_cast<size_t>(planet)].total - bala[static_cast<size_t>(best)].total;
        if (d > kSame) {
            best = planet;
            tie = false;
        } else if (d >= -kSame) {
            tie = true;
            // On a tie the one holding more offices wins: Jupiter as both Muntha lord and annual
            // Ascendant lord (2) displaces an equally strong Sun holding one.
            if (officesHeld(planet) > officesHeld(best)) best = planet;
        }
    }
    // With no candidate, the Muntha lord; the rule tells whether any office holder aspected at
    // all.
    if (best == 0) return {offices.munthaLord, anyAspects ? YearLordRule::kAllBelowFive : YearLordRule::kNoneAspects};
    return {best, tie ? YearLordRule::kMoreOffices : YearLordRule::kStrongest};
}

const char* YearLordRuleText(YearLordRule rule) {
    switch (rule) {
        case YearLordRule::kStrongest: return "the strongest that aspects the Ascendant";
        case YearLordRule::kMoreOffices: return "equal strength: more offices";
        case YearLordRule::kNoneAspects: return "none aspects the Ascendant: the Muntha lord";
        case YearLordRule::kAllBelowFive: return "all below 5: the Muntha lord";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// Examples: nakshatra 1 at age 0 gives Mod(-1, 9) = 8, Ketu, lord 0; nakshatra 4 at age 30 gives
// 32 mod 9 = 5, Jupiter, lord 6.
int MuddaFirstLord(int natalNakshatra, int age) {
    // Counted from the Sun: 1 Sun, 2 Moon, 3 Mars, 4 Rahu, 5 Jupiter,
    // 6 Saturn, 7 Mercury, 8 Ketu, 0 Venus; the Sun is lord 2 of the
    // Vimshottari order from Ketu.
    const int remainder = Mod(natalNakshatra + age - 2, 9);
    // Shifts the count from the Sun to the Vimshottari index, the Sun being index 2.
    return Mod(remainder + 1, 9);
}

// Each lord takes its Vimshottari years out of 120 of the span. The first lord returns at k = 9,
// since firstLord + 9 wraps to itself, and its two parts make one share, so the ten periods fill
// the span. With elapsed 0.25, Ketu first and 365.25 days, Ketu's 21.31 days split into 15.98 at
// the start and 5.33 at the end.
std::array<MuddaPeriod, 10> MuddaDasha(int firstLord, double elapsed, double from, double to) {
    std::array<MuddaPeriod, 10> out{};
    const double length = to - from;
    auto share = [&](int lord) { return kVimshottariYears[lord] / 120.0 * length; };
    double t = from;
    for (size_t k = 0; k < 10; ++k) {
        const int lord = Mod(firstLord + static_cast<int>(k), 9);
        double span = share(lord);
        if (k == 0) span *= 1.0 - elapsed;
        if (k == 9) span *= elapsed;
        // Each period starts where the previous one ended, so they are contiguous.
        out[k] = {lord, t, t + span};
        t += span;
    }
    out[9].end = to;  // the sum is the year; keep the last end exact
    return out;
}

// Fills out in place, resetting it first so nothing from an earlier call survives.
VarshaStatus ComputeAnnualChart(const BirthData& birth, const ChartSettings& settings, int year,
                                const Residence& residence, AnnualChart& out) {
    out = AnnualChart{};
    out.year = year;
    out.age = year - birth.year;
    out.residence = residence;
    // A negative age returns at once with only year, age and residence set.
    if (out.age < 0) return VarshaStatus::kBeforeBirth;
    ChartEngine engine = EngineFor(settings);

    // The natal chart: its Ascendant, its Moon and its Sun.
    const int32_t natalUt = birth.zoneOffset * 60 + birth.timeOfDay;
    const double born = BirthJulianDay(birth);
    int32_t positions[10];
    double natal[10];
    // Of the outputs only the sidereal array is read for the natal chart; preciseFailed is checked
    // right after.
    engine.ComputePositions(CenturiesOf(born), natalUt, birth.longitude, birth.latitude, positions, nullptr, nullptr,
                            natal);
    if (engine.preciseFailed) return VarshaStatus::kEphemerisFailed;
    out.natalAscendantSign = SignOf(natal[0]);
    const double nakshatraArc = 360.0 / 27.0;
    const double moonInNakshatras = Circle(natal[kMoon]) / nakshatraArc;
    // Nakshatras are 13 degrees 20 minutes: a Moon at 20 degrees is 1.5 nakshatras, number 2 with
    // 0.5 elapsed. The min and the clamp guard against rounding near 360.
    out.natalNakshatra = std::min(27, static_cast<int>(moonInNakshatras) + 1);
    out.nakshatraElapsed = std::clamp(moonInNakshatras - (out.natalNakshatra - 1), 0.0, 1.0);

    const std::optional<double> sun = SiderealBodyAt(engine, born, kSun);
    if (!sun) return VarshaStatus::kEphemerisFailed;
    // Age 0's return is the birth moment; next year's return is always searched. Each guess is a
    // whole number of sidereal years after birth.
    const std::optional<double> thisReturn = out.age == 0 ? std::optional<double>(born)
                                                          : SolarLongitudeMoment(engine, *sun,
                                                                                 born + out.age * kSiderealYearDays);
    const std::optional<double> nextReturn = SolarLongitudeMoment(engine, *sun,
                                                                  born + (out.age + 1) * kSiderealYearDays);
    if (!thisReturn || !nextReturn) return VarshaStatus::kEphemerisFailed;
    out.returnMoment = *thisReturn;
    out.nextReturn = *nextReturn;

    // The chart of the return, cast at the whole second.
    const double midnight = std::floor(out.returnMoment + 0.5) - 0.5;
    auto seconds = static_cast<int32_t>(std::llround((out.returnMoment - midnight) * 86400.0));
    const double day = midnight;
    const double cast = day + seconds * kDaysPerSecond;
    int32_t motions[10];
    double sidereal[10];
    engine.ComputePositions(CenturiesOf(cast), seconds, residence.longitude, residence.latitude, positions, motions,
                            nullptr, sidereal);
    if (engine.preciseFailed) return VarshaStatus::kEphemerisFailed;
    for (size_t b = 0; b < 10; ++b) {
        out.longitudes[b] = Circle(sidereal[b]);
        // Dividing motions by 3600 gives degrees per day, so they are arc-seconds per day; the
        // Ascendant at index 0 gets speed 0.
        out.speeds[b] = b == 0 ? 0.0 : motions[b] / 3600.0;
        out.signs[b] = SignOf(out.longitudes[b]);
    }
    out.ascendant = out.longitudes[0];
    const int ascendantSign = out.signs[0];
    for (size_t b = 0; b < 10; ++b) out.houses[b] = HouseFrom(ascendantSign, out.signs[b]);
    // The Sun is above the horizon from the Descendant round to the
    // Ascendant; on the Ascendant it is rising, so the day has begun.
    const double sunFromAscendant = Circle(out.longitudes[kSun] - out.ascendant);
    // Example: Ascendant 100 and Sun 40 give Circle(-60) = 300, a day return; a Sun at 150 gives
    // 50, a night return.
    out.dayReturn = sunFromAscendant == 0.0 || sunFromAscendant > 180.0;

    out.munthaSign = MunthaSign(out.natalAscendantSign, out.age);
    out.munthaHouse = HouseFrom(ascendantSign, out.munthaSign);
    out.offices.munthaLord = VarshaSignLord(out.munthaSign);
    out.offices.birthAscendantLord = VarshaSignLord(out.natalAscendantSign);
    out.offices.annualAscendantLord = VarshaSignLord(ascendantSign);
    out.offices.triRashiPati = TriRashiPati(ascendantSign, out.dayReturn);
    // The Sun-Moon office follows the day or night flag, so dayReturn must already be set.
    out.offices.sunMoonLord = VarshaSignLord(out.signs[out.dayReturn ? kSun : kMoon]);
    // Only Sun through Saturn get strengths; the other entries stay zero. ChooseYearLord reads
    // bala and TajakaAspects reads longitudes and speeds, so these steps must come first.
    for (int p = kSun; p <= kSaturn; ++p) {
        out.bala[static_cast<size_t>(p)] = PanchavargiyaBalaOf(p, out.longitudes[static_cast<size_t>(p)]);
    }
    out.yearLord = ChooseYearLord(out.offices, ascendantSign, out.signs, out.bala);
    out.aspects = TajakaAspects(out.longitudes, out.speeds);
    // The Mudda periods run from this return to the next.
    out.mudda = MuddaDasha(MuddaFirstLord(out.natalNakshatra, out.age), out.nakshatraElapsed, out.returnMoment,
                           out.nextReturn);
    return VarshaStatus::kDone;
}

}  // namespace vantaro
