#pragma once

// The KP pictures: the chart drawn with its Placidus houses (each planet in
// the house of its Placidus occupancy, in the chosen style), the cusps and
// the planets with their sign, star, sub and sub-sub lords, the four levels
// of significators of the twelve houses and the ruling planets of the
// present moment.  Drawn as the "KP" page of the main view (520 x 390 units)
// and as a printed form (twips, y up).

#include "analysis/kp.h"
#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

// What the KP pictures show of a chart: the KP chart (the chart's own
// moment, or its horary number), whether it could be computed, and the
// ruling planets of the document's present moment when it has one.
struct KpPicture {
    KpStatus status = KpStatus::kDone;
    KpChart chart;
    bool rulingKnown = false;
    KpRulingPlanets ruling;
    BirthData rulingMoment;  // the present, on the chart's clock at its place
};
KpPicture ComputeKpPicture(const ReportDocument& doc);

// The chart, the tables and the ruling planets with their top-left corner
// at (x, down) (down: distance below the top of the page) in the surface's
// current font; `width` is the room to the right of x; `chartSide` the side
// of the chart's square (0: the height of the cusp table).  Returns the
// distance below the top of the page of the lowest drawn thing.
int DrawKpBlock(DrawingSurface& surface, const ReportDocument& doc, const KpPicture& kp, int x, int down, int width,
                int chartSide = 0);

// The main view page: a title line and the block below it.
void DrawKpPage(DrawingSurface& surface, const ReportDocument& doc);

// The printed form: the chart's heading and the block below it.
void DrawKpForm(DrawingSurface& surface, const ReportDocument& doc);

}  // namespace vantaro
