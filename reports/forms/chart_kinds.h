#pragma once

// The chart kinds of the lower-right pane and of the printed forms' small
// charts: 0 Rashi, 1..19 the divisional charts (D2 .. D60), 20 Ashtakavarga,
// 21 Shripati, 22 Transit; their titles; and the one dispatch that draws a
// kind with the drawer of the document's chart style.

#include <string>

#include "display/chart_drawer.h"
#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

inline constexpr int kRashiKind = 0;
inline constexpr int kAshtakavargaKind = 20;
inline constexpr int kShripatiKind = 21;
inline constexpr int kTransitKind = 22;
inline constexpr int kChartKindCount = 23;

// "Rashi (D1)" .. "Shashtyamsha (D60)", "Ashtakavarga", "Shripati", "Transit";
// empty outside 0..22.
std::string ChartKindTitle(int kind);
// What a kind tells about: "Natal", "Wealth", ..., "(Sarvashtaka)"; empty for
// Shripati, Transit and outside 0..22.
std::string ChartKindMeaning(int kind);

// The title of a kind at (x, y) and its meaning ending at x = `right`, on
// one line in the surface's font; when the two would run into each other the
// pair is drawn in a font just small enough to keep a blank between them.
// y is a distance below the top of the page.  The font is put back.
void DrawKindTitles(DrawingSurface& surface, const ReportDocument& doc, int kind, int x, int y, int right);

// The small chart of a printed form: Rashi as the sign list of the natal
// positions, the divisional charts, Shripati as sign lists, Ashtakavarga as
// bindus per sign, Transit as the transit positions with their degrees.  The
// West wheel gets a square box whose side is the box height.
void DrawFormChart(DrawingSurface& surface, const ReportDocument& doc, int kind, const ChartBox& box);

// The chart of the lower-right pane: Rashi and Transit as position sets with
// degrees, the others as on the forms; every drawer's view mode is the
// document's current view (the "Large Chart" page enlarges the text).
void DrawPaneChart(DrawingSurface& surface, const ReportDocument& doc, int kind, const ChartBox& box);

}  // namespace vantaro
