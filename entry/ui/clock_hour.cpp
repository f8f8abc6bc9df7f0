/*
 * Binds an hour EntryField to the PM and 24 Hour boxes so that the hour is never stored on its own
 * but always read back from the field's text and the boxes through HourFromTyped. The field's
 * rule, its arrows and each box toggle first work out the 24-hour value, then Show() writes it
 * back in the current form. The boxes' signals are blocked while the code itself sets them, so a
 * change made here never reruns the toggle handlers.
 */
#include "entry/ui/clock_hour.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "entry/time_entry.h"
#include "entry/ui/entry_field.h"

namespace vantaro {

ClockHour::ClockHour(EntryField* field, QCheckBox* pm, QCheckBox* hour24, QObject* parent)
    : QObject(parent), field_(field), pm_(pm), hour24_(hour24) {
    field_->setRange(0, 23);
    // Leaving the field only rewrites the shown number; the PM box is left as it was, so typed 15
    // without PM shows 3 and reads as hour 3.
    field_->setRule([this](int typed) { return HourFromTyped(typed, hourMode24(), pm_->isChecked()).shown; });
    field_->setStepper([this](int steps) {
        Show(StepHour(hour(), steps));
        field_->selectAll();
    });
    connect(pm_, &QCheckBox::toggled, this, [this](bool ticked) {
        // The hour before the tick: read with the box as it was.
        const int before = HourFromTyped(field_->numberOr(0), hourMode24(), !ticked).hour;
        Show(HourAfterPm(before, ticked));
    });
    connect(hour24_, &QCheckBox::toggled, this, [this](bool on) {
        // The old hour is read in the form being left: the box already shows the new state, so !on
        // is the mode before the click.
        const int before = HourFromTyped(field_->numberOr(0), !on, pm_->isChecked()).hour;
        setHourMode24(on);
        Show(before);
    });
}

int ClockHour::hour() const { return HourFromTyped(field_->numberOr(0), hourMode24(), pm_->isChecked()).hour; }

void ClockHour::setHour(int hour) { Show(hour); }

bool ClockHour::hourMode24() const { return hour24_->isChecked(); }

void ClockHour::setHourMode24(bool on) {
    {
        const QSignalBlocker block(hour24_);
        hour24_->setChecked(on);
    }
    pm_->setEnabled(!on);
}

void ClockHour::Show(int hour) {
    // Blocked so that setting PM here does not run the toggle handler, which would move the hour
    // by 12 a second time.
    const QSignalBlocker block(pm_);
    if (!hourMode24()) pm_->setChecked(IsPm(hour));
    field_->setNumber(ShownHour(hour, hourMode24()));
}

QHBoxLayout* ClockTimeRow(QWidget* parent, EntryField* hour, EntryField* minute, EntryField* second, QCheckBox* pm,
                          QCheckBox* hour24) {
    auto* row = new QHBoxLayout;
    row->addWidget(hour);
    row->addWidget(new QLabel(QStringLiteral(":"), parent));
    row->addWidget(minute);
    row->addWidget(new QLabel(QStringLiteral(":"), parent));
    row->addWidget(second);
    row->addWidget(pm);
    row->addWidget(hour24);
    row->addStretch();
    return row;
}

}  // namespace vantaro
