#pragma once

// Change Transits: the date and clock time of the transit chart, in 24-hour
// form or in 12-hour form with PM; "Now" fills in the present moment.  The
// dialog computes nothing: on OK the document recasts the transit chart for
// moment() at the default location.  The moment travels as a date and the
// seconds from local midnight, so no century and no second is lost to a
// short date format.

#include <QDialog>
#include <functional>

#include "base/prompter.h"
#include "chart/chart_record.h"
#include "entry/time_entry.h"

class QCheckBox;

namespace vantaro {

class DateFields;
class ClockHour;
class EntryField;

// The present moment on the clock of the default location ("Now").
using ClockReader = std::function<PresentMoment()>;

class TransitDialog : public QDialog {
    Q_OBJECT
public:
    TransitDialog(const ClockMoment& moment, bool hourMode24, ClockReader clock, Prompter& prompts,
                  QWidget* parent = nullptr);

    // The moment shown (after OK: the one to cast).
    ClockMoment moment() const;
    // The clock form chosen; the document keeps it on either button.
    bool hourMode24() const { return hourMode24_; }

    // OK: settles every field (year and day by the date rules, the hour by
    // the clock form, minutes and seconds held to 0..59) and closes; a field
    // left empty or holding text is refused with a message naming it.
    void accept() override;

    DateFields* dateFields() const { return date_; }
    EntryField* hourField() const { return hour_; }
    EntryField* minuteField() const { return minute_; }
    EntryField* secondField() const { return second_; }
    QCheckBox* pmBox() const { return pm_; }
    QCheckBox* hour24Box() const { return hour24_; }

private:
    void Show(const ClockMoment& moment);
    void Now();
    void SetHourMode(bool hourMode24);

    ClockReader clock_;
    Prompter& prompts_;
    bool hourMode24_;
    DateFields* date_;
    EntryField* hour_;
    EntryField* minute_;
    EntryField* second_;
    QCheckBox* pm_;
    QCheckBox* hour24_;
    ClockHour* clockHour_;
};

}  // namespace vantaro
