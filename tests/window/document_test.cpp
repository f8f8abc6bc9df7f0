// The chart document's commands with scripted answers: new charts, the
// prasna chart, the save prompt, opening and saving, the display commands
// and the settings written at exit.

#include <QSignalSpy>
#include <QtTest>

#include "casting/transit_chart.h"
#include "document/chart_files.h"
#include "document/tlv_codec.h"
#include "document/tlv_file.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "test_support.h"

using namespace vantaro;
using testing::Kestrel;
using testing::ScriptedChartData;
using testing::ScriptedPrompter;
using testing::WriteKestrel;

namespace {

// Each test gets its own settings folder, so store writes never reach another test. The document
// is built over the store, the scripted prompter and a fixed clock, and the scripted editor is
// attached so New and Edit Chart Data answer from the script. Member order matters: store,
// prompter and chartData are declared before doc, so they exist when doc's initializer takes them.
struct Fixture {
    testing::SettingsFolder folder;
    SettingsStore store{folder.ConfigFile()};
    ScriptedPrompter prompter;
    ScriptedChartData chartData;
    // FixedNow pins the present moment, which is why the prasna chart's year 2026 and hour 10 can
    // be compared exactly below.
    ChartDocument doc{store, prompter, testing::FixedNow()};
    Fixture() { doc.SetChartDataEditor(&chartData); }
};

}  // namespace

class DocumentTest : public QObject {
    Q_OBJECT

private slots:
    // The first New of a session casts the prasna chart with no dialog, so the editor's call count
    // stays 0; only a later New goes to the chart data editor.
    void firstNewIsThePrasnaChartThenTheDialog() {
        Fixture f;
        QSignalSpy loaded(&f.doc, &ChartDocument::chartLoaded);
        QVERIFY(f.doc.NewDocument());
        QCOMPARE(f.chartData.calls, 0);
        QCOMPARE(QString::fromStdString(f.doc.Chart().name), QStringLiteral("Prasna"));
        // A new chart's notes start with the heading line, ended by CR LF.
        QCOMPARE(QString::fromStdString(f.doc.Chart().notes), QStringLiteral("Chart Notes:\r\n"));
        QCOMPARE(f.doc.Chart().year, 2026);
        QCOMPARE(f.doc.Chart().hour, 10);
        QVERIFY(f.doc.IsModified());
        QVERIFY(f.doc.FilePath().isEmpty());
        QCOMPARE(loaded.count(), 1);

        // The second New asks to save the prasna chart, then opens the
        // chart data dialog preset for a new chart.
        f.prompter.answers = {Answer::kDiscard};
        f.chartData.confirm = true;
        // The answer carries Kestrel's data with the name cleared, to reach the empty-name case.
        f.chartData.answer = Kestrel();
        f.chartData.answer.name.clear();
        QVERIFY(f.doc.NewDocument());
        // The editor is asked once, and its request is preset from the fixed clock (year 2026),
        // not from the answer.
        QCOMPARE(f.chartData.calls, 1);
        QVERIFY(f.chartData.lastRequest.newChart);
        QCOMPARE(QString::fromStdString(f.chartData.lastRequest.birth.name), QStringLiteral("Untitled"));
        QCOMPARE(f.chartData.lastRequest.birth.year, 2026);
        // Confirmed with an empty name: "Untitled", with fresh notes.
        QCOMPARE(f.doc.Title(), QStringLiteral("Untitled"));
        QCOMPARE(QString::fromStdString(f.doc.Chart().name), QStringLiteral("Untitled"));
        QCOMPARE(QString::fromStdString(f.doc.Chart().notes), QStringLiteral("Chart Notes:\r\n"));
        // Year 1947 comes from the confirmed answer, so the dialog's data replaced the preset.
        QCOMPARE(f.doc.Chart().year, 1947);
        QVERIFY(f.doc.IsModified());
        // A chart with no file of its own never enters the recent list.
        QVERIFY(f.doc.RecentFiles().isEmpty());
    }

    void cancelledNewLeavesTheDocumentAsItWas() {
        Fixture f;
        const QString path = WriteKestrel(f.folder.Path());
        QVERIFY(f.doc.OpenFile(path));
        QVERIFY(f.doc.NewDocument());  // the first New: prasna, no question (the file was not modified)
        // The prasna chart from the first New is modified, so reopening the file asks to save it;
        // Discard is scripted.
        f.prompter.answers = {Answer::kDiscard};
        QVERIFY(f.doc.OpenFile(path));
        const ChartRecord before = f.doc.Chart();
        // An unconfirmed editor makes NewDocument return false, and the file path, the clear
        // modified flag and the positions stay those of the opened file.
        f.chartData.confirm = false;
        QVERIFY(!f.doc.NewDocument());
        QCOMPARE(f.chartData.calls, 1);
        // The document keeps the absolute path, so it is compared with the absolute form of the
        // path written.
        QCOMPARE(f.doc.FilePath(), QFileInfo(path).absoluteFilePath());
        QVERIFY(!f.doc.IsModified());
        QCOMPARE(f.doc.Chart().positionSeconds, before.positionSeconds);
        QCOMPARE(QString::fromStdString(f.doc.Chart().name), QStringLiteral("Kestrel"));
    }

    // One row for each command that can drop the current chart; each must stop at the save
    // question.
    void cancelAtTheSavePromptEndsTheCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Current Prasna") << "prasna";
        QTest::newRow("New") << "new";
        QTest::newRow("Open") << "open";
        QTest::newRow("recent file") << "recent";
    }

    void cancelAtTheSavePromptEndsTheCommand() {
        QFETCH(QString, command);
        Fixture f;
        const QString path = WriteKestrel(f.folder.Path());
        QVERIFY(f.doc.OpenFile(path));
        // Notes typed in the pane mark the document modified; the pane's LF is held as CR LF in
        // the chart, as the check below shows.
        f.doc.SetNotesFromPane(QStringLiteral("Chart Notes:\ntyped but not saved"));
        QVERIFY(f.doc.IsModified());
        // Only Cancel is scripted, and the questions list must hold exactly one question.
        f.prompter.answers = {Answer::kCancel};
        // done starts true, so a row whose command matched no branch fails the check below.
        bool done = true;
        if (command == "prasna") done = f.doc.CurrentPrasna();
        if (command == "new") done = f.doc.NewDocument();
        if (command == "open") done = f.doc.Open();
        if (command == "recent") done = f.doc.OpenFile(path);
        QVERIFY(!done);
        QCOMPARE(f.prompter.questions, QStringList{QStringLiteral("Save changes to Kestrel?")});
        QCOMPARE(QString::fromStdString(f.doc.Chart().notes), QStringLiteral("Chart Notes:\r\ntyped but not saved"));
        QVERIFY(f.doc.IsModified());
    }

    void failedSaveAtThePromptEndsTheCommand() {
        Fixture f;
        QVERIFY(f.doc.NewDocument());  // prasna, modified, no file
        f.prompter.answers = {Answer::kSave};
        // The save dialog is answered with a path in a folder that does not exist, so writing
        // fails; the failure is one message naming the path, and the command stops with the chart
        // still modified.
        f.prompter.files = {{QStringLiteral("/nonexistent-folder/x/prasna.vto")}};
        QVERIFY(!f.doc.CurrentPrasna());
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY(f.prompter.messages[0].contains(QStringLiteral("/nonexistent-folder/x/prasna.vto")));
        QVERIFY(f.doc.IsModified());
    }

    void openFailureKeepsTheChartAndDropsTheRecentEntry() {
        Fixture f;
        const QString path = WriteKestrel(f.folder.Path());
        QVERIFY(f.doc.OpenFile(path));
        QCOMPARE(f.doc.RecentFiles(), QStringList{QFileInfo(path).absoluteFilePath()});
        // The file is damaged behind the program's back.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Truncating and writing a short fragment leaves a file that no longer reads as a chart.
        file.write("\x04VTOS\x03");
        file.close();
        f.doc.SetNotesFromPane(QStringLiteral("edited"));
        f.prompter.answers = {Answer::kDiscard};
        // The same absolute path is opened again, as a recent-file entry would open it.
        QVERIFY(!f.doc.OpenFile(QFileInfo(path).absoluteFilePath()));
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY(f.prompter.messages[0].contains(QStringLiteral("kestrel.vto")));
        // The refused open leaves the edited notes and the modified flag untouched.
        QCOMPARE(QString::fromStdString(f.doc.Chart().notes), QStringLiteral("edited"));
        QVERIFY(f.doc.IsModified());
        QVERIFY(f.doc.RecentFiles().isEmpty());
        // The dropped entry is gone from the settings file too, read back by a second store over
        // the same config file.
        QVERIFY(SettingsStore(f.folder.ConfigFile()).RecentFiles().isEmpty());
    }

    void saveWithoutAFileProposesTheNameAsAFileName() {
        Fixture f;
        f.chartData.confirm = true;
        f.chartData.answer = Kestrel();
        // The name holds a slash and a tab; the proposed file name turns each into an underscore,
        // giving A_B_C.vto, while the title keeps the name as typed.
        f.chartData.answer.name = "A/B\tC";
        QVERIFY(f.doc.NewDocument());  // prasna
        f.prompter.answers = {Answer::kDiscard};
        QVERIFY(f.doc.NewDocument());  // the dialog
        const QString target = QDir(f.folder.Path()).filePath(QStringLiteral("saved.vto"));
        f.prompter.files = {{target}};
        QVERIFY(f.doc.Save());
        // The preset is the path the save dialog was opened with.
        QVERIFY(QString::fromStdString(f.prompter.lastChoice().preset).endsWith(QStringLiteral("/A_B_C.vto")));
        QCOMPARE(f.doc.Title(), QStringLiteral("A/B\tC"));
        QCOMPARE(f.doc.FilePath(), target);
        QVERIFY(!f.doc.IsModified());
        QCOMPARE(f.doc.RecentFiles(), QStringList{target});
        // Saved notes come back with their line ends as CR LF.
        f.doc.SetNotesFromPane(QStringLiteral("one\ntwo"));
        QVERIFY(f.doc.Save());
        ChartRecord reread;
        // Reading the file back outside the document checks what was written: CR LF on disk, LF in
        // the pane.
        QVERIFY(OpenVtoChart(target.toStdString(), testing::FixedNow(), reread).ok());
        QCOMPARE(QString::fromStdString(reread.notes), QStringLiteral("one\r\ntwo"));
        QCOMPARE(f.doc.NotesForPane(), QStringLiteral("one\ntwo"));
    }

    void editingTheChartDataKeepsTheFileAndTheNotes() {
        Fixture f;
        const QString path = WriteKestrel(f.folder.Path());
        QVERIFY(f.doc.OpenFile(path));
        QSignalSpy loaded(&f.doc, &ChartDocument::chartLoaded);
        f.chartData.confirm = true;
        f.chartData.answer = Kestrel();
        f.chartData.answer.name = "Kestrel II";
        f.chartData.answer.notes = "ignored";
        f.chartData.answer.hour = 6;
        // On an opened file the request is not a new chart and is preset with the file's chart,
        // named Kestrel.
        QVERIFY(f.doc.EditChartData());
        QVERIFY(!f.chartData.lastRequest.newChart);
        QCOMPARE(QString::fromStdString(f.chartData.lastRequest.birth.name), QStringLiteral("Kestrel"));
        QCOMPARE(f.doc.FilePath(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(f.doc.Title(), QStringLiteral("Kestrel II"));
        // The answer's notes are ignored; the chart keeps the notes it had before the edit.
        QCOMPARE(QString::fromStdString(f.doc.Chart().notes), QString::fromStdString(Kestrel().notes));
        QCOMPARE(loaded.count(), 0);  // the notes pane keeps what is typed in it
        QVERIFY(f.doc.IsModified());
    }

    void displayCommands() {
        Fixture f;
        QVERIFY(f.doc.NewDocument());
        const bool modified = f.doc.IsModified();
        QSignalSpy changed(&f.doc, &ChartDocument::displayChanged);
        // 156 is the view shown after New, so selecting it again emits no displayChanged.
        f.doc.SelectView(156);  // already shown: nothing
        QCOMPARE(changed.count(), 0);
        f.doc.SelectView(261);
        QCOMPARE(f.doc.Display().currentView, 261);
        // An unknown view falls back to 156, the chart page.
        f.doc.SelectView(999);  // no such page: the chart page
        QCOMPARE(f.doc.Display().currentView, 156);
        // The bhukti sequence entry sets level 4 with the sequence flag; choosing level 2 clears
        // the flag.
        f.doc.SelectDashaLevel(kBhuktiSequenceList);
        QCOMPARE(f.doc.Display().dashaLevel, 4);
        QVERIFY(f.doc.Display().bhuktiSequence);
        f.doc.SelectDashaLevel(2);
        QCOMPARE(f.doc.Display().dashaLevel, 2);
        QVERIFY(!f.doc.Display().bhuktiSequence);
        changed.clear();
        // Selecting the level already chosen emits nothing.
        f.doc.SelectDashaLevel(2);
        QCOMPARE(changed.count(), 0);
        // 23 is refused and the index reads 8; 22 is accepted, so 22 is the highest index taken.
        f.doc.SelectDivisional(23);  // out of range
        QCOMPARE(f.doc.Display().divisionalIndex, 8);
        f.doc.SelectDivisional(22);
        QCOMPARE(f.doc.Display().divisionalIndex, 22);
        f.doc.SelectChartStyle(3);
        f.doc.ToggleColorCharts();
        f.doc.ToggleContemporaryDashas();
        QCOMPARE(f.doc.IsModified(), modified);  // display commands do not touch the chart
        // The settings are read back after these two calls; the stored view is 156, left by the
        // fallback above.
        f.doc.SaveWindowsState();
        f.doc.WriteExitSettings();

        const VantaroSettings stored = SettingsStore(f.folder.ConfigFile()).Read();
        QCOMPARE(stored.curState.view, 156);
        QCOMPARE(stored.curState.divisional, 22);
        QCOMPARE(stored.curState.dashaLevel, 2);
        QCOMPARE(stored.chartStyle, 3);
        QVERIFY(stored.colorCharts);
        QVERIFY(stored.contemporaryDashas);
    }

    void restoredBhuktiSequenceAndUnknownView() {
        testing::SettingsFolder folder;
        {
            SettingsStore store(folder.ConfigFile());
            // View 157, divisional 3 and level 4 are written before any document exists, and Sync
            // puts them in the file so the next store can read them.
            store.WriteBlock(setting::kCurState.key, CurStateBlock(CurState{157, 3, 4}));
            store.Sync();
        }
        SettingsStore store(folder.ConfigFile());
        ScriptedPrompter prompter;
        ChartDocument doc(store, prompter, testing::FixedNow());
        // The document built over that file restores level 4 as the bhukti sequence.
        QCOMPARE(doc.Display().currentView, 157);
        QCOMPARE(doc.Display().divisionalIndex, 3);
        QCOMPARE(doc.Display().dashaLevel, 4);
        QVERIFY(doc.Display().bhuktiSequence);
    }

    void preferencesRecomputeAndAreWritten() {
        Fixture f;
        QVERIFY(f.doc.OpenFile(WriteKestrel(f.folder.Path())));
        const ChartRecord before = f.doc.Chart();
        QSignalSpy changed(&f.doc, &ChartDocument::chartChanged);
        PreferencesValues values = f.doc.Preferences();
        // This store starts with ayanamsha 1.
        QCOMPARE(values.chart.ayanamsha, 1);
        values.chart.ayanamsha = 4;  // Raman
        values.colors[3] = Rgb{1, 2, 3};
        values.chart.language = kLanguageSanskrit;
        // Applying emits chartChanged once and recasts with the new ayanamsha; the modified flag
        // stays clear because the values go to the store, not the chart.
        f.doc.ApplyPreferences(values);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.doc.Chart().ayanamsha, 4);
        QVERIFY(f.doc.Chart().positionSeconds[1] != before.positionSeconds[1]);
        QCOMPARE(f.doc.Preferences(), values);
        QVERIFY(!f.doc.IsModified());  // the chart file holds no settings
        const VantaroSettings stored = SettingsStore(f.folder.ConfigFile()).Read();
        QCOMPARE(stored.chart.ayanamsha, 4);
        // Sanskrit is stored as the number 2.
        QCOMPARE(stored.chart.language, 2);
        QCOMPARE(int(stored.colors[3].blue), 3);
        // The report document carries the colors applied above.
        QCOMPARE(int(f.doc.MakeReportDocument().display.colors[3].green), 2);
    }

    // The preferences that the computation reads travel in the chart record
    // itself: after OK, and in a document started later from the same store.
    void chartSettingsReachTheComputation() {
        Fixture f;
        QVERIFY(f.doc.OpenFile(WriteKestrel(f.folder.Path())));
        const ChartRecord lahiri = f.doc.Chart();
        PreferencesValues values = f.doc.Preferences();
        values.chart.ayanamsha = kCustomAyanamsha;
        values.chart.ayanamshaOffset = 85886;  // Lahiri's value at J2000.0
        values.chart.dashaYear = kDashaYear360;
        values.chart.parivrittiHora = true;
        values.chart.iyerDivisionals = true;
        f.doc.ApplyPreferences(values);

        // A second document over the same store, as a later start would be, must read the applied
        // values when it opens the file.
        ChartDocument later{f.store, f.prompter, testing::FixedNow()};
        later.SetChartDataEditor(&f.chartData);
        QVERIFY(later.OpenFile(WriteKestrel(f.folder.Path())));

        for (const ChartRecord* chart : {&f.doc.Chart(), &later.Chart()}) {
            QCOMPARE(chart->ayanamshaOffset, 85886);
            // The positions equal those cast before the change, so the custom offset reproduces
            // the earlier ayanamsha, while the 360-day year moves the dasha start.
            QCOMPARE(chart->positionSeconds, lahiri.positionSeconds);
            QCOMPARE(chart->dashaYear, kDashaYear360);
            QVERIFY(chart->parivrittiHora && chart->iyerDivisionals);
            QVERIFY(chart->dashaStart != lahiri.dashaStart);  // a 360-day cycle starts elsewhere
        }
    }

    void changeTransitsRecastsOnlyTheTransitChart() {
        Fixture f;
        QVERIFY(f.doc.OpenFile(WriteKestrel(f.folder.Path())));
        const ChartRecord before = f.doc.Chart();
        // 12 * 3600 + 30 * 60 + 15 is 45015 seconds, 12:30:15; the transit moment reports year
        // 2000 and second 15.
        f.doc.ChangeTransits(CivilDate{1, 1, 2000}, 12 * 3600 + 30 * 60 + 15);
        QCOMPARE(f.doc.Chart().positionSeconds, before.positionSeconds);
        QCOMPARE(f.doc.Chart().dashaStart, before.dashaStart);
        QVERIFY(f.doc.Chart().transitPositions != before.transitPositions);
        ChartRecord expected = before;
        // The expected transit chart is computed straight from the same record and moment, so the
        // document's recast must match it while the natal positions and dasha start stay.
        ComputeTransitChart(expected, 1, 1, 2000, 12 * 3600 + 30 * 60 + 15);
        QCOMPARE(f.doc.Chart().transitPositions, expected.transitPositions);
        QCOMPARE(f.doc.Chart().transitSaStatus, expected.transitSaStatus);
        QCOMPARE(f.doc.TransitMoment().year, 2000);
        QCOMPARE(f.doc.TransitMoment().second, 15);
        // The hour mode reaches the settings file only when the exit settings are written.
        f.doc.SetHourMode24(false);
        f.doc.WriteExitSettings();
        QCOMPARE(SettingsStore(f.folder.ConfigFile()).Read().hourMode24, false);
    }

    // The smaller program's chart, named on the command line or chosen in
    // File > Open, opens as File > Import takes it: a new, unsaved chart of
    // its birth data; a damaged one gives the import's message.  The mark at
    // its start decides, whatever the name.
    void smallerProgramsChartOpensAsImported() {
        Fixture f;
        // A chart in the smaller program's format, serialized to bytes that are written under two
        // names.
        TlvChart tlv;
        tlv.magic = "TLVR";
        tlv.formatNumber = 0.01;
        tlv.firstName = "Jean";
        tlv.lastName = "Dupont";
        tlv.place = "Paris, France";
        tlv.universalHours = 11.0 + 5.0 / 60.0;  // 12:05 at one hour east
        tlv.zoneHours = -1.0;
        tlv.julianDay = 2448087;  // 14 July 1990
        tlv.longitudeDegrees = -(2.0 + 20.0 / 60.0);
        tlv.latitudeDegrees = 48.0 + 51.0 / 60.0;
        const std::vector<uint8_t> bytes = SerializeTlvChart(tlv);
        // The path is returned even when the file cannot be opened; then the checks that follow
        // fail.
        const auto write = [&](const QString& name, std::span<const uint8_t> content) {
            QString path = QDir(f.folder.Path()).filePath(name);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(reinterpret_cast<const char*>(content.data()), static_cast<qint64>(content.size()));
            }
            return path;
        };
        const QString tlvPath = write(QStringLiteral("Jean Dupont.tlv"), bytes);
        // Importing the .tlv file directly gives the reference values for place, coordinates and
        // zone.
        const FileResult<BirthData> imported = ImportTlvFile(tlvPath.toStdString());
        QVERIFY(imported.ok());
        // The same bytes are opened as .tlv and under a .vto name, and both must import, because
        // the mark at the start decides.
        for (const QString& path : {tlvPath, write(QStringLiteral("renamed.vto"), bytes)}) {
            Fixture g;
            QVERIFY(g.doc.OpenStartupFile(path));
            QVERIFY2(g.prompter.messages.isEmpty(), qPrintable(g.prompter.messages.join("; ")));
            QCOMPARE(g.doc.Title(), QStringLiteral("Jean Dupont"));
            const ChartRecord& chart = g.doc.Chart();
            QCOMPARE(chart.place, imported.value.place);
            QCOMPARE(chart.year, 1990);
            QCOMPARE(chart.month, 7);
            QCOMPARE(chart.day, 14);
            // 11:05 UT at a zone of -1 hours reads 12:05, so hour 12 and minute 5.
            QCOMPARE(chart.hour, 12);
            QCOMPARE(chart.minute, 5);
            QCOMPARE(chart.longitude, imported.value.longitude);
            QCOMPARE(chart.latitude, imported.value.latitude);
            QCOMPARE(chart.zoneOffset, imported.value.zoneOffset);
            // Imported, not opened: no file of its own, to be saved as a chart.
            QVERIFY(g.doc.FilePath().isEmpty());
            QVERIFY(g.doc.IsModified());
            QVERIFY(g.doc.RecentFiles().isEmpty());
        }
        // A damaged one: the import's message, the chart as it was.
        const QString damaged = write(QStringLiteral("damaged.tlv"), std::span<const uint8_t>(bytes).first(40));
        const FileResult<BirthData> refused = ImportTlvFile(damaged.toStdString());
        QVERIFY(!refused.ok());
        f.prompter.answers = {Answer::kDiscard};
        const std::string before = f.doc.Chart().name;
        QVERIFY(!f.doc.OpenFile(damaged));
        // The message shown is exactly the import's status text, and the chart's name is
        // unchanged.
        QCOMPARE(f.prompter.messages, QStringList{QString::fromStdString(refused.status.Text())});
        QCOMPARE(f.doc.Chart().name, before);
    }

    void startupFileThenFirstNewIsPrasna() {
        Fixture f;
        const QString path = WriteKestrel(f.folder.Path());
        // A chart opened at start does not use up the first New, which is still the prasna chart
        // with no dialog.
        QVERIFY(f.doc.OpenStartupFile(path));
        QCOMPARE(f.doc.Title(), QStringLiteral("Kestrel"));
        QVERIFY(f.doc.NewDocument());
        QCOMPARE(f.chartData.calls, 0);
        QCOMPARE(f.doc.Title(), QStringLiteral("Prasna"));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(DocumentTest)
#include "document_test.moc"
