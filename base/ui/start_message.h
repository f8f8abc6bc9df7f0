#pragma once

// The status-bar line of a first start ("Default location Paris,
// Île-de-France, from the computer's time zone ..."): shown until the user
// sets a location, then taken away, as it no longer says where the charts
// stand.

#include <QObject>
#include <QStatusBar>
#include <QString>

namespace vantaro {

// Shows `message` in `bar` until `sender` emits `locationChanged`; another
// message shown meanwhile is left alone.
template <typename Sender, typename Signal>
void ShowStartMessage(QStatusBar* bar, const QString& message, const Sender* sender, Signal locationChanged) {
    bar->showMessage(message);
    QObject::connect(sender, locationChanged, bar, [bar, message] {
        if (bar->currentMessage() == message) bar->clearMessage();
    });
}

}  // namespace vantaro
