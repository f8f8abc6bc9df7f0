// Golden traces of the tools' drawings: the graphical ephemeris in its four
// layouts (each in another mode, over the first steps of its tracks so that
// the files stay readable) and the printed ephemeris page.  The files under
// tests/data/tools/ are meant to be read; set VANTARO_UPDATE_GOLDEN=1 to
// rewrite them after a deliberate change, then read the difference.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "casting/compute_chart.h"
#include "display/surface/recording_surface.h"
#include "reports/blocks/report_document.h"
#include "tests/support/charts.h"
#include "tests/support/golden.h"
#include "tools/ephemeris_print.h"
#include "tools/ephemeris_table.h"
#include "tools/graphical_ephemeris_drawing.h"

namespace vantaro {
namespace {

void ExpectGolden(const std::string& name, const std::string& text) {
    vantaro::testing::ExpectGoldenFile(std::filesystem::path(VANTARO_TOOLS_DATA) / (name + ".trace"), text);
}

ChartRecord NatalChart() {
    ChartRecord chart = testing::NewDelhi1947();
    chart.place = "New Delhi";
    ComputeChart(chart, testing::Moment(2026, 12, 13, 10, 0));
    return chart;
}

// The first steps of a layout's tracks from 15 March 2026.
GeTracks ShortTracks(GeLayout layout, int steps) {
    GeTrackSpec sampling = TrackSpecOf(layout);
    sampling.steps = steps;
    return ComputeGeTracks({3, 15, 2026}, sampling, ChartSettings{});
}

struct LayoutCase {
    const char* name;
    GeLayout layout;
    int mode;
    int steps;
};

TEST(ToolTraceTest, GraphicalEphemerisLayouts) {
    const ChartRecord chart = NatalChart();
    for (const LayoutCase& c : {LayoutCase{"ge_screen_horizontal_mode4", GeLayout::kScreenHorizontal, 4, 3},
                                LayoutCase{"ge_screen_vertical_mode3", GeLayout::kScreenVertical, 3, 3},
                                LayoutCase{"ge_print_horizontal_mode1", GeLayout::kPrintHorizontal, 1, 3},
                                LayoutCase{"ge_print_vertical_mode2", GeLayout::kPrintVertical, 2, 3}}) {
        const GeTracks tracks = ShortTracks(c.layout, c.steps);
        const GePlot plot{tracks, c.mode, chart.positions, 1, DefaultGeColors()};
        const bool print = IsPrintLayout(c.layout);
        RecordingSurface surface(print);
        if (print) {
            surface.SetFont(FontSpec{"Tahoma", 200, kNormalWeight});
            ReportDocument doc{chart};
            DrawGraphicalEphemerisPrint(surface, c.layout, plot, doc, "2026-03-15");
        } else {
            DrawGraphicalEphemerisScreen(surface, c.layout, plot);
        }
        ExpectGolden(c.name, surface.Trace());
        // The drawing puts the surface's pen and font back.
        EXPECT_EQ(surface.GetPen(), Pen{}) << c.name;
    }
}

TEST(ToolTraceTest, EphemerisPrint) {
    DefaultLocation place;
    place.defaultZoneName = "IST";
    place.defaultZoneOffset = -330;
    place.defaultLongitude = -(77 * 60 + 13);
    place.defaultLatitude = 28 * 60 + 40;
    const std::vector<EphemerisRow> rows = ComputeEphemeris({3, 15, 2026}, EphemerisStep::kWeekly, place,
                                                            ChartSettings{});
    const auto iso = [](const CivilDate& d) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
        return std::string(buffer);
    };
    std::vector<std::string> lines = EphemerisLines(rows, 1, "00:00", "IST", iso);
    // Empty lines are dropped; no more than 56 lines are printed.
    lines.insert(lines.begin() + 1, "");
    lines.push_back("row 53");
    lines.push_back("row 54");
    lines.push_back("row 55, not printed");
    RecordingSurface surface(true);
    DrawEphemerisPrint(surface, lines);
    EXPECT_EQ(surface.Texts().size(), 56u);
    EXPECT_EQ(surface.FindText("row 55, not printed"), nullptr);
    ExpectGolden("ephemeris_print", surface.Trace());
}

}  // namespace
}  // namespace vantaro
