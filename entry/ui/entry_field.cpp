#include "entry/ui/entry_field.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>

#include "entry/date_entry.h"

namespace vantaro {

EntryField::EntryField(const QString& name, int digits, int lo, int hi, QWidget* parent)
    : QAbstractSpinBox(parent), digits_(digits), lo_(lo), hi_(hi) {
    setAccessibleName(name);
    setKeyboardTracking(false);
    setAlignment(Qt::AlignRight);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    lineEdit()->setMaxLength(digits);
    lineEdit()->setAccessibleName(name);
    connect(lineEdit(), &QLineEdit::textEdited, this, &EntryField::Edited);
    // Enter settles the field as leaving it does (and then presses the
    // dialog's default button).
    connect(this, &QAbstractSpinBox::editingFinished, this, &EntryField::settle);
}

std::optional<int> EntryField::number() const { return FieldNumber(text().toStdString()); }

QString EntryField::Shown(int value) const {
    if (shown_) return shown_(value);
    return pad_ > 0 ? QStringLiteral("%1").arg(value, pad_, 10, QLatin1Char('0')) : QString::number(value);
}

void EntryField::setNumber(int value) {
    lineEdit()->setText(Shown(value));
    Settled(value);
}

void EntryField::Settled(int value) {
    if (settled_ == value) return;
    settled_ = value;
    emit numberSettled();
}

void EntryField::clear() { lineEdit()->clear(); }

void EntryField::setText(const QString& text) { lineEdit()->setText(text); }

void EntryField::setRange(int lo, int hi) {
    lo_ = lo;
    hi_ = hi;
}

void EntryField::settle() {
    const std::optional<int> typed = number();
    if (!typed) return;  // empty or text: left for OK to refuse
    const int settled = rule_ ? rule_(*typed) : *typed;
    const QString shown = Shown(settled);
    if (shown != text()) lineEdit()->setText(shown);
    Settled(settled);
}

QString EntryField::refusal() const {
    return QString::fromStdString(FieldRefusal(accessibleName().toStdString(), number(), lo_, hi_));
}

void EntryField::focusForCorrection() {
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void EntryField::stepBy(int steps) {
    if (isReadOnly()) return;
    if (stepper_) {
        stepper_(steps);
        return;
    }
    const int from = number().value_or(steps > 0 ? lo_ - 1 : hi_ + 1);
    const int moved = std::clamp(from + steps, lo_, hi_);
    setNumber(rule_ ? rule_(moved) : moved);
    selectAll();
}

QAbstractSpinBox::StepEnabled EntryField::stepEnabled() const {
    if (isReadOnly() || !isEnabled()) return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason) settle();
    QAbstractSpinBox::focusOutEvent(event);
}

// A field made full by typing digits moves the focus on; the focus-out
// settles it.
void EntryField::Edited(const QString& text) {
    if (text.size() < digits_ || lineEdit()->cursorPosition() < digits_) return;
    for (const QChar c : text) {
        if (!c.isDigit()) return;
    }
    if (QWidget* next = NextField()) next->setFocus(Qt::TabFocusReason);
}

QWidget* EntryField::NextField() const {
    if (next_) return next_();
    QWidget* w = nextInFocusChain();
    while (w != nullptr && w != this) {
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr &&
            w->window() == window()) {
            return w;
        }
        w = w->nextInFocusChain();
    }
    return nullptr;
}

QSize EntryField::sizeHint() const {
    QSize size = QAbstractSpinBox::sizeHint();
    size.rwidth() += fontMetrics().horizontalAdvance(QString(digits_ + 1, QLatin1Char('0')));
    return size;
}

QSize EntryField::minimumSizeHint() const {
    QSize size = QAbstractSpinBox::minimumSizeHint();
    size.rwidth() += fontMetrics().horizontalAdvance(QString(digits_ + 1, QLatin1Char('0')));
    return size;
}

EntryField* FirstRefused(std::initializer_list<EntryField*> fields) {
    for (EntryField* field : fields) field->settle();
    for (EntryField* field : fields) {
        if (!field->refusal().isEmpty()) return field;
    }
    return nullptr;
}

}  // namespace vantaro
