#pragma once

// The printed ephemeris: one page in twips (y up) with the list's lines in
// the print font, a rule under the column line.

#include <string>
#include <vector>

#include "display/surface/drawing_surface.h"

namespace vantaro {

// The list's font on paper: "Lucida Console", 10 points (200 twips).
FontSpec EphemerisPrintFont();

// At most this many lines fit the page: the two heading lines and 54 rows.
inline constexpr int kEphemerisPrintMaxLines = 56;

// Draws the lines (empty ones dropped, at most 56) on a printed page: the
// first with its top 720 twips below the page's top, the second 260 lower,
// a rule 30 twips wide from x = 720 to 10800 at 260 below the second line's
// top, the third line 340 below the second's top and every further line 260
// lower; every line starts at x = 720.  Sets the print font and a solid
// black pen and puts back the surface's font and pen.
void DrawEphemerisPrint(DrawingSurface& surface, const std::vector<std::string>& lines);

}  // namespace vantaro
