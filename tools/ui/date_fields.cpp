#include "tools/ui/date_fields.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "chart/names.h"
#include "tools/date_entry.h"
#include "tools/ui/rule_spin_box.h"

namespace vantaro {

CDateFields::CDateFields(QWidget* parent)
    : QWidget(parent), year_(new RuleSpinBox(this)), month_(new QComboBox(this)), day_(new RuleSpinBox(this)) {
    year_->setRange(kFirstEntryYear, kLastEntryYear);
    year_->setTypedRule([](int typed) { return ClampYear(typed).value; });
    year_->setAccessibleName(tr("Year"));
    for (int m = 1; m <= 12; ++m) month_->addItem(QString::fromStdString(MonthAbbrev3(m)));
    month_->setAccessibleName(tr("Month"));
    day_->setRange(1, 31);
    day_->setTypedRule([this](int typed) { return ClampDay(typed, month_->currentIndex() + 1, year_->value()).value; });
    day_->setAccessibleName(tr("Day"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(year_);
    layout->addWidget(month_);
    layout->addWidget(day_);

    connect(year_, &QSpinBox::valueChanged, this, [this] { FollowMonth(); emit dateChanged(); });
    connect(month_, &QComboBox::currentIndexChanged, this, [this] { FollowMonth(); emit dateChanged(); });
    connect(day_, &QSpinBox::valueChanged, this, [this] { emit dateChanged(); });
    setDate(CivilDate{});
}

// The day's largest value is the length of the chosen month; a day beyond it
// is held to it (the spin box lowers its value with its maximum).
void CDateFields::FollowMonth() { day_->setMaximum(DaysInMonth(month_->currentIndex() + 1, year_->value())); }

CivilDate CDateFields::date() const { return CivilDate{month_->currentIndex() + 1, day_->value(), year_->value()}; }

void CDateFields::setDate(CivilDate date) {
    const CivilDate held = ClampDate(date);
    {
        const QSignalBlocker blockYear(year_);
        const QSignalBlocker blockMonth(month_);
        const QSignalBlocker blockDay(day_);
        year_->setValue(held.year);
        month_->setCurrentIndex(held.month - 1);
        FollowMonth();
        day_->setValue(held.day);
    }
    emit dateChanged();
}

void CDateFields::commit() {
    year_->commit();
    day_->commit();
}

}  // namespace vantaro
