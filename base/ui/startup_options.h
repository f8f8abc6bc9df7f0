#pragma once

// What the windowed programs do as they start: they answer --help and
// --version before they open the window system, so that both work without a
// display (in a terminal over ssh, in a package build), as the command-line
// programs do; and a message due at start-up waits until the window is on
// the screen to carry it.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string_view>
#include <utility>

namespace vantaro {

// True when the command line asks for the help text or the version (the
// options QCommandLineParser's help and version options answer), before any
// "--" that ends the options.
inline bool AsksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all" || arg == "-v" || arg == "--version") {
            return true;
        }
    }
    return false;
}

// Calls `then` once, from the event loop, after `widget` was first painted
// in a window that is on the screen.
inline void AfterFirstPaint(QWidget& widget, std::function<void()> then) {
    class Watcher : public QObject {
    public:
        Watcher(QWidget& watched, std::function<void()> call)
            : QObject(&watched), watched_(watched), call_(std::move(call)) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && call_) QTimer::singleShot(0, this, [this] { CallWhenExposed(); });
            return false;
        }

    private:
        void CallWhenExposed() {
            if (!call_) return;
            const QWindow* window = watched_.window()->windowHandle();
            if (window == nullptr || !window->isExposed()) {
                QTimer::singleShot(50, this, [this] { CallWhenExposed(); });
                return;
            }
            watched_.removeEventFilter(this);
            std::exchange(call_, nullptr)();
            deleteLater();
        }

        QWidget& watched_;
        std::function<void()> call_;
    };
    widget.installEventFilter(new Watcher(widget, std::move(then)));
}

}  // namespace vantaro
