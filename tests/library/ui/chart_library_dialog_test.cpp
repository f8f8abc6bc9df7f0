// The chart library's dialog driven by the keyboard on the offscreen
// platform: typing in the search line narrows the table as one types, a
// drop-down filters it, Enter opens the chosen chart, Delete asks and
// removes, a folder is imported in the background with its summary, Cancel
// of an import under way leaves the library as it was while the dialog goes
// on answering, and every control has a name for a screen reader.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "document/chart_files.h"
#include "document/quick_chart.h"
#include "entry/ui/date_fields.h"
#include "library/library_names.h"
#include "library/ui/chart_library_dialog.h"
#include "tests/support/accessible_names.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"

using namespace vantaro;
using vantaro::testing::ScriptedPrompter;

namespace {

// Builds a BirthData with only name, place, date and hour varying. The hour is repeated as seconds
// in timeOfDay: hour 6 gives 21600. The zone fields agree with each other: -5 hours and -30
// minutes make -330 minutes in zoneOffset. Place angles are whole minutes, degrees × 60 + minutes:
// 77 and 13 give 4633, stored negated, and 28 and 40 give 1720.
BirthData Birth(const char* name, const char* place, int year, int month, int day, int hour) {
    BirthData b;
    b.name = name;
    b.place = place;
    b.year = year;
    b.month = month;
    b.day = day;
    b.hour = hour;
    b.timeOfDay = hour * 3600;
    b.zoneHours = -5;
    b.zoneMinutes = -30;
    b.zoneOffset = -330;
    b.longitude = -(77 * 60 + 13);
    b.latitude = 28 * 60 + 40;
    return b;
}

// Counts only the rows the table shows. The tests compare this with the library's own Count for
// the same filter.
int RowCount(const ChartLibraryDialog& dialog) { return dialog.Results()->rowCount(); }

// Import Folder... pressed from the keyboard, `folder` picked in its prompt.
void ImportFolderByKeys(ChartLibraryDialog& dialog, ScriptedPrompter& prompter, const std::filesystem::path& folder) {
    // The folder is queued in the prompter before the key is pressed, so the file prompt the
    // button opens during the key press finds its answer waiting.
    prompter.files.push_back({QString::fromStdString(folder.string())});
    // Space on a focused push button clicks it, so the import starts from the keyboard alone.
    dialog.ImportButton()->setFocus();
    vantaro::testing::PressKey(Qt::Key_Space);
}

}  // namespace

class ChartLibraryDialogTest : public QObject {
    Q_OBJECT

private:
    // A fresh temporary folder per test. It holds the library's database and any folders a test
    // imports from.
    std::unique_ptr<QTemporaryDir> scratch_;

    std::filesystem::path Folder() const { return scratch_->path().toStdString(); }
    std::shared_ptr<ChartLibrary> library_;

    // Opens an empty library in a new folder and imports four charts. Sorted by name they are Asha
    // Rao, Ashok Menon, Ravi Kumar, Sita Devi, born 1985, 1961, 1972 and 1990; the search and date
    // tests count on these.
    void Fill() {
        scratch_ = std::make_unique<QTemporaryDir>();
        auto opened = ChartLibrary::Open((Folder() / "library.sqlite").string());
        // On failure the library's status text becomes the test's message.
        QVERIFY2(opened.ok(), opened.status.Text().c_str());
        library_ = opened.value;
        const std::vector<SourcedBirth> births = {
            {Birth("Asha Rao", "Delhi", 1985, 3, 14, 6), "a.vto"},
            {Birth("Ravi Kumar", "Pune", 1972, 11, 2, 14), "b.vto"},
            {Birth("Sita Devi", "Chennai", 1990, 6, 21, 22), "c.vto"},
            {Birth("Ashok Menon", "Kochi", 1961, 1, 30, 3), "d.vto"},
        };
        QVERIFY(library_->Import(births, ChartSettings{}).ok());
    }

private slots:
    // Runs before every test slot, so each test starts from the same four charts.
    void init() { Fill(); }
    // The library is dropped before the folder that holds its database file is deleted.
    void cleanup() {
        library_.reset();
        scratch_.reset();
    }

    void typingNarrowsAndEnterOpens() {
        ScriptedPrompter prompter;
        ChartLibraryDialog dialog(library_, ChartSettings{}, prompter);
        QVERIFY(vantaro::testing::ShowForTyping(dialog));
        QCOMPARE(RowCount(dialog), 4);
        // The label changes with the count: "4 charts found." here, "1 chart found." below.
        QCOMPARE(dialog.CountLabel()->text(), QStringLiteral("4 charts found."));
        QCOMPARE(dialog.Results()->item(0, 0)->text(), QStringLiteral("Asha Rao"));  // by name, A to Z

        dialog.SearchEdit()->setFocus();
        // Each key narrows the table at once. "as" matches Asha and Ashok; "ash" still matches
        // both; "asho" leaves Ashok.
        vantaro::testing::TypeKeys(QStringLiteral("as"));
        QCOMPARE(RowCount(dialog), 2);  // Asha, Ashok
        vantaro::testing::TypeKeys(QStringLiteral("h"));
        QCOMPARE(RowCount(dialog), 2);
        vantaro::testing::TypeKeys(QStringLiteral("o"));
        QCOMPARE(RowCount(dialog), 1);  // Ashok
        QCOMPARE(dialog.CountLabel()->text(), QStringLiteral("1 chart found."));
        vantaro::testing::ClearField(dialog.SearchEdit());
        // Uppercase text still matches the lowercase place Pune, so search ignores case and covers
        // places as well as names.
        vantaro::testing::TypeKeys(QStringLiteral("PUNE"));  // the place, any case
        QCOMPARE(RowCount(dialog), 1);
        QCOMPARE(dialog.Results()->item(0, 0)->text(), QStringLiteral("Ravi Kumar"));

        // Enter in the search line goes to the table; Enter there opens.
        QSignalSpy opened(&dialog, &ChartLibraryDialog::openChart);
        // The first Enter only moves focus from the search line to the table. The second Enter, in
        // the table, emits openChart with the selected row's BirthData.
        vantaro::testing::PressKey(Qt::Key_Return);
        QVERIFY(dialog.Results()->hasFocus());
        vantaro::testing::PressKey(Qt::Key_Return);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).value<BirthData>().name, std::string("Ravi Kumar"));
        // Opening a chart must not raise any message through the prompter.
        QVERIFY(prompter.messages.isEmpty());
    }

    void dropDownsFilter() {
        ScriptedPrompter prompter;
        ChartLibraryDialog dialog(library_, ChartSettings{}, prompter);
        QVERIFY(vantaro::testing::ShowForTyping(dialog));
        // The lagna of the first chart, chosen by keys in the drop-down.
        const auto asha = library_->Search([] {
            LibrarySearch q;
            q.name = "Asha Rao";
            return q;
        }());
        QCOMPARE(asha.value.size(), size_t{1});
        const int lagna = asha.value[0].lagna;
        dialog.LagnaBox()->setFocus();
        // Typing the sign's full name into the drop-down selects it by keyboard search; the next
        // line checks the item data holds the sign number.
        vantaro::testing::TypeKeys(QString::fromStdString(SignFullName(lagna)));
        QCOMPARE(dialog.LagnaBox()->currentData().toInt(), lagna);
        LibrarySearch expected;
        expected.lagna = lagna;
        QCOMPARE(RowCount(dialog), library_->Count(expected).value);
        bool found = false;
        for (int row = 0; row < RowCount(dialog); ++row) {
            found = found || dialog.Results()->item(row, 0)->text() == QStringLiteral("Asha Rao");
            // Column 3 of every row must show the chosen sign, and Asha must be among the rows.
            QCOMPARE(dialog.Results()->item(row, 3)->text(), QString::fromStdString(SignFullName(lagna)));
        }
        QVERIFY(found);

        // The mahadasha lord running on a date, and the birth date range.
        dialog.LagnaBox()->setCurrentIndex(0);
        // CivilDate takes month, day, year, as {12, 31, 1979} below shows.
        dialog.DashaDate()->setDate(CivilDate{1, 1, 2000});
        const int lord = asha.value[0].firstDashaLord;
        dialog.DashaLordBox()->setFocus();
        vantaro::testing::TypeKeys(QString::fromStdString(DashaLordName(lord)));
        QCOMPARE(dialog.DashaLordBox()->currentData().toInt(), lord);
        LibrarySearch dasha;
        dasha.dashaLord = lord;
        // The expected query puts the date half a day past DayNumber's value. The table must agree
        // with a library Count made this way.
        dasha.dashaAt = DayNumber(1, 1, 2000) + 0.5;
        QCOMPARE(RowCount(dialog), library_->Count(dasha).value);
        dialog.DashaLordBox()->setCurrentIndex(0);
        dialog.BornFromDate()->setDate(CivilDate{1, 1, 1970});
        dialog.BornFromCheck()->setFocus();
        // Space ticks the check box, which turns on the lower birth-date bound. Only Ashok, born
        // 1961, falls before 1970.
        vantaro::testing::PressKey(Qt::Key_Space);
        QCOMPARE(RowCount(dialog), 3);  // all but Ashok, born 1961
        dialog.BornToDate()->setDate(CivilDate{12, 31, 1979});
        // With the upper bound set to 31 December 1979, only Ravi (1972) is left.
        dialog.BornToCheck()->setChecked(true);
        QCOMPARE(RowCount(dialog), 1);  // Ravi, born 1972
    }

    void deleteAsksThenRemoves() {
        ScriptedPrompter prompter;
        ChartLibraryDialog dialog(library_, ChartSettings{}, prompter);
        QVERIFY(vantaro::testing::ShowForTyping(dialog));
        dialog.SearchEdit()->setFocus();
        vantaro::testing::TypeKeys(QStringLiteral("sita"));
        // Enter moves focus to the table, so Delete acts on the selected Sita Devi row.
        vantaro::testing::PressKey(Qt::Key_Return);
        // Answered No: nothing goes.
        prompter.answers.push_back(Answer::kNo);
        vantaro::testing::PressKey(Qt::Key_Delete);
        QCOMPARE(prompter.questions.size(), 1);
        QVERIFY(prompter.questions[0].contains(QStringLiteral("Sita Devi")));
        QCOMPARE(RowCount(dialog), 1);
        // Answered Yes: the chart is gone from the table and the library.
        prompter.answers.push_back(Answer::kYes);
        vantaro::testing::PressKey(Qt::Key_Delete);
        QCOMPARE(RowCount(dialog), 0);
        QCOMPARE(dialog.CountLabel()->text(), QStringLiteral("0 charts found."));
        LibrarySearch all;
        all.limit = 0;
        // Three charts remain in the library itself, not just in the table.
        QCOMPARE(library_->Count(all).value, 3);
    }

    void importsAFolderInTheBackground() {
        const std::filesystem::path folder = Folder() / "more";
        std::filesystem::create_directories(folder);
        ChartRecord chart;
        // The cast assigns only the BirthData part of the ChartRecord, which SaveVtoChart then
        // writes.
        static_cast<BirthData&>(chart) = Birth("Meera Iyer", "Madurai", 1995, 8, 9, 9);
        QVERIFY(SaveVtoChart((folder / "meera.vto").string(), chart).ok());
        ScriptedPrompter prompter;
        ChartLibraryDialog dialog(library_, ChartSettings{}, prompter);
        QVERIFY(vantaro::testing::ShowForTyping(dialog));
        QSignalSpy ended(&dialog, &ChartLibraryDialog::jobEnded);
        ImportFolderByKeys(dialog, prompter, folder);
        // The import runs off the key press; the test waits up to 20 seconds for jobEnded before
        // reading the summary.
        QVERIFY(ended.wait(20000));
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0], QStringLiteral("1 chart imported, 0 duplicates, 0 refused."));
        // The table is refreshed to 5 rows and the progress bar is hidden once the job ends.
        QCOMPARE(RowCount(dialog), 5);
        QVERIFY(!dialog.Progress()->isVisible());
    }

    void cancelLeavesTheLibraryAsItWas() {
        // A folder large enough that the import is still under way when the
        // first part of it has been written.
        const std::filesystem::path folder = Folder() / "many";
        std::filesystem::create_directories(folder);
        {
            std::ofstream out(folder / "clients.qck", std::ios::binary);
            for (int i = 0; i < 20000; ++i) {
                // The fields cycle with i: i = 125 gives year 1905, month 6, day 14, hour 5.
                // Unique names keep each record distinct.
                BirthData b = Birth("Client", "Town", 1900 + i % 120, 1 + i % 12, 1 + i % 28, i % 24);
                b.name = "Client " + std::to_string(i);
                b.zoneName = "IST";
                // Records are written one per line, each ended by CRLF.
                out << FormatQuickRecord(b) << "\r\n";
            }
        }
        ScriptedPrompter prompter;
        ChartLibraryDialog dialog(library_, ChartSettings{}, prompter);
        QVERIFY(vantaro::testing::ShowForTyping(dialog));
        QSignalSpy ended(&dialog, &ChartLibraryDialog::jobEnded);
        ImportFolderByKeys(dialog, prompter, folder);
        // Busy right after the key press shows the import was started at once.
        QVERIFY(dialog.Busy());
        QVERIFY(dialog.CancelButton()->isEnabled());
        QVERIFY(!dialog.ImportButton()->isEnabled());
        // Waits for progress above zero, then checks the job is still busy, so the Cancel below
        // lands mid-import.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.Progress()->value() > 0, 20000);
        QVERIFY(dialog.Busy());
        // Screenshots are saved only when this environment variable names a folder.
        const QString shots = qEnvironmentVariable("VANTARO_LIBRARY_SHOTS");
        if (!shots.isEmpty()) {
            QVERIFY(dialog.grab().save(QDir(shots).filePath(QStringLiteral("chart_library_importing.png"))));
        }

        // The dialog answers while the import runs: a search narrows the
        // table, which shows what the library held before.
        dialog.SearchEdit()->setFocus();
        vantaro::testing::TypeKeys(QStringLiteral("ravi"));
        // While the import runs, the search still answers from the four charts held before the
        // import.
        QCOMPARE(RowCount(dialog), 1);
        vantaro::testing::ClearField(dialog.SearchEdit());
        QCOMPARE(RowCount(dialog), 4);

        dialog.CancelButton()->setFocus();
        vantaro::testing::PressKey(Qt::Key_Space);
        // Cancel ends the job with jobEnded too, after which Import is enabled again and Cancel is
        // disabled.
        QVERIFY(ended.wait(20000));
        QVERIFY(!dialog.Busy());
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages[0], QStringLiteral("The import was cancelled; nothing was added."));
        QCOMPARE(RowCount(dialog), 4);
        QCOMPARE(dialog.CountLabel()->text(), QStringLiteral("4 charts found."));
        QVERIFY(!dialog.Progress()->isVisible());
        QVERIFY(dialog.ImportButton()->isEnabled());
        QVERIFY(!dialog.CancelButton()->isEnabled());
        LibrarySearch all;
        all.limit = 0;
        // Four charts and no "client" matches: none of the imported records was kept.
        QCOMPARE(library_->Count(all).value, 4);
        all.text = "client";
        QCOMPARE(library_->Count(all).value, 0);
    }

    void otherSettingsAreDerivedAgainAndSaid() {
        ScriptedPrompter prompter;
        ChartSettings other;
        other.ayanamsha = 2;
        // No key is pressed; the dialog starts a job of its own for settings other than the
        // default.
        ChartLibraryDialog dialog(library_, other, prompter);
        QSignalSpy ended(&dialog, &ChartLibraryDialog::jobEnded);
        QVERIFY(ended.wait(20000));
        // The note names all 4 charts, and afterwards StaleCount for these settings is 0.
        QVERIFY(dialog.NoteLabel()->text().contains(QStringLiteral("4 of the charts")));
        QCOMPARE(library_->StaleCount(other).value, 0);
    }

    void everyControlIsNamed() {
        ScriptedPrompter prompter;
        ChartLibraryDialog dialog(library_, ChartSettings{}, prompter);
        dialog.show();
        // The helper returns the controls lacking a proper accessible name; an empty list passes.
        QCOMPARE(vantaro::testing::BadlyNamedControls(dialog), QStringList());
        const QString shots = qEnvironmentVariable("VANTARO_LIBRARY_SHOTS");
        if (!shots.isEmpty()) QVERIFY(dialog.grab().save(QDir(shots).filePath(QStringLiteral("chart_library.png"))));
    }
};

QTEST_MAIN(ChartLibraryDialogTest)
#include "chart_library_dialog_test.moc"
