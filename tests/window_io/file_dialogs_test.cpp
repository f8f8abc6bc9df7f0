// The dialogs of the file commands, driven as a user drives them: the
// export options, the record pickers, the batch conversion on its worker
// thread, the form selection, and the image file rules.

#include <sys/stat.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/batch_convert_dialog.h"
#include "app/export_text_dialog.h"
#include "app/record_pickers.h"
#include "app/select_form_dialog.h"
#include "app/window_image.h"
#include "document/handheld_db.h"
#include "document/tlv_file.h"
#include "scripted_services.h"

using namespace vantaro;

namespace {

// Creates or truncates the file and writes the raw bytes; if the file cannot be opened, qFatal
// aborts the whole test run instead of letting a later check fail with a confusing result.
void WriteBytes(const QString& path, const std::vector<uint8_t>& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// Builds one valid chart for index i. Only the last name, the universal hours (6 plus i modulo 12)
// and the Julian day change with i, so the files in a folder differ from each other while every
// other field stays fixed.
TlvChart TlvFixture(int i) {
    TlvChart tlv;
    tlv.magic = "TLVR";
    tlv.formatNumber = 0.01;
    tlv.firstName = "Chart";
    tlv.lastName = std::to_string(i);
    tlv.place = "Pune";
    tlv.zoneHours = -5.5;
    tlv.universalHours = 6.0 + (i % 12) - tlv.zoneHours * 0;
    tlv.julianDay = 2440000 + i;
    tlv.longitudeDegrees = -73.85;
    tlv.latitudeDegrees = 18.52;
    return tlv;
}

// A folder of `count` readable .tlv files, one short one and one other file.
void MakeTlvFolder(const QString& folder, int count) {
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        // The four-digit, zero-padded index gives names chart0000.tlv, chart0001.tlv and so on, so
        // sorting by name follows the numeric order. The link test relies on these exact stems to
        // predict the .vto names.
        WriteBytes(QDir(folder).filePath(QStringLiteral("chart%1.tlv").arg(i, 4, 10, QLatin1Char('0'))),
                   SerializeTlvChart(TlvFixture(i)));
    }
    // The six-byte file is the unreadable case: it has the .tlv suffix, so it is counted, but it
    // must be refused. The .txt file must not be counted at all.
    WriteBytes(QDir(folder).filePath(QStringLiteral("broken.tlv")), {0x04, 0, 0, 0, 'T', 'L'});
    WriteBytes(QDir(folder).filePath(QStringLiteral("readme.txt")), {'h', 'i'});
}

// Returns a visible marker instead of an empty array when the file cannot be opened, so a missing
// file shows up plainly in a failed QCOMPARE.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return file.readAll();
}

}  // namespace

// Each private slot is run by QtTest as a separate test. A slot named X_data supplies the rows for
// X, and QFETCH reads one row at a time.
class FileDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // The opening state of the export dialog: the file name is the chart name given to
    // DefaultTextReportOptions plus ".txt", and the second-chart list has 22 entries, from "None"
    // at 0 to "Shripati" at 21, with Navamsha preselected.
    void exportDialogStartsWithTheChartsName() {
        testing::ScriptedPrompter prompts;
        ExportTextDialog dialog(DefaultTextReportOptions("Kestrel"), QStringLiteral("/srv/exports"), prompts);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Export Chart as Text"));
        QCOMPARE(dialog.FileNameEdit()->text(), QStringLiteral("Kestrel.txt"));
        QCOMPARE(dialog.SecondChartList()->count(), 22);
        QCOMPARE(dialog.SecondChartList()->currentText(), QStringLiteral("Navamsha"));
        QCOMPARE(dialog.SecondChartList()->itemText(0), QStringLiteral("None"));
        QCOMPARE(dialog.SecondChartList()->itemText(21), QStringLiteral("Shripati"));
        // Keyboard focus must start in the file name field, so typing replaces the name straight
        // away.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.FileNameEdit()));
        // By default only the chart information box is ticked; the loop checks that the other four
        // report boxes start cleared.
        QVERIFY(dialog.Box(kReportChartInfo)->isChecked());
        for (int flag : {kReportDashas, kReportNotes, kReportSaInfo, kReportIyerInfo}) {
            QVERIFY(!dialog.Box(flag)->isChecked());
        }
    }

    // Each row sets the field text, the second-chart index and the ticked boxes, then gives the
    // file name and flag mask that Options() must return. The masks show the weights: chart info
    // alone gives 2, all five boxes give 2+4+16+32+64 = 118, and Dashas with SA info gives 36.
    void exportDialogMapping_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("chart");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("flags");
        // An empty field does not give an empty name: Options() falls back to "Untitled.txt".
        QTest::newRow("empty name") << "" << 8 << QList<int>{kReportChartInfo} << "Untitled.txt" << 2;
        // Text after a newline is dropped, so "a.txt\nb.txt" gives "a.txt". Index 0 ("None")
        // passes through unchanged as secondChart 0.
        QTest::newRow("first line only") << "a.txt\nb.txt" << 0 << QList<int>{} << "a.txt" << 0;
        QTest::newRow("every box") << "/tmp/r.txt" << 21
                                   << QList<int>{kReportChartInfo, kReportDashas, kReportNotes, kReportSaInfo,
                                                 kReportIyerInfo}
                                   << "/tmp/r.txt" << 2 + 4 + 16 + 32 + 64;
        QTest::newRow("dashas and SA") << "x.txt" << 20 << QList<int>{kReportDashas, kReportSaInfo} << "x.txt" << 36;
    }
    void exportDialogMapping() {
        QFETCH(QString, field);
        QFETCH(int, chart);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, fileName);
        QFETCH(int, flags);
        testing::ScriptedPrompter prompts;
        ExportTextDialog dialog(DefaultTextReportOptions("Kestrel"), QStringLiteral("/srv/exports"), prompts);
        // The widgets are set directly, without showing the dialog, so this checks only how
        // Options() reads them and not how they are laid out.
        dialog.FileNameEdit()->setText(field);
        dialog.SecondChartList()->setCurrentIndex(chart);
        for (int flag : {kReportChartInfo, kReportDashas, kReportNotes, kReportSaInfo, kReportIyerInfo}) {
            dialog.Box(flag)->setChecked(ticked.contains(flag));
        }
        const TextReportOptions options = dialog.Options();
        QCOMPARE(QString::fromStdString(options.fileName), fileName);
        QCOMPARE(options.secondChart, chart);
        QCOMPARE(options.flags, flags);
        // Browsed() stays false because the name came from typing, not from the chooser.
        QVERIFY(!dialog.Browsed());
    }

    // The Browse button asks the scripted prompter for a save path. The test then checks what was
    // asked: the text filter, a preset made of the default folder plus the current name, and an
    // overwrite confirmation.
    void exportDialogBrowse() {
        testing::ScriptedPrompter prompts;
        ExportTextDialog dialog(DefaultTextReportOptions("Kestrel"), QStringLiteral("/srv/exports"), prompts);
        // prompts.files holds the answers the chooser will return, set before the click that uses
        // them. An entry with no path, as set further down, stands for a cancelled chooser.
        prompts.files = {{QStringLiteral("/tmp/chosen.txt")}};
        QTest::mouseClick(dialog.BrowseButton(), Qt::LeftButton);
        QCOMPARE(prompts.lastChoice().filters, std::string("Text Files (*.txt)"));
        QCOMPARE(prompts.lastChoice().preset, std::string("/srv/exports/Kestrel.txt"));
        QVERIFY(prompts.lastChoice().confirmOverwrite);
        QCOMPARE(dialog.FileNameEdit()->text(), QStringLiteral("/tmp/chosen.txt"));
        // Browsed() is true only while the field still holds the chosen path. Editing the field
        // afterwards clears it, because the overwrite question was asked about the old name.
        QVERIFY(dialog.Browsed());
        // Typing after Browse: the chooser's question no longer covers the name.
        dialog.FileNameEdit()->setText(QStringLiteral("/tmp/other.txt"));
        QVERIFY(!dialog.Browsed());
        // A cancelled chooser keeps the field.
        prompts.files = {{}};
        QTest::mouseClick(dialog.BrowseButton(), Qt::LeftButton);
        QCOMPARE(dialog.FileNameEdit()->text(), QStringLiteral("/tmp/other.txt"));
    }

    // Three fixed-width records ending in CRLF. The picker lists the name column with its trailing
    // padding, up to where the date begins, and selects row 0 at the start.
    void quickPicker() {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("three.qck"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "Heron                  JAN 05, 199012:15:00 AM EST+05:00075W00'00 40N45'00 New York\r\n"
            "Plover                 SEP 21, 197503:40:00 PM IST-05:30077E13'00 28N40'00 Delhi\r\n"
            "Avocet                 MAR 02, 196107:00:00 AM GMT+00:00000W10'00 51N30'00 London\r\n");
        file.close();
        testing::ScriptedPrompter prompts;
        {
            QuickChartPicker picker(path, prompts);
            QVERIFY(picker.Load());
            QCOMPARE(picker.windowTitle(), QStringLiteral("Quick"));
            QCOMPARE(picker.List()->count(), 3);
            QCOMPARE(picker.List()->item(1)->text(), QStringLiteral("Plover                 "));
            QCOMPARE(picker.List()->currentRow(), 0);
            picker.show();
            QVERIFY(QTest::qWaitForWindowExposed(&picker));
            // Return on the list accepts the dialog with the selected row, here the first one.
            QTest::keyClick(picker.List(), Qt::Key_Return);
            QCOMPARE(picker.result(), int(QDialog::Accepted));
            QCOMPARE(picker.ChosenRow(), 0);
        }
        {
            QuickChartPicker picker(path, prompts);
            QVERIFY(picker.Load());
            picker.show();
            QVERIFY(QTest::qWaitForWindowExposed(&picker));
            QListWidget* list = picker.List();
            const QRect row = list->visualItemRect(list->item(2));
            // A single click selects row 2 first. The double click then accepts with that row.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
            QCOMPARE(picker.result(), int(QDialog::Accepted));
            QCOMPARE(picker.ChosenRow(), 2);
        }
        {
            const QString missing = QDir(dir.path()).filePath(QStringLiteral("none.qck"));
            QuickChartPicker picker(missing, prompts);
            // Pick() on a missing path returns false and reports the path through the prompter
            // rather than showing an empty list.
            QVERIFY(!picker.Pick());
            QCOMPARE(prompts.messages.value(0), QStringLiteral("Couldn't open:\n,") + missing);
        }
    }

    // Two handheld records that differ only in name are serialized into a database file. The
    // picker lists "first last" names and converts the chosen record into a chart.
    void handheldPicker() {
        QTemporaryDir dir;
        HandheldChart a;
        a.firstName = "Ada";
        a.lastName = "Lark";
        a.hour = 3;
        a.minute = 30;
        a.afternoon = true;
        a.zoneHours = 5;
        a.zoneMinutes = 30;
        a.east = true;
        a.longitudeDegrees = 77;
        a.longitudeMinutes = 13;
        a.latitudeDegrees = 28;
        a.latitudeMinutes = 40;
        a.month = 8;
        a.day = 15;
        a.year = 1947;
        HandheldChart b = a;
        b.firstName = "Bo";
        b.lastName = "Finch";
        const QString path = QDir(dir.path()).filePath(QStringLiteral("RoventaDB_pdb.pdb"));
        WriteBytes(path, SerializeHandheldDatabase({a, b}));
        testing::ScriptedPrompter prompts;
        RoventaChartPicker picker(path, prompts);
        QVERIFY(picker.Load());
        QCOMPARE(picker.windowTitle(), QStringLiteral("Roventa Charts"));
        QCOMPARE(picker.List()->count(), 2);
        QCOMPARE(picker.List()->item(1)->text(), QStringLiteral("Bo Finch"));
        QCOMPARE(picker.List()->currentRow(), 0);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        picker.List()->setCurrentRow(1);
        QTest::keyClick(picker.List(), Qt::Key_Enter);
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(picker.Chart().name), QStringLiteral("Bo Finch"));
        // With afternoon set, hour 3 becomes 15. The zone of 5 h 30 min east becomes 5*60+30 = 330
        // minutes, stored as -330 because east offsets are negative in zoneOffset.
        QCOMPARE(picker.Chart().hour, 15);
        QCOMPARE(picker.Chart().zoneOffset, -330);

        // 201 records announced: refused, nothing listed.
        std::vector<uint8_t> bytes = SerializeHandheldDatabase({a});
        // The serialized single record is patched so the header announces more records than the
        // picker accepts. The two bytes set here are where that count lies in the database layout.
        bytes[76] = 0;
        bytes[77] = 201;
        WriteBytes(path, bytes);
        RoventaChartPicker refused(path, prompts);
        QVERIFY(!refused.Pick());
        // value(0) gives the first message, or an empty string if none was shown, so the check
        // still fails cleanly when nothing was reported.
        QCOMPARE(prompts.messages.value(0), QStringLiteral("Not A Roventa Database"));
    }

    void batchConversion() {
        QTemporaryDir dir;
        const QString source = QDir(dir.path()).filePath(QStringLiteral("tlv"));
        const QString target = QDir(dir.path()).filePath(QStringLiteral("vto"));
        const QString cliTarget = QDir(dir.path()).filePath(QStringLiteral("cli"));
        // The source holds five good charts, the broken .tlv and readme.txt. The target starts
        // empty, and a third folder receives the command-line output for comparison.
        MakeTlvFolder(source, 5);
        QDir().mkpath(target);
        QDir().mkpath(cliTarget);
        testing::ScriptedPrompter prompts;
        BatchConvertDialog dialog(BatchFolders{source, target}, prompts);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tilvara Batch Convert"));
        QSignalSpy progress(&dialog, &BatchConvertDialog::progressed);
        QSignalSpy ended(&dialog, &BatchConvertDialog::conversionEnded);
        QTest::mouseClick(dialog.GoButton(), Qt::LeftButton);
        // While the worker runs, Go and the source field are disabled, so a second run cannot
        // start and the folders cannot change mid-run. Both come back when conversionEnded fires,
        // and the dialog stays open.
        QVERIFY(!dialog.GoButton()->isEnabled());
        QVERIFY(!dialog.SourceEdit()->isEnabled());
        QVERIFY(ended.wait(20000));
        QVERIFY(dialog.GoButton()->isEnabled());
        QVERIFY(dialog.isVisible());
        int steps = 0;
        // Only progressed signals with a positive first argument count as steps. One step is
        // expected for each of the five converted charts.
        for (const QList<QVariant>& signal : progress) steps += signal.at(0).toInt() > 0 ? 1 : 0;
        QCOMPARE(steps, 5);
        // The maximum is 6 because all six .tlv files are counted and readme.txt is not. The bar
        // ends at 5 because the broken file adds no step.
        QCOMPARE(dialog.Progress()->maximum(), 6);
        QCOMPARE(dialog.Progress()->value(), 5);
        // The broken file is reported, then the summary.
        QCOMPARE(prompts.messages.size(), 2);
        QVERIFY2(prompts.messages[0].contains(QStringLiteral("broken.tlv")), qPrintable(prompts.messages[0]));
        QCOMPARE(prompts.messages[1], QStringLiteral("5 of 6 Tilvara files converted.\n"
                                                     "1 refused (unreadable, or the chart file could not be written).\n"
                                                     "0 skipped (could not be opened)."));

        // The same files as the command line writes.
        QProcess cli;
        // VANTARO_CLI is a path supplied at build time. Converting the same source with the
        // command-line tool must give the same file names and byte-identical files, so the dialog
        // and the tool share one output format.
        cli.start(QStringLiteral(VANTARO_CLI), {QStringLiteral("convert-tlv"), source, cliTarget});
        QVERIFY(cli.waitForFinished(60000));
        const QStringList written = QDir(target).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written, QDir(cliTarget).entryList(QDir::Files, QDir::Name));
        QCOMPARE(written.size(), 5);
        for (const QString& name : written) {
            QCOMPARE(Bytes(QDir(target).filePath(name)), Bytes(QDir(cliTarget).filePath(name)));
        }
        // Enter closes the dialog, keeping the folders.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Folders().source, source);
    }

    void batchCancelStopsTheRun() {
        QTemporaryDir dir;
        const QString source = QDir(dir.path()).filePath(QStringLiteral("tlv"));
        const QString target = QDir(dir.path()).filePath(QStringLiteral("vto"));
        // 400 files keep the worker busy long enough for the Cancel click to arrive mid-run.
        MakeTlvFolder(source, 400);
        QDir().mkpath(target);
        testing::ScriptedPrompter prompts;
        BatchConvertDialog dialog(BatchFolders{source, target}, prompts);
        dialog.show();
        QSignalSpy ended(&dialog, &BatchConvertDialog::conversionEnded);
        QTest::mouseClick(dialog.GoButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
        QVERIFY(dialog.isVisible());  // it closes once the worker has stopped
        QVERIFY(ended.wait(20000));
        // conversionEnded carries a TlvBatchResult. After a cancel, stopped is set and converted
        // is below 400.
        const auto result = ended.at(0).at(0).value<TlvBatchResult>();
        QVERIFY(result.stopped);
        QVERIFY(result.converted < 400);
        // The number of files in the target equals the converted count, so a stopped run leaves no
        // extra or partial output.
        QCOMPARE(QDir(target).entryList(QDir::Files).size(), result.converted);
        // After the worker ends, the dialog closes as rejected and its last message mentions the
        // stop.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(prompts.messages.last().contains(QStringLiteral("stopped")));
    }

    // The window destroyed mid-conversion (the program closing): the run
    // stops, the dialog waits for it, and the folder holds whole chart files
    // only, no more of them coming.
    void batchDestroyedMidRunStopsAndWaits() {
        QTemporaryDir dir;
        const QString source = QDir(dir.path()).filePath(QStringLiteral("tlv"));
        const QString target = QDir(dir.path()).filePath(QStringLiteral("vto"));
        // 2000 files make it very likely that the worker is still writing when the dialog is
        // deleted. The dialog is never shown, since only the worker's behaviour matters here.
        MakeTlvFolder(source, 2000);
        QDir().mkpath(target);
        testing::ScriptedPrompter prompts;
        auto* dialog = new BatchConvertDialog(BatchFolders{source, target}, prompts);
        QSignalSpy progress(dialog, &BatchConvertDialog::progressed);
        QTest::mouseClick(dialog->GoButton(), Qt::LeftButton);
        // The first progressed signal shows the worker has counted the files and started, so the
        // deletion happens mid-run.
        QVERIFY(progress.wait(20000));  // the files are counted
        // Deleting the dialog must stop the worker and block until it has finished. Otherwise
        // files would keep appearing after this line returns.
        delete dialog;
        // Hidden and System are included so that leftover temporary or partial files are also
        // listed. Every entry must be a finished .vto.
        const QStringList written = QDir(target).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QVERIFY(written.size() < 2000);
        for (const QString& name : written) QVERIFY2(name.endsWith(QLatin1String(".vto")), qPrintable(name));
        // After 100 ms of event processing the listing must not have changed, which shows that
        // nothing was still writing after the deletion.
        QTest::qWait(100);
        QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden | QDir::System), written);
        QVERIFY(prompts.messages.isEmpty());  // nothing shown for a window that is gone
    }

    // A link in the Vantaro folder and a pipe among the Tilvara files: the
    // link's chart is refused and named, the file it points to is untouched,
    // the pipe is skipped, and the run ends with its summary.
    void batchRefusesLinksAndSkipsPipes() {
        QTemporaryDir dir;
        const QString source = QDir(dir.path()).filePath(QStringLiteral("tlv"));
        const QString target = QDir(dir.path()).filePath(QStringLiteral("vto"));
        MakeTlvFolder(source, 2);
        QDir().mkpath(target);
        // mkfifo makes a named pipe with a .tlv name. Opening a FIFO to read it waits for a
        // writer, so the converter must skip it rather than block on it.
        QVERIFY(::mkfifo(QFile::encodeName(QDir(source).filePath(QStringLiteral("pipe.tlv"))).constData(), 0600) == 0);
        const QString outside = QDir(dir.path()).filePath(QStringLiteral("outside.txt"));
        WriteBytes(outside, {'k', 'e', 'e', 'p'});
        // chart0000.vto already exists as a symlink to a file outside the target. The converter
        // must refuse to write through it, so outside.txt keeps "keep" and the link stays a link.
        QVERIFY(QFile::link(outside, QDir(target).filePath(QStringLiteral("chart0000.vto"))));
        testing::ScriptedPrompter prompts;
        BatchConvertDialog dialog(BatchFolders{source, target}, prompts);
        QSignalSpy ended(&dialog, &BatchConvertDialog::conversionEnded);
        QTest::mouseClick(dialog.GoButton(), Qt::LeftButton);
        QVERIFY(ended.wait(20000));
        QCOMPARE(Bytes(outside), QByteArray("keep"));
        QVERIFY(QFileInfo(QDir(target).filePath(QStringLiteral("chart0000.vto"))).isSymLink());
        QVERIFY(QFileInfo::exists(QDir(target).filePath(QStringLiteral("chart0001.vto"))));
        QCOMPARE(prompts.messages.size(), 3);  // the broken file, the refused link, the summary
        QVERIFY2(prompts.messages[1].contains(QStringLiteral("chart0000.vto")), qPrintable(prompts.messages[1]));
        // Four .tlv files are counted: two charts, the broken file and the pipe. chart0001 is
        // converted. The broken file and the linked chart0000 are refused, and the pipe is
        // skipped.
        QCOMPARE(prompts.messages[2], QStringLiteral("1 of 4 Tilvara files converted.\n"
                                                     "2 refused (unreadable, or the chart file could not be written).\n"
                                                     "1 skipped (could not be opened)."));
    }

    // A missing source or target folder produces exactly one message, and conversionEnded still
    // fires, so the dialog never waits on a run that never started.
    void batchMessages_data() {
        QTest::addColumn<bool>("withSource");
        QTest::addColumn<bool>("withTarget");
        QTest::addColumn<QString>("message");
        QTest::newRow("no source") << false << true << "No Tilvara Folder Selected";
        QTest::newRow("no target") << true << false << "No Destination Folder";
    }
    void batchMessages() {
        QFETCH(bool, withSource);
        QFETCH(bool, withTarget);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // When both folders are given they are the same directory, but each row leaves one of them
        // empty, so the run never gets that far.
        MakeTlvFolder(dir.path(), 1);
        testing::ScriptedPrompter prompts;
        BatchConvertDialog dialog(
            BatchFolders{withSource ? dir.path() : QString(), withTarget ? dir.path() : QString()}, prompts);
        QSignalSpy ended(&dialog, &BatchConvertDialog::conversionEnded);
        QTest::mouseClick(dialog.GoButton(), Qt::LeftButton);
        QVERIFY(ended.wait(20000));
        QCOMPARE(prompts.messages, QStringList{message});
    }

    void batchBrowse() {
        testing::ScriptedPrompter prompts;
        // The dialog opens with "/old" as source and no target, and Browse replaces a field only
        // when the chooser returns a path.
        BatchConvertDialog dialog(BatchFolders{QStringLiteral("/old"), QString()}, prompts);
        prompts.files = {{QStringLiteral("/new/tlv")}};
        QTest::mouseClick(dialog.SourceBrowse(), Qt::LeftButton);
        QCOMPARE(dialog.SourceEdit()->text(), QStringLiteral("/new/tlv"));
        prompts.files = {{}};
        QTest::mouseClick(dialog.TargetBrowse(), Qt::LeftButton);
        // The cancelled target chooser leaves the field as it was, here empty.
        QCOMPARE(dialog.TargetEdit()->text(), QString());
    }

    void selectForm() {
        // The starting choice sets the default button (form 113) and the notes box (ticked).
        SelectFormDialog dialog(PrintFormChoice{113, true});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Form"));
        const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
        // 24 form buttons (ids 100 to 123), 13 dasha system buttons (130 to 142) and Cancel make
        // 38. The & in "&Yogas" is Qt's marker for the keyboard mnemonic.
        QCOMPARE(buttons.size(), 38);  // twenty-four forms, the thirteen dasha system pages and Cancel
        for (int form = 100; form <= 123; ++form) QVERIFY(dialog.FormButton(form) != nullptr);
        QCOMPARE(dialog.FormButton(121)->text(), QStringLiteral("&Yogas"));
        for (int form = 130; form <= 142; ++form) QVERIFY(dialog.FormButton(form) != nullptr);
        QCOMPARE(dialog.FormButton(131)->text(), QStringLiteral("Yogini"));
        QCOMPARE(dialog.FormButton(142)->text(), QStringLiteral("Narayana"));
        QVERIFY(dialog.FormButton(113)->isDefault());
        QVERIFY(dialog.IncludeNotes()->isChecked());
        QCOMPARE(dialog.FormButton(105)->text(), QStringLiteral("Sun"));
        dialog.IncludeNotes()->setChecked(false);
        // Clicking a form button accepts the dialog at once with that form, taking the notes box
        // as it stands at the click.
        QTest::mouseClick(dialog.FormButton(105), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Choice().form, 105);
        QVERIFY(!dialog.Choice().includeNotes);

        // A dasha system page can also be the starting choice and becomes the default button.
        SelectFormDialog systems(PrintFormChoice{131, false});
        QVERIFY(systems.FormButton(131)->isDefault());
        QTest::mouseClick(systems.FormButton(132), Qt::LeftButton);
        QCOMPARE(systems.Choice().form, 132);
    }

    // The filter index picks the extension: 0 bmp, 1 jpg, 2 gif, 3 png. A typed known image
    // extension wins in any case, jpeg included. Any other extension is kept with the filter's
    // extension added after it.
    void imageFileNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bmp filter") << "/t/a" << 0 << "/t/a.bmp";
        QTest::newRow("jpeg filter") << "/t/a" << 1 << "/t/a.jpg";
        QTest::newRow("gif filter") << "/t/a" << 2 << "/t/a.gif";
        QTest::newRow("png filter") << "/t/a" << 3 << "/t/a.png";
        QTest::newRow("typed jpg wins over bmp") << "/t/a.jpg" << 0 << "/t/a.jpg";
        QTest::newRow("typed PNG, any case") << "/t/a.PNG" << 1 << "/t/a.PNG";
        QTest::newRow("typed jpeg") << "/t/a.jpeg" << 3 << "/t/a.jpeg";
        QTest::newRow("other extension kept, filter's added") << "/t/chart.v2" << 3 << "/t/chart.v2.png";
        // A trailing dot does not double up: "/t/a." with the gif filter becomes "/t/a.gif", not
        // "/t/a..gif".
        QTest::newRow("trailing dot") << "/t/a." << 2 << "/t/a.gif";
    }
    void imageFileNames() {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, expected);
        QCOMPARE(ImageFileName(typed, filter), expected);
    }

    void gifKeepsTheColours() {
        // An odd-sized white image crossed by one red row and one blue column uses only three
        // colours, so a palette-based GIF can hold it exactly.
        QImage image(37, 23, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int x = 0; x < 37; ++x) image.setPixel(x, 5, qRgb(200, 0, 0));
        for (int y = 0; y < 23; ++y) image.setPixel(9, y, qRgb(0, 0, 160));
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        // WriteGif must return an empty string for this image. The bytes are then decoded with
        // Qt's own GIF reader and must match the source pixel for pixel.
        QCOMPARE(WriteGif(image, buffer), QString());
        const QImage read = QImage::fromData(buffer.data(), "GIF").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(read, image);
    }
};

// QTEST_MAIN provides main(), creates the QApplication the widgets need, and runs every private
// slot of the class.
QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
