#include "tools/ui/calendar_canvas.h"

#include <QPainter>

#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"

namespace vantaro {

CalendarCanvas::CalendarCanvas(SurfacePainter paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {
    setMinimumSize(kCalendarPageWidth, kCalendarPageHeight);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void CalendarCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const SurfaceMapping mapping = FitPage(LogicalPage{kCalendarPageWidth, kCalendarPageHeight, false}, width(),
                                           height());
    PaintLaidOut(painter, mapping, kCalendarPageWidth, kCalendarPageHeight, paint_);
}

QImage CalendarPageImage(const SurfacePainter& paint, int scale) {
    QImage image(kCalendarPageWidth * scale, kCalendarPageHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const SurfaceMapping mapping = FitPage(LogicalPage{kCalendarPageWidth, kCalendarPageHeight, false}, image.width(),
                                           image.height());
    PaintLaidOut(painter, mapping, kCalendarPageWidth, kCalendarPageHeight, paint);
    return image;
}

}  // namespace vantaro
