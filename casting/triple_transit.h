#pragma once

// The triple transit scan: rates every day of a span for a chart by recasting
// its transit chart at evenly spaced moments of the day and averaging the
// scores of those moments (the faces of the transit influence table).  The
// days run in parallel, each worker on its own copy of the chart record; the
// result is the same as a scan of the days one after the other.

#include <array>
#include <atomic>
#include <functional>
#include <vector>

#include "chart/chart_record.h"
#include "engine/calendar.h"

namespace vantaro {

// Spans (days) and intervals (samples a day) the report offers.
inline constexpr int kSpanYear = 366;
inline constexpr int kSpanMonth = 31;
inline constexpr int kSpanWeek = 7;
inline constexpr int kIntervalDaily = 1;
inline constexpr int kIntervalHourly = 24;
inline constexpr int kIntervalMinute = 1440;

struct TripleTransitRequest {
    CivilDate start;                     // first day, local date at the default location
    int spanDays = kSpanYear;            // 1..366
    int samplesPerDay = kIntervalDaily;  // 1..1440; samples at local minutes 0, 1440/n, 2*1440/n, ...
    int threads = 0;                     // workers; 0 for one per core
};

struct TripleTransitResult {
    bool complete = false;      // false when the scan was cancelled; dayFaces is then empty
    std::vector<int> dayFaces;  // per day from the start: face code 0..3, the sum of the
                                // samples' scores divided (truncating) by samplesPerDay
};

// Called on the calling thread with the number of days finished so far.
using TripleTransitProgress = std::function<void(int daysDone, int spanDays)>;

// Scans the days of the request for the chart, casting each transit chart at
// the chart's default location with its settings; the chart is not changed.
// The span is held to 1..366 days and the samples to 1..1440 a day.  When
// `cancel` is set during the scan, the workers stop at their next sample and
// the result is incomplete.  Reads nothing but the chart and the request,
// so scans may run on any thread.
TripleTransitResult RunTripleTransitScan(const ChartRecord& chart, const TripleTransitRequest& request,
                                         const TripleTransitProgress& progress = {},
                                         const std::atomic<bool>* cancel = nullptr);

// Face of a day from the sum of its samples' scores: the sum divided by the
// samples a day, truncating (24 hourly scores of 1 and 3 in equal numbers
// give 2; a single 3 among zeros gives 0).
int DayFace(int scoreSum, int samplesPerDay);

// The civil date `days` days after `date` (Gregorian calendar).
CivilDate AddDays(CivilDate date, int days);

// One month row of the results calendar: faces[d - 1] is the face code of
// day d of that month, -1 where no day of the scan falls.
struct TripleTransitMonthRow {
    int month = 1;
    int year = 2000;
    std::array<int, 31> faces{};
};

// The results laid out as the calendar grid shows them: month rows from the
// start month, each ending at the month's last day; at most twelve rows,
// which cut a scan that spans a thirteenth month.
std::vector<TripleTransitMonthRow> TripleTransitCalendar(CivilDate start, const std::vector<int>& dayFaces);

}  // namespace vantaro
