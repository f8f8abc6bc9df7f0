/*
 * Draws one print form at true size. PaintPrintForm sets the print font and hands the surface to
 * the form drawer. DrawFormOnPaper maps twips onto the painter's dots, with y pointing up, then
 * paints through PaintLaidOut.
 */
#include "reports/ui/print_page.h"

#include <algorithm>

#include "display/ui/qpainter_surface.h"
#include "reports/forms/print_forms.h"

namespace vantaro {
namespace {

constexpr double kTwipsPerInch = 1440.0;
// The thin pen of a page: a 500th of a Letter page's width.
constexpr double kHairlineInches = 8.5 / 500.0;

}  // namespace

void PaintPrintForm(DrawingSurface& surface, const ReportDocument& doc, int form, bool includeNotes) {
    surface.SetFont(FontSpec{"Tahoma", kPrintFontHeight, kNormalWeight});
    drawPrintForm(surface, doc, form, includeNotes);
}

void DrawFormOnPaper(QPainter& painter, double dotsPerInch, const ReportDocument& doc, int form, bool includeNotes) {
    SurfaceMapping mapping;
    mapping.yAxisUp = true;
    mapping.scale = dotsPerInch / kTwipsPerInch;
    mapping.originX = 0.0;
    mapping.originY = 0.0;
    // At 600 dpi the hairline is 10.2 dots; at 50 dpi the product is 0.85, so max holds it at one
    // dot.
    mapping.hairline = std::max(1.0, dotsPerInch * kHairlineInches);
    PaintLaidOut(painter, mapping, kPrintPageWidth, kPrintPageHeight,
                 [&](DrawingSurface& surface) { PaintPrintForm(surface, doc, form, includeNotes); });
}

}  // namespace vantaro
