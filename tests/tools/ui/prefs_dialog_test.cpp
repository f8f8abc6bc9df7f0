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

#include "tests/support/typing.h"
#include "tests/support/scripted_prompter.h"
#include "tools/ui/prefs_dialog.h"

Q_DECLARE_METATYPE(vantaro::PreferencesValues)

namespace vantaro {

using testing::ScriptedPrompter;

class PrefsDialogTest : public QObject {
    Q_OBJECT

private:
    template <typename T>
    static T* Child(CPrefsDlg& dialog, const char* name) {
        T* child = dialog.findChild<T*>(QLatin1String(name));
        if (child == nullptr) qFatal("no control %s", name);
        return child;
    }
    static QString CustomText(CPrefsDlg& dialog) { return Child<QLineEdit>(dialog, "custom")->text(); }
    static void SetCustom(CPrefsDlg& dialog, const QString& text) {
        QLineEdit* custom = Child<QLineEdit>(dialog, "custom");
        custom->clear();
        QTest::keyClicks(custom, text);
    }

private slots:
    void opensOnTheGivenValues() {
        PreferencesValues given;
        given.ayanamsha = 9;  // out of range: Lahiri
        given.ayanamshaOffset = 85860;
        given.meanNode = true;
        given.dashaYear = kDashaYear360;
        given.language = kLanguageSanskrit;
        given.iyerDivisionals = true;
        given.node7thAspect = false;
        ScriptedPrompter prompter;
        CPrefsDlg dialog(given, prompter);
        QVERIFY(Child<QRadioButton>(dialog, "ayanamsha1")->isChecked());
        QCOMPARE(CustomText(dialog), QStringLiteral("23:51"));
        QCOMPARE(Child<QLineEdit>(dialog, "custom")->maxLength(), 5);
        QCOMPARE(testing::UnnamedFields(dialog), QStringList{});
        QVERIFY(Child<QRadioButton>(dialog, "meanNode")->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "year360")->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "sanskrit")->isChecked());
        QVERIFY(!Child<QCheckBox>(dialog, "parivrittiHora")->isChecked());
        QVERIFY(Child<QCheckBox>(dialog, "iyerDivisionals")->isChecked());
        QVERIFY(!Child<QCheckBox>(dialog, "node7thAspect")->isChecked());
    }

    void okTakesTheCustomValue_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("offset");
        QTest::newRow("empty is 0:00") << "ayanamsha7" << "" << true << 0;
        QTest::newRow("23:51") << "ayanamsha7" << "23:51" << true << 85860;
        QTest::newRow("23:-5 takes 5 minutes off") << "ayanamsha7" << "23:-5" << true << 23 * 3600 - 300;
        QTest::newRow("30:00 refused even with Lahiri") << "ayanamsha1" << "30:00" << false << 0;
        QTest::newRow("minutes 60 refused") << "ayanamsha7" << "10:60" << false << 0;
        QTest::newRow("below 0 refused") << "ayanamsha7" << "-1:00" << false << 0;
        QTest::newRow("0:-5 (below 0) refused") << "ayanamsha7" << "0:-5" << false << 0;
        QTest::newRow("text refused") << "ayanamsha7" << "abc" << false << 0;
        QTest::newRow("text in the minutes refused") << "ayanamsha7" << "7:xx" << false << 0;
    }
    void okTakesTheCustomValue() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(int, offset);
        ScriptedPrompter prompter;
        PreferencesValues given;
        given.ayanamshaOffset = 3600;
        CPrefsDlg dialog(given, prompter);
        Child<QRadioButton>(dialog, kind.toLatin1().constData())->click();
        SetCustom(dialog, typed);
        dialog.accept();
        if (accepted) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(prompter.messages.isEmpty());
            QCOMPARE(dialog.values().ayanamshaOffset, offset);
        } else {
            QCOMPARE(prompter.messages, QStringList{QStringLiteral("Illegal Custom Value")});
            QCOMPARE(prompter.titles, QStringList{QStringLiteral("Preferences")});
            QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(Child<QLineEdit>(dialog, "custom")));
            QVERIFY(dialog.result() != QDialog::Accepted);
            // Nothing is taken; the user's entry stays for correction.
            QCOMPARE(dialog.values().ayanamshaOffset, 3600);
            QCOMPARE(CustomText(dialog), typed);
        }
    }

    // Every control back into its field, then the settings in their order.
    void okTakesEveryFieldAndTheSettingsFollowInOrder() {
        ScriptedPrompter prompter;
        prompter.colors = {RgbColor{1, 2, 3}};
        CPrefsDlg dialog(PreferencesValues{}, prompter);
        Child<QRadioButton>(dialog, "ayanamsha3")->click();
        Child<QRadioButton>(dialog, "meanNode")->click();
        Child<QRadioButton>(dialog, "year360")->click();
        Child<QRadioButton>(dialog, "sanskrit")->click();
        Child<QCheckBox>(dialog, "parivrittiHora")->click();
        Child<QCheckBox>(dialog, "node7thAspect")->click();
        Child<QPushButton>(dialog, "malefic")->click();
        dialog.accept();
        const PreferencesValues v = dialog.values();
        QCOMPARE(v.ayanamsha, 3);
        QVERIFY(v.meanNode);
        QCOMPARE(v.dashaYear, kDashaYear360);
        QCOMPARE(v.language, kLanguageSanskrit);
        QVERIFY(v.parivrittiHora);
        QVERIFY(!v.iyerDivisionals);
        QVERIFY(!v.node7thAspect);
        QVERIFY((v.maleficColor == Rgb{1, 2, 3}));
        QVERIFY((v.strongColor == PreferencesValues{}.strongColor));

        QStringList keys;
        for (const SettingWrite& write : PreferencesSettingsWrites(v)) keys << QString::fromStdString(write.key);
        QCOMPARE(keys, (QStringList{"Ayanamsha", "Ayan Offset", "Node", "PD Hora", "Iyer Eka", "Lang", "Day Year",
                                    "Strong", "Weak", "Malefic", "Combust", "Ephemeris"}));
    }

    // The ephemeris choice, chosen from the keyboard on the field that has
    // the focus, and shown again for the value given.
    void ephemerisIsChosenKeyByKey() {
        ScriptedPrompter prompter;
        CPrefsDlg dialog(PreferencesValues{}, prompter);
        QVERIFY(testing::ShowForTyping(dialog));
        auto* ephemeris = Child<QComboBox>(dialog, "ephemeris");
        QCOMPARE(ephemeris->accessibleName(), QStringLiteral("Ephemeris"));
        QCOMPARE(ephemeris->currentIndex(), 0);
        ephemeris->setFocus(Qt::TabFocusReason);
        testing::PressKey(Qt::Key_Down);
        QCOMPARE(ephemeris->currentText(), QStringLiteral("Precise (Swiss Ephemeris)"));
        dialog.accept();
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(dialog.values().ephemeris, 1);

        PreferencesValues precise;
        precise.ephemeris = 1;
        CPrefsDlg again(precise, prompter);
        QVERIFY(testing::ShowForTyping(again));
        auto* shown = Child<QComboBox>(again, "ephemeris");
        QCOMPARE(shown->currentIndex(), 1);
        shown->setFocus(Qt::TabFocusReason);
        testing::PressKey(Qt::Key_Up);
        again.accept();
        QCOMPARE(again.values().ephemeris, 0);
    }

    void cancelledColourChooserAndCancelledDialogChangeNothing() {
        ScriptedPrompter prompter;
        prompter.colors = {std::nullopt, RgbColor{9, 9, 9}};
        CPrefsDlg dialog(PreferencesValues{}, prompter);
        Child<QPushButton>(dialog, "strong")->click();  // chooser cancelled
        Child<QPushButton>(dialog, "weak")->click();    // a colour chosen ...
        dialog.reject();                               // ... then the dialog cancelled
        QVERIFY(dialog.values() == PreferencesValues{});
    }

    void saDefaultsKeepLanguageColoursAndCustomText() {
        ScriptedPrompter prompter;
        PreferencesValues given;
        given.ayanamsha = 7;
        given.ayanamshaOffset = 85860;
        given.meanNode = true;
        given.dashaYear = kDashaYear360;
        given.language = kLanguageSanskrit;
        given.parivrittiHora = true;
        given.iyerDivisionals = true;
        given.node7thAspect = false;
        given.combustColor = Rgb{7, 7, 7};
        prompter.colors = {RgbColor{8, 8, 8}};
        CPrefsDlg dialog(given, prompter);
        // Changes made in the dialog before "SA Defaults" stay too.
        Child<QRadioButton>(dialog, "english")->click();
        Child<QPushButton>(dialog, "weak")->click();
        Child<QPushButton>(dialog, "saDefaults")->click();
        QVERIFY(Child<QRadioButton>(dialog, "ayanamsha1")->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "trueNode")->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "year36525")->isChecked());
        QVERIFY(Child<QCheckBox>(dialog, "node7thAspect")->isChecked());
        QCOMPARE(CustomText(dialog), QStringLiteral("23:51"));
        dialog.accept();
        const PreferencesValues v = dialog.values();
        QCOMPARE(v.ayanamsha, 1);
        QCOMPARE(v.ayanamshaOffset, 85860);  // from the unchanged custom text
        QCOMPARE(v.language, kLanguageEnglish);
        QVERIFY((v.weakColor == Rgb{8, 8, 8}));
        QVERIFY(!v.meanNode);
        QVERIFY(!v.parivrittiHora);
        QVERIFY(!v.iyerDivisionals);
        QVERIFY((v.combustColor == Rgb{7, 7, 7}));
    }

    // With VANTARO_TOOLS_PICTURES set, the dialog as a user sees it.
    void picture() {
        const QByteArray dir = qgetenv("VANTARO_TOOLS_PICTURES");
        if (dir.isEmpty()) QSKIP("VANTARO_TOOLS_PICTURES not set");
        ScriptedPrompter prompter;
        CPrefsDlg dialog(PreferencesValues{}, prompter);
        dialog.show();
        QVERIFY(dialog.grab().save(QString::fromLocal8Bit(dir) + "/prefs_dialog.png"));
    }
};

}  // namespace vantaro

QTEST_MAIN(vantaro::PrefsDialogTest)
#include "prefs_dialog_test.moc"
