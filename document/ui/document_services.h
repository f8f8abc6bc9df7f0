#pragma once

// The dialog the chart document asks to edit birth data.  The main window
// answers with the chart data dialog; tests answer with scripted replies, so
// whole commands run without a screen.  (The document's questions go to the
// one Prompter.)

#include <string>

#include "chart/birth_data.h"
#include "chart/chart_record.h"

namespace vantaro {

// The birth data of one chart data dialog: the values it opens with, and on
// confirmation the values it hands back.
struct ChartDataRequest {
    BirthData birth;
    bool newChart = false;     // the dialog is for a new chart
    bool hourMode24 = true;    // the dialog's "24 Hour" box, both ways
    std::string atlasFile;     // the atlas of the place search, both ways
    bool useAcsAtlas = false;  // the place search uses the world atlas
    std::string appPath;       // the program's folder
    DefaultLocation defaults;  // the default location, for a new chart
};

class ChartDataEditor {
public:
    virtual ~ChartDataEditor() = default;
    // True when the user confirmed; `request` then holds the edited values.
    // `request.hourMode24` is handed back on either button.
    virtual bool EditChartData(ChartDataRequest& request) = 0;
};

}  // namespace vantaro
