#pragma once

// The birth-data and place commands of the main window: the chart data
// dialog (for the document's Chart Data and New), Default Location and
// Select Atlas, with the program's atlas files and the world atlas.

#include "document/ui/document_services.h"

class QWidget;

namespace vantaro {

class CMainFrame;
class CVNTDoc;
struct ChartDataValues;

// The chart data dialog as the document's editor of birth data.
class AtlasChartDataEditor : public ChartDataEditor {
public:
    AtlasChartDataEditor(QWidget* parent, const CVNTDoc& doc) : parent_(parent), doc_(doc) {}
    bool EditChartData(ChartDataRequest& request) override;

private:
    QWidget* parent_;
    const CVNTDoc& doc_;
};

// The dialog's values of a chart's birth data, and back.
ChartDataValues ChartDataValuesOf(const ChartDataRequest& request);
void TakeChartDataValues(const ChartDataValues& values, ChartDataRequest& request);

// The Default Location dialog for the document's default location; true
// when the user confirmed and the document took the new place.
bool EditDocumentDefaultLocation(QWidget* parent, CVNTDoc& doc);

void InstallAtlasCommands(CMainFrame& frame, CVNTDoc& doc);

}  // namespace vantaro
