#pragma once

// The smaller program's view: the current chart in one of seven modes,
// drawn on a drawing surface.  On the screen (y down) the modes fill a
// logical page of 600 x 400 units; on paper (y up, twips) a Letter page.
// The window, its print preview and tilvara-cli render all draw through
// DrawSmallView, so they show the same picture.

#include "display/surface/drawing_surface.h"
#include "engine/calendar.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_chart.h"
#include "tilvara/small_dashas.h"
#include "tilvara/small_view_rows.h"

namespace tilvara {

// View modes.
enum ViewMode : int {
    kModeChart = 1,       // Rashi and Navamsa, header, planets, dashas
    kModeMahaBhukti = 2,  // mahadashas and bhuktis
    kModeDivisional = 3,  // six divisional charts
    kModeEphemeris = 4,   // 24 rows of positions at local midnight
    kModeAnalysis = 5,    // Systems Approach lines
    kModePratyantar = 6,  // pratyantars of one mahadasha
    kModeTransits = 7,    // transits against the chart
};

// The screen's logical page: the modes reach x = 590 and y = 390.
inline constexpr int kScreenPageWidth = 600;
inline constexpr int kScreenPageHeight = 400;
// The printed page, twips (Letter, 8.5 x 11 inches).
inline constexpr int kPaperPageWidth = 12240;
inline constexpr int kPaperPageHeight = 15840;

// Rows of the ephemeris mode.
inline constexpr int kEphemerisRows = 24;

// Everything the view shows besides the chart.
struct SmallViewState {
    int mode = kModeChart;
    int lord = 0;                       // mahadasha lord of mode 6, 0..8 (Ke..Me)
    int chartStyle = 0;                 // 1 North Indian, else South Indian
    bool colorCharts = false;           // bodies in the analysis colours
    vantaro::CivilDate ephemerisStart;  // first row of mode 4
    EphemerisInterval interval = EphemerisInterval::kDaily;
};

// The chart and what the modes need beside it.  `transit` may be null when
// mode 7 has no transit chart yet.
struct SmallViewInput {
    const SmallChart* chart = nullptr;
    SmallPeriod current;  // the periods running now
    SmallViewState state;
    const SmallChart* transit = nullptr;
    SmallTransitAnalysis transitAnalysis;
    LocalClock transitAt;  // the transit moment on the local clock
};

// The analysis colour of a body's status (functional malefic, strong,
// weak); black for the Ascendant and for status 0.
vantaro::Rgb StatusColor(int32_t status);

// Draws the mode of input.state.  Paper when the surface's y axis points up.
void DrawSmallView(vantaro::DrawingSurface& surface, const SmallViewInput& input);

}  // namespace tilvara
