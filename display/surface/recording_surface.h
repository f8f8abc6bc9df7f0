#pragma once

// A drawing surface that keeps what is drawn on it, for tests: every line,
// rectangle, ellipse and text with its coordinates and the pen, font, text
// colour and background mode it was drawn with.  Trace() prints them as
// readable lines, one primitive per line, for golden files.
//
// Text measures with a fixed, device-free metric unless a measurer is set:
// every character (UTF-8 code point) is half the font height wide, and a text
// is one font height high.  So "MoR" in a 12-unit font is 18 units wide.  A
// measurer (for instance the real fonts of the screen) replaces the metric.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/surface/drawing_surface.h"

namespace vantaro {

enum class PrimitiveKind : int {
    kLine,
    kRectangle,
    kEllipse,
    kText,
    kFill,
    kPoint,
};

struct Primitive {
    PrimitiveKind kind = PrimitiveKind::kLine;
    // Lines: the two end points; rectangles and ellipses: the two corners;
    // text and points: (x1, y1) is the top-left corner or the point.
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::string text;
    int width = 0;  // text: its extent when drawn
    int height = 0;
    PageRect ink;                                         // text: its ink from (x1, y1), y down the page
    Pen pen;                                              // lines, rectangles, ellipses
    FontSpec font;                                        // text
    Rgb color = kBlack;                                   // text, filled rectangles, points
    BackgroundMode background = BackgroundMode::kOpaque;  // text
};

// The extent of a text in a font, in logical units.
using TextMeasurer = std::function<TextExtent(const FontSpec&, std::string_view)>;

class RecordingSurface : public DrawingSurface {
public:
    // A surface with the given y direction, a "Tahoma" font of height 12, a
    // black text colour, the opaque background mode and the thin black pen.
    explicit RecordingSurface(bool yAxisUp = false);

    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void FillRectangle(int left, int top, int right, int bottom, Rgb color) override;
    void Point(int x, int y, Rgb color) override;
    void Text(int x, int y, std::string_view text) override;
    TextExtent MeasureText(std::string_view text) const override;

    void SetFont(const FontSpec& font) override { font_ = font; }
    FontSpec GetFont() const override { return font_; }
    void SetTextColor(Rgb color) override { color_ = color; }
    Rgb GetTextColor() const override { return color_; }
    void SetBackgroundMode(BackgroundMode mode) override { background_ = mode; }
    BackgroundMode GetBackgroundMode() const override { return background_; }
    void SetPen(const Pen& pen) override { pen_ = pen; }
    Pen GetPen() const override { return pen_; }
    bool YAxisUp() const override { return yAxisUp_; }

    // Measures text with `measurer` from now on (an empty one: the fixed metric).
    void SetMeasurer(TextMeasurer measurer) { measurer_ = std::move(measurer); }

    const std::vector<Primitive>& Primitives() const { return primitives_; }
    // The text primitives only, in drawing order.
    std::vector<Primitive> Texts() const;
    // The first text primitive whose text is `text`, or nullptr.
    const Primitive* FindText(std::string_view text) const;
    void Clear() { primitives_.clear(); }

    // The texts as a person reads the page, for screen readers: one line
    // for each row of texts (texts whose tops lie within half a text's
    // height of the row's first), the rows from the top of the page down,
    // the texts of a row left to right and parted by two blanks.
    std::string ReadingText() const;

    // Every primitive as one line:
    //   line 20,20 340,340 pen=solid/0/#000000
    //   rect 20,20 340,340 pen=solid/0/#000000
    //   ellipse 20,20 340,340 pen=solid/0/#000000
    //   text 104,80 "MaR 12:05" font=Tahoma/12/400 color=#E10000 bg=transparent
    //   fill 2515,-2505 2525,-2495 color=#E1E100
    //   point 32,52 color=#808080
    std::string Trace() const;

private:
    void AddShape(PrimitiveKind kind, int x1, int y1, int x2, int y2);

    bool yAxisUp_;
    FontSpec font_;
    Rgb color_ = kBlack;
    BackgroundMode background_ = BackgroundMode::kOpaque;
    Pen pen_;
    TextMeasurer measurer_;
    std::vector<Primitive> primitives_;
};

// One primitive in the form Trace() prints.
std::string FormatPrimitive(const Primitive& primitive);

}  // namespace vantaro
