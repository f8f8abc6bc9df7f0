#pragma once

// The drawing surface every chart picture, report block and print form is
// drawn on: lines, rectangles, ellipses and text in logical units, with a
// current font, pen, text colour and text background mode.
//
// Coordinates are logical units.  On the screen and in images y grows down
// the page.  On the printed page the units are twips and y grows up
// (YAxisUp() is true): the page's top edge is y = 0 and points on the page
// have negative y, so drawing code negates its vertical offsets there.
//
// Text is placed by the top-left corner of its first character cell, in both
// directions of the y axis: the text always reads upright and extends down
// the page from that corner.  A font's height is the height of its character
// cell in logical units.
//
// Rectangles and ellipses are outlines drawn with the current pen.  Areas are
// filled only by FillRectangle and Point, which take their colour as an
// argument, and behind text in the opaque background mode.  Callers that change the font, pen, text colour or
// background mode restore the previous value when they are done.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/rgb.h"

namespace vantaro {

inline constexpr int kNormalWeight = 400;
inline constexpr int kBoldWeight = 700;

// A font by face name, cell height (logical units) and weight (100..900,
// 400 normal, 700 bold).  Face names are the program's own ("Tahoma",
// "Arial", "Lucida Console", "WingDings"); each surface maps them to a face
// it has.
struct FontSpec {
    std::string face = "Tahoma";
    int height = 12;
    int weight = kNormalWeight;
};

inline bool operator==(const FontSpec& a, const FontSpec& b) {
    return a.face == b.face && a.height == b.height && a.weight == b.weight;
}

enum class PenStyle : int {
    kSolid = 0,
    kDash = 1,
    kDot = 2,
    kNone = 3,  // lines and outlines are not drawn
};

// The pen of lines and outlines.  Width in logical units; 0 is the thinnest
// line the device draws (one pixel on the screen).
struct Pen {
    PenStyle style = PenStyle::kSolid;
    int width = 0;
    Rgb color = kBlack;
};

inline constexpr bool operator==(const Pen& a, const Pen& b) {
    return a.style == b.style && a.width == b.width && a.color == b.color;
}

// How text treats what lies beneath it: opaque fills the text's cell with the
// background colour (white) first; transparent leaves it.
enum class BackgroundMode : int {
    kTransparent = 1,
    kOpaque = 2,
};

// Width and height of a text in logical units (both positive), and the box
// its glyphs' ink covers, from the text's top-left corner (y down the page):
// what a reader sees of it, for telling whether texts and lines touch.  An
// ink box of all zeros stands for the whole cell.
struct TextExtent {
    int width = 0;
    int height = 0;
    int inkLeft = 0;
    int inkTop = 0;
    int inkRight = 0;
    int inkBottom = 0;
};

// A rectangle in page terms (y down the page, also on the printed page,
// whose y values are negated): left <= right, top <= bottom.
struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The ink box of a measured text, from its top-left corner (y down): the
// whole cell when the measure gave none.
inline PageRect InkOf(const TextExtent& e) {
    if (e.inkLeft == 0 && e.inkTop == 0 && e.inkRight == 0 && e.inkBottom == 0) {
        return PageRect{0, 0, e.width, e.height};
    }
    return PageRect{e.inkLeft, e.inkTop, e.inkRight, e.inkBottom};
}

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // A straight line from (x1, y1) to (x2, y2) with the current pen.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // The outline of the rectangle with corners (left, top) and (right, bottom).
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // The outline of the ellipse inscribed in that rectangle.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // The rectangle with corners (left, top) and (right, bottom) filled with
    // `color`, without an outline; the pen is neither used nor changed.
    virtual void FillRectangle(int left, int top, int right, int bottom, Rgb color) = 0;
    // One point of `color` at (x, y): a square one logical unit wide (one
    // pixel on the screen's page), never thinner than the device's thinnest
    // line.  The pen is neither used nor changed.
    virtual void Point(int x, int y, Rgb color) = 0;
    // Text in the current font and text colour, its first character cell's
    // top-left corner at (x, y).  Text is UTF-8.
    virtual void Text(int x, int y, std::string_view text) = 0;
    // The extent of a text in the current font.
    virtual TextExtent MeasureText(std::string_view text) const = 0;

    virtual void SetFont(const FontSpec& font) = 0;
    virtual FontSpec GetFont() const = 0;
    virtual void SetTextColor(Rgb color) = 0;
    virtual Rgb GetTextColor() const = 0;
    virtual void SetBackgroundMode(BackgroundMode mode) = 0;
    virtual BackgroundMode GetBackgroundMode() const = 0;
    virtual void SetPen(const Pen& pen) = 0;
    virtual Pen GetPen() const = 0;

    // True on the printed page (twips, y up); false on the screen and in images.
    virtual bool YAxisUp() const = 0;

    // The texts drawn until the matching EndTextArea belong to the rectangle
    // with corners (left, top) and (right, bottom), in logical units as
    // drawn: a house, a cell, a row.  A surface that lays texts out keeps
    // them inside it when it moves them; other surfaces ignore it.  Areas nest.
    virtual void BeginTextArea(int left, int top, int right, int bottom) {
        static_cast<void>(left);
        static_cast<void>(top);
        static_cast<void>(right);
        static_cast<void>(bottom);
    }
    virtual void EndTextArea() {}
};

// A text area for the length of a scope.
class TextAreaScope {
public:
    TextAreaScope(DrawingSurface& surface, int left, int top, int right, int bottom) : surface_(surface) {
        surface_.BeginTextArea(left, top, right, bottom);
    }
    ~TextAreaScope() { surface_.EndTextArea(); }
    TextAreaScope(const TextAreaScope&) = delete;
    TextAreaScope& operator=(const TextAreaScope&) = delete;

private:
    DrawingSurface& surface_;
};

}  // namespace vantaro
