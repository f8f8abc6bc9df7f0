/*
 * Carries out the program's drawing calls, which are in logical units, on a QPainter. Each
 * coordinate is converted through a SurfaceMapping (a scale, an origin and an optional y flip),
 * and the painter's own transformation is left alone. SetFont rebuilds the device font with
 * DeviceFont, so the text cell is exactly the requested logical height at the device scale.
 * MeasureText and QtTextMeasurer both measure through MeasureDeviceText, so measured text matches
 * drawn text. Face names pass through InstalledFace, and WingDings text passes through FaceText,
 * before any drawing or measuring.
 */
#include "display/ui/qpainter_surface.h"

#include "display/surface/text_layout.h"

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <memory>

namespace vantaro {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

Qt::PenStyle ToQtStyle(PenStyle style) {
    switch (style) {
        case PenStyle::kSolid: return Qt::SolidLine;
        case PenStyle::kDash: return Qt::DashLine;
        case PenStyle::kDot: return Qt::DotLine;
        case PenStyle::kNone: return Qt::NoPen;
    }
    // Reached only for a value outside the four enumerators.
    return Qt::SolidLine;
}

}  // namespace

QString InstalledFace(const std::string& face) {
    // The match ignores case; a name with no match is returned with its original casing.
    const QString name = QString::fromStdString(face).toLower();
    if (name == "tahoma" || name == "ms sans serif") return QStringLiteral("DejaVu Sans Condensed");
    if (name == "arial") return QStringLiteral("Liberation Sans");
    if (name == "lucida console" || name == "courier new" || name == "courier") {
        return QStringLiteral("DejaVu Sans Mono");
    }
    if (name == "wingdings") return QStringLiteral("DejaVu Sans");
    return QString::fromStdString(face);
}

QString FaceText(const std::string& face, std::string_view text) {
    QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Only J, K and L in WingDings text are replaced; every other character passes through
    // unchanged.
    if (QString::fromStdString(face).toLower() != "wingdings") return result;
    QString faces;
    for (QChar c : result) {
        if (c == QLatin1Char('J')) {
            faces += QChar(0x263A);  // pleased
        } else if (c == QLatin1Char('K')) {
            // This character does not fit in one QChar, so it is built from a single UCS-4 code
            // unit.
            faces += QString::fromUcs4(U"\U0001F610", 1);  // neutral
        } else if (c == QLatin1Char('L')) {
            faces += QChar(0x2639);  // displeased
        } else {
            faces += c;
        }
    }
    return faces;
}

QPainterSurface::QPainterSurface(QPainter& painter, const SurfaceMapping& mapping)
    : painter_(painter), mapping_(mapping) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBrush(Qt::NoBrush);
    // Builds qfont_ from the default FontSpec; DeviceFont reads mapping_.scale, so this must run
    // after mapping_ is initialized.
    SetFont(font_);
    ApplyPen();
}

QFont DeviceFont(const FontSpec& font, double scale, QPaintDevice* device) {
    QFont q(InstalledFace(font.face));
    // Clamps the weight to 1..1000, the range QFont accepts.
    q.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    q.setStyleStrategy(QFont::PreferAntialias);
    // The height of a font is its character cell: find the size whose ascent
    // plus descent fills font.height logical units on this device.
    constexpr double kProbePoints = 100.0;
    q.setPointSizeF(kProbePoints);
    const QFontMetricsF probe(q, device);
    const double cell = probe.ascent() + probe.descent();
    // A zero or negative height is treated as 1.
    const double wanted = std::max(1, font.height) * scale;
    // The point size scales linearly from the probe. For example, if the cell is 120 device units
    // at 100 points and wanted is 12 × 1.5 = 18, the size becomes 100 × 18 / 120 = 15 points. If
    // the cell is 0, the font stays at 100 points.
    if (cell > 0) q.setPointSizeF(std::max(0.1, kProbePoints * wanted / cell));
    return q;
}

TextExtent MeasureDeviceText(const QFont& font, const std::string& face, double scale, QPaintDevice* device,
                             std::string_view text) {
    const QFontMetricsF metrics(font, device);
    const QString q = FaceText(face, text);
    // A non-positive scale is treated as 1, so the divisions below neither fail nor change sign.
    // The 1e-6 keeps an exact whole value such as 24 from rounding up to 25 through floating-point
    // error.
    const double s = scale > 0 ? scale : 1.0;
    // Rounded up: a text never takes more room than it was measured to take.
    TextExtent extent{static_cast<int>(std::ceil(metrics.horizontalAdvance(q) / s - 1e-6)),
                      static_cast<int>(std::ceil((metrics.ascent() + metrics.descent()) / s - 1e-6))};
    // The glyphs' ink, rounded outward, from the cell's top-left corner.
    const QRectF ink = metrics.tightBoundingRect(q);
    // Text with no ink, such as spaces only, keeps the default ink fields of TextExtent.
    if (!ink.isEmpty()) {
        extent.inkLeft = static_cast<int>(std::floor(ink.left() / s));
        // tightBoundingRect is relative to the baseline, with negative values above it, so adding
        // the ascent measures from the cell's top.
        extent.inkTop = static_cast<int>(std::floor((metrics.ascent() + ink.top()) / s));
        // Right and bottom stay at least one unit past left and top, so non-empty ink never
        // collapses to zero size.
        extent.inkRight = std::max(extent.inkLeft + 1, static_cast<int>(std::ceil(ink.right() / s)));
        extent.inkBottom = std::max(extent.inkTop + 1,
                                    static_cast<int>(std::ceil((metrics.ascent() + ink.bottom()) / s)));
    }
    return extent;
}

TextMeasurer QtTextMeasurer(double scale) {
    // A 1×1 image serves as the paint device. The shared_ptr keeps it alive for as long as any
    // copy of the lambda exists.
    auto device = std::make_shared<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
    return [device, scale](const FontSpec& font, std::string_view text) {
        return MeasureDeviceText(DeviceFont(font, scale, device.get()), font.face, scale, device.get(), text);
    };
}

void QPainterSurface::SetFont(const FontSpec& font) {
    font_ = font;
    qfont_ = DeviceFont(font, mapping_.scale, painter_.device());
}

void QPainterSurface::SetPen(const Pen& pen) {
    pen_ = pen;
    ApplyPen();
}

void QPainterSurface::ApplyPen() {
    // For example, width 0 gives the hairline, width 2 at scale 0.5 gives max(1, 1) = 1, and width
    // 2 at scale 3 gives 6.
    const double width = pen_.width <= 0 ? mapping_.hairline : std::max(mapping_.hairline, pen_.width * mapping_.scale);
    QPen q(ToQColor(pen_.color), width, ToQtStyle(pen_.style), Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(q);
}

void QPainterSurface::Line(int x1, int y1, int x2, int y2) {
    ApplyPen();
    painter_.drawLine(QPointF(DeviceX(x1), DeviceY(y1)), QPointF(DeviceX(x2), DeviceY(y2)));
}

void QPainterSurface::Rectangle(int left, int top, int right, int bottom) {
    ApplyPen();
    // Clears the brush so only the outline is drawn.
    painter_.setBrush(Qt::NoBrush);
    // normalized() accepts corners in either order, including top and bottom swapped by the y
    // flip.
    painter_.drawRect(
        QRectF(QPointF(DeviceX(left), DeviceY(top)), QPointF(DeviceX(right), DeviceY(bottom))).normalized());
}

void QPainterSurface::Ellipse(int left, int top, int right, int bottom) {
    ApplyPen();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(
        QRectF(QPointF(DeviceX(left), DeviceY(top)), QPointF(DeviceX(right), DeviceY(bottom))).normalized());
}

void QPainterSurface::FillRectangle(int left, int top, int right, int bottom, Rgb color) {
    // fillRect uses no pen, so the rectangle has no outline.
    painter_.fillRect(
        QRectF(QPointF(DeviceX(left), DeviceY(top)), QPointF(DeviceX(right), DeviceY(bottom))).normalized(),
        ToQColor(color));
}

void QPainterSurface::Point(int x, int y, Rgb color) {
    // One logical unit square, extending right and down the page from the
    // point on either direction of the y axis.
    const double size = std::max(mapping_.hairline, mapping_.scale);
    // The square is at least a hairline wide so it stays visible when the scale is small. It grows
    // down the device from the point even when the y axis is flipped.
    painter_.fillRect(QRectF(DeviceX(x), DeviceY(y), size, size), ToQColor(color));
}

void QPainterSurface::Text(int x, int y, std::string_view text) {
    const QString q = FaceText(font_.face, text);
    const QFontMetricsF metrics(qfont_, painter_.device());
    const double left = DeviceX(x);
    const double top = DeviceY(y);
    if (background_ == BackgroundMode::kOpaque) {
        // The white box covers the same advance and cell height that the text will take.
        painter_.fillRect(QRectF(left, top, metrics.horizontalAdvance(q), metrics.ascent() + metrics.descent()),
                          Qt::white);
    }
    painter_.setFont(qfont_);
    // Text is drawn with the text colour as the pen. ApplyPen afterwards restores the surface pen
    // for later strokes.
    painter_.setPen(QPen(ToQColor(color_)));
    // drawText places the baseline, while y is the cell's top, so the ascent is added.
    painter_.drawText(QPointF(left, top + metrics.ascent()), q);
    ApplyPen();
}

TextExtent QPainterSurface::MeasureText(std::string_view text) const {
    return MeasureDeviceText(qfont_, font_.face, mapping_.scale, painter_.device(), text);
}

void PaintLaidOut(QPainter& painter, const SurfaceMapping& mapping, int pageWidth, int pageHeight,
                  const std::function<void(DrawingSurface&)>& paint) {
    // The surface lives only for this call.
    QPainterSurface surface(painter, mapping);
    DrawLaidOut(surface, PageFrame(pageWidth, pageHeight), paint);
}

}  // namespace vantaro
