#pragma once

// Birth data and present moments shared by the chart and analysis tests.

#include <random>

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

// A birth drawn at random, not yet cast: a date 1900..2040 (days 1..28),
// any hour and minute, a whole-hour zone -12..12 ("ZT"), anywhere within 60
// degrees of the equator; name "Random", place "Somewhere".
inline ChartRecord RandomBirth(std::mt19937& random) {
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    ChartRecord chart;
    chart.name = "Random";
    chart.place = "Somewhere";
    chart.year = pick(1900, 2040);
    chart.month = pick(1, 12);
    chart.day = pick(1, 28);
    chart.hour = pick(0, 23);
    chart.minute = pick(0, 59);
    chart.timeOfDay = chart.hour * 3600 + chart.minute * 60;
    chart.longitude = pick(-180 * 60, 180 * 60);
    chart.latitude = pick(-60 * 60, 60 * 60);
    chart.zoneOffset = pick(-12, 12) * 60;
    chart.zoneHours = -chart.zoneOffset / 60;
    chart.zoneName = "ZT";
    return chart;
}

}  // namespace vantaro::testing
