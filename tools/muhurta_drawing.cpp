#include "tools/muhurta_drawing.h"

#include "display/chart_drawers.h"

namespace vantaro {

void DrawMuhurta(DrawingSurface& surface, const MuhurtaChart& muhurta, int chartStyle, const ChartDisplay& display,
                 const std::string& heading) {
    const FontSpec oldFont = surface.GetFont();
    const Rgb oldColor = surface.GetTextColor();
    const BackgroundMode oldBackground = surface.GetBackgroundMode();
    surface.SetFont(FontSpec{"Tahoma", 14, kNormalWeight});
    surface.SetBackgroundMode(BackgroundMode::kTransparent);
    surface.SetTextColor(kBlack);

    ChartDrawers drawers(display);
    const PositionSet set = NatalPositionSet(muhurta.chart, display.colorCharts);
    drawers.ForStyle(chartStyle).DrawPositionsWithMinutes(surface, ChartBox{20, 20, 320, 320}, set);

    surface.SetTextColor(kBlack);
    surface.Text(20, 0, heading);
    surface.Text(372, 104, "Dasha/Bhukti:");
    surface.Text(372, 120, MuhurtaLordsText(muhurta, muhurta.chart.language));

    surface.SetBackgroundMode(oldBackground);
    surface.SetTextColor(oldColor);
    surface.SetFont(oldFont);
}

}  // namespace vantaro
