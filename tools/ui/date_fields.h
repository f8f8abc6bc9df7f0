#pragma once

// The date fields of every tool: year (1600..2400), month list ("Jan" ..
// "Dec") and day, whose largest value follows the month and the year.  A
// year or a day typed out of range is held to it when the field is left.

#include <QWidget>

#include "engine/calendar.h"

class QComboBox;

namespace vantaro {

class RuleSpinBox;

class CDateFields : public QWidget {
    Q_OBJECT
public:
    explicit CDateFields(QWidget* parent = nullptr);

    CivilDate date() const;
    // Shows a date, held to the rules.
    void setDate(CivilDate date);
    // Settles what is typed in the year and the day field, as leaving them
    // would; a tool calls it before it reads the date.
    void commit();

    RuleSpinBox* yearField() const { return year_; }
    QComboBox* monthField() const { return month_; }
    RuleSpinBox* dayField() const { return day_; }

signals:
    void dateChanged();

private:
    void FollowMonth();

    RuleSpinBox* year_;
    QComboBox* month_;
    RuleSpinBox* day_;
};

}  // namespace vantaro
