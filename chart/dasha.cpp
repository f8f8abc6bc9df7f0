/*
 * Builds the Vimshottari dasha timeline of a chart and finds which periods run at a given moment.
 * BuildDashaTable walks the 729 sub-sub-periods, 9 mahadashas of 9 antardashas of 9
 * pratyantardashas, from the lord of the Moon's nakshatra, and stores each start as a day offset
 * from the first mahadasha's start. FirstStartAfter binary-searches those offsets for both
 * BirthPeriod and PeriodAt. ComputeDashas must fill the table, start and first lord before
 * CurrentPeriod and BirthPeriod read them. StarSubLords divides a longitude with the same cycle
 * tables.
 */
#include "chart/dasha.h"

#include <algorithm>
#include <cmath>

#include "chart/vimshottari_years.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

constexpr const std::array<int8_t, 9>& kYears = kVimshottariYears;

// The year of the cycle each lord's mahadasha opens in: 0, 7, 27, ..., 103.
constexpr std::array<int, 9> MakeCycleStarts() {
    std::array<int, 9> starts{};
    for (int lord = 1; lord < 9; ++lord) starts[lord] = starts[lord - 1] + kYears[lord - 1];
    return starts;
}
constexpr std::array<int, 9> kCycleStart = MakeCycleStarts();

// Each lord's share of a period, years / 120, as the division gives it.
constexpr std::array<double, 9> MakeShares() {
    std::array<double, 9> shares{};
    for (int lord = 0; lord < 9; ++lord) shares[lord] = kYears[lord] / 120.0;
    return shares;
}
constexpr std::array<double, 9> kShare = MakeShares();

// x mod n in 0..n-1 for any sign of x.
int Mod(int x, int n) { return ((x % n) + n) % n; }

// Lord of each whole year 0..119 of a cycle opening with Ketu.
constexpr std::array<int8_t, 120> MakeCycleYearLords() {
    std::array<int8_t, 120> lords{};
    for (int lord = 0; lord < 9; ++lord) {
        for (int y = 0; y < kYears[lord]; ++y) lords[kCycleStart[lord] + y] = static_cast<int8_t>(lord);
    }
    return lords;
}
constexpr std::array<int8_t, 120> kCycleYearLords = MakeCycleYearLords();

// One nakshatra in arc-seconds, a 27th of the 1296000 arc-second circle.
constexpr int32_t kNakshatraSeconds = 48000;

}  // namespace

int DashaYears(int lord) { return kYears[Mod(lord, 9)]; }
int DashaCycleStart(int lord) { return kCycleStart[Mod(lord, 9)]; }
int LordOfCycleYear(int year) { return kCycleYearLords[Mod(year, 120)]; }

double DashaMoonSeconds(const ChartRecord& chart) {
    const double whole = chart.positionSeconds[kMoon];
    // The classic ephemeris always uses the rounded whole arc-second position.
    if (chart.ephemeris != kPreciseEphemeris) return whole;
    const double full = chart.siderealLongitudes[kMoon] * 3600.0;
    double d = full - whole;
    if (d > 0.5 * kCircleArcSeconds) d -= kCircleArcSeconds;
    if (d < -0.5 * kCircleArcSeconds) d += kCircleArcSeconds;
    // The unrounded longitude is used only when, after wrapping the difference into plus or minus
    // half a circle, it lies within one arc-second of the rounded one; a NaN fails this test and
    // falls back to the whole value.
    if (!(std::fabs(d) <= 1.0)) return whole;
    return full >= kCircleArcSeconds ? full - kCircleArcSeconds : full;
}

int BuildDashaTable(double birthDay, double moonSeconds, double yearDays, std::array<uint16_t, kDashaTableSize>& table,
                    double& start) {
    // n is the nakshatra index and r the arc-seconds into it: for moonSeconds 100000, n is 2, r is
    // 4000 and L is 2.
    const int n = static_cast<int>(std::floor(moonSeconds / kNakshatraSeconds));
    const double r = moonSeconds - n * static_cast<double>(kNakshatraSeconds);
    const int L = Mod(n, 9);
    // The birth falls r/48000 of the way through the first mahadasha.
    start = birthDay - kYears[L] * (r / 48000.0) * yearDays;
    double acc = start;
    int k = 0;
    for (int i = 0; i < 9; ++i) {
        const int M = (L + i) % 9;
        const double D1 = kYears[M] * yearDays;
        for (int j = 0; j < 9; ++j) {
            const int A = (M + j) % 9;
            const double D2 = kShare[A] * D1;
            for (int l = 0; l < 9; ++l) {
                const int P = (A + l) % 9;
                const double D3 = kShare[P] * D2;
                // The offset is taken before the duration is added, so table[0] is 0 and entry k =
                // i*81 + j*9 + l holds that period's start, rounded to the nearest day.
                table[k] = static_cast<uint16_t>(acc - start + 0.5);
                acc = acc + D3;
                ++k;
            }
        }
    }
    return L;
}

namespace {

// The smallest i with day < start + table[i], 729 when there is none.  The
// table never decreases, so the test is false up to some index and true
// from it on: a binary search finds that index.
int FirstStartAfter(double day, double start, const std::array<uint16_t, kDashaTableSize>& table) {
    // The predicate stays true while day is at or after start + offset, so the result is the first
    // period that starts later than day.
    const auto it = std::partition_point(table.begin(), table.end(),
                                         [&](uint16_t offset) { return !(day < start + offset); });
    return static_cast<int>(it - table.begin());
}

}  // namespace

int BirthPeriod(double day, double start, const std::array<uint16_t, kDashaTableSize>& table) {
    return FirstStartAfter(day, start, table);
}

RunningPeriod PeriodAt(double now, double start, int firstLord, const std::array<uint16_t, kDashaTableSize>& table,
                       double cycleDays) {
    // With a positive cycle length and finite inputs, now is folded into the cycle that begins at
    // start; otherwise it is searched as given.
    if (cycleDays > 0.0 && std::isfinite(now) && std::isfinite(start)) {
        while (now - start < 0.0) now += cycleDays;
        while (now - start > cycleDays) now -= cycleDays;
    }
    const int i = FirstStartAfter(now, start, table);
    RunningPeriod running;
    // p is the last period starting at or before now, or -1 when now precedes every start.
    const int p = i - 1;
    running.period = p;
    running.mahaLord = Mod(firstLord + p / 81, 9);
    // p/9 equals 9*i + j, and 9*i vanishes mod 9, so this gives the antar lord firstLord + i + j;
    // p % 9 then adds the pratyantar step l.
    running.antarLord = Mod(firstLord + p / 81 + p / 9, 9);
    running.pratyantarLord = Mod(running.antarLord + p % 9, 9);
    return running;
}

double PresentDayNumber(const PresentMoment& now) {
    const int32_t seconds = now.hour * 3600 + now.minute * 60 + now.second;
    return DayNumber(now.month, now.day, now.year) + seconds * kDaysPerSecond;
}

void CurrentPeriod(ChartRecord& chart, const PresentMoment& now) {
    // An unreadable clock makes the birth moment stand in as the present.
    const double day = now.valid ? PresentDayNumber(now) : chart.dayNumber;
    const RunningPeriod running = PeriodAt(day, chart.dashaStart, chart.firstDashaLord, chart.dashaTable,
                                           DashaCycleDays(DashaYearDays(chart.dashaYear)));
    chart.currentPeriod = running.period;
    chart.currentMahaLord = running.mahaLord;
    chart.currentAntarLord = running.antarLord;
    chart.currentPratyantarLord = running.pratyantarLord;
}

StarSub StarSubLords(int32_t lambda) {
    StarSub lords;
    lords.star = Mod(lambda / kNakshatraSeconds, 9);
    // Position inside the nakshatra scaled to a 120-year cycle that opens
    // with the star lord.
    const double y = (lambda % kNakshatraSeconds) / 48000.0 * 120.0;
    lords.sub = LordOfCycleYear(static_cast<int>(y) + kCycleStart[lords.star]);
    // c is the number of years into the star lord's cycle at which the sub lord's period opens,
    // and f is the fraction of the sub period reached at y.
    const int c = Mod(kCycleStart[lords.sub] - kCycleStart[lords.star], 120);
    const double f = (y - c) / kYears[lords.sub];
    lords.subSub = LordOfCycleYear(kCycleStart[lords.sub] + static_cast<int>(120.0 * f));
    return lords;
}

void ComputeDashas(ChartRecord& chart, const PresentMoment& now) {
    // The table, the start and the first lord must exist before CurrentPeriod and BirthPeriod read
    // them.
    chart.firstDashaLord = BuildDashaTable(chart.dayNumber, DashaMoonSeconds(chart), DashaYearDays(chart.dashaYear),
                                           chart.dashaTable, chart.dashaStart);
    chart.dashaStartDate = chart.dashaStart - kDateValueEpoch;
    CurrentPeriod(chart, now);
    chart.birthPeriod = BirthPeriod(chart.dayNumber, chart.dashaStart, chart.dashaTable);
}

}  // namespace vantaro
