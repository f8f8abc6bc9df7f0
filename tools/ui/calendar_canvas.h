#pragma once

// The picture area of the triple transit report: the calendar page drawn by
// the report's own drawing, scaled to the widget on the window's background,
// and the same page as an image for the clipboard and image files.

#include <QImage>
#include <QWidget>
#include <functional>

#include "display/surface/drawing_surface.h"

namespace vantaro {

// The logical page of the report's calendar: the calendar at (20, 80), 560
// wide and 192 high, with its title and day numbers above it.
inline constexpr int kCalendarPageWidth = 600;
inline constexpr int kCalendarPageHeight = 290;

using SurfacePainter = std::function<void(DrawingSurface&)>;

class CalendarCanvas : public QWidget {
    Q_OBJECT
public:
    CalendarCanvas(SurfacePainter paint, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {kCalendarPageWidth, kCalendarPageHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SurfacePainter paint_;
};

// The calendar page as an image `scale` times its logical size, on white.
QImage CalendarPageImage(const SurfacePainter& paint, int scale);

}  // namespace vantaro
