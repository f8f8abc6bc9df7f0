#pragma once

// The strength pictures: the Shadbala table (the six strengths, the totals,
// the required minimum, the ratio, Ishta and Kashta, one column per planet
// Sun..Saturn), a bar per planet of its total against its required minimum,
// and the Bhava bala of the twelve houses.  Drawn as the "Strength" page of
// the main view (520 x 390 units) and as a printed form (twips, y up).

#include "analysis/shadbala.h"
#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

// The table, the bars and the house strengths with their top-left corner at
// (x, down) (down: distance below the top of the page), in the surface's
// current font; `width` is the room to the right of x.  Returns the distance
// below the top of the page of the lowest drawn thing.
int DrawStrengthBlock(DrawingSurface& surface, const ReportDocument& doc, const StrengthTable& table, int x, int down,
                      int width);

// The main view page: a title line and the block below it.
void DrawStrengthPage(DrawingSurface& surface, const ReportDocument& doc);

// The printed form: the chart's heading and the block below it, in the
// print font.
void DrawStrengthForm(DrawingSurface& surface, const ReportDocument& doc);

}  // namespace vantaro
