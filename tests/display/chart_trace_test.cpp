// Golden traces of the four chart drawers: every line, ellipse and text of a
// few pictures per style, as the recording surface prints them.  The files
// under tests/data/display/ are meant to be read: a change in a drawer shows
// as a readable difference.  Set VANTARO_UPDATE_GOLDEN=1 to rewrite them
// after a deliberate change, then read the difference before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/chart_drawers.h"
#include "display/surface/recording_surface.h"
#include "tests/display/chart_fixtures.h"
#include "tests/support/golden.h"

namespace vantaro {
namespace {

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(VANTARO_DISPLAY_DATA) / (name + ".trace");
}

void ExpectGolden(const std::string& name, const std::string& text) {
    vantaro::testing::ExpectGoldenFile(GoldenPath(name), text);
}

// One section of a golden file: a heading and the trace of one operation.
void Section(std::string& out, const std::string& heading, RecordingSurface& surface) {
    out += "# " + heading + "\n" + surface.Trace() + "\n";
    surface.Clear();
}

std::string StyleTrace(int style) {
    ChartRecord chart = testing::CrowdedCancerChart();
    testing::AddTransits(chart);
    const ChartBox mainBox{20, 20, 320, 320};
    const ChartBox paneBox{20, 20, 200, 200};
    std::string out;

    ChartDisplay colours;
    colours.colorCharts = true;
    {
        ChartDrawers drawers{colours};
        RecordingSurface surface;
        surface.SetBackgroundMode(BackgroundMode::kTransparent);
        drawers.ForStyle(style).DrawNatal(surface, mainBox, chart);
        Section(out, "DrawNatal, colours on, box (20, 20, 320, 320): seven bodies in Cancer rising", surface);
    }
    {
        ChartDrawers drawers{ChartDisplay{}};
        RecordingSurface surface;
        // A divisional list: Rahu not placed, five bodies in Gemini.
        const SignList signs = {2, 2, 2, 2, 2, 7, 11, 0, -1, 6, -1, -1};
        drawers.ForStyle(style).DrawSignList(surface, paneBox, chart, signs);
        Section(out, "DrawSignList, box (20, 20, 200, 200): Gemini rising, five in Gemini, Rahu unplaced", surface);
    }
    {
        ChartDrawers drawers{ChartDisplay{}};
        drawers.SetViewMode(DrawerPage::kLargeChart);
        RecordingSurface surface;
        const SignArray bindus = {28, 31, 25, 30, 22, 27, 33, 26, 29, 24, 35, 27};
        drawers.ForStyle(style).DrawSignValues(surface, paneBox, bindus, 3);
        Section(out, "DrawSignValues, Large Chart, box (20, 20, 200, 200): Cancer rising", surface);
    }
    {
        ChartDrawers drawers{colours};
        RecordingSurface surface;
        drawers.ForStyle(style).DrawPositions(surface, paneBox, TransitPositionSet(chart, true));
        Section(out, "DrawPositions, the transit set in colour, box (20, 20, 200, 200)", surface);
    }
    {
        ChartDrawers drawers{ChartDisplay{}};
        RecordingSurface surface(true);
        surface.SetFont(FontSpec{"Tahoma", 200, kNormalWeight});
        const ChartBox formBox = style == kWestStyle ? ChartBox{720, 1800, 5760, 5760}
                                                     : ChartBox{720, 1800, 7200, 5760};
        drawers.ForStyle(style).DrawNatal(surface, formBox, chart);
        Section(out, "DrawNatal on the printed page (twips, y up), font 200", surface);
    }
    return out;
}

TEST(ChartTraceTest, GoldenTracesOfEachStyle) {
    const struct {
        int style;
        const char* name;
    } styles[] = {{kNorthStyle, "north"}, {kSouthStyle, "south"}, {kEastStyle, "east"}, {kWestStyle, "west"}};
    for (const auto& s : styles) {
        SCOPED_TRACE(s.name);
        ExpectGolden(s.name, StyleTrace(s.style));
    }
}

}  // namespace
}  // namespace vantaro
