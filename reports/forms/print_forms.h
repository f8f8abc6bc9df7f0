#pragma once

// The printed forms: one portrait page in twips (y up) composed of the
// drawing blocks, the aspect grids, the influence table and the chart
// drawers at fixed places.  Coordinates are (x, distance below the top edge)
// in twips.  The caller selects the print font ("Tahoma" 220) before and the
// form puts the font and text colour back.

#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

// Form codes, as the "Select Form" dialog hands them over.
inline constexpr int kMainChartForm = 100;
inline constexpr int kDivisionalForm = 101;
inline constexpr int kDashaBhuktiForm = 102;
inline constexpr int kFirstPratyantarForm = 103;  // 103 + dasha lord 0..8: Ketu .. Mercury
inline constexpr int kLastPratyantarForm = 111;
inline constexpr int kAspectsForm = 112;
inline constexpr int kTransitsForm = 113;
inline constexpr int kSaNatalForm = 114;
inline constexpr int kSaTransitsForm = 115;
inline constexpr int kTripleTransitForm = 116;
inline constexpr int kIyerForm = 117;
inline constexpr int kNotesOnlyForm = 118;
inline constexpr int kStrengthForm = 119;
inline constexpr int kKpForm = 120;
inline constexpr int kYogasForm = 121;
inline constexpr int kAnnualChartForm = 122;
inline constexpr int kSadeSatiForm = 123;
// The last form code.
inline constexpr int kLastForm = kSadeSatiForm;

// The print font of the main view.
inline constexpr int kPrintFontHeight = 220;

// The lowest point of the notes box, twips below the top of the page.
inline constexpr int kNotesBottom = 15120;

// Whether "Include Notes" adds the notes box to a form (113 to 117; the
// notes form always shows them).
bool FormTakesNotes(int form);

// Draws one page of `form` (100..123; any other code draws nothing).
void drawPrintForm(DrawingSurface& surface, const ReportDocument& doc, int form, bool includeNotes);

// The chart notes box at (x, y) of width `width`: a title bar "Chart Notes"
// and below it the notes, word-wrapped in a font 180 high, down to the
// bottom of the notes area (15120).  A y so low that fewer than three lines
// of notes would fit is raised until three fit.  Returns the y of the box's
// bottom.
int drawNotesBox(DrawingSurface& surface, const ReportDocument& doc, int x, int y, int width);

// The rows of the dasha column of forms 100, 114, 115 and 117: 84 with
// contemporary dashas, else 84 - birthPeriod div 9; rows of 168 twips.
int DashaColumnRows(const ReportDocument& doc);

// The print dasha tables, one row per line of the current font from y:
// the bhuktis of the list's mahadasha k, the pratyantardashas of table
// number 81 m + 9 k, and bhukti sequence k.  Each returns the y below its
// last row.
int DrawBhuktiTable(DrawingSurface& surface, const ReportDocument& doc, int k, int x, int y);
int DrawPratyantarTable(DrawingSurface& surface, const ReportDocument& doc, int tableNumber, int x, int y);
int DrawBhuktiSequenceTable(DrawingSurface& surface, const ReportDocument& doc, int k, int x, int y);

// The list's mahadasha number 0..8 of a pratyantar form's planet.
int PratyantarFormMahadasha(const ReportDocument& doc, int form);

}  // namespace vantaro
