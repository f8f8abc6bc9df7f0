#pragma once

// Vimshottari periods of the smaller program, in 365.25-day years.

#include <cstdint>

#include "chart/vimshottari_years.h"
#include "tilvara/small_chart.h"

namespace tilvara {

// Dasha years by dasha lord (Ke, Ve, Su, Mo, Ma, Ra, Ju, Sa, Me).
inline constexpr const auto& kDashaYears = vantaro::kVimshottariYears;

// A local calendar moment: the present moment as the computer's clock shows
// it, handed in by the caller.
struct LocalClock {
    int month = 1;  // 1..12
    int day = 1;
    int year = 2000;
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
};

// The mahadasha, bhukti and pratyantar lords (dasha lords 0..8).
struct SmallPeriod {
    int32_t mahaLord = 0;
    int32_t bhuktiLord = 0;
    int32_t pratyantarLord = 0;
};

// Fills chart.dashas from the chart's day number, UT hours and the Moon:
// the birth mahadasha is the lord of the Moon's nakshatra, its start lies the
// elapsed part of the nakshatra's period before the birth moment.
void SmallDashas(SmallChart& chart);

// The periods running at the local moment `now`, read as UT.  The moment is
// first brought into the 120-year cycle the table covers; a moment before
// the start of the birth mahadasha is taken as its first bhukti.
SmallPeriod SmallCurrentPeriod(const SmallDashaTable& table, const LocalClock& now);

// Index 0..80 (mahadasha row x 9 + bhukti) of the bhukti in force at the
// birth moment.
int SmallBirthBhukti(const SmallDashaTable& table);

// Length in days of pratyantar `k` within bhukti `bhuktiLord` of mahadasha
// `mahaLord`: years(M) x years(B) x years(k) / 39.45.
double SmallPratyantarDays(int32_t mahaLord, int32_t bhuktiLord, int32_t k);

}  // namespace tilvara
