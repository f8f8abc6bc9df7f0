/*
 * Checks recorded text for readability. FindTextFaults first collects the indices of non-blank
 * texts and breaks every visible line, rectangle and ellipse into straight segments in page terms,
 * with y negated on a y-up surface. Then it tests each text's ink box against the frame shrunk by
 * the clearance, against each later text, and against the segments. Faults come out grouped by
 * text in drawing order, and DescribeFault turns one of them into words.
 */
#include "display/surface/text_faults.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantaro {
namespace {

// Fills and points are not outlines, and a shape drawn with the invisible pen leaves no mark, so
// none of these can cross a text.
bool IsVisibleShape(const Primitive& p) {
    return (p.kind == PrimitiveKind::kLine || p.kind == PrimitiveKind::kRectangle ||
            p.kind == PrimitiveKind::kEllipse) &&
           p.pen.style != PenStyle::kNone;
}

}  // namespace

bool BlankText(const std::string& text) {
    // An empty text counts as blank; only the space character is treated as drawing nothing, so a
    // tab is a visible text.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

PageRect GrowRect(const PageRect& r, int by) { return PageRect{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

bool RectsOverlap(const PageRect& a, const PageRect& b) {
    // Strict comparisons: boxes 0..10 and 10..20 touch but do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Liang-Barsky: the part of the segment inside the rectangle's slabs.
bool SegmentEnters(const PageSegment& s, const PageRect& r) {
    // Example: the segment (0,5)-(10,5) against x 2..8, y 0..10 gives t0 = -2/-10 = 0.2 and t1 =
    // 8/10 = 0.8. The y terms have p = 0 and q = 5 > 0, so the segment enters.
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    double t0 = 0.0;
    double t1 = 1.0;
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{s.x1 - r.left, r.right - s.x1, s.y1 - r.top, r.bottom - s.y1};
    for (std::size_t i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            // A segment that is a single point has every p equal to zero, and it enters only when
            // it lies strictly inside the rectangle.
            if (q[i] <= 0.0) return false;  // parallel and outside (or on the edge)
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        // Using >= means a segment that only touches an edge or a corner, where t0 equals t1, does
        // not enter.
        if (t0 >= t1) return false;
    }
    return true;
}

std::vector<PageSegment> OutlineOf(PrimitiveKind kind, int px1, int py1, int px2, int py2, bool yAxisUp) {
    const double x1 = px1;
    const double x2 = px2;
    const double y1 = yAxisUp ? -py1 : py1;
    const double y2 = yAxisUp ? -py2 : py2;
    switch (kind) {
        case PrimitiveKind::kLine: return {PageSegment{x1, y1, x2, y2}};
        case PrimitiveKind::kRectangle:
            return {PageSegment{x1, y1, x2, y1}, PageSegment{x2, y1, x2, y2}, PageSegment{x2, y2, x1, y2},
                    PageSegment{x1, y2, x1, y1}};
        case PrimitiveKind::kEllipse: {
            // Each chord spans five degrees. Taking the absolute radii lets the two corners come
            // in either order.
            constexpr int kSteps = 72;
            const double cx = (x1 + x2) / 2.0;
            const double cy = (y1 + y2) / 2.0;
            const double rx = std::abs(x2 - x1) / 2.0;
            const double ry = std::abs(y2 - y1) / 2.0;
            std::vector<PageSegment> out;
            for (int i = 0; i < kSteps; ++i) {
                const double a = 2.0 * M_PI * i / kSteps;
                const double b = 2.0 * M_PI * (i + 1) / kSteps;
                out.push_back(PageSegment{cx + rx * std::cos(a), cy + ry * std::sin(a), cx + rx * std::cos(b),
                                          cy + ry * std::sin(b)});
            }
            return out;
        }
        default: return {};
    }
}

PageRect TextBoxOf(const Primitive& text, bool yAxisUp) {
    // On a y-up surface, a text at (100, -500) with ink 0,2,30,12 covers x 100..130 and y
    // 502..512.
    const int top = yAxisUp ? -text.y1 : text.y1;
    return PageRect{text.x1 + text.ink.left, top + text.ink.top, text.x1 + text.ink.right, top + text.ink.bottom};
}

std::vector<TextFault> FindTextFaults(const std::vector<Primitive>& primitives, bool yAxisUp, const PageRect& frame,
                                      int clearance) {
    std::vector<std::size_t> texts;
    std::vector<std::pair<std::size_t, PageSegment>> segments;
    for (std::size_t i = 0; i < primitives.size(); ++i) {
        const Primitive& p = primitives[i];
        if (p.kind == PrimitiveKind::kText) {
            if (!BlankText(p.text)) texts.push_back(i);
        } else if (IsVisibleShape(p)) {
            for (const PageSegment& s : OutlineOf(p.kind, p.x1, p.y1, p.x2, p.y2, yAxisUp)) segments.emplace_back(i, s);
        }
    }
    std::vector<TextFault> faults;
    // A text whose box reaches into the clearance band inside the frame edge is reported as
    // outside the frame.
    const PageRect inner = GrowRect(frame, -clearance);
    for (std::size_t n = 0; n < texts.size(); ++n) {
        const std::size_t i = texts[n];
        const PageRect box = TextBoxOf(primitives[i], yAxisUp);
        if (box.left < inner.left || box.right > inner.right || box.top < inner.top || box.bottom > inner.bottom) {
            faults.push_back(TextFault{TextFaultKind::kOutsideFrame, i, i});
        }
        // Only the first box is grown. With a clearance of 2, a box ending at x 50 and one
        // starting at 51 overlap, since 52 > 51; a gap of exactly 2 is not a fault.
        const PageRect grown = GrowRect(box, clearance);
        // Starting at n + 1 reports each pair of texts once, under the earlier text.
        for (std::size_t m = n + 1; m < texts.size(); ++m) {
            if (RectsOverlap(grown, TextBoxOf(primitives[texts[m]], yAxisUp))) {
                faults.push_back(TextFault{TextFaultKind::kOverlap, i, texts[m]});
            }
        }
        // The loop stops at the first shape in drawing order, so a text gets at most one crossing
        // fault however many lines cross it.
        for (const auto& [shape, segment] : segments) {
            if (SegmentEnters(segment, grown)) {
                faults.push_back(TextFault{TextFaultKind::kCrossedByLine, i, shape});
                break;
            }
        }
    }
    return faults;
}

std::string DescribeFault(const std::vector<Primitive>& primitives, const TextFault& fault) {
    const Primitive& text = primitives[fault.text];
    std::string out;
    switch (fault.kind) {
        case TextFaultKind::kOutsideFrame: out = "outside "; break;
        case TextFaultKind::kOverlap: out = "overlap "; break;
        case TextFaultKind::kCrossedByLine: out = "crossed "; break;
    }
    out += "\"" + text.text + "\" at " + std::to_string(text.x1) + "," + std::to_string(text.y1) + " size " +
           std::to_string(text.width) + "x" + std::to_string(text.height);
    // An outside-frame fault has `other` equal to the text itself, so it names no second
    // primitive.
    if (fault.kind != TextFaultKind::kOutsideFrame) out += " by " + FormatPrimitive(primitives[fault.other]);
    return out;
}

}  // namespace vantaro
