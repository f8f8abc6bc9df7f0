#pragma once

// Typing as a person at the keyboard types: each key goes to whatever
// widget has the focus at that moment, so a field that moves the focus on
// when it is full sends the next digits to the next field.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace vantaro::testing {

// Shows a window and waits until it is active, so that the focus moves.
inline bool ShowForTyping(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// One key to the widget with the focus.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, "no widget has the focus");
    QTest::keyClick(focus, key, modifiers);
}

// The characters of `keys` one by one, each to the widget with the focus.
inline void TypeKeys(const QString& keys) {
    for (const QChar key : keys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus != nullptr, "no widget has the focus");
        QTest::keyClicks(focus, QString(key));
    }
}

// Puts the focus in `field` and empties it by keys (select all, delete).
inline void ClearField(QWidget* field) {
    field->setFocus(Qt::MouseFocusReason);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);
}

// Empties `field` and types `keys` from it, a Tab between the parts that
// `keys` separates by '\t' ("0530\t12": a full field, then the Tab a person
// presses out of habit).  True when the focus had left `field` after the
// first part.
inline bool TypeIntoField(QWidget* field, const QString& keys) {
    ClearField(field);
    const QStringList parts = keys.split(QLatin1Char('\t'));
    bool movedOn = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) PressKey(Qt::Key_Tab);
        TypeKeys(parts[i]);
        if (i == 0) movedOn = QApplication::focusWidget() != field;
    }
    return movedOn;
}

}  // namespace vantaro::testing

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

namespace vantaro::testing {

// The entry fields of a window that a screen reader could not name: every
// line, number field and list needs an accessible name (buttons and boxes
// are named by their text).
inline QStringList UnnamedFields(const QWidget& window) {
    QStringList unnamed;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool field = qobject_cast<QAbstractSpinBox*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr ||
                           (qobject_cast<QLineEdit*>(w) != nullptr && w->focusProxy() == nullptr &&
                            qobject_cast<QAbstractSpinBox*>(w->parentWidget()) == nullptr &&
                            qobject_cast<QComboBox*>(w->parentWidget()) == nullptr);
        if (field && w->accessibleName().isEmpty())
            unnamed << w->objectName() + " (" + w->metaObject()->className() + ")";
    }
    return unnamed;
}

}  // namespace vantaro::testing
