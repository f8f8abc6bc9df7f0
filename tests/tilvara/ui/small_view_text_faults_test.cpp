// The smaller program's seven modes measured with the real fonts, on the
// screen page and on paper, over random charts, names and places, in both
// chart styles: every text stays inside its page, clear of the other texts
// and of every drawn line.

#include <QGuiApplication>
#include <QtTest>
#include <random>
#include <string>
#include <vector>

#include "display/surface/text_faults.h"
#include "display/surface/text_layout.h"
#include "display/ui/qpainter_surface.h"
#include "tilvara/prasna_settings.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_export.h"
#include "tilvara/small_view.h"

namespace tilvara {
namespace {

using vantaro::FindTextFaults;
using vantaro::PageRect;
using vantaro::RecordingSurface;

// The screen draws one pixel per unit; paper is measured at the scale a
// 600-dpi printer gives twips.  Room kept around every text: 2 pixels on
// the screen, 2 printer dots on paper.
constexpr double kPaperScale = 600.0 / 1440.0;
// Room kept around text on screen, in pixels.
constexpr int kScreenClearance = 2;
// Room kept on paper, in twips: 5 × 600/1440 ≈ 2.1 printer dots.
constexpr int kPaperClearance = 5;

// Each list has four entries, mixing short names and places with long hyphenated or
// comma-separated ones. RandomBirth draws from each list independently with pick.
const char* const kFirstNames[] = {"Jean", "Maximiliano", "Li", "Anna-Katharina"};
const char* const kLastNames[] = {"Dupont", "Wolfeschlegelstein", "Ng", "Castellanos-Villanueva"};
const char* const kPlaces[] = {"Paris, France", "Thiruvananthapuram, Kerala", "Rome", "Llanfairpwllgwyngyll, Wales"};

// Days stop at 28 so every month gives a valid date. Zones are whole hours from -12 to 12.
SmallBirthData RandomBirth(std::mt19937& random) {
    std::uniform_int_distribution<int> year(1900, 2050), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
    std::uniform_int_distribution<int> lon(-179, 179), lat(-60, 60), zone(-12, 12), pick(0, 3), minutes(0, 59);
    SmallBirthData b;
    b.firstName = kFirstNames[pick(random)];
    b.lastName = kLastNames[pick(random)];
    b.place = kPlaces[pick(random)];
    b.year = year(random);
    b.month = month(random);
    b.day = day(random);
    b.hour = hour(random);
    b.minute = minute(random);
    b.zoneHours = zone(random);
    b.longitudeDegrees = lon(random);
    // Minutes take the sign of the degrees, so -73 degrees pairs with minutes such as -51. Zero
    // degrees always gets positive minutes.
    b.longitudeMinutes = b.longitudeDegrees < 0 ? -minutes(random) : minutes(random);
    b.latitudeDegrees = lat(random);
    b.latitudeMinutes = b.latitudeDegrees < 0 ? -minutes(random) : minutes(random);
    return b;
}

class SmallViewTextFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // Each mode from 1 to 7 gets a screen row and a paper row. names[0] is never used.
    void modes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("paper");
        const char* const names[] = {"",          "chart",    "maha-bhukti", "divisional",
                                     "ephemeris", "analysis", "pratyantar",  "transits"};
        for (int mode = 1; mode <= 7; ++mode) {
            QTest::newRow((std::string(names[mode]) + " screen").c_str()) << mode << false;
            QTest::newRow((std::string(names[mode]) + " paper").c_str()) << mode << true;
        }
    }

    void modes() {
        QFETCH(int, mode);
        QFETCH(bool, paper);
        // The seed is fixed per row, so failures reproduce; for example, mode 3 on paper uses 7000
        // + 6 + 1 = 7007.
        std::mt19937 random(7000u + static_cast<unsigned>(mode) * 2u + (paper ? 1u : 0u));
        std::uniform_int_distribution<int> lord(0, 8);
        std::vector<std::string> faults;
        // Over 24 trials, style alternates with trial%2, color turns on with trial%3, interval and
        // place cycle with trial%4, and the day runs 1..24, which is valid in every month.
        for (int trial = 0; trial < 24; ++trial) {
            SmallChart chart = MakeSmallChart(RandomBirth(random));
            ComputeSmallChart(chart);
            const LocalClock now{1 + trial % 12, 1 + trial, 2026, trial % 24, 30};
            PrasnaLocation where;
            where.place = kPlaces[trial % 4];
            SmallChart transit = MakePrasnaChart(where, now);
            SmallViewInput input;
            input.chart = &chart;
            input.current = SmallCurrentPeriod(chart.dashas, now);
            input.state.mode = mode;
            input.state.lord = lord(random);
            input.state.chartStyle = trial % 2 == 0 ? kNorthIndian : kSouthIndian;
            input.state.colorCharts = trial % 3 == 0;
            input.state.ephemerisStart = {now.month, now.day, 2026};
            input.state.interval = static_cast<EphemerisInterval>(trial % 4);
            input.transit = &transit;
            input.transitAnalysis = SmallTransitAnalyse(chart, transit);
            input.transitAt = now;

            // The surface records primitives instead of drawing them, and the measurer uses real
            // Qt font metrics scaled for the target.
            RecordingSurface surface(paper);
            surface.SetMeasurer(vantaro::QtTextMeasurer(paper ? kPaperScale : 1.0));
            const PageRect frame = paper ? PageRect{0, 0, kPaperPageWidth, kPaperPageHeight}
                                         : PageRect{0, 0, kScreenPageWidth, kScreenPageHeight};
            // As every device draws it: through the texts' layout step.
            vantaro::DrawLaidOut(surface, frame, [&](vantaro::DrawingSurface& s) { DrawSmallView(s, input); });
            // Each fault is described from the recorded primitives and tagged with the chart style
            // that produced it.
            for (const vantaro::TextFault& f :
                 FindTextFaults(surface.Primitives(), paper, frame, paper ? kPaperClearance : kScreenClearance)) {
                faults.push_back("style " + std::to_string(input.state.chartStyle) + ": " +
                                 vantaro::DescribeFault(surface.Primitives(), f));
            }
        }
        // Every fault from every trial is printed before the single verdict, so one run lists all
        // of them.
        for (const std::string& f : faults) qWarning("%s", f.c_str());
        QVERIFY2(faults.empty(), (std::to_string(faults.size()) + " text faults").c_str());
    }
};

}  // namespace
}  // namespace tilvara

// QTEST_MAIN needs the moc output included below, because the test class declares Q_OBJECT.
QTEST_MAIN(tilvara::SmallViewTextFaultsTest)
#include "small_view_text_faults_test.moc"
