#include "tools/muhurta_drawing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "display/chart_drawers.h"
#include "engine/chart_engine.h"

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

// The heading's last characters: the longitude and latitude, " 77E13 28N40".
constexpr size_t kCoordinatesLength = 13;

// The heading in the widest font from 14 down to 11 in which it fits its
// box; one that does not fit even then is cut short before its longitude
// and latitude (in the place's name), with "..." where it is cut.
void DrawHeading(DrawingSurface& surface, const std::string& heading) {
    int height = kFontHeight;
    for (;; --height) {
        surface.SetFont(FontSpec{"Tahoma", height, kNormalWeight});
        if (surface.MeasureText(heading).width <= kHeadingWidth || height == kSmallestHeadingFont) break;
    }
    std::string text = heading;
    if (surface.MeasureText(text).width > kHeadingWidth) {
        const size_t keep = std::min(kCoordinatesLength, heading.size());
        const std::string tail = "..." + heading.substr(heading.size() - keep);
        std::string head = heading.substr(0, heading.size() - keep);
        // Whole UTF-8 characters come off the head until it fits.
        while (!head.empty() && surface.MeasureText(head + tail).width > kHeadingWidth) {
            while (!head.empty() && (static_cast<unsigned char>(head.back()) & 0xC0) == 0x80) head.pop_back();
            if (!head.empty()) head.pop_back();
        }
        text = head + tail;
    }
    surface.Text(kHeadingLeft, kHeadingTop, text);
}

// A chart of the precise ephemeris names it and its ayanamsha on one line
// under the chart box, in the smallest heading font, cut short with "..."
// when even that is too wide; a classic chart's page reads as it always did.
constexpr int kSettingsTop = 343;

void DrawSettings(DrawingSurface& surface, const ChartRecord& chart) {
    if (chart.ephemeris != kPreciseEphemeris) return;
    surface.SetFont(FontSpec{"Tahoma", kSmallestHeadingFont, kNormalWeight});
    const std::string label = AyanamshaLabel(chart.ayanamsha, chart.preciseAyanamsha, chart.ephemeris);
    std::string text = "Precise Ephemeris   " + label + " Ayanamsha";
    if (surface.MeasureText(text).width > kHeadingWidth) text = "Precise Ephemeris   " + label;
    while (text.size() > 3 && surface.MeasureText(text).width > kHeadingWidth) {
        text.resize(text.size() - 4);
        text += "...";
    }
    surface.Text(kHeadingLeft, kSettingsTop, text);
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
    DrawSettings(surface, muhurta.chart);

    surface.SetBackgroundMode(oldBackground);
    surface.SetTextColor(oldColor);
    surface.SetFont(oldFont);
}

}  // namespace vantaro
