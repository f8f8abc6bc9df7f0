#pragma once

// One printed form on a sheet of paper, drawn at true twips from the
// paper's top-left corner: the printer, the print preview and the
// command-line renderer all draw the forms through these two functions, so
// their pages agree.

#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"

class QPainter;

namespace vantaro {

// The form as the main view prints it: the print font, then the form.
void PaintPrintForm(DrawingSurface& surface, const ReportDocument& doc, int form, bool includeNotes);

// Draws `form` on a painter whose device is a whole sheet of paper (device
// (0, 0) at the paper's top-left corner) of `dotsPerInch` resolution: one
// twip is 1/1440 inch whatever the paper, so a Letter and an A4 page show
// the form at the same size.  Hairlines are 0.017 inch, never below one dot.
void DrawFormOnPaper(QPainter& painter, double dotsPerInch, const ReportDocument& doc, int form, bool includeNotes);

}  // namespace vantaro
