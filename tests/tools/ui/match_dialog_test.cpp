// The compatibility dialog on the offscreen platform: the second chart from
// a file (and a cancelled or broken one), from typed birth data, the table
// against the core's result, the printed form, the text export and its
// failure; and the whole command from the Tools menu with the second
// chart's birth data typed key by key in the real chart data dialog.
// VANTARO_TOOLS_SHOTS names a folder to receive the window at 1024 x 768 and
// the printed form as pictures for a person to look at.

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/commands.h"
#include "app/program_window.h"
#include "casting/compute_chart.h"
#include "display/surface/recording_surface.h"
#include "display/surface/text_layout.h"
#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"
#include "document/chart_files.h"
#include "document/ui/settings_store.h"
#include "document/vto_file.h"
#include "reports/blocks/report_document.h"
#include "reports/forms/match_form.h"
#include "tests/support/charts.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"
#include "tests/tools/ui/scripted_print_dialogs.h"
#include "tests/window/test_support.h"
#include "tools/ui/match_dialog.h"

namespace vantaro {
namespace {

using testing::ScriptedPrintDialogs;
using testing::ScriptedPrompter;

// Empty when the variable is unset, and each use below then skips saving pictures.
QString ShotFolder() { return qEnvironmentVariable("VANTARO_TOOLS_SHOTS"); }

// The groom: New Delhi, 15 August 1947 (Moon in Cancer, Pushya).
ChartRecord Groom(const PresentMoment& now) {
    // Cast with ComputeChart at the given moment, so calls with the same moment give the same
    // chart and the tests can call Groom(now) more than once.
    ChartRecord chart = testing::NewDelhi1947();
    chart.name = "Kestrel";
    ComputeChart(chart, now);
    return chart;
}

// The bride: 2 November 1988, 14:10 at New Delhi.
BirthData Bride() {
    // Keeps the place of NewDelhi1947 and changes name, date and time. timeOfDay must agree with
    // hour and minute: 14 * 3600 + 10 * 60 = 51000 seconds. The zone parts carry the same sign as
    // the -330 offsets used in the other tests.
    BirthData birth = testing::NewDelhi1947();
    birth.name = "Meera";
    birth.year = 1988;
    birth.month = 11;
    birth.day = 2;
    birth.hour = 14;
    birth.minute = 10;
    birth.timeOfDay = 14 * 3600 + 10 * 60;
    birth.zoneHours = -5;
    birth.zoneMinutes = -30;
    return birth;
}

// Returns an empty string for a cell without an item, so a missing cell fails the comparison
// instead of dereferencing null.
QString Cell(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Runs `act` on the first modal window of type T once it is up.
template <typename T>
void WhenModal(const std::function<void(T*)>& act) {
    // The timer has to be started before the call that opens the modal window, because that call
    // blocks. The timer then fires every 20 ms inside the modal's event loop.
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // qobject_cast gives null when there is no modal window or the top one is of another type,
        // and polling goes on.
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (window == nullptr) return;
        // Stopped before act runs, because act may itself block in a nested modal loop, such as
        // the chart data dialog; a still-running timer would then call act again on the same
        // window.
        poll->stop();
        poll->deleteLater();
        act(window);
    });
    poll->start();
}

}  // namespace

// Each slot builds its own MatchDialog with a ScriptedPrompter and ScriptedPrintDialogs. Answers
// are queued on those objects before the dialog asks for them, so no real file or print dialog
// appears.
class MatchDialogTest : public QObject {
    Q_OBJECT
private slots:
    void secondChartFromAFile();
    void cancelledOrBrokenFileLeavesNoResult();
    void typedSecondChartAndItsCancel();
    void printPreviewAndExport();
    void everyFieldIsNamed();
    void formLinesStartTogether();
    void enterPressesTheFocusedButton();
    void commandFromTheToolsMenuTypedKeyByKey();
};

// Print stays disabled until a second chart gives the dialog a result.
void MatchDialogTest::secondChartFromAFile() {
    const PresentMoment now = testing::Moment(2026, 12, 13, 10, 0);
    const ChartRecord groom = Groom(now);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("meera.vto"));
    ChartRecord bride;
    // The cast assigns only the BirthData part of the ChartRecord; the remaining fields keep their
    // defaults before saving.
    static_cast<BirthData&>(bride) = Bride();
    QVERIFY(SaveVtoChart(path.toStdString(), bride).ok());

    ScriptedPrompter prompter;
    ScriptedPrintDialogs printDialogs;
    MatchDialog dialog(groom, now, prompter, printDialogs);
    auto* print = dialog.findChild<QPushButton*>(QStringLiteral("print"));
    QVERIFY(!print->isEnabled());
    // The next file prompt answers with this path.
    prompter.files.push_back({path});
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("openChart")), Qt::LeftButton);
    QVERIFY(dialog.hasResult());
    QVERIFY(print->isEnabled());

    // The table is the core's result for the same two cast charts.
    const FileResult<BirthData> read = ReadBirthDataFile(path.toStdString());
    QVERIFY(read.ok());
    const MatchResult expected = ComputeMatch(groom, RecastWithBirthData(groom, read.value, now));
    const QTableWidget* table = dialog.table();
    // One row per koota plus a final total row, whose points column holds the total and whose
    // maximum column holds 36.
    QCOMPARE(table->rowCount(), kKootaCount + 1);
    for (int k = 0; k < kKootaCount; ++k) {
        const KootaScore& score = expected.ashtakoota.kootas[static_cast<size_t>(k)];
        QCOMPARE(Cell(table, k, 0), QString::fromStdString(score.name));
        QCOMPARE(Cell(table, k, 1), QString::fromStdString(score.groom));
        QCOMPARE(Cell(table, k, 2), QString::fromStdString(score.bride));
        QCOMPARE(Cell(table, k, 3), QString::fromStdString(PointsText(score.points)));
        QCOMPARE(Cell(table, k, 4), QString::fromStdString(PointsText(score.max)));
    }
    QCOMPARE(Cell(table, kKootaCount, 3), QString::fromStdString(PointsText(expected.ashtakoota.total)));
    QCOMPARE(Cell(table, kKootaCount, 4), QStringLiteral("36"));
    QVERIFY(dialog.secondLabel()->text().startsWith(QStringLiteral("Bride: Meera, Moon ")));
    for (const std::string& note : expected.manglikNotes) {
        QVERIFY2(dialog.notes()->toPlainText().contains(QString::fromStdString(note)), note.c_str());
    }
    // Exactly one file choice was asked for, and its filters offer *.vto files.
    QCOMPARE(prompter.choices.size(), size_t{1});
    QVERIFY(prompter.choices[0].filters.find("*.vto") != std::string::npos);
}

void MatchDialogTest::cancelledOrBrokenFileLeavesNoResult() {
    const PresentMoment now = testing::Moment(2026, 12, 13, 10, 0);
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.vto"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a chart");
    file.close();
    ScriptedPrompter prompter;
    ScriptedPrintDialogs printDialogs;
    MatchDialog dialog(Groom(now), now, prompter, printDialogs);
    // Answers are taken in queue order: the first openChartFile gets the empty string as a cancel,
    // which brings no message; the second gets the broken file, which brings one message naming
    // it.
    prompter.files.push_back({QString()});  // cancelled
    prompter.files.push_back({broken});
    dialog.openChartFile();
    QVERIFY(!dialog.hasResult());
    QVERIFY(prompter.messages.isEmpty());
    dialog.openChartFile();
    QVERIFY(!dialog.hasResult());
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY2(prompter.messages[0].contains(QStringLiteral("broken.vto")), qPrintable(prompter.messages[0]));
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("exportText"))->isEnabled());
    // No birth data editor was given to the constructor, so the button to type a chart stays
    // disabled.
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("enterBirthData"))->isEnabled());  // no editor
}

void MatchDialogTest::typedSecondChartAndItsCancel() {
    const PresentMoment now = testing::Moment(2026, 12, 13, 10, 0);
    ScriptedPrompter prompter;
    ScriptedPrintDialogs printDialogs;
    bool confirm = false;
    int calls = 0;
    // The editor counts its calls and returns confirm. While false, the birth data is left alone
    // and no result appears; once true, it fills in the bride.
    MatchDialog dialog(Groom(now), now, prompter, printDialogs, [&](BirthData& birth) {
        ++calls;
        if (confirm) birth = Bride();
        return confirm;
    });
    dialog.enterBirthData();
    QCOMPARE(calls, 1);
    QVERIFY(!dialog.hasResult());
    confirm = true;
    dialog.enterBirthData();
    QVERIFY(dialog.hasResult());
    QCOMPARE(dialog.secondChart().name, std::string("Meera"));
    // The typed second chart is cast with the groom's ayanamsha.
    QCOMPARE(dialog.secondChart().ayanamsha, Groom(now).ayanamsha);
}

void MatchDialogTest::printPreviewAndExport() {
    const PresentMoment now = testing::Moment(2026, 12, 13, 10, 0);
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    ScriptedPrintDialogs printDialogs;
    MatchDialog dialog(Groom(now), now, prompter, printDialogs, [](BirthData& birth) {
        birth = Bride();
        return true;
    });
    dialog.enterBirthData();
    QVERIFY(dialog.hasResult());

    // The scripted print dialogs write to printPath. Removing the file before the preview shows
    // that the preview also writes it there.
    printDialogs.printPath = dir.filePath(QStringLiteral("form.pdf"));
    dialog.print();
    QVERIFY(QFile::exists(printDialogs.printPath));
    QVERIFY(QFileInfo(printDialogs.printPath).size() > 1000);
    QFile::remove(printDialogs.printPath);
    dialog.preview();
    QCOMPARE(printDialogs.previews, 1);
    QVERIFY(QFile::exists(printDialogs.printPath));

    // The export writes the text of the table.
    const QString text = dir.filePath(QStringLiteral("match.txt"));
    // The export's target comes from the queued answer, and the written file must equal resultText
    // byte for byte.
    prompter.files.push_back({text});
    dialog.exportText();
    QFile written(text);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll().toStdString(), dialog.resultText());
    QVERIFY(dialog.resultText().find("Nadi") != std::string::npos);
    // It names the ayanamsha and ephemeris as the printed form does.
    QVERIFY2(dialog.resultText().find("\nLahiri ayanamsha, classic ephemeris\n") != std::string::npos,
             dialog.resultText().c_str());
    QCOMPARE(prompter.choices.back().defaultSuffix, std::string("txt"));
    // The suggested file name joins both chart names, with txt as the default suffix.
    QCOMPARE(prompter.choices.back().preset, std::string("Kestrel and Meera.txt"));
    QVERIFY(prompter.messages.isEmpty());

    // A folder cannot be replaced by the text: a message, nothing else.
    prompter.files.push_back({dir.path()});
    dialog.exportText();
    QCOMPARE(prompter.messages.size(), 1);
    QVERIFY(QFileInfo(dir.path()).isDir());

    if (!ShotFolder().isEmpty()) {
        // The dialog has a result here, as checked after enterBirthData, so dereferencing it is
        // valid.
        MatchFormData form{Groom(now).name, "Meera", "Lahiri ayanamsha, classic ephemeris", *dialog.result()};
        const std::string problem = WritePaperPicture(
            QDir(ShotFolder()).filePath(QStringLiteral("match_form.png")).toStdString(), 1275, 1650, Paper::kLetter,
            LogicalPage{kPrintPageWidth, kPrintPageHeight, true},
            [&form](DrawingSurface& surface) { DrawMatchForm(surface, form); });
        QVERIFY2(problem.empty(), problem.c_str());
    }
}

// The printed form as a 600-dot printer lays it out: every line of the
// left margin starts at the margin, every note at its indent, whatever its
// first letter's ink.
void MatchDialogTest::formLinesStartTogether() {
    const PresentMoment now = testing::Moment(2026, 12, 13, 10, 0);
    // The bride starts from Groom(now) to carry the same settings; her birth data is then swapped
    // in and she is cast again at the same moment.
    ChartRecord bride = Groom(now);
    static_cast<BirthData&>(bride) = Bride();
    ComputeChart(bride, now);
    const ChartRecord groom = Groom(now);
    const MatchFormData form{groom.name, bride.name, "Lahiri ayanamsha, classic ephemeris", ComputeMatch(groom, bride)};
    RecordingSurface paper(true);
    // The measurer is scaled by 600 / 1440, the 600-dot printer named in the method's comment, so
    // text widths follow that printer.
    const TextMeasurer measure = QtTextMeasurer(600.0 / 1440.0);
    paper.SetMeasurer(measure);
    {
        TextLayoutSurface laid(paper, PageRect{0, 0, kPrintPageWidth, kPrintPageHeight}, 5);
        DrawMatchForm(laid, form);
        laid.Finish();
    }
    int margin = 0;
    int indented = 0;
    QStringList moved;
    for (const Primitive& text : paper.Texts()) {
        // A text within 100 units of the margin or of the indent, 240 to its right, is counted for
        // that column and must sit exactly on it. For example, a text at kMatchFormLeft + 30 is
        // counted as a margin line and listed as moved; the indent is 210 away, so that column
        // skips it.
        for (const int start : {kMatchFormLeft, kMatchFormLeft + 240}) {
            if (std::abs(text.x1 - start) > 100) continue;
            if (text.x1 != start) {
                moved << QStringLiteral("\"%1\" at %2,%3 not %4")
                             .arg(QString::fromStdString(text.text))
                             .arg(text.x1)
                             .arg(text.y1)
                             .arg(start);
            }
            (start == kMatchFormLeft ? margin : indented) += 1;
        }
    }
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QStringLiteral("; "))));
    // The minimum counts keep the check from passing when no line is near either column.
    QVERIFY(margin >= 12);
    QVERIFY(indented >= 2);
}

void MatchDialogTest::everyFieldIsNamed() {
    const PresentMoment now = testing::Moment(2026, 12, 13, 10, 0);
    ScriptedPrompter prompter;
    ScriptedPrintDialogs printDialogs;
    MatchDialog dialog(Groom(now), now, prompter, printDialogs);
    QVERIFY(!dialog.table()->accessibleName().isEmpty());
    QVERIFY(!dialog.notes()->accessibleName().isEmpty());
    // Every push button must show text, which gives it a name a screen reader can speak.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) QVERIFY(!button->text().isEmpty());
}

// Enter on a focused button presses that button, never the dialog's Close;
// Enter elsewhere does not close the dialog either.
void MatchDialogTest::enterPressesTheFocusedButton() {
    const PresentMoment now = testing::Moment(2026, 12, 13, 10, 0);
    ScriptedPrompter prompter;
    ScriptedPrintDialogs printDialogs;
    int typed = 0;
    // The editor counts calls and refuses, so pressing its button leaves the dialog with no
    // result.
    MatchDialog dialog(Groom(now), now, prompter, printDialogs, [&typed](BirthData&) {
        ++typed;
        return false;
    });
    QVERIFY(testing::ShowForTyping(dialog));
    // The queued cancel lets Return on openChart ask for one file without a real file dialog
    // blocking.
    prompter.files.push_back({QString()});  // the file dialog cancelled
    dialog.findChild<QPushButton*>(QStringLiteral("openChart"))->setFocus(Qt::TabFocusReason);
    testing::PressKey(Qt::Key_Return);
    QCOMPARE(prompter.choices.size(), size_t{1});
    QVERIFY(dialog.isVisible());
    dialog.findChild<QPushButton*>(QStringLiteral("enterBirthData"))->setFocus(Qt::TabFocusReason);
    testing::PressKey(Qt::Key_Enter);
    QCOMPARE(typed, 1);
    QVERIFY(dialog.isVisible());
    dialog.table()->setFocus(Qt::TabFocusReason);
    testing::PressKey(Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    auto* close = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    QVERIFY(!close->isDefault());
}

void MatchDialogTest::commandFromTheToolsMenuTypedKeyByKey() {
    // Settings go to a separate folder, and the document opens the Kestrel chart as its startup
    // file.
    testing::SettingsFolder folder;
    SettingsStore store{folder.ConfigFile()};
    ScriptedPrompter prompter;
    ChartDocument doc{store, prompter, testing::FixedNow()};
    ProgramWindow window{doc, prompter};
    MainFrame& frame = window.frame();
    QVERIFY(doc.OpenStartupFile(testing::WriteKestrel(folder.Path())));
    frame.resize(1024, 768);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    bool typed = false;
    bool checked = false;
    // Set up before Trigger, which blocks while the match dialog is modal. Results are kept in
    // flags because QVERIFY inside a lambda returns only from that lambda; they are checked once
    // Trigger returns.
    WhenModal<MatchDialog>([&](MatchDialog* dialog) {
        // The chart data dialog: the name and the day, hour and minute typed
        // as a person types them (the day field moves on to the hour, the
        // hour to the minute); the month and year stay the new chart's.
        WhenModal<QDialog>([&](QDialog* chartData) {
            // If the dialog cannot be readied for typing, typed stays false and the test fails
            // after Trigger.
            if (!testing::ShowForTyping(*chartData)) return;
            testing::ClearField(chartData->findChild<QWidget*>(QStringLiteral("name")));
            testing::TypeKeys(QStringLiteral("Meera"));
            testing::ClearField(chartData->findChild<QWidget*>(QStringLiteral("day")));
            // "021410" fills the day with 02, then moves on to the hour with 14 and the minute
            // with 10.
            testing::TypeKeys(QStringLiteral("021410"));
            typed = true;
            chartData->accept();
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("enterBirthData")), Qt::LeftButton);
        checked = dialog->hasResult();
        if (checked) {
            const ChartRecord& bride = dialog->secondChart();
            // The dialog's total must equal ComputeMatch between the document's chart and the
            // typed bride.
            checked = bride.name == "Meera" && bride.day == 2 && bride.hour == 14 && bride.minute == 10 &&
                      Cell(dialog->table(), kKootaCount, 3) ==
                          QString::fromStdString(PointsText(ComputeMatch(doc.Chart(), bride).ashtakoota.total));
        }
        if (!ShotFolder().isEmpty()) {
            frame.grab().save(QDir(ShotFolder()).filePath(QStringLiteral("match_window_under.png")));
            dialog->grab().save(QDir(ShotFolder()).filePath(QStringLiteral("match_dialog.png")));
        }
        // Rejecting the match dialog ends its modal loop so that Trigger returns.
        dialog->reject();
    });
    frame.Trigger(command::kCompatibility);
    QVERIFY(typed);
    QVERIFY(checked);
    QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join("; ")));
    // Matching must not replace or modify the open document's chart.
    QCOMPARE(doc.Chart().name, std::string("Kestrel"));  // the document's chart stays
    QVERIFY(!doc.IsModified());
}

}  // namespace vantaro

// QTEST_MAIN creates the application and runs every private slot in turn. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(vantaro::MatchDialogTest)
#include "match_dialog_test.moc"
