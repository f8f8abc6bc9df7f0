#pragma once

// The preferences: ayanamsha (with the custom value), node, dasha year,
// language, the Parivritti hora, Iyer divisionals and nodes' 7th aspect
// options, and the four analysis colours.  The dialog edits a copy; the
// document takes values() back after OK, writes PreferencesSettingsWrites
// and recomputes the chart.

#include <QDialog>
#include <array>

#include "base/prompter.h"
#include "settings/prefs_values.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vantaro {

class DateFields;
class EntryField;

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(const PreferencesValues& values, Prompter& prompter, QWidget* parent = nullptr);

    // After OK the edited values; until then, and after Cancel, the values
    // the dialog was given.
    PreferencesValues values() const { return result() == QDialog::Accepted ? values_ : given_; }

    // OK: refuses a custom value outside 0:00..29:59 with "Illegal Custom
    // Value", an ayanamsha of the precise ephemeris alone with the classic
    // one, and an empty or out-of-range field of the user-defined ayanamsha,
    // and stays open; otherwise takes every field and closes.
    void accept() override;

private:
    // The list and the seven buttons show the same choice.
    void ListChosen(int index);
    void KindChecked(int kind);
    // Precise-only entries usable with the precise ephemeris alone, the
    // user-defined fields with the user-defined entry alone.
    void FollowChoice();
    void ShowUserAyanamsha();
    void ShowValues();
    void ShowSwatches();
    void ChooseColor(int which);
    void SaDefaults();

    PreferencesValues given_;
    PreferencesValues values_;
    Prompter& prompter_;
    QButtonGroup* ayanamshaGroup_;
    EntryField* custom_;  // the custom ayanamsha, minutes of arc shown "23:51"
    QRadioButton* meanNode_;
    QRadioButton* trueNode_;
    QButtonGroup* dashaYearGroup_;  // one button per dasha year, its id the "Day Year" code
    QRadioButton* english_;
    QRadioButton* sanskrit_;
    QCheckBox* parivrittiHora_;
    QCheckBox* iyerDivisionals_;
    QCheckBox* node7thAspect_;
    QCheckBox* keepInLibrary_;
    QComboBox* ephemeris_;
    QComboBox* ayanamshaList_;  // the whole catalogue, the seven kinds first
    QLabel* ayanamshaNote_;     // says why a precise-only entry cannot be chosen
    QWidget* userBox_;          // the user-defined ayanamsha's fields
    DateFields* userEpoch_;     // its epoch, 0h UT of a date
    EntryField* userDegrees_;   // its value at the epoch
    EntryField* userMinutes_;
    EntryField* userSeconds_;
    std::array<QWidget*, 4> swatches_{};
};

}  // namespace vantaro
