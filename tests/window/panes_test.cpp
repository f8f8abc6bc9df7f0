// The main window's panes: the square chart pane, the dasha list's extent
// and scroll position, the notes limit and line ends, and the commands as
// the menus run them.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QSplitter>
#include <QtTest>

#include "app/chart_notes.h"
#include "app/chart_panes.h"
#include "app/commands.h"
#include "app/main_frame.h"
#include "chart/dasha_systems.h"
#include "display/pane_layout.h"
#include "document/chart_files.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "reports/forms/main_view_pages.h"
#include "test_support.h"

using namespace vantaro;

namespace {

// Pixels that are not white: something was drawn.
int InkPixels(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
    return ink;
}

struct Window {
    testing::SettingsFolder folder;
    SettingsStore store{folder.ConfigFile()};
    testing::ScriptedPrompter prompter;
    ChartDocument doc{store, prompter, testing::FixedNow()};
    MainFrame frame{doc, prompter};

    explicit Window(const std::string& notes = "Chart Notes:\r\n") {
        if (!doc.OpenStartupFile(testing::WriteKestrel(folder.Path(), notes))) qFatal("cannot open the fixture");
        frame.resize(1280, 720);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame)) qFatal("no window");
        frame.ApplyLayout();
    }
};

}  // namespace

class PanesTest : public QObject {
    Q_OBJECT

private slots:
    void dashaExtent_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("birthPeriod");
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("height");
        QTest::newRow("one level") << 1 << 14 << 100 << false << 128;
        QTest::newRow("one level, large chart") << 1 << 17 << 100 << true << 155;
        QTest::newRow("one level, rows grown to 28") << 1 << 28 << 0 << false << 9 * 28 + 2;
        QTest::newRow("two levels, birth period 100") << 2 << 14 << 100 << false << (89 - 11) * 14 + 2;
        QTest::newRow("bhukti sequence, contemporary") << 4 << 14 << 0 << false << 89 * 14 + 2;
        QTest::newRow("three levels from period 100") << 3 << 14 << 100 << false << 14 * 710 + 2;
        QTest::newRow("three levels, contemporary") << 3 << 17 << 0 << true << 17 * 809 + 2;
        QTest::newRow("level 5: empty") << 5 << 14 << 0 << false << 0;
    }

    void dashaExtent() {
        QFETCH(int, level);
        QFETCH(int, lineHeight);
        QFETCH(int, birthPeriod);
        QFETCH(bool, large);
        QFETCH(int, height);
        QCOMPARE(DashaExtentHeight(level, lineHeight, birthPeriod, large), height);
    }

    void chartPaneIsSquareAndDashaListCollapsesWhenLow() {
        Window w;
        const QList<int> right = w.frame.RightRows()->sizes();
        QCOMPARE(right[1], w.frame.Columns()->sizes()[1]);
        QVERIFY(right[0] > 50);
        // Wide and low: the column is wider than the row is high.
        w.frame.resize(1600, 400);
        QTest::qWait(50);
        w.frame.ApplyLayout();
        QCOMPARE(w.frame.RightRows()->sizes()[0], 0);
    }

    void dashaListOpensAtThePresentPeriod() {
        Window w;
        DashaPane* dasha = w.frame.DashaView();
        // The present row at the top, or as far down as the list goes.
        const auto atPresent = [dasha] {
            return dasha->verticalScrollBar()->value() ==
                   std::min(dasha->CurrentRowY(), dasha->verticalScrollBar()->maximum());
        };
        QVERIFY(dasha->CurrentRowY() > 0);
        QVERIFY(atPresent());
        const int twoLevels = dasha->ExtentHeight();
        QCOMPARE(twoLevels, (89 - w.doc.Chart().birthPeriod / 9) * 14 + 2);

        // "Large Chart" makes the rows 17 pixels high; the chart page back 14.
        w.frame.Trigger(command::kLargeChart);
        QCOMPARE(dasha->LineHeight(), 17);
        QCOMPARE(dasha->ExtentHeight(), (89 - w.doc.Chart().birthPeriod / 9) * 17 + 2);
        w.frame.Trigger(command::kChartView);
        QCOMPARE(dasha->LineHeight(), 14);

        // Three levels, then scrolled away: the next update scrolls back.
        w.frame.Trigger(190);
        QCOMPARE(dasha->ExtentHeight(), 14 * (810 - w.doc.Chart().birthPeriod) + 2);
        QCOMPARE(dasha->verticalScrollBar()->value(), dasha->CurrentRowY());
        dasha->verticalScrollBar()->setValue(0);
        w.frame.Trigger(command::kContemporary);
        QVERIFY(dasha->CurrentRowY() > 0);
        QVERIFY(atPresent());
    }

    // The system chooser of the dasha list: every system lists its periods,
    // opens at the present one and scrolls; back on Vimshottari the classic
    // list is there exactly as before.
    void dashaSystemChooser() {
        Window w;
        DashaPane* dasha = w.frame.DashaView();
        const int classicExtent = dasha->ExtentHeight();
        const int classicRow = dasha->CurrentRowY();
        const QImage classic = dasha->Picture();
        QVERIFY(w.frame.Action(command::kDashaSystemFirst)->isChecked());
        for (int system = 1; system < kDashaSystemCount; ++system) {
            w.frame.Trigger(command::kDashaSystemFirst + system);
            QVERIFY(w.frame.Action(command::kDashaSystemFirst + system)->isChecked());
            QVERIFY(!w.frame.Action(command::kDashaSystemFirst)->isChecked());
            QCOMPARE(w.doc.Display().dashaSystem, system);
            QVERIFY2(dasha->CurrentRowY() > 0, qPrintable(QString::number(system)));
            QVERIFY(dasha->ExtentHeight() > dasha->CurrentRowY());
            QCOMPARE(dasha->verticalScrollBar()->value(),
                     std::min(dasha->CurrentRowY() - dasha->HeadingBand(), dasha->verticalScrollBar()->maximum()));
            QVERIFY(InkPixels(dasha->Picture()) > 0);
        }
        // The same levels: one level is shorter than two, three longer.
        const int twoLevels = dasha->ExtentHeight();
        w.frame.Trigger(command::kDashaLevel1);
        QVERIFY(dasha->ExtentHeight() < twoLevels);
        w.frame.Trigger(command::kDashaLevel3);
        QVERIFY(dasha->ExtentHeight() > twoLevels);
        QVERIFY(dasha->CurrentRowY() > 0);
        w.frame.Trigger(command::kDashaLevel2);
        w.frame.Trigger(command::kDashaSystemFirst);
        QCOMPARE(dasha->ExtentHeight(), classicExtent);
        QCOMPARE(dasha->CurrentRowY(), classicRow);
        QCOMPARE(dasha->Picture(), classic);
    }

    // Every system at every level, in the smallest window: the pane opens
    // with the system's heading on its first row and the present period in
    // view, marked, just below the heading (the classic list: at the top);
    // Contemporary keeps it so.  The system chosen is there at the next start.
    void dashaPaneOpensAtThePresentForEverySystem() {
        Window w;
        w.frame.resize(1024, 768);
        QCoreApplication::processEvents();
        w.frame.ApplyLayout();
        QCoreApplication::processEvents();
        DashaPane* dasha = w.frame.DashaView();
        const int levels[] = {command::kDashaLevel1, command::kDashaLevel2, command::kDashaLevel3,
                              command::kBhuktiSequence};
        for (int system = 0; system < kDashaSystemCount; ++system) {
            w.frame.Trigger(command::kDashaSystemFirst + system);
            for (const int level : levels) {
                w.frame.Trigger(level);
                for (const bool contemporary : {false, true}) {
                    if (w.doc.Display().contemporaryDashas != contemporary) w.frame.Trigger(command::kContemporary);
                    const std::vector<DashaPaneRow> rows = dasha->VisibleRows();
                    const QString where = QStringLiteral("%1, level %2%3: ")
                                              .arg(QString::fromLatin1(
                                                  DashaSystemOf(static_cast<DashaSystem>(system)).label))
                                              .arg(level - command::kDashaLevel1 + 1)
                                              .arg(contemporary ? QStringLiteral(", contemporary") : QString());
                    QVERIFY2(rows.size() >= 3, qPrintable(where + QStringLiteral("%1 rows").arg(rows.size())));
                    const auto marked = std::find_if(rows.begin(), rows.end(),
                                                     [](const DashaPaneRow& r) { return r.marked; });
                    QVERIFY2(marked != rows.end(), qPrintable(where + QStringLiteral("no marked row")));
                    QVERIFY2(
                        std::count_if(rows.begin(), rows.end(), [](const DashaPaneRow& r) { return r.marked; }) == 1,
                        qPrintable(where + QStringLiteral("more than one marked row")));
                    // The present row stands first under the heading unless
                    // the list ends before the pane does.
                    const bool atPresent = dasha->verticalScrollBar()->value() ==
                                           dasha->CurrentRowY() - dasha->HeadingBand();
                    const int expectedRow = system == 0 ? 0 : 1;
                    QVERIFY2(!atPresent || marked - rows.begin() == expectedRow,
                             qPrintable(where + QStringLiteral("present period on row %1").arg(marked - rows.begin())));
                    if (system == 0) continue;
                    const std::string heading = std::string(DashaSystemOf(static_cast<DashaSystem>(system)).label) +
                                                " Dasha";
                    QVERIFY2(rows[0].text.rfind(heading, 0) == 0,
                             qPrintable(where + QString::fromStdString(rows[0].text)));
                }
            }
        }
        // Yogini is kept; a new document reads it.
        w.frame.Trigger(command::kDashaSystemFirst + static_cast<int>(DashaSystem::kYogini));
        if (!qEnvironmentVariableIsEmpty("VANTARO_SHOTS")) {
            w.frame.Trigger(command::kDashaLevel2);
            if (w.doc.Display().contemporaryDashas) w.frame.Trigger(command::kContemporary);
            w.frame.grab().save(QDir(qEnvironmentVariable("VANTARO_SHOTS")).filePath("dasha-pane-yogini.png"));
        }
        w.doc.WriteExitSettings();
        ChartDocument next{w.store, w.prompter, testing::FixedNow()};
        QCOMPARE(next.Display().dashaSystem, static_cast<int>(DashaSystem::kYogini));
    }

    // The rows follow the pane: the classic rows in a small window, rows as
    // large as the pane has grown on a large screen; the extent, the present
    // period and the rows drawn all use that one height.
    void dashaRowsFollowThePane_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        QTest::newRow("1024 x 768") << QSize(1024, 768) << int(command::kChartView) << 14 << 14;
        QTest::newRow("1280 x 720") << QSize(1280, 720) << int(command::kChartView) << 14 << 14;
        QTest::newRow("1280 x 720, Large Chart") << QSize(1280, 720) << int(command::kLargeChart) << 17 << 17;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << int(command::kChartView) << 19 << 23;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << int(command::kChartView) << 26 << 30;
        QTest::newRow("2560 x 1440, Large Chart") << QSize(2560, 1440) << int(command::kLargeChart) << 32 << 37;
    }
    void dashaRowsFollowThePane() {
        QFETCH(QSize, window);
        QFETCH(int, command);
        QFETCH(int, least);
        QFETCH(int, most);
        Window w;
        w.frame.resize(window);
        QCoreApplication::processEvents();
        w.frame.ApplyLayout();
        QCoreApplication::processEvents();
        w.frame.Trigger(command);
        DashaPane* dasha = w.frame.DashaView();
        const int h = dasha->LineHeight();
        QVERIFY2(h >= least && h <= most, qPrintable(QStringLiteral("row height %1").arg(h)));
        QCOMPARE(dasha->ExtentHeight(), (89 - w.doc.Chart().birthPeriod / 9) * h + 2);
        QVERIFY(dasha->CurrentRowY() > 0);
        QCOMPARE(dasha->verticalScrollBar()->value(),
                 std::min(dasha->CurrentRowY(), dasha->verticalScrollBar()->maximum()));
        // One level: nine rows that fill the same share of the pane at every size.
        w.frame.Trigger(188);
        QCOMPARE(dasha->ExtentHeight(), 9 * h + 2);
        const QImage picture = dasha->Picture();
        int lowestInk = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width() / 2; ++x) {
                if (qGray(picture.pixel(x, y)) < 128) lowestInk = y;
            }
        }
        // Nine rows of text: the last one's ink lies below eight rows.
        QVERIFY2(lowestInk > 8 * h, qPrintable(QStringLiteral("ink ends at %1 with rows of %2").arg(lowestInk).arg(h)));
        w.frame.Trigger(189);
    }

    // Moving the focus away from the dasha list repaints it, so its focus
    // frame goes and only one pane shows one.
    void dashaListRepaintsWhenTheFocusMoves() {
        Window w;
        w.frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.frame));
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) ++paints;
                return false;
            }
        } counter;
        QWidget* viewport = w.frame.DashaView()->viewport();
        viewport->installEventFilter(&counter);
        for (QWidget* next : {static_cast<QWidget*>(w.frame.DashaView()), static_cast<QWidget*>(w.frame.Notes())}) {
            QCoreApplication::processEvents();
            counter.paints = 0;
            next->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(counter.paints > 0);
        }
        viewport->removeEventFilter(&counter);
    }

    void notesLimitAndLineEnds() {
        const std::string longNote(kNotesLimit + 50, 'n');
        Window w(longNote);
        ChartNotes* notes = w.frame.Notes();
        // A longer note from the file is kept whole, and typing adds nothing.
        QCOMPARE(notes->CharacterCount(), kNotesLimit + 50);
        notes->setFocus();
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, QStringLiteral("xyz"));
        QCOMPARE(notes->CharacterCount(), kNotesLimit + 50);
        QVERIFY(!w.doc.IsModified());

        // A short note: typing up to the limit, pasting cut to fit.
        Window s("Chart Notes:\r\nline two\r\n");
        ChartNotes* shortNotes = s.frame.Notes();
        QCOMPARE(shortNotes->toPlainText(), QStringLiteral("Chart Notes:\nline two\n"));
        shortNotes->setFocus();
        shortNotes->moveCursor(QTextCursor::End);
        const int room = kNotesLimit - shortNotes->CharacterCount();
        QApplication::clipboard()->setText(QString(room + 100, QLatin1Char('p')));
        shortNotes->paste();
        QCOMPARE(shortNotes->CharacterCount(), kNotesLimit);
        QTest::keyClicks(shortNotes, QStringLiteral("q"));
        QCOMPARE(shortNotes->CharacterCount(), kNotesLimit);
        // Every edit reached the record, with CR LF line ends.
        QVERIFY(s.doc.IsModified());
        QVERIFY(
            QString::fromStdString(s.doc.Chart().notes).startsWith(QStringLiteral("Chart Notes:\r\nline two\r\npp")));
        QCOMPARE(int(s.doc.Chart().notes.size()), kNotesLimit + 2);
        // Deleting at the limit works.
        QTest::keyClick(shortNotes, Qt::Key_Backspace);
        QCOMPARE(shortNotes->CharacterCount(), kNotesLimit - 1);
    }

    void notesReloadOnlyWhenAChartIsLoaded() {
        Window w;
        ChartNotes* notes = w.frame.Notes();
        notes->setPlainText(QStringLiteral("typed"));
        w.doc.SelectView(261);
        w.doc.SelectChartStyle(2);
        QCOMPARE(notes->toPlainText(), QStringLiteral("typed"));
        w.prompter.answers = {Answer::kDiscard};
        QVERIFY(w.doc.CurrentPrasna());
        QCOMPARE(notes->toPlainText(), QStringLiteral("Chart Notes:\n"));
    }

    void commandsFromTheMenusAndTheTitle() {
        Window w;
        QCOMPARE(w.frame.windowTitle(), QStringLiteral("Kestrel[*] - Vantaro"));
        QVERIFY(!w.frame.isWindowModified());
        w.frame.Trigger(134);
        QCOMPARE(w.doc.Display().chartStyle, 2);
        QVERIFY(w.frame.Action(134)->isChecked());
        QVERIFY(!w.frame.Action(133)->isChecked());
        w.frame.Trigger(command::kDivisionalFirst + 21);
        QCOMPARE(w.doc.Display().divisionalIndex, 21);
        QVERIFY(w.frame.Action(command::kDivisionalFirst + 21)->isChecked());
        w.frame.Trigger(command::kColorCharts);
        QVERIFY(w.frame.Action(command::kColorCharts)->isChecked());
        // Tools not yet connected stay disabled; the edit commands follow the focus.
        w.frame.MainView()->setFocus();
        QVERIFY(!w.frame.Action(command::kCopy)->isEnabled());
        w.frame.Notes()->setFocus();
        w.frame.Notes()->selectAll();
        QVERIFY(w.frame.Action(command::kCopy)->isEnabled());
        // F6 goes round the four panes.
        w.frame.MainView()->setFocus();
        w.frame.Trigger(command::kNextPane);
        QVERIFY(w.frame.Notes()->hasFocus());
        w.frame.Trigger(command::kPreviousPane);
        QVERIFY(w.frame.MainView()->hasFocus());
        w.frame.Trigger(command::kPreviousPane);
        QVERIFY(w.frame.SmallView()->hasFocus());
        // The pane pictures reach the clipboard at their size in the
        // screen's own pixels (twice the size on a 2x screen).
        w.frame.Trigger(command::kPaneCopy);
        QCOMPARE(QApplication::clipboard()->image().size(),
                 w.frame.SmallView()->size() * w.frame.SmallView()->devicePixelRatioF());
        // A modified chart shows the marker.
        w.doc.SetNotesFromPane(QStringLiteral("changed"));
        QVERIFY(w.frame.isWindowModified());
    }

    void everyPageAndKindPaints() {
        Window w;
        // The Chart menu's Strength command shows the strength page.
        w.frame.Trigger(command::kStrengthPage);
        QCOMPARE(w.doc.Display().currentView, int(command::kStrengthPage));
        QVERIFY(InkPixels(w.frame.MainView()->Picture()) > 500);
        // And the KP command the KP page.
        w.frame.Trigger(command::kKpPage);
        QCOMPARE(w.doc.Display().currentView, int(command::kKpPage));
        // The Chart menu's Yogas command shows the yoga page.
        w.frame.Trigger(command::kYogasPage);
        QCOMPARE(w.doc.Display().currentView, int(command::kYogasPage));
        QVERIFY(InkPixels(w.frame.MainView()->Picture()) > 500);
        // The annual chart of a year chosen for a residence, and Sade Sati.
        w.doc.ShowAnnualChart(w.doc.Chart().year + 30, w.doc.Chart().longitude, w.doc.Chart().latitude, 0);
        QCOMPARE(w.doc.Display().currentView, int(command::kAnnualChartPage));
        QCOMPARE(w.doc.MakeReportDocument().varshaYear, w.doc.Chart().year + 30);
        QVERIFY(InkPixels(w.frame.MainView()->Picture()) > 500);
        w.frame.Trigger(command::kSadeSatiPage);
        QCOMPARE(w.doc.Display().currentView, int(command::kSadeSatiPage));
        for (int view : kMainViewPages) {
            w.doc.SelectView(view);
            QVERIFY2(InkPixels(w.frame.MainView()->Picture()) > 500, qPrintable(QString::number(view)));
        }
        for (int kind = 0; kind < 23; ++kind) {
            w.doc.SelectDivisional(kind);
            QVERIFY2(InkPixels(w.frame.SmallView()->Picture()) > 300, qPrintable(QString::number(kind)));
        }
    }

    // The chart's frame lies on the right and bottom edges of the pane's
    // page: the pane leaves its last pixels white, so the frame's lines show
    // whole there, in every style and at every window size.
    void chartFrameLiesInsideThePane_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("window");
        for (int style : {kNorthStyle, kSouthStyle, kEastStyle, kWestStyle}) {
            for (QSize size : {QSize(1024, 768), QSize(1280, 720), QSize(1920, 1080)}) {
                QTest::addRow("style %d at %dx%d", style, size.width(), size.height()) << style << size;
            }
        }
    }
    void chartFrameLiesInsideThePane() {
        QFETCH(int, style);
        QFETCH(QSize, window);
        Window w;
        w.frame.resize(window);
        w.frame.ApplyLayout();
        w.doc.SelectChartStyle(style);
        w.doc.SelectDivisional(22);  // the transit chart
        const QImage picture = w.frame.SmallView()->Picture().convertToFormat(QImage::Format_RGB32);
        const int width = picture.width();
        const int height = picture.height();
        QVERIFY(width > 100 && height > 100);
        const auto inkInColumn = [&](int x) {
            int ink = 0;
            for (int y = 0; y < height; ++y) ink += picture.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            return ink;
        };
        const auto inkInRow = [&](int y) {
            int ink = 0;
            for (int x = 0; x < width; ++x) ink += picture.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            return ink;
        };
        // The frame's line is centred kPanePictureInset pixels inside the
        // edge and spreads over the two pixels either side of that.
        const int frame = kPanePictureInset;
        for (int i = 1; i < frame - 1; ++i) {
            QCOMPARE(inkInColumn(width - i), 0);
            QCOMPARE(inkInRow(height - i), 0);
        }
        if (style != kWestStyle) {  // the wheel touches its square only at four points
            QVERIFY(std::max(inkInColumn(width - frame), inkInColumn(width - frame - 1)) > height / 2);
            QVERIFY(std::max(inkInRow(height - frame), inkInRow(height - frame - 1)) > width / 2);
        }
    }
};

QTEST_MAIN(PanesTest)
#include "panes_test.moc"
