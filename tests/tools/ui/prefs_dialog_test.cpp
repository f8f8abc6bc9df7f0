// The preferences dialog: what it shows for the values it is given, what OK
// takes back (and in which order the settings are then written), the custom
// value's refusal, the colour chooser and "SA Defaults".

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "engine/calendar.h"
#include "entry/ui/entry_field.h"
#include "tests/support/ayanamsha_choice.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/typing.h"
#include "tools/ui/prefs_dialog.h"

// Drives PreferencesDialog through a ScriptedPrompter, which records each message with its title
// and answers the colour chooser from a queue. Each slot builds a dialog from a PreferencesValues,
// clicks or types into its controls found by object name, calls accept or reject, and then reads
// values(), result() and the recorded messages. Slots that type key by key first show the dialog
// with testing::ShowForTyping, because the keys go to whatever widget has the focus. Every slot
// makes its own prompter and dialogs, so nothing carries from one slot to the next except the
// application object that QTEST_MAIN creates.
Q_DECLARE_METATYPE(vantaro::PreferencesValues)

namespace vantaro {

using testing::ScriptedPrompter;

// Each private slot is one test case, run in declaration order by QTEST_MAIN; the *_data slots
// supply the rows for the slot of the same name without the suffix.
class PrefsDialogTest : public QObject {
    Q_OBJECT

private:
    // Finds a control by object name anywhere under the dialog. A missing name ends the whole run
    // with qFatal instead of handing a null pointer to callers, which all dereference the result
    // at once.
    template <typename T>
    static T* Child(PreferencesDialog& dialog, const char* name) {
        T* child = dialog.findChild<T*>(QLatin1String(name));
        if (child == nullptr) qFatal("no control %s", name);
        return child;
    }
    // Reads the custom field's text exactly as shown, so a refused entry can be compared character
    // for character with what was typed.
    static QString CustomText(PreferencesDialog& dialog) { return Child<EntryField>(dialog, "custom")->text(); }
    // Clears the field first so the typed text replaces the old value instead of being appended to
    // it. The text is sent as key events, so the field's own input handling and five-character
    // limit apply. An empty string types nothing and leaves the field empty.
    static void SetCustom(PreferencesDialog& dialog, const QString& text) {
        EntryField* custom = Child<EntryField>(dialog, "custom");
        custom->clear();
        QTest::keyClicks(custom, text);
    }

private slots:
    // Every value given differs from the defaults, so each control checked here proves that the
    // constructor reads that value.
    void opensOnTheGivenValues() {
        PreferencesValues given;
        given.chart.ayanamsha = 9;  // out of range: Lahiri
        given.chart.ayanamshaOffset = 85860;
        given.chart.meanNode = true;
        given.chart.dashaYear = kDashaYear360;
        given.chart.language = kLanguageSanskrit;
        given.chart.iyerDivisionals = true;
        given.chart.node7thAspect = false;
        ScriptedPrompter prompter;
        PreferencesDialog dialog(given, prompter);
        QVERIFY(Child<QRadioButton>(dialog, "ayanamsha1")->isChecked());
        // The stored 85860 arc-seconds is 23*3600 + 51*60, so the field shows it as degrees and
        // minutes, "23:51".
        QCOMPARE(CustomText(dialog), QStringLiteral("23:51"));
        // Five characters is exactly the width of "DD:MM", the widest form the field shows.
        QCOMPARE(Child<EntryField>(dialog, "custom")->findChild<QLineEdit*>()->maxLength(), 5);
        // The test expects testing::UnnamedFields to report no field for this dialog.
        QCOMPARE(testing::UnnamedFields(dialog), QStringList{});
        QVERIFY(Child<QRadioButton>(dialog, "meanNode")->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "year360")->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "sanskrit")->isChecked());
        // parivrittiHora was left at its default, so the box is expected to be unchecked.
        QVERIFY(!Child<QCheckBox>(dialog, "parivrittiHora")->isChecked());
        QVERIFY(Child<QCheckBox>(dialog, "iyerDivisionals")->isChecked());
        QVERIFY(!Child<QCheckBox>(dialog, "node7thAspect")->isChecked());
    }

    // Rows are the kind button to click, the text typed into the custom field, whether OK closes
    // the dialog, and the offset in arc-seconds that is expected when it does.
    void okTakesTheCustomValue_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("offset");
        QTest::newRow("empty is 0:00") << "ayanamsha7"
                                       << "" << true << 0;
        QTest::newRow("23:51") << "ayanamsha7"
                               << "23:51" << true << 85860;
        // A negative minutes part is subtracted: 23:-5 gives 23*3600 - 5*60 = 82500.
        QTest::newRow("23:-5 takes 5 minutes off") << "ayanamsha7"
                                                   << "23:-5" << true << 23 * 3600 - 300;
        // The custom text is checked even when a button other than the custom kind is chosen, so a
        // bad value blocks OK in every case.
        QTest::newRow("30:00 refused even with Lahiri") << "ayanamsha1"
                                                        << "30:00" << false << 0;
        QTest::newRow("minutes 60 refused") << "ayanamsha7"
                                            << "10:60" << false << 0;
        QTest::newRow("below 0 refused") << "ayanamsha7"
                                         << "-1:00" << false << 0;
        // Here 0*3600 - 300 = -300 falls below zero, so the entry is refused even though each part
        // looks valid.
        QTest::newRow("0:-5 (below 0) refused") << "ayanamsha7"
                                                << "0:-5" << false << 0;
        QTest::newRow("text refused") << "ayanamsha7"
                                      << "abc" << false << 0;
        QTest::newRow("text in the minutes refused") << "ayanamsha7"
                                                     << "7:xx" << false << 0;
    }
    void okTakesTheCustomValue() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(int, offset);
        ScriptedPrompter prompter;
        PreferencesValues given;
        // A stored offset of 3600 differs from every expected result, so a refused row can show
        // that values() kept the old value.
        given.chart.ayanamshaOffset = 3600;
        PreferencesDialog dialog(given, prompter);
        // The temporary QByteArray lives until the end of the full expression, and Child uses the
        // name only during the call.
        Child<QRadioButton>(dialog, kind.toLatin1().constData())->click();
        SetCustom(dialog, typed);
        // accept() is called directly rather than through a button, so only the dialog's own
        // validation decides the outcome.
        dialog.accept();
        if (accepted) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(prompter.messages.isEmpty());
            QCOMPARE(dialog.values().chart.ayanamshaOffset, offset);
        } else {
            QCOMPARE(prompter.messages, QStringList{QStringLiteral("Illegal Custom Value")});
            QCOMPARE(prompter.titles, QStringList{QStringLiteral("Preferences")});
            // After the refusal the focus is put back on the custom field so the user can correct
            // it straight away.
            QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(Child<EntryField>(dialog, "custom")));
            QVERIFY(dialog.result() != QDialog::Accepted);
            // Nothing is taken; the user's entry stays for correction.
            QCOMPARE(dialog.values().chart.ayanamshaOffset, 3600);
            QCOMPARE(CustomText(dialog), typed);
        }
    }

    // The custom value typed key by key into whatever has the focus: four
    // digits fill the field and move on (a Tab, "\t", pressed then changes
    // nothing), leaving it shows degrees and minutes, and OK refuses a value
    // beyond 29:59 naming the custom value, with the focus put back.
    void customTypedKeyByKey_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("movedOn");
        QTest::addColumn<QString>("shown");
        // Offsets are in arc-seconds, and -1 marks a row where the entry is refused.
        QTest::addColumn<int>("offset");  // arc-seconds; -1: refused
        QTest::newRow("2351") << "2351" << true << "23:51" << 85860;
        // Four digits already fill the field and move the focus on, so the extra Tab must not
        // change the field or the accepted value.
        QTest::newRow("2351 and a habitual Tab") << "2351\t" << true << "23:51" << 85860;
        QTest::newRow("23:51") << "23:51" << true << "23:51" << 85860;
        // A short entry does not fill the field; the Tab leaves it, and the field then pads it to
        // "07:05", which is 7*3600 + 5*60 = 25500.
        QTest::newRow("7:5, then Tab") << "7:5\t" << false << "07:05" << 7 * 3600 + 300;
        QTest::newRow("735, then Tab") << "735\t" << false << "07:35" << 7 * 3600 + 35 * 60;
        // "3000" fills four places but is refused as it stands; it is not reformatted, so it is
        // still shown as typed after OK.
        QTest::newRow("3000 refused") << "3000" << false << "3000" << -1;
        QTest::newRow("2360 refused") << "2360" << false << "2360" << -1;
    }
    void customTypedKeyByKey() {
        QFETCH(QString, keys);
        QFETCH(bool, movedOn);
        QFETCH(QString, shown);
        QFETCH(int, offset);
        ScriptedPrompter prompter;
        PreferencesValues given;
        given.chart.ayanamsha = 7;
        given.chart.ayanamshaOffset = 3600;
        PreferencesDialog dialog(given, prompter);
        // The dialog must be shown and active before keys are typed, or they would not reach the
        // focused field.
        QVERIFY(testing::ShowForTyping(dialog));
        auto* custom = Child<EntryField>(dialog, "custom");
        QCOMPARE(custom->accessibleName(), QStringLiteral("Custom ayanamsha"));
        // TypeIntoField reports whether the keys moved the focus out of the field, which is
        // checked against movedOn.
        QCOMPARE(testing::TypeIntoField(custom, keys), movedOn);
        dialog.accept();
        QCOMPARE(CustomText(dialog), shown);
        if (offset < 0) {
            QCOMPARE(prompter.messages, QStringList{QStringLiteral("Illegal Custom Value")});
            QVERIFY(dialog.result() != QDialog::Accepted);
            // Here the application's focus widget is checked rather than the dialog's, because the
            // dialog is really shown in this slot.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(custom));
            QCOMPARE(dialog.values().chart.ayanamshaOffset, 3600);
            return;
        }
        // The recorded messages are joined into the failure text so that an unexpected refusal
        // shows its wording.
        QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join("; ")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.values().chart.ayanamshaOffset, offset);
        // The arrows move the custom value a minute at a time.
        PreferencesDialog again(dialog.values(), prompter);
        QVERIFY(testing::ShowForTyping(again));
        auto* field = Child<EntryField>(again, "custom");
        field->setFocus(Qt::TabFocusReason);
        testing::PressKey(Qt::Key_Up);
        // number() is expected in whole minutes, so Up gives one minute more: 85860 / 60 + 1 =
        // 1432.
        QCOMPARE(field->number(), std::optional<int>(offset / 60 + 1));
    }

    // Every control back into its field, then the settings in their order.
    // Each dasha year is shown as it is stored and taken back by its button.
    void everyDashaYear() {
        // Each stored dasha-year code is paired with the object name of its button, and both
        // directions are checked: code to checked button, and clicked button to code.
        const std::pair<int, const char*> years[] = {{kDashaYear36525, "year36525"},
                                                     {kDashaYear360, "year360"},
                                                     {kDashaYearSidereal, "year365256363"},
                                                     {kDashaYearGregorian, "year3652425"}};
        ScriptedPrompter prompter;
        for (const auto& [code, name] : years) {
            PreferencesValues given;
            given.chart.dashaYear = code;
            PreferencesDialog shown(given, prompter);
            QVERIFY2(Child<QRadioButton>(shown, name)->isChecked(), name);
            // A dialog opened on defaults, so only the click can have set the year that accept()
            // returns.
            PreferencesDialog chosen(PreferencesValues{}, prompter);
            Child<QRadioButton>(chosen, name)->click();
            chosen.accept();
            QCOMPARE(chosen.values().chart.dashaYear, code);
        }
        PreferencesValues given;
        given.chart.dashaYear = kDashaYearSidereal;
        PreferencesDialog dialog(given, prompter);
        // The sidereal year's button label is checked separately, since its object name spells the
        // digits without the decimal point.
        QCOMPARE(Child<QRadioButton>(dialog, "year365256363")->text(), QStringLiteral("365.256363 Day Year"));
    }

    void okTakesEveryFieldAndTheSettingsFollowInOrder() {
        ScriptedPrompter prompter;
        // One scripted colour answer, used by the single colour button clicked below.
        prompter.colors = {RgbColor{1, 2, 3}};
        PreferencesDialog dialog(PreferencesValues{}, prompter);
        Child<QRadioButton>(dialog, "ayanamsha3")->click();
        Child<QRadioButton>(dialog, "meanNode")->click();
        Child<QRadioButton>(dialog, "year360")->click();
        Child<QRadioButton>(dialog, "sanskrit")->click();
        Child<QCheckBox>(dialog, "parivrittiHora")->click();
        Child<QCheckBox>(dialog, "node7thAspect")->click();
        // The box starts checked, so the click below turns it off.
        QVERIFY(Child<QCheckBox>(dialog, "keepInLibrary")->isChecked());  // on by default
        Child<QCheckBox>(dialog, "keepInLibrary")->click();
        // The malefic button takes the one scripted colour, which lands in colors[3]; colors[2]
        // keeps its default, so only the clicked button's slot changes.
        Child<QPushButton>(dialog, "malefic")->click();
        dialog.accept();
        const PreferencesValues v = dialog.values();
        QCOMPARE(v.chart.ayanamsha, 3);
        QVERIFY(v.chart.meanNode);
        QCOMPARE(v.chart.dashaYear, kDashaYear360);
        QCOMPARE(v.chart.language, kLanguageSanskrit);
        QVERIFY(v.chart.parivrittiHora);
        QVERIFY(!v.chart.iyerDivisionals);
        QVERIFY(!v.chart.node7thAspect);
        QVERIFY(!v.keepInLibrary);
        // The extra parentheses keep the commas inside Rgb{...} from splitting the macro's
        // arguments.
        QVERIFY((v.colors[3] == Rgb{1, 2, 3}));
        QVERIFY((v.colors[2] == PreferencesValues{}.colors[2]));

        QStringList keys;
        // PreferencesSettingsWrites lists the writes in the order they are made; only their keys
        // are compared here.
        for (const SettingWrite& write : PreferencesSettingsWrites(v)) keys << QString::fromStdString(write.key);
        // The key order is checked in full, so adding, dropping or reordering a setting write
        // makes this comparison fail.
        QCOMPARE(keys, (QStringList{"Ayanamsha", "Ayan Offset", "Node", "PD Hora", "Iyer Eka", "Lang", "Day Year",
                                    "Strong", "Weak", "Malefic", "Combust", "Ephemeris", "Ayanamsha Name",
                                    "User Ayan Epoch", "User Ayan Value", "Keep In Library"}));
    }

    // The ephemeris choice, chosen from the keyboard on the field that has
    // the focus, and shown again for the value given.
    void ephemerisIsChosenKeyByKey() {
        ScriptedPrompter prompter;
        PreferencesDialog dialog(PreferencesValues{}, prompter);
        QVERIFY(testing::ShowForTyping(dialog));
        auto* ephemeris = Child<QComboBox>(dialog, "ephemeris");
        QCOMPARE(ephemeris->accessibleName(), QStringLiteral("Ephemeris"));
        // The classic ephemeris is index 0 and is chosen by default; Down moves to index 1, the
        // precise one.
        QCOMPARE(ephemeris->currentIndex(), 0);
        ephemeris->setFocus(Qt::TabFocusReason);
        testing::PressKey(Qt::Key_Down);
        QCOMPARE(ephemeris->currentText(), QStringLiteral("Precise (Swiss Ephemeris)"));
        dialog.accept();
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(dialog.values().chart.ephemeris, 1);

        PreferencesValues precise;
        precise.chart.ephemeris = 1;
        PreferencesDialog again(precise, prompter);
        QVERIFY(testing::ShowForTyping(again));
        auto* shown = Child<QComboBox>(again, "ephemeris");
        QCOMPARE(shown->currentIndex(), 1);
        shown->setFocus(Qt::TabFocusReason);
        // Up from index 1 goes back to 0, and the accepted value follows the combo box.
        testing::PressKey(Qt::Key_Up);
        again.accept();
        QCOMPARE(again.values().chart.ephemeris, 0);
    }

    // The list of every ayanamsha: the seven first, following the buttons;
    // the library's ones usable with the precise ephemeris alone.
    void ayanamshaListFollowsTheButtonsAndTheEphemeris() {
        ScriptedPrompter prompter;
        PreferencesDialog dialog(PreferencesValues{}, prompter);
        QVERIFY(testing::ShowForTyping(dialog));
        auto* list = Child<QComboBox>(dialog, "ayanamshaList");
        QCOMPARE(list->accessibleName(), QStringLiteral("Ayanamsha list"));
        // The list follows the default button, Lahiri, and the seven button kinds fill indexes 0
        // to 6, so Custom sits at index 6.
        QCOMPARE(list->currentText(), QStringLiteral("Lahiri"));
        QCOMPARE(list->itemText(6), QStringLiteral("Custom"));
        QCOMPARE(list->itemText(list->count() - 1), QStringLiteral("User-defined"));
        Child<QRadioButton>(dialog, "ayanamsha4")->click();
        QCOMPARE(list->currentText(), QStringLiteral("Raman"));
        // With the classic ephemeris the note is shown and the user-defined fields are disabled.
        QVERIFY(Child<QWidget>(dialog, "ayanamshaNote")->isVisible());
        QVERIFY(!Child<QWidget>(dialog, "userAyanamsha")->isEnabled());

        // Chosen from the keyboard: the precise ephemeris, then True Citra.
        Child<QComboBox>(dialog, "ephemeris")->setFocus(Qt::TabFocusReason);
        testing::PressKey(Qt::Key_Down);
        QVERIFY(!Child<QWidget>(dialog, "ayanamshaNote")->isVisible());
        list->setFocus(Qt::TabFocusReason);
        // Typing a prefix into the focused combo box selects the first matching item by keyboard
        // search.
        testing::TypeKeys(QStringLiteral("True C"));
        QCOMPARE(list->currentText(), QStringLiteral("True Citra"));
        // Picking a list entry outside the seven leaves no button checked.
        QVERIFY(!Child<QRadioButton>(dialog, "ayanamsha4")->isChecked());
        dialog.accept();
        QVERIFY(prompter.messages.isEmpty());
        const PreferencesValues v = dialog.values();
        QCOMPARE(testing::ChoiceName(v.chart.preciseAyanamsha), std::string("true-chitra"));
        // Choosing a library ayanamsha does not change the stored classic kind, so the default
        // kind is kept.
        QCOMPARE(v.chart.ayanamsha, 1);  // the kind of the classic ephemeris
        QCOMPARE(v.chart.ephemeris, 1);

        // Shown again for the stored name; back to the classic ephemeris it is
        // refused, never replaced.
        PreferencesDialog again(v, prompter);
        QVERIFY(testing::ShowForTyping(again));
        QCOMPARE(Child<QComboBox>(again, "ayanamshaList")->currentText(), QStringLiteral("True Citra"));
        Child<QComboBox>(again, "ephemeris")->setFocus(Qt::TabFocusReason);
        testing::PressKey(Qt::Key_Up);
        again.accept();
        // The refusal names the ayanamsha, and the stored choice is not swapped for another one.
        QCOMPARE(prompter.messages, QStringList{"The ayanamsha True Citra needs the precise ephemeris."});
        // result() stays Rejected because accept() refused and returned without closing.
        QCOMPARE(again.result(), int(QDialog::Rejected));
        // A button of the seven is a choice with either ephemeris.
        Child<QRadioButton>(again, "ayanamsha2")->click();
        QCOMPARE(Child<QComboBox>(again, "ayanamshaList")->currentText(), QStringLiteral("Fagan-Bradley"));
        again.accept();
        // Clicking one of the seven buttons clears the library choice, so its name reads back
        // empty.
        QCOMPARE(testing::ChoiceName(again.values().chart.preciseAyanamsha), std::string());
        QCOMPARE(again.values().chart.ayanamsha, 2);
    }

    // The user-defined ayanamsha: its value typed key by key into the fields
    // that take the focus in turn; the epoch shown and left alone keeps its
    // exact stored Julian day.
    void userDefinedAyanamshaTypedKeyByKey() {
        PreferencesValues given;
        given.chart.ephemeris = 1;
        given.chart.preciseAyanamsha.sweMode = testing::SweModeNamed("user");
        given.chart.preciseAyanamsha.epochJulianDay = 2415020.0;  // 1899 Dec 31, 12h
        given.chart.preciseAyanamsha.epochDegrees = 22.46;
        ScriptedPrompter prompter;
        PreferencesDialog dialog(given, prompter);
        QVERIFY(testing::ShowForTyping(dialog));
        QCOMPARE(testing::UnnamedFields(dialog), QStringList{});
        QVERIFY(Child<QWidget>(dialog, "userAyanamsha")->isEnabled());
        auto* degrees = Child<EntryField>(dialog, "userDegrees");
        QCOMPARE(degrees->accessibleName(), QStringLiteral("Ayanamsha degrees"));
        // The stored 22.46 degrees is split as 22 degrees, 0.46*60 = 27.6 minutes, so 27 minutes,
        // and 0.6*60 = 36 seconds.
        QCOMPARE(degrees->number(), std::optional<int>(22));
        QCOMPARE(Child<EntryField>(dialog, "userMinutes")->number(), std::optional<int>(27));
        QCOMPARE(Child<EntryField>(dialog, "userSeconds")->number(), std::optional<int>(36));
        QCOMPARE(Child<EntryField>(dialog, "year")->number(), std::optional<int>(1899));
        QCOMPARE(Child<EntryField>(dialog, "day")->number(), std::optional<int>(31));

        // 023, 10, 05: each full field hands the focus to the next.
        testing::ClearField(degrees);
        // The degrees field takes three digits and the minutes and seconds two each, so the keys
        // split as "023", "10" and "05" and give 23 + 10/60 + 5/3600 degrees.
        testing::TypeKeys(QStringLiteral("0231005"));
        QCOMPARE(Child<EntryField>(dialog, "userMinutes")->number(), std::optional<int>(10));
        QCOMPARE(Child<EntryField>(dialog, "userSeconds")->number(), std::optional<int>(5));
        dialog.accept();
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(testing::ChoiceName(dialog.values().chart.preciseAyanamsha), std::string("user"));
        // The epoch fields were shown but not touched, so the stored Julian day comes back exactly
        // and is not rebuilt from the date shown.
        QCOMPARE(dialog.values().chart.preciseAyanamsha.epochJulianDay, 2415020.0);
        QCOMPARE(dialog.values().chart.preciseAyanamsha.epochDegrees, 23.0 + 10.0 / 60.0 + 5.0 / 3600.0);

        // A new epoch date is its 0h; an emptied field is refused by its name.
        PreferencesDialog again(given, prompter);
        QVERIFY(testing::ShowForTyping(again));
        testing::ClearField(Child<EntryField>(again, "year"));
        // Only the year changes, so the expected epoch below keeps the shown month and day, 12/31.
        testing::TypeKeys(QStringLiteral("1950"));
        testing::ClearField(Child<EntryField>(again, "userSeconds"));
        again.accept();
        QCOMPARE(prompter.messages.size(), 1);
        // The refusal names the emptied field by its accessible name.
        QVERIFY2(prompter.messages[0].contains(QStringLiteral("Ayanamsha seconds")), qPrintable(prompter.messages[0]));
        QCOMPARE(again.result(), int(QDialog::Rejected));
        // The keys go straight to the refused field, so this relies on the focus being put back
        // there after the refusal.
        testing::TypeKeys(QStringLiteral("36"));
        again.accept();
        // Still one message, so the second accept() raised no new refusal.
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(again.values().chart.preciseAyanamsha.epochJulianDay, DayNumber(12, 31, 1950));  // its 0h
        // Typing 36 seconds again restores 22 + 27/60 + 36/3600 = 22.46.
        QCOMPARE(again.values().chart.preciseAyanamsha.epochDegrees, 22.46);
    }

    void cancelledColourChooserAndCancelledDialogChangeNothing() {
        ScriptedPrompter prompter;
        // Answers are used in order: the first click gets a cancelled chooser and the second gets
        // a colour.
        prompter.colors = {std::nullopt, RgbColor{9, 9, 9}};
        PreferencesDialog dialog(PreferencesValues{}, prompter);
        Child<QPushButton>(dialog, "strong")->click();  // chooser cancelled
        Child<QPushButton>(dialog, "weak")->click();    // a colour chosen ...
        dialog.reject();                                // ... then the dialog cancelled
        // reject() keeps nothing from either click, so values() still equals the defaults.
        QVERIFY(dialog.values() == PreferencesValues{});
    }

    void saDefaultsKeepLanguageColoursAndCustomText() {
        ScriptedPrompter prompter;
        PreferencesValues given;
        given.chart.ayanamsha = 7;
        given.chart.ayanamshaOffset = 85860;
        given.chart.meanNode = true;
        given.chart.dashaYear = kDashaYear360;
        given.chart.language = kLanguageSanskrit;
        given.chart.parivrittiHora = true;
        given.chart.iyerDivisionals = true;
        given.chart.node7thAspect = false;
        // A stored colour that the dialog never touches, to show that SA Defaults leaves it alone.
        given.colors[4] = Rgb{7, 7, 7};
        prompter.colors = {RgbColor{8, 8, 8}};
        PreferencesDialog dialog(given, prompter);
        // Changes made in the dialog before "SA Defaults" stay too.
        Child<QRadioButton>(dialog, "english")->click();
        // The weak button takes the scripted colour, which is expected in colors[1].
        Child<QPushButton>(dialog, "weak")->click();
        Child<QPushButton>(dialog, "saDefaults")->click();
        QVERIFY(Child<QRadioButton>(dialog, "ayanamsha1")->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "trueNode")->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "year36525")->isChecked());
        QVERIFY(Child<QCheckBox>(dialog, "node7thAspect")->isChecked());
        // The custom text keeps the given value even though the kind goes back to ayanamsha1.
        QCOMPARE(CustomText(dialog), QStringLiteral("23:51"));
        dialog.accept();
        const PreferencesValues v = dialog.values();
        QCOMPARE(v.chart.ayanamsha, 1);
        // The offset is read back from the custom text, so it still gives 23*3600 + 51*60 = 85860.
        QCOMPARE(v.chart.ayanamshaOffset, 85860);  // from the unchanged custom text
        QCOMPARE(v.chart.language, kLanguageEnglish);
        QVERIFY((v.colors[1] == Rgb{8, 8, 8}));
        QVERIFY(!v.chart.meanNode);
        QVERIFY(!v.chart.parivrittiHora);
        QVERIFY(!v.chart.iyerDivisionals);
        QVERIFY((v.colors[4] == Rgb{7, 7, 7}));
    }

    // With VANTARO_TOOLS_PICTURES set, the dialog as a user sees it.
    void picture() {
        const QByteArray dir = qgetenv("VANTARO_TOOLS_PICTURES");
        // Without the variable there is nowhere to save the pictures, so the slot is skipped
        // rather than failed.
        if (dir.isEmpty()) QSKIP("VANTARO_TOOLS_PICTURES not set");
        ScriptedPrompter prompter;
        PreferencesDialog dialog(PreferencesValues{}, prompter);
        dialog.show();
        // grab() renders the shown dialog to a pixmap, and save() reports failure, for example
        // when the directory cannot be written.
        QVERIFY(dialog.grab().save(QString::fromLocal8Bit(dir) + "/prefs_dialog.png"));
        // The precise ephemeris with the user-defined ayanamsha's fields in use.
        PreferencesValues user;
        user.chart.ephemeris = 1;
        user.chart.preciseAyanamsha.sweMode = testing::SweModeNamed("user");
        user.chart.preciseAyanamsha.epochJulianDay = 2415020.0;
        user.chart.preciseAyanamsha.epochDegrees = 22.46;
        PreferencesDialog precise(user, prompter);
        precise.show();
        // The dialog showing the user-defined fields is the one checked against 1024 by 768.
        QVERIFY(precise.width() <= 1024 && precise.height() <= 768);
        QVERIFY(precise.grab().save(QString::fromLocal8Bit(dir) + "/prefs_dialog_user.png"));
    }
};

}  // namespace vantaro

// QTEST_MAIN creates the application and runs every test slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(vantaro::PrefsDialogTest)
#include "prefs_dialog_test.moc"
