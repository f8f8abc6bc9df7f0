/*
 * Picks the logical page for screen or print and assembles the input DrawSmallView needs: the
 * chart, the period current at `now`, the view state and, in transits mode only, a transit chart
 * with its analysis.
 */
#include "tilvara/cli/render_view.h"

#include "tilvara/small_analysis.h"

namespace tilvara::cli {

vantaro::LogicalPage RenderPage(bool print) {
    return print ? vantaro::LogicalPage{kPaperPageWidth, kPaperPageHeight, true}
                 : vantaro::LogicalPage{kScreenPageWidth, kScreenPageHeight, false};
}

void DrawRenderedView(vantaro::DrawingSurface& surface, const SmallChart& chart, const SmallViewState& state,
                      const LocalClock& now, const PrasnaLocation& prasna, const LocalClock& transitAt) {
    // `input` stores pointers to `chart` and to the local `transit`. That is why `transit` is
    // declared outside the if: it must stay alive until DrawSmallView returns.
    SmallViewInput input;
    input.chart = &chart;
    input.current = SmallCurrentPeriod(chart.dashas, now);
    input.state = state;
    SmallChart transit;
    // Other modes leave the transit fields at their defaults and skip casting the extra chart.
    if (state.mode == kModeTransits) {
        transit = MakePrasnaChart(prasna, transitAt);
        input.transit = &transit;
        input.transitAnalysis = SmallTransitAnalyse(chart, transit);
        input.transitAt = transitAt;
    }
    DrawSmallView(surface, input);
}

}  // namespace tilvara::cli
