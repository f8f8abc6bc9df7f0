#pragma once

// The yoga pictures: the present yogas first, each with its planets, the
// houses they occupy and the rule that made it; below them the absent ones
// in grey with their rules, so that a reader can see why each is absent.
// Drawn as the "Yogas" page of the main view (520 x 390 units) and as a
// printed form (twips, y up).  The texts take the largest font, down to a
// floor, at which the whole list fits its room; when even the floor is too
// large the absent yogas are named without their rules.

#include <array>

#include "analysis/yogas.h"
#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

// The grey of the absent yogas.
inline constexpr Rgb kAbsentYogaColor{128, 128, 128};

// The list of `results` in the room from (left, top) to (right, bottom)
// (distances below the top of the page), its largest font `fontHeight` in
// the surface's current face.  Returns the distance below the top of the
// page of its last line's bottom.
int DrawYogaBlock(DrawingSurface& surface, const ReportDocument& doc, const std::array<YogaResult, kYogaCount>& results,
                  int left, int top, int right, int bottom, int fontHeight);

// The main view page: a title line and the list below it.
void DrawYogasPage(DrawingSurface& surface, const ReportDocument& doc);

// The printed form: the chart's heading, a title and the list below it.
void DrawYogasForm(DrawingSurface& surface, const ReportDocument& doc);

}  // namespace vantaro
