#pragma once

// The printed page of one dasha system: the heading block, the system's name
// with its classical condition, the present period down to the third level,
// then the mahadashas from the birth with their antardashas and dates, in
// columns down the page.

#include "chart/dasha_systems.h"
#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

// Form codes of the dasha system pages: 130 + the system, one per row of
// the systems' table.
inline constexpr int kFirstDashaSystemForm = 130;
inline constexpr int kLastDashaSystemForm = kFirstDashaSystemForm + kDashaSystemCount - 1;

// Draws the page of system `system` (0..12; any other draws nothing).
void drawDashaSystemForm(DrawingSurface& surface, const ReportDocument& doc, int system);

}  // namespace vantaro
