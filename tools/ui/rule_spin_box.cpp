#include "tools/ui/rule_spin_box.h"

#include <algorithm>

#include "tools/date_entry.h"

namespace vantaro {

RuleSpinBox::RuleSpinBox(QWidget* parent) : QSpinBox(parent) {
    setKeyboardTracking(false);
    setAccelerated(true);
}

QValidator::State RuleSpinBox::validate(QString& input, int& /*pos*/) const {
    const QString text = input.trimmed();
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+")) return QValidator::Intermediate;
    // Any number of up to nine digits; the rule settles its range.
    static const int kMaxDigits = 9;
    int digits = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (i == 0 && (c == '-' || c == '+')) continue;
        if (!c.isDigit()) return QValidator::Invalid;
        if (++digits > kMaxDigits) return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

// A field left empty (or with a bare sign) holds no number: it counts 0.
void RuleSpinBox::fixup(QString& input) const {
    int pos = 0;
    if (validate(input, pos) == QValidator::Intermediate) input = QStringLiteral("0");
}

int RuleSpinBox::valueFromText(const QString& text) const {
    const int typed = EntryNumber(text.toStdString());
    const int value = rule_ ? rule_(typed) : typed;
    return std::clamp(value, minimum(), maximum());
}

QString RuleSpinBox::textFromValue(int value) const { return shown_ ? shown_(value) : QString::number(value); }

}  // namespace vantaro
