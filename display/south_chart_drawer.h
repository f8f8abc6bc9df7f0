#pragma once

// The South style: a 4 x 4 grid whose twelve border cells are the signs,
// fixed, Pisces in the top-left corner and the signs running clockwise; the
// inner 2 x 2 block stays open.

#include <vector>

#include "display/chart_drawer.h"

namespace vantaro {

class SouthChartDrawer : public ChartDrawer {
public:
    using ChartDrawer::ChartDrawer;

    void DrawFrame(DrawingSurface& surface, const ChartBox& box, int f) override;
    void DrawSignValues(DrawingSurface& surface, const ChartBox& box, const SignArray& values,
                        int ascendantSign) override;
    void DrawSignList(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart,
                      const SignList& signs) override;

    // Texts a caller writes into the sign cells besides the labels (the
    // Iyer charts' Roman house numerals), indexed by sign, in page terms
    // (y down the page, also on the printed page): the labels keep clear of
    // them.  Empty: none.
    std::array<std::vector<PageRect>, 12> signMarks{};

private:
    LabelFormats Formats() const override { return {" %02d:%02d", " %2d", " %2d:%02d"}; }
    void DrawBodies(DrawingSurface& surface, const ChartBox& box, const PositionSet& set, const char* format,
                    bool withMinutes, bool enlarge) override;
};

}  // namespace vantaro
