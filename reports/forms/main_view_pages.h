#pragma once

// The pages of the main chart view, one per value of the document's
// currentView, on the view's logical page of 520 x 390 units, and the
// lower-right chart pane on its 220 x 220 page.

#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

// Draws the page of doc.currentView as the main view paints it: the
// screen font ("Tahoma" 12) and a transparent text background, both put back
// afterwards.  A view value without a page of its own draws the chart page.
void DrawMainViewPage(DrawingSurface& surface, const ReportDocument& doc);

// Draws the lower-right pane showing chart kind `kind` (0..22): its two
// titles in a bold font and the chart in the box (20, 20, 200, 200).
void DrawSmallPane(DrawingSurface& surface, const ReportDocument& doc, int kind);

}  // namespace vantaro
