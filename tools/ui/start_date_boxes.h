#pragma once

// The start date of the ephemeris tools as three plain controls: the year
// (1600..2400; a typed year outside is brought to the nearest end), the
// month list "Jan".."Dec" and the day, held within the days of the month
// (February 29 in Gregorian leap years).

#include <QComboBox>
#include <QHBoxLayout>
#include <QSpinBox>

#include "engine/calendar.h"

namespace vantaro {

struct StartDateBoxes {
    QSpinBox* year = nullptr;
    QComboBox* month = nullptr;
    QSpinBox* day = nullptr;

    // Makes the three controls in `layout`, set to `date` (its year brought
    // into 1600..2400, its day into the month).
    void Create(QWidget* parent, QHBoxLayout* layout, const CivilDate& date);

    // The date the controls show, after the rules are applied to what was
    // typed into a field that still has the focus.
    CivilDate Date() const;
};

}  // namespace vantaro
