// Accuracy of the two ephemerides against the Swiss Ephemeris called
// directly, over 1600..2400.
//
// Moments: every 10 days from 1600 January 1 0h UT, each at a time of day
// drawn at random, plus as many wholly random moments (fixed seed, so every
// run gives the same figures).  At each moment the classic and the precise
// engine cast the bodies (Lahiri; true node, then mean node) and the
// Ascendant at a few places; the reference is the library's own sidereal
// computation (SEFLG_SWIEPH | SEFLG_SIDEREAL, Lahiri) and its house
// computation for the Ascendant.  The engine's value compared is the sidereal
// longitude before its rounding to the arc-second (the tropical longitude less
// the ayanamsha in force); the rounding adds at most half an arc-second.
//
// Prints Markdown tables: per body the median, 95th percentile and largest
// error in arc-seconds, by century for the classic engine, and the shift of
// Vimshottari dates that the Moon's error makes.
//
//   ephemeris_accuracy [moments-every-N-days]    (default 10)

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/chart_engine.h"
#include "engine/swiss_ephemeris.h"

namespace {

using namespace vantaro;

constexpr double kFirstDay = 2305447.5;  // 1600 January 1, 0h UT
constexpr double kLastDay = 2597641.5;   // 2400 January 1, 0h UT
constexpr int kCenturies = 8;

// A place for the Ascendant: the engine's arc-minutes (west and north
// positive) and the library's degrees (east and north positive).
struct Place {
    const char* name;
    int32_t westArcMinutes;
    int32_t northArcMinutes;
};
constexpr Place kPlaces[] = {
    {"New Delhi", -(77 * 60 + 13), 28 * 60 + 40}, {"London", 7, 51 * 60 + 30},
    {"New York", 74 * 60, 40 * 60 + 43},          {"Sydney", -(151 * 60 + 13), -(33 * 60 + 52)},
    {"Reykjavik", 21 * 60 + 56, 64 * 60 + 8},
};
constexpr int kPlaceCount = static_cast<int>(sizeof kPlaces / sizeof kPlaces[0]);

// Rows of the tables: the seven bodies, the true and the mean node, the
// Ascendant at each place.
enum Row : int {
    kRowSun,
    kRowMoon,
    kRowMars,
    kRowMercury,
    kRowJupiter,
    kRowVenus,
    kRowSaturn,
    kRowTrueNode,
    kRowMeanNode,
    kRowFirstPlace,
};
constexpr int kRowCount = kRowFirstPlace + kPlaceCount;

std::string RowName(int row) {
    static const char* const kNames[] = {
        "Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu, true node", "Rahu, mean node"};
    if (row < kRowFirstPlace) return kNames[row];
    return std::string("Ascendant, ") + kPlaces[row - kRowFirstPlace].name;
}

// Arc-seconds from b to a, -648000..648000.
double DifferenceArcSeconds(double aDeg, double bDeg) {
    double d = std::fmod(aDeg - bDeg, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d * 3600.0;
}

struct Errors {
    // Absolute errors, arc-seconds: [ephemeris][row], and by century for each.
    std::vector<double> all[2][kRowCount];
    std::vector<double> byCentury[2][kRowCount][kCenturies];
    // The classic engine's bodies once the two conventions it does not share
    // with the library are taken out: the nutation in longitude (the classic
    // sidereal longitudes keep it, the library's ayanamsha takes it away) and
    // then also Delta T (the classic series take the moment in UT as
    // dynamical time).
    std::vector<double> withoutNutation[kRowFirstPlace];
    std::vector<double> withoutNutationAndDeltaT[kRowFirstPlace];
};

struct Summary {
    double median = 0.0;
    double p95 = 0.0;
    double worst = 0.0;
};

Summary Summarise(std::vector<double> v) {
    Summary s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.p95 = v[std::min(v.size() - 1, static_cast<size_t>(0.95 * static_cast<double>(v.size())))];
    s.worst = v.back();
    return s;
}

// The engine's sidereal longitudes of a moment before rounding, degrees:
// [0] the Ascendant at the place, [1..8] the bodies and Rahu.
void EngineLongitudes(ChartEngine& engine, double dayNumber, int32_t utSeconds, const Place& place, double out[9]) {
    int32_t positions[10];
    double tropical[10];
    const double T = CenturiesOf(dayNumber);
    engine.ComputePositions(T, utSeconds, place.westArcMinutes, place.northArcMinutes, positions, nullptr, tropical);
    const double ayanamsha = engine.AyanamshaAt(T);
    for (int i = 0; i <= 8; ++i) out[i] = tropical[i] - ayanamsha;
}

bool Reference(double jd, int body, double& longitude) {
    double x[6];
    char serr[AS_MAXCH] = {};
    const int32 r = swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_SIDEREAL, x, serr);
    if (r < 0 || (body != SE_MEAN_NODE && body != SE_TRUE_NODE && (r & SEFLG_SWIEPH) == 0)) {
        std::fprintf(stderr, "the library did not use its files at JD %.5f: %s\n", jd, serr);
        return false;
    }
    longitude = x[0];
    return true;
}

double ReferenceAscendant(double jd, const Place& place) {
    double cusps[13];
    double ascmc[10];
    swe_houses_ex(jd, SEFLG_SIDEREAL, place.northArcMinutes / 60.0, -place.westArcMinutes / 60.0, 'P', cusps, ascmc);
    return ascmc[0];
}

bool Compare(double dayNumber, int32_t utSeconds, Errors& errors) {
    constexpr int kSweBody[7] = {SE_SUN, SE_MOON, SE_MARS, SE_MERCURY, SE_JUPITER, SE_VENUS, SE_SATURN};
    const int century = std::clamp(static_cast<int>((dayNumber - kFirstDay) / 36524.25), 0, kCenturies - 1);
    auto add = [&](int ephemeris, int row, double error) {
        errors.all[ephemeris][row].push_back(std::fabs(error));
        errors.byCentury[ephemeris][row][century].push_back(std::fabs(error));
    };
    for (int ephemeris = 0; ephemeris < 2; ++ephemeris) {
        const int32_t kind = ephemeris == 0 ? kClassicEphemeris : kPreciseEphemeris;
        ChartEngine trueNode(kLahiri, 0, false, kind);
        ChartEngine meanNode(kLahiri, 0, true, kind);
        double withTrue[9];
        double withMean[9];
        EngineLongitudes(trueNode, dayNumber, utSeconds, kPlaces[0], withTrue);
        EngineLongitudes(meanNode, dayNumber, utSeconds, kPlaces[0], withMean);
        if (trueNode.preciseFailed || meanNode.preciseFailed) {
            std::fprintf(stderr, "the precise engine failed at JD %.5f\n", dayNumber);
            return false;
        }
        // The engine set the library's sidereal mode for itself; the
        // reference sets it again.
        swe_set_sid_mode(SE_SIDM_LAHIRI, 0.0, 0.0);
        for (int b = 0; b < 7; ++b) {
            double ref = 0.0;
            if (!Reference(dayNumber, kSweBody[b], ref)) return false;
            add(ephemeris, kRowSun + b, DifferenceArcSeconds(withTrue[b + 1], ref));
        }
        double ref = 0.0;
        if (!Reference(dayNumber, SE_TRUE_NODE, ref)) return false;
        add(ephemeris, kRowTrueNode, DifferenceArcSeconds(withTrue[8], ref));
        if (!Reference(dayNumber, SE_MEAN_NODE, ref)) return false;
        add(ephemeris, kRowMeanNode, DifferenceArcSeconds(withMean[8], ref));
        if (ephemeris == 0) {
            double x[6];
            char serr[AS_MAXCH] = {};
            if (swe_calc_ut(dayNumber, SE_ECL_NUT, SEFLG_SWIEPH, x, serr) < 0) return false;
            const double nutation = x[2];  // degrees
            const double earlier = dayNumber - swe_deltat_ex(dayNumber, SEFLG_SWIEPH, serr);
            for (int b = 0; b < 9; ++b) {
                const bool mean = b == 8;
                const int body = b < 7 ? kSweBody[b] : (mean ? SE_MEAN_NODE : SE_TRUE_NODE);
                // The classic nodes carry no nutation.
                const double classic = (mean ? withMean[8] : withTrue[b + 1]) - (b < 7 ? nutation : 0.0);
                double now = 0.0;
                double then = 0.0;
                if (!Reference(dayNumber, body, now) || !Reference(earlier, body, then)) return false;
                errors.withoutNutation[b].push_back(std::fabs(DifferenceArcSeconds(classic, now)));
                errors.withoutNutationAndDeltaT[b].push_back(std::fabs(DifferenceArcSeconds(classic, then)));
            }
        }
        for (int p = 0; p < kPlaceCount; ++p) {
            double at[9];
            EngineLongitudes(trueNode, dayNumber, utSeconds, kPlaces[p], at);
            swe_set_sid_mode(SE_SIDM_LAHIRI, 0.0, 0.0);
            add(ephemeris, kRowFirstPlace + p, DifferenceArcSeconds(at[0], ReferenceAscendant(dayNumber, kPlaces[p])));
        }
    }
    return true;
}

// Vimshottari dates move by the Moon's error over a nakshatra (13 20' =
// 48,000 arc-seconds) times the period of the nakshatra's lord.
double DashaDays(double arcSeconds, double years) { return arcSeconds / 48000.0 * years * 365.25; }

void PrintTable(const Errors& errors) {
    std::printf(
        "| Body | classic median | classic 95%% | classic worst | precise median | precise 95%% | precise worst |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (int row = 0; row < kRowCount; ++row) {
        const Summary c = Summarise(errors.all[0][row]);
        const Summary p = Summarise(errors.all[1][row]);
        std::printf("| %s | %.2f | %.2f | %.2f | %.2g | %.2g | %.2g |\n", RowName(row).c_str(), c.median, c.p95,
                    c.worst, p.median, p.p95, p.worst);
    }
}

void PrintConventions(const Errors& errors) {
    std::printf("| Body | as cast: median / 95%% / worst | nutation out | nutation and ΔT out |\n|---|---|---|---|\n");
    for (int row = 0; row < kRowFirstPlace; ++row) {
        const Summary a = Summarise(errors.all[0][row]);
        const Summary b = Summarise(errors.withoutNutation[row]);
        const Summary c = Summarise(errors.withoutNutationAndDeltaT[row]);
        std::printf("| %s | %.2f / %.2f / %.2f | %.2f / %.2f / %.2f | %.2f / %.2f / %.2f |\n", RowName(row).c_str(),
                    a.median, a.p95, a.worst, b.median, b.p95, b.worst, c.median, c.p95, c.worst);
    }
}

void PrintCenturies(const Errors& errors, int ephemeris) {
    std::printf("| Body |");
    for (int c = 0; c < kCenturies; ++c) std::printf(" %d–%d |", 1600 + 100 * c, 1699 + 100 * c);
    std::printf("\n|---|");
    for (int c = 0; c < kCenturies; ++c) std::printf("---|");
    std::printf("\n");
    for (int row = 0; row < kRowCount; ++row) {
        std::printf("| %s |", RowName(row).c_str());
        for (int c = 0; c < kCenturies; ++c) {
            const Summary s = Summarise(errors.byCentury[ephemeris][row][c]);
            std::printf(ephemeris == 0 ? " %.1f / %.1f |" : " %.2g / %.2g |", s.median, s.worst);
        }
        std::printf("\n");
    }
}

void PrintDashas(const Errors& errors) {
    std::printf(
        "| Moon's error | classic arc-seconds | days (20-year period) | days (7-year period) | precise arc-seconds | "
        "days (20-year period) |\n");
    std::printf("|---|---|---|---|---|---|\n");
    const Summary c = Summarise(errors.all[0][kRowMoon]);
    const Summary p = Summarise(errors.all[1][kRowMoon]);
    const double cs[3] = {c.median, c.p95, c.worst};
    const double ps[3] = {p.median, p.p95, p.worst};
    const char* names[3] = {"median", "95th percentile", "worst"};
    for (int i = 0; i < 3; ++i) {
        std::printf("| %s | %.2f | %.2f | %.2f | %.2g | %.2g |\n", names[i], cs[i], DashaDays(cs[i], 20.0),
                    DashaDays(cs[i], 7.0), ps[i], DashaDays(ps[i], 20.0));
    }
    std::printf("\nBy century, the classic Moon's worst error as days of a 20-year period:");
    for (int century = 0; century < kCenturies; ++century) {
        const Summary s = Summarise(errors.byCentury[0][kRowMoon][century]);
        std::printf(" %d: %.1f;", 1600 + 100 * century, DashaDays(s.worst, 20.0));
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    const double everyDays = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (!(everyDays > 0.0)) {
        std::fprintf(stderr, "usage: ephemeris_accuracy [moments-every-N-days]\n");
        return 2;
    }
    char path[] = VANTARO_SWE_EPHE_PATH;
    swe_set_ephe_path(path);
    if (const std::optional<std::string> problem = PreciseEphemerisProblem()) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }

    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<int32_t> second(0, 86399);
    std::uniform_real_distribution<double> day(kFirstDay, kLastDay - 1.0);

    Errors errors;
    int moments = 0;
    for (double d = kFirstDay; d < kLastDay; d += everyDays) {
        const double day0 = std::floor(d - 0.5) + 0.5;
        const int32_t s = second(random);
        if (!Compare(day0 + s * kDaysPerSecond, s, errors)) return 1;
        ++moments;
    }
    const int regular = moments;
    for (int i = 0; i < regular; ++i) {
        const double day0 = std::floor(day(random) - 0.5) + 0.5;
        const int32_t s = second(random);
        if (!Compare(day0 + s * kDaysPerSecond, s, errors)) return 1;
        ++moments;
    }

    char version[AS_MAXCH] = {};
    swe_version(version);
    std::printf(
        "Moments: %d (%d every %g days from 1600 January 1, as many at random), Swiss Ephemeris %s, "
        "files %s\n\n",
        moments, regular, everyDays, version, path);
    std::printf("## Error per body, arc-seconds (both ephemerides, 1600–2400)\n\n");
    PrintTable(errors);
    std::printf("\n## Classic engine: its conventions taken out, arc-seconds\n\n");
    PrintConventions(errors);
    std::printf("\n## Classic engine by century: median / worst, arc-seconds\n\n");
    PrintCenturies(errors, 0);
    std::printf("\n## Precise engine by century: median / worst, arc-seconds\n\n");
    PrintCenturies(errors, 1);
    std::printf("\n## Vimshottari dates\n\n");
    PrintDashas(errors);
    return 0;
}
