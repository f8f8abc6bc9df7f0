/*
 * Draws the North-style square chart, whose twelve cells are fixed houses, and fills them with
 * body degree labels, per-sign values or listed bodies. Each of the three label methods calls
 * DrawFrame before placing anything, because DrawFrame stores the per-house anchors and cellLimit
 * that the layout then reads. DrawSignNumbers next writes each house's sign number in bold and
 * returns the boxes it covered. Every caller passes those boxes as obstacles, so the labels it
 * places through PlaceLabels keep clear of the numbers. The caller then sets the label font over
 * the bold one.
 */
#include "display/north_chart_drawer.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "display/drawer_support.h"
#include "display/surface/label_placer.h"

namespace vantaro {
namespace {

using drawing::PageBox;
using drawing::Trunc;

// Most labels a house holds at the full line step; more are squeezed.
constexpr int kCapacity[12] = {6, 3, 4, 4, 4, 3, 4, 3, 4, 4, 4, 3};

// Where the sign number of each house stands: table A on the 224-unit grid
// for the position charts, table B on the 155-unit grid for the sign values
// and sign lists.
struct GridPoint {
    int x;
    int y;
};
// Grid A points are shifted by 8 and 16 units before scaling in DrawSignNumbers; grid B points are
// scaled as they stand.
constexpr GridPoint kNumbersA[12] = {{72, 66},  {20, 16},   {10, 24},   {16, 122},  {10, 138}, {20, 228},
                                     {72, 178}, {132, 228}, {184, 178}, {132, 122}, {184, 66}, {132, 16}};
constexpr GridPoint kNumbersB[12] = {{46, 32},  {13, 1},   {2, 12},    {8, 70},  {2, 88},   {13, 142},
                                     {46, 110}, {90, 142}, {124, 110}, {88, 70}, {124, 34}, {90, 1}};

// Picks which table and which unit grid DrawSignNumbers scales by.
enum class NumberGrid { kA, kB };

// The twelve houses in page terms (y down), house 1 the top diamond, then
// counter-clockwise: the triangles and diamonds between the frame, the
// diagonals and the diamond.
std::vector<drawing::LabelCell> HouseCells(const ChartBox& box) {
    using C = drawing::PagePoint;
    const double l = box.left;
    const double t = box.top;
    const double w = box.width;
    const double h = box.height;
    // The diamond's corners where the frame draws them, at the halves
    // rounded down.
    const int halfW = box.width / 2;
    // Integer halving keeps these corners on the same points the frame's W / 2 and H / 2 lines
    // reach; a width of 301 gives 150, not 150.5.
    const int halfH = box.height / 2;
    const double hw = halfW;
    const double hh = halfH;
    const C tl{l, t}, tr{l + w, t}, br{l + w, t + h}, bl{l, t + h};
    const C top{l + hw, t}, right{l + w, t + hh}, bottom{l + hw, t + h}, left{l, t + hh};
    const C centre{l + hw, t + hh};
    // The quarter points are where each diagonal crosses the diamond's sides; they stay in double,
    // so the cells follow the drawn lines without further rounding.
    const C ul{l + w / 4, t + h / 4}, ur{l + 3 * w / 4, t + h / 4};
    const C ll{l + w / 4, t + 3 * h / 4}, lr{l + 3 * w / 4, t + 3 * h / 4};
    return {drawing::LabelCell({top, ur, centre, ul}),    drawing::LabelCell({tl, top, ul}),
            drawing::LabelCell({tl, ul, left}),           drawing::LabelCell({left, ul, centre, ll}),
            drawing::LabelCell({left, ll, bl}),           drawing::LabelCell({bl, ll, bottom}),
            drawing::LabelCell({bottom, ll, centre, lr}), drawing::LabelCell({bottom, lr, br}),
            drawing::LabelCell({br, lr, right}),          drawing::LabelCell({right, lr, centre, ur}),
            drawing::LabelCell({right, ur, tr}),          drawing::LabelCell({tr, ur, top})};
}

// The sign numbers of the twelve houses, house 1 showing the Ascendant's sign,
// in a bold copy of the current font, each inside its house clear of its
// lines; returns the boxes they cover (page terms).
std::vector<PageRect> DrawSignNumbers(DrawingSurface& surface, const PageBox& p, const ChartBox& box, int ascSign,
                                      NumberGrid grid) {
    // This leaves the surface in the bold font; each caller sets its label font afterwards, so the
    // numbers must be drawn before the labels.
    surface.SetFont(drawing::BoldFont(surface.GetFont()));
    const auto cells = HouseCells(box);
    const int gap = drawing::LabelGap(surface);
    std::vector<PageRect> boxes;
    for (size_t k = 0; k < 12; ++k) {
        // House k shows the sign ascSign + k, wrapped by Mod12 and shown from 1; with ascSign 3,
        // house 1 (k 0) reads "4".
        const std::string number = std::to_string(drawing::Mod12(ascSign + static_cast<int>(k)) + 1);
        int x = 0;
        int y = 0;
        if (grid == NumberGrid::kA) {
            // With p.W 448 the unit is 2, so house 1's (72, 66) becomes x = left + 128 and a page
            // offset of 100 down, before p.Y maps it to the surface.
            x = p.left + Trunc((kNumbersA[k].x - 8) * (p.W / 224.0));
            y = p.Y(Trunc((kNumbersA[k].y - 16) * (p.H / 224.0)));
        } else {
            // With p.W 310 the unit is 2, so house 1's (46, 32) becomes x = left + 92 and 64 down.
            x = p.left + Trunc(kNumbersB[k].x * (p.W / 155.0));
            y = p.Y(Trunc(kNumbersB[k].y * (p.H / 155.0)));
        }
        const TextExtent e = surface.MeasureText(number);
        drawing::LabelPlan plan;
        // Multiplying by p.sy turns the surface y back into page terms, the terms the cells and
        // plans use.
        plan.preferred = {ChartPoint{x, p.sy * y}};
        plan.left = x;
        // The centre sits half the text's height below the preferred top.
        plan.centreY = p.sy * y + e.height / 2;
        const std::vector<std::string> texts{number};
        // Placing inside the house's own cell keeps the number clear of that house's lines.
        const auto placed = drawing::PlaceLabels(surface, surface.GetFont(), texts, cells[k], plan, gap);
        drawing::DrawPlacedLabels(surface, p.sy, placed);
        // The covered boxes from all twelve houses are gathered into one list, which the callers
        // hand on as obstacles.
        boxes.insert(boxes.end(), placed.boxes.begin(), placed.boxes.end());
    }
    return boxes;
}

// The font of the body labels: the enlarged font in normal weight, or the
// font the operation started with.
FontSpec LabelFont(const FontSpec& saved, bool enlarged, int extra) {
    // `extra` is the height step the caller adds when enlarging: 3 for bodies and sign values, 2
    // for sign lists.
    return enlarged ? drawing::NormalFont(drawing::HigherFont(saved, extra)) : saved;
}

}  // namespace

// `f` is the label line height; it only affects cellLimit, while the lines and anchors depend on
// the box alone.
void NorthChartDrawer::DrawFrame(DrawingSurface& surface, const ChartBox& box, int f) {
    const PageBox p(surface, box);
    const int W = p.W;
    const int H = p.H;
    const int x0 = p.left;
    surface.Rectangle(x0, p.top, x0 + W, p.Y(H));
    // The diamond through the midpoints of the sides, as one closed line
    // whose corners lie on the frame.
    surface.Line(x0 + W / 2, p.Y(0), x0 + W, p.Y(H / 2));
    surface.Line(x0 + W, p.Y(H / 2), x0 + W / 2, p.Y(H));
    surface.Line(x0 + W / 2, p.Y(H), x0, p.Y(H / 2));
    surface.Line(x0, p.Y(H / 2), x0 + W / 2, p.Y(0));
    // The two diagonals run corner to corner and cross at the diamond's centre.
    surface.Line(x0, p.Y(0), x0 + W, p.Y(H));
    surface.Line(x0, p.Y(H), x0 + W, p.Y(0));

    // cellLimit is the height a house's stack may fill, carried with p.sy's sign; with H 300 and f
    // 14 it is 100 - 28 = 72, and readers take its absolute value.
    cellLimit = p.sy * (H / 3 - 2 * f);
    // Offsets are page offsets in house order, matching HouseCells; house 1 sits at the centre of
    // the top diamond.
    const ChartPoint offsets[12] = {{W / 2, H / 4},     {W / 4, H / 12},        {W / 10, H / 4},
                                    {W / 4, H / 2},     {W / 10, H - H / 4},    {W / 4, H - H / 8},
                                    {W / 2, H - H / 4}, {W - W / 4, H - H / 8}, {W - W / 12, H - H / 4},
                                    {W - W / 4, H / 2}, {W - W / 12, H / 4},    {W - W / 4, H / 12}};
    // p.Y maps each page offset to the surface's y direction, so the anchors are in surface terms.
    for (size_t k = 0; k < 12; ++k) anchors[k] = ChartPoint{x0 + offsets[k].x, p.Y(offsets[k].y)};
}

void NorthChartDrawer::DrawBodies(DrawingSurface& surface, const ChartBox& box, const PositionSet& set,
                                  const char* format, bool withMinutes, bool enlarge) {
    drawing::FontScope fonts(surface);
    // RaiseFont returns the line step `f`, which is passed on to DrawFrame and used for the
    // stacking below.
    int f = drawing::RaiseFont(surface, fonts, enlarge);
    DrawFrame(surface, box, f);
    const PageBox p(surface, box);
    // House 1 shows the sign of positions[0], so every other house number follows from it.
    const auto numbers = DrawSignNumbers(surface, p, box, drawing::SignOf(set.positions[0]), NumberGrid::kA);
    const FontSpec labelFont = LabelFont(fonts.Saved(), enlarge, 3);
    // Switching to the label font here undoes the bold font the numbers left behind.
    surface.SetFont(labelFont);

    const double u = p.W / 224.0;
    const auto cells = HouseCells(box);
    const int gap = drawing::LabelGap(surface);
    const auto houses = drawing::BodiesByHouse(set);
    drawing::LabelColors colors(surface, set.color, Display().colors, set.status);
    for (size_t k = 0; k < 12; ++k) {
        const auto& bodies = houses[k];
        const int n = static_cast<int>(bodies.size());
        if (n == 0) continue;
        // The style's stack: a line per label from the house's left edge,
        // squeezed past the house's capacity; kept where it reads clearly.
        const int C = kCapacity[k];
        int step = f;
        int firstTop = anchors[k].y - p.sy * ((n * f) / 2);
        if (n > C) {
            step = (C * f) / n;
            firstTop = anchors[k].y - p.sy * ((C * f) / 2);
        }
        drawing::LabelPlan plan;
        // The labels start 20 grid units left of the anchor, moved 8 pixels back to the right.
        plan.left = anchors[k].x - Trunc(20 * u) + 8;
        plan.centreX = anchors[k].x;
        plan.centreY = p.sy * anchors[k].y;
        plan.regularHeight = fonts.Saved().height;
        std::vector<std::string> texts;
        for (int j = 0; j < n; ++j) {
            const size_t b = static_cast<size_t>(bodies[static_cast<size_t>(j)]);
            texts.push_back(drawing::DegreeLabel(bodies[static_cast<size_t>(j)], set.positions[b], set.speeds[b],
                                                 set.language, format, withMinutes));
            plan.shortTexts.push_back(drawing::BodyLabel(bodies[static_cast<size_t>(j)], set.speeds[b], set.language));
            // The step is applied in the surface's y direction and the sum converted to page
            // terms, matching plan.centreY.
            plan.preferred.push_back(ChartPoint{plan.left, p.sy * (firstTop + p.sy * j * step)});
        }
        // The sign numbers' boxes keep these labels from covering them.
        plan.obstacles = numbers;
        const auto placed = drawing::PlaceLabels(surface, labelFont, texts, cells[k], plan, gap);
        // The colour is set before each label by that label's body, so index j must line up with
        // bodies.
        drawing::DrawPlacedLabels(surface, p.sy, placed, [&](size_t j) { colors.Before(bodies[j]); });
    }
    // Finish runs once, after every house is drawn.
    colors.Finish();
}


void NorthChartDrawer::DrawSignValues(DrawingSurface& surface, const ChartBox& box, const SignArray& values,
                                      int ascendantSign) {
    drawing::FontScope fonts(surface);
    // Here enlargement follows the drawer's viewMode; DrawSignList uses Display().page instead.
    const bool enlarge = drawing::Enlarges(surface, viewMode);
    int f = drawing::RaiseFont(surface, fonts, enlarge);
    DrawFrame(surface, box, f);
    const PageBox p(surface, box);
    const int asc = drawing::Mod12(ascendantSign);
    const auto numbers = DrawSignNumbers(surface, p, box, asc, NumberGrid::kB);
    const FontSpec labelFont = LabelFont(fonts.Saved(), enlarge, 3);
    surface.SetFont(labelFont);
    const auto cells = HouseCells(box);
    const int gap = drawing::LabelGap(surface);
    for (size_t k = 0; k < 12; ++k) {
        // House k shows the value of sign asc + k, wrapped; with asc 3, house 1 shows values[3].
        const std::string text = std::to_string(values[static_cast<size_t>(drawing::Mod12(asc + static_cast<int>(k)))]);
        const int width = surface.MeasureText(text).width;
        drawing::LabelPlan plan;
        // Subtracting half the measured width centres the value on the anchor.
        plan.left = anchors[k].x - width / 2;
        plan.centreX = anchors[k].x;
        plan.centreY = p.sy * anchors[k].y;
        plan.regularHeight = fonts.Saved().height;
        // The preferred top lies half a line above the anchor, so the line straddles it.
        plan.preferred = {ChartPoint{plan.left, p.sy * (anchors[k].y - p.sy * (f / 2))}};
        const std::vector<std::string> texts{text};
        plan.obstacles = numbers;
        drawing::DrawPlacedLabels(surface, p.sy, drawing::PlaceLabels(surface, labelFont, texts, cells[k], plan, gap));
    }
}

void NorthChartDrawer::DrawSignList(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart,
                                    const SignList& signs) {
    drawing::FontScope fonts(surface);
    const bool enlarge = drawing::Enlarges(surface, Display().page);
    int f = fonts.Saved().height;
    if (enlarge) {
        // This enlarges by 2 directly instead of through RaiseFont, and adds the same 2 to `f`.
        surface.SetFont(drawing::HigherFont(fonts.Saved(), 2));
        f += 2;
    }
    DrawFrame(surface, box, f);
    const PageBox p(surface, box);
    const int asc = drawing::ListAscendant(signs, chart);
    const auto numbers = DrawSignNumbers(surface, p, box, asc, NumberGrid::kB);
    const FontSpec labelFont = LabelFont(fonts.Saved(), enlarge, 2);
    surface.SetFont(labelFont);

    const double U = p.W / 155.0;
    // The width of "MoR" serves as the width of one body label when spacing pairs.
    const int w = surface.MeasureText("MoR").width;
    const int limit = std::abs(cellLimit);
    // A pair's first label starts pairLeft left of the anchor; its second starts just left of the
    // anchor.
    const int pairLeft = w - Trunc(2 * U);  // distance of a pair's first label left of the anchor
    const auto cells = HouseCells(box);
    const int gap = drawing::LabelGap(surface);
    for (size_t k = 0; k < 12; ++k) {
        const auto bodies = drawing::ListedInSign(signs, drawing::Mod12(asc + static_cast<int>(k)));
        const int n = static_cast<int>(bodies.size());
        if (n == 0) continue;
        // The style's rows: pairs of labels, an odd last one centred.
        const int rows = n / 2;
        // The row height shrinks so all rows fit in cellLimit; with limit 60, 3 rows and f 24 (72
        // > 60) each row gets 20.
        const int h = (rows > 0 && limit < rows * f) ? limit / rows : f;
        // The half-font term and the 4-unit shift keep their sign on the
        // printed page.
        const int firstCentre = anchors[k].y - p.sy * ((rows * h) / 2) + Trunc(4 * U);
        drawing::LabelPlan plan;
        plan.perRow = 2;
        plan.alignLeft = false;
        plan.centreX = anchors[k].x;
        plan.centreY = p.sy * anchors[k].y;
        plan.regularHeight = fonts.Saved().height;
        std::vector<std::string> texts;
        for (int j = 0; j < n; ++j) {
            const int row = j / 2;
            int x = 0;
            if (j == n - 1 && n % 2 == 1) {
                // An odd last label is centred under the pair, half of pairLeft left of the
                // anchor.
                x = anchors[k].x - pairLeft / 2;
            } else if (j % 2 == 0) {
                x = anchors[k].x - pairLeft;
            } else {
                x = anchors[k].x - 1;
            }
            // The clamp stops a left label from starting before the chart box.
            if (x < box.left) x = box.left;
            const int b = bodies[static_cast<size_t>(j)];
            texts.push_back(drawing::BodyLabel(b, chart.speeds[static_cast<size_t>(b)], chart.language));
            // Subtracting f / 2 turns the row's centre into the top of its text.
            plan.preferred.push_back(ChartPoint{x, p.sy * (firstCentre + p.sy * row * h - f / 2)});
        }
        plan.obstacles = numbers;
        drawing::DrawPlacedLabels(surface, p.sy, drawing::PlaceLabels(surface, labelFont, texts, cells[k], plan, gap));
    }
}

}  // namespace vantaro
