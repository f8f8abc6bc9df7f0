#pragma once

// Charts and helpers of the drawing block tests: a computed chart of a real
// birth, hand-made charts whose tables are set cell by cell, and look-ups in
// what a recording surface kept.

#include <string>
#include <vector>

#include "casting/compute_chart.h"
#include "chart/dasha_window.h"
#include "display/surface/recording_surface.h"
#include "reports/blocks/report_document.h"

namespace vantaro::testing {

// The moment every test takes as "now".
inline PresentMoment TestNow() {
    PresentMoment now;
    now.valid = true;
    now.year = 2024;
    now.month = 5;
    now.day = 1;
    now.hour = 12;
    now.text = "2024-05-01 12:00";
    return now;
}

// A birth as typed: local date and time, zone (minutes, west positive),
// place (arc-minutes, west and north positive).
struct Birth {
    const char* name;
    int year, month, day, hour, minute;
    int zoneOffset;
    int longitude;
    int latitude;
};

// A morning birth in New Delhi.
inline constexpr Birth kDelhi1985 = {"Asha Example", 1985, 3, 14, 6, 45, -330, -4633, 1720};
// A birth so long ago that the contemporary dasha list runs into the next
// 120-year cycle.
inline constexpr Birth kLondon1905 = {"Old Example", 1905, 7, 2, 15, 20, 0, 7, 3090};

// The record of a birth, not yet cast: the birth at "Test Place", its
// location and zone also the default location.
inline ChartRecord BirthRecord(const Birth& b) {
    ChartRecord chart;
    chart.name = b.name;
    chart.place = "Test Place";
    chart.year = b.year;
    chart.month = b.month;
    chart.day = b.day;
    chart.hour = b.hour;
    chart.minute = b.minute;
    chart.timeOfDay = b.hour * 3600 + b.minute * 60;
    chart.zoneOffset = b.zoneOffset;
    chart.zoneHours = -b.zoneOffset / 60;
    chart.zoneMinutes = -b.zoneOffset % 60;
    chart.zoneName = "TZ";
    chart.longitude = b.longitude;
    chart.latitude = b.latitude;
    chart.defaultLongitude = b.longitude;
    chart.defaultLatitude = b.latitude;
    chart.defaultZoneOffset = b.zoneOffset;
    return chart;
}

// The birth's record cast at the test's present moment.
inline ChartRecord Cast(const Birth& b) {
    ChartRecord chart = BirthRecord(b);
    ComputeChart(chart, TestNow());
    return chart;
}

// A document of a chart as the tests draw it: ISO dates, the test's today.
inline ReportDocument Document(const ChartRecord& chart) {
    ReportDocument doc(chart);
    doc.todayDateValue = PresentDateValue(TestNow());
    return doc;
}

// A hand-made chart: bodies at the given longitudes (arc-minutes), the
// transit bodies at the same places, every aspect table empty, statuses 0.
inline ChartRecord HandChart(const std::vector<int>& positions) {
    ChartRecord chart;
    chart.name = "Hand Made";
    for (size_t b = 0; b < 10 && b < positions.size(); ++b) {
        chart.positions[b] = positions[b];
        chart.transitPositions[b] = positions[b];
        chart.speeds[b] = 3600;
        chart.transitSpeeds[b] = 3600;
    }
    chart.sortedBodies = SortBodies(chart.positions);
    chart.houseOccupancy = HouseOccupancy(chart.positions);
    chart.transitSortedBodies = SortBodies(chart.transitPositions);
    chart.transitHouseOccupancy = HouseOccupancy(chart.transitPositions);
    // A chart's own matrices mark the diagonal; the cross matrices of
    // transit and natal bodies have none.
    for (auto* matrix : {&chart.aspectMatrix, &chart.transitAspectMatrix}) {
        for (size_t r = 0; r < 10; ++r) {
            for (size_t c = 0; c < 10; ++c) (*matrix)[r][c] = static_cast<int16_t>(r == c ? -2 : -1);
        }
    }
    for (auto* matrix : {&chart.transitToNatalAspects, &chart.natalToTransitAspects}) {
        for (auto& row : *matrix) row.fill(-1);
    }
    for (auto* table : {&chart.houseAspects, &chart.transitHouseAspects, &chart.transitToNatalHouseAspects}) {
        for (auto& row : *table) row.fill(-1);
    }
    return chart;
}

inline int ArcMinutes(int sign, int degree, int minute) { return sign * 1800 + degree * 60 + minute; }

// The texts drawn with their top-left corner at (x, y).
inline std::vector<std::string> TextsAt(const RecordingSurface& surface, int x, int y) {
    std::vector<std::string> texts;
    for (const Primitive& p : surface.Texts()) {
        if (p.x1 == x && p.y1 == y) texts.push_back(p.text);
    }
    return texts;
}

// The texts drawn on the line at y, left to right as drawn.
inline std::vector<const Primitive*> TextsOnLine(const RecordingSurface& surface, int y) {
    std::vector<const Primitive*> texts;
    for (const Primitive& p : surface.Primitives()) {
        if (p.kind == PrimitiveKind::kText && p.y1 == y) texts.push_back(&p);
    }
    return texts;
}

// How many text primitives read `text`.
inline int CountTexts(const RecordingSurface& surface, const std::string& text) {
    int n = 0;
    for (const Primitive& p : surface.Texts()) n += p.text == text ? 1 : 0;
    return n;
}

}  // namespace vantaro::testing
