// The smaller program's settings file in the user's configuration folder
// (XDG_CONFIG_HOME in a scratch folder): a file of junk is kept as
// "Tilvara.ini.bad", the defaults are used and the user is told once;
// settings saved afterwards go to a new, readable file.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/scripted_prompter.h"
#include "tilvara/ui/small_document.h"
#include "tilvara/ui/small_settings.h"

using namespace tilvara;

namespace {

QByteArray Junk() {
    QByteArray junk("\x00\x01\x02[Settings\n", 13);
    for (int i = 0; i < 400; ++i) junk.append(static_cast<char>((i * 53) % 256));
    return junk;
}

class PrasnaOnly : public DialogRunner {
public:
    PrasnaFields prasna;
    bool EditChartData(ChartDataFields&) override { return false; }
    bool EditPrasnaLocation(PrasnaFields& f) override {
        f = prasna;
        return true;
    }
    bool EditTransitData(ChartDataFields&) override { return false; }
    bool EditEphemeris(EphemerisFields&) override { return false; }
};

}  // namespace

class TilvaraSettingsFileTest : public QObject {
    Q_OBJECT

public:
    explicit TilvaraSettingsFileTest(QString configHome) : configHome_(std::move(configHome)) {}

private slots:
    void junkIsKeptAndTheDefaultsAreUsed() {
        const QString path = QDir(configHome_).filePath(QStringLiteral("Tilvara/Tilvara.ini"));
        const SmallSettings read = ReadSmallSettings(ProgramSettings());
        QCOMPARE(ProgramSettings().fileName(), path);
        QCOMPARE(read.chartStyle, 0);
        QCOMPARE(read.prasna.longitudeDegrees, 122);  // the default prasna location
        QFile bad(path + QStringLiteral(".bad"));
        QVERIFY(bad.open(QIODevice::ReadOnly));
        QCOMPARE(bad.readAll(), Junk());

        vantaro::testing::ScriptedPrompter prompter;
        PrasnaOnly dialogs;
        SmallDocument doc(prompter, dialogs, [] { return LocalClock{1, 15, 2026, 10, 30}; });
        doc.SaySettingsNotice();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY2(prompter.messages.first().contains(QStringLiteral("Tilvara.ini.bad")),
                 qPrintable(prompter.messages.first()));

        // Saving the prasna location writes a new file and says nothing more.
        dialogs.prasna = PrasnaFieldsOf(PrasnaLocation{});
        dialogs.prasna.place = "Pune";
        QVERIFY(doc.SetPrasnaLocation());
        QCOMPARE(prompter.messages.size(), 1);
        QSettings again(path, QSettings::IniFormat);
        QCOMPARE(again.status(), QSettings::NoError);
        QCOMPARE(again.value(QStringLiteral("Settings/Prasna Loc")).toString(), QStringLiteral("Pune"));
    }

private:
    QString configHome_;
};

int main(int argc, char** argv) {
    // The user's configuration folder, with a settings file of junk in it,
    // chosen before Qt first reads it.
    QTemporaryDir config;
    QDir().mkpath(QDir(config.path()).filePath(QStringLiteral("Tilvara")));
    QFile file(QDir(config.path()).filePath(QStringLiteral("Tilvara/Tilvara.ini")));
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(Junk());
    file.close();
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    TilvaraSettingsFileTest test(config.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tilvara_settings_file_test.moc"
