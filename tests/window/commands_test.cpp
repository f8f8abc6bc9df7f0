// Both windows' commands: every command of the menus has a handler once the
// window is assembled as the program assembles it; the About boxes the Help
// menus open.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QtTest>
#include <functional>

#include "app/commands.h"
#include "app/main_frame.h"
#include "app/program_window.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "test_support.h"
#include "tilvara/ui/main_frame.h"
#include "tilvara/ui/small_document.h"

namespace {

class NoDialogs : public tilvara::DialogRunner {
public:
    bool EditChartData(tilvara::ChartDataFields&) override { return false; }
    bool EditPrasnaLocation(tilvara::PrasnaFields&) override { return false; }
    bool EditTransitData(tilvara::ChartDataFields&) override { return false; }
    bool EditEphemeris(tilvara::EphemerisFields&) override { return false; }
};

// Runs `open`, which shows a modal dialog; `look` sees that dialog, which is
// then closed.  False when no dialog came.
bool WhileOpen(const std::function<void()>& open, const std::function<void(QDialog&)>& look) {
    bool seen = false;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || seen) return;
        seen = true;
        look(*dialog);
        dialog->reject();
    });
    closer.start();
    open();
    closer.stop();
    return seen;
}

// What an About box says: its title, then the text of each label, in order.
QStringList Texts(const QDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) texts << label->text();
    }
    return texts;
}

// One line per item of `menu` and its submenus, indented by depth: the
// text, the keys, the status-bar prompt and tooltip, the mark (a check of
// its own or the radio group it shares, numbered as first met, and whether
// it is set), whether it has an icon, whether it shows and whether it is
// enabled.
void WalkMenu(const QList<QAction*>& actions, int depth, QHash<const QActionGroup*, int>& groups, QStringList& out) {
    const QString indent(depth * 2, QLatin1Char(' '));
    for (const QAction* action : actions) {
        if (action->isSeparator()) {
            out << indent + QStringLiteral("----") + (action->isVisible() ? QString() : QStringLiteral(" hidden"));
            continue;
        }
        QString mark = QStringLiteral("-");
        if (const QActionGroup* group = action->actionGroup()) {
            if (!groups.contains(group)) groups.insert(group, static_cast<int>(groups.size()) + 1);
            mark = QStringLiteral("radio%1").arg(groups.value(group));
        } else if (action->isCheckable()) {
            mark = QStringLiteral("check");
        }
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::PortableText);
        if (action->isChecked()) mark += QStringLiteral(" checked");
        out << indent + QStringLiteral("%1 [%2] {%3} \"%4\" \"%5\" %6%7%8%9")
                            .arg(action->text(), keys.join(QLatin1Char(',')), action->data().toString(),
                                 action->statusTip(), action->toolTip(), mark,
                                 action->icon().isNull() ? QString() : QStringLiteral(" icon"),
                                 action->isVisible() ? QString() : QStringLiteral(" hidden"),
                                 action->isEnabled() ? QString() : QStringLiteral(" disabled"));
        if (QMenu* sub = action->menu()) WalkMenu(sub->actions(), depth + 1, groups, out);
    }
}

QString Numbers(const QList<int>& ids) {
    QStringList out;
    for (int id : ids) out << QString::number(id);
    return out.join(QStringLiteral(", "));
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void everyCommandOfTheMainWindowHasAHandler() {
        vantaro::testing::SettingsFolder folder;
        vantaro::SettingsStore store{folder.ConfigFile()};
        vantaro::testing::ScriptedPrompter prompter;
        vantaro::ChartDocument doc{store, prompter, vantaro::testing::FixedNow()};
        vantaro::ProgramWindow window{doc, prompter};
        const QList<int> missing = window.frame().CommandsWithoutHandler();
        QVERIFY2(missing.isEmpty(), qPrintable(Numbers(missing)));
        // The frame alone, as the window tests build it, has every handler
        // too: each row carries its own, and every row is enabled but for
        // the edit commands that wait for the notes pane.
        vantaro::MainFrame bare{doc, prompter};
        QVERIFY(bare.CommandsWithoutHandler().isEmpty());
        QVERIFY(bare.Action(vantaro::command::kPreferences)->isEnabled());
        QVERIFY(bare.Action(vantaro::command::kImportTilvara)->isEnabled());
    }

    // The menu bar, the panes' context menus and the toolbar of the main
    // window, item by item, as listed in main_window_menus.txt.
    void theMainWindowsMenusAreAsListed() {
        vantaro::testing::SettingsFolder folder;
        vantaro::SettingsStore store{folder.ConfigFile()};
        vantaro::testing::ScriptedPrompter prompter;
        vantaro::ChartDocument doc{store, prompter, vantaro::testing::FixedNow()};
        vantaro::ProgramWindow window{doc, prompter};
        vantaro::MainFrame& frame = window.frame();
        QHash<const QActionGroup*, int> groups;
        QStringList walk;
        WalkMenu(frame.menuBar()->actions(), 0, groups, walk);
        for (QMenu* menu : frame.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            walk << QStringLiteral("context menu");
            WalkMenu(menu->actions(), 1, groups, walk);
        }
        walk << QStringLiteral("toolbar");
        WalkMenu(frame.findChild<QToolBar*>()->actions(), 1, groups, walk);
        const QString text = walk.join(QLatin1Char('\n')) + QLatin1Char('\n');
        const QString listed = QStringLiteral(VANTARO_MENU_LIST);
        if (qEnvironmentVariableIsSet("VANTARO_RECORD_MENUS")) {
            QFile out(listed);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
            return;
        }
        QFile in(listed);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
        const QStringList actual = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i) {
            QVERIFY2(expected[i] == actual[i],
                     qPrintable(
                         QStringLiteral("line %1:\n  listed %2\n  built  %3").arg(i + 1).arg(expected[i], actual[i])));
        }
        QCOMPARE(actual.size(), expected.size());
    }

    void everyCommandOfTheSmallerWindowHasAHandler() {
        vantaro::testing::ScriptedPrompter prompter;
        NoDialogs dialogs;
        tilvara::SmallDocument doc(prompter, dialogs, [] { return tilvara::LocalClock{1, 15, 2026, 10, 30}; });
        tilvara::MainFrame frame(doc);
        QVERIFY(frame.Action(tilvara::kCmdAbout) != nullptr);
        const QList<int> missing = frame.CommandsWithoutHandler();
        QVERIFY2(missing.isEmpty(), qPrintable(Numbers(missing)));
    }

    // Both About boxes keep what they said (the picture with the version, the
    // name and version) and add the licence with where its text and the
    // complete source are installed; the note can be selected to copy a path.
    void theAboutBoxesNameTheLicence() {
        QStringList vantaroBox;
        QStringList tilvaraBox;
        QString shots = qEnvironmentVariable("VANTARO_SHOTS");
        {
            vantaro::testing::SettingsFolder folder;
            vantaro::SettingsStore store{folder.ConfigFile()};
            vantaro::testing::ScriptedPrompter prompter;
            vantaro::ChartDocument doc{store, prompter, vantaro::testing::FixedNow()};
            vantaro::ProgramWindow window{doc, prompter};
            QVERIFY(WhileOpen([&] { window.frame().Trigger(vantaro::command::kAbout); },
                              [&](QDialog& about) {
                                  vantaroBox = Texts(about);
                                  const auto* picture = about.findChild<QLabel*>();
                                  QVERIFY(picture != nullptr && !picture->pixmap().isNull());
                                  const auto* licence = about.findChild<QLabel*>(QStringLiteral("licence"));
                                  QVERIFY(licence != nullptr && licence->wordWrap());
                                  QVERIFY(licence->textInteractionFlags() & Qt::TextSelectableByMouse);
                                  if (!shots.isEmpty()) about.grab().save(shots + QStringLiteral("/about-vantaro.png"));
                              }));
        }
        {
            vantaro::testing::ScriptedPrompter prompter;
            NoDialogs dialogs;
            tilvara::SmallDocument doc(prompter, dialogs, [] { return tilvara::LocalClock{1, 15, 2026, 10, 30}; });
            tilvara::MainFrame frame(doc);
            QVERIFY(WhileOpen([&] { frame.Run(tilvara::kCmdAbout); },
                              [&](QDialog& about) {
                                  tilvaraBox = Texts(about);
                                  if (!shots.isEmpty()) about.grab().save(shots + QStringLiteral("/about-tilvara.png"));
                              }));
        }
        const QString licence = QStringLiteral(
            "Copyright \u00A9 2026 The Vantaro developers.\n"
            "Licensed under the GNU Affero General Public License, version 3 or later. It comes with no warranty.\n"
            "As the package installs them, the licence text is in\n/usr/share/doc/vantaro/copyright\n"
            "and the complete source in\n/usr/share/doc/vantaro/vantaro-source.tar.xz");
        QCOMPARE(vantaroBox, (QStringList{QStringLiteral("About Vantaro"), licence}));
        QCOMPARE(tilvaraBox, (QStringList{QStringLiteral("About Tilvara"), QStringLiteral("<b>Tilvara</b>"),
                                          QStringLiteral("Version " VANTARO_VERSION), licence}));
    }
};

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
