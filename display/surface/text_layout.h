#pragma once

// The layout step every picture goes through before its texts reach the
// device: a surface that draws lines, rectangles, ellipses, fills and points
// straight through to its target but holds back each text until the picture
// is finished.  Then, in drawing order, each text keeps its position when it
// fits there: its ink inside the picture's frame (and the text area it was
// drawn in), `clearance` units clear of the frame's edge, of every drawn
// line and of the texts placed before it.  Otherwise it moves by the
// smallest step that frees it, up to one line in any direction; where no
// such place exists its font shrinks by steps, down to 60% of its height,
// each size trying its place and the places around it.  A text that finds no
// free place at any size is drawn as it was asked.
//
// A moving text never crosses a drawn line on its way (so it stays in its
// cell, row or house) and keeps off the places of the texts still to come
// (so one move never starts a chain of them).  Its ink counts 2.5% wider than
// measured, the most font renderers differ by.
//
// Texts are drawn after every shape, in their own order; so a text's opaque
// ground never covers a line drawn after it.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "display/surface/drawing_surface.h"
#include "display/surface/text_faults.h"

namespace vantaro {

class TextLayoutSurface : public DrawingSurface {
public:
    // Lays out the texts drawn on it within `frame` (page terms, y down; on a
    // y-up target the frame of a page spans top 0 to its height) and draws
    // everything on `target`.
    TextLayoutSurface(DrawingSurface& target, const PageRect& frame, int clearance);
    // Finishes the picture if Finish was not called.
    ~TextLayoutSurface() override;

    TextLayoutSurface(const TextLayoutSurface&) = delete;
    TextLayoutSurface& operator=(const TextLayoutSurface&) = delete;

    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void FillRectangle(int left, int top, int right, int bottom, Rgb color) override;
    void Point(int x, int y, Rgb color) override;
    void Text(int x, int y, std::string_view text) override;
    TextExtent MeasureText(std::string_view text) const override { return target_.MeasureText(text); }

    void SetFont(const FontSpec& font) override { target_.SetFont(font); }
    FontSpec GetFont() const override { return target_.GetFont(); }
    void SetTextColor(Rgb color) override { target_.SetTextColor(color); }
    Rgb GetTextColor() const override { return target_.GetTextColor(); }
    void SetBackgroundMode(BackgroundMode mode) override { target_.SetBackgroundMode(mode); }
    BackgroundMode GetBackgroundMode() const override { return target_.GetBackgroundMode(); }
    void SetPen(const Pen& pen) override { target_.SetPen(pen); }
    Pen GetPen() const override { return target_.GetPen(); }
    bool YAxisUp() const override { return target_.YAxisUp(); }

    void BeginTextArea(int left, int top, int right, int bottom) override;
    void EndTextArea() override;

    // Places the held texts and draws them on the target; the target's font,
    // text colour and background mode are as they were before.  Later texts
    // start a new round.
    void Finish();

    struct HeldText {
        int x = 0;
        int y = 0;
        std::string text;
        FontSpec font;
        Rgb color = kBlack;
        BackgroundMode background = BackgroundMode::kOpaque;
        TextExtent extent;
        PageRect area;  // page terms
    };

private:
    PageRect ToPage(int left, int top, int right, int bottom) const;
    // Keeps the straight pieces of a shape drawn with a visible pen.
    void AddOutline(PrimitiveKind kind, int x1, int y1, int x2, int y2);

    DrawingSurface& target_;
    PageRect frame_;
    int clearance_;
    std::vector<PageRect> areas_;
    std::vector<HeldText> texts_;
    std::vector<PageSegment> segments_;
};

// The room the layout step keeps around texts on a surface: 2 units (2
// pixels) on the screen and in images; on the printed page 5 twips, two dots
// of a 600-dpi printer.
int LayoutClearance(const DrawingSurface& surface);

// Draws a picture through the layout step: `draw` draws on a layout surface
// whose texts reach `target` laid out within `frame` with the surface's
// LayoutClearance.
void DrawLaidOut(DrawingSurface& target, const PageRect& frame, const std::function<void(DrawingSurface&)>& draw);

// The frame of a whole page of width x height logical units as drawn on a
// surface of the y direction `yAxisUp` (page terms: always top 0).
PageRect PageFrame(int width, int height);

}  // namespace vantaro
