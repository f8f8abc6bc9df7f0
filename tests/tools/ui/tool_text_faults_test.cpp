// The tools' pictures measured with the real fonts over random charts and
// start dates: the graphical ephemeris in its four layouts and five modes,
// the printed ephemeris and the muhurta picture in the four chart styles.
// Every text of these drawers stays inside its picture, clear of the other
// texts and of every drawn line.  (The chart inside the muhurta picture is
// the chart drawers' own; only faults that involve one of the muhurta's
// own texts are counted for it.)

#include <QGuiApplication>
#include <QtTest>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "casting/compute_chart.h"
#include "display/surface/text_faults.h"
#include "display/surface/text_layout.h"
#include "display/ui/qpainter_surface.h"
#include "reports/blocks/report_document.h"
#include "tests/support/charts.h"
#include "tools/ephemeris_print.h"
#include "tools/ephemeris_table.h"
#include "tools/graphical_ephemeris_drawing.h"
#include "tools/muhurta_drawing.h"

namespace vantaro {
namespace {

// The screen draws one pixel per unit; the printed page is measured at the
// scale a 600-dpi printer gives twips.
constexpr double kScreenScale = 1.0;
constexpr double kPaperScale = 600.0 / 1440.0;
// Room kept around every text: 2 pixels on the screen, 2 printer dots on
// paper.
constexpr int kScreenClearance = 2;
constexpr int kPaperClearance = 5;

// A birth anywhere between 1900 and 2050 at a random place and hour.
ChartRecord RandomChart(std::mt19937& random) {
    ChartRecord chart = testing::RandomBirth(random);
    chart.language = std::uniform_int_distribution<int>(0, 3)(random) == 0 ? 2 : 1;
    chart.defaultLongitude = chart.longitude;
    chart.defaultLatitude = chart.latitude;
    chart.defaultZoneOffset = chart.zoneOffset;
    chart.defaultZoneName = "ZT";
    chart.defaultPlace = "Somewhere Else";
    ComputeChart(chart, testing::Moment(2026, 12, 13, 10, 0));
    return chart;
}

CivilDate RandomStart(std::mt19937& random) {
    std::uniform_int_distribution<int> year(1950, 2040), month(1, 12), day(1, 28);
    return CivilDate{month(random), day(random), year(random)};
}

std::string Iso(const CivilDate& d) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buffer;
}

// The faults of what `surface` holds, in words, one per line, leaving out
// those among the first `others` texts only (drawn by another drawer).
std::vector<std::string> Faults(const RecordingSurface& surface, const PageRect& frame, int clearance,
                                std::size_t others = 0) {
    const std::vector<Primitive>& p = surface.Primitives();
    // The index of the first primitive after the others' texts.
    std::size_t mine = 0;
    for (std::size_t texts = 0; mine < p.size() && texts < others; ++mine) {
        if (p[mine].kind == PrimitiveKind::kText) ++texts;
    }
    std::vector<std::string> out;
    for (const TextFault& f : FindTextFaults(p, surface.YAxisUp(), frame, clearance)) {
        const bool involvesMine = f.text >= mine || (f.kind == TextFaultKind::kOverlap && f.other >= mine);
        if (involvesMine) out.push_back(DescribeFault(p, f));
    }
    return out;
}

class ToolTextFaultsTest : public QObject {
    Q_OBJECT

private:
    // Reports every fault and fails when there is any.
    static void Expect(const std::vector<std::string>& faults, const std::string& what) {
        for (const std::string& f : faults) qWarning("%s: %s", what.c_str(), f.c_str());
        QVERIFY2(faults.empty(), (what + ": " + std::to_string(faults.size()) + " text faults").c_str());
    }

private slots:
    void graphicalEphemeris_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("screen horizontal") << static_cast<int>(GeLayout::kScreenHorizontal);
        QTest::newRow("screen vertical") << static_cast<int>(GeLayout::kScreenVertical);
        QTest::newRow("print horizontal") << static_cast<int>(GeLayout::kPrintHorizontal);
        QTest::newRow("print vertical") << static_cast<int>(GeLayout::kPrintVertical);
    }

    // Random charts and start dates in every mode; the tracks are those of
    // the first weeks only (the marks are points, not lines, and do not
    // change what is checked), so that the test stays quick.
    void graphicalEphemeris() {
        QFETCH(int, layout);
        const int layoutCode = layout;
        const GeLayout geLayout = static_cast<GeLayout>(layoutCode);
        const bool print = IsPrintLayout(geLayout);
        std::mt19937 random(20261213u + static_cast<unsigned>(layoutCode));
        std::vector<std::string> faults;
        // Every start day of a November before a leap day (the month name
        // that wraps round meets the first tick at some of them), then
        // random starts.
        for (int trial = 0; trial < 70; ++trial) {
            const ChartRecord chart = RandomChart(random);
            const CivilDate start = trial < 30 ? CivilDate{11, 1 + trial, 2027} : RandomStart(random);
            GeTrackSpec sampling = TrackSpecOf(geLayout);
            sampling.steps = std::min(sampling.steps, 2);
            const GeTracks tracks = ComputeGeTracks(start, sampling, chart);
            for (int mode = 0; mode < kGeModeCount; ++mode) {
                const GePlot plot{tracks, mode, chart.positions, chart.language, DefaultGeColors()};
                RecordingSurface surface(print);
                surface.SetMeasurer(QtTextMeasurer(print ? kPaperScale : kScreenScale));
                std::vector<std::string> found;
                if (print) {
                    surface.SetFont(FontSpec{"Tahoma", 200, kNormalWeight});
                    ReportDocument doc{chart};
                    DrawLaidOut(surface, PageFrame(kPrintPageWidth, kPrintPageHeight), [&](DrawingSurface& d) {
                        DrawGraphicalEphemerisPrint(d, geLayout, plot, doc, Iso(start));
                    });
                    // The chart heading's lines are the report heading's
                    // own; they count against the rest of the page.
                    found = Faults(surface, PageRect{0, 0, kPrintPageWidth, kPrintPageHeight}, kPaperClearance,
                                   mode == 0 ? 0 : 5);
                } else {
                    DrawLaidOut(surface, PageFrame(kGeScreenWidth, kGeScreenHeight),
                                [&](DrawingSurface& d) { DrawGraphicalEphemerisScreen(d, geLayout, plot); });
                    found = Faults(surface, PageRect{0, 0, kGeScreenWidth, kGeScreenHeight}, kScreenClearance);
                }
                for (const std::string& f : found) {
                    faults.push_back("start " + Iso(start) + " mode " + std::to_string(mode) + ": " + f);
                }
            }
        }
        Expect(faults, "graphical ephemeris");
    }

    void ephemerisPrint() {
        std::mt19937 random(1440u);
        std::vector<std::string> faults;
        for (int trial = 0; trial < 8; ++trial) {
            const ChartRecord chart = RandomChart(random);
            for (EphemerisStep step : {EphemerisStep::kDaily, EphemerisStep::kYearly}) {
                const std::vector<EphemerisRow> rows = ComputeEphemeris(RandomStart(random), step, chart, chart);
                const std::vector<std::string> lines = EphemerisLines(rows, chart.language, "00:00", "ZT", Iso);
                RecordingSurface surface(true);
                surface.SetMeasurer(QtTextMeasurer(kPaperScale));
                DrawLaidOut(surface, PageFrame(kPrintPageWidth, kPrintPageHeight),
                            [&](DrawingSurface& d) { DrawEphemerisPrint(d, lines); });
                for (const std::string& f :
                     Faults(surface, PageRect{0, 0, kPrintPageWidth, kPrintPageHeight}, kPaperClearance)) {
                    faults.push_back(f);
                }
            }
        }
        Expect(faults, "printed ephemeris");
    }

    void muhurta_data() {
        QTest::addColumn<int>("style");
        QTest::newRow("north") << 1;
        QTest::newRow("south") << 2;
        QTest::newRow("east") << 3;
        QTest::newRow("west") << 4;
    }

    void muhurta() {
        QFETCH(int, style);
        std::mt19937 random(360u + static_cast<unsigned>(style));
        std::vector<std::string> faults;
        for (int trial = 0; trial < 30; ++trial) {
            const ChartRecord place = RandomChart(random);
            const CivilDate day = RandomStart(random);
            const MuhurtaMoment moment{day.year, day.month, day.day, 23, 59, 59};
            ChartSettings settings;
            settings.language = place.language;
            const MuhurtaChart chart = ComputeMuhurta(moment, place, settings);
            ChartDisplay display;
            display.colorCharts = trial % 2 == 0;
            // Long headings: the longest place typed, a longer one read
            // from a file, and a long zone name.
            DefaultLocation where = place;
            where.defaultPlace = trial % 3 == 0   ? "Thiruvananthapuram, Kerala"
                                 : trial % 3 == 1 ? "Sant Sadurní d'Anoia, Barcelona, Catalunya, España"
                                                  : "Paris";
            where.defaultZoneName = "ACWST";
            const std::string heading = MuhurtaHeading("12/31/2026 11:59:59 PM", where);
            RecordingSurface surface;
            surface.SetMeasurer(QtTextMeasurer(kScreenScale));
            DrawMuhurta(surface, chart, style, display, heading);
            // The chart drawers' texts come first, the muhurta's own three
            // last.  The heading is whole, or its beginning, "..." and its
            // longitude and latitude.
            const std::size_t chartTexts = surface.Texts().size() - 3;
            const std::string shown = surface.Texts()[chartTexts].text;
            const std::size_t dots = shown.find("...");
            QVERIFY2(shown == heading || (dots != std::string::npos && dots > heading.size() / 2 &&
                                          heading.rfind(shown.substr(0, dots), 0) == 0 &&
                                          shown.substr(dots + 3) == heading.substr(heading.size() - 13)),
                     shown.c_str());
            for (const std::string& f :
                 Faults(surface, PageRect{0, 0, kMuhurtaPageWidth, kMuhurtaPageHeight}, kScreenClearance, chartTexts)) {
                faults.push_back(f);
            }
        }
        Expect(faults, "muhurta");
    }
};

}  // namespace
}  // namespace vantaro

QTEST_MAIN(vantaro::ToolTextFaultsTest)
#include "tool_text_faults_test.moc"
