#include "display/cell_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "display/drawer_support.h"

namespace vantaro::drawing {
namespace {

constexpr double kEmptyLow = std::numeric_limits<double>::max();
constexpr double kEmptyHigh = std::numeric_limits<double>::lowest();

PageRect Grown(const PageRect& r, int by) { return PageRect{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

bool Overlap(const PageRect& a, const PageRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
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

class Fitter {
public:
    Fitter(const CellShape& cell, const std::vector<PageRect>& obstacles, int gap, int obstacleGap)
        : cell_(cell), obstacles_(obstacles), gap_(gap), obstacleGap_(obstacleGap) {}

    // Whether a text box lies inside the cell with the gap to its sides and
    // clear of every obstacle.
    bool Clear(const PageRect& r) const {
        const PageRect g = Grown(r, gap_);
        const auto span = cell_.Span(g.top, g.bottom);
        if (span.first > g.left || g.right > span.second) return false;
        const PageRect far = Grown(r, obstacleGap_);
        return std::none_of(obstacles_.begin(), obstacles_.end(), [&](const PageRect& o) { return Overlap(far, o); });
    }

    // The left edge of a row `width` wide at `top`, nearest `preferred`.
    std::optional<int> PlaceRow(int width, int top, int height, int preferred) const {
        const auto span = cell_.Span(top - gap_, top + height + gap_);
        const int lo = static_cast<int>(std::ceil(span.first)) + gap_;
        const int hi = static_cast<int>(std::floor(span.second)) - gap_ - width;
        if (lo > hi) return std::nullopt;
        std::vector<int> candidates{std::clamp(preferred, lo, hi)};
        for (const PageRect& o : obstacles_) {
            candidates.push_back(o.left - obstacleGap_ - width);
            candidates.push_back(o.right + obstacleGap_);
        }
        std::optional<int> best;
        for (int x : candidates) {
            if (x < lo || x > hi) continue;
            const PageRect g = Grown(PageRect{x, top, x + width, top + height}, obstacleGap_);
            if (std::any_of(obstacles_.begin(), obstacles_.end(), [&](const PageRect& o) { return Overlap(g, o); })) {
                continue;
            }
            if (!best || std::abs(x - preferred) < std::abs(*best - preferred)) best = x;
        }
        return best;
    }

    // The texts in rows of `perRow`, stacked by their height plus the gap,
    // the block centred on the plan's centre or moved the least to fit.
    std::optional<std::vector<ChartPoint>> Block(const Measured& m, const LabelPlan& plan, int perRow) const {
        const int n = static_cast<int>(m.widths.size());
        const int rows = (n + perRow - 1) / perRow;
        const int h = m.height;
        const int columnGap = std::max(2 * gap_, h / 3);
        const int total = rows * h + (rows - 1) * gap_;
        const int range = static_cast<int>(cell_.Bottom() - cell_.Top());
        const int step = std::max(1, gap_ / 2);
        const int centredTop = plan.centreY - total / 2;
        for (int k = 0; k <= range; k += step) {
            for (int direction : {1, -1}) {
                if (k == 0 && direction < 0) continue;
                const int top = centredTop + direction * k;
                if (top - gap_ < cell_.Top() || top + total + gap_ > cell_.Bottom()) continue;
                std::vector<ChartPoint> out;
                bool fits = true;
                for (int row = 0; row < rows && fits; ++row) {
                    const int first = row * perRow;
                    const int last = std::min(n, first + perRow);
                    int width = 0;
                    for (int i = first; i < last; ++i) width += m.widths[static_cast<size_t>(i)];
                    width += (last - first - 1) * columnGap;
                    const int y = top + row * (h + gap_);
                    const int preferred = plan.alignLeft ? plan.left : plan.centreX - width / 2;
                    const auto x = PlaceRow(width, y, h, preferred);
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

private:
    const CellShape& cell_;
    const std::vector<PageRect>& obstacles_;
    int gap_;
    int obstacleGap_;
};

PlacedLabels Placed(const FontSpec& font, const Measured& m, std::vector<ChartPoint> at) {
    PlacedLabels out;
    out.font = font;
    for (size_t i = 0; i < at.size(); ++i) {
        out.boxes.push_back(PageRect{at[i].x, at[i].y, at[i].x + m.widths[i], at[i].y + m.height});
    }
    out.topLeft = std::move(at);
    return out;
}

}  // namespace

CellShape::CellShape(std::vector<CellCorner> corners) : corners_(std::move(corners)) {
    top_ = kEmptyLow;
    bottom_ = kEmptyHigh;
    for (const CellCorner& c : corners_) {
        top_ = std::min(top_, c.y);
        bottom_ = std::max(bottom_, c.y);
    }
}

CellShape CellShape::Box(double left, double top, double right, double bottom) {
    return CellShape({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

std::pair<double, double> CellShape::SpanAt(double y) const {
    double low = kEmptyLow;
    double high = kEmptyHigh;
    const size_t n = corners_.size();
    for (size_t i = 0; i < n; ++i) {
        const CellCorner& a = corners_[i];
        const CellCorner& b = corners_[(i + 1) % n];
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

std::pair<double, double> CellShape::Span(double top, double bottom) const {
    if (top < top_ || bottom > bottom_) return {kEmptyLow, kEmptyHigh};
    // In a convex cell the narrowest heights of a band are its ends.
    const auto a = SpanAt(top);
    const auto b = SpanAt(bottom);
    return {std::max(a.first, b.first), std::min(a.second, b.second)};
}

int TextGap(const DrawingSurface& surface) {
    if (!surface.YAxisUp()) return 2;
    // A 10-point font is 200 twips high: a 24th of it is 9 twips, almost
    // four dots of a 600-dpi printer, room for a printer's font drawing a
    // little wider than measured.
    return std::max(2, (surface.GetFont().height + 23) / 24);
}

PlacedLabels FitCellLabels(DrawingSurface& surface, const FontSpec& font, const std::vector<std::string>& texts,
                           const CellShape& cell, const std::vector<PageRect>& obstacles, const LabelPlan& plan,
                           int gap) {
    const FontScope restore(surface);
    // A label beside a bold sign number reads as one word unless it keeps
    // a fifth of the font's height from it.
    const Fitter fitter(cell, obstacles, gap, std::max(gap, font.height / 5));
    const Measured full = Measure(surface, font, texts);
    if (texts.empty()) return Placed(font, full, {});

    // The style's own positions, when every text fits there.
    if (plan.preferred.size() == texts.size()) {
        const PlacedLabels kept = Placed(font, full, plan.preferred);
        bool fits = true;
        for (size_t i = 0; i < kept.boxes.size() && fits; ++i) {
            fits = fitter.Clear(kept.boxes[i]);
            for (size_t j = i + 1; j < kept.boxes.size() && fits; ++j) {
                fits = !Overlap(Grown(kept.boxes[i], gap), kept.boxes[j]);
            }
        }
        if (fits) return kept;
    }

    // The style's rows first, then one, two and three labels a row.
    std::vector<int> layouts{std::max(1, plan.perRow)};
    for (int perRow = 1; perRow <= 3 && perRow < static_cast<int>(texts.size()) + 1; ++perRow) {
        if (perRow != layouts.front()) layouts.push_back(perRow);
    }
    // Smaller by steps to about 60% of the height (of the regular height
    // where the style enlarged its text).
    const int floor = std::max(
        1, (std::min(font.height, plan.regularHeight > 0 ? plan.regularHeight : font.height) * 60 + 99) / 100);
    const int step = std::max(1, font.height / 12);
    for (int height = font.height; height >= floor; height -= step) {
        FontSpec smaller = font;
        smaller.height = height;
        const Measured m = Measure(surface, smaller, texts);
        for (int perRow : layouts) {
            if (auto at = fitter.Block(m, plan, perRow)) return Placed(smaller, m, std::move(*at));
        }
    }

    // A cell without room even then (six labels in a narrow triangle of a
    // small chart) goes on shrinking to 40% rather than letting its labels
    // run into each other or out of the cell.
    const int lastResort = std::max(1, (floor * 2 + 2) / 3);
    for (int height = floor - 1; height >= lastResort; --height) {
        FontSpec smaller = font;
        smaller.height = height;
        const Measured m = Measure(surface, smaller, texts);
        for (int perRow : layouts) {
            if (auto at = fitter.Block(m, plan, perRow)) return Placed(smaller, m, std::move(*at));
        }
    }

    // No room even at the smallest font: the smallest font, kept inside the
    // cell as far as it goes, the obstacles and the gap given up.
    FontSpec smallest = font;
    smallest.height = lastResort;
    const Measured m = Measure(surface, smallest, texts);
    const std::vector<PageRect> none;
    for (int perRow : layouts) {
        if (auto at = Fitter(cell, none, 0, 0).Block(m, plan, perRow)) return Placed(smallest, m, std::move(*at));
    }
    std::vector<ChartPoint> at;
    const int n = static_cast<int>(texts.size());
    for (int i = 0; i < n; ++i) at.push_back(ChartPoint{plan.left, plan.centreY - n * m.height / 2 + i * m.height});
    return Placed(smallest, m, std::move(at));
}

void DrawPlacedLabels(DrawingSurface& surface, int sy, const PlacedLabels& placed,
                      const std::vector<std::string>& texts, LabelColors* colors, const std::vector<int>& bodies) {
    const FontScope restore(surface);
    surface.SetFont(placed.font);
    for (size_t i = 0; i < texts.size() && i < placed.topLeft.size(); ++i) {
        if (colors != nullptr && i < bodies.size()) colors->Before(bodies[i]);
        surface.Text(placed.topLeft[i].x, sy * placed.topLeft[i].y, texts[i]);
    }
}

}  // namespace vantaro::drawing
