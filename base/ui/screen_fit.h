#pragma once

// Windows and dialogs open no larger than the part of their screen that
// windows may use (the screen less its panels and docks, less room for the
// window's own frame), so that on a small display no title bar, button or
// page bottom lies off-screen.  Used for every window and dialog that asks
// for a size of its own.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace vantaro {

// Room kept for the window manager's frame and title bar, in pixels.
inline constexpr int kWindowFrameWidth = 16;
inline constexpr int kWindowFrameHeight = 40;

// The client area a top-level window may take on the screen it is on (the
// primary screen before it has one).  Empty when there is no screen.
inline QRect RoomOnScreen(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return QRect();
    const QRect available = screen->availableGeometry();
    return available.adjusted(0, 0, -kWindowFrameWidth, -kWindowFrameHeight);
}

// `wanted`, made no larger than the room on the window's screen.
inline QSize FitOnScreen(const QWidget& window, QSize wanted) {
    const QRect room = RoomOnScreen(window);
    if (room.isEmpty()) return wanted;
    return wanted.boundedTo(room.size());
}

// Resizes a window to `wanted`, or less where its screen is smaller.
inline void ResizeOnScreen(QWidget& window, QSize wanted) { window.resize(FitOnScreen(window, wanted)); }

}  // namespace vantaro
