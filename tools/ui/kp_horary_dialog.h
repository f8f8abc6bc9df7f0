#pragma once

// KP Horary: the horary number 1..249 the querent chose, the moment the
// question is judged (the present unless changed) and the place (the
// default location unless changed with the atlas button).  On OK the
// dialog hands back the birth data of the horary chart; the caller opens it
// as a new chart.

#include <QDialog>

#include "base/prompter.h"
#include "chart/chart_record.h"
#include "entry/time_entry.h"
#include "tools/ui/ephemeris_dialog.h"

class QCheckBox;
class QLabel;

namespace vantaro {

class DateFields;
class ClockHour;
class EntryField;

class KpHoraryDialog : public QDialog {
    Q_OBJECT
public:
    // `moment` fills the date and time fields (a clock time of the
    // location's zone); without an editor the atlas button is disabled.
    KpHoraryDialog(const DefaultLocation& location, const ClockMoment& moment, Prompter& prompts,
                   LocationEditor changeLocation = {}, QWidget* parent = nullptr);

    // The horary chart's birth data: named "Horary N", the moment at the
    // location.  Read after OK, with the number.
    BirthData horaryBirth() const;
    int horaryNumber() const;

    EntryField* numberField() const { return number_; }
    DateFields* dateFields() const { return date_; }
    EntryField* hourField() const { return hour_; }
    EntryField* minuteField() const { return minute_; }
    EntryField* secondField() const { return second_; }
    const DefaultLocation& location() const { return location_; }

public slots:
    void accept() override;
    void changeLocation();

private:
    void ShowPlace();

    DefaultLocation location_;
    Prompter& prompts_;
    LocationEditor editor_;
    EntryField* number_;
    DateFields* date_;
    EntryField* hour_;
    EntryField* minute_;
    EntryField* second_;
    QCheckBox* pm_;
    QCheckBox* hour24_;
    ClockHour* clockHour_;
    QLabel* place_;
};

}  // namespace vantaro
