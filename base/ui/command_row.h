#pragma once

// The shape of one command of a window, shared by both programs' windows.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

namespace vantaro {

// One row of a window's commands (the smaller program's rows have the same
// shape): number, menu text, status-bar prompt, keys, handler and whether
// the item carries a check or radio mark.  A row without a handler gets one
// from the part of the program that owns the command.
struct CommandInfo {
    int id = 0;
    QString text;       // menu text with its mnemonic
    QString statusTip;  // the status-bar prompt
    QList<QKeySequence> keys;
    std::function<void()> handler = nullptr;  // empty: given by the part that owns the command
    bool checkable = false;                   // a check or radio mark
};

}  // namespace vantaro
