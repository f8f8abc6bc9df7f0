/*
 * Draws the East style chart. The box is split into fifths: four rectangular side cells, four
 * pairs of corner triangles split by the diagonals, and rectangles for signs 0, 3, 6 and 9. Each
 * label operation first calls DrawFrame to set cellLimit and the anchors of one of two layouts. It
 * then builds, for each sign, the label texts and the positions the style would use. These go to
 * PlaceLabels together with the sign's polygon from EastCell, which moves or shrinks them to fit.
 * DrawPlacedLabels then draws them, converting page y back with sy.
 */
#include "display/east_chart_drawer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/drawer_support.h"
#include "display/surface/label_placer.h"

namespace vantaro {
namespace {

using drawing::PageBox;
using drawing::Trunc;

constexpr int kCancer = 3;
constexpr int kCapricorn = 9;

// Cancer and Capricorn stack four labels, then start a second column.
constexpr int kFirstColumnLabels = 4;

// The line step of a sign cell holding n labels (L = the cell limit, f the
// font height): the middle cells of the top and bottom rows have twice the
// room of the corner triangles; the middle cells of the sides keep the full
// step, with a second column, except for nine bodies.
int LineStep(int sign, int n, int L, int f) {
    // For example, with L = 40 and f = 14: three labels in sign 0 get min(14, 26) = 14, four in
    // sign 2 get min(14, 10) = 10, and nine in Cancer get 40/5 = 8.
    switch (sign) {
        case 0:
        case 6: return std::min(f, 2 * L / n);
        case kCancer:
        case kCapricorn: return n == 9 ? L / 5 : f;
        default: return std::min(f, L / n);
    }
}

// Labels start a little right of the cell's anchor, except in Taurus, Virgo,
// Sagittarius and Aquarius, which start at the anchor itself.
int FirstXOffset(int sign, double u) {
    switch (sign) {
        case 1:
        case 5:
        case 8:
        case 10: return 0;
        // u is the box width over 224, so this offset is about 1% of the width, truncated.
        default: return Trunc(2 * u);
    }
}

// The cell of a sign in page terms (y down the page from the box's top, also
// on the printed page): the middle cells are rectangles, the corner cells
// the triangles on either side of a corner's diagonal.  The corners are the
// frame's own line ends.
drawing::LabelCell EastCell(const ChartBox& box, int sign) {
    const double l = box.left;
    const double t = box.top;
    const double W = box.width;
    const double H = box.height;
    // Two fifths of the box, each fifth a whole pixel.
    const int fifthW = box.width / 5;
    const int fifthH = box.height / 5;
    const double P2 = 2 * fifthW;
    const double Q2 = 2 * fifthH;
    using Pt = drawing::PagePoint;
    std::vector<Pt> polygon;
    // Corners are listed in turn around each polygon. Cases 1 and 2, 4 and 5, 7 and 8, and 10 and
    // 11 are the two triangles of one corner square, split along the frame's diagonal.
    switch (sign) {
        case 0: polygon = {Pt{l + P2, t}, Pt{l + W - P2, t}, Pt{l + W - P2, t + Q2}, Pt{l + P2, t + Q2}}; break;
        case 1: polygon = {Pt{l, t}, Pt{l + P2, t}, Pt{l + P2, t + Q2}}; break;
        case 2: polygon = {Pt{l, t}, Pt{l + P2, t + Q2}, Pt{l, t + Q2}}; break;
        case 3: polygon = {Pt{l, t + Q2}, Pt{l + P2, t + Q2}, Pt{l + P2, t + H - Q2}, Pt{l, t + H - Q2}}; break;
        case 4: polygon = {Pt{l, t + H - Q2}, Pt{l + P2, t + H - Q2}, Pt{l, t + H}}; break;
        case 5: polygon = {Pt{l + P2, t + H - Q2}, Pt{l + P2, t + H}, Pt{l, t + H}}; break;
        case 6:
            polygon = {Pt{l + P2, t + H - Q2}, Pt{l + W - P2, t + H - Q2}, Pt{l + W - P2, t + H}, Pt{l + P2, t + H}};
            break;
        case 7: polygon = {Pt{l + W - P2, t + H - Q2}, Pt{l + W, t + H}, Pt{l + W - P2, t + H}}; break;
        case 8: polygon = {Pt{l + W - P2, t + H - Q2}, Pt{l + W, t + H - Q2}, Pt{l + W, t + H}}; break;
        case 9:
            polygon = {Pt{l + W - P2, t + Q2}, Pt{l + W, t + Q2}, Pt{l + W, t + H - Q2}, Pt{l + W - P2, t + H - Q2}};
            break;
        case 10: polygon = {Pt{l + W, t}, Pt{l + W, t + Q2}, Pt{l + W - P2, t + Q2}}; break;
        default: polygon = {Pt{l + W - P2, t}, Pt{l + W, t}, Pt{l + W - P2, t + Q2}}; break;
    }
    return drawing::LabelCell(std::move(polygon));
}

}  // namespace

// The frame is an outer rectangle, two vertical and two horizontal lines at two fifths from each
// edge, and four diagonals from the box corners to the inner square's corners. Each y goes through
// p.Y, so the picture looks the same on a y-up surface.
void EastChartDrawer::DrawFrame(DrawingSurface& surface, const ChartBox& box, int layout) {
    const PageBox p(surface, box);
    const int W = p.W;
    const int H = p.H;
    const int x0 = p.left;
    const int P = W / 5;
    const int Q = H / 5;
    surface.Rectangle(x0, p.top, x0 + W, p.Y(H));
    surface.Line(x0 + 2 * P, p.Y(0), x0 + 2 * P, p.Y(H));
    surface.Line(x0 + W - 2 * P, p.Y(0), x0 + W - 2 * P, p.Y(H));
    surface.Line(x0, p.Y(2 * Q), x0 + W, p.Y(2 * Q));
    surface.Line(x0, p.Y(H - 2 * Q), x0 + W, p.Y(H - 2 * Q));
    surface.Line(x0, p.Y(0), x0 + 2 * P, p.Y(2 * Q));
    surface.Line(x0, p.Y(H), x0 + 2 * P, p.Y(H - 2 * Q));
    surface.Line(x0 + W, p.Y(0), x0 + W - 2 * P, p.Y(2 * Q));
    surface.Line(x0 + W - 2 * P, p.Y(H - 2 * Q), x0 + W, p.Y(H));

    // The limit carries sy, so callers that want a magnitude take its absolute value.
    cellLimit = p.sy * (H / 5);
    // The value layout puts anchors near the cell centres on a sixths grid, for example sign 0 at
    // (W/2, H/6), so that one number sits inside its cell.
    if (layout == kEastValueLayout) {
        const int s = W / 6;
        const int t = H / 6;
        const ChartPoint offsets[12] = {{W / 2, t},         {2 * s, t},     {s, 2 * t},     {s, H / 2},
                                        {s, H - 2 * t},     {2 * s, H - t}, {W / 2, H - t}, {W - 2 * s, H - t},
                                        {W - s, H - 2 * t}, {W - s, H / 2}, {W - s, 2 * t}, {W - 2 * s, t}};
        for (size_t k = 0; k < 12; ++k) anchors[k] = ChartPoint{x0 + offsets[k].x, p.Y(offsets[k].y)};
    } else {
        // The label layout puts each anchor on a cell corner, from which labels run down and
        // right.
        const ChartPoint offsets[12] = {{2 * P, 0},
                                        {P, 0},
                                        {0, Q},
                                        {0, 2 * Q},
                                        {0, H - 2 * Q},
                                        {P, H - Q},
                                        {2 * P, H - 2 * Q},
                                        {W - 2 * P, H - Q},
                                        {W - P, H - 2 * Q},
                                        {W - 2 * P, 2 * Q},
                                        {W - P, Q},
                                        {W - 2 * P, 0}};
        for (size_t k = 0; k < 12; ++k) anchors[k] = ChartPoint{x0 + offsets[k].x, p.Y(offsets[k].y)};
    }
}

void EastChartDrawer::DrawBodies(DrawingSurface& surface, const ChartBox& box, const PositionSet& set,
                                 const char* format, bool withMinutes, bool enlarge) {
    // The FontScope must come first so the raised font is undone when the function returns. f is
    // the enlarged height used for line steps.
    drawing::FontScope fonts(surface);
    int f = drawing::RaiseFont(surface, fonts, enlarge);
    DrawFrame(surface, box, kEastLabelLayout);
    const PageBox p(surface, box);
    const double u = p.W / 224.0;
    const int limit = std::abs(cellLimit);
    const int gap = drawing::LabelGap(surface);
    drawing::LabelColors colors(surface, set.color, Display().colors, set.status);
    for (int sign = 0; sign < 12; ++sign) {
        const int n = drawing::SignCellCount(set, sign);
        if (n <= 0) continue;
        const int step = LineStep(sign, n, limit, f);
        const ChartPoint anchor = anchors[static_cast<size_t>(sign)];
        // Labels start 2u below the anchor, measured in the surface's own y direction.
        const int firstTop = anchor.y + p.sy * Trunc(2 * u);
        const int left = anchor.x + FirstXOffset(sign, u);
        const auto bodies = drawing::BodiesInSign(set, sign);
        std::vector<std::string> texts;
        std::vector<ChartPoint> original;
        std::vector<std::string> shortTexts;
        for (int j = 0; j < static_cast<int>(bodies.size()); ++j) {
            int x = left;
            int y = firstTop + p.sy * j * step;
            // Labels past the fourth in Cancer or Capricorn start a second column 48 units right.
            // That column begins again at the anchor's y, without the 2u offset.
            if ((sign == kCancer || sign == kCapricorn) && j >= kFirstColumnLabels) {
                x = anchor.x + 48;
                y = anchor.y + p.sy * (j - kFirstColumnLabels) * step;
            }
            const size_t b = static_cast<size_t>(bodies[static_cast<size_t>(j)]);
            texts.push_back(drawing::DegreeLabel(bodies[static_cast<size_t>(j)], set.positions[b], set.speeds[b],
                                                 set.language, format, withMinutes));
            shortTexts.push_back(drawing::BodyLabel(bodies[static_cast<size_t>(j)], set.speeds[b], set.language));
            // Multiplying by sy turns surface y back into page y, which is the form PlaceLabels
            // expects.
            original.push_back(ChartPoint{x, p.sy * y});
        }
        // The style's own positions are kept when they fit. regularHeight is the font height
        // before RaiseFont, so the shrink limit ignores the enlargement.
        drawing::LabelPlan plan = drawing::LabelPlan::Nearest(original);
        plan.shortTexts = std::move(shortTexts);
        plan.regularHeight = fonts.Saved().height;
        const drawing::PlacedLabels placed = drawing::PlaceLabels(surface, surface.GetFont(), texts,
                                                                  EastCell(box, sign), plan, gap);
        // The callback sets each label's colour from its body index just before it is drawn.
        // Finish then restores black once, after every sign.
        drawing::DrawPlacedLabels(surface, p.sy, placed, [&](size_t j) { colors.Before(bodies[j]); });
    }
    colors.Finish();
}


void EastChartDrawer::DrawSignValues(DrawingSurface& surface, const ChartBox& box, const SignArray& values,
                                     int /*ascendantSign*/) {
    drawing::FontScope fonts(surface);
    int f = drawing::RaiseFont(surface, fonts, drawing::Enlarges(surface, viewMode));
    DrawFrame(surface, box, kEastValueLayout);
    const PageBox p(surface, box);
    const double u = p.W / 224.0;
    const int gap = drawing::LabelGap(surface);
    for (size_t i = 0; i < 12; ++i) {
        // The half-font term keeps its sign on the printed page.
        const std::string text = std::to_string(values[i]);
        // The number sits below the anchor by half the font, then moves back up by 8u in the
        // surface's direction.
        const ChartPoint at{anchors[i].x, anchors[i].y + f / 2 - p.sy * Trunc(8 * u)};
        const std::vector<std::string> texts{text};
        drawing::DrawPlacedLabels(
            surface, p.sy,
            drawing::PlaceLabels(surface, surface.GetFont(), texts, EastCell(box, static_cast<int>(i)),
                                 drawing::LabelPlan::Nearest({ChartPoint{at.x, p.sy * at.y}}), gap));
    }
}

void EastChartDrawer::DrawSignList(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart,
                                   const SignList& signs) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    int f = drawing::RaiseFont(surface, fonts, drawing::Enlarges(surface, Display().page));
    DrawFrame(surface, box, kEastLabelLayout);
    const PageBox p(surface, box);
    const double u = p.W / 224.0;
    const int limit = std::abs(cellLimit);
    const int gap = drawing::LabelGap(surface);
    const int asc = drawing::ListAscendant(signs, chart);
    // Counts are kept by house from the list's Ascendant and read back at Mod12(sign - asc). So n
    // is the number of listed bodies in the sign, and only its nonzero value matters to LineStep.
    SignArray counts{};
    for (int b = 0; b < 10; ++b) {
        if (drawing::Listed(signs, b)) {
            ++counts[static_cast<size_t>(drawing::Mod12(signs[static_cast<size_t>(b)] - asc))];
        }
    }
    for (int sign = 0; sign < 12; ++sign) {
        const int n = counts[static_cast<size_t>(drawing::Mod12(sign - asc))];
        if (n <= 0) continue;
        const int step = LineStep(sign, n, limit, f);
        const ChartPoint anchor = anchors[static_cast<size_t>(sign)];
        const int left = anchor.x + FirstXOffset(sign, u);
        // Bodies in the order of the natal longitudes.
        std::vector<std::string> texts;
        std::vector<ChartPoint> original;
        // Bodies follow chart.sortedBodies, not increasing index. A listed body missing from that
        // order gets no label, even though it adds to n.
        for (int b : chart.sortedBodies) {
            if (b < 0 || b > 9 || !drawing::Listed(signs, b) || signs[static_cast<size_t>(b)] != sign) {
                continue;
            }
            const int j = static_cast<int>(texts.size());
            int x = left;
            int y = anchor.y + p.sy * j * step;
            if ((sign == kCancer || sign == kCapricorn) && j >= kFirstColumnLabels) {
                x = anchor.x + 30;
                y = anchor.y + p.sy * (j - kFirstColumnLabels) * step;
            }
            texts.push_back(drawing::BodyLabel(b, chart.speeds[static_cast<size_t>(b)], chart.language));
            original.push_back(ChartPoint{x, p.sy * y});
        }
        // The cell is skipped when no body in the order matched, so PlaceLabels is never given an
        // empty list.
        if (texts.empty()) continue;
        drawing::DrawPlacedLabels(surface, p.sy,
                                  drawing::PlaceLabels(surface, surface.GetFont(), texts, EastCell(box, sign),
                                                       drawing::LabelPlan::Nearest(original), gap));
    }
}

}  // namespace vantaro
