#pragma once

// The four chart drawers of one paint.  A caller makes the set on its stack,
// stores the view mode when it wants the "Large Chart" enlargement, draws
// with the drawer of the document's chart style and throws the set away.

#include "display/chart_drawer.h"
#include "display/east_chart_drawer.h"
#include "display/north_chart_drawer.h"
#include "display/south_chart_drawer.h"
#include "display/west_chart_drawer.h"

namespace vantaro {

struct ChartDrawers {
    explicit ChartDrawers(const ChartDisplay& display) : north(display), south(display), east(display), west(display) {}

    // The drawer of a chart style code 1..4; any other code gives the North
    // drawer, the style of a new document.
    ChartDrawer& ForStyle(int chartStyle);

    // Stores `mode` as the view mode of all four drawers.
    void SetViewMode(DrawerPage mode);

    NorthChartDrawer north;
    SouthChartDrawer south;
    EastChartDrawer east;
    WestChartDrawer west;
};

}  // namespace vantaro
