#pragma once

// The short human-readable forms tilvara-cli prints: the chart as a table of
// its bodies, and the transits of a moment against the chart.

#include <string>
#include <string_view>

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

// What tilvara-cli prints on the terminal.  Names and places come from chart
// files; their control characters are shown as codes so that a file cannot
// act on the terminal through them.
//   TerminalText: a table, report or message, line feeds and tabs kept;
//   TerminalJson: JSON, DEL and the C1 controls escaped as \u00XX as well;
//   ChartForTerminal: the chart with its names and place each shown as one
//   line (line breaks as codes too), for the tables that lay them out.
std::string TerminalText(std::string_view text);
std::string TerminalJson(std::string_view json);
SmallChart ChartForTerminal(const SmallChart& chart);

}  // namespace tilvara::cli
