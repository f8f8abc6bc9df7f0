#pragma once

// The West style: a wheel of twelve spokes between an outer ring, which
// carries the sign numbers, and a hub; the cells are the houses, fixed, the
// first house below the left-hand horizon and the houses running
// counter-clockwise.

#include "display/chart_drawer.h"

namespace vantaro {

class WestChartDrawer : public ChartDrawer {
public:
    using ChartDrawer::ChartDrawer;

    // `f` is the width of the ring.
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
