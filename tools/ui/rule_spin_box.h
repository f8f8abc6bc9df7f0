#pragma once

// A spin box whose typed value is settled by a rule when the field is left
// (or its text is committed): any number may be typed, and the rule holds it
// to its range, instead of the standard spin box's refusing keystrokes or
// falling back to the previous value.  The arrows move within the range.

#include <QLineEdit>
#include <QSpinBox>
#include <functional>

namespace vantaro {

class RuleSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit RuleSpinBox(QWidget* parent = nullptr);

    // The rule applied to a typed number; without one the number is held to
    // the spin box's range.
    void setTypedRule(std::function<int(int)> rule) { rule_ = std::move(rule); }
    // The text shown for a value; without one the decimal value.
    void setShownText(std::function<QString(int)> shown) { shown_ = std::move(shown); }

    // Settles what is typed now, as leaving the field would.
    void commit() { interpretText(); }
    // Shows the value again, after the shown form changed.
    void refreshText() { lineEdit()->setText(textFromValue(value())); }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;

private:
    std::function<int(int)> rule_;
    std::function<QString(int)> shown_;
};

}  // namespace vantaro
