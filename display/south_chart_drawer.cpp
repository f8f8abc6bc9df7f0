#include "display/south_chart_drawer.h"

#include <cstdlib>
#include <string>

#include "display/drawer_support.h"

namespace vantaro {

using drawing::PageBox;

void SouthChartDrawer::DrawFrame(DrawingSurface& surface, const ChartBox& box, int f) {
    const PageBox p(surface, box);
    const int W = p.W;
    const int H = p.H;
    const int x0 = p.left;
    const int c = W / 4;
    const int r = H / 4;
    // On paper the frame is drawn with a heavy black pen.
    const Pen previous = surface.GetPen();
    if (surface.YAxisUp()) surface.SetPen(Pen{PenStyle::kSolid, 3, kBlack});
    surface.Rectangle(x0, p.top, x0 + W, p.Y(H));
    surface.Line(x0, p.Y(r), x0 + W, p.Y(r));
    surface.Line(x0, p.Y(3 * r), x0 + W - 1, p.Y(3 * r));
    surface.Line(x0, p.Y(H / 2), x0 + c, p.Y(H / 2));
    surface.Line(x0 + 3 * c, p.Y(H / 2), x0 + W - 1, p.Y(H / 2));
    surface.Line(x0 + c, p.Y(0), x0 + c, p.Y(H - 1));
    surface.Line(x0 + 3 * c, p.Y(0), x0 + 3 * c, p.Y(H - 1));
    surface.Line(x0 + W / 2, p.Y(0), x0 + W / 2, p.Y(r));
    surface.Line(x0 + W / 2, p.Y(3 * r), x0 + W / 2, p.Y(H - 1));
    if (surface.YAxisUp()) surface.SetPen(previous);

    cellLimit = p.sy * (H / 4 - 2);
    const int m = f / 3;
    const int y0 = H / 8 - 2;
    const ChartPoint offsets[12] = {
        {m + c, y0},              // Aries
        {m + W / 2, y0},          // Taurus
        {m + W - c, y0},          // Gemini
        {m + W - c, y0 + r},      // Cancer
        {m + W - c, y0 + H / 2},  // Leo
        {m + W - c, y0 + H - r},  // Virgo
        {m + W / 2, y0 + H - r},  // Libra
        {m + c, y0 + H - r},      // Scorpio
        {m, y0 + H - r},          // Sagittarius
        {m, y0 + H / 2},          // Capricorn
        {m, y0 + r},              // Aquarius
        {m, y0}};                 // Pisces
    for (size_t k = 0; k < 12; ++k) anchors[k] = ChartPoint{x0 + offsets[k].x, p.Y(offsets[k].y)};
}

void SouthChartDrawer::DrawBodies(DrawingSurface& surface, const ChartBox& box,
                                  const PositionSet& set, const char* format, bool withMinutes,
                                  bool enlarge) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    int f = drawing::RaiseFont(surface, fonts, enlarge);
    DrawFrame(surface, box, f);
    const PageBox p(surface, box);
    const int limit = std::abs(cellLimit);
    drawing::LabelColors colors(surface, set.color, Display().colors, set.status);
    for (int sign = 0; sign < 12; ++sign) {
        const int n = drawing::SignCellCount(set, sign);
        if (n <= 0) continue;
        const int step = limit < n * f ? limit / n : f;
        const ChartPoint anchor = anchors[static_cast<size_t>(sign)];
        const int firstTop = anchor.y - p.sy * ((n * step) / 2);
        const auto bodies = drawing::BodiesInSign(set, sign);
        for (size_t j = 0; j < bodies.size(); ++j) {
            const int b = bodies[j];
            drawing::DrawBodyLabel(surface, colors, set, b, anchor.x, firstTop + p.sy * static_cast<int>(j) * step, format, withMinutes);
        }
    }
    colors.Finish();
}


void SouthChartDrawer::DrawSignValues(DrawingSurface& surface, const ChartBox& box,
                                      const SignArray& values, int /*ascendantSign*/) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    int f = drawing::RaiseFont(surface, fonts, drawing::Enlarges(surface, viewMode));
    DrawFrame(surface, box, f);
    const PageBox p(surface, box);
    for (size_t i = 0; i < 12; ++i) {
        surface.Text(anchors[i].x + p.W / 12 + 12, anchors[i].y - p.sy * (f / 2),
                     std::to_string(values[i]));
    }
}

void SouthChartDrawer::DrawSignList(DrawingSurface& surface, const ChartBox& box,
                                    const ChartRecord& chart, const SignList& signs) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    int f = drawing::RaiseFont(surface, fonts, drawing::Enlarges(surface, Display().currentView));
    DrawFrame(surface, box, f);
    const PageBox p(surface, box);
    const int w = surface.MeasureText("MoR").width;
    const int limit = std::abs(cellLimit);
    for (int sign = 0; sign < 12; ++sign) {
        const auto bodies = drawing::ListedInSign(signs, sign);
        const int n = static_cast<int>(bodies.size());
        if (n == 0) continue;
        const int rows = (n + 1) / 2;
        const int h = limit < rows * f ? limit / rows : f;
        const ChartPoint anchor = anchors[static_cast<size_t>(sign)];
        const int firstTop = anchor.y - p.sy * ((rows * h) / 2);
        for (int j = 0; j < n; ++j) {
            int x = anchor.x + (j % 2) * w;
            if (j == n - 1 && n % 2 == 1) x = anchor.x + w / 2;
            const int b = bodies[static_cast<size_t>(j)];
            surface.Text(x, firstTop + p.sy * (j / 2) * h,
                         drawing::BodyLabel(b, chart.speeds[static_cast<size_t>(b)], chart.language));
        }
    }
}

}  // namespace vantaro
