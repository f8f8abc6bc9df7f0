// Change Transits: the 12- and 24-hour clock, the PM box, "Now", the moment
// handed back, and the transit chart cast for it against vantaro-cli.

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "casting/transit_chart.h"
#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"
#include "tests/tools/ui/cli_chart.h"
#include "tools/ui/transit_dialog.h"

namespace vantaro {

namespace {

// Drives the Change Transits dialog through its hour, minute, second and date fields, its PM and
// 24-hour boxes and its "Now" button, then reads back the moment it returns as a date plus seconds
// of the day. kDay is 12 December 2026 in month-day-year order, and most tests start from it at
// some hour. FixedClock takes the place of the real clock, so "Now" always gives 28 February 2031
// at 23:59:58. The last check casts a transit chart for the returned moment and compares its
// positions, speeds and statuses with the JSON printed by vantaro-cli for the same time.
constexpr CivilDate kDay{12, 12, 2026};

// Selects all first so the typed text replaces the old value, and presses Return so the field
// settles before the moment is read.
void Type(EntryField* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

PresentMoment FixedClock() {
    // testing::Moment sets no seconds here, so the second is set apart to check that "Now" copies
    // the time down to the second.
    PresentMoment now = testing::Moment(2031, 2, 28, 23, 59);
    now.second = 58;
    return now;
}

}  // namespace

class TransitDialogTest : public QObject {
    Q_OBJECT

private slots:
    void typedHourByClockForm_data() {
        QTest::addColumn<bool>("hourMode24");
        QTest::addColumn<bool>("pm");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("shown");
        // In 12-hour form a typed 12 means hour 0 unless PM is ticked, in which case it stays 12;
        // every other hour gains 12 with PM.
        QTest::newRow("12 without PM is 0") << false << false << "12" << 0 << "12";
        QTest::newRow("9 without PM") << false << false << "9" << 9 << "9";
        QTest::newRow("12 with PM is 12") << false << true << "12" << 12 << "12";
        QTest::newRow("9 with PM is 21") << false << true << "9" << 21 << "9";
        // A typed 15 in 12-hour form without PM gives hour 3 and shows "3", and the PM box stays
        // unticked.
        QTest::newRow("15 without PM shows 3") << false << false << "15" << 3 << "3";
        QTest::newRow("24-hour 21") << true << false << "21" << 21 << "21";
        // In 24-hour form the hour is held to 23.
        QTest::newRow("24-hour 30 held to 23") << true << false << "30" << 23 << "23";
    }
    void typedHourByClockForm() {
        QFETCH(bool, hourMode24);
        QFETCH(bool, pm);
        QFETCH(QString, typed);
        QFETCH(int, hour);
        QFETCH(QString, shown);
        testing::ScriptedPrompter prompts;
        // The starting hour is 13 when PM is wanted and 1 otherwise, so the PM box starts in the
        // state the row names.
        TransitDialog dialog(ClockMoment{kDay, pm ? 13 * 3600 : 3600}, hourMode24, FixedClock, prompts);
        QCOMPARE(dialog.pmBox()->isChecked(), pm);
        Type(dialog.hourField(), typed);
        // secondsOfDay / 3600 drops the minutes and seconds, leaving only the hour.
        QCOMPARE(dialog.moment().secondsOfDay / 3600, hour);
        QCOMPARE(dialog.hourField()->text(), shown);
        // After typing in 12-hour form, the PM box follows the resulting hour: ticked from 12 on.
        if (!hourMode24) QCOMPARE(dialog.pmBox()->isChecked(), hour >= 12);
    }

    void pmAndTwentyFourHourBoxes() {
        testing::ScriptedPrompter prompts;
        TransitDialog dialog(ClockMoment{kDay, 3 * 3600}, false, FixedClock, prompts);
        QVERIFY(dialog.pmBox()->isEnabled());
        QCOMPARE(dialog.hourField()->text(), QStringLiteral("3"));
        dialog.pmBox()->click();  // 3 becomes 15
        QCOMPARE(dialog.moment().secondsOfDay, 15 * 3600);
        QCOMPARE(dialog.hourField()->text(), QStringLiteral("3"));
        dialog.pmBox()->click();  // and back
        QCOMPARE(dialog.moment().secondsOfDay, 3 * 3600);
        // stepBy(9) from 3 reaches 12, which ticks PM and shows "12"; a second stepBy(9) reaches
        // 21, shown as "9".
        dialog.hourField()->stepBy(9);  // arrows past 11 tick PM
        QVERIFY(dialog.pmBox()->isChecked());
        QCOMPARE(dialog.hourField()->text(), QStringLiteral("12"));
        dialog.hourField()->stepBy(9);  // 21, shown as 9 PM
        QCOMPARE(dialog.hourField()->text(), QStringLiteral("9"));
        dialog.hour24Box()->click();  // 24-hour form shows 21, PM disabled
        QVERIFY(dialog.hourMode24());
        QCOMPARE(dialog.hourField()->text(), QStringLiteral("21"));
        QVERIFY(!dialog.pmBox()->isEnabled());
        QCOMPARE(dialog.moment().secondsOfDay, 21 * 3600);
        // The 24-hour choice is kept even when the dialog is cancelled.
        dialog.reject();
        QVERIFY(dialog.hourMode24());  // kept on either button
    }

    // Minutes and seconds typed out of range, confirmed with Enter and OK,
    // are held to 59: never carried into the next hour.
    void minutesAndSecondsAreHeldOnOk() {
        testing::ScriptedPrompter prompts;
        TransitDialog dialog(ClockMoment{kDay, 10 * 3600}, true, FixedClock, prompts);
        dialog.minuteField()->selectAll();
        QTest::keyClicks(dialog.minuteField(), "75");
        dialog.secondField()->selectAll();
        QTest::keyClicks(dialog.secondField(), "99");
        // accept() settles the typed fields: 75 minutes and 99 seconds each become 59, giving
        // 10:59:59, and the date stays in 2026.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.moment().secondsOfDay, 10 * 3600 + 59 * 60 + 59);
        QCOMPARE(dialog.moment().date.year, 2026);
    }

    // Typed key by key into whatever has the focus: full fields move on,
    // leaving a field settles it, and OK refuses an empty field by name.
    void typedKeyByKey_data() {
        // The field is found by its object name, so names such as "year" and "hour" must match the
        // children of the dialog.
        QTest::addColumn<QString>("field");  // where typing starts
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("message");
        // Rows that change only the date keep the starting time of 10:00:00.
        const int ten = 10 * 3600;
        QTest::newRow("year 2401 is 2400") << "year"
                                           << "2401" << true << 2400 << 12 << ten << "";
        QTest::newRow("year 9999 is 2400") << "year"
                                           << "9999" << true << 2400 << 12 << ten << "";
        // The full day 31 moves on, and the six digits after it fill hour, minute and second in
        // turn, giving 14:30:05.
        QTest::newRow("day 31 of December then the time")
            << "day"
            << "31143005" << true << 2026 << 31 << 14 * 3600 + 30 * 60 + 5 << "";
        QTest::newRow("hour 25 is 23") << "hour"
                                       << "25" << true << 2026 << 12 << 23 * 3600 << "";
        QTest::newRow("minute 61 is 59") << "minute"
                                         << "61" << true << 2026 << 12 << ten + 59 * 60 << "";
        QTest::newRow("second 99 is 59") << "second"
                                         << "99" << true << 2026 << 12 << ten + 59 << "";
        // A Tab right after a full field moved on is swallowed: the digits
        // typed next land where the cursor moved to.
        QTest::newRow("10 Tab 05 is 10:05") << "hour"
                                            << "10\t05" << true << 2026 << 12 << ten + 5 * 60 << "";
        // 14 fills the hour and 30 fills the minute, each moving on; the Tab after the minute is
        // swallowed, so 15 goes into the second.
        QTest::newRow("1430 Tab 15 is 14:30:15") << "hour"
                                                 << "1430\t15" << true << 2026 << 12 << 14 * 3600 + 30 * 60 + 15 << "";
        // After the full day 31 the swallowed Tab leaves 14 in the hour, while the minute and
        // second become 0.
        QTest::newRow("day 31 Tab 14 is 14h") << "day"
                                              << "31\t14" << true << 2026 << 31 << 14 * 3600 << "";
        // With no keys, ClearField leaves the minute empty, so OK must refuse it.
        QTest::newRow("empty minute refused")
            << "minute"
            << "" << false << 0 << 0 << 0 << "Minute holds no number: please enter a whole number from 0 to 59.";
        QTest::newRow("text in the year refused")
            << "year"
            << "abc" << false << 0 << 0 << 0 << "Year holds no number: please enter a whole number from 1600 to 2400.";
    }
    void typedKeyByKey() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(bool, accepted);
        QFETCH(int, year);
        QFETCH(int, day);
        QFETCH(int, seconds);
        QFETCH(QString, message);
        testing::ScriptedPrompter prompts;
        TransitDialog dialog(ClockMoment{kDay, 10 * 3600}, true, FixedClock, prompts);
        QVERIFY(testing::ShowForTyping(dialog));
        QCOMPARE(testing::UnnamedFields(dialog), QStringList{});
        auto* start = dialog.findChild<EntryField*>(field);
        QVERIFY(start != nullptr);
        testing::ClearField(start);
        testing::TypeKeys(keys);
        // accept() refuses rather than closes when a field holds no number, so result() shows
        // whether it was accepted.
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        if (!accepted) {
            QCOMPARE(prompts.messages, QStringList{message});
            QCOMPARE(prompts.titles, QStringList{QStringLiteral("Change Transit")});
            // A refusal shows one message titled "Change Transit" and puts the focus back on the
            // field where typing began.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(start));
            return;
        }
        QCOMPARE(dialog.moment().date.year, year);
        QCOMPARE(dialog.moment().date.day, day);
        QCOMPARE(dialog.moment().secondsOfDay, seconds);
    }

    void nowFillsThePresentMomentToTheSecond() {
        testing::ScriptedPrompter prompts;
        TransitDialog dialog(ClockMoment{kDay, 0}, false, FixedClock, prompts);
        // "Now" fills date and time from FixedClock; in 12-hour form hour 23 shows as 11 with PM
        // ticked.
        dialog.findChild<QPushButton*>(QStringLiteral("now"))->click();
        dialog.accept();
        const ClockMoment m = dialog.moment();
        QCOMPARE(m.date.year, 2031);
        QCOMPARE(m.date.month, 2);
        QCOMPARE(m.date.day, 28);
        QCOMPARE(m.secondsOfDay, 23 * 3600 + 59 * 60 + 58);
        QVERIFY(dialog.pmBox()->isChecked());
        QCOMPARE(dialog.hourField()->text(), QStringLiteral("11"));
    }

    // Midnight in 12-hour form shows 12, and minutes and seconds two digits.
    void midnightShowsTwelve() {
        testing::ScriptedPrompter prompts;
        TransitDialog dialog(ClockMoment{kDay, 0}, false, FixedClock, prompts);
        QCOMPARE(dialog.hourField()->text(), QStringLiteral("12"));
        QVERIFY(!dialog.pmBox()->isChecked());
        QCOMPARE(dialog.minuteField()->text(), QStringLiteral("00"));
        QCOMPARE(dialog.secondField()->text(), QStringLiteral("00"));
    }

    // The moment of the dialog cast as the document casts it gives the
    // transit chart that vantaro-cli transit --at gives for that moment.
    void transitChartEqualsTheCommandsForTheMoment() {
        testing::ScriptedPrompter prompts;
        TransitDialog dialog(ClockMoment{kDay, 0}, false, FixedClock, prompts);
        // Starts at midnight in 12-hour form, so clicking PM after typing 7 gives hour 19.
        dialog.dateFields()->setDate(CivilDate{3, 21, 1999});
        Type(dialog.hourField(), "7");
        dialog.pmBox()->click();
        Type(dialog.minuteField(), "45");
        Type(dialog.secondField(), "30");
        dialog.accept();
        const ClockMoment m = dialog.moment();
        QCOMPARE(m.secondsOfDay, 19 * 3600 + 45 * 60 + 30);

        ChartRecord chart = testing::CliChart();
        // The chart is cast with month, day, year and seconds, as the dialog's moment holds them.
        ComputeTransitChart(chart, m.date.month, m.date.day, m.date.year, m.secondsOfDay);
        // RunCliJson returns null when the command gives no JSON, which the next check catches
        // before the arrays are compared.
        const nlohmann::json cli = testing::RunCliJson("transit", "--at 1999-03-21T19:45:30");
        QVERIFY(!cli.is_null());
        // Each array of the chart is converted to JSON, so it is compared value by value with the
        // command's output.
        QVERIFY(cli["transitPositions"] == nlohmann::json(chart.transitPositions));
        QVERIFY(cli["transitSpeeds"] == nlohmann::json(chart.transitSpeeds));
        QVERIFY(cli["transitSaStatus"] == nlohmann::json(chart.transitSaStatus));
    }

    void picture() {
        // Without the variable the test is skipped rather than failed; when it is set, the dialog
        // at 9:05:07 PM is saved as a picture for a person to look at.
        const QByteArray dir = qgetenv("VANTARO_TOOLS_PICTURES");
        if (dir.isEmpty()) QSKIP("VANTARO_TOOLS_PICTURES not set");
        testing::ScriptedPrompter prompts;
        TransitDialog dialog(ClockMoment{kDay, 21 * 3600 + 5 * 60 + 7}, false, FixedClock, prompts);
        dialog.show();
        QVERIFY(dialog.grab().save(QString::fromLocal8Bit(dir) + "/transit_dialog.png"));
    }
};

}  // namespace vantaro

QTEST_MAIN(vantaro::TransitDialogTest)
#include "transit_dialog_test.moc"
