// A precise calculation that fails in the window (here: the data file of
// the years asked for is gone after the start-up check) is said in a
// message, and the chart keeps its last good state instead of showing every
// body at 0 degrees Aries.  The library's folder is a scratch copy of links
// to the data files, named by SE_EPHE_PATH before the library's first use.

#include <QtTest>
#include <filesystem>

#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "engine/chart_engine.h"
#include "engine/swiss_ephemeris.h"
#include "test_support.h"

using namespace vantaro;

class PreciseFailureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(data_.isValid());
        const std::filesystem::path full = PreciseEphemerisFolder();
        if (!std::filesystem::is_directory(full)) QSKIP("no data files");
        for (const auto& entry : std::filesystem::directory_iterator(full)) {
            std::filesystem::create_symlink(entry.path(), Folder() / entry.path().filename());
        }
        qputenv("SE_EPHE_PATH", data_.path().toLocal8Bit());
    }

    void transitsTheDataNoLongerCoverKeepTheLastGoodChart() {
        testing::SettingsFolder folder;
        {
            SettingsStore store(folder.ConfigFile());
            store.WriteInt(setting::kEphemeris.key, kPreciseEphemeris);
            store.Sync();
        }
        SettingsStore store(folder.ConfigFile());
        testing::ScriptedPrompter prompter;
        ChartDocument doc(store, prompter, testing::FixedNow());
        doc.SaySettingsNotice();
        QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join(QLatin1Char('\n'))));
        QCOMPARE(doc.Chart().ephemeris, int(kPreciseEphemeris));
        const ChartRecord before = doc.Chart();

        // The files of 1200..1800 go away after the check.
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            if (entry.path().filename().string().find("_12") != std::string::npos) {
                std::filesystem::remove(entry.path());
            }
        }
        CivilDate date;
        date.year = 1700;
        date.month = 6;
        date.day = 1;
        doc.ChangeTransits(date, 12 * 3600);
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages.first().contains(QStringLiteral("swe-standard-data")),
                 qPrintable(prompter.messages.first()));
        QVERIFY(doc.Chart().transitPositions == before.transitPositions);
        QCOMPARE(doc.Chart().transitMomentText, before.transitMomentText);
        QVERIFY(doc.Chart().positions == before.positions);
    }

private:
    std::filesystem::path Folder() const { return data_.path().toStdString(); }
    QTemporaryDir data_;
};

QTEST_GUILESS_MAIN(PreciseFailureTest)
#include "precise_failure_test.moc"
