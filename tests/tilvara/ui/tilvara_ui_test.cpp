// The smaller program's window without a screen: the document's commands
// with scripted answers to its prompts, the dialogs' checks, the menus'
// check marks and the settings.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <cstdio>
#include <deque>

#include "base/ui/print_preview.h"
#include "base/ui/start_message.h"
#include "entry/ui/entry_field.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"
#include "tests/tilvara/chart_fixture.h"
#include "tilvara/small_export.h"
#include "tilvara/ui/dialogs.h"
#include "tilvara/ui/main_frame.h"
#include "tilvara/ui/small_document.h"
#include "tilvara/ui/small_settings.h"
#include "tilvara/ui/small_view_widget.h"

using namespace tilvara;

namespace {

const LocalClock kNow{1, 15, 2026, 10, 30};

using vantaro::Answer;
using vantaro::testing::ScriptedPrompter;

// Answers the data-entry dialogs: OK with the given fields, or Cancel.
class ScriptedDialogs : public DialogRunner {
public:
    bool ok = true;
    ChartDataFields chart;
    PrasnaFields prasna;
    EphemerisFields ephemeris;
    int opened = 0;
    ChartDataFields shownChart;  // what the dialog was opened with

    bool EditChartData(ChartDataFields& f) override {
        ++opened;
        shownChart = f;
        if (ok) f = chart;
        return ok;
    }
    bool EditPrasnaLocation(PrasnaFields& f) override {
        ++opened;
        if (ok) f = prasna;
        return ok;
    }
    bool EditTransitData(ChartDataFields& f) override {
        ++opened;
        return ok && (f = chart, true);
    }
    bool EditEphemeris(EphemerisFields& f) override {
        ++opened;
        if (ok) f = ephemeris;
        return ok;
    }
};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TilvaraUiTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    ScriptedPrompter prompter_;
    ScriptedDialogs dialogs_;

    std::unique_ptr<SmallDocument> NewDoc() {
        prompter_ = ScriptedPrompter();
        dialogs_ = ScriptedDialogs();
        auto doc = std::make_unique<SmallDocument>(prompter_, dialogs_, [] { return kNow; });
        doc->MakePrasnaChart();
        return doc;
    }
    // A document holding the Paris chart, typed in and not saved.
    std::unique_ptr<SmallDocument> ModifiedDoc() {
        auto doc = NewDoc();
        dialogs_.chart = tilvara::testing::ParisFields();
        doc->NewChart();
        dialogs_.opened = 0;
        return doc;
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // The first document is the prasna chart: untitled, not modified, not in
    // the recent files.
    void firstDocumentIsThePrasnaChart() {
        auto doc = NewDoc();
        QCOMPARE(QString::fromStdString(doc->Chart().firstName), QStringLiteral("Prasna"));
        QVERIFY(doc->PrasnaShown());
        QVERIFY(!doc->IsModified());
        QCOMPARE(doc->Title(), QStringLiteral("Prasna"));
        QVERIFY(doc->PathName().isEmpty());
        QVERIFY(doc->RecentFiles().isEmpty());
        QCOMPARE(doc->Chart().longitude, 122.0 + 3.0 / 60.0);
        QCOMPARE(doc->Chart().zone, 8.0);
    }

    // Commands that replace an unsaved chart ask first; Cancel, a cancelled
    // dialog or a failed save end the command with the chart as it was.
    void replacingCommandsAskToSave_data() {
        QTest::addColumn<int>("command");  // 0 New, 1 Current Prasna, 2 Open
        QTest::addColumn<int>("answer");   // Answer
        QTest::addColumn<bool>("dialogOk");
        QTest::addColumn<QString>("saveTo");  // the Save As answer
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("modifiedAfter");
        QTest::addColumn<int>("warnings");
        QTest::newRow("New, Cancel") << 0 << int(Answer::kCancel) << true << QString() << false << true << 0;
        QTest::newRow("New, Discard, dialog cancelled")
            << 0 << int(Answer::kDiscard) << false << QString() << false << true << 0;
        QTest::newRow("New, Discard, OK") << 0 << int(Answer::kDiscard) << true << QString() << true << true << 0;
        QTest::newRow("New, Save, Save As cancelled")
            << 0 << int(Answer::kSave) << true << QString() << false << true << 0;
        QTest::newRow("Prasna, Cancel") << 1 << int(Answer::kCancel) << true << QString() << false << true << 0;
        QTest::newRow("Prasna, Discard") << 1 << int(Answer::kDiscard) << true << QString() << true << false << 0;
        QTest::newRow("Prasna, Save fails")
            << 1 << int(Answer::kSave) << true << QStringLiteral("/nonexistent/dir/x.tlv") << false << true << 1;
        QTest::newRow("Prasna, Save") << 1 << int(Answer::kSave) << true << QStringLiteral("saved.tlv") << true << false
                                      << 0;
        QTest::newRow("Open, Cancel") << 2 << int(Answer::kCancel) << true << QString() << false << true << 0;
        QTest::newRow("Open, Discard") << 2 << int(Answer::kDiscard) << true << QString() << true << false << 0;
    }
    void replacingCommandsAskToSave() {
        QFETCH(int, command);
        QFETCH(int, answer);
        QFETCH(bool, dialogOk);
        QFETCH(QString, saveTo);
        QFETCH(bool, replaced);
        QFETCH(bool, modifiedAfter);
        QFETCH(int, warnings);

        // A chart file to open.
        {
            auto source = ModifiedDoc();
            prompter_.files = {{Path(QStringLiteral("open-me.tlv"))}};
            QVERIFY(source->SaveAs());
        }
        auto doc = ModifiedDoc();
        prompter_.answers = {Answer(answer)};
        // Save asks for a file (an empty one: the chooser is cancelled).
        if (answer == int(Answer::kSave)) {
            prompter_.files.push_back({saveTo.isEmpty() || saveTo.startsWith('/') ? saveTo : Path(saveTo)});
        }
        if (command == 2) prompter_.files.push_back({Path(QStringLiteral("open-me.tlv"))});
        dialogs_.ok = dialogOk;
        dialogs_.chart = tilvara::testing::ParisFields();
        dialogs_.chart.firstName = "Marie";

        if (command == 0) doc->NewChart();
        if (command == 1) doc->CurrentPrasna();
        if (command == 2) doc->Open();

        QCOMPARE(prompter_.log.first(), QStringLiteral("ask:Save changes to Jean Dupont?"));
        const std::string first = doc->Chart().firstName;
        const std::string want = command == 0 ? "Marie" : command == 1 ? "Prasna" : "Jean";
        QCOMPARE(first == want && (command != 2 || !doc->PathName().isEmpty()), replaced);
        QCOMPARE(doc->IsModified(), modifiedAfter);
        QCOMPARE(prompter_.messages.size(), warnings);
        if (answer == int(Answer::kCancel)) QCOMPARE(dialogs_.opened, 0);
    }

    // An untitled chart is saved under its names; the name is never taken
    // as a path; saving puts the file in the recent list, the prasna chart
    // never is.
    void saveUntitledPresetsTheNames() {
        auto doc = ModifiedDoc();
        QCOMPARE(doc->Title(), QStringLiteral("Jean Dupont"));
        QVERIFY(doc->PathName().isEmpty());
        prompter_.files = {{Path(QStringLiteral("jd.tlv"))}};
        QVERIFY(doc->Save());
        QCOMPARE(prompter_.log.last(), QStringLiteral("save:Jean Dupont.tlv|Tilvara Files (*.tlv)"));
        QVERIFY(!doc->IsModified());
        // The window is titled by the chart's names, not by its file.
        QCOMPARE(doc->Title(), QStringLiteral("Jean Dupont"));
        QCOMPARE(doc->RecentFiles(), QStringList{QFileInfo(Path(QStringLiteral("jd.tlv"))).absoluteFilePath()});

        // Editing a chart that has a file keeps the file.
        dialogs_.chart = tilvara::testing::ParisFields();
        dialogs_.chart.hour = 3;
        QVERIFY(doc->EditChart());
        QCOMPARE(dialogs_.shownChart.hour, 12);
        QVERIFY(dialogs_.shownChart.pm);
        QCOMPARE(doc->PathName(), QFileInfo(Path(QStringLiteral("jd.tlv"))).absoluteFilePath());
        QVERIFY(doc->IsModified());
        prompter_.log.clear();
        QVERIFY(doc->Save());
        QVERIFY(prompter_.log.isEmpty());  // no dialog: the file is known

        doc->CurrentPrasna();
        QCOMPARE(doc->RecentFiles().size(), 1);
    }

    // Save As to a place no file can be created in (a folder of the kernel's
    // process tables, a folder that is missing) fails at once with a message;
    // the chart keeps its state and nothing is added to the recent files.
    void saveAsWhereNoFileCanBeMadeFailsAtOnce_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("/proc") << QStringLiteral("/proc/nope.tlv");
        QTest::newRow("/proc/self") << QStringLiteral("/proc/self/nope.tlv");
        QTest::newRow("missing folder") << QStringLiteral("/nonexistent-folder/nope.tlv");
    }
    void saveAsWhereNoFileCanBeMadeFailsAtOnce() {
        QFETCH(QString, path);
        auto doc = ModifiedDoc();
        prompter_.files = {{path}};
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!doc->SaveAs());
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(prompter_.messages.size(), 1);
        QVERIFY2(prompter_.messages.first().contains(path), qPrintable(prompter_.messages.first()));
        QVERIFY(doc->IsModified());
        QVERIFY(doc->PathName().isEmpty());
        QVERIFY(doc->RecentFiles().isEmpty());
        QCOMPARE(doc->Title(), QStringLiteral("Jean Dupont"));
    }

    // The recent list keeps four real files, most recent first; a file that
    // cannot be read leaves it with a message.
    void recentFiles() {
        auto doc = ModifiedDoc();
        for (int i = 1; i <= 5; ++i) {
            prompter_.files = {{Path(QStringLiteral("r%1.tlv").arg(i))}};
            QVERIFY(doc->SaveAs());
        }
        QCOMPARE(doc->RecentFiles().size(), 4);
        QVERIFY(doc->RecentFiles().first().endsWith(QStringLiteral("r5.tlv")));
        QFile::remove(Path(QStringLiteral("r4.tlv")));
        QVERIFY(!doc->OpenFile(doc->RecentFiles().at(1)));
        QCOMPARE(prompter_.messages.size(), 1);
        QCOMPARE(doc->RecentFiles().size(), 3);
        QVERIFY(doc->PathName().endsWith(QStringLiteral("r5.tlv")));
    }

#ifdef TILVARA_CLI_PATH
    // Chart files, texts and CSV lines written from the window are the same
    // bytes tilvara-cli writes for the same chart.
    void outputsMatchTheCommandLine() {
        auto doc = ModifiedDoc();
        doc->SetChartStyle(kNorthIndian);
        prompter_.files = {
            {Path(QStringLiteral("w.tlv"))}, {Path(QStringLiteral("w.txt"))}, {Path(QStringLiteral("w.csv"))}};
        QVERIFY(doc->Save());
        QVERIFY(doc->ExportText());
        QVERIFY(doc->ExportCsv());
        QVERIFY(prompter_.log.contains(QStringLiteral("save:Jean Dupont.txt|Export Chart as Text (*.txt)")));
        QVERIFY(prompter_.log.contains(QStringLiteral("save:Jean Dupont.csv|Export Chart as CSV (*.csv)")));
        const QString birth = QStringLiteral(
            "--first-name Jean --last-name Dupont --place 'Paris, France' --date 1990-07-14 --time 12:05 "
            "--zone 1:00 --dst 1 --lon 2E20 --lat 48N51 --now 2026-01-15T10:30");
        const auto run = [&](const QString& args) {
            const QString command = QStringLiteral(TILVARA_CLI_PATH) + QStringLiteral(" ") + args;
            return std::system(command.toLocal8Bit().constData());
        };
        QCOMPARE(run(QStringLiteral("save ") + birth + QStringLiteral(" -o ") + Path(QStringLiteral("c.tlv"))), 0);
        QCOMPARE(run(QStringLiteral("report --style north ") + birth + QStringLiteral(" -o ") +
                     Path(QStringLiteral("c.txt"))),
                 0);
        QCOMPARE(run(QStringLiteral("csv ") + birth + QStringLiteral(" -o ") + Path(QStringLiteral("c.csv"))), 0);
        for (const char* ext : {"tlv", "txt", "csv"}) {
            const QByteArray window = ReadAll(Path(QStringLiteral("w.") + ext));
            QVERIFY2(!window.isEmpty(), ext);
            QCOMPARE(window, ReadAll(Path(QStringLiteral("c.") + ext)));
        }
    }

    // tilvara-cli render draws what the window draws, pixel for pixel.
    void renderEqualsTheWindow() {
        auto doc = ModifiedDoc();
        doc->SetChartStyle(kNorthIndian);
        doc->SetColorCharts(true);
        for (int mode : {1, 2, 5}) {
            doc->SetMode(mode);
            QImage window(600, 400, QImage::Format_ARGB32_Premultiplied);
            window.fill(Qt::white);
            {
                QPainter painter(&window);
                PaintSmallView(painter, doc->ViewInput(), 600, 400, false);
            }
            const QString png = Path(QStringLiteral("render%1.png").arg(mode));
            const QString command =
                QStringLiteral(TILVARA_CLI_PATH) +
                QStringLiteral(
                    " render --mode %1 --style north --color --size 600x400 "
                    "--first-name Jean --last-name Dupont --place 'Paris, France' --date 1990-07-14 "
                    "--time 12:05 --zone 1:00 --dst 1 --lon 2E20 --lat 48N51 --now 2026-01-15T10:30 -o ")
                    .arg(mode) +
                png;
            QCOMPARE(std::system(command.toLocal8Bit().constData()), 0);
            const QImage cli = QImage(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(cli.size(), window.size());
            QVERIFY2(cli == window, qPrintable(QStringLiteral("mode %1").arg(mode)));
        }
    }
#endif

    // Printing goes to a PDF as well as to a printer: one page.
    void printToPdf() {
        auto doc = ModifiedDoc();
        MainFrame frame(*doc);
        for (int mode : {1, 4}) {
            doc->SetMode(mode);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            const QString pdf = Path(QStringLiteral("print%1.pdf").arg(mode));
            printer.setOutputFileName(pdf);
            frame.View().Print(printer);
            const QByteArray bytes = ReadAll(pdf);
            QVERIFY(bytes.startsWith("%PDF"));
            QVERIFY(bytes.size() > 2000);
            const QString shots = qEnvironmentVariable("TILVARA_SHOTS");
            if (!shots.isEmpty()) QFile::copy(pdf, shots + QStringLiteral("/print%1.pdf").arg(mode));
        }
        const QString shots = qEnvironmentVariable("TILVARA_SHOTS");
        if (!shots.isEmpty()) {
            doc->SetMode(kModeChart);
            QPrinter printer;
            QPrintPreviewDialog preview(&printer, &frame);
            connect(&preview, &QPrintPreviewDialog::paintRequested, &frame,
                    [&frame](QPrinter* p) { frame.View().PaintPage(*p); });
            vantaro::FitPreviewToPage(preview);
            preview.show();
            QTest::qWait(200);
            preview.grab().save(shots + QStringLiteral("/preview.png"));
            // The window as the package's description shows it.
            frame.resize(1000, 720);
            frame.show();
            QTest::qWait(200);
            frame.grab().save(shots + QStringLiteral("/tilvara-window.png"));
        }
    }

    // An export that cannot be written says so.
    void exportFailureIsReported() {
        auto doc = ModifiedDoc();
        prompter_.files = {{QStringLiteral("/nonexistent/dir/x.txt")}};
        QVERIFY(!doc->ExportText());
        QCOMPARE(prompter_.messages.size(), 1);
        QVERIFY(prompter_.messages.first().startsWith(QStringLiteral("The text could not be written.")));
    }

    // The prasna location: stored in the settings and, while the prasna
    // chart is shown, the chart is cast again there.
    void prasnaLocationRecastsThePrasnaChart() {
        auto doc = NewDoc();
        PrasnaFields delhi;
        delhi.place = "Delhi";
        delhi.longitudeDegrees = 77;
        delhi.longitudeMinutes = 13;
        delhi.east = true;
        delhi.latitudeDegrees = 28;
        delhi.latitudeMinutes = 40;
        delhi.zoneHours = 5;
        delhi.zoneMinutes = 30;
        delhi.zoneEast = true;
        dialogs_.prasna = delhi;
        QVERIFY(doc->SetPrasnaLocation());
        QCOMPARE(doc->Chart().zone, -5.5);
        QCOMPARE(QString::fromStdString(doc->Chart().place), QStringLiteral("Delhi"));
        const SmallSettings read = ReadSmallSettings(ProgramSettings());
        QCOMPARE(read.prasna.zoneHours, -5);
        QCOMPARE(read.prasna.zoneMinutes, -30);
        ProgramSettings().beginGroup(QStringLiteral("Settings"));
        QCOMPARE(ProgramSettings().value(QStringLiteral("Prasna TZone")).toString(), QStringLiteral("05 30"));
        QCOMPARE(ProgramSettings().value(QStringLiteral("Prasna Long")).toString(), QStringLiteral("077 E 13"));
        ProgramSettings().endGroup();
    }

    // The first start's status-bar line, which names where the prasna chart
    // stands, goes once the user sets another location; a later message is
    // left alone, and a cancelled dialog changes nothing.
    void startMessageGoesWhenTheLocationChanges() {
        auto doc = NewDoc();
        MainFrame frame(*doc);
        const QString said = QStringLiteral("Prasna location Chennai, Tamil Nadu, from the computer's time zone");
        vantaro::ShowStartMessage(frame.statusBar(), said, doc.get(), &SmallDocument::prasnaLocationChanged);
        QCOMPARE(frame.statusBar()->currentMessage(), said);
        dialogs_.ok = false;
        QVERIFY(!doc->SetPrasnaLocation());
        QCOMPARE(frame.statusBar()->currentMessage(), said);
        dialogs_.ok = true;
        dialogs_.prasna = PrasnaFieldsOf(PrasnaLocation{});
        QVERIFY(doc->SetPrasnaLocation());
        QCOMPARE(frame.statusBar()->currentMessage(), QString());
        frame.statusBar()->showMessage(QStringLiteral("Saved"));
        QVERIFY(doc->SetPrasnaLocation());
        QCOMPARE(frame.statusBar()->currentMessage(), QStringLiteral("Saved"));
    }

    // A first start: no prasna location stored, so the place the computer's
    // time zone names stands in for it (nothing written); a zone that names
    // no place keeps the program's own and asks for one; a stored location
    // always wins.
    void firstStartPrasnaFromTheComputersZone_data() {
        QTest::addColumn<QString>("zoneId");
        QTest::addColumn<QString>("place");  // prefix; empty: the program's own location
        QTest::addColumn<int>("longitudeDegrees");
        QTest::addColumn<int>("zoneHours");
        QTest::addColumn<QString>("message");
        QTest::newRow("Paris") << "Europe/Paris"
                               << "Paris" << -2 << -1
                               << "Prasna location Paris, \u00CEle-de-France, from the computer's time zone \u2014 "
                                  "Chart > Set Prasna Location to change it";
        QTest::newRow("New York") << "America/New_York"
                                  << "New York City" << 74 << 5 << QString();
        QTest::newRow("Kolkata") << "Asia/Kolkata"
                                 << "Kolkata" << -88 << -5 << QString();
        QTest::newRow("Sydney") << "Australia/Sydney"
                                << "Sydney" << -151 << -10 << QString();
        // An old id of the time-zone database: the city of the zone it is a
        // link to, named as the heading names it.
        QTest::newRow("Asia/Calcutta") << "Asia/Calcutta"
                                       << "Kolkata" << -88 << -5
                                       << "Prasna location Kolkata, West Bengal, from the computer's time zone "
                                          "\u2014 Chart > Set Prasna Location to change it";
        QTest::newRow("US/Pacific") << "US/Pacific"
                                    << "Los Angeles" << 118 << 8 << QString();
        QTest::newRow("UTC") << "UTC" << QString() << 122 << 8
                             << "The computer's time zone (UTC) names no place: set the prasna location with Chart > "
                                "Set Prasna Location";
    }
    void firstStartPrasnaFromTheComputersZone() {
        QFETCH(QString, zoneId);
        QFETCH(QString, place);
        QFETCH(int, longitudeDegrees);
        QFETCH(int, zoneHours);
        QFETCH(QString, message);
        QSettings& s = ProgramSettings();
        s.clear();
        SmallSettings settings = ReadSmallSettings(s);
        QVERIFY(!settings.prasnaStored);
        constexpr int64_t kJanuary15At0630Ut = 1768458600;
        const std::string said = TakeSystemZonePrasna(settings, zoneId.toStdString(), kJanuary15At0630Ut,
                                                      VANTARO_PLACE_LIST);
        if (!message.isEmpty()) QCOMPARE(QString::fromStdString(said), message);
        QVERIFY(QString::fromStdString(settings.prasna.place).startsWith(place));
        QCOMPARE(settings.prasna.longitudeDegrees, longitudeDegrees);
        QCOMPARE(settings.prasna.zoneHours, zoneHours);
        // Nothing written: the next start follows a changed zone.
        QVERIFY(!ReadSmallSettings(s).prasnaStored);

        // The window's prasna chart stands there, cast for the moment of UT.
        auto doc = NewDoc();
        doc->SetPrasna(settings.prasna);
        doc->MakePrasnaChart();
        QCOMPARE(doc->Chart().longitude, settings.prasna.longitudeDegrees + settings.prasna.longitudeMinutes / 60.0);
    }

    void storedPrasnaLocationWins() {
        QSettings& s = ProgramSettings();
        s.clear();
        PrasnaLocation pune;
        pune.place = "Pune";
        pune.longitudeDegrees = -73;
        pune.longitudeMinutes = -51;
        pune.zoneHours = -5;
        pune.zoneMinutes = -30;
        WritePrasnaSettings(s, pune);
        const SmallSettings read = ReadSmallSettings(s);
        QVERIFY(read.prasnaStored);
        QCOMPARE(QString::fromStdString(read.prasna.place), QStringLiteral("Pune"));
        s.clear();
    }

    // The present moment of the window: UT on the prasna location's clock.
    void presentMomentOnThePrasnaLocationsClock() {
        constexpr int64_t kJanuary15At0630Ut = 1768458600;
        PrasnaLocation delhi;
        delhi.zoneHours = -5;
        delhi.zoneMinutes = -30;
        const LocalClock clock = PrasnaClockAt(delhi, kJanuary15At0630Ut);
        QCOMPARE(clock.hour, 12);
        QCOMPARE(clock.minute, 0);
    }

    // Settings: written values read back; values out of range and absent
    // ones read as their defaults.
    void settingsRoundTrip() {
        QSettings& s = ProgramSettings();
        s.clear();
        SmallSettings defaults = ReadSmallSettings(s);
        QCOMPARE(defaults.chartStyle, 0);
        QCOMPARE(defaults.colorCharts, false);
        QCOMPARE(defaults.prasna.longitudeDegrees, 122);
        QCOMPARE(defaults.prasna.longitudeMinutes, 3);
        QCOMPARE(defaults.prasna.latitudeDegrees, 37);
        QCOMPARE(defaults.prasna.latitudeMinutes, 54);
        QCOMPARE(defaults.prasna.zoneHours, 8);

        WriteDisplaySettings(s, kNorthIndian, true);
        QCOMPARE(ReadSmallSettings(s).chartStyle, 1);
        QVERIFY(ReadSmallSettings(s).colorCharts);
        WriteDisplaySettings(s, kSouthIndian, false);
        s.beginGroup(QStringLiteral("Settings"));
        QCOMPARE(s.value(QStringLiteral("Chart Style")).toInt(), 2);
        s.endGroup();
        QCOMPARE(ReadSmallSettings(s).chartStyle, 0);

        s.beginGroup(QStringLiteral("Settings"));
        s.setValue(QStringLiteral("Color Charts"), 7);
        s.setValue(QStringLiteral("Chart Style"), QStringLiteral("north"));
        s.setValue(QStringLiteral("Prasna Long"), QStringLiteral("999 E 99"));
        s.endGroup();
        const SmallSettings bad = ReadSmallSettings(s);
        QCOMPARE(bad.colorCharts, false);
        QCOMPARE(bad.chartStyle, 0);
        QCOMPARE(bad.prasna.longitudeDegrees, 122);

        // Madrid: west longitude, zone east of Greenwich.
        PrasnaLocation madrid;
        madrid.place = "Madrid";
        madrid.longitudeDegrees = 3;
        madrid.longitudeMinutes = 42;
        madrid.latitudeDegrees = 40;
        madrid.latitudeMinutes = 25;
        madrid.zoneHours = -1;
        madrid.zoneMinutes = 0;
        madrid.daylightHours = 1;
        madrid.daylightMinutes = 0;
        WritePrasnaSettings(s, madrid);
        const PrasnaLocation back = ReadSmallSettings(s).prasna;
        QCOMPARE(QString::fromStdString(back.place), QStringLiteral("Madrid"));
        QCOMPARE(back.longitudeDegrees, 3);
        QCOMPARE(back.zoneHours, -1);
        QCOMPARE(back.daylightHours, 1);

        WriteRecentFiles(s, {QStringLiteral("/a.tlv"), QStringLiteral("/b.tlv")});
        QCOMPARE(ReadRecentFiles(s), (QStringList{QStringLiteral("/a.tlv"), QStringLiteral("/b.tlv")}));
        s.clear();
    }

    // A refused value keeps the dialog open with its message and the focus
    // on the field.
    void chartDataDialogRefusesBadValues_data() {
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("hour 13") << int(kCtlHour) << QStringLiteral("13")
                                 << QStringLiteral("Hour is out of range: please enter a whole number from 1 to 12.");
        QTest::newRow("empty minutes") << int(kCtlMinute) << QString()
                                       << QStringLiteral(
                                              "Minute holds no number: please enter a whole number from 0 to 59.");
        QTest::newRow("31 June") << int(kCtlDay) << QStringLiteral("31")
                                 << QStringLiteral("June 1990 has only 30 days; please enter a day between 1 and 30.");
        QTest::newRow("year 1650") << int(kCtlYear) << QStringLiteral("1650")
                                   << QStringLiteral(
                                          "Year is out of range: please enter a whole number from 1700 to 2300.");
        QTest::newRow("empty year") << int(kCtlYear) << QString()
                                    << QStringLiteral(
                                           "Year holds no number: please enter a whole number from 1700 to 2300.");
        QTest::newRow("DST minutes") << int(kCtlDaylightMinutes) << QStringLiteral("30")
                                     << QStringLiteral(
                                            "Daylight saving is kept in whole hours; please enter 0 minutes.");
        QTest::newRow("latitude 91")
            << int(kCtlLatitudeDegrees) << QStringLiteral("91")
            << QStringLiteral("Latitude degrees is out of range: please enter a whole number from 0 to 89.");
        QTest::newRow("text in the longitude")
            << int(kCtlLongitudeDegrees) << QStringLiteral("abc")
            << QStringLiteral("Longitude degrees holds no number: please enter a whole number from 0 to 179.");
    }
    void chartDataDialogRefusesBadValues() {
        QFETCH(int, control);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ScriptedPrompter prompter;
        ChartDataFields f = tilvara::testing::ParisFields();
        f.monthIndex = 5;
        ChartDataDialog dialog(f, true, prompter);
        QVERIFY(vantaro::testing::ShowForTyping(dialog));
        auto* field = qobject_cast<vantaro::EntryField*>(ControlOf(dialog, control));
        QVERIFY(field != nullptr);
        QCOMPARE(field->accessibleName(), QString::fromStdString(ControlName(control)));
        // Typed key by key: what is typed stays as typed until OK.
        vantaro::testing::ClearField(field);
        vantaro::testing::TypeKeys(value);
        dialog.accept();
        QCOMPARE(prompter.messages, QStringList{message});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(field));
        vantaro::testing::TypeKeys(control == kCtlDay               ? QStringLiteral("30")
                                   : control == kCtlMinute          ? QStringLiteral("05")
                                   : control == kCtlHour            ? QStringLiteral("12")
                                   : control == kCtlYear            ? QStringLiteral("1990")
                                   : control == kCtlDaylightMinutes ? QStringLiteral("0")
                                                                    : QStringLiteral("48"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Typed key by key in each group of the birth-data dialog, with a Tab
    // pressed out of habit after a full field: the Tab right after the
    // field moved on by itself does nothing, so the digits that follow land
    // where the person meant them.  A full field before a West/East or
    // AM/PM pair moves on to the pair's checked button.
    void tabAfterAFullFieldDoesNothing_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("fields");  // what OK takes, in the order of `Brief`
        QTest::newRow("time 10 Tab 05") << int(kCtlHour) << "10\t05"
                                        << "10:05 PM, zone 1:00, 14/7/1990, 2:20 48:51";
        QTest::newRow("zone 05 Tab 30") << int(kCtlZoneHours) << "05\t30"
                                        << "12:05 PM, zone 5:30, 14/7/1990, 2:20 48:51";
        QTest::newRow("date 15 Tab 1991") << int(kCtlDay) << "15\t1991"
                                          << "12:05 PM, zone 1:00, 15/7/1991, 2:20 48:51";
        QTest::newRow("longitude 122 Tab 03") << int(kCtlLongitudeDegrees) << "122\t03"
                                              << "12:05 PM, zone 1:00, 14/7/1990, 122:03 48:51";
        QTest::newRow("latitude 37 Tab 54") << int(kCtlLatitudeDegrees) << "37\t54"
                                            << "12:05 PM, zone 1:00, 14/7/1990, 2:20 37:54";
    }
    void tabAfterAFullFieldDoesNothing() {
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(QString, fields);
        const auto brief = [](const ChartDataFields& f) {
            return QStringLiteral("%1:%2 %3, zone %4:%5, %6/%7/%8, %9:%10 %11:%12")
                .arg(f.hour)
                .arg(f.minute, 2, 10, QLatin1Char('0'))
                .arg(f.pm ? "PM" : "AM")
                .arg(f.zoneHours)
                .arg(f.zoneMinutes, 2, 10, QLatin1Char('0'))
                .arg(f.day)
                .arg(f.monthIndex + 1)
                .arg(f.year)
                .arg(f.longitudeDegrees)
                .arg(f.longitudeMinutes, 2, 10, QLatin1Char('0'))
                .arg(f.latitudeDegrees)
                .arg(f.latitudeMinutes, 2, 10, QLatin1Char('0'));
        };
        for (const bool withNames : {true, false}) {  // Chart Data, Set Transit Data
            ScriptedPrompter prompter;
            ChartDataDialog dialog(tilvara::testing::ParisFields(), withNames, prompter);
            QVERIFY(vantaro::testing::ShowForTyping(dialog));
            vantaro::testing::ClearField(ControlOf(dialog, start));
            vantaro::testing::TypeKeys(keys);
            dialog.accept();
            QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join("; ")));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(brief(dialog.Fields()), fields);
        }
    }

    void fullMinuteMovesToTheCheckedHalfOfTheDay() {
        for (const bool pm : {false, true}) {
            ScriptedPrompter prompter;
            ChartDataFields f = tilvara::testing::ParisFields();
            f.pm = pm;
            ChartDataDialog dialog(f, true, prompter);
            QVERIFY(vantaro::testing::ShowForTyping(dialog));
            vantaro::testing::ClearField(ControlOf(dialog, kCtlMinute));
            vantaro::testing::TypeKeys(QStringLiteral("45"));
            QCOMPARE(QApplication::focusWidget(), ControlOf(dialog, pm ? kCtlPm : kCtlAm));
            // The pair takes no typing: Tab leaves it at once, past the
            // other button.
            vantaro::testing::PressKey(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), ControlOf(dialog, kCtlZoneHours));
            // Shift+Tab from the zone hours comes back to the checked one.
            vantaro::testing::PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), ControlOf(dialog, pm ? kCtlPm : kCtlAm));
        }
    }

    // The dialog shows a chart's fields and gives them back; the place is
    // limited to 32 characters; the zone's side follows the longitude's
    // until it is chosen.
    void chartDataDialogFields() {
        ScriptedPrompter prompter;
        ChartDataFields f = tilvara::testing::ParisFields();
        f.east = false;
        f.zoneEast = false;
        ChartDataDialog dialog(f, true, prompter);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Chart Data"));
        QCOMPARE(qobject_cast<QLineEdit*>(ControlOf(dialog, kCtlPlace))->maxLength(), 32);
        QCOMPARE(qobject_cast<QComboBox*>(ControlOf(dialog, kCtlMonth))->count(), 12);
        auto* lonEast = qobject_cast<QRadioButton*>(ControlOf(dialog, kCtlEast));
        auto* zoneEast = qobject_cast<QRadioButton*>(ControlOf(dialog, kCtlZoneEast));
        auto* zoneWest = qobject_cast<QRadioButton*>(ControlOf(dialog, kCtlZoneWest));
        lonEast->setChecked(true);
        QVERIFY(zoneEast->isChecked());
        zoneWest->click();
        qobject_cast<QRadioButton*>(ControlOf(dialog, kCtlWest))->setChecked(true);
        lonEast->setChecked(true);
        QVERIFY(zoneWest->isChecked());
        const ChartDataFields back = dialog.Fields();
        QCOMPARE(back.hour, 12);
        QVERIFY(back.pm);
        QCOMPARE(back.monthIndex, 6);
        QVERIFY(back.east);
        QVERIFY(!back.zoneEast);
        QCOMPARE(back.firstName, std::string("Jean"));

        // Tab order follows the controls: hour, minutes, the checked one of
        // AM and PM (the pair is one stop), zone ...
        const int chain[] = {kCtlHour, kCtlMinute, kCtlPm, kCtlZoneHours, kCtlZoneMinutes};
        for (size_t i = 0; i + 1 < std::size(chain); ++i) {
            QWidget* next = ControlOf(dialog, chain[i])->nextInFocusChain();
            // Tab skips the inner line of an entry field (its focus goes to the field).
            while ((next->focusPolicy() & Qt::TabFocus) == 0 || next->focusProxy() != nullptr)
                next = next->nextInFocusChain();
            QCOMPARE(next, ControlOf(dialog, chain[i + 1]));
        }
        // Every field has a name a screen reader can say.
        QCOMPARE(vantaro::testing::UnnamedFields(dialog), QStringList{});
        QCOMPARE(vantaro::testing::UnnamedFields(PrasnaLocationDialog(PrasnaFields{}, prompter)), QStringList{});
        QCOMPARE(vantaro::testing::UnnamedFields(EphemerisDialog(EphemerisFields{}, prompter)), QStringList{});
        // The transit dialog has no names and no place.
        ChartDataDialog transit(f, false, prompter);
        QCOMPARE(transit.windowTitle(), QStringLiteral("Set Transit Data"));
        QVERIFY(ControlOf(transit, kCtlFirstName) == nullptr);
        QVERIFY(ControlOf(transit, kCtlPlace) == nullptr);
        QVERIFY(ControlOf(transit, kCtlHour) != nullptr);
        const QString shots = qEnvironmentVariable("TILVARA_SHOTS");
        if (!shots.isEmpty()) {
            dialog.grab().save(shots + QStringLiteral("/dialog-131.png"));
            transit.grab().save(shots + QStringLiteral("/dialog-139.png"));
            PrasnaLocationDialog prasna(PrasnaFields{}, prompter);
            prasna.grab().save(shots + QStringLiteral("/dialog-136.png"));
            EphemerisDialog ephem(EphemerisFields{}, prompter);
            ephem.grab().save(shots + QStringLiteral("/dialog-138.png"));
            AboutDialog about;
            about.grab().save(shots + QStringLiteral("/dialog-100.png"));
        }
    }

    void prasnaAndEphemerisDialogs() {
        ScriptedPrompter prompter;
        PrasnaFields p;
        p.longitudeDegrees = 122;
        p.daylightHours = 11;
        PrasnaLocationDialog prasna(p, prompter);
        QCOMPARE(prasna.windowTitle(), QStringLiteral("Set Location for Prasna"));
        QCOMPARE(qobject_cast<QLineEdit*>(ControlOf(prasna, kCtlPlace))->maxLength(), 30);
        qobject_cast<vantaro::EntryField*>(ControlOf(prasna, kCtlDaylightHours))->setText(QStringLiteral("12"));
        prasna.accept();
        QCOMPARE(prompter.messages,
                 QStringList{QStringLiteral(
                     "Daylight-saving hours is out of range: please enter a whole number from 0 to 11.")});
        QCOMPARE(prasna.result(), 0);

        EphemerisFields e;
        e.monthIndex = 1;
        e.day = 29;
        e.year = 2025;
        e.interval = EphemerisInterval::kMonthly;
        EphemerisDialog ephem(e, prompter);
        QCOMPARE(ephem.windowTitle(), QStringLiteral("Ephemeris"));
        QVERIFY(qobject_cast<QRadioButton*>(ControlOf(ephem, kCtlMonthly))->isChecked());
        ephem.accept();
        QCOMPARE(prompter.messages.last(),
                 QStringLiteral("February 2025 has only 28 days; please enter a day between 1 and 28."));
        qobject_cast<vantaro::EntryField*>(ControlOf(ephem, kCtlEphDay))->setText(QStringLiteral("28"));
        ephem.accept();
        QCOMPARE(ephem.result(), int(QDialog::Accepted));
        QCOMPARE(ephem.Fields().day, 28);
        QCOMPARE(ephem.Fields().interval, EphemerisInterval::kMonthly);

        AboutDialog about;
        // The version the package and --version say.
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("version"))->text(),
                 QStringLiteral("Version " VANTARO_VERSION));
    }

    // The menus carry the command numbers; the view commands set the mode
    // and the check marks; the title shows the chart and its modified mark.
    void menusAndCheckMarks() {
        auto doc = NewDoc();
        MainFrame frame(*doc);
        QCOMPARE(frame.windowTitle(), QStringLiteral("Prasna[*] - Tilvara"));
        QVERIFY(!frame.isWindowModified());
        for (const char* menu : {"File", "Chart", "View", "Help", "Pratyantar", "Color Charts"}) {
            QVERIFY2(frame.Menu(QString::fromLatin1(menu)) != nullptr, menu);
        }
        const int commands[] = {57600, 57601, 57603, 57604, 57606, 57607, 57609, 32779, 32780, 32781, 32787, 32788,
                                32776, 32777, 32778, 32782, 32783, 32799, 32774, 32775, 32801, 32802, 32784, 57664};
        for (int c : commands) QVERIFY2(frame.Action(c) != nullptr, qPrintable(QString::number(c)));
        for (int c = 32790; c <= 32798; ++c) QVERIFY(frame.Action(c) != nullptr);
        QCOMPARE(frame.Action(57600)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(frame.Action(32777)->text(), QStringLiteral("&Maha/Bukti"));
        QCOMPARE(frame.Action(32799)->text(), QStringLiteral("SA T&ranits"));

        QVERIFY(frame.Action(32776)->isChecked());
        frame.Run(32777);
        QCOMPARE(doc->ViewState().mode, int(kModeMahaBhukti));
        QVERIFY(frame.Action(32777)->isChecked());
        QVERIFY(!frame.Action(32776)->isChecked());
        frame.Run(32795);  // Rahu
        QCOMPARE(doc->ViewState().mode, int(kModePratyantar));
        QCOMPARE(doc->ViewState().lord, 5);
        QVERIFY(frame.Action(32795)->isChecked());
        QVERIFY(!frame.Action(32777)->isChecked());
        frame.Run(32774);
        QVERIFY(frame.Action(32774)->isChecked());
        QVERIFY(!frame.Action(32775)->isChecked());
        frame.Run(32802);
        QVERIFY(doc->ViewState().colorCharts);
        QVERIFY(frame.Action(32802)->isChecked() && !frame.Action(32801)->isChecked());

        // A cancelled ephemeris dialog leaves the mode and the marks.
        dialogs_.ok = false;
        frame.Run(32782);
        QCOMPARE(doc->ViewState().mode, int(kModePratyantar));
        QVERIFY(!frame.Action(32782)->isChecked());
        dialogs_.ok = true;
        dialogs_.ephemeris = EphemerisFields{0, 31, 2026, EphemerisInterval::kMonthly};
        frame.Run(32782);
        QCOMPARE(doc->ViewState().mode, int(kModeEphemeris));
        QCOMPARE(doc->ViewState().ephemerisStart.day, 31);
        QCOMPARE(doc->ViewState().interval, EphemerisInterval::kMonthly);
        dialogs_.chart = tilvara::testing::ParisFields();
        frame.Run(32799);
        QCOMPARE(doc->ViewState().mode, int(kModeTransits));
        QVERIFY(doc->ViewInput().transit != nullptr);

        dialogs_.chart = tilvara::testing::ParisFields();
        frame.Run(57600);
        QCOMPARE(frame.windowTitle(), QStringLiteral("Jean Dupont[*] - Tilvara"));
        QVERIFY(frame.isWindowModified());

        // Each mode draws something in the window.
        frame.resize(900, 640);
        for (int command : {32776, 32777, 32778, 32783, 32790}) {
            frame.Run(command);
            const QImage image = frame.View().grab().toImage();
            int dark = 0;
            for (int y = 0; y < image.height(); y += 2) {
                for (int x = 0; x < image.width(); x += 2) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
            QVERIFY2(dark > 200, qPrintable(QString::number(command)));
            const QString shots = qEnvironmentVariable("TILVARA_SHOTS");
            if (!shots.isEmpty()) frame.grab().save(shots + QStringLiteral("/window-%1.png").arg(command));
        }
    }

    void helpWindowShowsItsPage() {
        // F1 over the view opens the page of the view modes, from the
        // program's data folder.
        auto doc = NewDoc();
        MainFrame frame(*doc);
        frame.View().setFocus();
        frame.ShowHelpFor(&frame.View());
        QVERIFY(frame.Help() != nullptr);
        QVERIFY(frame.Help()->HasPages());
        QVERIFY(frame.Help()->CurrentTopic().startsWith(QStringLiteral("view-modes.html")));
        QVERIFY(!frame.Help()->Browser()->toPlainText().isEmpty());
        QCOMPARE(frame.Help()->windowTitle(), QStringLiteral("Tilvara Help"));
    }
};

int main(int argc, char** argv) {
    // Settings go to a scratch folder, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    TilvaraUiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tilvara_ui_test.moc"
