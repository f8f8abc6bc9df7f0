// The settings line of the compatibility results, apart from the koota rules
// (whose body constants would meet the engine's here).

#include <string>

#include "analysis/compatibility.h"
#include "engine/ayanamsha_catalogue.h"
#include "engine/chart_engine.h"

namespace vantaro {

std::string MatchSettingsText(const ChartRecord& chart) {
    return AyanamshaLabel(chart.ayanamsha, chart.preciseAyanamsha, chart.ephemeris) + " ayanamsha, " +
           EphemerisName(chart.ephemeris) + " ephemeris";
}

}  // namespace vantaro
