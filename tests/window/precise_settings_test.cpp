// A stored precise ephemeris whose data files are missing: the document
// says so once the window is there, casts this run with the classic
// ephemeris, and keeps the stored choice for when the files are back.  The
// library's folder is taken from SE_EPHE_PATH, set before its first use.

#include <QtTest>

#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "engine/chart_engine.h"
#include "test_support.h"

using namespace vantaro;

class PreciseSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("SE_EPHE_PATH", "/nonexistent-ephemeris-folder"); }

    void missingFilesAreSaidAndTheClassicEphemerisCasts() {
        testing::SettingsFolder folder;
        {
            SettingsStore store(folder.ConfigFile());
            store.WriteInt(settings_key::kEphemeris, kPreciseEphemeris);
            store.Sync();
        }
        SettingsStore store(folder.ConfigFile());
        testing::ScriptedPrompter prompter;
        CVNTDoc doc(store, prompter, testing::FixedNow());
        QVERIFY(prompter.messages.isEmpty());  // not before the window is there
        doc.SaySettingsNotice();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages.first().contains(QStringLiteral(
                     "the precise ephemeris needs the files of the Debian package swe-standard-data: not found in "
                     "/nonexistent-ephemeris-folder")),
                 qPrintable(prompter.messages.first()));
        QCOMPARE(doc.Chart().ephemeris, int(kClassicEphemeris));
        doc.SaySettingsNotice();
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(store.Read().ephemeris, int(kPreciseEphemeris));
    }
};

QTEST_GUILESS_MAIN(PreciseSettingsTest)
#include "precise_settings_test.moc"
