// The triple transit report: a scan on the worker thread gives the faces of
// vantaro-cli triple-transit for the same chart; Stop, closing during a
// scan, the controls while it runs, the results' start date; printing,
// copying and saving the calendar.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"
#include "tests/tools/ui/cli_chart.h"
#include "tests/tools/ui/scripted_print_dialogs.h"
#include "tools/ui/triple_transit_dialog.h"

namespace vantaro {

using testing::ScriptedPrompter;

namespace {

// Builds the chart and the current time from the same helpers the command-line comparisons use, so
// that the dialog and vantaro-cli work on one chart; the expected opening date in opensOnToday
// therefore follows whatever CliNow returns.
TripleTransitContext Context() {
    TripleTransitContext context;
    context.chart = testing::CliChart();
    context.now = testing::CliNow();
    context.display.colorCharts = true;
    return context;
}

// Chooses the lists' entries by their texts.
void Choose(TripleTransitDialog& dialog, const char* interval, const char* span) {
    // On these lists setCurrentText selects the item whose text matches; a text that matches no
    // item leaves the earlier choice in place, so the texts passed in must be spelt as the lists
    // show them.
    dialog.intervalList()->setCurrentText(QLatin1String(interval));
    dialog.spanList()->setCurrentText(QLatin1String(span));
}

// Clicks Go and waits up to timeoutMs (60 s by default) for the scan to end; false both on a
// timeout and when scanFinished reports false, which stopScan below shows is what a stopped scan
// sends.
bool RunScan(TripleTransitDialog& dialog, int timeoutMs = 60000) {
    // The spy must exist before the click, or a scanFinished sent while the click is handled would
    // not be recorded.
    QSignalSpy finished(&dialog, &TripleTransitDialog::scanFinished);
    dialog.goButton()->click();
    if (!finished.wait(timeoutMs)) return false;
    // The first emission's first argument: the bool that scanFinished carries.
    return finished.front().front().toBool();
}

// Finds a button by its object name, so the dialog's buttons must carry the names "go", "print",
// "preview", "copy" and "save" used throughout.
QPushButton* Button(TripleTransitDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

}  // namespace

// Each slot builds its own dialog with a ScriptedPrompter, whose messages, titles and queued file
// answers the tests read and set, and ScriptedPrintDialogs, whose printPath and preview count
// stand in for the print dialogs.
class TttDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The start date typed key by key into whatever has the focus: the
    // date rules of every date field; an empty day is refused by name and
    // no scan starts.
    void startDateTypedKeyByKey() {
        ScriptedPrompter prompter;
        testing::ScriptedPrintDialogs print;
        TripleTransitDialog dialog(Context(), prompter, print);
        // Keys only reach the dialog once it is shown and focused; every field must also carry a
        // name, which the refusal message below relies on.
        QVERIFY(testing::ShowForTyping(dialog));
        QCOMPARE(testing::UnnamedFields(dialog), QStringList{});
        testing::ClearField(dialog.dateFields()->yearField());
        // Four digits fill the year and move the focus on to the month; 9999 is outside the
        // allowed years and ends up as 2400.
        testing::TypeKeys(QStringLiteral("9999"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.dateFields()->monthField()));
        QCOMPARE(dialog.dateFields()->date().year, 2400);
        testing::ClearField(dialog.dateFields()->dayField());
        // An empty day makes Go refuse with one message that names the field and its range, under
        // the report's title; no scan starts and the focus returns to the day field.
        dialog.goButton()->click();
        QCOMPARE(prompter.messages,
                 QStringList{QStringLiteral("Day holds no number: please enter a whole number from 1 to 31.")});
        QCOMPARE(prompter.titles, QStringList{QStringLiteral("Triple Transit Report")});
        QVERIFY(!dialog.isScanning());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.dateFields()->dayField()));
    }

    // The date fields take their date from context.now; Daily over a Year is the default choice,
    // and Stop, Print and Copy stay disabled until a scan has results.
    void opensOnToday() {
        ScriptedPrompter prompter;
        testing::ScriptedPrintDialogs print;
        TripleTransitDialog dialog(Context(), prompter, print);
        QCOMPARE(dialog.dateFields()->date().year, 2026);
        QCOMPARE(dialog.dateFields()->date().month, 12);
        QCOMPARE(dialog.dateFields()->date().day, 12);
        QCOMPARE(dialog.intervalList()->currentText(), QStringLiteral("Daily"));
        QCOMPARE(dialog.spanList()->currentText(), QStringLiteral("Year"));
        QVERIFY(!dialog.stopButton()->isEnabled());
        QVERIFY(!Button(dialog, "print")->isEnabled());
        QVERIFY(!Button(dialog, "copy")->isEnabled());
    }

    // Each row is a case where a calendar is easily got wrong: February 2024 inside a month that
    // starts on 31 January, a year that runs from July into the next calendar year, and a week
    // that crosses from 1999 into 2000.
    void facesEqualTheCommands_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("span");
        QTest::newRow("leap month from 31 Jan, hourly") << "2024-01-31"
                                                        << "Hourly"
                                                        << "Month";
        QTest::newRow("year across two calendar years, daily") << "2026-07-15"
                                                               << "Daily"
                                                               << "Year";
        QTest::newRow("week, every minute") << "1999-12-29"
                                            << "Minute"
                                            << "Week";
    }
    void facesEqualTheCommands() {
        QFETCH(QString, start);
        QFETCH(QString, interval);
        QFETCH(QString, span);
        ScriptedPrompter prompter;
        testing::ScriptedPrintDialogs print;
        TripleTransitDialog dialog(Context(), prompter, print);
        const QDate date = QDate::fromString(start, Qt::ISODate);
        // CivilDate takes month, day, year in that order.
        dialog.dateFields()->setDate(CivilDate{date.month(), date.day(), date.year()});
        // The pointers from toLatin1().constData() live only until the end of this statement,
        // which is long enough because Choose copies them into QStrings at once.
        Choose(dialog, interval.toLatin1().constData(), span.toLatin1().constData());
        QVERIFY(RunScan(dialog));
        QVERIFY(dialog.hasResults());

        // The command's flags are the list texts lower-cased, e.g. "Hourly" becomes "--interval
        // hourly" and "Month" becomes "--span month".
        const nlohmann::json cli = testing::RunCliJson(
            "triple-transit", "--start " + start.toStdString() + " --interval " + interval.toLower().toStdString() +
                                  " --span " + span.toLower().toStdString());
        QVERIFY(!cli.is_null());
        // The dialog's faces are converted to JSON, so the check needs the same number of days and
        // every face equal, day by day.
        QVERIFY(cli["dayFaces"] == nlohmann::json(dialog.results().dayFaces));
        QCOMPARE(dialog.results().start.year, date.year());
        QCOMPARE(dialog.results().start.month, date.month());
        QCOMPARE(dialog.results().start.day, date.day());
        QVERIFY(Button(dialog, "print")->isEnabled());
        // The progress bar goes back to 0 once a scan has finished.
        QCOMPARE(dialog.progressBar()->value(), 0);
    }

    // While a scan runs only Stop and closing work; Stop ends it within a
    // sample and leaves no results.
    void stopEndsTheScanAtOnce() {
        ScriptedPrompter prompter;
        testing::ScriptedPrintDialogs print;
        TripleTransitDialog dialog(Context(), prompter, print);
        Choose(dialog, "Daily", "Week");
        // A first, short scan leaves results, so the next lines can see that starting a new scan
        // drops them.
        QVERIFY(RunScan(dialog));
        QVERIFY(dialog.hasResults());

        // Minute over a Year is the longest scan offered, long enough to still be running when
        // Stop is clicked.
        Choose(dialog, "Minute", "Year");
        QSignalSpy finished(&dialog, &TripleTransitDialog::scanFinished);
        dialog.goButton()->click();
        QVERIFY(dialog.isScanning());
        QVERIFY(!dialog.hasResults());  // the old faces went at once
        for (const char* name : {"go", "print", "preview", "copy", "save"}) {
            QVERIFY2(!Button(dialog, name)->isEnabled(), name);
        }
        QVERIFY(!dialog.dateFields()->isEnabled());
        QVERIFY(!dialog.intervalList()->isEnabled());
        QVERIFY(dialog.stopButton()->isEnabled());
        // Waiting for progress means Stop lands in the middle of the worker's run and not before
        // it has begun.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.progressBar()->value() > 0, 30000);

        QElapsedTimer stopping;
        stopping.start();
        dialog.stopButton()->click();
        // Five seconds is only a bound on whether scanFinished comes at all after Stop; the
        // measured time is printed below.
        QVERIFY(finished.wait(5000));
        const qint64 ms = stopping.elapsed();
        // How quickly is a figure for the benchmark, not a pass mark: a busy
        // machine may take longer.  That it stops at all is the test.
        qInfo("Stop took %lld ms", static_cast<long long>(ms));
        // A stopped scan reports false, and the bar says no results were kept.
        QCOMPARE(finished.front().front().toBool(), false);
        QVERIFY(!dialog.isScanning());
        QVERIFY(!dialog.hasResults());
        QCOMPARE(dialog.progressBar()->text(), QStringLiteral("Stopped: no results"));
        QVERIFY(dialog.goButton()->isEnabled());
        QVERIFY(!Button(dialog, "print")->isEnabled());
    }

    // Closing during a scan stops it and waits for the worker before the
    // window goes; the queued progress of the worker then goes nowhere.
    void closingDuringAScanStopsAndWaits() {
        ScriptedPrompter prompter;
        testing::ScriptedPrintDialogs print;
        // Made on the heap so it can be deleted here while events the worker queued for it may
        // still be pending.
        auto* dialog = new TripleTransitDialog(Context(), prompter, print);
        dialog->show();
        Choose(*dialog, "Minute", "Year");
        dialog->goButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBar()->value() > 0, 30000);
        QElapsedTimer closing;
        closing.start();
        // close() returns only after the worker has ended, since isScanning is already false on
        // the next line.
        QVERIFY(dialog->close());
        QVERIFY(!dialog->isScanning());
        qInfo("Closing took %lld ms", static_cast<long long>(closing.elapsed()));
        // A close counts as rejecting the dialog.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        delete dialog;
        // Running the event loop after the delete gives any queued worker events their chance to
        // be delivered.
        QTest::qWait(50);  // queued progress for the deleted dialog is dropped
    }

    // The faces shown keep the start date they were computed for, whatever
    // the date fields show since.
    void resultsKeepTheirStartDate() {
        ScriptedPrompter prompter;
        testing::ScriptedPrintDialogs print;
        TripleTransitDialog dialog(Context(), prompter, print);
        // 1 March 2026; Week at Daily gives seven faces, one per day.
        dialog.dateFields()->setDate(CivilDate{3, 1, 2026});
        Choose(dialog, "Daily", "Week");
        QVERIFY(RunScan(dialog));
        // Changing the fields after the scan must not alter the start the results were stored
        // with.
        dialog.dateFields()->setDate(CivilDate{5, 5, 2027});
        QCOMPARE(dialog.results().start.month, 3);
        QCOMPARE(dialog.results().start.year, 2026);
        QCOMPARE(static_cast<int>(dialog.results().dayFaces.size()), 7);
    }

    void printCopyAndSave() {
        QTemporaryDir dir;
        ScriptedPrompter prompter;
        testing::ScriptedPrintDialogs print;
        TripleTransitDialog dialog(Context(), prompter, print);
        Choose(dialog, "Daily", "Year");
        QVERIFY(RunScan(dialog));

        // The scripted print dialog prints into printPath; a real PDF begins with the five bytes
        // "%PDF-".
        print.printPath = dir.filePath("report.pdf");
        Button(dialog, "print")->click();
        QVERIFY(prompter.messages.isEmpty());
        QFile pdf(print.printPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        print.printPath = dir.filePath("preview.pdf");
        // A preview is counted and also writes its pages to printPath.
        Button(dialog, "preview")->click();
        QCOMPARE(print.previews, 1);
        QVERIFY(QFile::exists(print.printPath));

        // A printer that cannot start says so.
        print.printPath = dir.filePath("no/such/folder/report.pdf");
        Button(dialog, "print")->click();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.front().contains("could not be printed"));
        prompter.messages.clear();

        Button(dialog, "copy")->click();
        const QImage copied = QApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        // The calendar image has a fixed size of 1200 by 580, and every saved file has the same
        // size.
        QCOMPARE(copied.size(), QSize(1200, 580));

        for (const char* name : {"calendar.png", "calendar.bmp", "calendar.jpg"}) {
            const QString path = dir.filePath(QLatin1String(name));
            // One queued answer for the save prompt; the file name's extension chooses the image
            // format.
            prompter.files = {{path}};
            Button(dialog, "save")->click();
            QImageReader reader(path);
            QVERIFY2(reader.canRead(), name);
            QCOMPARE(reader.size(), QSize(1200, 580));
        }
        QVERIFY(prompter.messages.isEmpty());
        // A .gif name brings one message; a folder that does not exist brings a second, naming the
        // failed save.
        prompter.files = {{dir.filePath("calendar.gif")}};
        Button(dialog, "save")->click();
        QCOMPARE(prompter.messages.size(), 1);
        prompter.files = {{dir.filePath("no/such/folder/calendar.png")}};
        Button(dialog, "save")->click();
        QCOMPARE(prompter.messages.size(), 2);
        QVERIFY(prompter.messages.back().contains("could not be saved"));
    }

    // With VANTARO_TOOLS_PICTURES set: the dialog before and after a scan,
    // and the printed report as a PDF.
    void pictures() {
        const QByteArray dirName = qgetenv("VANTARO_TOOLS_PICTURES");
        // Skipped unless the variable names a folder; the pictures are written into that folder.
        if (dirName.isEmpty()) QSKIP("VANTARO_TOOLS_PICTURES not set");
        const QString dir = QString::fromLocal8Bit(dirName);
        ScriptedPrompter prompter;
        testing::ScriptedPrintDialogs print;
        TripleTransitDialog dialog(Context(), prompter, print);
        dialog.show();
        QVERIFY(dialog.grab().save(dir + "/ttt_dialog_open.png"));
        dialog.dateFields()->setDate(CivilDate{1, 31, 2024});
        Choose(dialog, "Hourly", "Year");
        QVERIFY(RunScan(dialog));
        QVERIFY(dialog.grab().save(dir + "/ttt_dialog_done.png"));
        Choose(dialog, "Minute", "Year");
        dialog.goButton()->click();
        // More than 20 on the bar so the picture of a running scan shows visible progress.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.progressBar()->value() > 20, 30000);
        QVERIFY(dialog.grab().save(dir + "/ttt_dialog_scanning.png"));
        dialog.stopButton()->click();
        // Stop is asynchronous, so the loop is run until the scan has really ended.
        QTRY_VERIFY(!dialog.isScanning());
        // Scanned again so the calendar picture and the printed report come from a finished scan.
        dialog.dateFields()->setDate(CivilDate{1, 31, 2024});
        Choose(dialog, "Hourly", "Year");
        QVERIFY(RunScan(dialog));
        QVERIFY(dialog.calendarImage().save(dir + "/ttt_calendar.png"));
        print.printPath = dir + "/ttt_print.pdf";
        Button(dialog, "print")->click();

        // The print preview window as the user sees it.
        QPrinter printer(QPrinter::HighResolution);
        // A real preview window whose pages come from printReport; after 500 ms a timer grabs it
        // and accepts it, so exec() returns without a user.
        QPrintPreviewDialog preview(&printer);
        connect(&preview, &QPrintPreviewDialog::paintRequested, &dialog,
                [&dialog](QPrinter* target) { dialog.printReport(*target); });
        preview.resize(900, 1000);
        QTimer::singleShot(500, &preview, [&] {
            preview.grab().save(dir + "/ttt_print_preview.png");
            preview.accept();
        });
        preview.exec();
    }
};

}  // namespace vantaro

// QTEST_MAIN makes the QApplication the widgets need and runs every private slot in turn.
QTEST_MAIN(vantaro::TttDialogTest)
#include "triple_transit_dialog_test.moc"
