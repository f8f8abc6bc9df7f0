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

#include "tools/ui/date_fields.h"
#include "document/ui/date_text.h"
#include "tools/ui/rule_spin_box.h"

namespace vantaro {
namespace {

RuleSpinBox* MinuteOrSecondField(QWidget* parent, const QString& name) {
    auto* field = new RuleSpinBox(parent);
    field->setRange(0, 59);
    field->setTypedRule([](int typed) { return ClampMinuteOrSecond(typed).value; });
    field->setShownText([](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); });
    field->setAccessibleName(name);
    return field;
}

}  // namespace

CTransitDlg::CTransitDlg(const ClockMoment& moment, bool hourMode24, ClockReader clock, QWidget* parent)
    : QDialog(parent),
      clock_(std::move(clock)),
      hourMode24_(hourMode24),
      date_(new CDateFields(this)),
      hour_(new RuleSpinBox(this)),
      minute_(MinuteOrSecondField(this, tr("Minute"))),
      second_(MinuteOrSecondField(this, tr("Second"))),
      pm_(new QCheckBox(tr("PM"), this)),
      hour24_(new QCheckBox(tr("24 Hour"), this)) {
    setWindowTitle(tr("Change Transit"));

    hour_->setRange(0, 23);
    hour_->setAccessibleName(tr("Hour"));
    hour_->setTypedRule([this](int typed) { return HourFromTyped(typed, hourMode24_, pm_->isChecked()).hour; });
    hour_->setShownText([this](int hour) { return QString::number(ShownHour(hour, hourMode24_)); });

    auto* time = new QHBoxLayout;
    time->addWidget(hour_);
    time->addWidget(new QLabel(QStringLiteral(":"), this));
    time->addWidget(minute_);
    time->addWidget(new QLabel(QStringLiteral(":"), this));
    time->addWidget(second_);
    time->addWidget(pm_);
    time->addWidget(hour24_);
    time->addStretch();

    auto* form = new QFormLayout;
    form->addRow(tr("Date:"), date_);
    form->addRow(tr("Time:"), time);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* now = buttons->addButton(tr("Now"), QDialogButtonBox::ActionRole);
    now->setObjectName(QStringLiteral("now"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CTransitDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CTransitDlg::reject);
    connect(now, &QPushButton::clicked, this, &CTransitDlg::Now);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // In 12-hour form the PM box follows the hour: arrows past 11 tick it.
    connect(hour_, &QSpinBox::valueChanged, this, [this](int hour) {
        const QSignalBlocker block(pm_);
        pm_->setChecked(IsPm(hour));
    });
    connect(pm_, &QCheckBox::toggled, this, [this](bool ticked) { hour_->setValue(HourAfterPm(hour_->value(), ticked)); });
    connect(hour24_, &QCheckBox::toggled, this, &CTransitDlg::SetHourMode);

    Show(moment);
}

void CTransitDlg::Show(const ClockMoment& moment) {
    const ClockTime time = ClockTimeOf(moment.secondsOfDay);
    date_->setDate(moment.date);
    {
        const QSignalBlocker block(pm_);
        pm_->setChecked(IsPm(time.hour));
    }
    hour_->setValue(time.hour);
    minute_->setValue(time.minute);
    second_->setValue(time.second);
    minute_->refreshText();  // two digits also for a value that did not change
    second_->refreshText();
    {
        const QSignalBlocker block(hour24_);
        hour24_->setChecked(hourMode24_);
    }
    SetHourMode(hourMode24_);
}

void CTransitDlg::Now() {
    const PresentMoment now = clock_ ? clock_() : PresentMoment{};
    if (!now.valid) return;
    // A leap second reads as second 0.
    const int second = now.second >= 0 && now.second <= 59 ? now.second : 0;
    Show(ClockMoment{CivilDate{now.month, now.day, now.year}, SecondsOfDay(now.hour, now.minute, second)});
}

void CTransitDlg::SetHourMode(bool hourMode24) {
    hourMode24_ = hourMode24;
    pm_->setEnabled(!hourMode24);
    {
        const QSignalBlocker block(pm_);
        pm_->setChecked(IsPm(hour_->value()));
    }
    hour_->refreshText();
}

ClockMoment CTransitDlg::moment() const {
    return ClockMoment{date_->date(), SecondsOfDay(hour_->value(), minute_->value(), second_->value())};
}

void CTransitDlg::accept() {
    date_->commit();
    hour_->commit();
    minute_->commit();
    second_->commit();
    QDialog::accept();
}

}  // namespace vantaro
