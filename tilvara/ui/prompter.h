#pragma once

// The questions the smaller program's window asks the user: message boxes,
// file dialogs and the data-entry dialogs, reached through small interfaces
// that the window answers with Qt dialogs and a test with scripted answers.

#include <QString>

#include "tilvara/chart_data_fields.h"
#include "tilvara/small_view.h"

namespace tilvara {

// The answer to "save the changes?".
enum class SaveAnswer { kSave, kDiscard, kCancel };

class Prompter {
public:
    virtual ~Prompter() = default;
    // "Save changes to <name>?" with Save, Discard and Cancel.
    virtual SaveAnswer AskSave(const QString& name) = 0;
    // A message with an OK button.
    virtual void Warn(const QString& text) = 0;
    // A file to write: the dialog starts at `presetName`, filters by
    // `filter`, adds `suffix` to a name without one and asks before
    // replacing a file.  Empty when cancelled.
    virtual QString SaveFileName(const QString& caption, const QString& presetName, const QString& filter,
                                 const QString& suffix) = 0;
    // A chart file to open; empty when cancelled.
    virtual QString OpenFileName(const QString& caption, const QString& filter) = 0;
};

// The data-entry dialogs.  Each edits its fields in place and returns true
// on OK.
class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    virtual bool EditChartData(ChartDataFields& fields) = 0;
    virtual bool EditPrasnaLocation(PrasnaFields& fields) = 0;
    virtual bool EditTransitData(ChartDataFields& fields) = 0;
    virtual bool EditEphemeris(EphemerisFields& fields) = 0;
};

}  // namespace tilvara
