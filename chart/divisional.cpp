#include "chart/divisional.h"

#include <cmath>
#include <utility>

#include "engine/chart_engine.h"

namespace vantaro {
namespace {

// x mod 12 in 0..11 for any sign of x.
int Mod12(int x) { return ((x % 12) + 12) % 12; }

// Hora: Sun (Leo) and Moon (Cancer) halves; odd signs open with Leo.
int Hora(int d) {
    const int e = (d / 30) % 2;
    const int q = d % 30;
    return q < 15 ? 4 - e : 3 + e;
}

// Parivritti hora: the 24 half-signs run through the zodiac from Aries.
int ParivrittiHoraSign(int32_t lambda) {
    int32_t x = 2 * lambda;
    if (x >= kCircleArcSeconds) x -= kCircleArcSeconds;
    return x / 108000;
}

// Ekadasamsha by Iyer: the longitude rounded to the arc-minute, its eleventh
// of the sign counted backwards from Aries whatever the sign.
int IyerEkadasamsha(int32_t lambda) {
    const int32_t mRounded = (lambda + 30) / 60;
    const int part = static_cast<int>((mRounded % 1800) * 0.006111111110975308);
    return Mod12(12 - part);
}

// Ekadasamsha: elevenths counted backwards from the sign, the first eleventh
// already going to the sign before.
int Ekadasamsha(int32_t lambda) {
    const int32_t rounded = lambda + 30;
    const double x = rounded / 3600.0;
    // Degrees within the sign: x - 30 q is exact here (the two lie within a
    // factor of two), so it equals fmod(x, 30) for every longitude, at a
    // fraction of its cost.
    const int32_t q = rounded / 108000;  // whole signs
    const double withinSign = x - 30.0 * q;
    const int part = static_cast<int>(std::ceil(withinSign * 0.36666666666662995));
    const int t = (static_cast<int>(x) / 30) % 12;
    int result = t - part;
    if (result < 0) result += 12;
    return Mod12(result);
}

// Shodasamsha by Iyer: odd-indexed signs (the even signs Taurus, Cancer, ...)
// run their sixteenths the other way from the fourth sign.
int IyerShodasamsha(int32_t lambda) {
    const int t = lambda / 108000;
    const int q = (lambda % 108000) / 6750;
    const int qPrime = t % 2 != 0 ? 3 - q : q;
    return Mod12(t + qPrime);
}

// Trimsamsha: unequal degrees within each pair of signs.
int Trimsamsha(int32_t m) {
    static constexpr int kBounds[10] = {5, 10, 18, 25, 30, 35, 42, 50, 55, 60};
    static constexpr int kSigns[10] = {1, 11, 9, 3, 7, 2, 6, 12, 10, 8};  // 1 = Aries
    const int k = (m % 3600) / 60;
    for (int i = 0; i < 10; ++i) {
        if (k < kBounds[i]) return kSigns[i] - 1;
    }
    return kSigns[9] - 1;
}

// The rule of each division.  Always inlined, so that the chart computation,
// which calls it with constant divisions, shares the arithmetic of a body
// between the nineteen rules.
[[gnu::always_inline]] inline int SignOf(int32_t lambda, int division, DivisionalFlags flags) {
    const int32_t m = lambda / 60;    // whole arc-minutes
    const int32_t d = lambda / 3600;  // whole degrees
    const int32_t s = m / 1800;       // sign of the body
    const int32_t r = m % 1800;       // arc-minutes within the sign
    switch (division) {
        case 2: return flags.parivrittiHora ? ParivrittiHoraSign(lambda) : Hora(d);
        case 3: return Mod12(d / 30 + 4 * ((d % 30) / 10));
        case 4: return Mod12(s + 3 * (r / 450));
        // Parts of 1800 / N whole arc-minutes counted from Aries; the
        // Saptamsha's 257' drift against the sign boundaries.
        case 5: return Mod12(m / 360);
        case 6: return Mod12(m / 300);
        case 7: return Mod12(m / 257);
        case 8: return Mod12(m / 225);
        case 9: return Mod12(m / 200);
        case 20: return Mod12(m / 90);
        case 10: return Mod12(s + r / 180 + 8 * (s % 2));
        case 11: return flags.iyerDivisionals ? IyerEkadasamsha(lambda) : Ekadasamsha(lambda);
        case 12: return Mod12(m / 60 / 30 + r / 150);
        case 60: return Mod12(m / 60 / 30 + r / 30);
        case 16: return flags.iyerDivisionals ? IyerShodasamsha(lambda) : Mod12((lambda % 81000) / 6750);
        case 24: return Mod12(r / 75 - (s % 2) + 4);
        case 27: return Mod12((10 * (m % 800)) / 667);
        case 30: return Trimsamsha(m);
        case 40: return Mod12((r / 45) % 12 + 6 * (s % 2));
        case 45: return Mod12((r / 40) % 12 + 4 * (s % 3));
        default: return -1;
    }
}


// The signs of one body in all nineteen divisions, row by row.
template <std::size_t... Row>
void SignsOfAllRows(ChartRecord& chart, int body, DivisionalFlags flags, std::index_sequence<Row...>) {
    const int32_t lambda = chart.positionSeconds[body];
    ((chart.divisionalSigns(Row)[body] = SignOf(lambda, kDivisions[Row], flags)), ...);
}

}  // namespace

DivisionalFlags DivisionalFlagsOf(const ChartSettings& settings) {
    DivisionalFlags flags;
    flags.parivrittiHora = settings.parivrittiHora;
    flags.iyerDivisionals = settings.iyerDivisionals;
    return flags;
}

int DivisionRow(int division) {
    for (int row = 0; row < kDivisionCount; ++row) {
        if (kDivisions[row] == division) return row;
    }
    return -1;
}

int DivisionalSign(int32_t lambda, int division, DivisionalFlags flags) { return SignOf(lambda, division, flags); }

void DivisionalSigns(const BodyArray& positionSeconds, int division, int32_t out[10], DivisionalFlags flags) {
    if (DivisionRow(division) < 0) return;
    for (int i = 0; i < kBodyCount; ++i) out[i] = DivisionalSign(positionSeconds[i], division, flags);
}

void ComputeDivisionalCharts(ChartRecord& chart) {
    const DivisionalFlags flags = DivisionalFlagsOf(chart);
    for (int i = 0; i < kBodyCount; ++i) SignsOfAllRows(chart, i, flags, std::make_index_sequence<kDivisionCount>{});
}

}  // namespace vantaro
