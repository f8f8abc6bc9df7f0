/*
 * Draws the South-style chart, whose twelve squares round a 4 x 4 frame are fixed signs, and fills
 * them with body degree labels, per-sign values or listed bodies. DrawFrame draws the lines and
 * stores the anchors by sign index and cellLimit on the drawer, so each label method calls it
 * before any layout. SignCell gives each sign's square in page terms for PlaceLabels. Each label
 * method draws with transparency on, through TransparentScope. Because the squares are fixed by
 * sign, no method here uses the ascendant.
 */
#include "display/south_chart_drawer.h"

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/drawer_support.h"
#include "display/surface/label_placer.h"

namespace vantaro {

using drawing::PageBox;

namespace {

// The column and row of each sign's square, Aries second from the left in
// the top row, the signs running clockwise round the frame.
constexpr int kColumn[12] = {1, 2, 3, 3, 3, 3, 2, 1, 0, 0, 0, 0};
// Index is the sign; e.g. sign 4 (Leo) is column 3, row 2, on the right side.
constexpr int kRow[12] = {0, 0, 0, 1, 2, 3, 3, 3, 3, 2, 1, 0};

// The square of a sign in page terms (y down), between the lines the frame
// draws: at a quarter, half and three quarters of the width and height.
drawing::LabelCell SignCell(const ChartBox& box, int sign) {
    const size_t s = static_cast<size_t>(sign);
    // The third edge is 3 * (size / 4), like the frame's 3 * c, and not 3 * size / 4; a width of
    // 302 gives edges 0, 75, 151, 225, 302.
    const auto edges = [](int size) { return std::array<int, 5>{0, size / 4, size / 2, 3 * (size / 4), size}; };
    const auto xs = edges(box.width);
    const auto ys = edges(box.height);
    const size_t column = static_cast<size_t>(kColumn[s]);
    const size_t row = static_cast<size_t>(kRow[s]);
    // Column and row index the left or top edge, and index + 1 gives the right or bottom edge, so
    // each square spans one grid step.
    return drawing::LabelCell::Box(box.left + xs[column], box.top + ys[row], box.left + xs[column + 1],
                                   box.top + ys[row + 1]);
}

}  // namespace

void SouthChartDrawer::DrawFrame(DrawingSurface& surface, const ChartBox& box, int f) {
    const PageBox p(surface, box);
    const int W = p.W;
    const int H = p.H;
    const int x0 = p.left;
    const int c = W / 4;
    const int r = H / 4;
    // On paper the frame is drawn with a heavy black pen.
    const Pen previous = surface.GetPen();
    // The heavy pen is used only when the surface's y axis points up; otherwise the current pen
    // stays in use.
    if (surface.YAxisUp()) surface.SetPen(Pen{PenStyle::kSolid, 3, kBlack});
    surface.Rectangle(x0, p.top, x0 + W, p.Y(H));
    surface.Line(x0, p.Y(r), x0 + W, p.Y(r));
    // The inner lines stop at W - 1 and H - 1, so they end inside the outer rectangle's last
    // pixel.
    surface.Line(x0, p.Y(3 * r), x0 + W - 1, p.Y(3 * r));
    // The half-height line is drawn only across the side columns, which leaves the centre 2 x 2
    // block open.
    surface.Line(x0, p.Y(H / 2), x0 + c, p.Y(H / 2));
    surface.Line(x0 + 3 * c, p.Y(H / 2), x0 + W - 1, p.Y(H / 2));
    surface.Line(x0 + c, p.Y(0), x0 + c, p.Y(H - 1));
    surface.Line(x0 + 3 * c, p.Y(0), x0 + 3 * c, p.Y(H - 1));
    // The half-width line is drawn only in the top and bottom rows.
    surface.Line(x0 + W / 2, p.Y(0), x0 + W / 2, p.Y(r));
    surface.Line(x0 + W / 2, p.Y(3 * r), x0 + W / 2, p.Y(H - 1));
    // The saved pen is restored under the same condition it was replaced.
    if (surface.YAxisUp()) surface.SetPen(previous);

    // Each square's stack may fill its height less 2; with H 320 that is 78, carried with p.sy's
    // sign.
    cellLimit = p.sy * (H / 4 - 2);
    // Labels start a third of a line in from the square's left line.
    const int m = f / 3;
    // Anchors sit about halfway down a row; with H 320, y0 is 38 and r is 80, so Leo's anchor is
    // at 38 + 160 = 198.
    const int y0 = H / 8 - 2;
    const ChartPoint offsets[12] = {{m + c, y0},              // Aries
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

void SouthChartDrawer::DrawBodies(DrawingSurface& surface, const ChartBox& box, const PositionSet& set,
                                  const char* format, bool withMinutes, bool enlarge) {
    drawing::FontScope fonts(surface);
    // Labels are drawn with transparency on here, unlike the North drawer.
    drawing::TransparentScope transparent(surface);
    int f = drawing::RaiseFont(surface, fonts, enlarge);
    DrawFrame(surface, box, f);
    const PageBox p(surface, box);
    const int limit = std::abs(cellLimit);
    const int gap = drawing::LabelGap(surface);
    const FontSpec labelFont = surface.GetFont();
    drawing::LabelColors colors(surface, set.color, Display().colors, set.status);
    for (int sign = 0; sign < 12; ++sign) {
        const int n = drawing::SignCellCount(set, sign);
        if (n <= 0) continue;
        // The step shrinks when n lines overflow the limit; with limit 78, n 6 and f 16 (96 > 78)
        // it becomes 13.
        const int step = limit < n * f ? limit / n : f;
        const ChartPoint anchor = anchors[static_cast<size_t>(sign)];
        // The stack is centred on the anchor, using the step actually applied.
        const int firstTop = anchor.y - p.sy * ((n * step) / 2);
        const auto bodies = drawing::BodiesInSign(set, sign);
        // The style's stack from the anchor, kept where it reads clearly.
        drawing::LabelPlan plan;
        plan.left = anchor.x;
        plan.centreY = p.sy * anchor.y;
        plan.regularHeight = fonts.Saved().height;
        std::vector<std::string> texts;
        for (size_t j = 0; j < bodies.size(); ++j) {
            const size_t b = static_cast<size_t>(bodies[j]);
            texts.push_back(
                drawing::DegreeLabel(bodies[j], set.positions[b], set.speeds[b], set.language, format, withMinutes));
            plan.shortTexts.push_back(drawing::BodyLabel(bodies[j], set.speeds[b], set.language));
            plan.preferred.push_back(ChartPoint{anchor.x, p.sy * (firstTop + p.sy * static_cast<int>(j) * step)});
        }
        // The sign's own marks, kept on the drawer, act as obstacles for its labels.
        plan.obstacles = signMarks[static_cast<size_t>(sign)];
        drawing::DrawPlacedLabels(surface, p.sy,
                                  drawing::PlaceLabels(surface, labelFont, texts, SignCell(box, sign), plan, gap),
                                  [&](size_t j) { colors.Before(bodies[j]); });
    }
    colors.Finish();
}


void SouthChartDrawer::DrawSignValues(DrawingSurface& surface, const ChartBox& box, const SignArray& values,
                                      int /*ascendantSign*/) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    int f = drawing::RaiseFont(surface, fonts, drawing::Enlarges(surface, viewMode));
    DrawFrame(surface, box, f);
    const PageBox p(surface, box);
    const int gap = drawing::LabelGap(surface);
    for (size_t i = 0; i < 12; ++i) {
        const std::vector<std::string> texts{std::to_string(values[i])};
        drawing::LabelPlan plan;
        // The value stands a twelfth of the width plus 12 pixels right of the anchor.
        plan.left = anchors[i].x + p.W / 12 + 12;
        plan.centreY = p.sy * anchors[i].y;
        plan.regularHeight = fonts.Saved().height;
        plan.preferred = {ChartPoint{plan.left, p.sy * (anchors[i].y - p.sy * (f / 2))}};
        drawing::DrawPlacedLabels(
            surface, p.sy,
            drawing::PlaceLabels(surface, surface.GetFont(), texts, SignCell(box, static_cast<int>(i)), plan, gap));
    }
}

void SouthChartDrawer::DrawSignList(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart,
                                    const SignList& signs) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    int f = drawing::RaiseFont(surface, fonts, drawing::Enlarges(surface, Display().page));
    DrawFrame(surface, box, f);
    const PageBox p(surface, box);
    const int w = surface.MeasureText("MoR").width;
    const int limit = std::abs(cellLimit);
    const int gap = drawing::LabelGap(surface);
    for (int sign = 0; sign < 12; ++sign) {
        const auto bodies = drawing::ListedInSign(signs, sign);
        const int n = static_cast<int>(bodies.size());
        if (n == 0) continue;
        // The style's rows: pairs of labels from the anchor, an odd last one
        // half a label in.
        const int rows = (n + 1) / 2;
        // With limit 78, 3 rows and f 30 (90 > 78), each row gets 26.
        const int h = limit < rows * f ? limit / rows : f;
        const ChartPoint anchor = anchors[static_cast<size_t>(sign)];
        const int firstTop = anchor.y - p.sy * ((rows * h) / 2);
        drawing::LabelPlan plan;
        plan.left = anchor.x;
        plan.centreY = p.sy * anchor.y;
        plan.perRow = 2;
        plan.regularHeight = fonts.Saved().height;
        std::vector<std::string> texts;
        for (int j = 0; j < n; ++j) {
            // A pair's second label starts one "MoR" width right of the first.
            int x = anchor.x + (j % 2) * w;
            // An odd last label is moved half a label width right, so it sits under the middle of
            // the pair above.
            if (j == n - 1 && n % 2 == 1) x = anchor.x + w / 2;
            const int b = bodies[static_cast<size_t>(j)];
            texts.push_back(drawing::BodyLabel(b, chart.speeds[static_cast<size_t>(b)], chart.language));
            plan.preferred.push_back(ChartPoint{x, p.sy * (firstTop + p.sy * (j / 2) * h)});
        }
        drawing::DrawPlacedLabels(
            surface, p.sy, drawing::PlaceLabels(surface, surface.GetFont(), texts, SignCell(box, sign), plan, gap));
    }
}

}  // namespace vantaro
