/*
 * Draws the ephemeris list on one printed page in twips, where y grows upward, so each line's top
 * is passed as a negative y. Empty lines are skipped and do not count toward the line limit. A
 * rule is drawn under the second drawn line. The surface's font and pen are restored before
 * returning.
 */
#include "tools/ephemeris_print.h"

namespace vantaro {

FontSpec EphemerisPrintFont() { return FontSpec{"Lucida Console", 200, kNormalWeight}; }

void DrawEphemerisPrint(DrawingSurface& surface, const std::vector<std::string>& lines) {
    constexpr int kLeft = 720;
    constexpr int kFirstTop = 720;
    constexpr int kLineStep = 260;
    constexpr int kRuleRight = 10800;
    constexpr int kRuleWidth = 30;
    constexpr int kAfterRule = 340;

    const FontSpec oldFont = surface.GetFont();
    const Pen oldPen = surface.GetPen();
    surface.SetFont(EphemerisPrintFont());

    int top = kFirstTop;
    int printed = 0;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (printed == kEphemerisPrintMaxLines) break;
        surface.Text(kLeft, -top, line);
        // Only the second drawn line, the column line, gets the rule and the larger 340 step.
        if (printed == 1) {
            surface.SetPen(Pen{PenStyle::kSolid, kRuleWidth, kBlack});
            surface.Line(kLeft, -(top + kLineStep), kRuleRight, -(top + kLineStep));
            top += kAfterRule;
        } else {
            top += kLineStep;
        }
        ++printed;
    }
    surface.SetPen(oldPen);
    surface.SetFont(oldFont);
}

}  // namespace vantaro
