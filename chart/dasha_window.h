#pragma once

// The lists of Vimshottari periods with their start dates, as the dasha pane,
// the text report and the printed forms show them.  All three take their rows
// from DashaPeriods, so they always agree on which periods are listed, in
// which order, with which dates, and which one is running now.
//
// Dates are calendar date values: days since 0h of 30 December 1899, with
// the fraction of the day; a period's start is
//     dashaStartDate + cycle * cycleDays + dashaTable[index].

#include <cstdint>
#include <vector>

#include "chart/chart_record.h"
#include "engine/calendar.h"

namespace vantaro {

// Depth of a dasha list.
enum DashaLevel : int {
    kMahadashaLevel = 1,      // the nine mahadashas
    kBhuktiLevel = 2,         // mahadasha / bhukti
    kPratyantarLevel = 3,     // mahadasha / bhukti / pratyantardasha
    kBhuktiSequenceLevel = 4  // nine tables, one per bhukti lord, one row per mahadasha
};

// Which stretch of the periods a list covers.
enum class DashaWindow {
    // From the period that contains the birth to the end of the birth cycle
    // (a list of mahadashas starts at the birth mahadasha).
    kFromBirth,
    // One whole cycle centred on the present: from the mahadasha that was
    // running half a cycle before today (or from the birth mahadasha when
    // that moment lies before it), continuing into the next cycle.
    kContemporary,
    // The whole birth cycle from its first mahadasha, nothing left out.
    kWholeBirthCycle,
};

// One row of a dasha list.
struct DashaPeriod {
    int tableIndex = 0;       // 0..728: first sub-sub-period of the period in dashaTable
    int cycle = 0;            // whole 120-year cycles after the birth cycle (0: the birth cycle)
    int listMaha = 0;         // 0..8: the place of the row's mahadasha in the list
    int group = 0;            // bhukti sequence: table 0..8, bhukti lord (firstLord + group) mod 9; else 0
    int mahaLord = 0;         // dasha lords 0..8
    int bhuktiLord = -1;      // -1 in a list of mahadashas
    int pratyantarLord = -1;  // -1 unless the list shows pratyantardashas
    double startDate = 0.0;   // calendar date value of the start, days
    double endDate = 0.0;     // calendar date value of the end (the next period's start), days
    bool current = false;     // the period contains the chart's currentPeriod
};

struct DashaList {
    int level = 0;        // 1..4 as asked; 0 for a level outside 1..4 (no rows)
    int firstLord = 0;    // dasha lord of the first listed mahadasha
    int firstMaha = 0;    // index 0..8 of that mahadasha in its cycle
    int firstCycle = 0;   // the cycle it belongs to
    int currentRow = -1;  // index into periods of the row marked current, -1 when none is listed
    std::vector<DashaPeriod> periods;
};

// The periods of a chart at `level` (1..4) over `window`.
//   chart           reads dashaTable, dashaStartDate, firstDashaLord (taken as
//                   0 outside 0..8), birthPeriod and currentPeriod
//   todayDateValue  the present moment as a calendar date value, days; only
//                   the contemporary window uses it
//   cycleDays       120 dasha years, days: 43830 or 43200
// Rows run in list order; after the last period of a cycle a list goes on
// with the first of the next cycle.  The bhukti sequence lists its nine
// tables one after the other (group 0..8), each in mahadasha order.  The row
// marked current is the mahadasha (level 1), the bhukti (levels 2 and 4) or
// the sub-period (level 3) that contains currentPeriod.
DashaList DashaPeriods(const ChartRecord& chart, int level, DashaWindow window, double todayDateValue,
                       double cycleDays);

// The same with the contemporary setting as a flag (the birth-based list when
// it is off) and the chart's dasha year.
DashaList DashaPeriods(const ChartRecord& chart, int level, bool contemporary, double todayDateValue);

// The present moment's local clock as a calendar date value, days.
double PresentDateValue(const PresentMoment& now);

// Civil (Gregorian) date of a calendar date value by the plain day count: the
// day that contains the moment, also before 30 December 1899 (-0.25 is
// 29 December 1899).
CivilDate CivilDateOfDateValue(double dateValue);

}  // namespace vantaro
