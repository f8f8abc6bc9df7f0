#pragma once

// The drawing blocks that the main view, the dasha pane, the printed forms
// and the triple transit print compose their pages from.  Each block draws
// at (x, y) on a surface and returns the y below what it drew, so that a page
// stacks blocks.
//
// Units: the surface's logical units (the main view's 520 x 390 page, or
// twips on the printed page).  y is always a distance below the top of the
// page, a positive number; on the printed page, whose y axis points up, the
// blocks draw at the negated y.  h is the height of the surface's font when
// a block starts, u = h / 12; a length k*u is truncated to whole units.
//
// Colours: with the colour flag (the document's colorCharts) names of bodies
// are drawn in the analysis colour of their Systems Approach status; every
// other text is plain, and the plain colour is set again after each coloured
// text.  Every block puts the surface's font and text colour back.

#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "display/surface/drawing_surface.h"
#include "engine/calendar.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

// A region to the right of the influence table that its rows must not run
// into (the positions tables beside it): rows whose line overlaps
// top..bottom break their entries before x = left and go on in the next line.
struct TextObstacle {
    int left = 0;
    int top = 0;  // distances below the top of the page
    int bottom = 0;
};

// Five lines: the name; birth date and time, zone and internet time; the
// place; longitude, latitude and the current period; the ayanamsha, the dasha
// year and the node (and the precise ephemeris).  Returns the y of a sixth
// line.  With an obstacle (a table beside the heading) a line that overlaps
// top..bottom and would reach x = left is shortened, ending in an ellipsis,
// to end before it.  The settings line ends before the obstacle and before
// x = `right` (0: no limit) by the first of HeadingSettingsForms that fits.
int DrawHeading(DrawingSurface& surface, const ReportDocument& doc, int x, int y,
                const TextObstacle* obstacle = nullptr, int right = 0);

// The heading's settings line, longest first: whole; with the precise
// ephemeris also "Precise" for "Precise Ephemeris" and narrower gaps, then
// the ayanamsha's short label, then without the word "Ayanamsha:".
std::vector<std::string> HeadingSettingsForms(const ChartRecord& c);

// The settings line alone, in the surface's font, by the same rule (for a
// page whose heading is one line).  Returns the y of the next line.
int DrawHeadingSettings(DrawingSurface& surface, const ReportDocument& doc, int x, int y, int right = 0);

// The natal positions table ("Rashi Chart"), and unless compact the
// panchanga lines below it.  Returns the y below its frame.
int DrawPositions(DrawingSurface& surface, const ReportDocument& doc, int x, int y, bool compact);

// The transit positions table: bodies 1..9 with sign, degree and daily speed,
// titled with the transit moment.  `compact` shortens the rows as in the
// positions table.  Returns the y below its frame.
int DrawTransitPositions(DrawingSurface& surface, const ReportDocument& doc, int x, int y, bool compact);

// The SA grid: one column per planet 1..9, one row per criterion of the SA
// record.  Returns the y one row below the last.
int DrawSaGrid(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const BodyArray& status,
               const SaRecord& record);

// The SA lines of planets 1..9: placement and weaknesses, afflictions by
// functional malefics with their closeness, and the functional benefics that
// conjoin or aspect the planet.  `positions` (arc-minutes) and `aspects`
// belong to the same chart as `status`, `record` and `masks`.  Returns the y
// below the last line.
int DrawSaLines(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const BodyArray& status,
                const SaRecord& record, const HouseAfflictionMasks& masks, const AspectMatrix& aspects,
                const BodyArray& positions);

// The room the SA lines may take: a sentence that would pass x = `right`
// goes on in the next line, broken after one of its items; when the lines
// would pass y = `bottom` (a distance below the top of the page) they take a
// smaller font, a step at a time, down to two thirds of the block's font.
// 0 leaves that side open.
struct SaLinesRoom {
    int right = 0;
    int bottom = 0;
};
int DrawSaLines(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const BodyArray& status,
                const SaRecord& record, const HouseAfflictionMasks& masks, const AspectMatrix& aspects,
                const BodyArray& positions, const SaLinesRoom& room);

// The Iyer house table: madhya, sandhi, nakshatra and lord of the twelve
// Shripati houses, then the tithi, dagdha, yoga and avayogi lines.  Returns
// the y of its last line.  A table whose texts would pass x = `right` (0: no
// limit) is drawn in a smaller font, down to two thirds of the block's font.
int DrawHouseTable(DrawingSurface& surface, const ReportDocument& doc, int x, int y, int right = 0);

// Where the dasha list ended.
struct DashaListResult {
    int presentRow = 0;     // y of the present period's row, 0 when it is not listed
    int bottom = 0;         // y below the last row
    int headingBottom = 0;  // y below the list's heading; the list's own y when it has none
};

// The dasha list of `level` (1..4) in a font `fontHeight` high, from the
// birth or, with the document's contemporaryDashas, over the cycle around
// the present.  Returns the y of the present period's row, or 0.
int DrawDashaList(DrawingSurface& surface, const ReportDocument& doc, int fontHeight, int level, int x, int y);
DashaListResult DrawDashaListRows(DrawingSurface& surface, const ReportDocument& doc, int fontHeight, int level, int x,
                                  int y);

// The dasha pane's list for the document's dashaSystem: the classic list
// above for Vimshottari; for any other system a title row with the system's
// name, then the periods of `level` (1..3; the bhukti sequence, 4, lists the
// second level) from the one that contains the birth to 100 years after it,
// with their start dates, the mahadashas set apart as in the classic list.
DashaListResult DrawSystemDashaListRows(DrawingSurface& surface, const ReportDocument& doc, int fontHeight, int level,
                                        int x, int y);

// The heading of that list alone (the pane keeps it in view while the
// periods scroll under it): the system's name, "(n/a)" when its condition
// does not hold for the chart.  Returns the y below it; the classic
// Vimshottari list has no heading and draws nothing (returns `y`).
int DrawSystemDashaHeading(DrawingSurface& surface, const ReportDocument& doc, int fontHeight, int x, int y);

// The body-to-body aspect grid of a 10 x 10 matrix: rows 1..9 coloured by
// `rowStatus`, column heads 0..9 by `columnStatus`.  Returns the y below it.
int DrawAspectGrid(DrawingSurface& surface, const ReportDocument& doc, const AspectMatrix& matrix, int x, int y,
                   bool colorFlag, const BodyArray& rowStatus, const BodyArray& columnStatus);
int DrawAspectGrid(DrawingSurface& surface, const ReportDocument& doc, const AspectMatrix& matrix, int x, int y,
                   bool colorFlag, const BodyArray& status);

// The body-to-MEP grid of a 9 x 12 table, rows coloured by `status`.
// Returns the y below it.
int DrawHouseAspectGrid(DrawingSurface& surface, const ReportDocument& doc, const HouseAspectTable& table, int x, int y,
                        bool colorFlag, const BodyArray& status);


// The transit influence table with its faces and the average face.  On the
// screen the average stands in the top right corner of the view; on the
// printed page below the table.  Returns the y below the table (below the
// average on paper).  Rows that would pass y = `bottom` (0: no limit) take a
// smaller font, down to two thirds of the block's font.
int DrawTransitInfluences(DrawingSurface& surface, const ReportDocument& doc, int x, int y,
                          const TextObstacle* obstacle = nullptr, int bottom = 0);

// The results of a triple transit scan as the calendar shows them.
struct CalendarResults {
    CivilDate start;            // first scanned day
    std::vector<int> dayFaces;  // face code 0..3 per day; empty or first entry -1: no valid results
};

// The triple transit calendar: twelve month rows from the start month, day
// columns 1..31, the face of every scanned day.  Returns the y below its frame.
int DrawCalendar(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const CalendarResults& results);

}  // namespace vantaro
