#pragma once

// The East style: a square cut by two columns and two rows into a centre
// square, four middle cells and four corners, each corner split by a
// diagonal; the twelve cells are the signs, fixed, Aries at the top middle
// and the signs running counter-clockwise.

#include "display/chart_drawer.h"

namespace vantaro {

// The anchor layouts of the East frame.
inline constexpr int kEastLabelLayout = 0;  // the corners where label columns start
inline constexpr int kEastValueLayout = 1;  // the points of the sign values

class EastChartDrawer : public ChartDrawer {
public:
    using ChartDrawer::ChartDrawer;

    // `layout` is kEastLabelLayout or kEastValueLayout.
    void DrawFrame(DrawingSurface& surface, const ChartBox& box, int layout) override;
    void DrawSignValues(DrawingSurface& surface, const ChartBox& box, const SignArray& values,
                        int ascendantSign) override;
    void DrawSignList(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart,
                      const SignList& signs) override;

private:
    LabelFormats Formats() const override { return {" %02d:%02d", " %2d", " %2d:%02d"}; }
    void DrawBodies(DrawingSurface& surface, const ChartBox& box, const PositionSet& set, const char* format,
                    bool withMinutes, bool enlarge) override;
};

}  // namespace vantaro
