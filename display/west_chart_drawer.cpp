#include "display/west_chart_drawer.h"

#include <cmath>
#include <string>

#include "display/drawer_support.h"

namespace vantaro {
namespace {

using drawing::PageBox;
using drawing::Trunc;

constexpr double kRadiansPerDegree = 3.1415926535 / 180;

// The point where the labels of each house 1..12 start, on the 155-unit grid.
struct GridPoint {
    int x;
    int y;
};
constexpr GridPoint kHouseAnchors[12] = {{14, 78},  {31, 104}, {58, 112}, {80, 112},
                                         {104, 102}, {116, 78}, {116, 56}, {104, 28},
                                         {80, 14},  {48, 14},  {31, 28},  {14, 56}};

ChartPoint HouseAnchor(const PageBox& p, int house) {
    const GridPoint g = kHouseAnchors[house];
    return ChartPoint{p.left + Trunc(g.x * (p.W / 155.0)), p.Y(Trunc(g.y * (p.H / 155.0)))};
}

// The twelve sign numbers on the ring of a wheel of diameter D, in a bold copy
// of the current font of height f: the Ascendant's sign at 165 degrees (just
// below the left-hand horizon), each further number 30 degrees on and one
// less, so that the houses run counter-clockwise.  Angles turn from the
// positive x axis towards the positive y axis.
// The enlarged chart draws the sign numbers in a font 3 higher than the saved
// one; returns the height the numbers and labels are spaced by.
int EnlargeFont(DrawingSurface& surface, const drawing::FontScope& fonts, bool enlarge) {
    if (!enlarge) return fonts.Saved().height;
    surface.SetFont(drawing::HigherFont(fonts.Saved(), 3));
    return fonts.Saved().height + 3;
}

void DrawSignNumbers(DrawingSurface& surface, const PageBox& p, int D, int f, int ascSign) {
    surface.SetFont(drawing::BoldFont(surface.GetFont()));
    const int R = D / 2 - f / 2;
    int angle = 165;
    for (int i = 0; i < 12; ++i) {
        const double theta = angle * kRadiansPerDegree;
        const int x = p.left + D / 2 + Trunc(R * std::cos(theta)) - f / 3;
        const int y = p.Y(D / 2 + Trunc(R * std::sin(theta)) - f / 2);
        surface.Text(x, y, std::to_string(drawing::Mod12(ascSign - i) + 1));
        angle += 30;
        if (angle > 360) angle -= 360;
    }
}

FontSpec LabelFont(const FontSpec& saved, bool enlarged) {
    return enlarged ? drawing::NormalFont(drawing::HigherFont(saved, 3)) : saved;
}

}  // namespace

void WestChartDrawer::DrawFrame(DrawingSurface& surface, const ChartBox& box, int f) {
    const PageBox p(surface, box);
    const int W = p.W;
    const int H = p.H;
    const int x0 = p.left;
    surface.Ellipse(x0, p.top, x0 + W, p.Y(H));
    surface.Ellipse(x0 + f, p.Y(f), x0 + W - f, p.Y(H - f));
    const int cx = x0 + W / 2;
    const int cy = p.Y(H / 2);
    const int radius = (W - 2 * f) / 2;
    for (int angle = 0; angle < 360; angle += 30) {
        const double theta = angle * kRadiansPerDegree;
        surface.Line(cx, cy, cx + Trunc(radius * std::cos(theta)),
                     cy + p.sy * Trunc(radius * std::sin(theta)));
    }
    // The hub: on the printed page it is inset by the ring width.
    if (surface.YAxisUp()) {
        surface.Ellipse(x0 + W / 3 + f, p.Y(H / 3 + f), x0 + W - W / 3 - f, p.Y(H - H / 3 - f));
    } else {
        surface.Ellipse(x0 + W / 3 - f, p.Y(H / 3 - f), x0 + W - W / 3 + f, p.Y(H - H / 3 + f));
    }
    cellLimit = p.sy * (H / 4 - f);
}

void WestChartDrawer::DrawBodies(DrawingSurface& surface, const ChartBox& box,
                                 const PositionSet& set, const char* format, bool withMinutes,
                                 bool enlarge) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    const int f0 = fonts.Saved().height;
    const int f = EnlargeFont(surface, fonts, enlarge);
    // The wheel keeps the ring of the unenlarged font.
    DrawFrame(surface, box, f0);
    const PageBox p(surface, box);
    DrawSignNumbers(surface, p, p.H, f, drawing::SignOf(set.positions[0]));
    surface.SetFont(LabelFont(fonts.Saved(), enlarge));

    const auto houses = drawing::BodiesByHouse(set);
    drawing::LabelColors colors(surface, set.color, Display().colors, set.status);
    for (int house = 0; house < 12; ++house) {
        const auto& bodies = houses[static_cast<size_t>(house)];
        const int n = static_cast<int>(bodies.size());
        if (n == 0) continue;
        const int step = n > 3 ? (4 * f) / n : f;
        const ChartPoint anchor = HouseAnchor(p, house);
        for (int j = 0; j < n; ++j) {
            const int b = bodies[static_cast<size_t>(j)];
            drawing::DrawBodyLabel(surface, colors, set, b, anchor.x, anchor.y + p.sy * j * step, format, withMinutes);
        }
    }
    colors.Finish();
}


void WestChartDrawer::DrawSignValues(DrawingSurface& surface, const ChartBox& box,
                                     const SignArray& values, int ascendantSign) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    const bool enlarge = drawing::Enlarges(surface, viewMode);
    const int f0 = fonts.Saved().height;
    const int f = EnlargeFont(surface, fonts, enlarge);
    DrawFrame(surface, box, f0);
    const PageBox p(surface, box);
    const int asc = drawing::Mod12(ascendantSign);
    DrawSignNumbers(surface, p, p.W, f, asc);
    surface.SetFont(LabelFont(fonts.Saved(), enlarge));
    for (int house = 0; house < 12; ++house) {
        const GridPoint g = kHouseAnchors[house];
        surface.Text(p.left + p.W / 16 + Trunc(g.x * (p.W / 155.0)),
                     p.Y(p.H / 16 + Trunc(g.y * (p.H / 155.0))),
                     std::to_string(values[static_cast<size_t>(drawing::Mod12(asc + house))]));
    }
}

void WestChartDrawer::DrawSignList(DrawingSurface& surface, const ChartBox& box,
                                   const ChartRecord& chart, const SignList& signs) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    const bool enlarge = drawing::Enlarges(surface, Display().currentView);
    int f = drawing::RaiseFont(surface, fonts, enlarge);
    DrawFrame(surface, box, f);
    const PageBox p(surface, box);
    const int asc = drawing::ListAscendant(signs, chart);
    DrawSignNumbers(surface, p, p.W, f, asc);
    surface.SetFont(LabelFont(fonts.Saved(), enlarge));
    for (int house = 0; house < 12; ++house) {
        const auto bodies = drawing::ListedInSign(signs, drawing::Mod12(asc + house));
        const int n = static_cast<int>(bodies.size());
        if (n == 0) continue;
        const int step = n > 3 ? (3 * f) / n : f;
        const ChartPoint anchor = HouseAnchor(p, house);
        for (int j = 0; j < n; ++j) {
            const int b = bodies[static_cast<size_t>(j)];
            surface.Text(anchor.x, anchor.y + p.sy * j * step,
                         drawing::BodyLabel(b, chart.speeds[static_cast<size_t>(b)], chart.language));
        }
    }
}

}  // namespace vantaro
