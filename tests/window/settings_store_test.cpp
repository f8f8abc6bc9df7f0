// The settings file: defaults, values of the wrong kind, values out of
// range and short byte blocks, read as a user's hand-edited file would be.

#include <QFile>
#include <QtTest>

#include "document/ui/settings_store.h"
#include "engine/chart_engine.h"
#include "test_support.h"
#include "tests/support/ayanamsha_choice.h"

using namespace vantaro;

namespace {

// One field of the settings as a number, by name.
int Field(const VantaroSettings& s, const QString& name) {
    // Turns a row's field name into that field's value as an int, so one data-driven slot can
    // check any member. Bools read as 0 or 1. The rows show that colours[1] is filled by the Weak
    // key, colours[2] by Strong and colours[3] by Malefic.
    if (name == "colorCharts") return s.colorCharts;
    if (name == "chartStyle") return s.chartStyle;
    if (name == "contemporaryDashas") return s.contemporaryDashas;
    if (name == "dashaYear") return s.chart.dashaYear;
    if (name == "ayanamsha") return s.chart.ayanamsha;
    if (name == "ayanamshaOffset") return s.chart.ayanamshaOffset;
    if (name == "meanNode") return s.chart.meanNode;
    if (name == "language") return s.chart.language;
    if (name == "node7thAspect") return s.chart.node7thAspect;
    if (name == "hourMode24") return s.hourMode24;
    if (name == "ephemeris") return s.chart.ephemeris;
    if (name == "defaultLongitude") return s.defaultLongitude;
    if (name == "defaultZoneOffset") return s.defaultZoneOffset;
    if (name == "useAcsAtlas") return s.useAcsAtlas;
    if (name == "strongGreen") return s.colors[2].green;
    if (name == "weakRed") return s.colors[1].red;
    if (name == "view") return s.curState.view;
    if (name == "divisional") return s.curState.divisional;
    if (name == "dashaLevel") return s.curState.dashaLevel;
    // qFatal aborts the whole run on a name that is not listed, so a misspelt field in a data row
    // cannot quietly compare against 0; the return after it only satisfies the compiler.
    qFatal("unknown field");
    return 0;
}

// Creates the Vantaro folder first, because SettingsFolder only makes the temporary folder above
// it. Then it writes a file whose one section is [Settings] holding the given lines. Keys spell
// spaces as %20, as QSettings' INI format does. A failed QVERIFY here returns from this helper
// only, not from the calling slot.
void WriteIni(const QString& path, const QByteArray& settingsLines) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\n" + settingsLines + "\n");
}

}  // namespace

// Every slot but the last reads a store on its own SettingsFolder, so no slot sees another's file
// or the user's own.
class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    // The fresh folder holds no file, so every value here is a built-in default. These are the
    // numbers that out-of-range rows below fall back to: chartStyle 1, view 156, divisional 8,
    // dashaLevel 2, Weak red 203.
    void firstStartGivesTheDefaults() {
        testing::SettingsFolder folder;
        const VantaroSettings s = SettingsStore(folder.ConfigFile()).Read();
        QCOMPARE(s.chartStyle, 1);
        QCOMPARE(s.colorCharts, false);
        QCOMPARE(s.chart.ayanamsha, 1);
        QCOMPARE(s.chart.meanNode, false);
        QCOMPARE(s.chart.dashaYear, 2);
        QCOMPARE(s.chart.language, 1);
        QCOMPARE(s.chart.node7thAspect, true);
        QCOMPARE(s.hourMode24, true);
        QCOMPARE(QString::fromStdString(s.atlasFile), QStringLiteral("Atlas.vta"));
        QCOMPARE(s.useAcsAtlas, true);  // the world atlas for a new user
        QCOMPARE(s.curState.view, 156);
        QCOMPARE(s.curState.divisional, 8);
        QCOMPARE(s.curState.dashaLevel, 2);
        // The channels are cast to int so both sides of QCOMPARE have the same type as the int
        // literal.
        QCOMPARE(int(s.colors[2].green), 205);
        QCOMPARE(int(s.colors[3].red), 225);
        QCOMPARE(int(s.colors[4].blue), 205);
    }

    // Each row is one line under [Settings], the field to look at, and the value Read must give. A
    // value of the wrong kind, out of range or of the wrong length gives the field's default
    // rather than the nearest bound. For example, Chart Style 5 and Chart Style 0 both read as 1,
    // not as 4.
    void readsStoredValues_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("expected");
        QTest::newRow("style 4") << QByteArray("Chart%20Style=4") << "chartStyle" << 4;
        QTest::newRow("style 5 is out of range") << QByteArray("Chart%20Style=5") << "chartStyle" << 1;
        QTest::newRow("style 0 is out of range") << QByteArray("Chart%20Style=0") << "chartStyle" << 1;
        QTest::newRow("style as text") << QByteArray("Chart%20Style=west") << "chartStyle" << 1;
        // A byte block where a number belongs is refused, even though its one byte would be in
        // range.
        QTest::newRow("style as a byte block") << QByteArray("Chart%20Style=@ByteArray(\\x4)") << "chartStyle" << 1;
        QTest::newRow("offset 108000 kept") << QByteArray("Ayan%20Offset=108000") << "ayanamshaOffset" << 108000;
        // 108000 is kept, while 108001 and -1 both give 0, so this field's fallback is 0 and not
        // its default of a clamp.
        QTest::newRow("offset 108001 is 0") << QByteArray("Ayan%20Offset=108001") << "ayanamshaOffset" << 0;
        QTest::newRow("offset -1 is 0") << QByteArray("Ayan%20Offset=-1") << "ayanamshaOffset" << 0;
        QTest::newRow("ayanamsha 7") << QByteArray("Ayanamsha=7") << "ayanamsha" << 7;
        // 7 is the highest value kept; 8 falls back to the default 1.
        QTest::newRow("ayanamsha 8 reads as Lahiri") << QByteArray("Ayanamsha=8") << "ayanamsha" << 1;
        QTest::newRow("node 1 is mean") << QByteArray("Node=1") << "meanNode" << 1;
        // The stored code is mapped, not copied: 3 in the file becomes language 2.
        QTest::newRow("lang 3 is Sanskrit") << QByteArray("Lang=3") << "language" << 2;
        QTest::newRow("day year 1") << QByteArray("Day%20Year=1") << "dashaYear" << 1;
        // 1, 3 and 4 are kept as they are, but 5 gives 2, the default seen in
        // firstStartGivesTheDefaults.
        QTest::newRow("day year 5 is 365.25 days") << QByteArray("Day%20Year=5") << "dashaYear" << 2;
        QTest::newRow("day year 3 is the sidereal year") << QByteArray("Day%20Year=3") << "dashaYear" << 3;
        QTest::newRow("day year 4 is the Gregorian year") << QByteArray("Day%20Year=4") << "dashaYear" << 4;
        QTest::newRow("node 7th off") << QByteArray("Node7th=0") << "node7thAspect" << 0;
        QTest::newRow("ephemeris 1 is precise") << QByteArray("Ephemeris=1") << "ephemeris" << 1;
        // An absent Ephemeris key and an unknown 2 both read as 0; only 1 selects the other
        // ephemeris.
        QTest::newRow("no ephemeris key is classic") << QByteArray("Node=1") << "ephemeris" << 0;
        QTest::newRow("ephemeris 2 reads as classic") << QByteArray("Ephemeris=2") << "ephemeris" << 0;
        QTest::newRow("hour mode 12") << QByteArray("Hour%20Mode=0") << "hourMode24" << 0;
        QTest::newRow("colour charts") << QByteArray("Color%20Charts=1") << "colorCharts" << 1;
        // A stored 0 overrides the default of true that a new user gets.
        QTest::newRow("atlas files kept by a stored choice") << QByteArray("ACS%20Atlas=0") << "useAcsAtlas" << 0;
        QTest::newRow("world atlas by a stored choice") << QByteArray("ACS%20Atlas=1") << "useAcsAtlas" << 1;
        QTest::newRow("prasna longitude") << QByteArray("Prasna%20Longitude=7323") << "defaultLongitude" << 7323;
        // 10801 is one past 10800 = 180 × 60, which the row calls 180 degrees, and it gives 0
        // rather than 10800.
        QTest::newRow("prasna longitude beyond 180 degrees")
            << QByteArray("Prasna%20Longitude=10801") << "defaultLongitude" << 0;
        QTest::newRow("prasna zone") << QByteArray("Prasna%20Zone=-330") << "defaultZoneOffset" << -330;
        // A 4-byte colour block: its second byte is green, 0x7f = 127.
        QTest::newRow("strong colour") << QByteArray("Strong=@ByteArray(\\0\\x7f\\0\\0)") << "strongGreen" << 127;
        // Three bytes are too few, so the whole colour keeps its default and red stays 203; a
        // plain number is refused the same way.
        QTest::newRow("a colour of 3 bytes is absent")
            << QByteArray("Weak=@ByteArray(\\x1\\x2\\x3)") << "weakRed" << 203;
        QTest::newRow("a colour given as a number is absent") << QByteArray("Weak=255") << "weakRed" << 203;
        // A block longer than 4 bytes is still read, from its first bytes: red is 9.
        QTest::newRow("a colour block longer than 4 bytes")
            << QByteArray("Weak=@ByteArray(\\x9\\x2\\x3\\0\\x5)") << "weakRed" << 9;
        // The 12-byte block reads as three little-endian 4-byte integers. 05 01 00 00 gives the
        // view 5 + 1 × 256 = 261, 0x14 gives divisional 20, and 3 gives the dasha level.
        QTest::newRow("CurState view") << QByteArray("CurState=@ByteArray(\\x5\\x1\\0\\0\\x14\\0\\0\\0\\x3\\0\\0\\0)")
                                       << "view" << 261;
        QTest::newRow("CurState kind") << QByteArray("CurState=@ByteArray(\\x1\\x1\\0\\0\\x14\\0\\0\\0\\x3\\0\\0\\0)")
                                       << "divisional" << 20;
        // A view of 0x64 = 100 is refused, and the view falls back to 156.
        QTest::newRow("CurState view without a page")
            << QByteArray("CurState=@ByteArray(\\x64\\0\\0\\0\\x14\\0\\0\\0\\x3\\0\\0\\0)") << "view" << 156;
        // Divisional 0x17 = 23 is refused and gives 8; 20 in the same place is kept.
        QTest::newRow("CurState kind 23 is out of range")
            << QByteArray("CurState=@ByteArray(\\x9c\\0\\0\\0\\x17\\0\\0\\0\\x3\\0\\0\\0)") << "divisional" << 8;
        QTest::newRow("CurState level 5 is out of range")
            << QByteArray("CurState=@ByteArray(\\x9c\\0\\0\\0\\x14\\0\\0\\0\\x5\\0\\0\\0)") << "dashaLevel" << 2;
        // With one byte short, all of CurState is ignored: divisional stays 8 even though bytes 4
        // to 7 hold 20.
        QTest::newRow("CurState of 11 bytes is absent")
            << QByteArray("CurState=@ByteArray(\\x1\\x1\\0\\0\\x14\\0\\0\\0\\x3\\0\\0)") << "divisional" << 8;
    }

    // Each row gets a new folder and a file with only its own key, so every other field stays at
    // its default and rows cannot affect one another.
    void readsStoredValues() {
        QFETCH(QByteArray, line);
        QFETCH(QString, field);
        QFETCH(int, expected);
        testing::SettingsFolder folder;
        WriteIni(folder.ConfigFile(), line);
        QCOMPARE(Field(SettingsStore(folder.ConfigFile()).Read(), field), expected);
    }

    // Values are written through one store and read back through a second store on the same file.
    void blocksAndRecentFilesRoundTrip() {
        testing::SettingsFolder folder;
        {
            SettingsStore store(folder.ConfigFile());
            // The written CurState is {261, 21, 4}; the reader must give those numbers back
            // exactly.
            store.WriteBlock(setting::kCurState.key, CurStateBlock(CurState{261, 21, 4}));
            store.WriteBlock(setting::kMalefic.key, ColorBlock(Rgb{1, 2, 3}));
            store.WriteInt(setting::kEphemeris.key, kPreciseEphemeris);
            store.WriteRecentFiles({QStringLiteral("/a.vto"), QStringLiteral("/b.vto")});
            store.Sync();
        }
        SettingsStore store(folder.ConfigFile());
        const VantaroSettings s = store.Read();
        QCOMPARE(s.curState.view, 261);
        QCOMPARE(s.curState.divisional, 21);
        QCOMPARE(s.curState.dashaLevel, 4);
        QCOMPARE(int(s.colors[3].blue), 3);
        QCOMPARE(s.chart.ephemeris, int(kPreciseEphemeris));
        QCOMPARE(store.RecentFiles(), (QStringList{QStringLiteral("/a.vto"), QStringLiteral("/b.vto")}));
        // The stored block is 12 bytes, the length the reader accepts; the 11-byte row above is
        // refused.
        QCOMPARE(store.ReadBlock(setting::kCurState.key)->size(), size_t(12));
    }

    // A settings file as the program has always written it (integers,
    // texts and byte blocks under their keys) loads with every value, and
    // writing every row back gives the same values under the same keys.
    void anOlderSettingsFileLoadsAndWritesBackUnchanged() {
        testing::SettingsFolder folder;
        const QString older = folder.ConfigFile();
        // A second file in the same folder: the read settings are written back here, so the two
        // files can be compared key by key.
        const QString again = QFileInfo(older).dir().filePath(QStringLiteral("again.conf"));
        // Builds a QByteArray from a list of byte values, so the blocks below can hold zero bytes.
        const auto block = [](std::initializer_list<uint8_t> bytes) {
            return QByteArray(reinterpret_cast<const char*>(std::data(bytes)), qsizetype(bytes.size()));
        };
        // Values of mixed kinds (text, integers and byte blocks), each under its key in the
        // [Settings] section.
        const QList<QPair<QString, QVariant>> stored = {
            {"AppPath", "/opt/vantaro"},
            {"Color Charts", 1},
            {"Chart Style", 3},
            {"Cont Dasha", 1},
            {"Dasha System", 4},
            {"Day Year", 3},
            {"Ayanamsha", 7},
            {"Ayan Offset", 85860},
            {"Node", 1},
            {"Lang", 2},
            {"Node7th", 0},
            {"Hour Mode", 0},
            {"Prasna Loc", "Ujjain"},
            {"Prasna Longitude", -4547},
            {"Prasna Latitude", 1391},
            {"Prasna Zone", -330},
            {"Prasna Zabr", "IST"},
            {"Prasna Zone Id", "Asia/Kolkata"},
            {"AtlasFile", "Personal.vta"},
            {"ACS Path", "/srv/atlas"},
            {"ACS Atlas", 0},
            {"PD Hora", 1},
            {"Iyer Eka", 1},
            {"Strong", block({1, 2, 3, 0})},
            {"Weak", block({4, 5, 6, 0})},
            {"Malefic", block({7, 8, 9, 0})},
            {"Combust", block({10, 11, 12, 0})},
            {"CurState", block({5, 1, 0, 0, 21, 0, 0, 0, 4, 0, 0, 0})},
            {"GEColors", QByteArray(40, '\x21')},
            {"Ephemeris", 1},
            {"Ayanamsha Name", "true-chitra"},
            {"User Ayan Epoch", "2415020.000000000"},
            {"User Ayan Value", "22.460000000"},
        };
        {
            // The file is written with QSettings itself, not with SettingsStore. The scope ends
            // the QSettings object so its values are on disk before the store reads them.
            QSettings file(older, QSettings::IniFormat);
            for (const auto& [key, value] : stored) file.setValue(QStringLiteral("Settings/") + key, value);
        }
        const VantaroSettings read = SettingsStore(older).Read();
        // "User Ayan Value" is stored as text and read as the double 22.46. QCOMPARE on doubles
        // compares them fuzzily.
        QCOMPARE(read.chart.preciseAyanamsha.epochDegrees, 22.46);
        QCOMPARE(testing::ChoiceName(read.chart.preciseAyanamsha), std::string("true-chitra"));
        QVERIFY(read.chart.iyerDivisionals);
        QCOMPARE(read.curState.view, 261);
        // Shows that the read did not fall back to all defaults.
        QVERIFY(read != VantaroSettings{});
        {
            SettingsStore store(again);
            // Each row of kSettingsTable writes its field of the read settings under its own key
            // into the new file.
            for (const SettingRow& row : kSettingsTable) store.Write(row, read);
            store.Sync();
        }
        QSettings first(older, QSettings::IniFormat);
        QSettings second(again, QSettings::IniFormat);
        // Every stored key comes back as it was; keys newer than the file
        // ("Keep In Library") are added at their defaults.
        QCOMPARE(second.allKeys().size(), int(kSettingsTable.size()));
        // "Keep In Library" is not in the stored list, so its value can only come from its
        // default, 1.
        QCOMPARE(second.value(QStringLiteral("Settings/Keep In Library")).toInt(), 1);
        // Each key is compared both as text and as bytes, so a byte block that came back changed
        // fails one of the two checks.
        for (const auto& [key, value] : stored) {
            const QString path = QStringLiteral("Settings/") + key;
            QCOMPARE(second.value(path).toString(), first.value(path).toString());
            QCOMPARE(second.value(path).toByteArray(), first.value(path).toByteArray());
        }
    }

    // XDG_CONFIG_HOME is set for the rest of the process and not restored. The store made without
    // a path must resolve to Vantaro/Vantaro.conf below it.
    void theUsersStoreLivesInTheConfigurationFolder() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QCOMPARE(SettingsStore().FileName(), QDir(config.path()).filePath(QStringLiteral("Vantaro/Vantaro.conf")));
    }
};

// The tests run without a GUI application object; none of them shows a window.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
