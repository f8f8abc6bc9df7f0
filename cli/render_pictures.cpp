/*
 * Lays out and draws the render command's pictures. ChartPictureLayoutFor and SheetLayoutOf choose
 * a logical page for a chart picture or a sheet; the writer sizes its surface to that page, and
 * DrawChartPicture or DrawSheet then paints into it. MakeSheetDocument gathers the display
 * settings, the present moment and the date formatters into the ReportDocument that sheets read,
 * and ScanTripleTransitCalendar supplies the calendar's day faces. The graphical ephemeris and
 * printed ephemeris helpers serve the tool renders, choosing a screen page or a twips page from
 * the layout.
 */
#include "cli/render_pictures.h"

#include <cstdio>

#include "casting/triple_transit.h"
#include "chart/dasha_window.h"
#include "cli/date_format.h"
#include "cli/tool_support.h"
#include "display/chart_drawers.h"
#include "entry/ui/locale_date_text.h"
#include "reports/forms/chart_kinds.h"
#include "reports/forms/main_view_pages.h"
#include "reports/forms/print_forms.h"
#include "reports/forms/triple_transit_page.h"
#include "reports/ui/print_page.h"
#include "tools/ephemeris_print.h"

namespace vantaro::cli {
namespace {

// The screen calendar's logical page. At its default 1200x580 pixels, each unit is two pixels on
// both axes.
constexpr int kCalendarPageWidth = 600;
constexpr int kCalendarPageHeight = 290;

}  // namespace

// A printer page is 1440 larger than the box on each axis, so a natal chart's page is 8640 by 7200
// and a West natal chart's is 7200 by 7200. The large chart's page is 440 by 400, or 400 by 400
// for the West wheel.
ChartPictureLayout ChartPictureLayoutFor(const ChartPictureRequest& r, bool large, bool printerPage) {
    ChartPictureLayout layout;
    const bool natal = r.picture == ChartPicture::kNatal;
    if (printerPage) {
        // A form's main chart or small chart, in twips, in a 200-twip font,
        // with a half-inch margin; the West wheel gets a square box.
        layout.fontHeight = 200;
        layout.box = natal ? ChartBox{720, 720, 7200, 5760} : ChartBox{720, 720, 3600, 2880};
        if (r.chartStyle == kWestStyle) layout.box.width = layout.box.height;
        layout.page = LogicalPage{layout.box.width + 1440, layout.box.height + 1440, true};
    } else if (natal && large) {
        // The "Large Chart" page: its own 14-unit font, no enlargement.  The
        // West wheel gets a square box, as on the printed forms: its spokes
        // and sign ring are circles drawn from the box's width and height.
        layout.fontHeight = 14;
        layout.box = ChartBox{20, 20, 400, 360};
        if (r.chartStyle == kWestStyle) layout.box.width = layout.box.height;
        layout.page = LogicalPage{layout.box.width + 40, 400, false};
    } else if (natal) {
        // The main view's chart.
        layout.box = ChartBox{20, 20, 320, 320};
        // fontHeight is not set on this path or the pane's below.
        layout.page = LogicalPage{360, 360, false};
    } else {
        // The lower-right pane's chart.
        layout.box = ChartBox{20, 20, 200, 200};
        layout.page = LogicalPage{240, 240, false};
    }
    return layout;
}

void DrawChartPicture(DrawingSurface& surface, const ChartPictureRequest& r, const ChartPictureLayout& layout,
                      const ChartRecord& chart, const ChartDisplay& display, DrawerPage viewMode) {
    FontSpec font;
    font.height = layout.fontHeight;
    surface.SetFont(font);
    // The screen views draw text on a transparent background; a printer page
    // keeps the device's opaque default.
    if (!surface.YAxisUp()) surface.SetBackgroundMode(BackgroundMode::kTransparent);

    ChartDrawers drawers(display);
    drawers.SetViewMode(viewMode);
    ChartDrawer& drawer = drawers.ForStyle(r.chartStyle);
    // Wrapped into 0..11 even for a negative positions[0]. For example, 5400 gives 3, while -1800
    // gives -1 % 12 = -1, then 11. Only the ashtakavarga picture uses it.
    const int ascSign = ((chart.positions[0] / 1800) % 12 + 12) % 12;
    switch (r.picture) {
        case ChartPicture::kNatal: drawer.DrawNatal(surface, layout.box, chart); break;
        case ChartPicture::kSigns: drawer.DrawNatalSigns(surface, layout.box, chart); break;
        case ChartPicture::kPositions:
            drawer.DrawPositions(surface, layout.box, NatalPositionSet(chart, display.colorCharts));
            break;
        case ChartPicture::kTransits:
            drawer.DrawPositions(surface, layout.box, TransitPositionSet(chart, display.colorCharts));
            break;
        case ChartPicture::kAshtakavarga:
            drawer.DrawSignValues(surface, layout.box, chart.sarvashtakavarga(), ascSign);
            break;
        case ChartPicture::kShripati: drawer.DrawSignList(surface, layout.box, chart, chart.bhavaOfBody()); break;
        case ChartPicture::kDivisional:
            drawer.DrawSignList(surface, layout.box, chart, chart.divisionalSigns(r.divisionRow));
            break;
    }
}

SheetLayout SheetLayoutOf(Sheet sheet, bool printerPage) {
    switch (sheet) {
        // The second value is the pixel size RunSheet uses when --size is not given.
        case Sheet::kPage: return {LogicalPage{kMainViewWidth, kMainViewHeight, false}, "1040x780"};
        // Two units of white beyond the pane's chart, so that its frame's right
        // and bottom lines show whole, as in the window.
        case Sheet::kPane: return {LogicalPage{kPaneSize + 2, kPaneSize + 2, false}, "440x440"};
        case Sheet::kCalendar:
            // A printed calendar breaks out to the print page below, like the forms.
            if (!printerPage) return {LogicalPage{kCalendarPageWidth, kCalendarPageHeight, false}, "1200x580"};
            break;
        case Sheet::kForm:
        case Sheet::kAllForms: break;
    }
    // The twips print page, with the y axis up, for a form, all forms and the printed calendar.
    return {LogicalPage{kPrintPageWidth, kPrintPageHeight, true}, "1224x1584"};
}

ReportDocument MakeSheetDocument(const ChartRecord& chart, const PresentMoment& now, const SheetOptions& o) {
    ReportDocument doc{chart};
    doc.display.colorCharts = o.colors;
    SetMainViewPage(doc, o.currentView);
    doc.chartStyle = o.chartStyle;
    doc.divisionalIndex = o.divisionalIndex;
    doc.contemporaryDashas = o.contemporary;
    doc.bhuktiSequence = o.bhuktiSequence;
    // The present moment is stored both as today's date value and whole.
    doc.todayDateValue = PresentDateValue(now);
    doc.present = now;
    doc.formatDate = MakeDateFormatter(o.dateFormat);
    // Only iso gets its own date-time text, zero-padded as year-month-day hour:minute:second. Any
    // other value uses LocaleDateTimeText.
    if (o.dateFormat == "iso") {
        doc.formatDateTime = [](const CivilDate& d, int hour, int minute, int second) {
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, hour, minute,
                          second);
            return std::string(buffer);
        };
    } else {
        doc.formatDateTime = [](const CivilDate& d, int hour, int minute, int second) {
            return LocaleDateTimeText(d, hour, minute, second);
        };
    }
    return doc;
}

CalendarResults ScanTripleTransitCalendar(const ChartRecord& chart, const CivilDate& start, int spanDays,
                                          int samplesPerDay) {
    TripleTransitRequest scan;
    scan.start = start;
    scan.spanDays = spanDays;
    scan.samplesPerDay = samplesPerDay;
    const TripleTransitResult result = RunTripleTransitScan(chart, scan);
    CalendarResults results;
    // Only the start and the day faces of the scan result are kept for drawing.
    results.start = scan.start;
    results.dayFaces = result.dayFaces;
    return results;
}

void DrawSheet(DrawingSurface& surface, Sheet sheet, const ReportDocument& doc, int form, bool includeNotes,
               bool printerPage, const CalendarResults& results) {
    // form is read only by the form sheet, and results only by the calendar.
    switch (sheet) {
        case Sheet::kPage: DrawMainViewPage(surface, doc); break;
        case Sheet::kPane: DrawSmallPane(surface, doc, doc.divisionalIndex); break;
        // A printed form as the main view prints it: the print font, then the form.
        case Sheet::kForm: PaintPrintForm(surface, doc, form, includeNotes); break;
        case Sheet::kCalendar:
            if (printerPage) {
                // The printed report sets its own print font before drawing; the screen dialog
                // keeps the surface's current font.
                surface.SetFont(FontSpec{"Tahoma", kPrintFontHeight, kNormalWeight});
                DrawTripleTransitPrint(surface, doc, results);
            } else {
                DrawTripleTransitDialog(surface, doc, results);
            }
            break;
        // Nothing is drawn here: WriteAllForms draws each of its pages through the kForm case.
        case Sheet::kAllForms: break;
    }
}

// Every layout that IsPrintLayout rejects counts as a screen layout.
bool IsScreenGeLayout(GeLayout layout) { return !IsPrintLayout(layout); }

LogicalPage GraphicalEphemerisPage(GeLayout layout) {
    return IsScreenGeLayout(layout) ? LogicalPage{kGeScreenWidth, kGeScreenHeight, false}
                                    : LogicalPage{kPrintPageWidth, kPrintPageHeight, true};
}

void DrawGraphicalEphemerisPicture(DrawingSurface& surface, GeLayout layout, int mode, const ChartRecord& chart,
                                   const PresentMoment& now, const CivilDate& first, const std::string& dateFormat) {
    const DateFormatter dateText = ToolDateFormatter(dateFormat);
    const GeTracks tracks = ComputeGeTracks(first, TrackSpecOf(layout), chart);
    const GePlot plot{tracks, mode, chart.positions, chart.language, DefaultGeColors()};
    // A screen layout needs only the plot. A print layout also builds a minimal document so that
    // its headings can show dates.
    if (IsScreenGeLayout(layout)) {
        DrawGraphicalEphemerisScreen(surface, layout, plot);
        return;
    }
    ReportDocument doc{chart};
    doc.todayDateValue = PresentDateValue(now);
    doc.formatDate = dateText;
    // Date-time text joins the --date-format date and the matching time text with one space.
    doc.formatDateTime = [dateText, dateFormat](const CivilDate& d, int hour, int minute, int second) {
        return dateText(d) + " " + ToolTimeText(hour, minute, second, dateFormat);
    };
    surface.SetFont(FontSpec{"Tahoma", 200, kNormalWeight});
    DrawGraphicalEphemerisPrint(surface, layout, plot, doc, dateText(first));
}

std::vector<std::string> EphemerisPrintLines(const ChartRecord& chart, const CivilDate& first, EphemerisStep step,
                                             const std::string& dateFormat) {
    const std::vector<EphemerisRow> rows = ComputeEphemeris(first, step, chart, chart);
    // The time text passed in is midnight, written in the style of the chosen date format.
    return EphemerisLines(rows, chart.language, ToolTimeText(0, 0, 0, dateFormat), chart.defaultZoneName,
                          ToolDateFormatter(dateFormat), EphemerisSettingsText(chart));
}

}  // namespace vantaro::cli
