#include "tools/muhurta_drawing.h"

#include "display/chart_drawers.h"

namespace vantaro {
namespace {

constexpr int kFontHeight = 14;
// The heading's box: from x = 20 to two pixels short of the page's right
// edge, two pixels below its top.
constexpr int kHeadingLeft = 20;
constexpr int kHeadingTop = 2;
constexpr int kHeadingWidth = kMuhurtaPageWidth - 2 - kHeadingLeft;
// A long place takes the heading's font down to this height, then the
// heading is cut short.
constexpr int kSmallestHeadingFont = 11;

// The heading in the widest font from 14 down to 11 in which it fits its
// box; one that does not fit even then loses its end to "...".
void DrawHeading(DrawingSurface& surface, const std::string& heading) {
    int height = kFontHeight;
    for (;; --height) {
        surface.SetFont(FontSpec{"Tahoma", height, kNormalWeight});
        if (surface.MeasureText(heading).width <= kHeadingWidth || height == kSmallestHeadingFont) break;
    }
    std::string text = heading;
    if (surface.MeasureText(text).width > kHeadingWidth) {
        // Whole UTF-8 characters come off the end until it fits with the dots.
        while (!text.empty() && surface.MeasureText(text + "...").width > kHeadingWidth) {
            while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
            if (!text.empty()) text.pop_back();
        }
        text += "...";
    }
    surface.Text(kHeadingLeft, kHeadingTop, text);
}

}  // namespace

void DrawMuhurta(DrawingSurface& surface, const MuhurtaChart& muhurta, int chartStyle, const ChartDisplay& display,
                 const std::string& heading) {
    const FontSpec oldFont = surface.GetFont();
    const Rgb oldColor = surface.GetTextColor();
    const BackgroundMode oldBackground = surface.GetBackgroundMode();
    surface.SetFont(FontSpec{"Tahoma", kFontHeight, kNormalWeight});
    surface.SetBackgroundMode(BackgroundMode::kTransparent);
    surface.SetTextColor(kBlack);

    ChartDrawers drawers(display);
    const PositionSet set = NatalPositionSet(muhurta.chart, display.colorCharts);
    drawers.ForStyle(chartStyle).DrawPositionsWithMinutes(surface, ChartBox{20, 20, 320, 320}, set);

    surface.SetTextColor(kBlack);
    DrawHeading(surface, heading);
    surface.SetFont(FontSpec{"Tahoma", kFontHeight, kNormalWeight});
    surface.Text(372, 104, "Dasha/Bhukti:");
    surface.Text(372, 120, MuhurtaLordsText(muhurta, muhurta.chart.language));

    surface.SetBackgroundMode(oldBackground);
    surface.SetTextColor(oldColor);
    surface.SetFont(oldFont);
}

}  // namespace vantaro
