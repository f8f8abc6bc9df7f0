// Every window and dialog of both programs opens within the part of a
// 1024 x 768 screen that windows may use: the main windows, the help
// windows, the print previews, the tool windows and the dialogs the menus
// open, with the real dialogs of each program (each is closed at once).

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/atlas_commands.h"
#include "app/commands.h"
#include "app/file_commands.h"
#include "app/main_frame.h"
#include "app/program_window.h"
#include "app/qt_file_services.h"
#include "app/tool_commands.h"
#include "base/ui/help_window.h"
#include "base/ui/print_preview.h"
#include "base/ui/screen_fit.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "test_support.h"
#include "tilvara/ui/main_frame.h"
#include "tilvara/ui/small_document.h"
#include "tools/ui/print_dialogs.h"

namespace {

// Checks that the windows and dialogs of both programs open inside the usable area of a 1024 x 768
// screen. main builds that screen through the offscreen platform's config file before the
// QApplication exists, and sends settings to a scratch folder. OffScreen compares each visible
// window's frame, decorations included, with the primary screen's available geometry. OpenAndClose
// runs an action while a 20 ms timer measures and rejects any modal dialog the action blocks on,
// then measures and closes the windows left behind. The preview test reads size, page count and
// zoom from inside the dialog before rejecting it.
QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Empty when every visible top-level window lies on the screen, else the
// windows that do not, with their frames.
QStringList OffScreen(const QWidgetList& windows) {
    QStringList problems;
    // Takes a list so callers can check one window by wrapping it in braces.
    for (const QWidget* w : windows) {
        // Hidden windows are never reported, so a window closed or never shown passes.
        if (!w->isVisible()) continue;
        // Contains needs the whole frame rectangle inside; a title bar poking one pixel above the
        // top edge already counts as off screen.
        if (!Available().contains(w->frameGeometry())) {
            const QRect g = w->frameGeometry();
            // Gives, for example, `QDialog "About" at 10,-20 300x200`, with the class name first
            // so the failing dialog can be found.
            problems << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                            .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle())
                            .arg(g.x())
                            .arg(g.y())
                            .arg(g.width())
                            .arg(g.height());
        }
    }
    return problems;
}

// Runs `open`; every modal dialog it shows is measured and then closed, and
// so is every other window it leaves open (except `keep`).  Returns the
// windows that did not fit and the number of windows seen.
struct Opened {
    // One entry per window that did not fit, in the order they were seen.
    QStringList problems;
    // Counts modal dialogs and leftover windows together; callers use zero to catch a command that
    // opened nothing.
    int windows = 0;
};

Opened OpenAndClose(const std::function<void()>& open, const QWidget* keep) {
    Opened seen;
    // A timer is needed because open() may not return until its modal dialog ends; the timer keeps
    // firing inside that dialog's own event loop, so this lambda is what ends it.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        // Counted before measuring, so a dialog that fails still adds to the count.
        ++seen.windows;
        seen.problems << OffScreen({modal});
        // Rejecting makes a dialog's exec return as cancelled, so the command gives up instead of
        // acting on the dialog's values.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    });
    closer.start();
    open();
    // Lets windows that open() only scheduled appear before the sweep below looks for them.
    QCoreApplication::processEvents();
    // Stopped before the sweep so the timer cannot close a window a second time while it is being
    // measured.
    closer.stop();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // keep is the program's own main window, which must stay open; passing nullptr sweeps
        // every visible window.
        if (w == keep || !w->isVisible()) continue;
        ++seen.windows;
        seen.problems << OffScreen({w});
        w->close();
    }
    return seen;
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    // Fails at once when the offscreen screen config was not applied, which would make every later
    // size check meaningless.
    void theScreenIsTheSmallOne() { QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768)); }

    void fitOnScreenShrinksOnlyWhatIsTooLarge_data() {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("fitted");
        // The room a window may take is the available size less the frame allowance, because
        // FitOnScreen sizes the client area and the frame adds to it.
        const QSize room = Available().size() - QSize(vantaro::kWindowFrameWidth, vantaro::kWindowFrameHeight);
        QTest::newRow("small stays") << QSize(400, 300) << QSize(400, 300);
        QTest::newRow("help window 1180 x 760") << QSize(1180, 760) << room;
        // 800 is narrower than the room, so only the height is cut, to the room's height.
        QTest::newRow("preview 800 x 900: height only") << QSize(800, 900) << QSize(800, room.height());
        QTest::newRow("wide only") << QSize(2000, 200) << QSize(room.width(), 200);
    }
    void fitOnScreenShrinksOnlyWhatIsTooLarge() {
        QFETCH(QSize, wanted);
        QFETCH(QSize, fitted);
        QWidget window;
        QCOMPARE(vantaro::FitOnScreen(window, wanted), fitted);
    }

    // The main program as it starts, with its real dialogs.
    void theMainProgramsWindowsFit_data() {
        QTest::addColumn<int>("command");
        namespace c = vantaro::command;
        QTest::newRow("help topics") << c::kHelpTopics;
        QTest::newRow("about") << c::kAbout;
        QTest::newRow("select form") << c::kPrint;
        QTest::newRow("chart data") << c::kChartData;
        QTest::newRow("preferences") << c::kPreferences;
        QTest::newRow("default location") << c::kDefaultLocation;
        QTest::newRow("select atlas") << c::kSelectAtlas;
        QTest::newRow("ephemeris") << c::kEphemeris;
        QTest::newRow("graphical ephemeris") << c::kGraphicalEphemeris;
        QTest::newRow("muhurta") << c::kMuhurta;
        QTest::newRow("compatibility") << c::kCompatibility;
        QTest::newRow("change transits") << c::kChangeTransits;
        QTest::newRow("triple transit") << c::kTripleTransitReport;
        QTest::newRow("batch convert") << c::kBatchConvert;
        QTest::newRow("export text") << c::kExportText;
    }
    void theMainProgramsWindowsFit() {
        QFETCH(int, command);
        vantaro::testing::SettingsFolder folder;
        vantaro::SettingsStore store{folder.ConfigFile()};
        vantaro::testing::ScriptedPrompter prompter;
        vantaro::ChartDocument doc{store, prompter, vantaro::testing::FixedNow()};
        vantaro::ProgramWindow window{doc, prompter};
        vantaro::MainFrame& frame = window.frame();
        // The fixture file gives the window an open chart, so commands that need one have it;
        // without it the test stops.
        if (!doc.OpenStartupFile(vantaro::testing::WriteKestrel(folder.Path(), "Chart Notes:\r\n"))) {
            QFAIL("no fixture");
        }
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The main window itself is checked before any command runs.
        QVERIFY2(OffScreen({&frame}).isEmpty(), qPrintable(OffScreen({&frame}).join("; ")));

        // The main window is kept out of the sweep, so only what the command opened is measured
        // and closed.
        const Opened opened = OpenAndClose([&] { frame.Trigger(command); }, &frame);
        QVERIFY2(opened.windows > 0, "nothing opened");
        QVERIFY2(opened.problems.isEmpty(), qPrintable(opened.problems.join("; ")));
    }

    void theMainProgramsPrintPreviewFits() {
        QWidget parent;
        vantaro::testing::ScriptedPrompter prompter;
        vantaro::QtFileServices services(&parent, prompter);
        QPrinter printer;
        // The paint callback draws nothing; the count of exactly one means the preview opened and
        // nothing else did.
        const Opened opened = OpenAndClose([&] { services.ShowPrintPreview(printer, [](QPrinter*) {}); }, nullptr);
        QCOMPARE(opened.windows, 1);
        QVERIFY2(opened.problems.isEmpty(), qPrintable(opened.problems.join("; ")));
    }

    // Every print preview opens as tall as the room on the screen, narrower
    // than tall for a portrait page, with the whole page in view, and shows
    // the page it was given: the main program's forms, the tools' pages
    // (Compatibility, triple transit) and the smaller program's view.
    void everyPreviewOpensFittedToThePage_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("main program") << 0;
        QTest::newRow("tools") << 1;
        QTest::newRow("smaller program") << 2;
    }
    void everyPreviewOpensFittedToThePage() {
        QFETCH(int, which);
        QWidget parent;
        vantaro::testing::ScriptedPrompter prompter;
        vantaro::QtFileServices services(&parent, prompter);
        vantaro::QtPrintDialogs printDialogs;
        tilvara::QtDialogRunner dialogs(nullptr, prompter);
        // A fixed clock makes the prasna chart the same on every run.
        tilvara::SmallDocument doc(prompter, dialogs, [] { return tilvara::LocalClock{1, 15, 2026, 10, 30}; });
        doc.MakePrasnaChart();
        tilvara::MainFrame frame(doc);
        QPrinter printer;
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // One line of text gives each preview a single page to show.
        const auto page = [](QPrinter& p) {
            QPainter painter(&p);
            painter.drawText(100, 100, QStringLiteral("page"));
        };
        QSize size;
        // Start values that can never pass the checks below, so a preview that never opened fails
        // rather than passes.
        int pages = -1;
        QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            // Only print previews are read; any other modal widget is left for a later tick.
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (preview == nullptr) return;
            size = preview->size();
            if (auto* view = preview->findChild<QPrintPreviewWidget*>()) {
                pages = view->pageCount();
                zoom = view->zoomMode();
            }
            preview->reject();
        });
        closer.start();
        // 0 is the main program's file services, 1 the tools' print dialogs, 2 the smaller
        // program's menu command.
        switch (which) {
            case 0: services.ShowPrintPreview(printer, [&page](QPrinter* p) { page(*p); }); break;
            case 1: printDialogs.PreviewPrint(&parent, printer, page); break;
            default: frame.Run(tilvara::kCmdPrintPreview); break;
        }
        closer.stop();
        const QSize room = Available().size() - QSize(vantaro::kWindowFrameWidth, vantaro::kWindowFrameHeight);
        // Exact equality: the preview is stretched to the full room height, not merely kept inside
        // it.
        QCOMPARE(size.height(), room.height());
        // A Letter page is portrait, so the fitted preview must be narrower than it is tall, yet
        // no narrower than kPreviewNarrowest.
        QVERIFY2(size.width() < size.height() && size.width() >= vantaro::kPreviewNarrowest,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        QCOMPARE(pages, 1);
        QCOMPARE(zoom, QPrintPreviewWidget::FitInView);
    }

    // The smaller program: its window, help window and print preview (which
    // asked for 1180 x 760 and 800 x 900) and the dialogs of its menus.
    void theSmallerProgramsWindowsFit_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("help contents") << int(tilvara::kCmdHelpContents);
        QTest::newRow("print preview") << int(tilvara::kCmdPrintPreview);
        QTest::newRow("about") << int(tilvara::kCmdAbout);
        QTest::newRow("chart data") << int(tilvara::kCmdChartData);
        QTest::newRow("prasna location") << int(tilvara::kCmdPrasnaLocation);
    }
    void theSmallerProgramsWindowsFit() {
        QFETCH(int, command);
        vantaro::testing::ScriptedPrompter prompter;
        tilvara::QtDialogRunner dialogs(nullptr, prompter);
        tilvara::SmallDocument doc(prompter, dialogs, [] { return tilvara::LocalClock{1, 15, 2026, 10, 30}; });
        doc.MakePrasnaChart();
        tilvara::MainFrame frame(doc);
        // The dialog runner is parented to the frame only once the frame exists, so the dialogs it
        // opens belong to that window.
        dialogs.SetParent(&frame);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY2(OffScreen({&frame}).isEmpty(), qPrintable(OffScreen({&frame}).join("; ")));

        const Opened opened = OpenAndClose([&] { frame.Run(command); }, &frame);
        QVERIFY2(opened.windows > 0, "nothing opened");
        QVERIFY2(opened.problems.isEmpty(), qPrintable(opened.problems.join("; ")));
    }
};

int main(int argc, char** argv) {
    // Settings go to a scratch folder, never the user's; the offscreen
    // screen is made 1024 x 768.
    QTemporaryDir scratch;
    // Redirects the settings location before anything reads it, so a test run never touches the
    // user's own settings.
    qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
    const QString screens = scratch.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    // One screen at the origin, 1024 x 768 at 96 dpi with device pixel ratio 1, so sizes in the
    // tests are plain pixels.
    file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    // The platform is chosen when QApplication is built, so this must be set before the next line.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    QApplication app(argc, argv);
    ScreenFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_fit_test.moc"
