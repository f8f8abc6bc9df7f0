#include "entry/ui/entry_field.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "entry/date_entry.h"

namespace vantaro {

EntryField::EntryField(const QString& name, int digits, int lo, int hi, QWidget* parent)
    : QAbstractSpinBox(parent), digits_(digits), chars_(digits), lo_(lo), hi_(hi) {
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

std::optional<int> EntryField::number() const {
    if (read_) return read_(text());
    return FieldNumber(text().toStdString());
}

void EntryField::setTextForm(int chars, std::function<std::optional<int>(const QString&)> read) {
    chars_ = chars;
    read_ = std::move(read);
    lineEdit()->setMaxLength(chars);
    updateGeometry();
}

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
    const std::string plain = FieldRefusal(accessibleName().toStdString(), number(), lo_, hi_);
    if (plain.empty()) return {};
    return refusalText_.isEmpty() ? QString::fromStdString(plain) : refusalText_;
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
    if (lineEdit()->cursorPosition() < text.size()) return;
    int digits = 0;
    for (const QChar c : text) {
        if (c.isDigit()) {
            ++digits;
        } else if (!read_) {
            return;
        }
    }
    if (digits < digits_) return;
    // A form of its own moves on only when its reader finds a number.
    if (read_ && !read_(text)) return;
    if (QWidget* next = NextField()) EnterByItself(next);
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

// Room for the longest text and one character more.
int EntryField::Width() const { return fontMetrics().horizontalAdvance(QString(chars_ + 1, QLatin1Char('0'))); }

QSize EntryField::sizeHint() const {
    QSize size = QAbstractSpinBox::sizeHint();
    size.rwidth() += Width();
    return size;
}

QSize EntryField::minimumSizeHint() const {
    QSize size = QAbstractSpinBox::minimumSizeHint();
    size.rwidth() += Width();
    return size;
}

EntryField* FirstRefused(std::initializer_list<EntryField*> fields) {
    for (EntryField* field : fields) field->settle();
    for (EntryField* field : fields) {
        if (!field->refusal().isEmpty()) return field;
    }
    return nullptr;
}

namespace {

constexpr const char* kGuardName = "autoEnteredGuard";

// Watches a widget the focus moved to by itself: swallows the first Tab or
// Shift+Tab if it comes before any other key, and goes away at the first
// other key, click or loss of the focus.
class AutoEnteredGuard : public QObject {
public:
    explicit AutoEnteredGuard(QWidget* watched) : QObject(watched) {
        setObjectName(QLatin1String(kGuardName));
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto* key = static_cast<QKeyEvent*>(event);
                const bool plain = (key->modifiers() & ~Qt::ShiftModifier & ~Qt::KeypadModifier) == Qt::NoModifier;
                const bool tab = plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab);
                if (IsModifierKey(key->key())) return false;
                Finish(watched);
                return tab;
            }
            case QEvent::FocusOut:
            case QEvent::MouseButtonPress:
            case QEvent::Hide: Finish(watched); return false;
            default: return false;
        }
    }

private:
    static bool IsModifierKey(int key) {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
               key == Qt::Key_AltGr;
    }
    void Finish(QObject* watched) {
        watched->removeEventFilter(this);
        deleteLater();
    }
};

}  // namespace

void EnterByItself(QWidget* target) {
    target->setFocus(Qt::TabFocusReason);
    // The keys reach the widget the target hands its focus to.
    QWidget* keys = target;
    while (keys->focusProxy() != nullptr) keys = keys->focusProxy();
    // Only a field that takes typing holds the cursor a habitual Tab would
    // carry away; a list or a pair of buttons is left by Tab as ever.
    if (qobject_cast<QAbstractSpinBox*>(keys) == nullptr && qobject_cast<QLineEdit*>(keys) == nullptr) return;
    // One guard at a time (the class has no meta-object of its own, so it is
    // told apart by its name and its type).
    for (QObject* child : keys->children()) {
        if (child->objectName() == QLatin1String(kGuardName) && dynamic_cast<AutoEnteredGuard*>(child) != nullptr) {
            delete child;
            break;
        }
    }
    new AutoEnteredGuard(keys);
}

void TabToCheckedButton(std::initializer_list<QAbstractButton*> buttons) {
    const std::vector<QPointer<QAbstractButton>> pair(buttons.begin(), buttons.end());
    auto follow = [pair] {
        bool anyChecked = false;
        for (const auto& b : pair) anyChecked = anyChecked || (b && b->isChecked());
        // With none checked every button stays a stop, so the pair can
        // still be reached.
        for (const auto& b : pair) {
            if (b) b->setFocusPolicy(!anyChecked || b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QAbstractButton* b : buttons) QObject::connect(b, &QAbstractButton::toggled, b, follow);
    follow();
}

}  // namespace vantaro
