// KP Horary: the number typed key by key through the one entry field, the
// moment and the place handed back as the horary chart's birth data.

#include <QPushButton>
#include <QTest>

#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"
#include "tools/ui/kp_horary_dialog.h"

namespace vantaro {

namespace {

constexpr CivilDate kDay{3, 21, 2024};

DefaultLocation NewDelhi() {
    DefaultLocation location;
    location.defaultPlace = "New Delhi";
    location.defaultZoneName = "IST";
    location.defaultLongitude = -4632;
    location.defaultLatitude = 1716;
    location.defaultZoneOffset = -330;
    return location;
}

}  // namespace

class KpHoraryDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Three digits fill the number field and move on to the year; the rest
    // of the moment stays as given.
    void numberTypedKeyByKey() {
        testing::ScriptedPrompter prompts;
        KpHoraryDialog dialog(NewDelhi(), ClockMoment{kDay, 9 * 3600 + 5 * 60 + 7}, prompts);
        QVERIFY(testing::ShowForTyping(dialog));
        QCOMPARE(testing::UnnamedFields(dialog), QStringList{});
        testing::ClearField(dialog.numberField());
        testing::TypeKeys(QStringLiteral("108"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.dateFields()->yearField()));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.horaryNumber(), 108);
        const BirthData birth = dialog.horaryBirth();
        QCOMPARE(QString::fromStdString(birth.name), QStringLiteral("Horary 108"));
        QCOMPARE(QString::fromStdString(birth.place), QStringLiteral("New Delhi"));
        QCOMPARE(birth.year, 2024);
        QCOMPARE(birth.month, 3);
        QCOMPARE(birth.day, 21);
        QCOMPARE(birth.timeOfDay, 9 * 3600 + 5 * 60 + 7);
        QCOMPARE(birth.longitude, -4632);
        QCOMPARE(birth.latitude, 1716);
        QCOMPARE(birth.zoneOffset, -330);
    }

    // A number outside 1..249, or none, is refused on OK with a message
    // naming the field, and the focus goes back to it.
    void numbersOutsideTheTableAreRefused_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("250") << "250";
        QTest::newRow("0") << "0";
        QTest::newRow("empty") << "";
    }
    void numbersOutsideTheTableAreRefused() {
        QFETCH(QString, keys);
        testing::ScriptedPrompter prompts;
        KpHoraryDialog dialog(NewDelhi(), ClockMoment{kDay, 0}, prompts);
        QVERIFY(testing::ShowForTyping(dialog));
        testing::ClearField(dialog.numberField());
        testing::TypeKeys(keys);
        dialog.accept();
        QVERIFY(dialog.result() != int(QDialog::Accepted));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(prompts.messages.front().contains(QStringLiteral("Horary number")),
                 qPrintable(prompts.messages.front()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.numberField()));
    }

    // The atlas button edits the place; without an editor it is disabled.
    void atlasButtonChangesThePlace() {
        testing::ScriptedPrompter prompts;
        {
            KpHoraryDialog dialog(NewDelhi(), ClockMoment{kDay, 0}, prompts);
            QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("atlas"))->isEnabled());
        }
        const LocationEditor london = [](QWidget*, DefaultLocation& location) {
            location.defaultPlace = "London";
            location.defaultLongitude = 0;
            location.defaultLatitude = 3090;
            location.defaultZoneOffset = 0;
            return true;
        };
        KpHoraryDialog dialog(NewDelhi(), ClockMoment{kDay, 0}, prompts, london);
        dialog.findChild<QPushButton*>(QStringLiteral("atlas"))->click();
        dialog.numberField()->setNumber(7);
        dialog.accept();
        const BirthData birth = dialog.horaryBirth();
        QCOMPARE(QString::fromStdString(birth.place), QStringLiteral("London"));
        QCOMPARE(birth.latitude, 3090);
        QCOMPARE(birth.zoneOffset, 0);
    }
};

}  // namespace vantaro

QTEST_MAIN(vantaro::KpHoraryDialogTest)
#include "kp_horary_dialog_test.moc"
