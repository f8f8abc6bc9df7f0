#pragma once

// The birth-data and place dialogs of the main window: the chart data
// dialog (for the document's Chart Data and New) and Default Location, with
// the program's atlas files and the world atlas.

#include <string>

#include "base/prompter.h"
#include "document/ui/document_services.h"

class QWidget;

namespace vantaro {

class ChartDocument;
struct ChartDataValues;

// The chart data dialog as the document's editor of birth data.
class AtlasChartDataEditor : public ChartDataEditor {
public:
    AtlasChartDataEditor(QWidget* parent, Prompter& prompter, const ChartDocument& doc)
        : parent_(parent), prompter_(prompter), doc_(doc) {}
    bool EditChartData(ChartDataRequest& request) override;

private:
    QWidget* parent_;
    Prompter& prompter_;
    const ChartDocument& doc_;
};

// The dialog's values of a chart's birth data, and back.
ChartDataValues ChartDataValuesOf(const ChartDataRequest& request);
void TakeChartDataValues(const ChartDataValues& values, ChartDataRequest& request);

// The Default Location dialog for the document's default location; true
// when the user confirmed and the document took the new place.
bool EditDocumentDefaultLocation(QWidget* parent, Prompter& prompter, ChartDocument& doc);

// "Change Loc" of the Ephemeris and Muhurta tools: the Default Location
// dialog filled from the tool's own location; on OK the tool's location
// changes.  The document's default location is left as it is.
bool EditToolLocation(QWidget* parent, Prompter& prompter, const ChartDocument& doc, DefaultLocation& location);

// At start-up, when the settings hold no default location: the place the
// computer's time zone `zoneId` names (from the world place list at
// `placeListPath`, the program's own when empty) becomes the default
// location of this run, nothing written.  Returns the status-bar line that
// says so, or that asks the user to set one when the zone names no place.
std::string DefaultLocationFromSystemZone(ChartDocument& doc, const std::string& zoneId,
                                          const std::string& placeListPath = {});

}  // namespace vantaro
