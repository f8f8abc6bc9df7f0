/*
 * Wraps a DrawingSurface so that lines, rectangles, ellipses, fills and points go straight to the
 * target, while each Text call is only recorded. A recorded text keeps the target's font, colour,
 * background mode, measured extent and innermost text area as they were at the call. The straight
 * outline pieces of pen-drawn shapes are collected in segments_. Finish, called directly or by the
 * destructor, puts those segments, the texts' own ink boxes and the boxes already placed into
 * three coarse grids. It then walks the held texts in drawing order, keeping each where its box is
 * free, or else searching nearby offsets and smaller font sizes. BeginTextArea and EndTextArea
 * form a stack whose top clips the texts recorded between them.
 */
#include "display/surface/text_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace vantaro {
namespace {

using HeldText = TextLayoutSurface::HeldText;

// Takes the larger left and top and the smaller right and bottom. Disjoint rectangles give an
// inverted result (left past right), and Inside then admits no box whose left does not exceed its
// right.
PageRect Intersect(const PageRect& a, const PageRect& b) {
    return PageRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                    std::min(a.bottom, b.bottom)};
}

// Edges may coincide: a box that exactly fills the room counts as inside.
bool Inside(const PageRect& box, const PageRect& room) {
    return box.left >= room.left && box.right <= room.right && box.top >= room.top && box.bottom <= room.bottom;
}

// Whether two segments cross at a point inside both (not merely touching
// at an end or running along each other).
bool Cross(double ax, double ay, double bx, double by, const PageSegment& s) {
    // Gives the sign of the cross product of (q−p) and (r−p), that is, the side of the line
    // through p and q on which r lies. Values within 1e-9 count as on the line, so collinear or
    // touching cases give 0 and fail the strict test below.
    const auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        const double v = (qx - px) * (ry - py) - (qy - py) * (rx - px);
        return v > 1e-9 ? 1 : (v < -1e-9 ? -1 : 0);
    };
    const int d1 = side(ax, ay, bx, by, s.x1, s.y1);
    const int d2 = side(ax, ay, bx, by, s.x2, s.y2);
    const int d3 = side(s.x1, s.y1, s.x2, s.y2, ax, ay);
    const int d4 = side(s.x1, s.y1, s.x2, s.y2, bx, by);
    // Both products must be strictly negative: each segment's ends lie on opposite sides of the
    // other's line. E.g. (0,0)-(10,0) against (5,-5)-(5,5) gives d1=-1, d2=1, d3=1, d4=-1, so the
    // result is true.
    return d1 * d2 < 0 && d3 * d4 < 0;
}

// The ink a text may take on any device: its measured ink widened on each
// side by an eightieth of its width, since font renderers differ by up to
// 2.5% in the width of a text.
PageRect DeviceInk(const TextExtent& extent) {
    PageRect ink = InkOf(extent);
    // The slack is rounded per side. A 400-unit-wide ink gets 5 units on each side, 410 in all.
    // Widths under 40 round to no slack.
    const int slack = static_cast<int>(std::lround((ink.right - ink.left) / 80.0));
    ink.left -= slack;
    ink.right += slack;
    return ink;
}

// A coarse grid over the frame holding the indices of what touches each
// cell, so that a box is tested only against the lines and texts near it.
class Grid {
public:
    // The cell size is at least 1. Columns and rows cover the frame with one spare: a 1000-wide
    // frame with cell 20 gets 1000/20+1 = 51 columns. A frame of zero or inverted extent still
    // gets one row and one column.
    Grid(const PageRect& frame, int cell) : frame_(frame), cell_(std::max(1, cell)) {
        columns_ = std::max(1, (frame.right - frame.left) / cell_ + 1);
        rows_ = std::max(1, (frame.bottom - frame.top) / cell_ + 1);
        cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    }

    // Registers the index in every cell that the bounding box touches. Coordinates outside the
    // frame are clamped, so objects beyond the frame land in the border cells.
    void Add(double left, double top, double right, double bottom, int index) {
        ForCells(left, top, right, bottom, [&](std::vector<int>& c) { c.push_back(index); });
    }

    template <typename Visit>
    bool Any(const PageRect& box, Visit visit) const {
        const auto [c0, c1] = Span(box.left, box.right, frame_.left, columns_);
        const auto [r0, r1] = Span(box.top, box.bottom, frame_.top, rows_);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                for (int index : cells_[CellIndex(r, c)]) {
                    if (visit(index)) return true;
                }
            }
        }
        return false;
    }

private:
    // Maps a coordinate range to its first and last cell along one axis, putting the ends in order
    // first and clamping to [0, count-1]. Floor sends negative offsets below zero before the
    // clamp. E.g. origin 0, cell 20 and range 35..61 give cells 1..3.
    std::pair<int, int> Span(double from, double to, int origin, int count) const {
        const auto clamp = [&](double v) {
            return std::clamp(static_cast<int>(std::floor((v - origin) / cell_)), 0, count - 1);
        };
        return {clamp(std::min(from, to)), clamp(std::max(from, to))};
    }

    // Rows and columns are clamped to the grid, so never negative.
    std::size_t CellIndex(int row, int column) const {
        // Row-major: each row holds columns_ consecutive cells.
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }

    template <typename Act>
    void ForCells(double left, double top, double right, double bottom, Act act) {
        const auto [c0, c1] = Span(left, right, frame_.left, columns_);
        const auto [r0, r1] = Span(top, bottom, frame_.top, rows_);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) act(cells_[CellIndex(r, c)]);
        }
    }

    PageRect frame_;
    int cell_;
    int columns_ = 1;
    int rows_ = 1;
    // One index list per cell, in row-major order, sized once in the constructor; the lists only
    // grow.
    std::vector<std::vector<int>> cells_;
};

// The moves a text may try, nearest first: every (dx, dy) on a lattice of
// `step` within rx across and ry up or down.
const std::vector<std::pair<int, int>>& Moves(int rx, int ry, int step) {
    // Cached per thread by (rx, ry, step), so repeated searches with the same sizes reuse the
    // sorted list. References stay valid because std::map never moves its elements. An empty entry
    // means the list has not been built yet; any rx and ry of zero or more give at least one move.
    static thread_local std::map<std::tuple<int, int, int>, std::vector<std::pair<int, int>>> cache;
    auto& moves = cache[{rx, ry, step}];
    if (!moves.empty()) return moves;
    for (int dy = -ry; dy <= ry; dy += step) {
        for (int dx = -rx; dx <= rx; dx += step) moves.emplace_back(dx, dy);
    }
    // Vertical moves cost a little more: a label leaving its row reads worse
    // than one sliding along it.
    std::stable_sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
        // Cost is dx² + 2·dy², and the stable sort keeps scan order among ties. (0,0) comes first,
        // then (−step,0) before (step,0) at cost step², then (0,−step) before (0,step) at 2·step².
        return a.first * a.first + 2 * a.second * a.second < b.first * b.first + 2 * b.second * b.second;
    });
    return moves;
}

}  // namespace

TextLayoutSurface::TextLayoutSurface(DrawingSurface& target, const PageRect& frame, int clearance)
    : target_(target), frame_(frame), clearance_(clearance) {}

// Finish returns at once when nothing is held, so an explicit Finish followed by destruction draws
// no text twice.
TextLayoutSurface::~TextLayoutSurface() { Finish(); }

// On a y-up target the y values are negated, so page terms always grow downward. The corners are
// then put in order whatever way the caller passed them: y-up top 100 and bottom 40 become top
// -100 and bottom -40.
PageRect TextLayoutSurface::ToPage(int left, int top, int right, int bottom) const {
    if (target_.YAxisUp()) {
        top = -top;
        bottom = -bottom;
    }
    return PageRect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

void TextLayoutSurface::AddOutline(PrimitiveKind kind, int x1, int y1, int x2, int y2) {
    // Shapes drawn with no pen leave no outline, so texts may sit over them.
    if (target_.GetPen().style == PenStyle::kNone) return;
    for (const PageSegment& s : OutlineOf(kind, x1, y1, x2, y2, target_.YAxisUp())) segments_.push_back(s);
}

// Records the line as an obstacle for the layout, then draws it at once, so every shape reaches
// the target before any held text.
void TextLayoutSurface::Line(int x1, int y1, int x2, int y2) {
    AddOutline(PrimitiveKind::kLine, x1, y1, x2, y2);
    target_.Line(x1, y1, x2, y2);
}

void TextLayoutSurface::Rectangle(int left, int top, int right, int bottom) {
    AddOutline(PrimitiveKind::kRectangle, left, top, right, bottom);
    target_.Rectangle(left, top, right, bottom);
}

void TextLayoutSurface::Ellipse(int left, int top, int right, int bottom) {
    AddOutline(PrimitiveKind::kEllipse, left, top, right, bottom);
    target_.Ellipse(left, top, right, bottom);
}

// Fills and points pass through without becoming obstacles.
void TextLayoutSurface::FillRectangle(int left, int top, int right, int bottom, Rgb color) {
    target_.FillRectangle(left, top, right, bottom, color);
}

void TextLayoutSurface::Point(int x, int y, Rgb color) { target_.Point(x, y, color); }

// Captures the target's font, colour and background mode now, because callers may change them
// before Finish; the extent is measured with that font. The area is the innermost open text area,
// or the whole frame. Nothing is drawn until Finish.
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

// Coordinates are converted to page terms and cut to the enclosing area, so a nested area never
// reaches beyond its outer one.
void TextLayoutSurface::BeginTextArea(int left, int top, int right, int bottom) {
    const PageRect outer = areas_.empty() ? frame_ : areas_.back();
    areas_.push_back(Intersect(outer, ToPage(left, top, right, bottom)));
}

// An End without a matching Begin is ignored.
void TextLayoutSurface::EndTextArea() {
    if (!areas_.empty()) areas_.pop_back();
}

// With nothing held the target is left untouched. Otherwise the font, colour and mode are saved,
// because trial sizes change the target's font while measuring and each text sets its own state.
void TextLayoutSurface::Finish() {
    if (texts_.empty()) return;
    const FontSpec savedFont = target_.GetFont();
    const Rgb savedColor = target_.GetTextColor();
    const BackgroundMode savedMode = target_.GetBackgroundMode();
    const bool up = target_.YAxisUp();

    // Grid cells are about 1/48 of the frame's longer side and at least 8 units: a 4800-wide frame
    // uses 100-unit cells, giving 49 columns.
    const int span = std::max(frame_.right - frame_.left, frame_.bottom - frame_.top);
    Grid lines(frame_, std::max(8, span / 48));
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const PageSegment& s = segments_[i];
        lines.Add(std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2),
                  static_cast<int>(i));
    }
    Grid texts(frame_, std::max(8, span / 48));
    std::vector<PageRect> placed;
    // Where each text was drawn: a text that moves keeps off the places of
    // the texts still to come, so one move never starts a chain of them.
    Grid homes(frame_, std::max(8, span / 48));
    std::vector<PageRect> homeBoxes;
    // A home box is pushed for every text, blank or not, so indices in homeBoxes match those in
    // texts_. Only non-blank texts enter the grid, so blank ones never block a move.
    for (const HeldText& t : texts_) {
        const PageRect ink = DeviceInk(t.extent);
        const int y = up ? -t.y : t.y;
        homeBoxes.push_back(PageRect{t.x + ink.left, y + ink.top, t.x + ink.right, y + ink.bottom});
        if (!BlankText(t.text)) {
            const PageRect& b = homeBoxes.back();
            homes.Add(b.left, b.top, b.right, b.bottom, static_cast<int>(homeBoxes.size() - 1));
        }
    }
    // Shared with onLaterHome: only homes with a larger index count. A text therefore never avoids
    // its own home or the homes of texts already placed.
    std::size_t current = 0;
    const auto onLaterHome = [&](const PageRect& box) {
        const PageRect grown = GrowRect(box, clearance_);
        return homes.Any(grown, [&](int i) {
            return static_cast<std::size_t>(i) > current && RectsOverlap(grown, homeBoxes[static_cast<std::size_t>(i)]);
        });
    };

    // A box is free when it lies inside the room and its copy grown by clearance_ overlaps no
    // placed box and is entered by no recorded segment.
    const auto free = [&](const PageRect& box, const PageRect& room) {
        if (!Inside(box, room)) return false;
        const PageRect grown = GrowRect(box, clearance_);
        if (texts.Any(grown, [&](int i) { return RectsOverlap(grown, placed[static_cast<std::size_t>(i)]); })) {
            return false;
        }
        return !lines.Any(grown, [&](int i) { return SegmentEnters(segments_[static_cast<std::size_t>(i)], grown); });
    };

    // A text stays on its side of every line: the way from where it was
    // drawn to where it goes crosses none, so it never leaves its cell, row
    // or house.
    const auto crossesLine = [&](const PageRect& from, const PageRect& to) {
        // Tests the straight path between the two box centres. That path's bounding box, rounded
        // outward, selects the candidate segments from the grid.
        const double ax = (from.left + from.right) / 2.0;
        const double ay = (from.top + from.bottom) / 2.0;
        const double bx = (to.left + to.right) / 2.0;
        const double by = (to.top + to.bottom) / 2.0;
        const PageRect way{
            static_cast<int>(std::floor(std::min(ax, bx))), static_cast<int>(std::floor(std::min(ay, by))),
            static_cast<int>(std::ceil(std::max(ax, bx))), static_cast<int>(std::ceil(std::max(ay, by)))};
        return lines.Any(way, [&](int i) { return Cross(ax, ay, bx, by, segments_[static_cast<std::size_t>(i)]); });
    };

    for (; current < texts_.size(); ++current) {
        const HeldText& t = texts_[current];
        // The text's corner in page terms and its ink box from there.
        int left = t.x;
        // The search works in downward page terms; the flip is undone when drawing.
        int top = up ? -t.y : t.y;
        FontSpec font = t.font;
        // Blank texts skip placement: they are drawn where asked and add no box.
        if (!BlankText(t.text)) {
            // The room is the text's area cut to the frame and passed through GrowRect with
            // -clearance_.
            const PageRect room = GrowRect(Intersect(t.area, frame_), -clearance_);
            const auto inkAt = [](int x, int y, const PageRect& ink) {
                return PageRect{x + ink.left, y + ink.top, x + ink.right, y + ink.bottom};
            };
            PageRect ink = DeviceInk(t.extent);
            const PageRect home = inkAt(left, top, ink);
            // A text whose home is free stays there even if it overlaps later texts' homes; only
            // moving texts keep off those homes.
            if (!free(home, room)) {
                // h, the original height, sets the search radius for every trial size. It is at
                // least 1, so steps stay positive.
                const int h = std::max(1, t.extent.height);
                const double middle = top + t.extent.height / 2.0;
                // The smallest font tried is 60% of the height, rounded up: height 25 gives
                // (150+9)/10 = 15, and 24 gives 153/10 = 15.
                const int floor = std::max(1, (t.font.height * 6 + 9) / 10);
                bool found = false;
                // The first size is the original one. Each later round shrinks by a tenth of the
                // original height, at least 1: height 20 tries 20, 18, 16, 14 and 12.
                for (int size = t.font.height; size >= floor && !found; size -= std::max(1, t.font.height / 10)) {
                    PageRect sizedInk = ink;
                    int baseTop = top;
                    int sizedHeight = h;
                    if (size != t.font.height) {
                        // A smaller font keeps the text's left edge and its middle.
                        FontSpec smaller = t.font;
                        smaller.height = size;
                        // Sets the trial font on the target only to measure it. The chosen font is
                        // set again before drawing, and the saved font is restored at the end.
                        target_.SetFont(smaller);
                        const TextExtent extent = target_.MeasureText(t.text);
                        sizedInk = DeviceInk(extent);
                        sizedHeight = std::max(1, extent.height);
                        // Keeps the original middle. E.g. top 100, original height 20 and trial
                        // height 16 give middle 110 and a new top of 102.
                        baseTop = static_cast<int>(std::lround(middle - extent.height / 2.0));
                    }
                    // Moves up to one line across, up or down, in tenths of a line.
                    const int step = std::max(1, sizedHeight / 10);
                    // The radius is the original height rounded down to a multiple of the step, so
                    // the lattice reaches both ends evenly. Height 23 at full size gives step 2
                    // and radius 22, that is 23×23 = 529 moves.
                    const int rx = h / step * step;
                    const int ry = h / step * step;
                    // Because Moves is ordered by cost, the first move that passes all tests is
                    // the cheapest acceptable place at this size. Move (0,0) at a smaller size
                    // tests the shrunk text in place.
                    for (const auto& [dx, dy] : Moves(rx, ry, step)) {
                        const PageRect box = inkAt(left + dx, baseTop + dy, sizedInk);
                        if (free(box, room) && !crossesLine(home, box) && !onLaterHome(box)) {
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
            // When nothing fits, left, top and ink are unchanged, so the text stays at its home in
            // its original font. Its box is still recorded so that later texts avoid it.
            const PageRect box = inkAt(left, top, ink);
            placed.push_back(box);
            texts.Add(box.left, box.top, box.right, box.bottom, static_cast<int>(placed.size() - 1));
        }
        // Each text's recorded state is applied before drawing; font carries the smaller height
        // when a trial size was chosen.
        target_.SetFont(font);
        target_.SetTextColor(t.color);
        target_.SetBackgroundMode(t.background);
        // Converts the top back to target terms.
        target_.Text(left, up ? -top : top, t.text);
    }
    // Clearing texts_ lets later Text calls start a new round. segments_ and areas_ are kept, so
    // lines from earlier rounds still block later texts.
    texts_.clear();
    target_.SetFont(savedFont);
    target_.SetTextColor(savedColor);
    target_.SetBackgroundMode(savedMode);
}

// The layout surface lives only for this call. Finish runs explicitly, and the destructor's Finish
// then finds nothing held.
void DrawLaidOut(DrawingSurface& target, const PageRect& frame, const std::function<void(DrawingSurface&)>& draw) {
    TextLayoutSurface layout(target, frame, LayoutClearance(target));
    draw(layout);
    layout.Finish();
}

// Depends only on the y direction: y-up surfaces get 5, all others 2.
int LayoutClearance(const DrawingSurface& surface) { return surface.YAxisUp() ? 5 : 2; }

PageRect PageFrame(int width, int height) { return PageRect{0, 0, width, height}; }

}  // namespace vantaro
