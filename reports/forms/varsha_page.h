#pragma once

// The annual chart pictures: the chart of the solar return in the chosen
// style with the Muntha named under it, the office-bearers and the lord of
// the year, the Pancha-vargiya bala, the Mudda dasha with the running
// period marked and the Tajaka aspects; and the Sade Sati spans of a
// century from the birth.  Drawn as main view pages (520 x 390 units) and
// as printed forms (twips, y up).

#include <vector>

#include "analysis/sade_sati.h"
#include "analysis/varshaphala.h"
#include "display/surface/drawing_surface.h"
#include "reports/blocks/report_document.h"

namespace vantaro {

// The present moment of a document as a Julian day (UT); 0 when unknown.
double DocumentPresentDay(const ReportDocument& doc);

// The year whose annual chart the pictures show: the document's varshaYear,
// else the one running at the present moment (the last return before it),
// never before the birth year.
int DocumentVarshaYear(const ReportDocument& doc);

// The residence of the pictures: the document's when set, else the birth
// place and zone.
Residence DocumentResidence(const ReportDocument& doc);

struct AnnualPicture {
    VarshaStatus status = VarshaStatus::kDone;
    AnnualChart annual;
};
AnnualPicture ComputeAnnualPicture(const ReportDocument& doc);

void DrawAnnualChartPage(DrawingSurface& surface, const ReportDocument& doc);
void DrawAnnualChartForm(DrawingSurface& surface, const ReportDocument& doc);

// The spans of the century from the birth year.
std::vector<SadeSatiSpan> DocumentSadeSati(const ReportDocument& doc, bool& ok);

void DrawSadeSatiPage(DrawingSurface& surface, const ReportDocument& doc);
void DrawSadeSatiForm(DrawingSurface& surface, const ReportDocument& doc);

}  // namespace vantaro
