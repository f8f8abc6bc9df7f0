#include "display/surface/text_faults.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantaro {
namespace {

struct Segment {
    double x1, y1, x2, y2;
};

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

PageRect Grow(const PageRect& r, int by) {
    return PageRect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// Whether the open interiors of two rectangles share any point.
bool Overlaps(const PageRect& a, const PageRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Liang-Barsky: whether a segment passes through the open interior of a box.
bool SegmentEnters(const Segment& s, const PageRect& r) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    double t0 = 0.0;
    double t1 = 1.0;
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{s.x1 - r.left, r.right - s.x1, s.y1 - r.top, r.bottom - s.y1};
    for (std::size_t i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] <= 0.0) return false;  // parallel and outside (or on the edge)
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

double PageY(int y, bool yAxisUp) { return yAxisUp ? -y : y; }

// The segments a line, rectangle or ellipse draws, in page terms.
std::vector<Segment> SegmentsOf(const Primitive& p, bool yAxisUp) {
    const double x1 = p.x1;
    const double x2 = p.x2;
    const double y1 = PageY(p.y1, yAxisUp);
    const double y2 = PageY(p.y2, yAxisUp);
    switch (p.kind) {
        case PrimitiveKind::kLine: return {Segment{x1, y1, x2, y2}};
        case PrimitiveKind::kRectangle:
            return {Segment{x1, y1, x2, y1}, Segment{x2, y1, x2, y2}, Segment{x2, y2, x1, y2},
                    Segment{x1, y2, x1, y1}};
        case PrimitiveKind::kEllipse: {
            constexpr int kSteps = 72;
            const double cx = (x1 + x2) / 2.0;
            const double cy = (y1 + y2) / 2.0;
            const double rx = std::abs(x2 - x1) / 2.0;
            const double ry = std::abs(y2 - y1) / 2.0;
            std::vector<Segment> out;
            for (int i = 0; i < kSteps; ++i) {
                const double a = 2.0 * M_PI * i / kSteps;
                const double b = 2.0 * M_PI * (i + 1) / kSteps;
                out.push_back(Segment{cx + rx * std::cos(a), cy + ry * std::sin(a), cx + rx * std::cos(b),
                                      cy + ry * std::sin(b)});
            }
            return out;
        }
        default: return {};
    }
}

bool IsVisibleShape(const Primitive& p) {
    return (p.kind == PrimitiveKind::kLine || p.kind == PrimitiveKind::kRectangle ||
            p.kind == PrimitiveKind::kEllipse) &&
           p.pen.style != PenStyle::kNone;
}

}  // namespace

PageRect TextBoxOf(const Primitive& text, bool yAxisUp) {
    const int top = yAxisUp ? -text.y1 : text.y1;
    return PageRect{text.x1 + text.ink.left, top + text.ink.top, text.x1 + text.ink.right, top + text.ink.bottom};
}

std::vector<TextFault> FindTextFaults(const std::vector<Primitive>& primitives, bool yAxisUp,
                                      const PageRect& frame, int clearance) {
    std::vector<std::size_t> texts;
    std::vector<std::pair<std::size_t, Segment>> segments;
    for (std::size_t i = 0; i < primitives.size(); ++i) {
        const Primitive& p = primitives[i];
        if (p.kind == PrimitiveKind::kText) {
            if (!Blank(p.text)) texts.push_back(i);
        } else if (IsVisibleShape(p)) {
            for (const Segment& s : SegmentsOf(p, yAxisUp)) segments.emplace_back(i, s);
        }
    }
    std::vector<TextFault> faults;
    const PageRect inner = Grow(frame, -clearance);
    for (std::size_t n = 0; n < texts.size(); ++n) {
        const std::size_t i = texts[n];
        const PageRect box = TextBoxOf(primitives[i], yAxisUp);
        if (box.left < inner.left || box.right > inner.right || box.top < inner.top || box.bottom > inner.bottom) {
            faults.push_back(TextFault{TextFaultKind::kOutsideFrame, i, i});
        }
        const PageRect grown = Grow(box, clearance);
        for (std::size_t m = n + 1; m < texts.size(); ++m) {
            if (Overlaps(grown, TextBoxOf(primitives[texts[m]], yAxisUp))) {
                faults.push_back(TextFault{TextFaultKind::kOverlap, i, texts[m]});
            }
        }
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
    if (fault.kind != TextFaultKind::kOutsideFrame) out += " by " + FormatPrimitive(primitives[fault.other]);
    return out;
}

}  // namespace vantaro
