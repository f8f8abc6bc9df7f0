#pragma once

// Where the texts of one cell of a chart go: the labels of the bodies in a
// house or sign, a sign number, a sign value.  A cell is a convex polygon
// (the North style's triangles and diamonds, the South style's squares);
// every text must lie inside it with `gap` units of room to its sides, clear
// of the obstacles (the sign numbers) and of the other texts.
//
// The style's own positions are kept when they all fit.  Otherwise the
// labels are stacked by their measured height plus the gap, centred on the
// cell's reference point and moved up or down by the least amount that
// fits; each row starts at the style's left edge, or is moved in where the
// cell is narrower.  At each font size rows of one, two and three labels
// are tried; when none fits, the font is made smaller by steps, down to
// about 60% of its regular height.
//
// Everything here is in page terms: y grows down the page (on the printed
// page, y up, a caller negates its y values before and after).

#include <string>
#include <utility>
#include <vector>

#include "display/chart_drawer.h"
#include "display/drawer_support.h"
#include "display/surface/text_faults.h"

namespace vantaro::drawing {

struct CellCorner {
    double x = 0.0;
    double y = 0.0;
};

// A convex cell, corners in turn (either direction).
class CellShape {
public:
    explicit CellShape(std::vector<CellCorner> corners);
    static CellShape Box(double left, double top, double right, double bottom);

    // The x range inside the cell at every height from top to bottom; the
    // first value exceeds the second when there is none.
    std::pair<double, double> Span(double top, double bottom) const;
    double Top() const { return top_; }
    double Bottom() const { return bottom_; }

private:
    std::pair<double, double> SpanAt(double y) const;

    std::vector<CellCorner> corners_;
    double top_ = 0.0;
    double bottom_ = 0.0;
};

// What the style asks for.
struct LabelPlan {
    // Where the style puts each text (top-left corners); kept when every
    // text fits there.  Empty: no such positions.
    std::vector<ChartPoint> preferred;
    int left = 0;     // the left edge of the rows, when alignLeft
    int centreX = 0;  // the centre of the rows otherwise
    int centreY = 0;  // the centre of the block of rows
    int perRow = 1;   // texts side by side in the style's rows
    bool alignLeft = true;
    // The font height before the "Large Chart" page enlarged it (0: the
    // font's own); the smallest font is about 60% of it.
    int regularHeight = 0;
};

struct PlacedLabels {
    FontSpec font;                    // the font to draw them with
    std::vector<ChartPoint> topLeft;  // one per text
    std::vector<PageRect> boxes;      // the box each text covers
};

// The room kept between a text and a line, the frame or another text: two
// pixels on the screen; on the printed page a 24th of the current font's
// height (three or four dots of a 600-dpi printer), at least two units.
int TextGap(const DrawingSurface& surface);

// Finds where `texts` go in `cell`.  The surface measures them (its font is
// restored before returning).
PlacedLabels FitCellLabels(DrawingSurface& surface, const FontSpec& font, const std::vector<std::string>& texts,
                           const CellShape& cell, const std::vector<PageRect>& obstacles, const LabelPlan& plan,
                           int gap);

// Draws `texts` where FitCellLabels put them, in its font, the page y turned
// back to the surface's by `sy` (-1 on the printed page); with `colors`, each
// label in the colour of its body in `bodies`.  The surface's font is kept.
void DrawPlacedLabels(DrawingSurface& surface, int sy, const PlacedLabels& placed,
                      const std::vector<std::string>& texts, LabelColors* colors = nullptr,
                      const std::vector<int>& bodies = {});

}  // namespace vantaro::drawing
