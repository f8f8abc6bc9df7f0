#pragma once

// Places the labels of one chart cell inside the cell, clear of its lines and
// of each other.  A cell is the part of a convex polygon (the East style's
// squares and triangles, the West style's wedge between two spokes) that lies
// inside one disc and outside another (the West wheel's inner ring and its
// hub).
//
// The style's own positions are kept when every label fits there.  Otherwise
// the labels are stacked by their measured height plus the clearance, in one
// column or, where the cell is too short for one, in two or three, as near
// the style's first position as the cell allows, or else in rows that follow
// the cell's slanted sides; where nothing fits, the font is made smaller by
// steps down to three fifths of its height, and only where even that leaves
// no room, on down to two fifths of it.
//
// All coordinates are page terms: x to the right, y down the page, also on
// the printed page (the caller negates y there when it draws).

#include <string>
#include <vector>

#include "display/chart_drawer.h"

namespace vantaro::drawing {

struct PagePoint {
    double x = 0.0;
    double y = 0.0;
};

struct LabelCell {
    std::vector<PagePoint> polygon;  // convex; corners in either turning direction
    PagePoint centre{};              // of both discs
    double outerRadius = 0.0;        // 0: no outer disc
    double hubRadius = 0.0;          // 0: no hub
};

// Whether the box left..right x top..bottom lies inside the cell with
// `clearance` units to spare on every side.
bool BoxInCell(const LabelCell& cell, double left, double top, double right, double bottom, double clearance);

// The labels of one cell: the top-left corner of each text (page terms) and
// the font height to draw them in.  `fits` is false when no layout down to
// the smallest font kept every label clear; the positions are then the
// layout that left the fewest labels out of the cell.
struct CellLabels {
    std::vector<ChartPoint> at;
    int fontHeight = 0;
    bool fits = true;
};

// Lays out `texts` (in reading order) for the surface's current font, which
// is restored before returning.  `original` holds the style's own top-left
// corner of each text; `clearance` is the room kept around every text.
CellLabels PlaceCellLabels(DrawingSurface& surface, const LabelCell& cell, const std::vector<std::string>& texts,
                           const std::vector<ChartPoint>& original, int clearance);

// The room kept around the labels of a chart drawn in a font of height f:
// a seventh of the font, at least 2 units (2 pixels on the screen).
int LabelClearance(int f);

}  // namespace vantaro::drawing
