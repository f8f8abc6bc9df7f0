/*
 * Each drawing call is stored as one Primitive in `primitives_`, in call order, and nothing is
 * drawn anywhere. Lines, rectangles and ellipses go through AddShape and take the current pen.
 * Fills and points carry their own colour. A text stores the font, colour, background mode and
 * measured extent that are current when it is drawn, so later Set calls leave it unchanged. Texts,
 * FindText, ReadingText and Trace read the stored list back; Clear empties it.
 */
#include "display/surface/recording_surface.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vantaro {
namespace {

// Number of UTF-8 code points: every byte that does not continue a sequence.
int CodePoints(std::string_view text) {
    // A byte counts unless its top two bits are 10, which marks a UTF-8 continuation byte; "é"
    // (bytes C3 A9) counts once.
    int count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

std::string ColorText(Rgb color) {
    // Eight bytes hold '#', six hex digits and the terminating NUL.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", color.red, color.green, color.blue);
    return buffer;
}

const char* PenStyleName(PenStyle style) {
    switch (style) {
        case PenStyle::kSolid: return "solid";
        case PenStyle::kDash: return "dash";
        case PenStyle::kDot: return "dot";
        case PenStyle::kNone: return "none";
    }
    // Reached only for a value outside the four named styles.
    return "?";
}

std::string PenText(const Pen& pen) {
    // For example "pen=dash/2/#00FF00": style, width, colour.
    return std::string("pen=") + PenStyleName(pen.style) + "/" + std::to_string(pen.width) + "/" + ColorText(pen.color);
}

std::string Corners(const Primitive& p) {
    return std::to_string(p.x1) + "," + std::to_string(p.y1) + " " + std::to_string(p.x2) + "," + std::to_string(p.y2);
}

}  // namespace

RecordingSurface::RecordingSurface(bool yAxisUp) : yAxisUp_(yAxisUp) {}

// The primitive takes the pen current at the call, so a later SetPen does not recolour shapes
// already recorded.
void RecordingSurface::AddShape(PrimitiveKind kind, int x1, int y1, int x2, int y2) {
    Primitive p;
    p.kind = kind;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.pen = pen_;
    primitives_.push_back(std::move(p));
}

void RecordingSurface::Line(int x1, int y1, int x2, int y2) { AddShape(PrimitiveKind::kLine, x1, y1, x2, y2); }

void RecordingSurface::Rectangle(int left, int top, int right, int bottom) {
    AddShape(PrimitiveKind::kRectangle, left, top, right, bottom);
}

void RecordingSurface::Ellipse(int left, int top, int right, int bottom) {
    AddShape(PrimitiveKind::kEllipse, left, top, right, bottom);
}

// A fill records its own colour and leaves the primitive's pen at its default, because fills are
// not drawn with the pen.
void RecordingSurface::FillRectangle(int left, int top, int right, int bottom, Rgb color) {
    Primitive p;
    p.kind = PrimitiveKind::kFill;
    p.x1 = left;
    p.y1 = top;
    p.x2 = right;
    p.y2 = bottom;
    p.color = color;
    primitives_.push_back(std::move(p));
}

void RecordingSurface::Point(int x, int y, Rgb color) {
    Primitive p;
    p.kind = PrimitiveKind::kPoint;
    p.x1 = x;
    p.y1 = y;
    p.x2 = x;
    p.y2 = y;
    p.color = color;
    primitives_.push_back(std::move(p));
}

void RecordingSurface::Text(int x, int y, std::string_view text) {
    Primitive p;
    p.kind = PrimitiveKind::kText;
    p.x1 = x;
    p.y1 = y;
    p.text = std::string(text);
    // The text is measured with the measurer set at this moment, so its width, height and ink
    // match the font stored with it.
    const TextExtent extent = MeasureText(text);
    p.width = extent.width;
    p.height = extent.height;
    p.ink = InkOf(extent);
    p.font = font_;
    p.color = color_;
    p.background = background_;
    primitives_.push_back(std::move(p));
}

TextExtent RecordingSurface::MeasureText(std::string_view text) const {
    if (measurer_) return measurer_(font_, text);
    // Multiplying before dividing keeps the rounding to one step: three code points in a 13-unit
    // font give 3*13/2 = 19, not 6*3 = 18.
    return TextExtent{CodePoints(text) * font_.height / 2, font_.height};
}

std::vector<Primitive> RecordingSurface::Texts() const {
    std::vector<Primitive> texts;
    for (const Primitive& p : primitives_) {
        if (p.kind == PrimitiveKind::kText) texts.push_back(p);
    }
    return texts;
}

// The pointer points into `primitives_` and becomes invalid after Clear or after any later drawing
// call that makes the vector reallocate.
const Primitive* RecordingSurface::FindText(std::string_view text) const {
    for (const Primitive& p : primitives_) {
        if (p.kind == PrimitiveKind::kText && p.text == text) return &p;
    }
    return nullptr;
}

std::string FormatPrimitive(const Primitive& p) {
    switch (p.kind) {
        case PrimitiveKind::kLine: return "line " + Corners(p) + " " + PenText(p.pen);
        case PrimitiveKind::kRectangle: return "rect " + Corners(p) + " " + PenText(p.pen);
        case PrimitiveKind::kEllipse: return "ellipse " + Corners(p) + " " + PenText(p.pen);
        case PrimitiveKind::kFill: return "fill " + Corners(p) + " color=" + ColorText(p.color);
        case PrimitiveKind::kPoint:
            return "point " + std::to_string(p.x1) + "," + std::to_string(p.y1) + " color=" + ColorText(p.color);
        case PrimitiveKind::kText:
            return "text " + std::to_string(p.x1) + "," + std::to_string(p.y1) + " \"" + p.text +
                   "\" font=" + p.font.face + "/" + std::to_string(p.font.height) + "/" +
                   std::to_string(p.font.weight) + " color=" + ColorText(p.color) +
                   " bg=" + (p.background == BackgroundMode::kTransparent ? "transparent" : "opaque");
    }
    // Unreachable for the six kinds; it only satisfies the compiler.
    return std::string();
}

std::string RecordingSurface::ReadingText() const {
    std::vector<Primitive> texts = Texts();
    // Top of the page first, whichever way y runs.
    const auto top = [this](const Primitive& p) { return yAxisUp_ ? -p.y1 : p.y1; };
    std::stable_sort(texts.begin(), texts.end(),
                     [&](const Primitive& a, const Primitive& b) { return top(a) < top(b); });
    std::string out;
    // Rows are formed greedily over the texts sorted by top. With the first top at 100 and height
    // 12, the reach is 6, so every text whose top lies in 100..106 joins the row.
    size_t first = 0;
    while (first < texts.size()) {
        const int rowTop = top(texts[first]);
        // A zero or negative height still gives a reach of one unit, so such texts can share a row
        // with texts one unit below.
        const int reach = std::max(1, std::abs(texts[first].height) / 2);
        size_t end = first;
        while (end < texts.size() && top(texts[end]) - rowTop <= reach) ++end;
        std::stable_sort(texts.begin() + static_cast<std::ptrdiff_t>(first),
                         texts.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Primitive& a, const Primitive& b) { return a.x1 < b.x1; });
        std::string row;
        for (size_t i = first; i < end; ++i) {
            // Empty texts are left out, and a row made only of empty texts adds no line.
            if (texts[i].text.empty()) continue;
            if (!row.empty()) row += "  ";
            row += texts[i].text;
        }
        if (!row.empty()) {
            if (!out.empty()) out += '\n';
            out += row;
        }
        first = end;
    }
    return out;
}

std::string RecordingSurface::Trace() const {
    std::string trace;
    for (const Primitive& p : primitives_) {
        // Every line, the last included, ends with a newline.
        trace += FormatPrimitive(p);
        trace += '\n';
    }
    return trace;
}

}  // namespace vantaro
