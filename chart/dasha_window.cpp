#include "chart/dasha_window.h"

#include <cmath>

#include "chart/dasha.h"

namespace vantaro {
namespace {

constexpr int kMahaSpan = 81;   // sub-sub-periods in a mahadasha
constexpr int kBhuktiSpan = 9;  // sub-sub-periods in a bhukti
// Bound on the cycles a contemporary list may lie after the birth, so that a
// nonsensical present moment cannot overflow the period count.
constexpr double kMaxCycles = 1.0e6;

int Mod9(int x) { return ((x % 9) + 9) % 9; }

// Where a contemporary list starts: the cycle and the mahadasha 0..8 that
// contain the moment half a cycle before today.
struct ContemporaryStart {
    int cycle = 0;
    int maha = 0;
};

ContemporaryStart FindContemporaryStart(const ChartRecord& chart, double todayDateValue, double cycleDays) {
    ContemporaryStart found;
    const double half = std::floor(cycleDays / 2.0);  // whole days
    const double u = todayDateValue - half;
    if (!(u - chart.dashaStartDate >= 0.0) || !(cycleDays > 0.0)) return found;
    double cycles = std::trunc((u - chart.dashaStartDate) / cycleDays);
    if (cycles > kMaxCycles) cycles = kMaxCycles;
    found.cycle = static_cast<int>(cycles);
    const double w = found.cycle * cycleDays;
    int i = 0;
    while (i < kDashaTableSize && !(u < chart.dashaStartDate + w + chart.dashaTable[i])) ++i;
    found.maha = i > 0 ? (i - 1) / kMahaSpan : 0;
    return found;
}

// What every row of one list shares.
struct ListContext {
    const ChartRecord& chart;
    int level;
    double cycleDays;
    int firstLord;  // lord of the birth mahadasha, 0..8
};

// Start date of the period whose first sub-sub-period lies `absolute`
// sub-sub-periods after the start of the birth cycle.
double StartDate(const ListContext& context, long long absolute) {
    const long long cycle = absolute / kDashaTableSize;
    const int index = static_cast<int>(absolute % kDashaTableSize);
    return context.chart.dashaStartDate + static_cast<double>(cycle) * context.cycleDays +
           context.chart.dashaTable[index];
}

// Appends the period of `span` sub-sub-periods that starts `absolute`
// sub-sub-periods after the start of the birth cycle.
void AddRow(const ListContext& context, DashaList& list, long long absolute, int span, int listMaha, int group) {
    DashaPeriod row;
    row.tableIndex = static_cast<int>(absolute % kDashaTableSize);
    row.cycle = static_cast<int>(absolute / kDashaTableSize);
    row.listMaha = listMaha;
    row.group = group;
    const int k = row.tableIndex;
    row.mahaLord = Mod9(context.firstLord + k / kMahaSpan);
    if (context.level != kMahadashaLevel) row.bhuktiLord = Mod9(row.mahaLord + (k / kBhuktiSpan) % 9);
    if (context.level == kPratyantarLevel) row.pratyantarLord = Mod9(row.bhuktiLord + k % 9);
    row.startDate = StartDate(context, absolute);
    row.endDate = StartDate(context, absolute + span);
    const int current = context.chart.currentPeriod;
    if (current >= 0 && current < kDashaTableSize) row.current = k / span == current / span;
    if (row.current && list.currentRow < 0) list.currentRow = static_cast<int>(list.periods.size());
    list.periods.push_back(row);
}

}  // namespace

DashaList DashaPeriods(const ChartRecord& chart, int level, DashaWindow window, double todayDateValue,
                       double cycleDays) {
    DashaList list;
    if (level < kMahadashaLevel || level > kBhuktiSequenceLevel) return list;
    list.level = level;
    const int m0 = chart.firstDashaLord >= 0 && chart.firstDashaLord <= 8 ? chart.firstDashaLord : 0;

    // The first listed mahadasha and the first sub-sub-period of the birth
    // window (the birth lies in sub-sub-period birthPeriod - 1).
    long long first = 0;  // sub-sub-periods from the start of the birth cycle
    long long end = kDashaTableSize;
    long long birthFloor = 0;  // birth-based lists leave out what lies before this
    if (window == DashaWindow::kContemporary) {
        const ContemporaryStart start = FindContemporaryStart(chart, todayDateValue, cycleDays);
        list.firstCycle = start.cycle;
        list.firstMaha = start.maha;
        first = static_cast<long long>(start.cycle) * kDashaTableSize + kMahaSpan * start.maha;
        end = first + kDashaTableSize;
    } else if (window == DashaWindow::kFromBirth) {
        birthFloor = chart.birthPeriod - 1 > 0 ? chart.birthPeriod - 1 : 0;
    }
    list.firstLord = Mod9(m0 + list.firstMaha);

    const ListContext context{chart, level, cycleDays, m0};
    if (level == kBhuktiSequenceLevel) {
        // Table k: the bhuktis of lord firstLord + k in the nine listed
        // mahadashas; from the birth, those before the birth bhukti are left out.
        const long long birthBhukti = birthFloor / kBhuktiSpan * kBhuktiSpan;
        for (int k = 0; k < 9; ++k) {
            for (int c = 0; c < 9; ++c) {
                const long long absolute = first + kMahaSpan * c + kBhuktiSpan * Mod9(k - c);
                if (absolute < birthBhukti) continue;
                AddRow(context, list, absolute, kBhuktiSpan, c, k);
            }
        }
        return list;
    }

    const int span = level == kMahadashaLevel ? kMahaSpan : level == kBhuktiLevel ? kBhuktiSpan : 1;
    // A list of mahadashas always covers nine whole mahadashas.
    const long long from = level == kMahadashaLevel ? first : first + (birthFloor / span) * span;
    for (long long absolute = from; absolute < end; absolute += span) {
        const int listMaha = static_cast<int>((absolute - first) / kMahaSpan);
        AddRow(context, list, absolute, span, listMaha, 0);
    }
    return list;
}

DashaList DashaPeriods(const ChartRecord& chart, int level, bool contemporary, double todayDateValue) {
    return DashaPeriods(chart, level, contemporary ? DashaWindow::kContemporary : DashaWindow::kFromBirth,
                        todayDateValue, DashaCycleDays(DashaYearDays(chart.dashaYear)));
}

double PresentDateValue(const PresentMoment& now) {
    const int32_t seconds = now.hour * 3600 + now.minute * 60 + now.second;
    return (DayNumber(now.month, now.day, now.year) - kDateValueEpoch) + seconds * kDaysPerSecond;
}

CivilDate CivilDateOfDateValue(double dateValue) {
    if (!std::isfinite(dateValue)) return CivilDate{};
    // Date value 0 is 0h of 30 December 1899, whose Julian day number is 2415019.
    return CalendarDate(std::floor(dateValue) + 2415019.0);
}

}  // namespace vantaro
