#pragma once

// The muhurta picture: the chart of the moment in the chosen chart style
// with degrees and minutes, the heading line above it and the running
// Vimshottari lords beside it, in dialog client pixels.

#include <string>

#include "display/chart_drawer.h"
#include "display/surface/drawing_surface.h"
#include "tools/muhurta.h"

namespace vantaro {

// The picture's page: the chart box (20, 20)-(340, 340) and the lords'
// column at x = 372.
inline constexpr int kMuhurtaPageWidth = 460;
inline constexpr int kMuhurtaPageHeight = 360;

// Draws, in "Tahoma" 14 on a transparent background: the chart of
// `muhurta` with the drawer of `chartStyle` (1..4), its labels in the
// analysis colours of the muhurta chart's own status when
// display.colorCharts; the heading at (20, 2), in a smaller font (down to
// 11) when it is too long for the page's width, and when even that is too
// wide cut short with "..." before its last 13 characters (the longitude
// and latitude); "Dasha/Bhukti:" at (372, 104) and the three
// lords at (372, 120); for a chart of the precise ephemeris, at (20, 343)
// in the font of 11, "Precise Ephemeris   <label> Ayanamsha" (cut short
// with "..." when too wide for the page).  Puts the surface's font, text colour and background
// mode back.
void DrawMuhurta(DrawingSurface& surface, const MuhurtaChart& muhurta, int chartStyle, const ChartDisplay& display,
                 const std::string& heading);

}  // namespace vantaro
