#pragma once

// The North style: a square with its diamond and diagonals; the cells are
// the houses, fixed, the first house in the top diamond, and each cell shows
// the number of its sign.

#include "display/chart_drawer.h"

namespace vantaro {

class NorthChartDrawer : public ChartDrawer {
public:
    using ChartDrawer::ChartDrawer;

    void DrawFrame(DrawingSurface& surface, const ChartBox& box, int f) override;
    void DrawSignValues(DrawingSurface& surface, const ChartBox& box, const SignArray& values,
                        int ascendantSign) override;
    void DrawSignList(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart,
                      const SignList& signs) override;

private:
    LabelFormats Formats() const override { return {" %d:%02d", " %d", " %d:%02d"}; }
    void DrawBodies(DrawingSurface& surface, const ChartBox& box, const PositionSet& set, const char* format,
                    bool withMinutes, bool enlarge) override;
};

}  // namespace vantaro
