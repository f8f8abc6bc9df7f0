// A stored precise ephemeris whose data files are missing: the document
// says so once the window is there, casts this run with the classic
// ephemeris, and keeps the stored choice for when the files are back.  The
// library's folder is taken from SE_EPHE_PATH, set before its first use.

#include <QtTest>

#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "engine/chart_engine.h"
#include "test_support.h"
#include "tests/support/ayanamsha_choice.h"

using namespace vantaro;

class PreciseSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("SE_EPHE_PATH", "/nonexistent-ephemeris-folder"); }

    void missingFilesAreSaidAndTheClassicEphemerisCasts() {
        testing::SettingsFolder folder;
        {
            SettingsStore store(folder.ConfigFile());
            store.WriteInt(setting::kEphemeris.key, kPreciseEphemeris);
            store.Sync();
        }
        SettingsStore store(folder.ConfigFile());
        testing::ScriptedPrompter prompter;
        ChartDocument doc(store, prompter, testing::FixedNow());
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
        QCOMPARE(store.Read().chart.ephemeris, int(kPreciseEphemeris));
    }

    // An ayanamsha of the precise ephemeris alone stored with the classic
    // ephemeris in force (chosen, or fallen back to for want of files): said
    // once, the charts cast with the stored kind, the stored name kept.
    void preciseOnlyAyanamshaWithTheClassicEphemerisUsesTheKind_data() {
        QTest::addColumn<bool>("storedPrecise");
        QTest::addColumn<QString>("said");
        QTest::newRow("classic chosen") << false
                                        << QStringLiteral(
                                               "The ayanamsha True Citra needs the precise "
                                               "ephemeris; the charts use Raman");
        QTest::newRow("precise without its files")
            << true << QStringLiteral("the charts of this run use the classic ephemeris.\nThe ayanamsha True Citra");
    }
    void preciseOnlyAyanamshaWithTheClassicEphemerisUsesTheKind() {
        QFETCH(bool, storedPrecise);
        QFETCH(QString, said);
        testing::SettingsFolder folder;
        {
            SettingsStore store(folder.ConfigFile());
            store.WriteInt(setting::kAyanamsha.key, kRaman);
            store.WriteString(setting::kAyanamshaName.key, "true-chitra");
            if (storedPrecise) store.WriteInt(setting::kEphemeris.key, kPreciseEphemeris);
            store.Sync();
        }
        SettingsStore store(folder.ConfigFile());
        testing::ScriptedPrompter prompter;
        ChartDocument doc(store, prompter, testing::FixedNow());
        doc.SaySettingsNotice();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages.first().contains(said), qPrintable(prompter.messages.first()));
        QCOMPARE(doc.Chart().ayanamsha, int(kRaman));
        QVERIFY(doc.Chart().preciseAyanamsha.CastWith(doc.Chart().ephemeris).OfKind());
        QCOMPARE(doc.Chart().ephemeris, int(kClassicEphemeris));
        QCOMPARE(testing::ChoiceName(doc.Preferences().chart.preciseAyanamsha), std::string("true-chitra"));
        QCOMPARE(testing::ChoiceName(store.Read().chart.preciseAyanamsha), std::string("true-chitra"));
    }

    // What the store reads for the catalogue's keys: an unknown name or one
    // of the seven counts as absent, as does an epoch that is no number.
    void storedCatalogueKeys() {
        testing::SettingsFolder folder;
        {
            SettingsStore store(folder.ConfigFile());
            store.WriteString(setting::kAyanamshaName.key, "lahiri");
            store.WriteString(setting::kUserAyanEpoch.key, "J2000");
            store.WriteString(setting::kUserAyanValue.key, "22.460000000");
            store.Sync();
        }
        VantaroSettings s = SettingsStore(folder.ConfigFile()).Read();
        QCOMPARE(testing::ChoiceName(s.chart.preciseAyanamsha), std::string());
        QCOMPARE(s.chart.preciseAyanamsha.epochJulianDay, kUserAyanamshaDefaultEpoch);
        QCOMPARE(s.chart.preciseAyanamsha.epochDegrees, 22.46);
        {
            SettingsStore store(folder.ConfigFile());
            store.WriteString(setting::kAyanamshaName.key, "user");
            store.WriteString(setting::kUserAyanEpoch.key, "2415020.000000000");
            store.Sync();
        }
        s = SettingsStore(folder.ConfigFile()).Read();
        QCOMPARE(testing::ChoiceName(s.chart.preciseAyanamsha), std::string("user"));
        QCOMPARE(s.chart.preciseAyanamsha.epochJulianDay, 2415020.0);
    }
};

QTEST_GUILESS_MAIN(PreciseSettingsTest)
#include "precise_settings_test.moc"
