#pragma once

// What vantaro-cli render draws, apart from reading its options and writing
// the file: a chart picture in the layout of the main view, the "Large
// Chart" page, the lower-right pane or the printed page; the chart document
// behind a page, pane, form or calendar and the painting of each of them;
// the triple transit calendar's scan; the graphical ephemeris and the printed
// ephemeris.  The command and the readability test draw through these, so
// the pictures checked are the pictures written.

#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "display/chart_drawer.h"
#include "display/surface/drawing_surface.h"
#include "display/ui/picture_writer.h"
#include "engine/calendar.h"
#include "reports/blocks/report_blocks.h"
#include "reports/blocks/report_document.h"
#include "tools/ephemeris_table.h"
#include "tools/graphical_ephemeris_drawing.h"

namespace vantaro::cli {

// --- Chart pictures -------------------------------------------------------

// What a chart picture shows: the natal chart of the main view, or one of
// the charts of the lower-right pane (the sign list of the natal positions
// is the small "Rashi" chart of the printed forms).
enum class ChartPicture { kNatal, kSigns, kPositions, kTransits, kAshtakavarga, kShripati, kDivisional };

struct ChartPictureRequest {
    ChartPicture picture = ChartPicture::kNatal;
    int divisionRow = 0;  // for kDivisional
    int chartStyle = kNorthStyle;
};

// The layout of a chart picture: the logical page, the chart box and the
// font, as the main view, the lower-right pane and the printed forms use them.
struct ChartPictureLayout {
    LogicalPage page;
    ChartBox box;
    int fontHeight = 12;
};

// The layout of `request` on the "Large Chart" page (`large`, natal only)
// or the printed page (`printerPage`, in twips), else on the screen.
ChartPictureLayout ChartPictureLayoutFor(const ChartPictureRequest& request, bool large, bool printerPage);

// Draws the picture of a computed chart in its layout.
void DrawChartPicture(DrawingSurface& surface, const ChartPictureRequest& request, const ChartPictureLayout& layout,
                      const ChartRecord& chart, const ChartDisplay& display, DrawerPage viewMode);

// --- Pages, panes, forms and the triple transit calendar ------------------

// What a document picture shows.
enum class Sheet { kPage, kPane, kForm, kAllForms, kCalendar };

// The logical page of a sheet and the picture size when --size is not given.
struct SheetLayout {
    LogicalPage page;
    std::string defaultSize;
};

SheetLayout SheetLayoutOf(Sheet sheet, bool printerPage);

// The display state of the chart document and the surroundings of the paint.
struct SheetOptions {
    bool colors = false;
    int currentView = kChartView;  // the main view's page
    int chartStyle = kNorthStyle;
    int divisionalIndex = 8;  // the lower-right chart kind 0..22
    bool contemporary = false;
    bool bhuktiSequence = false;
    std::string dateFormat = "locale";  // locale | iso
};

ReportDocument MakeSheetDocument(const ChartRecord& chart, const PresentMoment& now, const SheetOptions& options);

// The triple transit calendar of `chart` from `start` over `spanDays` days
// with `samplesPerDay` samples a day.
CalendarResults ScanTripleTransitCalendar(const ChartRecord& chart, const CivilDate& start, int spanDays,
                                          int samplesPerDay);

// Paints one sheet (not kAllForms): the main view's page doc.currentView,
// the lower-right pane of chart kind doc.divisionalIndex, the printed form
// `form`, or the calendar of `results` (`printerPage`: the printed report).
void DrawSheet(DrawingSurface& surface, Sheet sheet, const ReportDocument& doc, int form, bool includeNotes,
               bool printerPage, const CalendarResults& results);

// --- The graphical ephemeris and the printed ephemeris --------------------

// Whether a layout is drawn on the screen page (else the printed page).
bool IsScreenGeLayout(GeLayout layout);

// The logical page of a graphical ephemeris layout, or of the printed
// ephemeris (a printed layout's page).
LogicalPage GraphicalEphemerisPage(GeLayout layout);

// Draws the graphical ephemeris of a computed chart in `layout` and `mode`
// 0..4 from `first`, dates and times in `dateFormat` (locale | iso).
void DrawGraphicalEphemerisPicture(DrawingSurface& surface, GeLayout layout, int mode, const ChartRecord& chart,
                                   const PresentMoment& now, const CivilDate& first, const std::string& dateFormat);

// The lines of the printed ephemeris of `chart` from `first` by `step`.
std::vector<std::string> EphemerisPrintLines(const ChartRecord& chart, const CivilDate& first, EphemerisStep step,
                                             const std::string& dateFormat);

}  // namespace vantaro::cli
