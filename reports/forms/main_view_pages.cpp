#include "reports/forms/main_view_pages.h"

#include "chart/names.h"
#include "display/chart_drawers.h"
#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"
#include "reports/forms/chart_kinds.h"
#include "reports/forms/kp_page.h"
#include "reports/forms/roman_houses.h"
#include "reports/forms/strength_page.h"
#include "reports/forms/varsha_page.h"
#include "reports/forms/yogas_page.h"

namespace vantaro {

using blocks::Format;

namespace {

constexpr int kScreenFontHeight = 12;
constexpr int kLargeChartFontHeight = 14;
constexpr int kShripatiFontHeight = 10;
// Texts keep this far inside the page's right and bottom edges.
constexpr int kPageMargin = 3;
// The SA lines stay on the page: every planet's rows, in a smaller font
// when the analysis has many.
constexpr SaLinesRoom kSaLinesRoom{kMainViewWidth - kPageMargin, kMainViewHeight - kPageMargin};
// A grid's title stands this far above the grid.
constexpr int kGridTitleRise = 22;

FontSpec ScreenFont(int height) { return FontSpec{"Tahoma", height, kNormalWeight}; }

// The positions table at (360, 32) and the transit positions table 24 below it.
constexpr int kPositionTablesX = 360;
constexpr int kPositionTablesY = 32;
void DrawPositionTables(DrawingSurface& surface, const ReportDocument& doc) {
    const int bottom = DrawPositions(surface, doc, kPositionTablesX, kPositionTablesY, false);
    DrawTransitPositions(surface, doc, kPositionTablesX, bottom + 24, false);
}

void DrawTitle(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const std::string& text) {
    const blocks::BlockPage page(surface);
    blocks::PlainText(page, doc, x, y, text);
}

// The positions tables' frame starts r/2 left of and above their x and y.
TextObstacle PositionTablesBeside(const DrawingSurface& surface, int y) {
    const int r = surface.GetFont().height;
    return TextObstacle{kPositionTablesX - r / 2, y - r / 2, kMainViewHeight};
}

void ChartPage(DrawingSurface& surface, const ReportDocument& doc) {
    // A long place (from a file or the atlas) ends before the positions table.
    const TextObstacle tables = PositionTablesBeside(surface, kPositionTablesY);
    const int y = DrawHeading(surface, doc, 20, 2, &tables);
    // The chart's frame keeps clear of the descenders of the heading's last line.
    constexpr int kBelowHeading = 3;
    ChartDrawers drawers(doc.display);
    drawers.ForStyle(doc.chartStyle).DrawNatal(surface, ChartBox{20, y + kBelowHeading, 320, 320}, doc.chart);
    DrawPositionTables(surface, doc);
}

void LargeChartPage(DrawingSurface& surface, const ReportDocument& doc) {
    surface.SetFont(ScreenFont(kLargeChartFontHeight));
    DrawTitle(surface, doc, 20, 2, doc.chart.name);
    ChartDrawers drawers(doc.display);
    ChartDrawer& drawer = drawers.ForStyle(doc.chartStyle);
    // The wheel is a circle only in a square box.
    ChartBox box{20, 20, 400, 360};
    if (&drawer == &drawers.west) box.width = box.height;
    drawer.DrawNatal(surface, box, doc.chart);
}

void SaPage(DrawingSurface& surface, const ReportDocument& doc, bool transit) {
    const ChartRecord& c = doc.chart;
    if (transit) {
        DrawTitle(surface, doc, 20, 2, "System's Approach Analysis Transits");
        DrawSaGrid(surface, doc, 20, 20, c.transitSaStatus, c.transitSaRecord);
        DrawSaLines(surface, doc, 20, 160, c.transitSaStatus, c.transitSaRecord, c.transitHouseAfflictions,
                    c.transitAspectMatrix, c.transitPositions, kSaLinesRoom);
        DrawTransitPositions(surface, doc, 360, 24, false);
    } else {
        DrawTitle(surface, doc, 20, 2, "System's Approach Analysis Natal Chart");
        DrawSaGrid(surface, doc, 20, 20, c.saStatus, c.saRecord);
        DrawSaLines(surface, doc, 20, 160, c.saStatus, c.saRecord, c.houseAfflictions, c.aspectMatrix, c.positions,
                    kSaLinesRoom);
        DrawPositions(surface, doc, 360, 24, true);
    }
}

void AspectsPage(DrawingSurface& surface, const ReportDocument& doc, bool transit) {
    const ChartRecord& c = doc.chart;
    const bool flag = doc.display.colorCharts;
    const TextObstacle tables = PositionTablesBeside(surface, kPositionTablesY);
    const int b = DrawHeading(surface, doc, 20, 12, &tables);
    const BodyArray& status = transit ? c.transitSaStatus : c.saStatus;
    DrawTitle(surface, doc, 20, b + 32 - kGridTitleRise,
              transit ? "Transit to Transit Aspects:" : "Natal to Natal Aspects:");
    const int cy = DrawAspectGrid(surface, doc, transit ? c.transitAspectMatrix : c.aspectMatrix, 20, b + 32, flag,
                                  status);
    DrawTitle(surface, doc, 20, cy + 32 - kGridTitleRise,
              transit ? "Transit to Transit MEP Aspects:" : "Natal to Natal MEP Aspects:");
    DrawHouseAspectGrid(surface, doc, transit ? c.transitHouseAspects : c.houseAspects, 20, cy + 32, flag, status);
    DrawPositionTables(surface, doc);
}

void InfluenceGridsPage(DrawingSurface& surface, const ReportDocument& doc) {
    const ChartRecord& c = doc.chart;
    const bool flag = doc.display.colorCharts;
    const TextObstacle tables = PositionTablesBeside(surface, kPositionTablesY);
    const int b = DrawHeading(surface, doc, 20, 12, &tables);
    DrawTitle(surface, doc, 20, b + 32 - kGridTitleRise, "Transit Influences over Natal Planets:");
    const int cy = DrawAspectGrid(surface, doc, c.transitToNatalAspects, 20, b + 32, flag, c.transitSaStatus,
                                  c.saStatus);
    DrawTitle(surface, doc, 20, cy + 32 - kGridTitleRise, "Natal Influences over Transit Planets:");
    DrawAspectGrid(surface, doc, c.natalToTransitAspects, 20, cy + 32, flag, c.saStatus, c.transitSaStatus);
    DrawPositionTables(surface, doc);
}

void NatalOverTransitPage(DrawingSurface& surface, const ReportDocument& doc) {
    const ChartRecord& c = doc.chart;
    const TextObstacle tables = PositionTablesBeside(surface, kPositionTablesY);
    const int b = DrawHeading(surface, doc, 20, 12, &tables);
    DrawTitle(surface, doc, 20, b + 10, "Natal Influences over Transit Planets:");
    DrawAspectGrid(surface, doc, c.natalToTransitAspects, 20, b + 32, doc.display.colorCharts, c.saStatus,
                   c.transitSaStatus);
    DrawPositionTables(surface, doc);
}

void TripleTransitPage(DrawingSurface& surface, const ReportDocument& doc) {
    const ChartRecord& c = doc.chart;
    const blocks::BlockPage page(surface);
    const std::string when = DocumentDateTime(doc, CivilDate{c.month, c.day, c.year}, c.hour, c.minute, c.second);
    const int end = blocks::PlainText(page, doc, 20, 2, Format("%s  %s ", c.name.c_str(), when.c_str()));
    const auto lord = [&](int l) { return DashaLordAbbrev2(l, c.language); };
    blocks::PlainText(page, doc, end, 2,
                      Format("  CurPer: %s/%s/%s", lord(c.currentMahaLord).c_str(), lord(c.currentAntarLord).c_str(),
                             lord(c.currentPratyantarLord).c_str()));
    // Compact tables, so that both fit beside the influence table.
    const int bottom = DrawPositions(surface, doc, 360, 150, true);
    const int transitBottom = DrawTransitPositions(surface, doc, 360, bottom + 14, true);
    const int r = kScreenFontHeight - 2;  // the compact row height; the frames reach r/2 beyond x and y
    const TextObstacle tables{360 - r / 2, 150 - r / 2, transitBottom};
    DrawTransitInfluences(surface, doc, 20, 16, &tables, kMainViewHeight - kPageMargin);
}

void IyerPage(DrawingSurface& surface, const ReportDocument& doc) {
    const int b = DrawHeading(surface, doc, 20, 12, nullptr, kMainViewWidth - kPageMargin);
    const blocks::BlockPage page(surface);
    // The charts' titles end a little above the chart's frame (their
    // parentheses reach below the line).
    const int titleY = b + 17 - page.h() - 3;
    blocks::PlainText(page, doc, 20, titleY, "Rashi (outer)");
    const std::string inner = "Shripati (inner)";
    blocks::PlainText(page, doc, 320 - page.Width(inner), titleY, inner);
    // The inner chart fills the South chart's open centre (two cells of 75)
    // exactly: a unit larger, its frame ran across the house numerals of
    // the cells below it.
    // The numerals stand a unit below their cell's top line, clear of it
    // and of the first label below them.
    const RomanHouseLayout layout{ChartBox{20, b + 17, 300, 300}, 24, b + 18, 75, 75, kShripatiFontHeight,
                                  ChartBox{95, b + 92, 150, 150}};
    DrawIyerCharts(surface, doc, layout);
    DrawHouseTable(surface, doc, 328, b + 17, kMainViewWidth - kPageMargin);
}

}  // namespace

void DrawMainViewPage(DrawingSurface& surface, const ReportDocument& doc) {
    const drawing::FontScope fontScope(surface);
    const drawing::TransparentScope transparent(surface);
    const blocks::ColorScope colorScope(surface);
    surface.SetFont(ScreenFont(kScreenFontHeight));
    surface.SetTextColor(blocks::PlainColor(doc));
    switch (doc.currentView) {
        case kLargeChartView: LargeChartPage(surface, doc); break;
        case kSaNatalView: SaPage(surface, doc, false); break;
        case kSaTransitView: SaPage(surface, doc, true); break;
        case kNatalAspectsView: AspectsPage(surface, doc, false); break;
        case kTransitAspectsView: AspectsPage(surface, doc, true); break;
        case kTransitInfluencesView: InfluenceGridsPage(surface, doc); break;
        case kNatalOverTransitView: NatalOverTransitPage(surface, doc); break;
        case kTripleTransitView: TripleTransitPage(surface, doc); break;
        case kIyerView: IyerPage(surface, doc); break;
        case kStrengthView: DrawStrengthPage(surface, doc); break;
        case kKpView: DrawKpPage(surface, doc); break;
        case kYogasView: DrawYogasPage(surface, doc); break;
        case kAnnualChartView: DrawAnnualChartPage(surface, doc); break;
        case kSadeSatiView: DrawSadeSatiPage(surface, doc); break;
        default: ChartPage(surface, doc); break;
    }
}

void DrawSmallPane(DrawingSurface& surface, const ReportDocument& doc, int kind) {
    const drawing::FontScope fontScope(surface);
    const drawing::TransparentScope transparent(surface);
    const blocks::ColorScope colorScope(surface);
    const FontSpec font = ScreenFont(kScreenFontHeight);
    surface.SetFont(font);
    surface.SetTextColor(blocks::PlainColor(doc));

    const int extra = doc.currentView == kLargeChartView ? 3 : 1;
    surface.SetFont(FontSpec{font.face, font.height + extra, kBoldWeight});
    // The meaning ends a little inside the pane's edge: screen fonts draw a
    // text up to a few units wider than its measured extent, and a title
    // ending on the edge lost its last letter ("Spouse", "(Sarvashtaka)").
    constexpr int kTitleMargin = 4;
    DrawKindTitles(surface, doc, kind, 20, 2, kPaneSize - kTitleMargin);
    surface.SetFont(font);
    DrawPaneChart(surface, doc, kind, ChartBox{20, 20, 200, 200});
}

}  // namespace vantaro
