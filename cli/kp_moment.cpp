/*
 * Builds the moment for the KP ruling planets. It copies the chart's birth data, replaces the date
 * and clock with the parsed --now moment (when --now was given) or with the current UTC clock
 * shifted into the chart's zone, then recomputes timeOfDay.
 */
#include "cli/kp_moment.h"

#include "cli/present_moment.h"
#include "engine/calendar.h"

namespace vantaro::cli {

BirthData KpRulingMoment(const ChartRecord& chart, const ChartOptions& options, const PresentMoment& now) {
    BirthData moment = chart;
    if (!options.now.empty()) {
        moment.year = now.year;
        moment.month = now.month;
        moment.day = now.day;
        moment.hour = now.hour;
        moment.minute = now.minute;
        moment.second = now.second;
    } else {
        // zoneOffset is in minutes, west positive, so it is turned into seconds and subtracted.
        // For example, zoneOffset -330 adds 19800 seconds to UTC.
        const ClockReading clock = ClockReadingOf(RunUtcClock() - int64_t{chart.zoneOffset} * 60);
        moment.year = clock.year;
        moment.month = clock.month;
        moment.day = clock.day;
        moment.hour = clock.hour;
        moment.minute = clock.minute;
        moment.second = clock.second;
    }
    // timeOfDay is recomputed in seconds since midnight so it agrees with the new clock fields;
    // 14:30:15 gives 52215.
    moment.timeOfDay = moment.hour * 3600 + moment.minute * 60 + moment.second;
    return moment;
}

}  // namespace vantaro::cli
