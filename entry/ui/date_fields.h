#pragma once

// The date fields of every tool: year (1600..2400), month list ("Jan" ..
// "Dec") and day, held to the days of the chosen month.  They are entry
// fields: a year or a day typed out of range is held to it when the field is
// left; an empty field stays empty and is refused by refused().

#include <QWidget>

#include "engine/calendar.h"

class QComboBox;

namespace vantaro {

class EntryField;

class DateFields : public QWidget {
    Q_OBJECT
public:
    explicit DateFields(QWidget* parent = nullptr);
    // The day field forgets its rule first: it reads the month list, which
    // may be gone when the day field loses the focus while the children are
    // destroyed.
    ~DateFields() override;

    // The date shown; call refused() first (an empty field reads as the
    // lowest value of its range).
    CivilDate date() const;
    // Shows a date, held to the rules.
    void setDate(CivilDate date);
    // Settles what is typed in the year and the day field, as leaving them
    // would; a tool calls it before it reads the date.
    void commit();
    // The first field that holds no number (after commit), or nullptr.
    EntryField* refused();

    EntryField* yearField() const { return year_; }
    QComboBox* monthField() const { return month_; }
    EntryField* dayField() const { return day_; }

signals:
    void dateChanged();

private:
    void FollowMonth();

    EntryField* year_;
    QComboBox* month_;
    EntryField* day_;
};

}  // namespace vantaro
