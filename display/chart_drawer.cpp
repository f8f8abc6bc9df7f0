/*
 * Builds the input of a chart drawer's body labels from a chart record and routes the four shared
 * drawing operations to the style's virtual DrawBodies and DrawSignList. Each one picks the
 * style's label format for its case and decides whether the text may be enlarged.
 */
#include "display/chart_drawer.h"

#include "display/drawer_support.h"

namespace vantaro {

// Copies the natal fields as they are, so the set's entry 0 is the natal Ascendant and its house
// counts start from that sign.
PositionSet NatalPositionSet(const ChartRecord& chart, bool colorCharts) {
    PositionSet set;
    set.positions = chart.positions;
    set.speeds = chart.speeds;
    set.order = chart.sortedBodies;
    set.houseCounts = chart.houseOccupancy;
    set.status = chart.saStatus;
    set.color = colorCharts;
    set.language = chart.language;
    return set;
}

PositionSet TransitPositionSet(const ChartRecord& chart, bool colorCharts) {
    PositionSet set;
    set.positions = chart.transitPositions;
    set.speeds = chart.transitSpeeds;
    set.order = chart.transitSortedBodies;
    set.houseCounts = chart.transitHouseOccupancy;
    set.status = chart.transitSaStatus;
    set.color = colorCharts;
    set.language = chart.language;
    return set;
}

// The sign of a longitude is its arc-minutes over 1800, so 5400 gives sign 3. Entries 10 and 11
// are set to -1 so that any reader sees them as not placed.
SignList NatalSignList(const ChartRecord& chart) {
    SignList signs{};
    for (size_t b = 0; b < 10; ++b) signs[b] = drawing::SignOf(chart.positions[b]);
    signs[10] = -1;
    signs[11] = -1;
    return signs;
}

void ChartDrawer::DrawNatal(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart) {
    DrawBodies(surface, box, NatalPositionSet(chart, Display().colorCharts), Formats().natal, true, false);
}

// Only this operation consults the stored viewMode; the other two always pass false for enlarge.
void ChartDrawer::DrawPositions(DrawingSurface& surface, const ChartBox& box, const PositionSet& set) {
    DrawBodies(surface, box, set, Formats().degree, false, drawing::Enlarges(surface, viewMode));
}

void ChartDrawer::DrawPositionsWithMinutes(DrawingSurface& surface, const ChartBox& box, const PositionSet& set) {
    DrawBodies(surface, box, set, Formats().degreeMinute, true, false);
}

void ChartDrawer::DrawNatalSigns(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart) {
    DrawSignList(surface, box, chart, NatalSignList(chart));
}

}  // namespace vantaro
