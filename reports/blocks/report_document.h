#pragma once

// What the drawing blocks, the main view pages and the printed forms read
// from the chart document: the chart record, the display state and the
// surroundings of one paint (the present moment, the dasha year, the user's
// date formats).  The blocks only read it; nothing here is changed by a
// paint.

#include <functional>
#include <string>

#include "chart/chart_record.h"
#include "display/chart_drawer.h"
#include "engine/calendar.h"
#include "settings/view_pages.h"

namespace vantaro {

// A date as the user reads it ("date only in the user's locale").
using ReportDateText = std::function<std::string(const CivilDate& date)>;
// A date with its clock time (hour 0..23, minute, second) as the user reads it.
using ReportDateTimeText = std::function<std::string(const CivilDate& date, int hour, int minute, int second)>;

// The logical pages: the main view, the lower-right pane, and the printed
// page in twips (a US Letter sheet, portrait).
inline constexpr int kMainViewWidth = 520;
inline constexpr int kMainViewHeight = 390;
inline constexpr int kPaneSize = 220;
inline constexpr int kPrintPageWidth = 12240;
inline constexpr int kPrintPageHeight = 15840;

struct ReportDocument {
    explicit ReportDocument(const ChartRecord& record) : chart(record) {}

    const ChartRecord& chart;
    int currentView = kChartView;       // the main view's page; set with SetMainViewPage
    ChartDisplay display{};             // colorCharts, the drawers' page, the analysis colours
    int chartStyle = kNorthStyle;       // 1 North, 2 South, 3 East, 4 West
    int divisionalIndex = 8;            // chart kind 0..22 of the lower-right pane
    int dashaLevel = 2;                 // 1..4, the depth of the dasha pane's list
    bool contemporaryDashas = false;    // dasha lists centred on the present
    bool bhuktiSequence = false;        // the dasha/bhukti form lists bhukti sequences
    int dashaSystem = 0;                // DashaSystem of the dasha pane's list, 0 Vimshottari
    double todayDateValue = 0.0;        // the present moment as a calendar date value, days
    PresentMoment present;              // the present moment on the default location's clock (KP ruling planets)
    int kpHorary = 0;                   // the KP horary number 1..249 the chart was cast for, 0 for none
    int varshaYear = 0;                 // the year of the annual chart page, 0 for the one running now
    bool varshaResidenceSet = false;    // the annual chart's residence below, else the birth place
    int varshaLongitude = 0;            // arc-minutes, west positive
    int varshaLatitude = 0;             // arc-minutes, north positive
    int varshaZoneOffset = 0;           // minutes, west positive
    int viewWidth = kMainViewWidth;     // logical width of the main view (the influence average)
    ReportDateText formatDate;          // empty: "YYYY-MM-DD"
    ReportDateTimeText formatDateTime;  // empty: "YYYY-MM-DD HH:MM:SS"
};

// The main view's page as the drawers tell it apart.
inline DrawerPage DrawerPageOf(int page) {
    return page == kLargeChartView ? DrawerPage::kLargeChart : DrawerPage::kRegular;
}

// Shows `page` on the main view: the document's page and the drawers' with it.
inline void SetMainViewPage(ReportDocument& doc, int page) {
    doc.currentView = page;
    doc.display.page = DrawerPageOf(page);
}

// The date and the date with time as the document formats them.
std::string DocumentDate(const ReportDocument& doc, const CivilDate& date);
std::string DocumentDateTime(const ReportDocument& doc, const CivilDate& date, int hour, int minute, int second);

// The days of one 120-year dasha cycle for the document's dasha year.
double DocumentCycleDays(const ReportDocument& doc);

}  // namespace vantaro
