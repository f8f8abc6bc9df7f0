#pragma once

// The printed compatibility form: one portrait page in twips (y up) with the
// two charts' names and Moons, the table of the eight kootas (classes,
// points, maxima) and the total, the exception notes and the Manglik
// findings.  Every free text is wrapped to the page's width.

#include <string>

#include "analysis/compatibility.h"
#include "display/surface/drawing_surface.h"

namespace vantaro {

struct MatchFormData {
    std::string groomName;
    std::string brideName;
    std::string settingsLine;  // e.g. "Lahiri ayanamsha, classic ephemeris"; empty: none
    MatchResult match;
};

// The page's margins: texts from x = 720 to 11520, from 720 below the top
// down to at most 15120.
inline constexpr int kMatchFormLeft = 720;
inline constexpr int kMatchFormRight = 11520;
inline constexpr int kMatchFormTop = 720;
inline constexpr int kMatchFormBottom = 15120;

// Draws the form.  Sets its own fonts ("Tahoma" 220 and 200, the title bold
// 280) and a black pen, and puts the surface's font, pen and text colour
// back.  Returns the distance below the top of the page of its last line's
// bottom.
int DrawMatchForm(DrawingSurface& surface, const MatchFormData& data);

}  // namespace vantaro
