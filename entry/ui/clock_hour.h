#pragma once

// The hour of a clock-time entry: an hour entry field, the "PM" box and the
// "24 Hour" box working together.  The hour is kept as 0..23; the field
// shows it in 24-hour form or in 12-hour form with "PM".  Leaving the field
// reads the typed number by the clock rules (entry/time_entry.h), the arrows
// move the 24-hour value, ticking "PM" moves a morning hour to the
// afternoon and back, and "24 Hour" shows the same hour in the other form.

#include <QObject>

class QCheckBox;
class QHBoxLayout;
class QWidget;

namespace vantaro {

class EntryField;

class ClockHour : public QObject {
    Q_OBJECT
public:
    ClockHour(EntryField* field, QCheckBox* pm, QCheckBox* hour24, QObject* parent);

    // The hour 0..23 as the fields give it now (what is typed is read by the
    // clock rules, as leaving the field would).
    int hour() const;
    void setHour(int hour);
    bool hourMode24() const;
    void setHourMode24(bool on);

private:
    void Show(int hour);

    EntryField* field_;
    QCheckBox* pm_;
    QCheckBox* hour24_;
};

// The row of a clock-time entry as every dialog lays it out: hour, minute
// and second separated by colons, then "PM" and "24 Hour".  The labels
// belong to `parent`.
QHBoxLayout* ClockTimeRow(QWidget* parent, EntryField* hour, EntryField* minute, EntryField* second, QCheckBox* pm,
                          QCheckBox* hour24);

}  // namespace vantaro
