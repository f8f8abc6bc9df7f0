// The main window's heavier file commands: one printed form page built at
// printer resolution (1200 dots to the inch, as a PDF printer draws it), and
// the batch conversion of a folder of 1,000 Tilvara chart files.

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "casting/compute_chart.h"
#include "document/tlv_file.h"
#include "reports/ui/print_page.h"

namespace vantaro {
namespace {

ChartRecord Kestrel() {
    ChartRecord chart;
    chart.name = "Kestrel";
    chart.place = "New Delhi, India";
    chart.day = 15;
    chart.month = 8;
    chart.year = 1947;
    chart.hour = 10;
    chart.minute = 30;
    chart.timeOfDay = 37800;
    chart.zoneOffset = -330;
    chart.longitude = -(77 * 60 + 13);
    chart.latitude = 28 * 60 + 40;
    chart.notes = "Chart Notes:\r\nA line of notes for the forms that include them.";
    PresentMoment now;
    now.valid = true;
    now.year = 2026;
    now.month = 12;
    now.day = 13;
    now.hour = 10;
    ComputeChart(chart, now);
    return chart;
}

// One form on a Letter page at 1200 dpi, into memory.
void BM_PrintFormPage(benchmark::State& state) {
    const ChartRecord chart = Kestrel();
    ReportDocument doc{chart};
    doc.contemporaryDashas = true;
    const int form = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&pdf);
        DrawFormOnPaper(painter, 1200, doc, form, true);
        painter.end();
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(BM_PrintFormPage)->DenseRange(100, 118)->Unit(benchmark::kMillisecond);

// 1,000 ".tlv" files into a fresh folder of chart files.
void BM_ConvertTlvFolder(benchmark::State& state) {
    QTemporaryDir dir;
    const QString source = QDir(dir.path()).filePath(QStringLiteral("tlv"));
    QDir().mkpath(source);
    for (int i = 0; i < 1000; ++i) {
        TlvChart tlv;
        tlv.magic = "TLVR";
        tlv.formatNumber = 0.01;
        tlv.firstName = "Chart";
        tlv.lastName = std::to_string(i);
        tlv.place = "Pune";
        tlv.universalHours = 4.5 + (i % 12);
        tlv.zoneHours = -5.5;
        tlv.julianDay = 2440000 + i;
        tlv.longitudeDegrees = -73.85;
        tlv.latitudeDegrees = 18.52;
        const std::vector<uint8_t> bytes = SerializeTlvChart(tlv);
        QFile file(QDir(source).filePath(QStringLiteral("chart%1.tlv").arg(i)));
        file.open(QIODevice::WriteOnly);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    int run = 0;
    for (auto _ : state) {
        const QString target = QDir(dir.path()).filePath(QStringLiteral("vto%1").arg(run++));
        QDir().mkpath(target);
        const TlvBatchResult result = ConvertTlvFolder(source.toStdString(), target.toStdString(), nullptr, nullptr);
        if (result.converted != 1000) state.SkipWithError("not every file was converted");
    }
}
BENCHMARK(BM_ConvertTlvFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantaro

int main(int argc, char** argv) {
    // Fonts for the forms: the offscreen platform when there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
