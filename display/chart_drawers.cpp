/*
 * Picks one of the four drawers by style code, falling back to North, and copies a view mode into
 * all four so the choice of drawer doesn't matter.
 */
#include "display/chart_drawers.h"

namespace vantaro {

ChartDrawer& ChartDrawers::ForStyle(int chartStyle) {
    switch (chartStyle) {
        case kSouthStyle: return south;
        case kEastStyle: return east;
        case kWestStyle: return west;
        default: return north;
    }
}

void ChartDrawers::SetViewMode(DrawerPage mode) {
    north.viewMode = mode;
    south.viewMode = mode;
    east.viewMode = mode;
    west.viewMode = mode;
}

}  // namespace vantaro
