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

}  // namespace vantaro::testing
