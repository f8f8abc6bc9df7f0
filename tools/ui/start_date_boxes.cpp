#include "tools/ui/start_date_boxes.h"

#include <QObject>
#include <algorithm>

#include "chart/names.h"

namespace vantaro {
namespace {

void HoldDay(const StartDateBoxes& boxes) {
    boxes.day->setMaximum(DaysInMonth(boxes.month->currentIndex() + 1, boxes.year->value()));
}

// The number a field shows (text that is no number counts 0), brought into
// the field's range; the field then shows it.
void ApplyFieldRule(QSpinBox* box) {
    bool ok = false;
    const int typed = box->cleanText().trimmed().toInt(&ok);
    box->setValue(std::clamp(ok ? typed : 0, box->minimum(), box->maximum()));
}

}  // namespace

void StartDateBoxes::Create(QWidget* parent, QHBoxLayout* layout, const CivilDate& date) {
    year = new QSpinBox(parent);
    year->setObjectName(QStringLiteral("year"));
    year->setRange(1600, 2400);
    // A year left below 1600 becomes 1600 (above 2400 cannot be typed).
    year->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    year->setValue(std::clamp(date.year, 1600, 2400));
    month = new QComboBox(parent);
    month->setObjectName(QStringLiteral("month"));
    for (int m = 1; m <= 12; ++m) month->addItem(QString::fromStdString(MonthAbbrev3(m)));
    month->setCurrentIndex(std::clamp(date.month, 1, 12) - 1);
    day = new QSpinBox(parent);
    day->setObjectName(QStringLiteral("day"));
    day->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    day->setRange(1, 31);
    HoldDay(*this);
    day->setValue(std::max(1, date.day));
    layout->addWidget(year);
    layout->addWidget(month);
    layout->addWidget(day);
    const StartDateBoxes boxes = *this;
    QObject::connect(month, &QComboBox::currentIndexChanged, parent, [boxes] { HoldDay(boxes); });
    QObject::connect(year, &QSpinBox::valueChanged, parent, [boxes] { HoldDay(boxes); });
    QObject::connect(year, &QSpinBox::editingFinished, parent, [boxes] {
        ApplyFieldRule(boxes.year);
        HoldDay(boxes);
    });
    QObject::connect(day, &QSpinBox::editingFinished, parent, [boxes] { ApplyFieldRule(boxes.day); });
}

CivilDate StartDateBoxes::Date() const {
    // Text typed but not yet left: apply the field rules first.
    ApplyFieldRule(year);
    HoldDay(*this);
    ApplyFieldRule(day);
    return CivilDate{month->currentIndex() + 1, day->value(), year->value()};
}

}  // namespace vantaro
