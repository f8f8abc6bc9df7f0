#pragma once

// The data-entry dialogs of the smaller program's window, reached through a
// small interface that the window answers with Qt dialogs and a test with
// scripted answers.  (Its messages and file choosers go to the one Prompter.)

#include "tilvara/chart_data_fields.h"
#include "tilvara/small_view.h"

namespace tilvara {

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
