#pragma once

// What a screen reader says for each control a person can reach with the
// keyboard: its name must say what the control is.  A control fails when its
// name is empty, or when the name is only its value (a list named "Dec" or
// "Lahiri", a field named by what is typed in it).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace vantaro::testing {

// The value a control shows, which its name must not merely repeat.
inline QString ShownValue(const QWidget* w) {
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return spin->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w)) return rich->toPlainText();
    return {};
}

// The name given by a label that the control is the buddy of.
inline QString LabelName(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (iface == nullptr) return {};
    for (const auto& relation : iface->relations(QAccessible::Label)) {
        QString text = relation.first->text(QAccessible::Name).trimmed();
        if (!text.isEmpty()) return text;
    }
    return {};
}

// "objectName (Class): what is wrong" for every reachable control of
// `window` (shown, enabled or not) whose name fails.
inline QStringList BadlyNamedControls(const QWidget& window) {
    QStringList bad;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) == 0 && qobject_cast<QAbstractButton*>(w) == nullptr) continue;
        // The line inside a number field or a list is the field itself.
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(parent) != nullptr || qobject_cast<QComboBox*>(parent) != nullptr) continue;
        // Scroll bars and viewports belong to their area.
        if (w->inherits("QScrollBar") || w->objectName() == QLatin1String("qt_scrollarea_viewport")) continue;
        QString name = w->accessibleName().trimmed();
        if (name.isEmpty()) {
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w)) {
                name = iface->text(QAccessible::Name).trimmed();
            }
        }
        const QString value = ShownValue(w).trimmed();
        const bool holdsValue = qobject_cast<QComboBox*>(w) != nullptr ||
                                qobject_cast<QAbstractSpinBox*>(w) != nullptr ||
                                qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QPlainTextEdit*>(w) != nullptr ||
                                qobject_cast<QTextEdit*>(w) != nullptr;
        // A list is named by its label (on Linux its own name is its value);
        // another value control by its own name, else its label's.
        if (qobject_cast<QComboBox*>(w) != nullptr || (holdsValue && w->accessibleName().trimmed().isEmpty())) {
            name = LabelName(w);
        }
        const QString what = QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
        QString shownText;
        if (const auto* button = qobject_cast<QAbstractButton*>(w)) shownText = button->text();
        if (name.isEmpty()) {
            bad << what + QStringLiteral(": no name") + (shownText.isEmpty() ? QString() : " [" + shownText + "]");
        } else if (holdsValue && !value.isEmpty() && name == value) {
            bad << what + QStringLiteral(": named by its value \"%1\"").arg(value);
        }
    }
    return bad;
}

}  // namespace vantaro::testing
