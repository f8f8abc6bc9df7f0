#pragma once

// Writes a drawing to a PNG image, an SVG file or a PDF page.  The drawing
// is made on a logical page, which is scaled by one factor for both axes
// onto the picture and centred in it, on a white ground.  Works without a
// display (the offscreen platform), once a QGuiApplication exists.

#include <functional>
#include <string>

#include "display/surface/drawing_surface.h"
#include "display/ui/qpainter_surface.h"

namespace vantaro {

// A logical page: its size in logical units and the direction of its y
// axis.  On a y-up page (twips) the page spans y = 0 down to -height.
struct LogicalPage {
    int width = 0;
    int height = 0;
    bool yAxisUp = false;
};

enum class PictureFormat {
    kUnknown,
    kPng,
    kSvg,
    kPdf,
};

// The format named by a file's extension (".png", ".svg", ".pdf", any case).
PictureFormat PictureFormatOf(const std::string& path);

// The mapping that fits a page into a device area of the given size, centred,
// with a thin pen that grows with the picture.
SurfaceMapping FitPage(const LogicalPage& page, double deviceWidth, double deviceHeight);

// Paints `paint` on the page and writes the picture of widthPx x heightPx
// pixels (SVG and PDF: that size at 96 pixels to the inch) to `path`, in the
// format of its extension.  Returns an empty string when the file was
// written, else a message naming the file and the failure.
std::string WritePicture(const std::string& path, int widthPx, int heightPx,
                         const LogicalPage& page,
                         const std::function<void(DrawingSurface&)>& paint);

}  // namespace vantaro
