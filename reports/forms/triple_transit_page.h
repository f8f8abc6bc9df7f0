#pragma once

// The triple transit report's pictures: the calendar as the report dialog
// shows it, and the printed page with the heading, the calendar, the natal
// chart, the positions table and the dasha column.

#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_blocks.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

// Where the dialog paints the calendar.
inline constexpr int kCalendarDialogX = 20;
inline constexpr int kCalendarDialogY = 80;

// The dialog's painting: the calendar at (20, 80) when the results are valid.
void DrawTripleTransitDialog(DrawingSurface& surface, const ReportDocument& doc, const CalendarResults& results);

// The printed page "Triple Transit Report", in twips (y up).
void DrawTripleTransitPrint(DrawingSurface& surface, const ReportDocument& doc, const CalendarResults& results);

}  // namespace vantaro
