#pragma once

// What tilvara-cli render draws: one view mode of a chart on the screen's
// page or the printed page, with the periods running at the present moment
// and, for the transits mode, the chart of the transit moment at the prasna
// location.  The command and the readability test draw through it.

#include "display/surface/drawing_surface.h"
#include "display/ui/picture_writer.h"
#include "tilvara/prasna_settings.h"
#include "tilvara/small_chart.h"
#include "tilvara/small_dashas.h"
#include "tilvara/small_view.h"

namespace tilvara::cli {

// The logical page of the view: the printed page (twips, y up) or the screen's.
vantaro::LogicalPage RenderPage(bool print);

// Draws `state`'s mode of `chart` (computed) with the periods running at
// `now`; the transits mode casts its transit chart for `transitAt` at
// `prasna`.
void DrawRenderedView(vantaro::DrawingSurface& surface, const SmallChart& chart, const SmallViewState& state,
                      const LocalClock& now, const PrasnaLocation& prasna, const LocalClock& transitAt);

}  // namespace tilvara::cli
