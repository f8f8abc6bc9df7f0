#pragma once

// The chart, its periods and its analysis as JSON text, with the field names
// of the records (for the command-line tool and for inspection).

#include <string>

#include "tilvara/small_chart.h"
#include "tilvara/small_dashas.h"

namespace tilvara {

// One JSON object: the birth data, "ayanamsha", "bodies" (each with "name",
// "longitude", "motion", "retrograde", "degree", "minute"), "sortedBodies",
// "houseCounts", "dashas" ("birthMoment" and nine "rows" of "lord",
// "lengthDays", "bhuktiStart"), "currentPeriod" ("mahaLord", "bhuktiLord",
// "pratyantarLord") and "analysis" ("mepPoints", "mepHouse", "mepStrength",
// "conjunctMask", "conjunctStrength", "aspectMask", "aspectStrength",
// "flags", "ageStrength", "status").  Ends with a line feed.
// `defaultPlaceSource`, when given, says where the prasna location came
// from ("option", "system zone", "none").
std::string SmallChartJson(const SmallChart& chart, const SmallPeriod& current,
                           const std::string& defaultPlaceSource = std::string());

// The transit chart's "bodies" and the transit analysis ("mepPoints",
// "mepHouse", "mepStrength", "conjunctMask", "conjunctStrength",
// "aspectMask", "aspectStrength") as one JSON object.  Ends with a line feed.
std::string SmallTransitJson(const SmallChart& transit, const SmallTransitAnalysis& analysis);

}  // namespace tilvara
