#pragma once

// The one place where an engine is prepared from a chart's settings: the
// ayanamsha kind, its custom value, the node kind, the ephemeris and the
// precise ephemeris' choice of ayanamsha beyond the kind are copied into the
// engine (the choice as CatalogueAyanamsha::CastWith gives it for the
// ephemeris), which then reads nothing else.

#include "chart/chart_record.h"
#include "engine/chart_engine.h"

namespace vantaro {

inline ChartEngine EngineFor(const ChartSettings& settings) {
    return ChartEngine(settings.ayanamsha, settings.ayanamshaOffset, settings.meanNode, settings.ephemeris,
                       settings.preciseAyanamsha);
}

}  // namespace vantaro
