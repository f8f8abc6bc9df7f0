// The birth-data dialogs on the offscreen platform: what they show on
// opening, what OK hands back, the messages they give, and the atlas
// dialogs' choices.  Prompts and lookups are answered by a script.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "atlas/tz/zone_resolver.h"
#include "atlas/ui/atlas_dialog.h"
#include "atlas/ui/atlas_type_dialog.h"
#include "atlas/ui/chart_data_dialog.h"
#include "atlas/ui/default_location_dialog.h"
#include "atlas/ui/world_atlas_dialog.h"
#include "atlas/zone_list.h"
#include "chart/zone_name.h"
#include "entry/ui/entry_field.h"
#include "scripted.h"
#include "tests/support/typing.h"

namespace vantaro {

using testing::ScriptedLookup;
using testing::ScriptedPrompter;

// Each private slot runs as one Qt test and each slot ending in _data feeds rows to the slot of
// the same name; the dialogs get a ScriptedLookup and a ScriptedPrompter, whose requests, messages
// and questions the tests read back and whose answer, answers and files they set beforehand.
class AtlasDialogsTest : public QObject {
    Q_OBJECT

private:
    // The chart most tests start from: longitude -4633 arc-minutes west is 77°13' E (77*60+13 =
    // 4633), latitude 1720 is 28°40' N (28*60+40), zone -330 is five and a half hours east of UT,
    // at 14:05:09 in 24-hour form; refusal checks later expect its 77 longitude degrees and zone
    // -330 to survive.
    static ChartDataValues Sample() {
        ChartDataValues v;
        v.name = "Sample";
        v.year = 1984;
        v.month = 3;
        v.day = 12;
        v.hour = 14;
        v.minute = 5;
        v.second = 9;
        v.hourMode24 = true;
        v.location.place = "Delhi";
        SetLongitude(v.location, -4633);
        SetLatitude(v.location, 1720);
        SetZone(v.location, -330);
        v.location.zoneName = "IST";
        return v;
    }

    // The sample chart on 1 July 2021 (summer time in New York).
    static ChartDataValues FirstOfJuly2021() {
        ChartDataValues v = Sample();
        v.year = 2021;
        v.month = 7;
        v.day = 1;
        return v;
    }

    // New York City from the world atlas, its zone resolved at a clock time
    // of 1 July 2021: EDT.
    static PlaceAnswer NewYorkOnFirstOfJuly2021(int hour, int minute, int second) {
        // 4440 arc-minutes west is 74°00' W (74*60) and 2443 is 40°43' N; the resolution passes
        // the same meridian in arc-seconds, 74*3600 = 266400, and the clock time the caller gives,
        // which the tests set to the chart dialog's own time of day.
        PlaceAnswer a;
        a.place = "New York City, New York";
        a.longitude = 4440;
        a.latitude = 2443;
        a.zone = 240;
        a.zoneName = "EDT";
        a.zoneId = "America/New_York";
        a.resolution = ResolveZone("America/New_York", 2021, 7, 1, hour, minute, second, 266400);
        return a;
    }
    static const WorldAtlas& World() {
        std::string problem;
        // A function-local static: the list is loaded once, on the first call, and the same atlas
        // serves every world-atlas test after it; the problem text is not read.
        static const auto atlas = SharedWorldAtlas(VANTARO_PLACE_LIST, &problem);
        return *atlas;
    }
    // Temporary folder for the slots that write atlas files; each writes under its own subfolder
    // (personal, atlas, user), and QTemporaryDir removes the whole folder when the test object is
    // destroyed.
    QTemporaryDir temp_;

private slots:
    // Zone is minutes west positive and the expected offset text shows it with that sign, so -330
    // reads "-05:30"; the two IST rows land on different entries, 31 and 2, so the entry follows
    // the offset and not the name alone; 290 has no entry and opens on 46 with the offset
    // editable.
    void opensWithTheZoneEntry_data() {
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<bool>("editable");
        QTest::newRow("IST -330 is India's") << "IST" << -330 << 31 << "-05:30" << false;
        QTest::newRow("IST -60") << "IST" << -60 << 2 << "-01:00" << false;
        QTest::newRow("no abbreviation, 300") << "" << 300 << 9 << "+05:00" << false;
        QTest::newRow("no entry for 290") << "" << 290 << 46 << "+04:50" << true;
        // The CST and CEST rows expect index 47, one past the last index of the 47-entry list that
        // atlasFileZoneTakesTheListEntry counts.
        QTest::newRow("China's CST keeps its name") << "CST" << -480 << 47 << "-08:00" << false;
        QTest::newRow("summer time keeps its name") << "CEST" << -120 << 47 << "-02:00" << false;
    }
    void opensWithTheZoneEntry() {
        QFETCH(QString, abbreviation);
        QFETCH(int, zone);
        QFETCH(int, index);
        QFETCH(QString, offset);
        QFETCH(bool, editable);
        ChartDataValues v = Sample();
        v.location.zoneName = abbreviation.toStdString();
        SetZone(v.location, zone);
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        // Empty braces give no atlas context, so nothing in this test can look a place up.
        ChartDataDialog dialog(v, {}, lookup, prompter);
        QCOMPARE(dialog.location().zoneList->currentIndex(), index);
        QCOMPARE(dialog.location().zoneOffset->text(), offset);
        // Only the free entry's offset may be typed into; a list entry's offset is read-only.
        QCOMPARE(dialog.location().zoneOffset->isReadOnly(), !editable);
        // Confirming unchanged keeps the zone and its name.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.values().location.zone, zone);
        // The name is checked only off the free entry, with a name given, and not for IST; for the
        // other rows only the zone is compared.
        if (index != 46 && !abbreviation.isEmpty() && abbreviation != "IST") {
            QCOMPARE(QString::fromStdString(dialog.values().location.zoneName), abbreviation);
        }
    }

    // A world-atlas place keeps the time-zone database's name of its zone
    // (as --birth-place does), through OK and through opening the chart
    // again; an atlas file's zone takes the list's entry of its offset.
    void worldAtlasZoneKeepsItsName_data() {
        // Zones are minutes west positive, -120 being two hours east; São Paulo's "-02" is a
        // numeric name, east positive, so it stands for the same two hours west as zone 120. The
        // typed place text need not match the row label, as "Sao Paulo" shows.
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("zoneName");
        QTest::newRow("Zurich, summer 1990") << "Zurich" << 1990 << 7 << 15 << -120 << "CEST";
        QTest::newRow("K\u00f6ln, summer 1990") << "K\u00f6ln" << 1990 << 7 << 15 << -120 << "CEST";
        QTest::newRow("New York, war time") << "New York, NY" << 1943 << 7 << 4 << 240 << "EWT";
        QTest::newRow("S\u00e3o Paulo, summer 1990") << "Sao Paulo" << 1990 << 1 << 15 << 120 << "-02";
        QTest::newRow("New York, summer 2021") << "New York, NY" << 2021 << 7 << 1 << 240 << "EDT";
    }
    // Runs the world atlas dialog at noon of the row's date, hands what its OK produced to the
    // lookup, and has the chart dialog fetch it, so the name passes through both dialogs and
    // through a second opening.
    void worldAtlasZoneKeepsItsName() {
        QFETCH(QString, place);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, zone);
        QFETCH(QString, zoneName);
        ScriptedPrompter prompter;
        PlaceRequest request;
        request.placeText = place;
        request.hasDate = true;
        request.year = year;
        request.month = month;
        request.day = day;
        request.hour = 12;
        WorldAtlasDialog world(World(), request, prompter);
        // Nothing is picked before OK, and an answer is still expected, checked next.
        world.accept();
        QVERIFY(world.answer());
        ScriptedLookup lookup;
        lookup.answer = *world.answer();
        AtlasContext context;
        context.useWorldAtlas = true;
        ChartDataValues v = Sample();
        v.year = year;
        v.month = month;
        v.day = day;
        v.hour = 12;
        v.minute = 0;
        // The chart's own time is set to the request's noon, so both dialogs work from the same
        // moment.
        v.second = 0;
        ChartDataDialog dialog(v, context, lookup, prompter);
        dialog.LookUpPlace();
        // A numeric name (east positive) is shown as a UTC offset alone; a
        // named one beside the west-positive offset.  The chart keeps the
        // name as the database gives it.
        QCOMPARE(dialog.location().zoneList->currentText(),
                 IsNumericZoneName(zoneName.toStdString())
                     ? QString::fromStdString(ZoneNameForPeople(zoneName.toStdString()))
                     : zoneName + " " + QString::fromStdString(FormatZoneOffset(zone)));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.values().location.zone, zone);
        QCOMPARE(QString::fromStdString(dialog.values().location.zoneName), zoneName);
        // The chart opened again and confirmed keeps the name.
        ChartDataValues saved = dialog.values();
        // Clearing the id leaves only the stored zone and name for the reopened dialog, so what it
        // keeps comes from those two alone.
        saved.location.zoneId.clear();
        ChartDataDialog again(saved, {}, lookup, prompter);
        again.accept();
        QCOMPARE(QString::fromStdString(again.values().location.zoneName), zoneName);
        QCOMPARE(again.values().location.zone, zone);
    }

    // An answer from an atlas file has no zone id, and its name is not kept: zone -120 with "CEST"
    // opens list entry 24 and OK stores that entry's name, "EET", while the list stays at 47
    // entries; in worldAtlasZoneKeepsItsName the world atlas's CEST is kept.
    void atlasFileZoneTakesTheListEntry() {
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        AtlasContext context;
        context.atlasFile = "Atlas.vta";
        PlaceAnswer a;
        a.place = "Zurich";
        a.longitude = -513;
        a.latitude = 2842;
        a.zone = -120;
        a.zoneName = "CEST";
        a.atlasFile = "Atlas.vta";
        lookup.answer = a;
        ChartDataDialog dialog(Sample(), context, lookup, prompter);
        dialog.LookUpPlace();
        QCOMPARE(dialog.location().zoneList->currentIndex(), 24);  // EET -02:00
        QCOMPARE(dialog.location().zoneList->count(), 47);
        dialog.accept();
        QCOMPARE(QString::fromStdString(dialog.values().location.zoneName), QString("EET"));
    }

    // typed is the hour put in the field, pm the box as opened, hour the 24-hour hour after OK and
    // pmAfter the box once the field settles; 12 without PM means midnight, 0, and 15 without PM
    // is cut to 3 while with PM it stays 15.
    void twelveHourFields_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<bool>("pm");
        QTest::addColumn<int>("hour");
        QTest::addColumn<bool>("pmAfter");
        QTest::newRow("12 without PM is midnight") << 12 << false << 0 << false;
        QTest::newRow("9 with PM") << 9 << true << 21 << true;
        QTest::newRow("9 without PM") << 9 << false << 9 << false;
        QTest::newRow("15 without PM is reduced to 3") << 15 << false << 3 << false;
        QTest::newRow("15 with PM is 15") << 15 << true << 15 << true;
    }
    void twelveHourFields() {
        QFETCH(int, typed);
        QFETCH(bool, pm);
        QFETCH(int, hour);
        QFETCH(bool, pmAfter);
        ChartDataValues v = Sample();
        v.hourMode24 = false;
        // The box opens from the stored 24-hour hour: 13 shows as 1 with PM checked, 1 as 1
        // without.
        v.hour = pm ? 13 : 1;
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(v, {}, lookup, prompter);
        QCOMPARE(dialog.pmBox()->isChecked(), pm);
        QVERIFY(dialog.pmBox()->isEnabled());
        dialog.hourField()->setText(QString::number(typed));
        // settle() applies the typed text as leaving the field would, before the PM box is read.
        dialog.hourField()->settle();
        QCOMPARE(dialog.pmBox()->isChecked(), pmAfter);
        dialog.accept();
        QCOMPARE(dialog.values().hour, hour);
        // With the sample's 05:09 kept, 9 PM gives 21*3600 + 5*60 + 9 = 75909 seconds.
        QCOMPARE(dialog.values().timeOfDay, hour * 3600 + 5 * 60 + 9);
    }

    // In 12-hour form stepping the hour from 11 to 12 turns PM on and 13 shows as 1; switching to
    // 24-hour form shows the real hour, 13, and disables the PM box.
    void hourSpinAndModes() {
        ChartDataValues v = Sample();
        v.hourMode24 = false;
        v.hour = 11;
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(v, {}, lookup, prompter);
        QCOMPARE(dialog.hourField()->numberOr(-1), 11);
        dialog.hourField()->stepBy(1);  // 11 -> 12 noon: PM
        QCOMPARE(dialog.hourField()->numberOr(-1), 12);
        QVERIFY(dialog.pmBox()->isChecked());
        dialog.hourField()->stepBy(1);  // 13 shows as 1 PM
        QCOMPARE(dialog.hourField()->numberOr(-1), 1);
        dialog.hour24Box()->setChecked(true);
        QCOMPARE(dialog.hourField()->numberOr(-1), 13);
        QVERIFY(!dialog.pmBox()->isEnabled());
    }

    // Typing a full field moves on to the next one, and every digit typed
    // lands in the field it was typed in (each key goes to the widget with
    // the focus at that moment, as when a user types).
    void typedDigitsFillTheFieldsInTurn() {
        ChartDataValues v = Sample();
        v.hourMode24 = true;
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(v, {}, lookup, prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        // Each character goes to whichever widget has the focus at that moment, so a field that
        // fills and hands the focus on receives none of the later digits.
        const auto type = [](const QString& keys) {
            for (const QChar key : keys) QTest::keyClicks(QApplication::focusWidget(), QString(key));
        };
        dialog.yearField()->setFocus(Qt::TabFocusReason);
        // Four digits fill the year, and the focus moves to the widget named "month".
        type(QStringLiteral("1987"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("month"));
        dialog.dayField()->setFocus(Qt::TabFocusReason);
        // From the day on, two digits fill each field in turn: 27 the day, 16 the hour, 42 the
        // minute, 05 the second.
        type(QStringLiteral("27164205"));
        // What the fields show is what OK takes.
        QCOMPARE(dialog.yearField()->text(), QStringLiteral("1987"));
        QCOMPARE(dialog.dayField()->text(), QStringLiteral("27"));
        QCOMPARE(dialog.hourField()->text(), QStringLiteral("16"));
        QCOMPARE(dialog.minuteField()->text(), QStringLiteral("42"));
        QCOMPARE(dialog.secondField()->text(), QStringLiteral("05"));
        dialog.accept();
        QCOMPARE(dialog.values().year, 1987);
        QCOMPARE(dialog.values().day, 27);
        QCOMPARE(dialog.values().hour, 16);
        QCOMPARE(dialog.values().minute, 42);
        QCOMPARE(dialog.values().second, 5);
    }

    // Typed key by key into whatever has the focus, from a field, then OK:
    // a full field moves on, leaving a field settles it, and OK refuses an
    // empty field or text by name with the focus put there and nothing
    // taken.  The sample chart is 12 Mar 1984 14:05:09, 24-hour form.
    void chartDataTypedKeyByKey_data() {
        QTest::addColumn<int>("presetYear");
        QTest::addColumn<int>("presetMonth");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("moment");   // "yyyy-mm-dd hh:mm:ss" taken by OK
        QTest::addColumn<QString>("message");  // a refusal instead
        // Day 29 in February 1900 becomes 28, since 1900 is divisible by 100 but not by 400 and so
        // no leap year; the rest of the keys fill hour 14 and minute 30, and the second keeps the
        // sample's 09.
        QTest::newRow("Feb 1900, day cleared, 291430") << 1900 << 2 << "day"
                                                       << "291430"
                                                       << "1900-02-28 14:30:09"
                                                       << "";
        // April has 30 days, so a typed 31 is brought down to 30.
        QTest::newRow("April, 311430") << 1984 << 4 << "day"
                                       << "311430"
                                       << "1984-04-30 14:30:09"
                                       << "";
        // 2000 is divisible by 400, a leap year, so 29 February stands.
        QTest::newRow("29 Feb 2000 kept") << 2000 << 2 << "day"
                                          << "29"
                                          << "2000-02-29 14:05:09"
                                          << "";
        // Out-of-range times and years are brought to the nearest limit, not refused: hours to 23,
        // minutes and seconds to 59, years into 1600 to 2400.
        QTest::newRow("hour 25 is 23") << 1984 << 3 << "hour"
                                       << "25"
                                       << "1984-03-12 23:05:09"
                                       << "";
        QTest::newRow("minute 61 is 59") << 1984 << 3 << "minute"
                                         << "61"
                                         << "1984-03-12 14:59:09"
                                         << "";
        QTest::newRow("second 99 is 59") << 1984 << 3 << "second"
                                         << "99"
                                         << "1984-03-12 14:05:59"
                                         << "";
        QTest::newRow("year 2401 is 2400") << 1984 << 3 << "year"
                                           << "2401"
                                           << "2400-03-12 14:05:09"
                                           << "";
        QTest::newRow("year 9999 is 2400") << 1984 << 3 << "year"
                                           << "9999"
                                           << "2400-03-12 14:05:09"
                                           << "";
        QTest::newRow("year 1500 is 1600") << 1984 << 3 << "year"
                                           << "1500"
                                           << "1600-03-12 14:05:09"
                                           << "";
        // A Tab (or Shift+Tab) right after a full field moved on, before
        // anything is typed there, leaves the cursor where it moved to: the
        // digits that follow land where the person meant them.
        QTest::newRow("10 Tab 05 is 10:05") << 1984 << 3 << "hour"
                                            << "10\t05"
                                            << "1984-03-12 10:05:09"
                                            << "";
        // After "1430" the focus is on the second, and the Tab that follows is not taken as
        // leaving it, so 15 still lands in the seconds.
        QTest::newRow("1430 Tab 15 is 14:30:15") << 1984 << 3 << "hour"
                                                 << "1430\t15"
                                                 << "1984-03-12 14:30:15"
                                                 << "";
        QTest::newRow("day 27 Tab 16 is 27th 16h") << 1984 << 3 << "day"
                                                   << "27\t16"
                                                   << "1984-03-27 16:05:09"
                                                   << "";
        // The first Tab after the move is ignored and the second is honoured, so 07 goes into the
        // seconds, not the minutes.
        QTest::newRow("second Tab honoured") << 1984 << 3 << "hour"
                                             << "10\t\t07"
                                             << "1984-03-12 10:05:07"
                                             << "";
        // "9" leaves the hour half full, so this Tab does leave it and 07 goes into the minutes;
        // the hour reads 09.
        QTest::newRow("Tab after a part-typed field honoured") << 1984 << 3 << "hour"
                                                               << "9\t07"
                                                               << "1984-03-12 09:07:09"
                                                               << "";
        // An empty or non-numeric field is refused rather than read as 0, and the message names
        // the field and its range.
        QTest::newRow("empty year refused") << 1984 << 3 << "year"
                                            << ""
                                            << ""
                                            << "Year holds no number: please enter a whole number from 1600 to 2400.";
        QTest::newRow("empty day refused") << 1984 << 3 << "day"
                                           << ""
                                           << ""
                                           << "Day holds no number: please enter a whole number from 1 to 31.";
        QTest::newRow("empty longitude degrees refused")
            << 1984 << 3 << "longitudeDegrees"
            << ""
            << ""
            << "Longitude degrees holds no number: please enter a whole number from 0 to 179.";
        QTest::newRow("empty latitude minutes refused")
            << 1984 << 3 << "latitudeMinutes"
            << ""
            << ""
            << "Latitude minutes holds no number: please enter a whole number from 0 to 59.";
        QTest::newRow("abc in the longitude degrees refused")
            << 1984 << 3 << "longitudeDegrees"
            << "abc"
            << ""
            << "Longitude degrees holds no number: please enter a whole number from 0 to 179.";
        // A typed 180 is refused, unlike an hour of 25, which is brought down.
        QTest::newRow("longitude 180 refused")
            << 1984 << 3 << "longitudeDegrees"
            << "180"
            << ""
            << "Longitude degrees is out of range: please enter a whole number from 0 to 179.";
    }
    // start names the field to begin in by object name; ClearField empties it and TypeKeys sends
    // the keys one by one to whatever has the focus.
    void chartDataTypedKeyByKey() {
        QFETCH(int, presetYear);
        QFETCH(int, presetMonth);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, moment);
        QFETCH(QString, message);
        ChartDataValues v = Sample();
        v.year = presetYear;
        v.month = presetMonth;
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(v, {}, lookup, prompter);
        QVERIFY(testing::ShowForTyping(dialog));
        auto* field = dialog.findChild<EntryField*>(start);
        QVERIFY(field != nullptr);
        testing::ClearField(field);
        testing::TypeKeys(keys);
        // A full second field has moved on to the place, where Enter would
        // search the atlas: Tab on, as a user confirming would.
        if (QApplication::focusWidget() == dialog.location().place) testing::PressKey(Qt::Key_Tab);
        dialog.accept();
        if (!message.isEmpty()) {
            QCOMPARE(prompter.messages, QStringList{message});
            QVERIFY(dialog.result() != QDialog::Accepted);
            // On refusal the focus goes back to the refused field, which in every refusal row is
            // the field typing began in.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
            QCOMPARE(field->text(), keys);               // left for correction
            QCOMPARE(dialog.values().year, presetYear);  // nothing taken
            // The sample's 77 degrees are still in the values after a refusal.
            QCOMPARE(dialog.values().location.longitudeDegrees, 77);
            return;
        }
        QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join("; ")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ChartDataValues& out = dialog.values();
        // Zero-padded so that a 9 o'clock hour reads 09 as in the expected text.
        QCOMPARE(QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", out.year, out.month, out.day, out.hour, out.minute,
                                   out.second),
                 moment);
        // timeOfDay must agree with the three fields, e.g. 10:05:07 gives 36000 + 300 + 7 = 36307.
        QCOMPARE(out.timeOfDay, out.hour * 3600 + out.minute * 60 + out.second);
    }

    // The same in 12-hour form with Shift+Tab: "10", Shift+Tab, "05" is
    // 10:05 with "PM" as it was, not a minute typed into "PM" or back into
    // the hour.
    void shiftTabAfterAFullHourDoesNothing() {
        // The sample's 14:05:09 opens in 12-hour form as 2 PM; typing 10 keeps PM, so OK gives
        // hour 22, and the seconds keep the sample's 9.
        ChartDataValues v = Sample();
        v.hourMode24 = false;
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(v, {}, lookup, prompter);
        QVERIFY(testing::ShowForTyping(dialog));
        QVERIFY(dialog.pmBox()->isChecked());
        testing::ClearField(dialog.hourField());
        testing::TypeKeys(QStringLiteral("10"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.minuteField()));
        // Shift+Tab right after the hour moved on is ignored, so 05 lands in the minutes.
        testing::PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        testing::TypeKeys(QStringLiteral("05"));
        dialog.accept();
        QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join("; ")));
        QCOMPARE(dialog.values().hour, 22);
        QCOMPARE(dialog.values().minute, 5);
        QCOMPARE(dialog.values().second, 9);
    }

    // Tab into the West/East and North/South pairs stops at the checked
    // button only.
    void tabIntoAPairFocusesItsCheckedButton() {
        // A negative longitude and positive latitude open with East and North checked.
        ChartDataValues v = Sample();  // 77E13, 28N40
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(v, {}, lookup, prompter);
        QVERIFY(testing::ShowForTyping(dialog));
        LocationControls& loc = dialog.location();
        QVERIFY(loc.east->isChecked());
        loc.longitudeMinutes->setFocus(Qt::MouseFocusReason);
        testing::PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(loc.east));
        testing::PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(loc.latitudeDegrees));
        testing::PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(loc.east));
        // Checking the other button moves the stop with it.
        loc.west->setChecked(true);
        loc.longitudeMinutes->setFocus(Qt::MouseFocusReason);
        testing::PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(loc.west));
    }

    // In 12-hour form a full second field moves on to "PM"; in 24-hour form
    // to the place.
    void fullSecondMovesToPmOrPlace() {
        // Both forms in turn, each with a fresh dialog and fresh scripts.
        for (const bool hour24 : {false, true}) {
            ChartDataValues v = Sample();
            v.hourMode24 = hour24;
            ScriptedLookup lookup;
            ScriptedPrompter prompter;
            ChartDataDialog dialog(v, {}, lookup, prompter);
            QVERIFY(testing::ShowForTyping(dialog));
            testing::ClearField(dialog.secondField());
            testing::TypeKeys("07");
            QCOMPARE(QApplication::focusWidget(),
                     hour24 ? static_cast<QWidget*>(dialog.location().place) : static_cast<QWidget*>(dialog.pmBox()));
        }
    }

    // The default location: coordinates typed key by key, an empty latitude
    // refused by name (never read as 0), a place of at most 26 characters.
    void defaultLocationTypedKeyByKey_data() {
        // "07352" fills three degree digits and two minute digits: 73°52', kept east as in the
        // sample, is -(73*60+52) = -4432; "1831" gives 18*60+31 = 1111 with the sample's longitude
        // -4633 untouched. Refusal rows leave longitude and latitude at 0, unused.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("longitude");  // arc-minutes west after OK
        QTest::addColumn<int>("latitude");
        QTest::addColumn<QString>("message");
        QTest::newRow("longitude 073 52") << "longitudeDegrees"
                                          << "07352" << -(73 * 60 + 52) << 1720 << "";
        QTest::newRow("latitude 18 31") << "latitudeDegrees"
                                        << "1831" << -4633 << 18 * 60 + 31 << "";
        QTest::newRow("empty latitude refused")
            << "latitudeDegrees"
            << "" << 0 << 0 << "Latitude degrees holds no number: please enter a whole number from 0 to 89.";
        QTest::newRow("text in the minutes refused")
            << "longitudeMinutes"
            << "x" << 0 << 0 << "Longitude minutes holds no number: please enter a whole number from 0 to 59.";
        QTest::newRow("latitude 95 refused")
            << "latitudeDegrees"
            << "95" << 0 << 0 << "Latitude degrees is out of range: please enter a whole number from 0 to 89.";
    }
    void defaultLocationTypedKeyByKey() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(int, longitude);
        QFETCH(int, latitude);
        QFETCH(QString, message);
        DefaultLocationValues values;
        values.location = Sample().location;
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        DefaultLocationDialog dialog(values, {}, lookup, prompter);
        QVERIFY(testing::ShowForTyping(dialog));
        // The place name takes at most 26 characters.
        QCOMPARE(dialog.location().place->maxLength(), 26);
        auto* field = dialog.findChild<EntryField*>(start);
        QVERIFY(field != nullptr);
        testing::ClearField(field);
        testing::TypeKeys(keys);
        dialog.accept();
        if (!message.isEmpty()) {
            QCOMPARE(prompter.messages, QStringList{message});
            QVERIFY(dialog.result() != QDialog::Accepted);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
            // After a refusal the values still hold the sample's longitude.
            QCOMPARE(LongitudeOf(dialog.values().location), -4633);
            return;
        }
        QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join("; ")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(LongitudeOf(dialog.values().location), longitude);
        QCOMPARE(LatitudeOf(dialog.values().location), latitude);
    }

    // Every field of both dialogs has a name a screen reader can say.
    void everyFieldIsNamed() {
        // UnnamedFields lists the fields without an accessible name; both dialogs must give an
        // empty list, the default location dialog even when opened with default values.
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog chart(Sample(), {}, lookup, prompter);
        QCOMPARE(testing::UnnamedFields(chart), QStringList{});
        DefaultLocationValues values;
        DefaultLocationDialog location(values, {}, lookup, prompter);
        QCOMPARE(testing::UnnamedFields(location), QStringList{});
        QCOMPARE(chart.dayField()->accessibleName(), QStringLiteral("Day"));
        QCOMPARE(chart.location().longitudeDegrees->accessibleName(), QStringLiteral("Longitude degrees"));
    }

    // 29 February 2000 is kept as opened; once the year becomes 1900, not a leap year, the day is
    // brought to 28. settle() applies the year as leaving the field would.
    void februaryDayFollowsTheYear() {
        ChartDataValues v = Sample();
        v.year = 2000;
        v.month = 2;
        v.day = 29;
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(v, {}, lookup, prompter);
        QCOMPARE(dialog.dayField()->numberOr(-1), 29);
        dialog.yearField()->setText("1900");
        dialog.yearField()->settle();
        QCOMPARE(dialog.dayField()->numberOr(-1), 28);
    }

    // zone is minutes west and minutes the zoneMinutes part, which carries the sign: "-00:30"
    // gives -30 for both, "+04:50" gives 4*60+50 = 290 with 50; refused rows leave 0, unused.
    void freeZoneAndBadZones_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("minutes");
        QTest::newRow("-00:30") << "-00:30" << true << -30 << -30;
        QTest::newRow("+04:50") << "+04:50" << true << 290 << 50;
        QTest::newRow("beyond a day") << "+25:00" << false << 0 << 0;
        QTest::newRow("not a zone") << "abc" << false << 0 << 0;
    }
    void freeZoneAndBadZones() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, zone);
        QFETCH(int, minutes);
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(Sample(), {}, lookup, prompter);
        // setCurrentIndex does not emit QComboBox::activated, which Qt sends only for a user's
        // choice, so the test emits it to run the dialog's handling of a chosen entry.
        dialog.location().zoneList->setCurrentIndex(46);
        emit dialog.location().zoneList->activated(46);
        QVERIFY(!dialog.location().zoneOffset->isReadOnly());
        dialog.location().zoneOffset->setText(text);
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        if (accepted) {
            QCOMPARE(dialog.values().location.zone, zone);
            QCOMPARE(dialog.values().location.zoneMinutes, minutes);
            // An offset typed into the free entry is stored with the name "LMT".
            QCOMPARE(QString::fromStdString(dialog.values().location.zoneName), QString("LMT"));
        } else {
            QCOMPARE(prompter.messages.size(), 1);
            // A refusal gives a single message explaining the hours:minutes form.
            QVERIFY(prompter.messages[0].contains("hours:minutes"));
        }
    }

    // The free entry's offset typed key by key into whatever has the focus:
    // four digits fill the field and move on, a sign and a colon come along
    // as typed, leaving the field shows the zone as "-05:30", and OK refuses
    // an empty or out-of-range zone by name with the focus put back.  A Tab
    // ("\t") pressed after the field moved on changes nothing.
    void freeZoneTypedKeyByKey_data() {
        // A sign applies to hours and minutes alike: "-0530" is hours -5 and minutes -30, zone
        // -330; with no sign the zone is west, "0530" giving 330. Keys that do not fill the field,
        // like "5:45", leave it with the Tab and still show the full form; "1500" and "0560" are
        // refused and left as typed.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("movedOn");  // the field was full and gave the focus away
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("zone");  // minutes west after OK
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::newRow("-0530") << "-0530" << true << "-05:30" << -330 << -5 << -30;
        QTest::newRow("0530") << "0530" << true << "+05:30" << 330 << 5 << 30;
        QTest::newRow("-0530 and a habitual Tab") << "-0530\t" << true << "-05:30" << -330 << -5 << -30;
        QTest::newRow("+04:50") << "+04:50" << true << "+04:50" << 290 << 4 << 50;
        QTest::newRow("-00:30") << "-00:30" << true << "-00:30" << -30 << 0 << -30;
        QTest::newRow("5:45, then Tab") << "5:45\t" << false << "+05:45" << 345 << 5 << 45;
        QTest::newRow("-5, then Tab") << "-5\t" << false << "-05:00" << -300 << -5 << 0;
        QTest::newRow("empty refused") << "" << false << "" << 0 << 0 << 0;
        QTest::newRow("1500 refused") << "1500" << false << "1500" << 0 << 0 << 0;
        QTest::newRow("minutes 60 refused") << "0560" << false << "0560" << 0 << 0 << 0;
    }
    // TypeIntoField returns whether the field filled and gave the focus away, matched against
    // movedOn.
    void freeZoneTypedKeyByKey() {
        QFETCH(QString, keys);
        QFETCH(bool, movedOn);
        QFETCH(QString, shown);
        QFETCH(int, zone);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(Sample(), {}, lookup, prompter);
        QVERIFY(testing::ShowForTyping(dialog));
        EntryField* field = dialog.location().zoneOffset;
        QCOMPARE(field->accessibleName(), QStringLiteral("Zone offset"));
        dialog.location().zoneList->setCurrentIndex(kFreeZoneEntry);
        emit dialog.location().zoneList->activated(kFreeZoneEntry);
        QCOMPARE(testing::TypeIntoField(field, keys), movedOn);
        dialog.accept();
        // Read after OK, so it shows what leaving the field made of the keys.
        QCOMPARE(field->text(), shown);
        // No accepted row has zone 0, so 0 marks the refused rows.
        if (zone == 0) {
            QCOMPARE(prompter.messages.size(), 1);
            QVERIFY2(prompter.messages[0].startsWith("Please enter the zone as hours:minutes"),
                     qPrintable(prompter.messages[0]));
            QVERIFY(dialog.result() != QDialog::Accepted);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
            QCOMPARE(dialog.values().location.zone, -330);  // nothing taken
            return;
        }
        QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join("; ")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.values().location.zone, zone);
        QCOMPARE(dialog.values().location.zoneHours, hours);
        QCOMPARE(dialog.values().location.zoneMinutes, minutes);
        QCOMPARE(QString::fromStdString(dialog.values().location.zoneName), QString("LMT"));
    }

    // Only the free entry's offset takes typing: keys and arrows in the
    // offset of a list entry change nothing, and OK takes the entry's zone.
    // In the free entry the Up and Down keys move to the next quarter hour.
    void listZoneOffsetIsReadOnly() {
        // The list entry's offset ignores keys and Up; in the free entry Up and Down go to the
        // next quarter hour: +05:00 Up is +05:15, -05:50 Down is -06:00, and two Ups from there
        // give -05:45, then -05:30. Choosing entry 9 again leaves the free text unused, so OK
        // stores 300, "EST".
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(Sample(), {}, lookup, prompter);
        QVERIFY(testing::ShowForTyping(dialog));
        EntryField* field = dialog.location().zoneOffset;
        dialog.location().zoneList->setCurrentIndex(9);  // EST +05:00
        emit dialog.location().zoneList->activated(9);
        QVERIFY(field->isReadOnly());
        field->setFocus(Qt::TabFocusReason);
        testing::TypeKeys(QStringLiteral("-0130"));
        testing::PressKey(Qt::Key_Up);
        QCOMPARE(field->text(), QStringLiteral("+05:00"));
        dialog.location().zoneList->setCurrentIndex(kFreeZoneEntry);
        emit dialog.location().zoneList->activated(kFreeZoneEntry);
        QVERIFY(!field->isReadOnly());
        field->setFocus(Qt::TabFocusReason);
        testing::PressKey(Qt::Key_Up);
        QCOMPARE(field->text(), QStringLiteral("+05:15"));
        field->setText(QStringLiteral("-05:50"));
        testing::PressKey(Qt::Key_Down);
        QCOMPARE(field->text(), QStringLiteral("-06:00"));
        testing::PressKey(Qt::Key_Up);
        testing::PressKey(Qt::Key_Up);
        QCOMPARE(field->text(), QStringLiteral("-05:30"));
        dialog.location().zoneList->setCurrentIndex(9);
        emit dialog.location().zoneList->activated(9);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.values().location.zone, 300);
        QCOMPARE(QString::fromStdString(dialog.values().location.zoneName), QString("EST"));
    }

    // setText bypasses typing; OK still checks the range and keeps the dialog open with the one
    // message.
    void limitsKeepTheDialogOpen() {
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(Sample(), {}, lookup, prompter);
        dialog.location().longitudeDegrees->setText("180");
        dialog.accept();
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(prompter.messages,
                 QStringList{"Longitude degrees is out of range: please enter a whole number from 0 to 179."});
    }

    // Return in the place field sends one request carrying the typed text and the chart's year and
    // hour, and leaves the dialog open instead of accepting it.
    void enterInThePlaceFieldSearches() {
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        AtlasContext context;
        context.useWorldAtlas = true;
        ChartDataDialog dialog(Sample(), context, lookup, prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.location().place->setFocus();
        dialog.location().place->setText("Bomb");
        QTest::keyClick(dialog.location().place, Qt::Key_Return);
        QCOMPARE(lookup.requests.size(), size_t{1});
        QCOMPARE(lookup.requests[0].placeText, QString("Bomb"));
        QCOMPARE(lookup.requests[0].year, 1984);
        QCOMPARE(lookup.requests[0].hour, 14);
        QVERIFY(dialog.isVisible());
    }

    // After a pick the focus goes on to the next field, so that Enter now
    // means OK; OK pressed through the accessibility interface (a screen
    // reader's activate) is OK, wherever the focus is, never a new search.
    void afterAPickEnterAndPressMeanOk() {
        // Bombay is 72°50' east, -(72*60+50) = -4370 arc-minutes west, and 18°58' north, 18*60+58
        // = 1138. The lookup is shared by both blocks, so a request count still at 1 in the second
        // block shows the press started no search.
        ScriptedLookup lookup;
        PlaceAnswer bombay;
        bombay.place = "Bombay";
        bombay.longitude = -(72 * 60 + 50);
        bombay.latitude = 18 * 60 + 58;
        bombay.zone = -330;
        bombay.zoneName = "IST";
        lookup.answer = bombay;
        ScriptedPrompter prompter;
        AtlasContext context;
        context.useWorldAtlas = true;
        {
            ChartDataDialog dialog(Sample(), context, lookup, prompter);
            QVERIFY(testing::ShowForTyping(dialog));
            testing::ClearField(dialog.location().place);
            testing::TypeKeys(QStringLiteral("Bomb"));
            testing::PressKey(Qt::Key_Return);
            QCOMPARE(lookup.requests.size(), size_t{1});
            // After the pick the focus is on the longitude degrees, so the next Return is OK and
            // no second request is made.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.location().longitudeDegrees));
            testing::PressKey(Qt::Key_Return);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(lookup.requests.size(), size_t{1});
            QCOMPARE(dialog.values().location.place, std::string("Bombay"));
        }
        {
            ChartDataDialog dialog(Sample(), context, lookup, prompter);
            QVERIFY(testing::ShowForTyping(dialog));
            dialog.location().place->setFocus();
            // The OK button reached through the accessibility layer, as a screen reader reaches
            // it, with the focus left in the place field.
            auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(ok);
            QVERIFY(button != nullptr && button->actionInterface() != nullptr);
            QCOMPARE(button->text(QAccessible::Name), QStringLiteral("OK"));
            button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // QTRY_COMPARE processes events and retries until the result matches or its timeout
            // passes, so an accept delivered through the event loop still counts.
            QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(lookup.requests.size(), size_t{1});  // no search
        }
    }

    // With no atlas chosen in the context the lookup is never asked, and the one message is "No
    // Atlas Selected".
    void noAtlasSelected() {
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        ChartDataDialog dialog(Sample(), {}, lookup, prompter);
        dialog.LookUpPlace();
        QCOMPARE(prompter.messages, QStringList{"No Atlas Selected"});
        QVERIFY(lookup.requests.empty());
    }

    // A world-atlas place: its zone id stays with the dialog, and a later
    // change of the date resolves the zone again on OK.
    void zoneFollowsTheDateAfterAWorldLookup() {
        // The answer was resolved at 12:00 on 1 July 2021 and the chart is set to that hour, so
        // the month is the only change: entry 10, EDT, at first; January makes OK resolve
        // America/New_York again to EST, 300, keep the id and say once that the zone changed.
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        AtlasContext context;
        context.useWorldAtlas = true;
        ChartDataValues v = FirstOfJuly2021();
        v.hour = 12;
        ChartDataDialog dialog(v, context, lookup, prompter);
        lookup.answer = NewYorkOnFirstOfJuly2021(12, 0, 0);
        dialog.LookUpPlace();
        QCOMPARE(dialog.location().zoneList->currentIndex(), 10);  // EDT +04:00
        QVERIFY(dialog.location().zoneNote->text().contains("America/New_York"));
        dialog.monthList()->setCurrentIndex(0);  // January: standard time
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.values().location.zone, 300);
        QCOMPARE(QString::fromStdString(dialog.values().location.zoneId), QString("America/New_York"));
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages[0].startsWith("The zone changed with the new date and time"));
    }

    // A list entry chosen after the lookup counts as typed: a later change of month keeps 480 from
    // entry 15, gives no message and marks the zone's source "typed". The answer's time, 14:05:09,
    // matches the sample's.
    void zoneTypedByHandIsKept() {
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        AtlasContext context;
        context.useWorldAtlas = true;
        ChartDataDialog dialog(FirstOfJuly2021(), context, lookup, prompter);
        lookup.answer = NewYorkOnFirstOfJuly2021(14, 5, 9);
        dialog.LookUpPlace();
        dialog.location().zoneList->setCurrentIndex(15);  // PST +08:00 by hand
        dialog.monthList()->setCurrentIndex(0);
        dialog.accept();
        QCOMPARE(dialog.values().location.zone, 480);
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(QString::fromStdString(dialog.values().zoneSource), QString("typed"));
    }

    // The record written holds the fields on screen, not the sample's values: place Gurgaon and
    // latitude minutes 28 appear in the line, which ends in CR LF, in Personal.vta under the
    // personal folder.
    void addToPersonalAtlasTakesTheFieldsOnScreen() {
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        AtlasContext context;
        context.personalFolder = temp_.filePath("personal").toStdString();
        ChartDataDialog dialog(Sample(), context, lookup, prompter);
        dialog.location().place->setText("Gurgaon");
        dialog.location().latitudeMinutes->setText("28");
        dialog.AddToPersonalAtlas();
        QFile file(temp_.filePath("personal/Personal.vta"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qint64 written = file.size();
        QCOMPARE(file.readAll(),
                 QByteArray("\"Gurgaon\",\"77\",\"E\",\"13\",\"28\",\"N\",\"28\",\"-550\",\"INT\",\r\n"));
        // Out-of-range fields are refused as OK refuses them; nothing written.
        dialog.location().latitudeDegrees->setText("95");
        dialog.AddToPersonalAtlas();
        QCOMPARE(prompter.messages.last(),
                 QString("Latitude degrees is out of range: please enter a whole number from 0 to 89."));
        // The file keeps the size of the first write, so the refused record added nothing.
        QCOMPARE(QFile(temp_.filePath("personal/Personal.vta")).size(), written);
    }

    // Test.vta holds four records and Other.vta one; "spr" finds only the two Springfields, the
    // letter case ignored, and Return on row 1 accepts and returns the row whose zone is 300.
    void atlasDialogListsAndChoosesItsOwnRow() {
        QDir(temp_.path()).mkpath("atlas");
        QFile f(temp_.filePath("atlas/Test.vta"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "\"San Francisco\",\"122\",\"W\",\"25\",\"37\",\"N\",\"47\",\"800\",\"PST\",\r\n"
            "\"SANTA FE\",\"105\",\"W\",\"56\",\"35\",\"N\",\"41\",\"700\",\"MST\",\r\n"
            "\"Springfield\",\"89\",\"W\",\"39\",\"39\",\"N\",\"48\",\"600\",\"CST\",\r\n"
            "\"Springfield\",\"72\",\"W\",\"35\",\"42\",\"N\",\"6\",\"500\",\"EST\",\r\n");
        f.close();
        QFile other(temp_.filePath("atlas/Other.vta"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("\"Sandy\",\"1\",\"W\",\"0\",\"0\",\"N\",\"0\",\"0\",\"\",\r\n");
        other.close();
        ScriptedPrompter prompter;
        AtlasDialog dialog(temp_.filePath("atlas").toStdString(), "Test.vta", "spr", prompter);
        QVERIFY(dialog.Open());
        QCOMPARE(dialog.placeList()->model()->rowCount(), 2);
        // Both .vta files in the folder are listed.
        QCOMPARE(dialog.atlasList()->count(), 2);
        dialog.placeList()->setCurrentIndex(dialog.placeList()->model()->index(1, 0));
        QTest::keyClick(dialog.placeList(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.place());
        QCOMPARE(dialog.place()->zone, 300);

        // With no match Open still succeeds and the prompter is told "City Not Found".
        AtlasDialog missing(temp_.filePath("atlas").toStdString(), "Test.vta", "zz", prompter);
        QVERIFY(missing.Open());
        QCOMPARE(prompter.messages.last(), QString("City Not Found"));
        // Switching atlas: a double click on a file searches it with the same text.
        AtlasDialog switching(temp_.filePath("atlas").toStdString(), "Test.vta", "san", prompter);
        QVERIFY(switching.Open());
        // "san" finds San Francisco and SANTA FE, whatever the case.
        QCOMPARE(switching.placeList()->model()->rowCount(), 2);
        // A double click on Other.vta runs "san" again there and finds only Sandy.
        emit switching.atlasList()->itemDoubleClicked(switching.atlasList()->item(0));  // Other.vta
        QCOMPARE(switching.placeList()->model()->rowCount(), 1);
        QCOMPARE(switching.placeList()->model()->index(0, 0).data().toString(), QString("Sandy"));
        // The personal atlas of the user's folder is listed and searched there.
        QDir(temp_.path()).mkpath("user");
        QFile personal(temp_.filePath("user/Personal.vta"));
        QVERIFY(personal.open(QIODevice::WriteOnly));
        personal.write("\"Sankt Gallen\",\"9\",\"E\",\"23\",\"47\",\"N\",\"25\",\"-100\",\"CET\",\r\n");
        personal.close();
        // The extra folder adds its Personal.vta to the list, three files in all, and with
        // Personal.vta named as current only Sankt Gallen matches.
        AtlasDialog mine(temp_.filePath("atlas").toStdString(), "Personal.vta", "san", prompter, nullptr,
                         temp_.filePath("user").toStdString());
        QVERIFY(mine.Open());
        QCOMPARE(mine.atlasList()->count(), 3);
        QCOMPARE(mine.placeList()->model()->rowCount(), 1);
        QCOMPARE(mine.placeList()->model()->index(0, 0).data().toString(), QString("Sankt Gallen"));
    }

    // The old name finds the place under its present name; the list line adds the country and the
    // old name in parentheses, while the answer holds the place and region alone. Longitude -4373
    // is 72°53' E (72*60+53), latitude 1144 is 19°04' N (19*60+4), and the 1947 date gives IST,
    // -330.
    void worldAtlasFindsOldNamesAndResolvesTheZone() {
        ScriptedPrompter prompter;
        PlaceRequest request;
        request.placeText = "Bombay";
        request.hasDate = true;
        request.year = 1947;
        request.month = 8;
        request.day = 15;
        WorldAtlasDialog dialog(World(), request, prompter);
        QVERIFY(dialog.resultList()->count() > 0);
        QCOMPARE(dialog.resultList()->item(0)->text(), QString("Mumbai (Bombay), Maharashtra, India"));
        QVERIFY(dialog.detailLabel()->text().contains("IST UTC+05:30"));
        dialog.accept();
        QVERIFY(dialog.answer());
        QCOMPARE(QString::fromStdString(dialog.answer()->place), QString("Mumbai, Maharashtra"));
        QCOMPARE(dialog.answer()->zone, -330);
        QCOMPARE(dialog.answer()->longitude, -4373);
        QCOMPARE(dialog.answer()->latitude, 1144);
        // Typing narrows at once.
        dialog.searchEdit()->setText("Springfield, Illinois");
        QCOMPARE(dialog.resultList()->item(0)->text(), QString("Springfield, Illinois, United States"));
    }

    // The world atlas dialog ranks as the command line does: typed key by
    // key, the place of exactly that name (or other name) comes first.
    void worldAtlasRanksTheExactNameFirst_data() {
        // The first result must be the place of exactly the typed name, whether typed with an
        // abbreviated state, as "Paris, TX", or by another name, as "Moskva", shown in
        // parentheses.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::newRow("Jackson, Georgia") << "Jackson, Georgia"
                                          << "Jackson, Georgia, United States";
        QTest::newRow("Brunn, Bavaria") << "Brunn, Bavaria"
                                        << "Brunn, Bavaria, Germany";
        QTest::newRow("Paris, TX") << "Paris, TX"
                                   << "Paris, Texas, United States";
        QTest::newRow("Moskva") << "Moskva"
                                << "Moscow (Moskva), Moscow, Russia";
        QTest::newRow("Den Haag") << "Den Haag"
                                  << "The Hague (Den Haag), South Holland, Netherlands";
    }
    void worldAtlasRanksTheExactNameFirst() {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        ScriptedPrompter prompter;
        PlaceRequest request;
        request.hasDate = true;
        request.year = 2000;
        WorldAtlasDialog dialog(World(), request, prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Typed into the focus widget, which the next check shows is the search field on opening.
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(dialog.searchEdit()->text(), typed);
        QVERIFY(dialog.resultList()->count() > 0);
        QCOMPARE(dialog.resultList()->item(0)->text(), first);
    }

    // second picks the later reading of the repeated hour: yes gives EST, 300, and no keeps EDT,
    // 240.
    void worldAtlasAsksAboutARepeatedHour_data() {
        QTest::addColumn<bool>("second");
        QTest::addColumn<int>("zone");
        QTest::newRow("first kept") << false << 240;
        QTest::newRow("second taken") << true << 300;
    }
    // 01:30 on 7 November 2021 happened twice in New York, so OK asks one question, answered from
    // the script.
    void worldAtlasAsksAboutARepeatedHour() {
        QFETCH(bool, second);
        QFETCH(int, zone);
        ScriptedPrompter prompter;
        prompter.answers = {second ? Answer::kYes : Answer::kNo};
        PlaceRequest request;
        request.placeText = "New York City";
        request.hasDate = true;
        request.year = 2021;
        request.month = 11;
        request.day = 7;
        request.hour = 1;
        request.minute = 30;
        WorldAtlasDialog dialog(World(), request, prompter);
        dialog.accept();
        QCOMPARE(prompter.questions.size(), 1);
        QVERIFY(prompter.questions[0].contains("occurred twice"));
        QVERIFY(dialog.answer());
        QCOMPARE(dialog.answer()->zone, zone);
    }

    // London: 8 arc-minutes west is 0°08' W and 3091 is 51°31' N (51*60+31). A default location
    // has no date, so the request goes without one; OK with the entry untouched keeps
    // Europe/London, while entry 9 chosen by hand drops the id and stores 300.
    void defaultLocationKeepsTheZoneIdUnlessTyped() {
        ScriptedLookup lookup;
        ScriptedPrompter prompter;
        AtlasContext context;
        context.useWorldAtlas = true;
        PlaceAnswer a;
        a.place = "London, England";
        a.longitude = 8;
        a.latitude = 3091;
        a.zone = 0;
        a.zoneName = "GMT";
        a.zoneId = "Europe/London";
        a.resolution = ResolveZone("Europe/London", 2026, 1, 15, 12, 0, 0, 453);
        lookup.answer = a;
        DefaultLocationDialog dialog({}, context, lookup, prompter);
        dialog.LookUpPlace();
        QCOMPARE(lookup.requests.size(), size_t{1});
        QVERIFY(!lookup.requests[0].hasDate);
        dialog.location().zoneList->setFocus();  // OK pressed with the mouse
        dialog.accept();
        QCOMPARE(QString::fromStdString(dialog.values().location.zoneId), QString("Europe/London"));
        DefaultLocationDialog typed({}, context, lookup, prompter);
        typed.LookUpPlace();
        typed.location().zoneList->setCurrentIndex(9);
        typed.location().zoneList->setFocus();
        typed.accept();
        QVERIFY(typed.values().location.zoneId.empty());
        QCOMPARE(typed.values().location.zone, 300);
    }

    // AtlasTypeDialog opens with the own-atlas or the world button checked as its argument says.
    // Each Browse takes the pick set in prompter.files before it: an empty pick stands for a
    // cancelled browse and leaves "/old", a path replaces it.
    void atlasTypeAndFolder() {
        AtlasTypeDialog own(false);
        QVERIFY(own.ownAtlasButton()->isChecked());
        QCOMPARE(own.worldAtlasButton()->text(), QString("World atlas (historical time zones)"));
        AtlasTypeDialog world(true);
        QVERIFY(world.useWorldAtlas());
        ScriptedPrompter prompter;
        AtlasFolderDialog folder("/old", prompter);
        prompter.files = {{}};
        folder.Browse();
        QCOMPARE(folder.path(), QString("/old"));  // cancelled: the field stays
        prompter.files = {{"/new/places"}};
        folder.Browse();
        QCOMPARE(folder.path(), QString("/new/places"));
    }
};

}  // namespace vantaro

QTEST_MAIN(vantaro::AtlasDialogsTest)
#include "atlas_dialogs_test.moc"
