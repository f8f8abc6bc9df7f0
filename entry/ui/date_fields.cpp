/*
 * Year field, month list and day field combined into one date widget. A settled change of the year
 * or a change of the month runs FollowMonth, which narrows the day's range to that month and
 * resettles the day, and then dateChanged is emitted; a settled day emits it directly. The day's
 * rule reads the current month and year, so the rule is dropped in the destructor before the month
 * list can go away.
 */
#include "entry/ui/date_fields.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "base/ui/list_name.h"
#include "chart/names.h"
#include "entry/date_entry.h"
#include "entry/ui/entry_field.h"

namespace vantaro {

DateFields::DateFields(QWidget* parent)
    : QWidget(parent),
      year_(new EntryField(tr("Year"), 4, kFirstEntryYear, kLastEntryYear, this)),
      month_(new QComboBox(this)),
      day_(new EntryField(tr("Day"), 2, 1, 31, this)) {
    year_->setObjectName(QStringLiteral("year"));
    year_->setRule([](int typed) { return ClampYear(typed).value; });
    for (int m = 1; m <= 12; ++m) month_->addItem(QString::fromStdString(MonthAbbrev3(m)));
    month_->setObjectName(QStringLiteral("month"));
    NameList(month_, tr("Month"));
    day_->setObjectName(QStringLiteral("day"));
    day_->setRule([this](int typed) {
        // An empty year is read as kFirstEntryYear, so until a year is typed the day's limit
        // follows that year's month length.
        return ClampDay(typed, month_->currentIndex() + 1, year_->numberOr(kFirstEntryYear)).value;
    });
    // A full year moves on to the month list.
    year_->setNext([this] { return month_; });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(year_);
    layout->addWidget(month_);
    layout->addWidget(day_);

    connect(year_, &EntryField::numberSettled, this, [this] {
        FollowMonth();
        emit dateChanged();
    });
    connect(month_, &QComboBox::currentIndexChanged, this, [this] {
        FollowMonth();
        emit dateChanged();
    });
    connect(day_, &EntryField::numberSettled, this, [this] { emit dateChanged(); });
    // The fields open with a default CivilDate passed through setDate's clamping, so they are
    // filled from the start.
    setDate(CivilDate{});
}

// The day's largest value is the length of the chosen month; a day beyond it
// is held to it.
void DateFields::FollowMonth() {
    // Moving from the 31st to a 30-day month, for example, sets the range to 1..30 and settle()
    // holds the day to 30 through its rule.
    day_->setRange(1, DaysInMonth(month_->currentIndex() + 1, year_->numberOr(kFirstEntryYear)));
    // Blocked because every caller emits dateChanged itself; the day's own numberSettled would
    // make it emit a second time.
    const QSignalBlocker block(day_);
    day_->settle();
}

DateFields::~DateFields() { day_->setRule(nullptr); }

CivilDate DateFields::date() const {
    return CivilDate{month_->currentIndex() + 1, day_->numberOr(1), year_->numberOr(kFirstEntryYear)};
}

void DateFields::setDate(CivilDate date) {
    // Held first so that an out-of-range year or day never reaches the fields.
    const CivilDate held = ClampDate(date);
    {
        // All three are blocked so that filling them emits a single dateChanged at the end instead
        // of one per field.
        const QSignalBlocker blockYear(year_);
        const QSignalBlocker blockMonth(month_);
        const QSignalBlocker blockDay(day_);
        year_->setNumber(held.year);
        month_->setCurrentIndex(held.month - 1);
        day_->setNumber(held.day);
        FollowMonth();
    }
    emit dateChanged();
}

void DateFields::commit() {
    year_->settle();
    day_->settle();
}

// Only the year and day fields are checked; the month list is not an entry field and is left out.
EntryField* DateFields::refused() { return FirstRefused({year_, day_}); }

}  // namespace vantaro
