#pragma once

// The analysis steps of the chart computation: the aspect tables and the
// Systems Approach analysis of the natal chart and of the transit chart,
// each reading and writing the chart record.

#include "chart/chart_record.h"

namespace vantaro {

// Natal aspect tables from `positions` with the record's node7thAspect: the
// matrix of the chart with itself, then the MEP table from the Ascendant.
void ComputeNatalAspects(ChartRecord& chart);

// Systems Approach analysis of the natal chart from `positions` and the
// natal aspect tables into saStatus, saRecord and houseAfflictions.
void AnalyseNatalChart(ChartRecord& chart);

// Aspect tables and Systems Approach analysis of the transit chart from
// `transitPositions` (whose entry 0 is the natal Ascendant) and the natal
// `positions`: transitHouseAspects, transitAspectMatrix,
// transitToNatalHouseAspects, transitToNatalAspects, natalToTransitAspects,
// then transitSaStatus, transitSaRecord and transitHouseAfflictions.
void AnalyseTransitChart(ChartRecord& chart);

}  // namespace vantaro
