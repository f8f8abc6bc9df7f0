#pragma once

// What the chart document asks of the world around it: the user's answers
// (save prompts, messages, file choices) and the dialogs that edit values.
// The main window answers with Qt dialogs; tests answer with scripted
// replies, so whole commands run without a screen.

#include <QString>
#include <string>

#include "chart/birth_data.h"
#include "chart/chart_record.h"

namespace vantaro {

enum class SaveChoice { kSave, kDiscard, kCancel };

class DocumentPrompter {
public:
    virtual ~DocumentPrompter() = default;
    // "Save changes to <chart>?" with Save, Discard and Cancel.
    virtual SaveChoice AskToSave(const QString& chartName) = 0;
    // A modal message about a failure; the chart in memory is unchanged.
    virtual void ShowMessage(const QString& text) = 0;
    // A chart file to open; empty when the user cancelled.
    virtual QString ChooseFileToOpen(const QString& folder) = 0;
    // A file name to save the chart under, proposed as `proposedPath`;
    // empty when the user cancelled.  The chooser asks before replacing.
    virtual QString ChooseFileToSave(const QString& proposedPath) = 0;
    // A warning before a step that the user may still call off: true to go
    // on.  Unless answered otherwise, it is shown as a message and the step
    // goes on.
    virtual bool AskToContinue(const QString& text) {
        ShowMessage(text);
        return true;
    }
};

// The birth data of one chart data dialog: the values it opens with, and on
// confirmation the values it hands back.
struct ChartDataRequest {
    BirthData birth;
    bool newChart = false;       // the dialog is for a new chart
    bool hourMode24 = true;      // the dialog's "24 Hour" box, both ways
    std::string atlasFile;       // the atlas of the place search, both ways
    bool useAcsAtlas = false;    // the place search uses the world atlas
    std::string appPath;         // the program's folder
    DefaultLocation defaults;    // the default location, for a new chart
};

class ChartDataEditor {
public:
    virtual ~ChartDataEditor() = default;
    // True when the user confirmed; `request` then holds the edited values.
    // `request.hourMode24` is handed back on either button.
    virtual bool EditChartData(ChartDataRequest& request) = 0;
};

}  // namespace vantaro
