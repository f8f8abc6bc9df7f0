#pragma once

// The graphical ephemeris drawn on the drawing surface: the two screen
// layouts in dialog pixels and the two printed layouts in twips (y up),
// from tracks computed beforehand (graphical_ephemeris.h).

#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"
#include "tools/graphical_ephemeris.h"

namespace vantaro {

// The dialog's plot with its legend, in client pixels, without the column
// of controls on its right.
inline constexpr int kGeScreenWidth = 582;
inline constexpr int kGeScreenHeight = 444;
// The width of the controls' column at the right of the dialog, left out of
// copied and saved pictures.
inline constexpr int kGeControlsWidth = 140;

// What a plot shows.
struct GePlot {
    const GeTracks& tracks;           // of TrackSpecOf(layout)
    int mode = 0;                     // 0..4
    const BodyArray& natalPositions;  // arc-minutes; [0] the Ascendant
    int language = 1;                 // 1 English, else Sanskrit names
    GeColors colors = DefaultGeColors();
};

// The screen plot of a layout (kScreenHorizontal or kScreenVertical): the
// frame on the window colour, months, sign boundaries, the overlay of the
// mode, labels and tracks, then the legend.  Puts back the surface's font,
// pen, text colour and background mode.
void DrawGraphicalEphemerisScreen(DrawingSurface& surface, GeLayout layout, const GePlot& plot);

// The legend beside the plot: the ten four-letter body names in their
// colours, one under the other from (450, 290), a text's height and two
// pixels apart; drawn with every paint.
void DrawGeLegend(DrawingSurface& surface, int language, const GeColors& colors);

// The tops of labels of one height that want to stand at `wanted` (y down
// the page, in any order), each as near its wish as the others allow: no
// two nearer than `pitch`, none above `low` nor, where they fit, below
// `high`.  Labels that would touch move apart around the mean of their
// wishes.  In the order given.
std::vector<int> SpreadLabels(const std::vector<int>& wanted, int pitch, int low, int high);

// The printed page of a layout (kPrintHorizontal or kPrintVertical): in
// modes 1..4 the chart heading of `doc` and below it the title "<mode's
// title> beginning: <start date>", in mode 0 the title alone, then the plot.
// The surface's font is used for the texts (the print font).
void DrawGraphicalEphemerisPrint(DrawingSurface& surface, GeLayout layout, const GePlot& plot,
                                 const ReportDocument& doc, const std::string& startDateText);

}  // namespace vantaro
