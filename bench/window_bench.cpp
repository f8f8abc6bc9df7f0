// Painting the main window's pages and the lower-right pane into an image of
// their size on a 1920 x 1080 screen: the cost of one repaint.

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "casting/compute_chart.h"
#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"
#include "reports/forms/main_view_pages.h"

namespace vantaro {
namespace {

// Builds the same fixed chart for both benchmarks. Angles are degrees times 60 plus minutes, with
// east longitude negative. Since ComputeChart takes UT as zoneOffset times 60 plus timeOfDay, -330
// means local time runs 5 h 30 ahead of UT. Fixing `now` keeps the transit chart the same on every
// run. ComputeChart's result is not checked.
ChartRecord Kestrel(PresentMoment& now) {
    ChartRecord chart;
    chart.name = "Kestrel";
    chart.day = 15;
    chart.month = 8;
    chart.year = 1947;
    chart.zoneOffset = -330;
    chart.longitude = -(77 * 60 + 13);
    chart.latitude = 28 * 60 + 40;
    now.valid = true;
    now.year = 2026;
    now.month = 12;
    now.day = 13;
    now.hour = 10;
    ComputeChart(chart, now);
    return chart;
}

// The main view of a maximised window on 1920 x 1080: about 1290 x 770.
void BM_PaintMainViewPage(benchmark::State& state) {
    // Casting the chart stays outside the timed loop, so only painting is measured.
    PresentMoment now;
    const ChartRecord chart = Kestrel(now);
    ReportDocument doc{chart};
    // The benchmark argument picks the page; each Arg below is one page number.
    SetMainViewPage(doc, static_cast<int>(state.range(0)));
    doc.display.colorCharts = true;
    // The image is allocated once; the fill at the start of each iteration clears the previous
    // frame.
    QImage image(1290, 770, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        // The painter lives inside the loop, so painting ends at its destruction before the next
        // fill.
        QPainter painter(&image);
        SurfaceMapping mapping = FitPage(LogicalPage{kMainViewWidth, kMainViewHeight, false}, 1290, 770);
        // The page is drawn from the image's corner instead of FitPage's origin; the pane
        // benchmark keeps that origin.
        mapping.originX = mapping.originY = 0;
        QPainterSurface surface(painter, mapping);
        DrawMainViewPage(surface, doc);
    }
}
// One run per listed page, reported in milliseconds.
BENCHMARK(BM_PaintMainViewPage)
    ->Arg(156)
    ->Arg(259)
    ->Arg(260)
    ->Arg(261)
    ->Arg(255)
    ->Arg(256)
    ->Arg(160)
    ->Arg(161)
    ->Arg(273)
    ->Unit(benchmark::kMillisecond);

// The lower-right pane: about 550 x 550.
void BM_PaintPane(benchmark::State& state) {
    PresentMoment now;
    const ChartRecord chart = Kestrel(now);
    ReportDocument doc{chart};
    // Passed straight to DrawSmallPane as the pane to draw.
    const int kind = static_cast<int>(state.range(0));
    QImage image(550, 550, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        SurfaceMapping mapping = FitPage(LogicalPage{kPaneSize, kPaneSize, false}, 550, 550);
        QPainterSurface surface(painter, mapping);
        DrawSmallPane(surface, doc, kind);
    }
}
BENCHMARK(BM_PaintPane)->Arg(0)->Arg(8)->Arg(20)->Arg(21)->Arg(22)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantaro

int main(int argc, char** argv) {
    // The platform must be set before QGuiApplication is built, so painting needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Initialize strips the benchmark flags from argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
