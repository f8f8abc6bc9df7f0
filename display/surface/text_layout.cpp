#include "display/surface/text_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace vantaro {
namespace {

using Segment = TextLayoutSurface::Segment;
using HeldText = TextLayoutSurface::HeldText;

PageRect Grow(const PageRect& r, int by) { return PageRect{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

PageRect Intersect(const PageRect& a, const PageRect& b) {
    return PageRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
}

bool Inside(const PageRect& box, const PageRect& room) {
    return box.left >= room.left && box.right <= room.right && box.top >= room.top && box.bottom <= room.bottom;
}

bool Overlaps(const PageRect& a, const PageRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether a segment passes through the open interior of a box (Liang-Barsky).
bool SegmentEnters(const Segment& s, const PageRect& r) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - r.left, r.right - s.x1, s.y1 - r.top, r.bottom - s.y1};
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] <= 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 >= t1) return false;
    }
    return true;
}

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// A coarse grid over the frame holding the indices of what touches each
// cell, so that a box is tested only against the lines and texts near it.
class Grid {
public:
    Grid(const PageRect& frame, int cell) : frame_(frame), cell_(std::max(1, cell)) {
        columns_ = std::max(1, (frame.right - frame.left) / cell_ + 1);
        rows_ = std::max(1, (frame.bottom - frame.top) / cell_ + 1);
        cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    }

    void Add(double left, double top, double right, double bottom, int index) {
        ForCells(left, top, right, bottom, [&](std::vector<int>& c) { c.push_back(index); });
    }

    template <typename Visit>
    bool Any(const PageRect& box, Visit visit) const {
        const auto [c0, c1] = Span(box.left, box.right, frame_.left, columns_);
        const auto [r0, r1] = Span(box.top, box.bottom, frame_.top, rows_);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                for (int index : cells_[static_cast<std::size_t>(r * columns_ + c)]) {
                    if (visit(index)) return true;
                }
            }
        }
        return false;
    }

private:
    std::pair<int, int> Span(double from, double to, int origin, int count) const {
        const auto clamp = [&](double v) {
            return std::clamp(static_cast<int>(std::floor((v - origin) / cell_)), 0, count - 1);
        };
        return {clamp(std::min(from, to)), clamp(std::max(from, to))};
    }

    template <typename Act>
    void ForCells(double left, double top, double right, double bottom, Act act) {
        const auto [c0, c1] = Span(left, right, frame_.left, columns_);
        const auto [r0, r1] = Span(top, bottom, frame_.top, rows_);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) act(cells_[static_cast<std::size_t>(r * columns_ + c)]);
        }
    }

    PageRect frame_;
    int cell_;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::vector<int>> cells_;
};

// The moves a text may try, nearest first: every (dx, dy) on a lattice of
// `step` within rx across and ry up or down.
const std::vector<std::pair<int, int>>& Moves(int rx, int ry, int step) {
    static thread_local std::map<std::tuple<int, int, int>, std::vector<std::pair<int, int>>> cache;
    auto& moves = cache[{rx, ry, step}];
    if (!moves.empty()) return moves;
    for (int dy = -ry; dy <= ry; dy += step) {
        for (int dx = -rx; dx <= rx; dx += step) moves.emplace_back(dx, dy);
    }
    // Vertical moves cost a little more: a label leaving its row reads worse
    // than one sliding along it.
    std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
        return a.first * a.first + 2 * a.second * a.second < b.first * b.first + 2 * b.second * b.second;
    });
    return moves;
}

}  // namespace

TextLayoutSurface::TextLayoutSurface(DrawingSurface& target, const PageRect& frame, int clearance)
    : target_(target), frame_(frame), clearance_(clearance) {}

TextLayoutSurface::~TextLayoutSurface() { Finish(); }

PageRect TextLayoutSurface::ToPage(int left, int top, int right, int bottom) const {
    if (target_.YAxisUp()) {
        top = -top;
        bottom = -bottom;
    }
    return PageRect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

void TextLayoutSurface::AddSegment(double x1, double y1, double x2, double y2) {
    if (target_.GetPen().style == PenStyle::kNone) return;
    const double sy = target_.YAxisUp() ? -1.0 : 1.0;
    segments_.push_back(Segment{x1, sy * y1, x2, sy * y2});
}

void TextLayoutSurface::Line(int x1, int y1, int x2, int y2) {
    AddSegment(x1, y1, x2, y2);
    target_.Line(x1, y1, x2, y2);
}

void TextLayoutSurface::Rectangle(int left, int top, int right, int bottom) {
    AddSegment(left, top, right, top);
    AddSegment(right, top, right, bottom);
    AddSegment(right, bottom, left, bottom);
    AddSegment(left, bottom, left, top);
    target_.Rectangle(left, top, right, bottom);
}

void TextLayoutSurface::Ellipse(int left, int top, int right, int bottom) {
    constexpr int kSteps = 72;
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double rx = std::abs(right - left) / 2.0;
    const double ry = std::abs(bottom - top) / 2.0;
    for (int i = 0; i < kSteps; ++i) {
        const double a = 2.0 * M_PI * i / kSteps;
        const double b = 2.0 * M_PI * (i + 1) / kSteps;
        AddSegment(cx + rx * std::cos(a), cy + ry * std::sin(a), cx + rx * std::cos(b), cy + ry * std::sin(b));
    }
    target_.Ellipse(left, top, right, bottom);
}

void TextLayoutSurface::FillRectangle(int left, int top, int right, int bottom, Rgb color) {
    target_.FillRectangle(left, top, right, bottom, color);
}

void TextLayoutSurface::Point(int x, int y, Rgb color) { target_.Point(x, y, color); }

void TextLayoutSurface::Text(int x, int y, std::string_view text) {
    HeldText held;
    held.x = x;
    held.y = y;
    held.text = std::string(text);
    held.font = target_.GetFont();
    held.color = target_.GetTextColor();
    held.background = target_.GetBackgroundMode();
    held.extent = target_.MeasureText(text);
    held.area = areas_.empty() ? frame_ : areas_.back();
    texts_.push_back(std::move(held));
}

void TextLayoutSurface::BeginTextArea(int left, int top, int right, int bottom) {
    const PageRect outer = areas_.empty() ? frame_ : areas_.back();
    areas_.push_back(Intersect(outer, ToPage(left, top, right, bottom)));
}

void TextLayoutSurface::EndTextArea() {
    if (!areas_.empty()) areas_.pop_back();
}

void TextLayoutSurface::Finish() {
    if (texts_.empty()) return;
    const FontSpec savedFont = target_.GetFont();
    const Rgb savedColor = target_.GetTextColor();
    const BackgroundMode savedMode = target_.GetBackgroundMode();
    const bool up = target_.YAxisUp();

    const int span = std::max(frame_.right - frame_.left, frame_.bottom - frame_.top);
    Grid lines(frame_, std::max(8, span / 48));
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const Segment& s = segments_[i];
        lines.Add(std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2),
                  static_cast<int>(i));
    }
    Grid texts(frame_, std::max(8, span / 48));
    std::vector<PageRect> placed;

    const auto free = [&](const PageRect& box, const PageRect& room) {
        if (!Inside(box, room)) return false;
        const PageRect grown = Grow(box, clearance_);
        if (texts.Any(grown, [&](int i) { return Overlaps(grown, placed[static_cast<std::size_t>(i)]); })) {
            return false;
        }
        return !lines.Any(grown, [&](int i) { return SegmentEnters(segments_[static_cast<std::size_t>(i)], grown); });
    };

    for (HeldText& t : texts_) {
        // The text's corner in page terms and its ink box from there.
        int left = t.x;
        int top = up ? -t.y : t.y;
        FontSpec font = t.font;
        if (!Blank(t.text)) {
            const PageRect room = Grow(Intersect(t.area, frame_), -clearance_);
            const auto inkAt = [](int x, int y, const InkBox& ink) {
                return PageRect{x + ink.left, y + ink.top, x + ink.right, y + ink.bottom};
            };
            InkBox ink = InkOf(t.extent);
            if (!free(inkAt(left, top, ink), room)) {
                const int h = std::max(1, t.extent.height);
                const double middle = top + t.extent.height / 2.0;
                const int floor = std::max(1, (t.font.height * 6 + 9) / 10);
                bool found = false;
                for (int size = t.font.height; size >= floor && !found;
                     size -= std::max(1, t.font.height / 10)) {
                    InkBox sizedInk = ink;
                    int baseTop = top;
                    int sizedHeight = h;
                    if (size != t.font.height) {
                        // A smaller font keeps the text's left edge and its middle.
                        FontSpec smaller = t.font;
                        smaller.height = size;
                        target_.SetFont(smaller);
                        const TextExtent extent = target_.MeasureText(t.text);
                        sizedInk = InkOf(extent);
                        sizedHeight = std::max(1, extent.height);
                        baseTop = static_cast<int>(std::lround(middle - extent.height / 2.0));
                    }
                    // Moves up to one line across, up or down, in tenths of a line.
                    const int step = std::max(1, sizedHeight / 10);
                    const int rx = h / step * step;
                    const int ry = h / step * step;
                    for (const auto& [dx, dy] : Moves(rx, ry, step)) {
                        if (free(inkAt(left + dx, baseTop + dy, sizedInk), room)) {
                            left += dx;
                            top = baseTop + dy;
                            ink = sizedInk;
                            font.height = size;
                            found = true;
                            break;
                        }
                    }
                }
            }
            const PageRect box = inkAt(left, top, ink);
            placed.push_back(box);
            texts.Add(box.left, box.top, box.right, box.bottom, static_cast<int>(placed.size() - 1));
        }
        target_.SetFont(font);
        target_.SetTextColor(t.color);
        target_.SetBackgroundMode(t.background);
        target_.Text(left, up ? -top : top, t.text);
    }
    texts_.clear();
    target_.SetFont(savedFont);
    target_.SetTextColor(savedColor);
    target_.SetBackgroundMode(savedMode);
}

void DrawLaidOut(DrawingSurface& target, const PageRect& frame, const std::function<void(DrawingSurface&)>& draw) {
    TextLayoutSurface layout(target, frame, 2);
    draw(layout);
    layout.Finish();
}

PageRect PageFrame(int width, int height) { return PageRect{0, 0, width, height}; }

}  // namespace vantaro
