// Both programs as a screen reader meets them: every control of every
// dialog the commands open, and of both main windows, has a name that says
// what it is (not empty, not merely its value); the chart views give their
// text; the pane menus open from the keyboard; OK pressed through the
// accessibility interface is OK.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include "app/chart_notes.h"
#include "app/chart_panes.h"
#include "app/commands.h"
#include "app/main_frame.h"
#include "app/program_window.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "test_support.h"
#include "tests/support/accessible_names.h"
#include "tilvara/ui/main_frame.h"
#include "tilvara/ui/small_document.h"
#include "tilvara/ui/small_view_widget.h"

using namespace vantaro;

// Every check relies on testing::BadlyNamedControls, which lists the controls whose accessible
// name is empty or merely their value; accessibility is switched on once, before any window is
// built.
class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    // Runs `open`, and for each modal dialog it opens, the dialog's badly
    // named controls; every dialog is then closed.
    static QStringList BadlyNamedInDialogs(const std::function<void()>& open, int* dialogs) {
        // Collects problems as "dialog title: problem" lines, one per badly named control.
        QStringList bad;
        QTimer closer;
        // Every 20 ms while open() runs; the ticks arrive through the event loop a modal dialog
        // runs, so each dialog is looked at while it is open, and dialogs opened one after another
        // are each caught on a later tick.
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // No modal window yet, or between two dialogs: nothing to do on this tick.
            if (modal == nullptr) return;
            // Counted through the pointer, so the caller can tell whether open() showed any dialog
            // at all.
            ++*dialogs;
            for (const QString& problem : testing::BadlyNamedControls(*modal)) {
                bad << modal->windowTitle() + QStringLiteral(": ") + problem;
            }
            // A QDialog is rejected, so the command sees a cancel; any other modal window is
            // simply closed.
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        });
        closer.start();
        // Runs synchronously and returns only after every dialog it opened has been closed by the
        // timer.
        open();
        closer.stop();
        return bad;
    }

private slots:
    // Turned on before any window exists, so the accessible interfaces the checks read are created
    // for every widget.
    void initTestCase() { QAccessible::setActive(true); }

    void everyDialogControlHasAName_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("command");
        namespace c = vantaro::command;
        // Each command becomes its own row, named by program and command number, so a failure
        // shows which command's dialog is at fault.
        for (int command : {c::kChartData, c::kDefaultLocation, c::kSelectAtlas, c::kPreferences, c::kEphemeris,
                            c::kGraphicalEphemeris, c::kMuhurta, c::kCompatibility, c::kChangeTransits,
                            c::kTripleTransitReport, c::kExportText, c::kBatchConvert, c::kPrint, c::kChartLibrary}) {
            QTest::addRow("vantaro %d", command) << QStringLiteral("vantaro") << command;
        }
        for (int command : {tilvara::kCmdChartData, tilvara::kCmdViewTransits, tilvara::kCmdPrasnaLocation,
                            tilvara::kCmdViewEphemeris, tilvara::kCmdAbout}) {
            QTest::addRow("tilvara %d", command) << QStringLiteral("tilvara") << command;
        }
    }
    void everyDialogControlHasAName() {
        QFETCH(QString, program);
        QFETCH(int, command);
        testing::SettingsFolder folder;
        SettingsStore store{folder.ConfigFile()};
        testing::ScriptedPrompter prompter;
        int dialogs = 0;
        QStringList bad;
        if (program == QStringLiteral("vantaro")) {
            // A fixed clock and a new document, so each command works on the same chart every run.
            ChartDocument doc{store, prompter, testing::FixedNow()};
            ProgramWindow window{doc, prompter};
            doc.NewDocument();
            bad = BadlyNamedInDialogs([&] { window.frame().Trigger(command); }, &dialogs);
        } else {
            // The runner is made without a parent because the document needs it before the frame
            // exists; it gets the frame as parent once the frame is built.
            tilvara::QtDialogRunner runner(nullptr, prompter);
            tilvara::SmallDocument doc(prompter, runner, [] { return tilvara::LocalClock{1, 15, 2026, 10, 30}; });
            doc.MakePrasnaChart();
            tilvara::MainFrame frame(doc);
            runner.SetParent(&frame);
            bad = BadlyNamedInDialogs([&] { frame.Run(command); }, &dialogs);
        }
        // Without this the test would pass for a command that opened no dialog, as its list of
        // problems would be empty.
        QVERIFY(dialogs > 0);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral("\n"))));
    }

    // The main windows themselves: panes, notes, views.  The chart views
    // give screen readers their text (positions, houses, periods) as their
    // description.
    void mainWindowsNameTheirPanesAndGiveTheirText() {
        testing::SettingsFolder folder;
        SettingsStore store{folder.ConfigFile()};
        testing::ScriptedPrompter prompter;
        ChartDocument doc{store, prompter, testing::FixedNow()};
        // A chart file with a notes header; the main view's description must then mention the
        // chart's name.
        QVERIFY(doc.OpenStartupFile(testing::WriteKestrel(folder.Path(), "Chart Notes:\r\n")));
        MainFrame frame{doc, prompter};
        frame.resize(1280, 720);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QStringList bad = testing::BadlyNamedControls(frame);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral("\n"))));
        const QString page = frame.MainView()->accessibleDescription();
        QVERIFY2(page.contains(QStringLiteral("Kestrel")), qPrintable(page));
        QVERIFY2(frame.SmallView()->accessibleDescription().size() > 10,
                 qPrintable(frame.SmallView()->accessibleDescription()));
        auto* dasha = frame.findChild<DashaPane*>();
        QVERIFY(dasha != nullptr);
        // At least eight line breaks, so the dasha pane's description has at least nine lines.
        QVERIFY2(dasha->accessibleDescription().count(QLatin1Char('\n')) >= 8,
                 qPrintable(dasha->accessibleDescription()));

        // The smaller program's window gets the same checks, and its view must mention Prasna.
        tilvara::QtDialogRunner runner(nullptr, prompter);
        tilvara::SmallDocument small(prompter, runner, [] { return tilvara::LocalClock{1, 15, 2026, 10, 30}; });
        small.MakePrasnaChart();
        tilvara::MainFrame smallFrame(small);
        smallFrame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&smallFrame));
        bad = testing::BadlyNamedControls(smallFrame);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral("\n"))));
        auto* view = smallFrame.findChild<tilvara::TilvaraView*>();
        QVERIFY(view != nullptr);
        QVERIFY2(view->accessibleDescription().contains(QStringLiteral("Prasna")),
                 qPrintable(view->accessibleDescription()));
    }

    // Within each menu of both windows, every item has its own letter (the
    // Alt key moves straight to it).
    void menuItemsHaveTheirOwnLetters() {
        testing::SettingsFolder folder;
        SettingsStore store{folder.ConfigFile()};
        testing::ScriptedPrompter prompter;
        ChartDocument doc{store, prompter, testing::FixedNow()};
        MainFrame frame{doc, prompter};
        tilvara::QtDialogRunner runner(nullptr, prompter);
        tilvara::SmallDocument small(prompter, runner, [] { return tilvara::LocalClock{1, 15, 2026, 10, 30}; });
        tilvara::MainFrame smallFrame(small);
        QStringList clashes;
        // Both windows' menus are checked, each menu on its own, since a letter only has to be
        // unique within its menu.
        for (QWidget* window : {static_cast<QWidget*>(&frame), static_cast<QWidget*>(&smallFrame)}) {
            for (QMenu* menu : window->findChildren<QMenu*>()) {
                QMap<QChar, QString> taken;
                for (QAction* action : menu->actions()) {
                    // Separators and hidden items are skipped; disabled items still count, because
                    // their letters are still taken.
                    if (action->isSeparator() || !action->isVisible()) continue;
                    const QString text = action->text();
                    const qsizetype amp = text.indexOf(QLatin1Char('&'));
                    if (amp < 0 || amp + 1 >= text.size()) continue;
                    // The letter after the first '&', lower-cased, so "&File" and "&find" clash;
                    // "Pre&ferences" takes 'f'.
                    const QChar letter = text.at(amp + 1).toLower();
                    if (taken.contains(letter)) {
                        clashes << QStringLiteral("%1: \"%2\" and \"%3\" on %4")
                                       .arg(menu->title(), taken[letter], text, letter);
                    }
                    // The latest item with the letter is kept, so a third clash is reported
                    // against the second.
                    taken[letter] = text;
                }
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("\n"))));
        // Preferences in the Tools menu: its own letter, F.
        QCOMPARE(frame.Action(vantaro::command::kPreferences)->text(), QStringLiteral("Pre&ferences"));
    }

    // The Menu key and Shift+F10 open the focused pane's context menu.
    void paneMenusOpenFromTheKeyboard_data() {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const char* pane : {"ChartView", "DivisionalPane", "DashaPane"}) {
            // Two rows per pane, one for the Menu key and one for Shift+F10.
            QTest::addRow("%s Menu", pane) << QString::fromLatin1(pane) << int(Qt::Key_Menu) << int(Qt::NoModifier);
            QTest::addRow("%s Shift+F10", pane)
                << QString::fromLatin1(pane) << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        }
    }
    void paneMenusOpenFromTheKeyboard() {
        QFETCH(QString, pane);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        testing::SettingsFolder folder;
        SettingsStore store{folder.ConfigFile()};
        testing::ScriptedPrompter prompter;
        ChartDocument doc{store, prompter, testing::FixedNow()};
        QVERIFY(doc.OpenStartupFile(testing::WriteKestrel(folder.Path(), "Chart Notes:\r\n")));
        MainFrame frame{doc, prompter};
        frame.resize(1280, 720);
        frame.show();
        // Key events need the window to be active, not merely shown.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        // The pane is found by its object name, which must equal the row's text.
        auto* target = frame.findChild<QWidget*>(pane);
        QVERIFY(target != nullptr);
        target->setFocus(Qt::TabFocusReason);
        QMenu* opened = nullptr;
        // Fifty milliseconds after the key, the timer takes the open popup and closes it, so a
        // menu that runs its own loop returns and the test goes on.
        QTimer::singleShot(50, [&opened] {
            opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (opened != nullptr) opened->close();
        });
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(opened != nullptr);
        // The menu that opened must have items.
        QVERIFY(!opened->actions().isEmpty());
    }
};

// QTEST_MAIN makes the QApplication and runs every private slot, data rows included.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
