// The tools' dialogs on the offscreen platform: the date rules of their
// fields, the list of the ephemeris, the kept tracks and the colours of the
// graphical ephemeris, the sliders and the chart file of the muhurta tool,
// and what each does when a file or a printer fails.  VANTARO_TOOLS_SHOTS
// names a folder to receive pictures of the dialogs for a person to look at.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include "casting/compute_chart.h"
#include "document/ui/settings_store.h"
#include "document/vto_file.h"
#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"
#include "tests/support/charts.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"
#include "tests/tools/ui/scripted_print_dialogs.h"
#include "tools/ui/ephemeris_dialog.h"
#include "tools/ui/graphical_ephemeris_dialog.h"
#include "tools/ui/muhurta_dialog.h"

namespace vantaro {

using testing::ScriptedPrintDialogs;
using testing::ScriptedPrompter;

// Drives the ephemeris, graphical ephemeris and muhurta dialogs through their public calls, their
// named child widgets and typed keys, then checks the moments, lists, images and files they
// produce. Every dialog receives a ScriptedPrompter and a ScriptedPrintDialogs. The tests load
// these with the colours, file paths and print paths to hand back, and then read the messages they
// recorded. Delhi() and NatalChart() build the inputs the dialogs are constructed from. Shot saves
// a grab of a widget as a PNG only when the folder variable is set, so without it no file is
// written.
void Shot(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("VANTARO_TOOLS_SHOTS");
    if (folder.isEmpty()) return;
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// A fixed place handed to the ephemeris and muhurta dialogs; its zone name "IST" is what the
// ephemeris heading and the muhurta heading are checked to carry.
DefaultLocation Delhi() {
    DefaultLocation place;
    place.defaultPlace = "New Delhi";
    place.defaultZoneName = "IST";
    place.defaultZoneOffset = -330;
    place.defaultLongitude = -4633;
    place.defaultLatitude = 1720;
    return place;
}

class ToolsDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void ephemerisDateRules_data();
    void ephemerisDateRules();
    void ephemerisListAndPrint();
    void everyFieldIsNamed();
    void graphicalEphemerisKeepsItsTracks();
    void graphicalEphemerisColoursAndSave();
    void muhurtaSliders();
    void muhurtaByKeyboard();
    void muhurtaSaveChart();
};

// The stored 1947 chart is cast again with ComputeChart at a fixed moment, so the graphical
// ephemeris gets a chart that already has computed positions.
ChartRecord NatalChart() {
    ChartRecord chart = testing::NewDelhi1947();
    ComputeChart(chart, testing::Moment(2026, 12, 13, 10, 0));
    return chart;
}

// The start date of both ephemeris tools typed key by key into whatever
// has the focus, then "Go": the same rules as every date field.
void ToolsDialogsTest::ephemerisDateRules_data() {
    // Month is an int because it is picked by index in a combo box, while year and day are typed
    // text so that empty and non-numeric input can be tried.
    QTest::addColumn<bool>("graphical");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("wantYear");
    QTest::addColumn<int>("wantDay");
    // An empty message means the row expects acceptance and checks wantYear and wantDay; a
    // non-empty one means a refusal, and the two wanted numbers are then ignored.
    QTest::addColumn<QString>("message");  // a refusal: nothing computed
    // Each rule is run once per tool, and the tool name is put in front of every row name so that
    // the rows stay unique.
    for (const bool graphical : {false, true}) {
        const char* tool = graphical ? "graphical ephemeris: " : "ephemeris: ";
        // QTest::newRow copies the name, so the temporary QByteArray built here may be destroyed
        // once the call returns.
        const auto row = [tool](const char* name) -> QTestData& {
            return QTest::newRow((QByteArray(tool) + name).constData());
        };
        // Years are held to the range 1600 to 2400: 1500 goes up to the lower end, while 2401 and
        // 9999 come down to the upper end.
        row("1500 typed becomes 1600") << graphical << "1500" << 1 << "10" << 1600 << 10 << "";
        row("2401 typed becomes 2400") << graphical << "2401" << 1 << "10" << 2400 << 10 << "";
        row("9999 typed becomes 2400") << graphical << "9999" << 1 << "10" << 2400 << 10 << "";
        // The day is held to the length of its month: April has 30 days, 2000 is a leap year, and
        // 1900 is not.
        row("31 April becomes 30") << graphical << "2026" << 4 << "31" << 2026 << 30 << "";
        row("31 February 2000 becomes 29") << graphical << "2000" << 2 << "31" << 2000 << 29 << "";
        row("31 February 1900 becomes 28") << graphical << "1900" << 2 << "31" << 1900 << 28 << "";
        // A day of 0 is raised to the first day of the month instead of being refused.
        row("0 becomes 1") << graphical << "2026" << 4 << "0" << 2026 << 1 << "";
        row("empty year refused") << graphical << "" << 4 << "5" << 0 << 0
                                  << "Year holds no number: please enter a whole number from 1600 to 2400.";
        row("text in the day refused") << graphical << "2026" << 4 << "x" << 0 << 0
                                       << "Day holds no number: please enter a whole number from 1 to 30.";
    }
}

void ToolsDialogsTest::ephemerisDateRules() {
    QFETCH(bool, graphical);
    QFETCH(QString, year);
    QFETCH(int, month);
    QFETCH(QString, day);
    QFETCH(int, wantYear);
    QFETCH(int, wantDay);
    QFETCH(QString, message);
    ScriptedPrompter prompts;
    ScriptedPrintDialogs print;
    // The two dialog types share only QDialog, so ownership sits in a QDialog pointer while fields
    // keeps a typed handle to the chosen dialog's DateFields.
    std::unique_ptr<QDialog> dialog;
    DateFields* fields = nullptr;
    if (graphical) {
        auto* ge = new GraphicalEphemerisDialog(NatalChart(), DefaultGeColors(), {1, 1, 2026}, prompts, print);
        fields = ge->dateFields();
        dialog.reset(ge);
    } else {
        auto* ephem = new EphemerisDialog(Delhi(), ChartSettings{}, {1, 1, 2026}, prompts, print);
        fields = ephem->dateFields();
        dialog.reset(ephem);
    }
    // The dialog must be shown and focused for the key events sent by TypeKeys to reach the
    // focused field.
    QVERIFY(testing::ShowForTyping(*dialog));
    testing::ClearField(fields->yearField());
    testing::TypeKeys(year);
    // Moving focus off the year field settles the typed year before the month is picked; the month
    // must be set before the day, because the day is held to it.
    fields->monthField()->setFocus(Qt::TabFocusReason);
    // The month combo is indexed from zero, so month 4 (April) is index 3.
    fields->monthField()->setCurrentIndex(month - 1);
    testing::ClearField(fields->dayField());
    testing::TypeKeys(day);
    // "Go" while the day field still holds what was typed.
    QMetaObject::invokeMethod(dialog.get(), "go");
    // A refusal shows exactly one message, leaves the ephemeris list empty, and puts the focus
    // back on the field that was refused, which is the year when the year was left empty and the
    // day otherwise.
    if (!message.isEmpty()) {
        QCOMPARE(prompts.messages, QStringList{message});
        if (!graphical) QVERIFY(static_cast<EphemerisDialog*>(dialog.get())->listText().isEmpty());
        QWidget* refused = year.isEmpty() ? fields->yearField() : fields->dayField();
        QCOMPARE(QApplication::focusWidget(), refused);
        return;
    }
    // An accepted date is written back into the fields, so their text shows the held number and
    // not what was typed.
    QVERIFY(prompts.messages.isEmpty());
    QCOMPARE(fields->yearField()->text(), QString::number(wantYear));
    QCOMPARE(fields->dayField()->text(), QString::number(wantDay));
    QCOMPARE(fields->date().year, wantYear);
    QCOMPARE(fields->date().day, wantDay);
}

// Every field of the tools has a name a screen reader can say.
void ToolsDialogsTest::everyFieldIsNamed() {
    ScriptedPrompter prompts;
    ScriptedPrintDialogs print;
    // UnnamedFields lists every field that has no accessible name; an empty list is required for
    // both tools.
    EphemerisDialog ephem(Delhi(), ChartSettings{}, {1, 1, 2026}, prompts, print);
    QCOMPARE(testing::UnnamedFields(ephem), QStringList{});
    GraphicalEphemerisDialog ge(NatalChart(), DefaultGeColors(), {1, 1, 2026}, prompts, print);
    QCOMPARE(testing::UnnamedFields(ge), QStringList{});
    QCOMPARE(ephem.dateFields()->yearField()->accessibleName(), QStringLiteral("Year"));
}

void ToolsDialogsTest::ephemerisListAndPrint() {
    ScriptedPrompter prompts;
    ScriptedPrintDialogs print;
    // The start date is given as {3, 1, 2026}; the CivilDate built in the transit test shows that
    // the order is month, day, year.
    EphemerisDialog dialog(Delhi(), ChartSettings{}, {3, 1, 2026}, prompts, print);
    // Print with an empty list does nothing.
    dialog.print();
    // printerRequests stays at 0, which shows print() returns before it asks for a printer at all.
    QCOMPARE(print.printerRequests, 0);
    dialog.findChild<QComboBox*>(QStringLiteral("step"))->setCurrentIndex(3);
    dialog.findChild<QPushButton*>(QStringLiteral("go"))->click();
    const QStringList lines = dialog.listText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 54);
    // The first line is a heading naming the place and ending in the zone name.
    QVERIFY(lines[0].startsWith(QStringLiteral("Ephemeris for: ")));
    QVERIFY(lines[0].endsWith(QStringLiteral("  IST")));
    QVERIFY(lines[2].contains(QStringLiteral("2026")));
    QVERIFY(lines[53].contains(QStringLiteral("2077")));
    dialog.resize(900, 500);
    Shot(dialog, QStringLiteral("ephemeris"));

    QTemporaryDir dir;
    // print.printPath is the file that the printer writes to; a PDF larger than 1000 bytes is
    // taken as proof that the list was drawn.
    print.printPath = dir.filePath(QStringLiteral("ephemeris.pdf"));
    dialog.print();
    QVERIFY(QFile(print.printPath).size() > 1000);
    QVERIFY(prompts.messages.isEmpty());
    // A printer that cannot start is reported.
    print.printPath = dir.filePath(QStringLiteral("missing/ephemeris.pdf"));
    dialog.print();
    // A path inside a folder that does not exist makes the printer fail, which shows one message
    // and nothing else.
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY(prompts.messages[0].startsWith(QStringLiteral("Printing could not start")));
}

void ToolsDialogsTest::graphicalEphemerisKeepsItsTracks() {
    ScriptedPrompter prompts;
    ScriptedPrintDialogs print;
    GraphicalEphemerisDialog dialog(NatalChart(), DefaultGeColors(), {1, 1, 2026}, prompts, print);
    dialog.show();
    (void)dialog.plotImage();
    (void)dialog.plotImage();
    // Showing, activating and processing events lets the plot paint on screen as well; even so,
    // the tracks are computed only once for the two plotImage calls and the painting.
    dialog.activateWindow();
    QCoreApplication::processEvents();
    QCOMPARE(dialog.trackComputations(), 1);
    // Mode and orientation redraw from the same tracks.
    dialog.findChild<QComboBox*>(QStringLiteral("mode"))->setCurrentIndex(4);
    dialog.findChild<QRadioButton*>(QStringLiteral("vertical"))->setChecked(true);
    (void)dialog.plotImage();
    // Changing the mode and the orientation redraws without raising the count, so both are drawn
    // from the tracks already kept.
    QCOMPARE(dialog.trackComputations(), 1);
    Shot(dialog, QStringLiteral("graphical_ephemeris_vertical_mode4"));
    // A new start date computes new tracks, once.
    dialog.dateFields()->yearField()->setNumber(2027);
    dialog.go();
    (void)dialog.plotImage();
    (void)dialog.plotImage();
    QCOMPARE(dialog.trackComputations(), 2);
    dialog.findChild<QRadioButton*>(QStringLiteral("horizontal"))->setChecked(true);
    dialog.findChild<QComboBox*>(QStringLiteral("mode"))->setCurrentIndex(1);
    Shot(dialog, QStringLiteral("graphical_ephemeris_horizontal_mode1"));

    QTemporaryDir dir;
    print.printPath = dir.filePath(QStringLiteral("ge.pdf"));
    dialog.print();
    QVERIFY(QFile(print.printPath).size() > 1000);
    // Printing raises the count to 3, so printing computes the tracks once more instead of using
    // the kept ones.
    QCOMPARE(dialog.trackComputations(), 3);
}

void ToolsDialogsTest::graphicalEphemerisColoursAndSave() {
    ScriptedPrompter prompts;
    ScriptedPrintDialogs print;
    GraphicalEphemerisDialog dialog(NatalChart(), DefaultGeColors(), {1, 1, 2026}, prompts, print);
    // The prompter answers the first colour request with {1, 2, 3} and the second with no colour,
    // which acts as a cancel.
    prompts.colors = {RgbColor{1, 2, 3}, std::nullopt};
    dialog.chooseColor(kMars);
    QCOMPARE(dialog.colors()[kMars], (Rgb{1, 2, 3}));
    // The cancelled choice leaves the Sun at its default colour.
    dialog.chooseColor(kSun);
    QCOMPARE(dialog.colors()[kSun], DefaultGeColors()[kSun]);
    // The "default" button restores every colour at once, including the Mars colour changed above.
    dialog.findChild<QPushButton*>(QStringLiteral("default"))->click();
    QCOMPARE(dialog.colors(), DefaultGeColors());

    // The settings value is used only with its full length.
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    GeColors changed = DefaultGeColors();
    changed[kMoon] = Rgb{9, 9, 9};
    {
        // The store is scoped so that Sync() writes the ini file before QSettings opens the same
        // file on its own.
        SettingsStore store(ini);
        SaveGeColors(store, changed);
        QCOMPARE(LoadGeColors(store, DefaultGeColors()), changed);
        store.Sync();
    }
    {
        // Stored under the key the settings files have always had.
        QSettings settings(ini, QSettings::IniFormat);
        // The stored value is the 40 bytes of GeColorsToBytes written raw under Settings/GEColors.
        QCOMPARE(settings.value(QStringLiteral("Settings/GEColors")).toByteArray(),
                 QByteArray(reinterpret_cast<const char*>(GeColorsToBytes(changed).data()), 40));
        // A 12-byte value is shorter than the 40 expected, so LoadGeColors falls back to the
        // defaults passed to it.
        settings.setValue(QStringLiteral("Settings/GEColors"), QByteArray(12, '\x7f'));
    }
    QCOMPARE(LoadGeColors(SettingsStore(ini), DefaultGeColors()), DefaultGeColors());

    // prompts.files gives the path that the save prompt answers; the saved PNG must have the same
    // size as the plot image.
    prompts.files = {{dir.filePath(QStringLiteral("plot.png"))}};
    dialog.save();
    QImage saved(dir.filePath(QStringLiteral("plot.png")));
    QCOMPARE(saved.size(), dialog.plotImage().size());
    // Saving into a folder that does not exist gives the one message of this test, because neither
    // colour choice showed any message.
    prompts.files = {{dir.filePath(QStringLiteral("missing/plot.png"))}};
    dialog.save();
    QCOMPARE(prompts.messages.size(), 1);
}

void ToolsDialogsTest::muhurtaSliders() {
    ScriptedPrompter prompts;
    ScriptedPrintDialogs print;
    ChartDisplay display;
    display.colorCharts = true;
    // MuhurtaMoment holds year, month, day, hour, minute and second; starting on 31 January 1900
    // tests how the day is held when the month changes.
    MuhurtaDialog dialog(Delhi(), ChartSettings{}, 1, display, MuhurtaMoment{1900, 1, 31, 10, 30, 0}, prompts);
    // One step of the month slider gives February of 1900, which is not a leap year, so the day
    // drops from 31 to 28, and the day slider moves with it.
    dialog.slider(MuhurtaField::kMonth)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(dialog.moment().month, 2);
    QCOMPARE(dialog.moment().day, 28);
    QCOMPARE(dialog.slider(MuhurtaField::kDay)->value(), 28);
    // From 1910 one page step down lands on 1900, and the maximum of the year slider is 2100.
    dialog.slider(MuhurtaField::kYear)->setValue(1910);
    dialog.slider(MuhurtaField::kYear)->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(dialog.moment().year, 1900);
    dialog.slider(MuhurtaField::kYear)->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(dialog.moment().year, 2100);
    dialog.slider(MuhurtaField::kYear)->setValue(2024);
    // With the year set to 2024 the month is still February, and 2024 is a leap year, so the
    // largest day is 29.
    dialog.slider(MuhurtaField::kDay)->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(dialog.moment().day, 29);
    // The chart follows the slider at once.
    const BodyArray before = dialog.chart().chart.positions;
    // One page step of the hour moves it from 10 to 13, and the chart positions change at once
    // without any "Go".
    dialog.slider(MuhurtaField::kHour)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(dialog.moment().hour, 13);
    QVERIFY(dialog.chart().chart.positions != before);
    // The heading is built from the place, zone and coordinates that Delhi() supplies.
    QVERIFY(QString::fromStdString(dialog.heading()).contains(QStringLiteral(" - 5:30 IST New Delhi  77E13 28N40")));
    dialog.resize(520, 600);
    dialog.show();
    Shot(dialog, QStringLiteral("muhurta"));
}

// The muhurta tool is moved by keys alone: each slider has a name a screen
// reader says, and the arrow and page keys of the one with the focus move
// its field (the day held to its month).
void ToolsDialogsTest::muhurtaByKeyboard() {
    ScriptedPrompter prompts;
    ScriptedPrintDialogs print;
    // 31 January 2000 is chosen because February 2000 has 29 days, so the day must be held when
    // the month changes.
    MuhurtaDialog dialog(Delhi(), ChartSettings{}, 1, ChartDisplay{}, MuhurtaMoment{2000, 1, 31, 10, 30, 0}, prompts);
    QVERIFY(testing::ShowForTyping(dialog));
    QCOMPARE(testing::UnnamedFields(dialog), QStringList{});
    for (QSlider* slider : dialog.findChildren<QSlider*>()) QVERIFY(!slider->accessibleName().isEmpty());
    // Focus is set with Qt::TabFocusReason, as keyboard navigation would set it, so the key press
    // reaches that slider.
    dialog.slider(MuhurtaField::kMonth)->setFocus(Qt::TabFocusReason);
    testing::PressKey(Qt::Key_Right);  // February of a leap year: 31 becomes 29
    QCOMPARE(dialog.moment().month, 2);
    QCOMPARE(dialog.moment().day, 29);
    dialog.slider(MuhurtaField::kHour)->setFocus(Qt::TabFocusReason);
    // The Left key on the focused hour slider moves the hour down by one, from 10 to 9.
    testing::PressKey(Qt::Key_Left);
    QCOMPARE(dialog.moment().hour, 9);
}

void ToolsDialogsTest::muhurtaSaveChart() {
    ScriptedPrompter prompts;
    ScriptedPrintDialogs print;
    // The moment has the second set to 6, so the saved file can be checked to keep seconds.
    MuhurtaDialog dialog(Delhi(), ChartSettings{}, 2, ChartDisplay{}, MuhurtaMoment{2026, 12, 13, 4, 5, 6}, prompts);
    QTemporaryDir dir;
    // The name is given without an extension; the file appears as Election.vto, and its birth name
    // is "Election".
    prompts.files = {{dir.filePath(QStringLiteral("Election"))}};
    dialog.findChild<QPushButton*>(QStringLiteral("saveChart"))->click();
    // ReadVtoFile reads the file back, so the check covers what was written to disk and not the
    // dialog's memory.
    const FileResult<VtoChart> read = ReadVtoFile(dir.filePath(QStringLiteral("Election.vto")).toStdString());
    QVERIFY(read.ok());
    QCOMPARE(read.value.birth.name, std::string("Election"));
    QCOMPARE(read.value.birth.second, 6);
    QCOMPARE(read.value.positions, dialog.chart().chart.positions);
    QVERIFY(prompts.messages.isEmpty());
    // The second save is called directly rather than through the button, and a folder that does
    // not exist gives an "Error opening file" message.
    prompts.files = {{dir.filePath(QStringLiteral("missing/Election.vto"))}};
    dialog.saveChart();
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY(prompts.messages[0].startsWith(QStringLiteral("Error opening file")));
}

}  // namespace vantaro

QTEST_MAIN(vantaro::ToolsDialogsTest)
#include "tools_dialogs_test.moc"
