/*
 * Fills a chart record's aspect tables and Systems Approach results for the natal and the transit
 * chart. ComputeNatalAspects has to run before AnalyseNatalChart, because the analysis only reads
 * the natal aspectMatrix and houseAspects that ComputeNatalAspects writes. AnalyseTransitChart
 * builds its own transit tables before it analyses them.
 */
#include "analysis/chart_analysis.h"

#include "analysis/aspect_calculator.h"
#include "analysis/systems_approach.h"

namespace vantaro {

void ComputeNatalAspects(ChartRecord& chart) {
    const AspectCalculator calculator(chart.node7thAspect);
    calculator.computeAspectMatrix(chart.positions, chart.positions, chart.aspectMatrix);
    calculator.computeHouseAspects(chart.positions, chart.positions[0], chart.houseAspects);
}

void AnalyseNatalChart(ChartRecord& chart) {
    SystemsApproach().analyse(chart.positions, chart.saStatus, chart.aspectMatrix, chart.houseAspects, chart.saRecord,
                              chart.houseAfflictions);
}

void AnalyseTransitChart(ChartRecord& chart) {
    const AspectCalculator calculator(chart.node7thAspect);
    calculator.computeHouseAspects(chart.transitPositions, chart.transitPositions[0], chart.transitHouseAspects);
    calculator.computeAspectMatrix(chart.transitPositions, chart.transitPositions, chart.transitAspectMatrix);
    calculator.computeHouseAspects(chart.transitPositions, chart.positions[0], chart.transitToNatalHouseAspects);
    // Rows are transit bodies casting aspects and columns are natal bodies; the next call swaps
    // the roles. The two arrays are distinct, so no cell gets the self mark.
    calculator.computeAspectMatrix(chart.positions, chart.transitPositions, chart.transitToNatalAspects);
    calculator.computeAspectMatrix(chart.transitPositions, chart.positions, chart.natalToTransitAspects);
    SystemsApproach().analyse(chart.transitPositions, chart.transitSaStatus, chart.transitAspectMatrix,
                              chart.transitHouseAspects, chart.transitSaRecord, chart.transitHouseAfflictions);
}

}  // namespace vantaro
