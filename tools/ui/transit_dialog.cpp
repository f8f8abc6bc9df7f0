/*
 * Lets the user edit a transit chart's date and clock time. The constructor builds the date
 * fields, the hour, minute and second fields, and the PM and 24-hour boxes, then fills them
 * through Show. Now reads the injected clock and goes through the same Show path. ClockHour ties
 * the hour field to the two boxes, and hourMode24_ follows the 24-hour box. moment() reads the
 * fields back as a date plus seconds from midnight. accept closes the dialog only when no field is
 * refused.
 */
#include "tools/ui/transit_dialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/ui/prompt_text.h"
#include "entry/ui/clock_hour.h"
#include "entry/ui/date_fields.h"
#include "entry/ui/entry_field.h"
#include "entry/ui/locale_date_text.h"

namespace vantaro {
namespace {

EntryField* MinuteOrSecondField(QWidget* parent, const QString& name) {
    // Two characters with range 0 to 59. The rule passes any typed number through
    // ClampMinuteOrSecond and keeps its value.
    auto* field = new EntryField(name, 2, 0, 59, parent);
    field->setRule([](int typed) { return ClampMinuteOrSecond(typed).value; });
    field->setPad(2);
    return field;
}

}  // namespace

TransitDialog::TransitDialog(const ClockMoment& moment, bool hourMode24, ClockReader clock, Prompter& prompts,
                             QWidget* parent)
    : QDialog(parent),
      clock_(std::move(clock)),
      prompts_(prompts),
      hourMode24_(hourMode24),
      date_(new DateFields(this)),
      hour_(new EntryField(tr("Hour"), 2, 0, 23, this)),
      minute_(MinuteOrSecondField(this, tr("Minute"))),
      second_(MinuteOrSecondField(this, tr("Second"))),
      pm_(new QCheckBox(tr("PM"), this)),
      hour24_(new QCheckBox(tr("24 Hour"), this)),
      clockHour_(new ClockHour(hour_, pm_, hour24_, this)) {
    setProperty("helpTopic", QStringLiteral("change-transits.html"));
    setWindowTitle(tr("Change Transit"));
    hour_->setObjectName(QStringLiteral("hour"));
    minute_->setObjectName(QStringLiteral("minute"));
    second_->setObjectName(QStringLiteral("second"));

    QHBoxLayout* time = ClockTimeRow(this, hour_, minute_, second_, pm_, hour24_);

    auto* form = new QFormLayout;
    form->addRow(tr("Date:"), date_);
    form->addRow(tr("Time:"), time);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* now = buttons->addButton(tr("Now"), QDialogButtonBox::ActionRole);
    now->setObjectName(QStringLiteral("now"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TransitDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TransitDialog::reject);
    connect(now, &QPushButton::clicked, this, &TransitDialog::Now);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Only the member follows the box here, so hourMode24() reports the choice however the dialog
    // is closed.
    connect(hour24_, &QCheckBox::toggled, this, [this](bool on) { hourMode24_ = on; });

    // The fields are filled last, once every widget and connection exists.
    Show(moment);
}

void TransitDialog::Show(const ClockMoment& moment) {
    const ClockTime time = ClockTimeOf(moment.secondsOfDay);
    date_->setDate(moment.date);
    // The mode is applied before the new hour is set, so setHour works in the chosen form.
    SetHourMode(hourMode24_);
    clockHour_->setHour(time.hour);
    minute_->setNumber(time.minute);
    second_->setNumber(time.second);
}

void TransitDialog::Now() {
    // With no clock reader, a default PresentMoment is used. Any moment not marked valid leaves
    // the fields unchanged.
    const PresentMoment now = clock_ ? clock_() : PresentMoment{};
    if (!now.valid) return;
    // A leap second reads as second 0.
    const int second = now.second >= 0 && now.second <= 59 ? now.second : 0;
    // CivilDate takes month, day, year in that order.
    Show(ClockMoment{CivilDate{now.month, now.day, now.year}, SecondsOfDay(now.hour, now.minute, second)});
}

void TransitDialog::SetHourMode(bool hourMode24) {
    hourMode24_ = hourMode24;
    // The hour is read before the mode switches and set again after, so the hour of day survives
    // the change.
    const int hour = clockHour_->hour();
    clockHour_->setHourMode24(hourMode24);
    clockHour_->setHour(hour);
}

ClockMoment TransitDialog::moment() const {
    // A minute or second field with no number counts as 0 here.
    return ClockMoment{date_->date(), SecondsOfDay(clockHour_->hour(), minute_->numberOr(0), second_->numberOr(0))};
}

void TransitDialog::accept() {
    // commit settles text still being typed in the date fields before they are checked.
    date_->commit();
    EntryField* refused = date_->refused();
    // The date's refusal comes first. After it, the hour, minute and second fields are checked in
    // that order.
    if (refused == nullptr) refused = FirstRefused({hour_, minute_, second_});
    if (refused != nullptr) {
        // The user is warned with the refusal text, focus moves to that field, and the dialog
        // stays open.
        Warn(prompts_, refused->refusal(), windowTitle());
        refused->focusForCorrection();
        return;
    }
    QDialog::accept();
}

}  // namespace vantaro
