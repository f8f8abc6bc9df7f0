#pragma once

// Nakshatras and Vimshottari dashas.  The 120-year cycle runs through the nine
// dasha lords (0 Ketu, 1 Venus, 2 Sun, 3 Moon, 4 Mars, 5 Rahu, 6 Jupiter,
// 7 Saturn, 8 Mercury) from the lord of the Moon's nakshatra at birth; every
// mahadasha splits into nine bhuktis and every bhukti into nine
// pratyantardashas in the same proportions, each sequence starting at its
// parent's lord.  Sub-sub-period k (0..728) is pratyantar k mod 9 of bhukti
// (k / 9) mod 9 of mahadasha k / 81.

#include <array>
#include <cstdint>

#include "chart/chart_record.h"

namespace vantaro {

// Years of each dasha lord's mahadasha: 7, 20, 6, 10, 7, 18, 16, 19, 17.
int DashaYears(int lord);
// Start of each lord's mahadasha within a cycle that opens with Ketu, years.
int DashaCycleStart(int lord);
// Lord whose mahadasha contains whole year 0..119 of a cycle opening with Ketu.
int LordOfCycleYear(int year);

// The dasha years a user can choose, in the order Preferences lists them.
struct DashaYearChoice {
    int code;           // the "Day Year" code
    double days;        // length of one dasha year, days
    const char* text;   // as the command line takes it: "365.25"
    const char* label;  // as Preferences and the headings show it: "365.25 Day Year"
};
inline constexpr DashaYearChoice kDashaYearChoices[] = {
    {kDashaYear36525, 365.25, "365.25", "365.25 Day Year"},
    {kDashaYear360, 360.0, "360", "360 Day Year"},
    // The sidereal year, the default of several programs built on the Swiss
    // Ephemeris, and the mean year of the Gregorian calendar.
    {kDashaYearSidereal, 365.256363, "365.256363", "365.256363 Day Year"},
    {kDashaYearGregorian, 365.2425, "365.2425", "365.2425 Day Year"},
};

// The choice of a dasha year code; 365.25 days for any code not listed.
inline const DashaYearChoice& DashaYearChoiceOf(int dashaYear) {
    for (const DashaYearChoice& choice : kDashaYearChoices) {
        if (choice.code == dashaYear) return choice;
    }
    return kDashaYearChoices[0];
}

// Length of one dasha year, days, of a dasha year code: 360 for
// kDashaYear360, 365.256363 for kDashaYearSidereal, 365.2425 for
// kDashaYearGregorian, 365.25 for any other code.
inline double DashaYearDays(int dashaYear) { return DashaYearChoiceOf(dashaYear).days; }

// One 120-year cycle in days for a dasha year of `yearDays` days: 43830,
// 43200, 43830.76356 or 43829.1.
inline double DashaCycleDays(double yearDays) { return 120.0 * yearDays; }

// The Moon every nakshatra dasha starts from, sidereal longitude in
// arc-seconds 0..1296000: with the classic ephemeris the chart's Moon in
// whole arc-seconds (the classic definition); with the precise ephemeris the
// Moon at its full precision, as the reference programs built on the same
// library take it (the rounding alone would move a mahadasha's start by
// an hour or two).  A record whose unrounded Moon does not round to its
// stored one (not cast by ComputeChart) keeps the stored one.
double DashaMoonSeconds(const ChartRecord& chart);

// The table of the 729 sub-sub-period starts of the birth cycle.
//   birthDay      day number (Julian day, UT) of the birth
//   moonSeconds   sidereal longitude of the Moon, arc-seconds 0..1296000
//                 (whole or not)
//   yearDays      dasha year, days (DashaYearDays)
//   table         out: start of each sub-sub-period, whole days after `start`
//                 (rounded; the periods accumulate in double precision)
//   start         out: day number at which the birth mahadasha began
// Returns the dasha lord 0..8 of the birth mahadasha.
int BuildDashaTable(double birthDay, double moonSeconds, double yearDays, std::array<uint16_t, kDashaTableSize>& table,
                    double& start);

// 1 + index of the sub-sub-period that contains day number `day`: the
// smallest i with day < start + table[i], 729 when there is none.  The table
// must not decrease (BuildDashaTable's never does).
int BirthPeriod(double day, double start, const std::array<uint16_t, kDashaTableSize>& table);

// The Vimshottari period running at a moment.
struct RunningPeriod {
    int32_t period = 0;    // index 0..728 of the sub-sub-period
    int32_t mahaLord = 0;  // dasha lords 0..8
    int32_t antarLord = 0;
    int32_t pratyantarLord = 0;
};

// The period running at day number `now`: the moment is first folded into
// the birth cycle (whole cycles of `cycleDays` added or taken away), so lives
// longer than 120 years repeat the cycle.
RunningPeriod PeriodAt(double now, double start, int firstLord, const std::array<uint16_t, kDashaTableSize>& table,
                       double cycleDays);

// The local clock of the present moment taken as a day number (no time-zone
// correction), seconds included.
double PresentDayNumber(const PresentMoment& now);

// Sets currentPeriod and the three current lords of the chart for the present
// moment, with the chart's dasha year.  When the clock could not be
// read the birth moment stands in for it.
void CurrentPeriod(ChartRecord& chart, const PresentMoment& now);

// Star (nakshatra) lord, sub lord and sub-sub lord of a longitude in
// arc-seconds: for a chart's Moon, the mahadasha, bhukti and pratyantardasha
// lords running at the chart's moment.
struct StarSub {
    int star = 0;
    int sub = 0;
    int subSub = 0;
};
StarSub StarSubLords(int32_t lambda);

// The dasha fields of the chart from its day number and the Moon, with the
// chart's dasha year: dashaTable, dashaStart, firstDashaLord,
// dashaStartDate, the present period for `now`, then birthPeriod.
void ComputeDashas(ChartRecord& chart, const PresentMoment& now);

}  // namespace vantaro
