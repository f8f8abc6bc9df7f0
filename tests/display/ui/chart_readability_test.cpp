// The North and South chart pictures read cleanly on random charts: drawn
// with the real fonts at the device's scale (the screen one pixel per unit,
// the printed page in twips at 600 dots to the inch), every text lies inside
// the chart's frame, clear of the other texts and of the drawn lines.  The
// pictures are those of the main view, the lower-right pane (also on the
// "Large Chart" page), the muhurta tool, the Iyer page and the printed forms.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "casting/compute_chart.h"
#include "display/chart_drawers.h"
#include "display/surface/recording_surface.h"
#include "display/surface/text_faults.h"
#include "display/surface/text_layout.h"
#include "display/ui/qpainter_surface.h"
#include "reports/blocks/report_document.h"
#include "tests/support/charts.h"
#include "tests/support/gui_environment.h"

namespace vantaro {
namespace {

[[maybe_unused]] ::testing::Environment* const kGui = ::testing::AddGlobalTestEnvironment(new testing::GuiEnvironment);

// A chart cast for a random birth and a random present moment.
ChartRecord RandomChart(std::mt19937& random) {
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    ChartRecord chart = testing::RandomBirth(random);
    chart.language = pick(1, 2);  // English or Sanskrit abbreviations
    ComputeChart(chart, testing::Moment(pick(1950, 2050), pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59)));
    return chart;
}

// One way of drawing a chart: the style's drawer does `draw` on a surface
// of the given y direction, font and measuring scale, in `box`.
struct Picture {
    std::string name;
    bool printed = false;
    int fontHeight = 12;
    ChartBox box;
    std::function<void(ChartDrawer&, DrawingSurface&, const ChartBox&, const ChartRecord&)> draw;
    int viewMode = kChartView;
};

std::vector<Picture> Pictures() {
    std::vector<Picture> out;
    const ChartBox main{20, 20, 320, 320};
    const ChartBox large{20, 20, 400, 360};
    const ChartBox pane{20, 20, 200, 200};
    auto natal = [](ChartDrawer& d, DrawingSurface& s, const ChartBox& b, const ChartRecord& c) {
        d.DrawNatal(s, b, c);
    };
    auto natalSet = [](ChartDrawer& d, DrawingSurface& s, const ChartBox& b, const ChartRecord& c) {
        d.DrawPositions(s, b, NatalPositionSet(c, false));
    };
    auto transitSet = [](ChartDrawer& d, DrawingSurface& s, const ChartBox& b, const ChartRecord& c) {
        d.DrawPositions(s, b, TransitPositionSet(c, false));
    };
    auto transitMinutes = [](ChartDrawer& d, DrawingSurface& s, const ChartBox& b, const ChartRecord& c) {
        d.DrawPositionsWithMinutes(s, b, TransitPositionSet(c, false));
    };
    auto values = [](ChartDrawer& d, DrawingSurface& s, const ChartBox& b, const ChartRecord& c) {
        d.DrawSignValues(s, b, c.sarvashtakavarga(), c.positions[0] / 1800);
    };
    auto signs = [](int row) {
        return [row](ChartDrawer& d, DrawingSurface& s, const ChartBox& b, const ChartRecord& c) {
            d.DrawSignList(s, b, c, row < 0 ? c.bhavaOfBody() : c.divisionalSigns(row));
        };
    };
    out.push_back({"chart page natal", false, 12, main, natal});
    out.push_back({"large chart page natal", false, 14, large, natal});
    for (int mode : {kChartView, kLargeChartView}) {
        const std::string page = mode == kChartView ? "" : " (Large Chart page)";
        out.push_back({"pane natal" + page, false, 12, pane, natalSet, mode});
        out.push_back({"pane transit" + page, false, 12, pane, transitSet, mode});
        out.push_back({"pane ashtakavarga" + page, false, 12, pane, values, mode});
        out.push_back({"pane shripati" + page, false, 12, pane, signs(-1), mode});
        for (int row = 0; row < kDivisionCount; ++row) {
            out.push_back({"pane D row " + std::to_string(row) + page, false, 12, pane, signs(row), mode});
        }
    }
    // The muhurta picture, the Iyer page's outer natal and inner Shripati
    // charts.
    out.push_back({"muhurta", false, 14, main, transitMinutes});
    out.push_back({"iyer outer natal", false, 12, ChartBox{20, 49, 300, 300}, natal});
    out.push_back({"iyer inner shripati", false, 10, ChartBox{95, 124, 151, 151}, signs(-1)});
    // The printed forms' chart boxes (twips, y up).
    out.push_back({"triple transit report natal", true, 200, ChartBox{700, 6000, 4760, 4080}, natal});
    out.push_back({"form natal", true, 220, ChartBox{720, 1600, 7200, 5760}, natal});
    out.push_back({"form transit", true, 200, ChartBox{4320, 9000, 3240, 2880}, transitMinutes});
    out.push_back({"form transit beside natal", true, 200, ChartBox{6000, 1600, 3400, 3400}, transitMinutes});
    out.push_back({"form transit wide", true, 180, ChartBox{720, 1600, 4080, 3400}, transitMinutes});
    out.push_back({"form shripati", true, 200, ChartBox{4320, 9000, 3600, 2880}, signs(-1)});
    out.push_back({"form ashtakavarga", true, 200, ChartBox{4320, 9000, 3600, 2880}, values});
    for (int row = 0; row < kDivisionCount; ++row) {
        out.push_back({"form D row " + std::to_string(row), true, 200, ChartBox{4320, 9000, 3600, 2880}, signs(row)});
        out.push_back(
            {"divisional form D row " + std::to_string(row), true, 168, ChartBox{1000, 2000, 2160, 2160}, signs(row)});
    }
    return out;
}

int Faults(int style, const Picture& picture, const ChartRecord& chart, std::string* first) {
    ChartDisplay display;
    display.page = DrawerPageOf(picture.viewMode);
    ChartDrawers drawers(display);
    drawers.SetViewMode(DrawerPageOf(picture.viewMode));
    RecordingSurface surface(picture.printed);
    surface.SetMeasurer(QtTextMeasurer(picture.printed ? 600.0 / 1440.0 : 1.0));
    surface.SetFont(FontSpec{"Tahoma", picture.fontHeight, kNormalWeight});
    surface.SetBackgroundMode(BackgroundMode::kTransparent);
    const ChartBox& b = picture.box;
    const PageRect frame{b.left, b.top, b.left + b.width, b.top + b.height};
    // As every device draws it: through the texts' layout step.
    DrawLaidOut(surface, frame,
                [&](DrawingSurface& s) { picture.draw(drawers.ForStyle(style), s, picture.box, chart); });
    // Two pixels of room on the device.
    const int clearance = picture.printed ? 5 : 2;  // two pixels on the device
    const auto faults = FindTextFaults(surface.Primitives(), picture.printed, frame, clearance);
    // READABILITY_DUMP=1 lists every fault; READABILITY_TRACE=1 adds the
    // trace of each picture at fault.
    if (std::getenv("READABILITY_DUMP") != nullptr) {
        for (const auto& fault : faults) {
            std::printf("%s: %s\n", picture.name.c_str(), DescribeFault(surface.Primitives(), fault).c_str());
        }
        if (!faults.empty() && std::getenv("READABILITY_TRACE") != nullptr)
            std::printf("%s\n", surface.Trace().c_str());
    }
    if (!faults.empty() && first != nullptr && first->empty()) {
        *first = picture.name + ": " + DescribeFault(surface.Primitives(), faults.front());
    }
    return static_cast<int>(faults.size());
}

TEST(ChartReadabilityTest, NorthAndSouthTextsStayInsideAndApart) {
    std::mt19937 random(20261213);
    const auto pictures = Pictures();
    for (int style : {kNorthStyle, kSouthStyle}) {
        std::map<std::string, int> byPicture;
        std::string first;
        int total = 0;
        for (int trial = 0; trial < 40; ++trial) {
            const ChartRecord chart = RandomChart(random);
            for (const Picture& picture : pictures) {
                const int n = Faults(style, picture, chart, &first);
                if (n > 0) byPicture[picture.name] += n;
                total += n;
            }
        }
        std::ostringstream report;
        for (const auto& [name, n] : byPicture) report << "  " << name << ": " << n << "\n";
        EXPECT_EQ(total, 0) << (style == kNorthStyle ? "North" : "South") << " style, first: " << first << "\n"
                            << report.str();
    }
}

}  // namespace
}  // namespace vantaro
