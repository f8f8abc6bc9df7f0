// Annual Chart: the year typed key by key through the one entry field, years
// before the birth refused, the residence the birth place, the default
// location or a place from the atlas button.

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "entry/ui/entry_field.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"
#include "tools/ui/annual_chart_dialog.h"

namespace vantaro {

namespace {

// Where the dialog's picture is saved when asked (VANTARO_TOOLS_SHOTS).
QString ShotFolder() { return qEnvironmentVariable("VANTARO_TOOLS_SHOTS"); }

// Born 1947 at New Delhi; the default location is Mumbai.
ChartRecord Chart() {
    ChartRecord chart;
    chart.name = "India";
    chart.place = "New Delhi";
    chart.year = 1947;
    chart.month = 8;
    chart.day = 15;
    chart.longitude = -4632;
    chart.latitude = 1716;
    chart.zoneOffset = -330;
    chart.defaultPlace = "Mumbai";
    chart.defaultLongitude = -4330;
    chart.defaultLatitude = 1136;
    chart.defaultZoneOffset = -330;
    return chart;
}

}  // namespace

class AnnualChartDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Four digits typed one by one make the year; the birth place is the
    // residence when chosen.
    void yearTypedKeyByKey() {
        testing::ScriptedPrompter prompts;
        AnnualChartDialog dialog(Chart(), 2026, false, prompts);
        QVERIFY(testing::ShowForTyping(dialog));
        QCOMPARE(testing::UnnamedFields(dialog), QStringList{});
        testing::ClearField(dialog.yearField());
        testing::TypeKeys(QStringLiteral("2031"));
        if (!ShotFolder().isEmpty())
            dialog.grab().save(QDir(ShotFolder()).filePath(QStringLiteral("annual_chart_dialog.png")));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.year(), 2031);
        const Residence at = dialog.residence();
        QCOMPARE(at.longitude, -4632);
        QCOMPARE(at.latitude, 1716);
        QCOMPARE(at.zoneOffset, -330);
        QCOMPARE(QString::fromStdString(dialog.residenceName()), QStringLiteral("New Delhi"));
    }

    // A year before the birth, past 2400, or none is refused on OK with a
    // message naming the field, and the focus goes back to it.
    void yearsOutsideTheRangeAreRefused_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("before the birth") << "1946";
        QTest::newRow("past 2400") << "2401";
        QTest::newRow("empty") << "";
    }
    void yearsOutsideTheRangeAreRefused() {
        QFETCH(QString, keys);
        testing::ScriptedPrompter prompts;
        AnnualChartDialog dialog(Chart(), 2026, false, prompts);
        QVERIFY(testing::ShowForTyping(dialog));
        testing::ClearField(dialog.yearField());
        testing::TypeKeys(keys);
        dialog.accept();
        QVERIFY(dialog.result() != int(QDialog::Accepted));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(prompts.messages.front().contains(QStringLiteral("Year")), qPrintable(prompts.messages.front()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.yearField()));
    }

    // The default location is offered as the residence; the atlas button
    // replaces it and chooses it.
    void residenceFromTheDefaultLocationOrTheAtlas() {
        testing::ScriptedPrompter prompts;
        {
            AnnualChartDialog dialog(Chart(), 2026, true, prompts);
            QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("atlas"))->isEnabled());
            QVERIFY(dialog.otherPlaceButton()->isChecked());
            QCOMPARE(dialog.residence().longitude, -4330);
        }
        const LocationEditor london = [](QWidget*, DefaultLocation& location) {
            location.defaultPlace = "London";
            location.defaultLongitude = 0;
            location.defaultLatitude = 3090;
            location.defaultZoneOffset = 0;
            return true;
        };
        AnnualChartDialog dialog(Chart(), 2026, false, prompts, london);
        dialog.findChild<QPushButton*>(QStringLiteral("atlas"))->click();
        QVERIFY(dialog.otherPlaceButton()->isChecked());
        dialog.accept();
        const Residence at = dialog.residence();
        QCOMPARE(at.latitude, 3090);
        QCOMPARE(at.zoneOffset, 0);
        QCOMPARE(QString::fromStdString(dialog.residenceName()), QStringLiteral("London"));
    }
};

}  // namespace vantaro

QTEST_MAIN(vantaro::AnnualChartDialogTest)
#include "annual_chart_dialog_test.moc"
