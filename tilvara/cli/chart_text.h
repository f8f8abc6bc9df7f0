#pragma once

// The short human-readable forms tilvara-cli prints: the chart as a table of
// its bodies, and the transits of a moment against the chart.

#include <string>

#include "tilvara/small_chart.h"
#include "tilvara/small_dashas.h"

namespace tilvara::cli {

// A heading (names, date, local time, place, current period) and one line
// per body: sign, degree and minute, retrograde mark, longitude, daily
// motion and nakshatra with its lord.  Lines end in "\n".
std::string ChartTable(const SmallChart& chart, const SmallPeriod& current);

// "Current Transits for" the chart's names, the transit moment, then one
// line per transiting body 1..9: its speed, the natal house MEP it conjoins
// and the natal bodies it conjoins and aspects with the strengths.
std::string TransitText(const SmallChart& natal, const SmallChart& transit, const SmallTransitAnalysis& analysis,
                        const LocalClock& at);

}  // namespace tilvara::cli
