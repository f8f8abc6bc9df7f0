// The shared date fields: what a user types key by key or clicks is held to
// the years 1600..2400 and to the days of the chosen month; an empty field
// stays empty and is refused.

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"
#include "tests/support/typing.h"

namespace vantaro {

class DateFieldsTest : public QObject {
    Q_OBJECT

private:
    // Empties the field, types `text` key by key and leaves the field with
    // Tab (unless a full field has moved on by itself).
    static void Type(DateFields& fields, EntryField* field, const QString& text) {
        QVERIFY(testing::ShowForTyping(fields));
        testing::ClearField(field);
        testing::TypeKeys(text);
        if (QApplication::focusWidget() == field) testing::PressKey(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != field);
    }

private slots:
    void typedYearIsHeld_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("year");
        QTest::newRow("1500 shows 1600") << "1500" << 1600;
        QTest::newRow("2500 shows 2400") << "2500" << 2400;
        QTest::newRow("1947 kept") << "1947" << 1947;
        QTest::newRow("9999 shows 2400") << "9999" << 2400;
        QTest::newRow("2401 shows 2400") << "2401" << 2400;
        QTest::newRow("25 shows 1600") << "25" << 1600;
    }
    void typedYearIsHeld() {
        QFETCH(QString, typed);
        QFETCH(int, year);
        DateFields fields;
        fields.setDate(CivilDate{6, 15, 2026});
        Type(fields, fields.yearField(), typed);
        QCOMPARE(fields.date().year, year);
        QCOMPARE(fields.yearField()->text(), QString::number(year));
    }

    void typedDayIsHeldToItsMonth_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("day");
        QTest::newRow("31 Feb 2000 is 29") << 2 << 2000 << "31" << 29;
        QTest::newRow("31 Feb 1900 is 28") << 2 << 1900 << "31" << 28;
        QTest::newRow("31 Apr is 30") << 4 << 2026 << "31" << 30;
        QTest::newRow("0 is 1") << 5 << 2026 << "0" << 1;
        QTest::newRow("31 Dec kept") << 12 << 2026 << "31" << 31;
    }
    void typedDayIsHeldToItsMonth() {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, typed);
        QFETCH(int, day);
        DateFields fields;
        fields.setDate(CivilDate{month, 1, year});
        Type(fields, fields.dayField(), typed);
        QCOMPARE(fields.date().day, day);
        QCOMPARE(fields.dayField()->text(), QString::number(day));
        QCOMPARE(fields.date().month, month);
        QCOMPARE(fields.date().year, year);
    }

    // The day's largest value follows the month and the year.
    void dayFollowsMonthAndYear() {
        DateFields fields;
        fields.setDate(CivilDate{1, 31, 2024});
        QSignalSpy changed(&fields, &DateFields::dateChanged);
        fields.monthField()->setCurrentIndex(1);  // February of a leap year
        QCOMPARE(fields.date().day, 29);
        fields.yearField()->stepBy(1);  // 2025: February has 28 days
        QCOMPARE(fields.date().year, 2025);
        QCOMPARE(fields.date().day, 28);
        QCOMPARE(fields.dayField()->maximum(), 28);
        fields.dayField()->stepBy(1);  // the arrow stays within the month
        QCOMPARE(fields.date().day, 28);
        QVERIFY(changed.count() >= 2);
    }

    // A full year moves the focus to the month list.
    void fullYearMovesToTheMonth() {
        DateFields fields;
        fields.setDate(CivilDate{6, 15, 2026});
        Type(fields, fields.yearField(), QStringLiteral("1987"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fields.monthField()));
        QCOMPARE(fields.date().year, 1987);
    }

    // A full year moves on to the month list, which takes no typing: a Tab
    // there leaves it as ever, on to the day.
    void tabAfterAFullYearLeavesTheMonth() {
        DateFields fields;
        fields.setDate(CivilDate{6, 15, 2026});
        QVERIFY(testing::ShowForTyping(fields));
        testing::ClearField(fields.yearField());
        testing::TypeKeys(QStringLiteral("1987"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fields.monthField()));
        testing::PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fields.dayField()));
        testing::TypeKeys(QStringLiteral("3"));
        fields.commit();
        QCOMPARE(fields.date().year, 1987);
        QCOMPARE(fields.date().day, 3);
    }

    // A field moved on to by a full field swallows a Tab or Shift+Tab
    // pressed before anything is typed there; a second Tab, or a Tab after
    // a key, is an ordinary Tab.
    void tabRightAfterAFullFieldStays_data() {
        QTest::addColumn<QString>("keys");  // after "12" fills the first field
        QTest::addColumn<int>("tab");       // Tab or Backtab
        QTest::addColumn<QString>("focus");
        QTest::newRow("Tab swallowed") << "" << int(Qt::Key_Tab) << "second";
        QTest::newRow("Shift+Tab swallowed") << "" << int(Qt::Key_Backtab) << "second";
        QTest::newRow("Tab after a digit") << "3" << int(Qt::Key_Tab) << "third";
        QTest::newRow("Shift+Tab after a digit") << "3" << int(Qt::Key_Backtab) << "first";
    }
    void tabRightAfterAFullFieldStays() {
        QFETCH(QString, keys);
        QFETCH(int, tab);
        QFETCH(QString, focus);
        QWidget box;
        auto* layout = new QHBoxLayout(&box);
        auto* first = new EntryField(QStringLiteral("First"), 2, 0, 99, &box);
        auto* second = new EntryField(QStringLiteral("Second"), 2, 0, 99, &box);
        auto* third = new EntryField(QStringLiteral("Third"), 2, 0, 99, &box);
        first->setObjectName(QStringLiteral("first"));
        second->setObjectName(QStringLiteral("second"));
        third->setObjectName(QStringLiteral("third"));
        for (EntryField* f : {first, second, third}) layout->addWidget(f);
        QVERIFY(testing::ShowForTyping(box));
        testing::ClearField(first);
        testing::TypeKeys(QStringLiteral("12") + keys);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(second));
        const Qt::KeyboardModifiers mods = tab == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        testing::PressKey(Qt::Key(tab), mods);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        if (keys.isEmpty()) {
            // The next Tab is an ordinary one.
            testing::PressKey(Qt::Key(tab), mods);
            QCOMPARE(QApplication::focusWidget()->objectName(),
                     tab == Qt::Key_Tab ? QStringLiteral("third") : QStringLiteral("first"));
        }
        QCOMPARE(first->text(), QStringLiteral("12"));
    }

    // An empty field, or one holding text, is neither 0 nor the lowest
    // value: it stays as typed and is refused with its name.
    void emptyOrTextIsRefused_data() {
        QTest::addColumn<bool>("year");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty year") << true << ""
                                    << "Year holds no number: please enter a whole number from 1600 to 2400.";
        QTest::newRow("empty day") << false << ""
                                   << "Day holds no number: please enter a whole number from 1 to 30.";
        QTest::newRow("text in the day") << false << "ab"
                                         << "Day holds no number: please enter a whole number from 1 to 30.";
    }
    void emptyOrTextIsRefused() {
        QFETCH(bool, year);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        DateFields fields;
        fields.setDate(CivilDate{6, 15, 2026});
        EntryField* field = year ? fields.yearField() : fields.dayField();
        Type(fields, field, typed);
        QCOMPARE(field->text(), typed);
        fields.commit();
        QCOMPARE(fields.refused(), field);
        QCOMPARE(field->refusal(), message);
        QCOMPARE(field->accessibleName(), year ? QStringLiteral("Year") : QStringLiteral("Day"));
    }

    void arrowsStayWithinTheYears() {
        DateFields fields;
        fields.setDate(CivilDate{3, 1, 2400});
        fields.yearField()->stepBy(1);
        QCOMPARE(fields.date().year, 2400);
        fields.setDate(CivilDate{3, 1, 1600});
        fields.yearField()->stepBy(-1);
        QCOMPARE(fields.date().year, 1600);
        // setDate holds its date to the rules too.
        fields.setDate(CivilDate{2, 30, 3000});
        QCOMPARE(fields.date().year, 2400);
        QCOMPARE(fields.date().day, 29);
    }
};

}  // namespace vantaro

QTEST_MAIN(vantaro::DateFieldsTest)
#include "date_fields_test.moc"
