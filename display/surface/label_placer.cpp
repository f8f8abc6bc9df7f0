#include "display/surface/label_placer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vantaro::drawing {
namespace {

constexpr double kEmptyLow = std::numeric_limits<double>::max();
constexpr double kEmptyHigh = std::numeric_limits<double>::lowest();

// Labels shrink by steps to three fifths of their regular height; a cell
// that cannot hold them even then (six labels in a narrow triangle of a
// small chart, a West wedge of the pane's wheel with nine bodies) goes on
// down to two fifths rather than let its labels run into each other, out of
// the cell or across a spoke.
constexpr int kCrowdedPercent = 60;
constexpr int kSmallestPercent = 40;

int PercentOf(int f, int percent) { return std::max(1, (percent * f + 99) / 100); }

int Trunc(double v) { return static_cast<int>(v); }

int Mod(int v, int m) { return ((v % m) + m) % m; }

PageRect Grown(const PageRect& r, int by) { return PageRect{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

bool Overlap(const PageRect& a, const PageRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Which side of the edge a -> b the point p lies on (positive: left of it
// with y down the page).
double Cross(PagePoint a, PagePoint b, PagePoint p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// +1 or -1 by the turning direction of the polygon's corners.
double Turning(const std::vector<PagePoint>& polygon) {
    double area = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const PagePoint a = polygon[i];
        const PagePoint b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area < 0.0 ? -1.0 : 1.0;
}

struct Measured {
    std::vector<int> widths;
    int height = 0;
};

Measured Measure(DrawingSurface& surface, const FontSpec& font, const std::vector<std::string>& texts) {
    surface.SetFont(font);
    Measured m;
    for (const std::string& text : texts) {
        const TextExtent e = surface.MeasureText(text);
        m.widths.push_back(e.width);
        m.height = std::max(m.height, e.height);
    }
    return m;
}

PageRect BoxAt(ChartPoint at, int width, int height) { return PageRect{at.x, at.y, at.x + width, at.y + height}; }

PlacedLabels Placed(const FontSpec& font, const Measured& m, std::vector<ChartPoint> at, bool fits = true) {
    PlacedLabels out;
    out.font = font;
    out.fits = fits;
    for (size_t i = 0; i < at.size(); ++i) out.boxes.push_back(BoxAt(at[i], m.widths[i], m.height));
    out.topLeft = std::move(at);
    return out;
}

// The rules every arrangement keeps: inside the cell with the gap, a fifth
// of the font from the obstacles (a label beside a bold sign number reads as
// one word with it unless it keeps that much from it), the gap from the other
// labels.
class Rules {
public:
    Rules(const LabelCell& inCell, const std::vector<PageRect>& clearOf, int labelGap, int fontHeight)
        : cell(inCell), obstacles(clearOf), gap(labelGap), obstacleGap(std::max(labelGap, fontHeight / 5)) {}

    bool ClearOfObstacles(const PageRect& r) const {
        const PageRect far = Grown(r, obstacleGap);
        return std::none_of(obstacles.begin(), obstacles.end(), [&](const PageRect& o) { return Overlap(far, o); });
    }
    bool Clear(const PageRect& r) const { return cell.Holds(r, gap) && ClearOfObstacles(r); }
    bool Apart(const PageRect& a, const PageRect& b) const { return !Overlap(Grown(a, gap), b); }

    const LabelCell& cell;
    const std::vector<PageRect>& obstacles;
    int gap;
    int obstacleGap;
};

// --- Rows (North and South) -------------------------------------------------

// The left edge of a row `width` wide at `top`, nearest `preferred`.
std::optional<int> PlaceRow(const Rules& rules, int width, int top, int height, int preferred) {
    const int gap = rules.gap;
    const auto span = rules.cell.Span(top - gap, top + height + gap);
    const int lo = static_cast<int>(std::ceil(span.first)) + gap;
    const int hi = static_cast<int>(std::floor(span.second)) - gap - width;
    if (lo > hi) return std::nullopt;
    std::vector<int> candidates{std::clamp(preferred, lo, hi)};
    for (const PageRect& o : rules.obstacles) {
        candidates.push_back(o.left - rules.obstacleGap - width);
        candidates.push_back(o.right + rules.obstacleGap);
    }
    std::optional<int> best;
    for (int x : candidates) {
        if (x < lo || x > hi) continue;
        if (!rules.ClearOfObstacles(PageRect{x, top, x + width, top + height})) continue;
        if (!best || std::abs(x - preferred) < std::abs(*best - preferred)) best = x;
    }
    return best;
}

// The texts in rows of `perRow`, stacked by their height plus the gap, the
// block centred on the plan's centre or moved the least to fit.
std::optional<std::vector<ChartPoint>> Block(const Rules& rules, const Measured& m, const LabelPlan& plan, int perRow) {
    const LabelCell& cell = rules.cell;
    const int gap = rules.gap;
    const int n = static_cast<int>(m.widths.size());
    const int rows = (n + perRow - 1) / perRow;
    const int h = m.height;
    const int columnGap = std::max(2 * gap, h / 3);
    const int total = rows * h + (rows - 1) * gap;
    const int range = static_cast<int>(cell.Bottom() - cell.Top());
    const int step = std::max(1, gap / 2);
    const int centredTop = plan.centreY - total / 2;
    for (int k = 0; k <= range; k += step) {
        for (int direction : {1, -1}) {
            if (k == 0 && direction < 0) continue;
            const int top = centredTop + direction * k;
            if (top - gap < cell.Top() || top + total + gap > cell.Bottom()) continue;
            std::vector<ChartPoint> out;
            bool fits = true;
            for (int row = 0; row < rows && fits; ++row) {
                const int first = row * perRow;
                const int last = std::min(n, first + perRow);
                int width = 0;
                for (int i = first; i < last; ++i) width += m.widths[static_cast<size_t>(i)];
                width += (last - first - 1) * columnGap;
                const int y = top + row * (h + gap);
                const int preferred = plan.alignLeft ? plan.left : plan.centreX - width / 2;
                const auto x = PlaceRow(rules, width, y, h, preferred);
                if (!x) {
                    fits = false;
                    break;
                }
                int at = *x;
                for (int i = first; i < last; ++i) {
                    out.push_back(ChartPoint{at, y});
                    at += m.widths[static_cast<size_t>(i)] + columnGap;
                }
            }
            if (fits) return out;
        }
    }
    return std::nullopt;
}

// The style's rows first, then one, two and three labels a row.
std::vector<int> RowLayouts(const LabelPlan& plan, int n) {
    std::vector<int> layouts{std::max(1, plan.perRow)};
    for (int perRow = 1; perRow <= 3 && perRow < n + 1; ++perRow) {
        if (perRow != layouts.front()) layouts.push_back(perRow);
    }
    return layouts;
}

std::optional<std::vector<ChartPoint>> FitRows(const Rules& rules, const Measured& m, const LabelPlan& plan) {
    for (int perRow : RowLayouts(plan, static_cast<int>(m.widths.size()))) {
        if (auto at = Block(rules, m, plan, perRow)) return at;
    }
    return std::nullopt;
}

// No room even at the smallest size: the smallest font, kept inside the cell
// as far as it goes, the obstacles and the gap given up.
std::vector<ChartPoint> LastRows(const LabelCell& cell, const Measured& m, const LabelPlan& plan) {
    const std::vector<PageRect> none;
    const Rules loose(cell, none, 0, 0);
    for (int perRow : RowLayouts(plan, static_cast<int>(m.widths.size()))) {
        if (auto at = Block(loose, m, plan, perRow)) return *at;
    }
    std::vector<ChartPoint> at;
    const int n = static_cast<int>(m.widths.size());
    at.reserve(m.widths.size());
    for (int i = 0; i < n; ++i) at.push_back(ChartPoint{plan.left, plan.centreY - n * m.height / 2 + i * m.height});
    return at;
}

// --- The nearest stack (East and West) ---------------------------------------

// A stack of labels in `columns` columns, filled row by row: the offset of
// each label from the stack's top-left corner and the stack's extent.
struct Stack {
    std::vector<ChartPoint> offsets;
    int width = 0;
    int height = 0;
};

Stack MakeStack(const Measured& e, int columns, int gap) {
    const int n = static_cast<int>(e.widths.size());
    const int rows = (n + columns - 1) / columns;
    const int step = e.height + gap;
    const int columnGap = std::max(gap, e.height / 3);
    std::vector<int> columnWidth(static_cast<size_t>(columns), 0);
    for (int i = 0; i < n; ++i) {
        int& w = columnWidth[static_cast<size_t>(i % columns)];
        w = std::max(w, e.widths[static_cast<size_t>(i)]);
    }
    std::vector<int> columnLeft(static_cast<size_t>(columns), 0);
    for (int c = 1; c < columns; ++c) {
        columnLeft[static_cast<size_t>(c)] = columnLeft[static_cast<size_t>(c - 1)] +
                                             columnWidth[static_cast<size_t>(c - 1)] + columnGap;
    }
    Stack s;
    for (int i = 0; i < n; ++i) {
        s.offsets.push_back(ChartPoint{columnLeft[static_cast<size_t>(i % columns)], (i / columns) * step});
    }
    s.width = columnLeft.back() + columnWidth.back();
    s.height = rows * step - gap;
    return s;
}

// The top-left corners a stack may take in the cell, nearest `preferred` first.
std::vector<ChartPoint> Corners(const LabelCell& cell, const Stack& s, ChartPoint preferred, int step) {
    std::vector<ChartPoint> corners;
    const int x0 = Trunc(std::floor(cell.Left()));
    const int y0 = Trunc(std::floor(cell.Top()));
    const int x1 = Trunc(std::ceil(cell.Right())) - s.width;
    const int y1 = Trunc(std::ceil(cell.Bottom())) - s.height;
    if (x1 < x0 || y1 < y0) return corners;
    // The lattice runs through the preferred corner, so that it is tried first.
    const int fx = x0 + Mod(preferred.x - x0, step);
    const int fy = y0 + Mod(preferred.y - y0, step);
    for (int y = fy; y <= y1; y += step) {
        for (int x = fx; x <= x1; x += step) corners.push_back(ChartPoint{x, y});
    }
    std::stable_sort(corners.begin(), corners.end(), [preferred](ChartPoint a, ChartPoint c) {
        const long da = static_cast<long>(a.x - preferred.x) * (a.x - preferred.x) +
                        static_cast<long>(a.y - preferred.y) * (a.y - preferred.y);
        const long dc = static_cast<long>(c.x - preferred.x) * (c.x - preferred.x) +
                        static_cast<long>(c.y - preferred.y) * (c.y - preferred.y);
        return da < dc;
    });
    return corners;
}

std::vector<ChartPoint> StackAt(const Stack& s, ChartPoint corner) {
    std::vector<ChartPoint> at;
    for (const ChartPoint& o : s.offsets) at.push_back(ChartPoint{corner.x + o.x, corner.y + o.y});
    return at;
}

int Misfits(const Rules& rules, const std::vector<ChartPoint>& at, const Measured& e) {
    int misfits = 0;
    for (size_t i = 0; i < at.size(); ++i) {
        if (!rules.Clear(BoxAt(at[i], e.widths[i], e.height))) ++misfits;
    }
    return misfits;
}

// The stack nearest `preferred` whose every label lies in the cell, if any.
std::optional<std::vector<ChartPoint>> FitStack(const Rules& rules, const Measured& e, int columns,
                                                ChartPoint preferred) {
    const LabelCell& cell = rules.cell;
    const int gap = rules.gap;
    const Stack s = MakeStack(e, columns, gap);
    if (s.width + 2 * gap > cell.Right() - cell.Left() || s.height + 2 * gap > cell.Bottom() - cell.Top()) {
        return std::nullopt;
    }
    const auto clear = [&](ChartPoint corner, size_t i) {
        const ChartPoint o = s.offsets[i];
        return rules.Clear(BoxAt(ChartPoint{corner.x + o.x, corner.y + o.y}, e.widths[i], e.height));
    };
    for (const ChartPoint corner : Corners(cell, s, preferred, std::max(1, e.height / 6))) {
        // The first and last labels are the likeliest to stick out.
        if (!clear(corner, 0) || !clear(corner, s.offsets.size() - 1)) continue;
        std::vector<ChartPoint> candidate = StackAt(s, corner);
        if (Misfits(rules, candidate, e) == 0) return candidate;
    }
    return std::nullopt;
}

// The widest run of the row top..top+height in which text fits, sampled
// every `step` units: its left end and its width (0 when none).
std::pair<int, int> RowRoom(const Rules& rules, int top, int height, int step) {
    int bestLeft = 0;
    int bestWidth = 0;
    int runLeft = 0;
    bool inRun = false;
    const int x0 = Trunc(std::floor(rules.cell.Left()));
    const int x1 = Trunc(std::ceil(rules.cell.Right()));
    for (int x = x0; x <= x1; x += step) {
        const bool fits = rules.Clear(PageRect{x, top, x + step, top + height});
        if (fits && !inRun) {
            runLeft = x;
            inRun = true;
        }
        if (inRun && (!fits || x + step > x1)) {
            const int right = fits ? x + step : x;
            if (right - runLeft > bestWidth) {
                bestLeft = runLeft;
                bestWidth = right - runLeft;
            }
            inRun = false;
        }
    }
    return {bestLeft, bestWidth};
}

// Labels flowed into rows that follow the cell's shape: each row takes as
// many labels as its room holds, centred in it; the first row starts as near
// the preferred top as lets every label in.
std::optional<std::vector<ChartPoint>> FlowRows(const Rules& rules, const Measured& e, ChartPoint preferred) {
    const int n = static_cast<int>(e.widths.size());
    const int gap = std::max(rules.gap, e.height / 3);
    const int step = std::max(1, e.height / 6);
    const int top0 = Trunc(std::floor(rules.cell.Top()));
    const int bottom = Trunc(std::ceil(rules.cell.Bottom()));
    std::vector<int> starts;
    for (int y = top0; y + e.height <= bottom; y += step) starts.push_back(y);
    std::stable_sort(starts.begin(), starts.end(),
                     [&](int a, int c) { return std::abs(a - preferred.y) < std::abs(c - preferred.y); });
    for (const int start : starts) {
        std::vector<ChartPoint> placed;
        int y = start;
        int i = 0;
        while (i < n && y + e.height <= bottom) {
            const auto [left, room] = RowRoom(rules, y, e.height, step);
            int k = i;
            int width = 0;
            while (k < n && width + (k > i ? gap : 0) + e.widths[static_cast<size_t>(k)] <= room) {
                width += (k > i ? gap : 0) + e.widths[static_cast<size_t>(k)];
                ++k;
            }
            if (k == i) {
                if (!placed.empty()) break;  // a row may not be skipped once the labels started
                y += step;
                continue;
            }
            int x = left + (room - width) / 2;
            bool rowFits = true;
            std::vector<ChartPoint> row;
            for (int j = i; j < k; ++j) {
                row.push_back(ChartPoint{x, y});
                if (!rules.Clear(BoxAt(row.back(), e.widths[static_cast<size_t>(j)], e.height))) rowFits = false;
                x += e.widths[static_cast<size_t>(j)] + gap;
            }
            if (!rowFits) break;
            placed.insert(placed.end(), row.begin(), row.end());
            i = k;
            y += e.height + rules.gap;
        }
        if (i == n) return placed;
    }
    return std::nullopt;
}

std::optional<std::vector<ChartPoint>> FitNearest(const Rules& rules, const Measured& m, ChartPoint preferred) {
    const int n = static_cast<int>(m.widths.size());
    for (int columns = 1; columns <= std::min(3, n); ++columns) {
        if (auto at = FitStack(rules, m, columns, preferred)) return at;
    }
    if (n > 1) return FlowRows(rules, m, preferred);
    return std::nullopt;
}

// No room even at the smallest size: the stack that leaves the fewest
// labels out of the cell.
std::vector<ChartPoint> LastStack(const Rules& rules, const Measured& e, ChartPoint preferred) {
    const int n = static_cast<int>(e.widths.size());
    std::vector<ChartPoint> best;
    int fewest = n + 1;
    const int latticeStep = std::max(1, e.height / 8);
    for (int columns = 1; columns <= std::min(3, n); ++columns) {
        const Stack s = MakeStack(e, columns, rules.gap);
        for (const ChartPoint corner : Corners(rules.cell, s, preferred, latticeStep)) {
            std::vector<ChartPoint> at = StackAt(s, corner);
            const int misfits = Misfits(rules, at, e);
            if (misfits < fewest) {
                fewest = misfits;
                best = std::move(at);
            }
        }
    }
    if (best.empty()) best = StackAt(MakeStack(e, 1, rules.gap), preferred);
    return best;
}

// --- The smaller program's rows ------------------------------------------------

// The room a row of labels from `top` to `top + height` has inside the cell,
// `gap` clear of its sides and of the obstacles: the wider side of an
// obstacle the row passes.
bool RowRoomBeside(const LabelCell& cell, const std::vector<PageRect>& obstacles, double top, double height, double gap,
                   double& left, double& right) {
    const auto span = cell.Span(top - gap, top + height + gap);
    left = span.first + gap;
    right = span.second - gap;
    for (const PageRect& o : obstacles) {
        if (top - gap < o.bottom && top + height + gap > o.top) {
            const double beforeRight = std::min(right, o.left - gap);
            const double afterLeft = std::max(left, o.right + gap);
            if (beforeRight - left >= right - afterLeft) right = beforeRight;
            else left = afterLeft;
        }
    }
    return left < right;
}

}  // namespace

LabelCell::LabelCell(std::vector<PagePoint> corners) : corners_(std::move(corners)) {
    left_ = top_ = kEmptyLow;
    right_ = bottom_ = kEmptyHigh;
    for (const PagePoint& c : corners_) {
        left_ = std::min(left_, c.x);
        top_ = std::min(top_, c.y);
        right_ = std::max(right_, c.x);
        bottom_ = std::max(bottom_, c.y);
    }
}

LabelCell LabelCell::Box(double left, double top, double right, double bottom) {
    return LabelCell({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

LabelCell LabelCell::Wedge(std::vector<PagePoint> corners, PagePoint centre, double outerRadius, double hubRadius) {
    LabelCell cell(std::move(corners));
    cell.centre_ = centre;
    cell.outerRadius_ = outerRadius;
    cell.hubRadius_ = hubRadius;
    if (outerRadius > 0.0) {
        cell.left_ = std::max(cell.left_, centre.x - outerRadius);
        cell.top_ = std::max(cell.top_, centre.y - outerRadius);
        cell.right_ = std::min(cell.right_, centre.x + outerRadius);
        cell.bottom_ = std::min(cell.bottom_, centre.y + outerRadius);
    }
    return cell;
}

std::pair<double, double> LabelCell::SpanAt(double y) const {
    double low = kEmptyLow;
    double high = kEmptyHigh;
    const size_t n = corners_.size();
    for (size_t i = 0; i < n; ++i) {
        const PagePoint& a = corners_[i];
        const PagePoint& b = corners_[(i + 1) % n];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        if (a.y == b.y) {
            low = std::min({low, a.x, b.x});
            high = std::max({high, a.x, b.x});
        } else {
            const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            low = std::min(low, x);
            high = std::max(high, x);
        }
    }
    return {low, high};
}

std::pair<double, double> LabelCell::Span(double top, double bottom) const {
    if (corners_.empty()) return {kEmptyLow, kEmptyHigh};
    double polygonTop = kEmptyLow;
    double polygonBottom = kEmptyHigh;
    for (const PagePoint& c : corners_) {
        polygonTop = std::min(polygonTop, c.y);
        polygonBottom = std::max(polygonBottom, c.y);
    }
    if (top < polygonTop || bottom > polygonBottom) return {kEmptyLow, kEmptyHigh};
    // In a convex cell the narrowest heights of a band are its ends.
    const auto a = SpanAt(top);
    const auto b = SpanAt(bottom);
    return {std::max(a.first, b.first), std::min(a.second, b.second)};
}

bool LabelCell::Holds(const PageRect& box, int gap) const {
    const double l = box.left - gap;
    const double t = box.top - gap;
    const double r = box.right + gap;
    const double b = box.bottom + gap;
    const PagePoint corners[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    if (!corners_.empty()) {
        const double turning = Turning(corners_);
        for (size_t i = 0; i < corners_.size(); ++i) {
            const PagePoint a = corners_[i];
            const PagePoint z = corners_[(i + 1) % corners_.size()];
            for (const PagePoint& p : corners) {
                if (turning * Cross(a, z, p) < 0.0) return false;
            }
        }
    }
    if (outerRadius_ > 0.0) {
        for (const PagePoint& p : corners) {
            if (std::hypot(p.x - centre_.x, p.y - centre_.y) > outerRadius_) return false;
        }
    }
    if (hubRadius_ > 0.0) {
        const double nx = std::clamp(centre_.x, l, r);
        const double ny = std::clamp(centre_.y, t, b);
        if (std::hypot(nx - centre_.x, ny - centre_.y) < hubRadius_) return false;
    }
    return true;
}

int LabelGap(const DrawingSurface& surface) {
    if (!surface.YAxisUp()) return 2;
    // A 10-point font is 200 twips high: a 24th of it is 9 twips, almost
    // four dots of a 600-dpi printer, room for a printer's font drawing a
    // little wider than measured.
    return std::max(2, (surface.GetFont().height + 23) / 24);
}

int CrowdedLabelHeight(int regularHeight) { return PercentOf(regularHeight, kCrowdedPercent); }

int SmallestLabelHeight(int regularHeight) { return PercentOf(regularHeight, kSmallestPercent); }

PlacedLabels PlaceLabels(DrawingSurface& surface, const FontSpec& font, const std::vector<std::string>& texts,
                         const LabelCell& cell, const LabelPlan& plan, int gap) {
    const FontSpec saved = surface.GetFont();
    const auto restored = [&](PlacedLabels placed) {
        surface.SetFont(saved);
        placed.texts = texts;
        return placed;
    };
    const Rules rules(cell, plan.obstacles, gap, font.height);
    const Measured full = Measure(surface, font, texts);
    if (texts.empty()) return restored(Placed(font, full, {}));

    // The style's own positions, when every text fits there.
    if (plan.preferred.size() == texts.size()) {
        PlacedLabels kept = Placed(font, full, plan.preferred);
        bool fits = true;
        for (size_t i = 0; i < kept.boxes.size() && fits; ++i) {
            fits = rules.Clear(kept.boxes[i]);
            for (size_t j = i + 1; j < kept.boxes.size() && fits; ++j) fits = rules.Apart(kept.boxes[i], kept.boxes[j]);
        }
        if (fits) return restored(std::move(kept));
    }

    // Smaller by steps of a twelfth to the crowded height, then on to the
    // smallest (of the regular height where the style enlarged its text).
    // Below the crowded height, where the style's arrangement finds no room,
    // the other one is tried: rows that follow a triangle's slanted sides
    // hold more than rows of one count.
    const int regular = std::min(font.height, plan.regularHeight > 0 ? plan.regularHeight : font.height);
    const int crowded = CrowdedLabelHeight(regular);
    const int smallest = SmallestLabelHeight(regular);
    const int fontStep = std::max(1, font.height / 12);
    const ChartPoint first = plan.preferred.empty() ? ChartPoint{plan.left, plan.centreY} : plan.preferred.front();
    FontSpec smaller = font;
    Measured m = full;
    for (int height = font.height;; height = std::max(height > crowded ? crowded : smallest, height - fontStep)) {
        smaller.height = height;
        m = Measure(surface, smaller, texts);
        auto at = plan.fill == LabelFill::kRows ? FitRows(rules, m, plan) : FitNearest(rules, m, first);
        if (!at && height < crowded && plan.fill == LabelFill::kRows) at = FitNearest(rules, m, first);
        if (at) return restored(Placed(smaller, m, *at));
        if (height <= smallest) break;
    }

    // No room for the labels even at the smallest size (nine or ten bodies in
    // one wedge of a small wheel): the style's short labels, where it has
    // them, the body's abbreviation alone, rather than texts on each other or
    // across the cell's lines.
    if (!plan.shortTexts.empty() && plan.shortTexts.size() == texts.size()) {
        LabelPlan shortPlan = plan;
        shortPlan.shortTexts.clear();
        shortPlan.preferred.clear();
        if (plan.fill == LabelFill::kNearest) shortPlan.preferred = {first};
        PlacedLabels placed = PlaceLabels(surface, font, plan.shortTexts, cell, shortPlan, gap);
        if (placed.fits) {
            surface.SetFont(saved);
            return placed;
        }
    }
    return restored(Placed(
        smaller, m, plan.fill == LabelFill::kRows ? LastRows(cell, m, plan) : LastStack(rules, m, first), false));
}

bool LabelsFit(const LabelCell& cell, const std::vector<PageRect>& obstacles, const std::vector<ChartPoint>& at,
               const std::vector<int>& widths, int height, int gap) {
    for (size_t i = 0; i < at.size(); ++i) {
        double left = 0, right = 0;
        if (!RowRoomBeside(cell, obstacles, at[i].y, height, gap, left, right)) return false;
        if (at[i].x < left || at[i].x + widths[i] > right) return false;
        for (size_t j = i + 1; j < at.size(); ++j) {
            const bool apartX = at[i].x + widths[i] + gap <= at[j].x || at[j].x + widths[j] + gap <= at[i].x;
            const bool apartY = at[i].y + height + gap <= at[j].y || at[j].y + height + gap <= at[i].y;
            if (!apartX && !apartY) return false;
        }
    }
    return true;
}

std::optional<std::vector<ChartPoint>> PackRows(const LabelCell& cell, const std::vector<PageRect>& obstacles,
                                                const std::vector<int>& widths, int height, int lineHeight, int gap,
                                                int separation, PagePoint centre) {
    const double top = cell.Top();
    const double bottom = cell.Bottom();
    const int step = std::max(1, lineHeight / 8);
    int bestRows = 0;
    double bestDistance = 0;
    std::vector<ChartPoint> best;
    for (int first = static_cast<int>(std::ceil(top)); first + height <= bottom; first += step) {
        std::vector<ChartPoint> spots;
        size_t next = 0;
        int rows = 0;
        bool fits = true;
        while (next < widths.size() && fits) {
            const int rowTop = first + rows * lineHeight;
            double left = 0, right = 0;
            if (rowTop + height > bottom || !RowRoomBeside(cell, obstacles, rowTop, height, gap, left, right)) {
                fits = false;
                break;
            }
            size_t end = next;
            int total = 0;
            while (end < widths.size()) {
                const int more = total + (end > next ? separation : 0) + widths[end];
                if (more > right - left) break;
                total = more;
                ++end;
            }
            if (end == next) {
                fits = false;
                break;
            }
            int x = static_cast<int>(std::lround(std::clamp(centre.x - total / 2.0, left, right - total)));
            for (size_t i = next; i < end; ++i) {
                spots.push_back(ChartPoint{x, rowTop});
                x += widths[i] + separation;
            }
            next = end;
            ++rows;
        }
        if (!fits) continue;
        const double distance = std::abs(first + (rows * lineHeight - (lineHeight - height)) / 2.0 - centre.y);
        if (bestRows == 0 || rows < bestRows || (rows == bestRows && distance < bestDistance)) {
            bestRows = rows;
            bestDistance = distance;
            best = std::move(spots);
        }
    }
    if (bestRows == 0) return std::nullopt;
    return best;
}

}  // namespace vantaro::drawing
