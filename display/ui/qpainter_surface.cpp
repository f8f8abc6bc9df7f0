#include "display/ui/qpainter_surface.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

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
    return Qt::SolidLine;
}

}  // namespace

QString InstalledFace(const std::string& face) {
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
    if (QString::fromStdString(face).toLower() != "wingdings") return result;
    QString faces;
    for (QChar c : result) {
        if (c == QLatin1Char('J')) {
            faces += QChar(0x263A);  // pleased
        } else if (c == QLatin1Char('K')) {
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
    SetFont(font_);
    ApplyPen();
}

void QPainterSurface::SetFont(const FontSpec& font) {
    font_ = font;
    QFont q(InstalledFace(font.face));
    q.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 1, 1000)));
    q.setStyleStrategy(QFont::PreferAntialias);
    // The height of a font is its character cell: find the size whose ascent
    // plus descent fills font.height logical units on this device.
    constexpr double kProbePoints = 100.0;
    q.setPointSizeF(kProbePoints);
    const QFontMetricsF probe(q, painter_.device());
    const double cell = probe.ascent() + probe.descent();
    const double wanted = std::max(1, font.height) * mapping_.scale;
    if (cell > 0) q.setPointSizeF(std::max(0.1, kProbePoints * wanted / cell));
    qfont_ = q;
}

void QPainterSurface::SetPen(const Pen& pen) {
    pen_ = pen;
    ApplyPen();
}

void QPainterSurface::ApplyPen() {
    const double width = pen_.width <= 0 ? mapping_.hairline
                                         : std::max(mapping_.hairline, pen_.width * mapping_.scale);
    QPen q(ToQColor(pen_.color), width, ToQtStyle(pen_.style), Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(q);
}

void QPainterSurface::Line(int x1, int y1, int x2, int y2) {
    ApplyPen();
    painter_.drawLine(QPointF(DeviceX(x1), DeviceY(y1)), QPointF(DeviceX(x2), DeviceY(y2)));
}

void QPainterSurface::Rectangle(int left, int top, int right, int bottom) {
    ApplyPen();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(
        QRectF(QPointF(DeviceX(left), DeviceY(top)), QPointF(DeviceX(right), DeviceY(bottom)))
            .normalized());
}

void QPainterSurface::Ellipse(int left, int top, int right, int bottom) {
    ApplyPen();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(
        QRectF(QPointF(DeviceX(left), DeviceY(top)), QPointF(DeviceX(right), DeviceY(bottom)))
            .normalized());
}

void QPainterSurface::FillRectangle(int left, int top, int right, int bottom, Rgb color) {
    painter_.fillRect(
        QRectF(QPointF(DeviceX(left), DeviceY(top)), QPointF(DeviceX(right), DeviceY(bottom)))
            .normalized(),
        ToQColor(color));
}

void QPainterSurface::Point(int x, int y, Rgb color) {
    // One logical unit square, extending right and down the page from the
    // point on either direction of the y axis.
    const double size = std::max(mapping_.hairline, mapping_.scale);
    painter_.fillRect(QRectF(DeviceX(x), DeviceY(y), size, size), ToQColor(color));
}

void QPainterSurface::Text(int x, int y, std::string_view text) {
    const QString q = FaceText(font_.face, text);
    const QFontMetricsF metrics(qfont_, painter_.device());
    const double left = DeviceX(x);
    const double top = DeviceY(y);
    if (background_ == BackgroundMode::kOpaque) {
        painter_.fillRect(QRectF(left, top, metrics.horizontalAdvance(q),
                                 metrics.ascent() + metrics.descent()),
                          Qt::white);
    }
    painter_.setFont(qfont_);
    painter_.setPen(QPen(ToQColor(color_)));
    painter_.drawText(QPointF(left, top + metrics.ascent()), q);
    ApplyPen();
}

TextExtent QPainterSurface::MeasureText(std::string_view text) const {
    const QFontMetricsF metrics(qfont_, painter_.device());
    const QString q = FaceText(font_.face, text);
    const double scale = mapping_.scale > 0 ? mapping_.scale : 1.0;
    return TextExtent{static_cast<int>(metrics.horizontalAdvance(q) / scale + 0.5),
                      static_cast<int>((metrics.ascent() + metrics.descent()) / scale + 0.5)};
}

}  // namespace vantaro
