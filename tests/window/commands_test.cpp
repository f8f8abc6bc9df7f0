// Both windows' commands: every command of the menus has a handler once the
// window is assembled as the program assembles it.

#include <QAction>
#include <QtTest>

#include "app/commands.h"
#include "app/main_frame.h"
#include "app/program_window.h"
#include "document/ui/settings_store.h"
#include "document/ui/chart_document.h"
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
        vantaro::CVNTDoc doc{store, prompter, vantaro::testing::FixedNow()};
        vantaro::ProgramWindow window{doc, prompter};
        const QList<int> missing = window.frame().CommandsWithoutHandler();
        QVERIFY2(missing.isEmpty(), qPrintable(Numbers(missing)));
        // A bare frame lacks the handlers the tools, the atlas and the file
        // commands give it: the check sees them.
        vantaro::CMainFrame bare{doc, prompter};
        QVERIFY(bare.CommandsWithoutHandler().contains(vantaro::command::kPreferences));
    }

    void everyCommandOfTheSmallerWindowHasAHandler() {
        vantaro::testing::ScriptedPrompter prompter;
        NoDialogs dialogs;
        tilvara::CMabrelDoc doc(prompter, dialogs, [] { return tilvara::LocalClock{1, 15, 2026, 10, 30}; });
        tilvara::CMainFrame frame(doc);
        QVERIFY(frame.Action(tilvara::kCmdAbout) != nullptr);
        const QList<int> missing = frame.CommandsWithoutHandler();
        QVERIFY2(missing.isEmpty(), qPrintable(Numbers(missing)));
    }
};

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
