#pragma once

// Birth data and present moments shared by the chart and analysis tests.

#include "chart/chart_record.h"

namespace vantaro::testing {

// 15 August 1947, 0h local time (zone 5:30 east), New Delhi 77E13 28N40.
inline ChartRecord NewDelhi1947() {
    ChartRecord chart;
    chart.name = "Delhi";
    chart.day = 15;
    chart.month = 8;
    chart.year = 1947;
    chart.hour = 0;
    chart.timeOfDay = 0;
    chart.zoneOffset = -330;
    chart.longitude = -(77 * 60 + 13);
    chart.latitude = 28 * 60 + 40;
    return chart;
}

// A valid present moment on the local clock, seconds 0, text "now".
inline PresentMoment Moment(int year, int month, int day, int hour, int minute) {
    PresentMoment now;
    now.valid = true;
    now.year = year;
    now.month = month;
    now.day = day;
    now.hour = hour;
    now.minute = minute;
    now.text = "now";
    return now;
}

}  // namespace vantaro::testing
