#pragma once

// The drawing surface on a QPainter: the screen views, images, SVG and PDF.
// Logical units are mapped onto the painter's device by one scale factor
// for both axes and an origin; on the printed page (y up) the vertical axis
// is flipped.  The painter's own transformation stays untouched, so text is
// laid out at its real device size.
//
// The program's font faces are Windows faces; they are mapped to installed
// faces (InstalledFace).  Text in the "WingDings" face is drawn with the
// face glyphs it stands for.

#include <QFont>
#include <QString>
#include <functional>
#include <string>

#include "display/surface/drawing_surface.h"
#include "display/surface/recording_surface.h"

class QPainter;
class QPaintDevice;

namespace vantaro {

// Where logical units land on the device.
struct SurfaceMapping {
    double scale = 1.0;    // device units per logical unit
    double originX = 0.0;  // device position of logical (0, 0)
    double originY = 0.0;
    bool yAxisUp = false;   // the printed page: logical y grows up
    double hairline = 1.0;  // device width of a pen of width 0
};

// The installed face that stands for one of the program's faces: "Tahoma" a
// narrow sans-serif (DejaVu Sans Condensed), "Arial" Liberation Sans,
// "Lucida Console" DejaVu Sans Mono, "WingDings" DejaVu Sans (for its face
// glyphs); any other name is handed to the font matcher as it is.
QString InstalledFace(const std::string& face);

// The text to draw for a text in a given face: WingDings "J", "K", "L"
// become the pleased, neutral and displeased faces; other faces unchanged.
QString FaceText(const std::string& face, std::string_view text);

// The font that draws `font` on a device at `scale` device units per logical
// unit: its ascent plus descent fill the font's height.
QFont DeviceFont(const FontSpec& font, double scale, QPaintDevice* device);

// A measurer of text as a QPainterSurface at `scale` measures it on an image
// (96 dots to the inch): the real installed faces.  For tests and layout
// checks on a recording surface; needs a QGuiApplication.
TextMeasurer QtTextMeasurer(double scale);

class QPainterSurface;

// Paints `paint` on a painter through the texts' layout step (see
// display/surface/text_layout.h), with the page of pageWidth x pageHeight
// logical units, placed on the device by `mapping`, as the frame.
void PaintLaidOut(QPainter& painter, const SurfaceMapping& mapping, int pageWidth, int pageHeight,
                  const std::function<void(DrawingSurface&)>& paint);

class QPainterSurface : public DrawingSurface {
public:
    // Draws on an active painter.  Sets antialiasing; the surface starts
    // with "Tahoma" 12, black text, the opaque background and the thin pen.
    QPainterSurface(QPainter& painter, const SurfaceMapping& mapping);

    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void FillRectangle(int left, int top, int right, int bottom, Rgb color) override;
    void Point(int x, int y, Rgb color) override;
    void Text(int x, int y, std::string_view text) override;
    TextExtent MeasureText(std::string_view text) const override;

    void SetFont(const FontSpec& font) override;
    FontSpec GetFont() const override { return font_; }
    void SetTextColor(Rgb color) override { color_ = color; }
    Rgb GetTextColor() const override { return color_; }
    void SetBackgroundMode(BackgroundMode mode) override { background_ = mode; }
    BackgroundMode GetBackgroundMode() const override { return background_; }
    void SetPen(const Pen& pen) override;
    Pen GetPen() const override { return pen_; }
    bool YAxisUp() const override { return mapping_.yAxisUp; }

private:
    double DeviceX(int x) const { return mapping_.originX + x * mapping_.scale; }
    double DeviceY(int y) const { return mapping_.originY + (mapping_.yAxisUp ? -y : y) * mapping_.scale; }
    void ApplyPen();

    QPainter& painter_;
    SurfaceMapping mapping_;
    FontSpec font_;
    QFont qfont_;
    Rgb color_ = kBlack;
    BackgroundMode background_ = BackgroundMode::kOpaque;
    Pen pen_;
};

}  // namespace vantaro
