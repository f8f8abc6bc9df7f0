#include "tilvara/small_dashas.h"

#include <cmath>

namespace tilvara {
namespace {

constexpr double kDaysPerYear = 365.25;
// One Vimshottari cycle of 120 years of 365.25 days.
constexpr double kCycleDays = 43830.0;
// Days per unit of years(M) x years(B) x years(P) in a pratyantar: 1 / 39.45.
constexpr double kPratyantarFactor = 0.025348542458808618;

double Years(int32_t lord) { return kDashaYears[((lord % 9) + 9) % 9]; }

}  // namespace

void SmallDashas(SmallChart& chart) {
    SmallDashaTable& table = chart.dashas;
    const double b = chart.dayNumber + chart.universalHours / 24.0;
    table.birthMoment = b;

    const int c = static_cast<int>(chart.bodies[kMoon].longitude * 60.0);  // whole arc-minutes
    const int32_t L = (c / 800) % 9;
    double g = b - Years(L) * ((c % 800) * 0.00125) * kDaysPerYear;

    for (int k = 0; k < 9; ++k) {
        SmallMahadasha& row = table.rows[static_cast<size_t>(k)];
        row.lord = (L + k) % 9;
        row.lengthDays = Years(row.lord) * kDaysPerYear;
        for (int j = 0; j < 9; ++j) {
            row.bhuktiStart[static_cast<size_t>(j)] = g;
            g += Years(row.lord) * kDaysPerYear * Years((row.lord + j) % 9) / 120.0;
        }
    }
}

SmallPeriod SmallCurrentPeriod(const SmallDashaTable& table, const LocalClock& now) {
    double f = NoonDayNumber(now.month, now.day, now.year) - 0.5 + now.hour / 24.0 + now.minute / 1440.0;
    // The table covers one cycle from the start of the birth mahadasha, which
    // lies up to 20 years before the birth: the moment is brought into that
    // cycle (counting from the birth instead would leave the last years of
    // each cycle past the table's end).  A clock set thousands of years
    // ahead must not spin here: at most a thousand cycles are taken off.
    const double tableStart = table.rows[0].bhuktiStart[0];
    for (int n = 0; n < 1000 && f - tableStart >= kCycleDays; ++n) {
        f -= kCycleDays;
    }

    // The first bhukti start that is set and not before f; the one before it
    // holds f.  A moment before the first start is taken as the first bhukti.
    int index = 0;
    while (index < 81) {
        const double start = table.rows[static_cast<size_t>(index / 9)].bhuktiStart[static_cast<size_t>(index % 9)];
        if (start != 0.0 && !(start < f)) break;
        ++index;
    }
    const int held = index > 0 ? index - 1 : 0;
    const SmallMahadasha& row = table.rows[static_cast<size_t>(held / 9)];

    SmallPeriod period;
    period.mahaLord = row.lord;
    period.bhuktiLord = (row.lord + held % 9) % 9;

    const double start = row.bhuktiStart[static_cast<size_t>(held % 9)];
    double r = start == 0.0 ? f : start;
    int32_t k = period.bhuktiLord;
    int32_t used = k;
    // A bhukti holds nine pratyantars; the walk ends within about a cycle's
    // worth of steps even when f lies past the last bhukti.
    for (int n = 0; n < 100000 && f > r; ++n) {
        used = k;
        r += SmallPratyantarDays(period.mahaLord, period.bhuktiLord, k);
        k = (k + 1) % 9;
    }
    period.pratyantarLord = used;
    return period;
}

int SmallBirthBhukti(const SmallDashaTable& table) {
    const SmallMahadasha& first = table.rows[0];
    int held = 0;
    for (int j = 1; j < 9; ++j) {
        if (first.bhuktiStart[static_cast<size_t>(j)] <= table.birthMoment) held = j;
    }
    return held;
}

double SmallPratyantarDays(int32_t mahaLord, int32_t bhuktiLord, int32_t k) {
    return Years(mahaLord) * Years(bhuktiLord) * Years(k) * kPratyantarFactor;
}

}  // namespace tilvara
