#include "display/wheel_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "display/drawer_support.h"

namespace vantaro::drawing {
namespace {

int Mod(int v, int m) { return ((v % m) + m) % m; }

// Labels shrink by steps to three fifths of their font.  A cell that cannot
// hold its labels even then (a West wedge of the pane's wheel with five
// bodies, a divisional chart with nine in one house) goes on down to this
// last resort rather than have its labels cross a spoke or each other.
constexpr int kFloorPercent = 60;
constexpr int kLastResortPercent = 40;

int PercentOf(int f, int percent) { return std::max(1, (percent * f + 99) / 100); }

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

struct Extents {
    std::vector<int> widths;
    int height = 0;
};

Extents Measure(const DrawingSurface& surface, const std::vector<std::string>& texts) {
    Extents e;
    for (const std::string& t : texts) {
        const TextExtent x = surface.MeasureText(t);
        e.widths.push_back(x.width);
        e.height = std::max(e.height, x.height);
    }
    return e;
}

bool InCell(const LabelCell& cell, ChartPoint at, int width, int height, int clearance) {
    return BoxInCell(cell, at.x, at.y, at.x + width, at.y + height, clearance);
}

int Misfits(const LabelCell& cell, const std::vector<ChartPoint>& at, const Extents& e, int clearance) {
    int misfits = 0;
    for (size_t i = 0; i < at.size(); ++i) {
        if (!InCell(cell, at[i], e.widths[i], e.height, clearance)) ++misfits;
    }
    return misfits;
}

bool AllInCell(const LabelCell& cell, const std::vector<ChartPoint>& at, const Extents& e, int clearance) {
    for (size_t i = 0; i < at.size(); ++i) {
        if (!InCell(cell, at[i], e.widths[i], e.height, clearance)) return false;
    }
    return true;
}

// Whether no two labels come nearer each other than the clearance.
bool ApartFromEachOther(const std::vector<ChartPoint>& at, const Extents& e, int clearance) {
    for (size_t i = 0; i < at.size(); ++i) {
        for (size_t j = i + 1; j < at.size(); ++j) {
            const bool apart = at[i].x + e.widths[i] + clearance <= at[j].x ||
                               at[j].x + e.widths[j] + clearance <= at[i].x ||
                               at[i].y + e.height + clearance <= at[j].y || at[j].y + e.height + clearance <= at[i].y;
            if (!apart) return false;
        }
    }
    return true;
}

// A stack of labels in `columns` columns, filled row by row: the offset of
// each label from the stack's top-left corner and the stack's extent.
struct Stack {
    std::vector<ChartPoint> offsets;
    int width = 0;
    int height = 0;
};

Stack MakeStack(const Extents& e, int columns, int clearance) {
    const int n = static_cast<int>(e.widths.size());
    const int rows = (n + columns - 1) / columns;
    const int step = e.height + clearance;
    const int gap = std::max(clearance, e.height / 3);
    std::vector<int> columnWidth(static_cast<size_t>(columns), 0);
    for (int i = 0; i < n; ++i) {
        int& w = columnWidth[static_cast<size_t>(i % columns)];
        w = std::max(w, e.widths[static_cast<size_t>(i)]);
    }
    std::vector<int> columnLeft(static_cast<size_t>(columns), 0);
    for (int c = 1; c < columns; ++c) {
        columnLeft[static_cast<size_t>(c)] = columnLeft[static_cast<size_t>(c - 1)] +
                                             columnWidth[static_cast<size_t>(c - 1)] + gap;
    }
    Stack s;
    for (int i = 0; i < n; ++i) {
        s.offsets.push_back(ChartPoint{columnLeft[static_cast<size_t>(i % columns)], (i / columns) * step});
    }
    s.width = columnLeft.back() + columnWidth.back();
    s.height = rows * step - clearance;
    return s;
}

struct Bounds {
    double left;
    double top;
    double right;
    double bottom;
};

Bounds CellBounds(const LabelCell& cell) {
    Bounds b{cell.polygon[0].x, cell.polygon[0].y, cell.polygon[0].x, cell.polygon[0].y};
    for (const PagePoint& p : cell.polygon) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    if (cell.outerRadius > 0.0) {
        b.left = std::max(b.left, cell.centre.x - cell.outerRadius);
        b.top = std::max(b.top, cell.centre.y - cell.outerRadius);
        b.right = std::min(b.right, cell.centre.x + cell.outerRadius);
        b.bottom = std::min(b.bottom, cell.centre.y + cell.outerRadius);
    }
    return b;
}

// The top-left corners a stack may take in the cell, nearest `preferred` first.
std::vector<ChartPoint> Corners(const Bounds& b, const Stack& s, ChartPoint preferred, int step) {
    std::vector<ChartPoint> corners;
    const int x0 = Trunc(std::floor(b.left));
    const int y0 = Trunc(std::floor(b.top));
    const int x1 = Trunc(std::ceil(b.right)) - s.width;
    const int y1 = Trunc(std::ceil(b.bottom)) - s.height;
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

std::vector<ChartPoint> Placed(const Stack& s, ChartPoint corner) {
    std::vector<ChartPoint> at;
    for (const ChartPoint& o : s.offsets) at.push_back(ChartPoint{corner.x + o.x, corner.y + o.y});
    return at;
}

// The stack nearest `preferred` whose every label lies in the cell, if any.
bool FitStack(const LabelCell& cell, const Bounds& bounds, const Extents& e, int columns, ChartPoint preferred,
              int clearance, std::vector<ChartPoint>& at) {
    const Stack s = MakeStack(e, columns, clearance);
    if (s.width + 2 * clearance > bounds.right - bounds.left || s.height + 2 * clearance > bounds.bottom - bounds.top) {
        return false;
    }
    for (const ChartPoint corner : Corners(bounds, s, preferred, std::max(1, e.height / 6))) {
        // The first and last labels are the likeliest to stick out.
        if (!InCell(cell, ChartPoint{corner.x + s.offsets.front().x, corner.y + s.offsets.front().y}, e.widths.front(),
                    e.height, clearance) ||
            !InCell(cell, ChartPoint{corner.x + s.offsets.back().x, corner.y + s.offsets.back().y}, e.widths.back(),
                    e.height, clearance)) {
            continue;
        }
        std::vector<ChartPoint> candidate = Placed(s, corner);
        if (AllInCell(cell, candidate, e, clearance)) {
            at = std::move(candidate);
            return true;
        }
    }
    return false;
}

// The widest run of the row top..top+height in which text fits, sampled
// every `step` units: its left end and its width (0 when none).
std::pair<int, int> RowRoom(const LabelCell& cell, const Bounds& b, int top, int height, int clearance, int step) {
    int bestLeft = 0;
    int bestWidth = 0;
    int runLeft = 0;
    bool inRun = false;
    const int x0 = Trunc(std::floor(b.left));
    const int x1 = Trunc(std::ceil(b.right));
    for (int x = x0; x <= x1; x += step) {
        const bool fits = BoxInCell(cell, x, top, x + step, top + height, clearance);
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
// many labels as its room holds, centred in it; the first row starts as
// near the preferred top as lets every label in.
bool FitRows(const LabelCell& cell, const Bounds& b, const Extents& e, ChartPoint preferred, int clearance,
             std::vector<ChartPoint>& at) {
    const int n = static_cast<int>(e.widths.size());
    const int gap = std::max(clearance, e.height / 3);
    const int step = std::max(1, e.height / 6);
    const int top0 = Trunc(std::floor(b.top));
    const int bottom = Trunc(std::ceil(b.bottom));
    std::vector<int> starts;
    for (int y = top0; y + e.height <= bottom; y += step) starts.push_back(y);
    std::stable_sort(starts.begin(), starts.end(),
                     [&](int a, int c) { return std::abs(a - preferred.y) < std::abs(c - preferred.y); });
    for (const int start : starts) {
        std::vector<ChartPoint> placed;
        int y = start;
        int i = 0;
        while (i < n && y + e.height <= bottom) {
            const auto [left, room] = RowRoom(cell, b, y, e.height, clearance, step);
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
                if (!InCell(cell, row.back(), e.widths[static_cast<size_t>(j)], e.height, clearance)) rowFits = false;
                x += e.widths[static_cast<size_t>(j)] + gap;
            }
            if (!rowFits) break;
            placed.insert(placed.end(), row.begin(), row.end());
            i = k;
            y += e.height + clearance;
        }
        if (i == n) {
            at = std::move(placed);
            return true;
        }
    }
    return false;
}

}  // namespace

bool BoxInCell(const LabelCell& cell, double left, double top, double right, double bottom, double clearance) {
    const double l = left - clearance;
    const double t = top - clearance;
    const double r = right + clearance;
    const double b = bottom + clearance;
    const PagePoint corners[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    if (!cell.polygon.empty()) {
        const double turning = Turning(cell.polygon);
        for (size_t i = 0; i < cell.polygon.size(); ++i) {
            const PagePoint a = cell.polygon[i];
            const PagePoint z = cell.polygon[(i + 1) % cell.polygon.size()];
            for (const PagePoint& p : corners) {
                if (turning * Cross(a, z, p) < 0.0) return false;
            }
        }
    }
    if (cell.outerRadius > 0.0) {
        for (const PagePoint& p : corners) {
            if (std::hypot(p.x - cell.centre.x, p.y - cell.centre.y) > cell.outerRadius) return false;
        }
    }
    if (cell.hubRadius > 0.0) {
        const double nx = std::clamp(cell.centre.x, l, r);
        const double ny = std::clamp(cell.centre.y, t, b);
        if (std::hypot(nx - cell.centre.x, ny - cell.centre.y) < cell.hubRadius) return false;
    }
    return true;
}

int LabelClearance(int f) { return std::max(2, std::abs(f) / 7); }

CellLabels PlaceCellLabels(DrawingSurface& surface, const LabelCell& cell, const std::vector<std::string>& texts,
                           const std::vector<ChartPoint>& original, int clearance) {
    const FontScope fonts(surface);
    FontSpec font = fonts.Saved();
    const int f = font.height;
    CellLabels result;
    result.fontHeight = f;
    if (texts.empty()) return result;

    // The style's own places, where every label fits.
    Extents e = Measure(surface, texts);
    if (Misfits(cell, original, e, clearance) == 0 && ApartFromEachOther(original, e, clearance)) {
        result.at = original;
        return result;
    }

    const Bounds bounds = CellBounds(cell);
    const int n = static_cast<int>(texts.size());
    const int floor = PercentOf(f, kFloorPercent);
    const int lastResort = PercentOf(f, kLastResortPercent);
    const int fontStep = std::max(1, (f + 10) / 20);
    for (int height = f;; height = std::max(height > floor ? floor : lastResort, height - fontStep)) {
        font.height = height;
        surface.SetFont(font);
        e = Measure(surface, texts);
        std::vector<ChartPoint> at;
        bool found = false;
        for (int columns = 1; columns <= std::min(3, n) && !found; ++columns) {
            found = FitStack(cell, bounds, e, columns, original.front(), clearance, at);
        }
        if (!found && n > 1) found = FitRows(cell, bounds, e, original.front(), clearance, at);
        if (found) {
            result.at = std::move(at);
            result.fontHeight = height;
            return result;
        }
        if (height == lastResort) break;
    }

    // No room even in the smallest font: the stack that leaves the fewest
    // labels out of the cell.
    result.fits = false;
    result.fontHeight = lastResort;
    int fewest = n + 1;
    const int latticeStep = std::max(1, e.height / 8);
    for (int columns = 1; columns <= std::min(3, n); ++columns) {
        const Stack s = MakeStack(e, columns, clearance);
        for (const ChartPoint corner : Corners(bounds, s, original.front(), latticeStep)) {
            const std::vector<ChartPoint> at = Placed(s, corner);
            const int misfits = Misfits(cell, at, e, clearance);
            if (misfits < fewest) {
                fewest = misfits;
                result.at = at;
            }
        }
    }
    if (result.at.empty()) result.at = Placed(MakeStack(e, 1, clearance), original.front());
    return result;
}

}  // namespace vantaro::drawing
