#pragma once

// The KP tables as plain text, for the command line and the text report:
// the cusps and the planets with their lords, the significators of the
// houses and the ruling planets.  Lines end in "\n".

#include <string>

#include "analysis/kp.h"

namespace vantaro {

// Sidereal position within its sign, "12°34'56"", arc-seconds truncated.
std::string KpPositionText(const KpPoint& point);

// Two-letter names of a list of bodies, separated by blanks ("Su Mo Ke").
std::string KpBodyList(const std::vector<int>& bodies, int language);

// The cusp table, the planet table and the significator table.
std::string KpTablesText(const KpChart& chart, int language);

// The ruling planets of a moment, one line after a heading; `momentText`
// says when (a date and time).
std::string KpRulingPlanetsText(const KpRulingPlanets& ruling, const std::string& momentText, int language);

// Why a KP chart could not be computed, for a status other than kDone.
std::string KpStatusMessage(KpStatus status, int latitudeArcMinutes);

}  // namespace vantaro
