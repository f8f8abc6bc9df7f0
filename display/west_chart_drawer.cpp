#include "display/west_chart_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/drawer_support.h"
#include "display/surface/label_placer.h"

namespace vantaro {
namespace {

using drawing::PageBox;
using drawing::PagePoint;
using drawing::Trunc;

constexpr double kRadiansPerDegree = 3.1415926535 / 180;

// The point where the labels of each house 1..12 start, on the 155-unit grid.
struct GridPoint {
    int x;
    int y;
};
constexpr GridPoint kHouseAnchors[12] = {{14, 78},  {31, 104}, {58, 112}, {80, 112}, {104, 102}, {116, 78},
                                         {116, 56}, {104, 28}, {80, 14},  {48, 14},  {31, 28},   {14, 56}};

ChartPoint HouseAnchor(const PageBox& p, int house) {
    const GridPoint g = kHouseAnchors[house];
    return ChartPoint{p.left + Trunc(g.x * (p.W / 155.0)), p.Y(Trunc(g.y * (p.H / 155.0)))};
}

// The enlarged chart draws the sign numbers in a font 3 higher than the saved
// one; returns the height the numbers and labels are spaced by.
int EnlargeFont(DrawingSurface& surface, const drawing::FontScope& fonts, bool enlarge) {
    if (!enlarge) return fonts.Saved().height;
    surface.SetFont(drawing::HigherFont(fonts.Saved(), 3));
    return fonts.Saved().height + 3;
}

FontSpec LabelFont(const FontSpec& saved, bool enlarged) {
    return enlarged ? drawing::NormalFont(drawing::HigherFont(saved, 3)) : saved;
}

// The angle (degrees, turning from the positive x axis towards the positive
// y axis) of the middle of house 0..11 and of its sign number: the first
// house at 165 degrees, just below the left-hand horizon, the houses running
// counter-clockwise on the page.
int HouseAngle(int house) { return drawing::Mod12(165 / 30 - house) * 30 + 15; }

// The wheel in page terms (y down the page, also on the printed page): its
// centre, the radii of the outer circle, of the ring's inner circle and of
// the hub, and the ends of the twelve spokes.  The radii are of the circles
// of a square box (every caller draws the wheel in one).
struct Wheel {
    PagePoint centre;
    double outer = 0.0;
    double ringInner = 0.0;
    double hub = 0.0;
    std::array<PagePoint, 12> spokeEnds{};  // spoke k at 30k degrees
};

// A sign number's ring or a label's wedge keeps off a circle by this much
// more than the clearance: the circle is drawn as a curve, but a text is
// checked against a polygon of 72 chords inside it, and the corners of the
// box are whole units.
double CircleMargin(double radius) { return 1.0 + radius * (1.0 - std::cos(3.1415926535 / 72)); }

// The room the sign numbers keep from the ring's circles, for a chart drawn
// in a font of height f: a seventh of the font, at least 2 units.  It sets
// the ring's width, the same for every chart.
int RingClearance(int f) { return std::max(2, std::abs(f) / 7); }

// The radial room a box of width w and height h needs when it stands at
// angle theta: how far its farthest corner and its nearest point lie from
// the centre when its middle is at distance d.
struct Reach {
    double farthest;
    double nearest;
};

Reach ReachAt(double d, double theta, double w, double h) {
    const double mx = d * std::cos(theta);
    const double my = d * std::sin(theta);
    const double fx = std::abs(mx) + w / 2;
    const double fy = std::abs(my) + h / 2;
    const double nx = std::max(0.0, std::abs(mx) - w / 2);
    const double ny = std::max(0.0, std::abs(my) - h / 2);
    return Reach{std::hypot(fx, fy), std::hypot(nx, ny)};
}

// The distance of the middle of a box at angle theta that leaves as much
// room between it and the outer circle as between it and the inner one.
double MiddleDistance(double outer, double inner, double theta, double w, double h) {
    double lo = 0.0;
    double hi = outer;
    for (int i = 0; i < 40; ++i) {
        const double d = (lo + hi) / 2;
        const Reach r = ReachAt(d, theta, w, h);
        if ((outer - r.farthest) > (r.nearest - inner)) {
            lo = d;
        } else {
            hi = d;
        }
    }
    return (lo + hi) / 2;
}

// The width a ring needs for a box at angle theta with `clearance` on both
// sides: the box pushed out until it keeps the clearance from the outer
// circle, measured to its nearest point.
double RingNeeded(double outer, double theta, double w, double h, double clearance) {
    double lo = 0.0;
    double hi = outer;
    for (int i = 0; i < 40; ++i) {
        const double d = (lo + hi) / 2;
        if (ReachAt(d, theta, w + 2 * clearance, h + 2 * clearance).farthest <= outer) {
            lo = d;
        } else {
            hi = d;
        }
    }
    return outer - ReachAt(lo, theta, w + 2 * clearance, h + 2 * clearance).nearest;
}

std::string SignNumber(int ascSign, int house) { return std::to_string(drawing::Mod12(ascSign + house) + 1); }

// Draws the wheel with a ring `ring` units wide and a hub a third of the
// wheel across, inset by `hubTerm` units (outset on the screen unless
// `insetHub`); returns it in page terms.
Wheel DrawWheel(DrawingSurface& surface, const ChartBox& box, int ring, int hubTerm, bool insetHub) {
    const PageBox p(surface, box);
    const int W = p.W;
    const int H = p.H;
    const int x0 = p.left;
    surface.Ellipse(x0, p.top, x0 + W, p.Y(H));
    surface.Ellipse(x0 + ring, p.Y(ring), x0 + W - ring, p.Y(H - ring));
    const int cx = x0 + W / 2;
    const int cy = p.Y(H / 2);
    const int radius = (W - 2 * ring) / 2;
    Wheel wheel;
    wheel.centre = PagePoint{static_cast<double>(cx), static_cast<double>(p.sy * cy)};
    for (int angle = 0; angle < 360; angle += 30) {
        const double theta = angle * kRadiansPerDegree;
        const int ex = cx + Trunc(radius * std::cos(theta));
        const int ey = cy + p.sy * Trunc(radius * std::sin(theta));
        surface.Line(cx, cy, ex, ey);
        wheel.spokeEnds[static_cast<size_t>(angle / 30)] = PagePoint{static_cast<double>(ex),
                                                                     static_cast<double>(p.sy * ey)};
    }
    const int inset = insetHub || surface.YAxisUp() ? hubTerm : -hubTerm;
    surface.Ellipse(x0 + W / 3 + inset, p.Y(H / 3 + inset), x0 + W - W / 3 - inset, p.Y(H - H / 3 - inset));
    const int side = std::min(W, H);
    wheel.outer = side / 2.0;
    wheel.ringInner = (side - 2 * ring) / 2.0;
    const int hubSide = side - 2 * (side / 3 + inset);  // the hub ring at a whole third
    wheel.hub = hubSide / 2.0;
    return wheel;
}

// The sign numbers of a wheel in house order: house 0 shows the Ascendant's
// sign, each further house (30 degrees on, counter-clockwise) one more.
std::vector<std::string> SignNumbers(int ascSign) {
    std::vector<std::string> numbers;
    numbers.reserve(12);
    for (int house = 0; house < 12; ++house) numbers.push_back(SignNumber(ascSign, house));
    return numbers;
}

// The ring width that holds any sign number at any house's angle in the
// surface's current font with `clearance` to either circle, never less than
// `classic`: the same ring for every chart.
int RingWidth(const DrawingSurface& surface, const ChartBox& box, int classic, int clearance) {
    const double outer = std::min(box.width, box.height) / 2.0;
    const double margin = CircleMargin(outer);
    const TextExtent one = surface.MeasureText("8");
    const TextExtent two = surface.MeasureText("12");
    double needed = 0.0;
    for (int house = 0; house < 12; ++house) {
        const double theta = HouseAngle(house) * kRadiansPerDegree;
        for (const TextExtent& e : {one, two}) {
            needed = std::max(needed, RingNeeded(outer - margin, theta, e.width, e.height, clearance) + 2 * margin);
        }
    }
    return std::max(classic, static_cast<int>(std::ceil(needed)));
}

// The twelve sign numbers on the ring, each in the middle of the ring at its
// house's angle, in the surface's current font.
void DrawSignNumbers(DrawingSurface& surface, const Wheel& wheel, int ascSign) {
    const PageBox flip(surface, ChartBox{});
    const auto numbers = SignNumbers(ascSign);
    const double outer = wheel.outer - CircleMargin(wheel.outer);
    const double inner = wheel.ringInner + CircleMargin(wheel.ringInner);
    for (int house = 0; house < 12; ++house) {
        const std::string& text = numbers[static_cast<size_t>(house)];
        const TextExtent e = surface.MeasureText(text);
        const double theta = HouseAngle(house) * kRadiansPerDegree;
        const double d = MiddleDistance(outer, inner, theta, e.width, e.height);
        const int x = static_cast<int>(std::lround(wheel.centre.x + d * std::cos(theta) - e.width / 2.0));
        const int y = static_cast<int>(std::lround(wheel.centre.y + d * std::sin(theta) - e.height / 2.0));
        surface.Text(x, flip.sy * y, text);
    }
}

// The wedge of house 0..11 between its two spokes, inside the ring and
// outside the hub, in page terms.
drawing::LabelCell Wedge(const Wheel& wheel, int house) {
    const int first = (HouseAngle(house) - 15) / 30;
    const PagePoint a = wheel.spokeEnds[static_cast<size_t>(first)];
    const PagePoint b = wheel.spokeEnds[static_cast<size_t>((first + 1) % 12)];
    const PagePoint c = wheel.centre;
    // The spokes carried on past the ring: the ring itself bounds the wedge.
    return drawing::LabelCell::Wedge({c, PagePoint{c.x + 2 * (a.x - c.x), c.y + 2 * (a.y - c.y)},
                                      PagePoint{c.x + 2 * (b.x - c.x), c.y + 2 * (b.y - c.y)}},
                                     c, wheel.ringInner - CircleMargin(wheel.ringInner), wheel.hub + 1.0);
}

// Draws the labels of one house, placed in its wedge from the style's own
// positions (surface coordinates), in the surface's current font.
template <typename BeforeLabel>
void DrawHouseLabels(DrawingSurface& surface, const Wheel& wheel, int house, const std::vector<std::string>& texts,
                     const std::vector<ChartPoint>& original, BeforeLabel before,
                     std::vector<std::string> shortTexts = {}, int regularHeight = 0) {
    if (texts.empty()) return;
    const PageBox flip(surface, ChartBox{});
    std::vector<ChartPoint> page;
    page.reserve(original.size());
    for (const ChartPoint& o : original) page.push_back(ChartPoint{o.x, flip.sy * o.y});
    drawing::LabelPlan plan = drawing::LabelPlan::Nearest(std::move(page));
    plan.shortTexts = std::move(shortTexts);
    plan.regularHeight = regularHeight;
    const drawing::PlacedLabels placed = drawing::PlaceLabels(surface, surface.GetFont(), texts, Wedge(wheel, house),
                                                              plan, drawing::LabelGap(surface));
    drawing::DrawPlacedLabels(surface, flip.sy, placed, before);
}

// The frame and the sign numbers, in bold at two thirds of the current font
// (the font is restored).  The ring is made as wide as the numbers need, and
// the hub, inset by `hubTerm` (the ring width of the classic frame) on the
// screen as on the printed page, leaves the houses the room the ring takes.
Wheel DrawWheelAndNumbers(DrawingSurface& surface, const ChartBox& box, int ascSign, int hubTerm) {
    const drawing::FontScope fonts(surface);
    surface.SetFont(drawing::BoldFont(drawing::HigherFont(fonts.Saved(), -(fonts.Saved().height / 3))));
    const int ring = RingWidth(surface, box, hubTerm, RingClearance(fonts.Saved().height));
    const Wheel wheel = DrawWheel(surface, box, ring, hubTerm, true);
    DrawSignNumbers(surface, wheel, ascSign);
    return wheel;
}

}  // namespace

void WestChartDrawer::DrawFrame(DrawingSurface& surface, const ChartBox& box, int f) {
    DrawWheel(surface, box, f, f, false);
    cellLimit = PageBox(surface, box).sy * (box.height / 4 - f);
}

void WestChartDrawer::DrawBodies(DrawingSurface& surface, const ChartBox& box, const PositionSet& set,
                                 const char* format, bool withMinutes, bool enlarge) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    const int f0 = fonts.Saved().height;
    const int f = EnlargeFont(surface, fonts, enlarge);
    // The hub keeps the size of the unenlarged font.
    const Wheel wheel = DrawWheelAndNumbers(surface, box, drawing::SignOf(set.positions[0]), f0);
    cellLimit = PageBox(surface, box).sy * (box.height / 4 - f0);
    const PageBox p(surface, box);
    surface.SetFont(LabelFont(fonts.Saved(), enlarge));

    const auto houses = drawing::BodiesByHouse(set);
    drawing::LabelColors colors(surface, set.color, Display().colors, set.status);
    for (int house = 0; house < 12; ++house) {
        const auto& bodies = houses[static_cast<size_t>(house)];
        const int n = static_cast<int>(bodies.size());
        if (n == 0) continue;
        const int step = n > 3 ? (4 * f) / n : f;
        const ChartPoint anchor = HouseAnchor(p, house);
        std::vector<std::string> texts;
        std::vector<ChartPoint> original;
        std::vector<std::string> shortTexts;
        for (int j = 0; j < n; ++j) {
            const size_t b = static_cast<size_t>(bodies[static_cast<size_t>(j)]);
            texts.push_back(drawing::DegreeLabel(bodies[static_cast<size_t>(j)], set.positions[b], set.speeds[b],
                                                 set.language, format, withMinutes));
            shortTexts.push_back(drawing::BodyLabel(bodies[static_cast<size_t>(j)], set.speeds[b], set.language));
            original.push_back(ChartPoint{anchor.x, anchor.y + p.sy * j * step});
        }
        DrawHouseLabels(
            surface, wheel, house, texts, original, [&](size_t j) { colors.Before(bodies[j]); }, std::move(shortTexts),
            f0);
    }
    colors.Finish();
}

void WestChartDrawer::DrawSignValues(DrawingSurface& surface, const ChartBox& box, const SignArray& values,
                                     int ascendantSign) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    const bool enlarge = drawing::Enlarges(surface, viewMode);
    const int f0 = fonts.Saved().height;
    EnlargeFont(surface, fonts, enlarge);
    const int asc = drawing::Mod12(ascendantSign);
    const Wheel wheel = DrawWheelAndNumbers(surface, box, asc, f0);
    cellLimit = PageBox(surface, box).sy * (box.height / 4 - f0);
    const PageBox p(surface, box);
    surface.SetFont(LabelFont(fonts.Saved(), enlarge));
    for (int house = 0; house < 12; ++house) {
        const GridPoint g = kHouseAnchors[house];
        const ChartPoint at{p.left + p.W / 16 + Trunc(g.x * (p.W / 155.0)), p.Y(p.H / 16 + Trunc(g.y * (p.H / 155.0)))};
        DrawHouseLabels(surface, wheel, house,
                        {std::to_string(values[static_cast<size_t>(drawing::Mod12(asc + house))])}, {at},
                        [](size_t) {});
    }
}

void WestChartDrawer::DrawSignList(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart,
                                   const SignList& signs) {
    drawing::FontScope fonts(surface);
    drawing::TransparentScope transparent(surface);
    const bool enlarge = drawing::Enlarges(surface, Display().page);
    int f = drawing::RaiseFont(surface, fonts, enlarge);
    const int asc = drawing::ListAscendant(signs, chart);
    const Wheel wheel = DrawWheelAndNumbers(surface, box, asc, f);
    cellLimit = PageBox(surface, box).sy * (box.height / 4 - f);
    const PageBox p(surface, box);
    surface.SetFont(LabelFont(fonts.Saved(), enlarge));
    for (int house = 0; house < 12; ++house) {
        const auto bodies = drawing::ListedInSign(signs, drawing::Mod12(asc + house));
        const int n = static_cast<int>(bodies.size());
        if (n == 0) continue;
        const int step = n > 3 ? (3 * f) / n : f;
        const ChartPoint anchor = HouseAnchor(p, house);
        std::vector<std::string> texts;
        std::vector<ChartPoint> original;
        for (int j = 0; j < n; ++j) {
            const int b = bodies[static_cast<size_t>(j)];
            texts.push_back(drawing::BodyLabel(b, chart.speeds[static_cast<size_t>(b)], chart.language));
            original.push_back(ChartPoint{anchor.x, anchor.y + p.sy * j * step});
        }
        DrawHouseLabels(surface, wheel, house, texts, original, [](size_t) {});
    }
}

}  // namespace vantaro
