#include "reports/forms/chart_kinds.h"

#include "display/chart_drawers.h"
#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"

namespace vantaro {
namespace {

constexpr const char* kTitles[kChartKindCount] = {"Rashi (D1)",
                                                  "Hora (D2)",
                                                  "Decante (D3)",
                                                  "Turyamsha (D4)",
                                                  "Panchamsha (D5)",
                                                  "Shashtamsha (D6)",
                                                  "Saptamsha (D7)",
                                                  "Ashtamsha (D8)",
                                                  "Navamsha (D9)",
                                                  "Dasamsha (D10)",
                                                  "Ekadasamsha (D11)",
                                                  "Dwadasamsha (D12)",
                                                  "Shodasamsha (D16)",
                                                  "Vimsamsha (D20)",
                                                  "Chaturvimsamsha (D24)",
                                                  "Saptamvimsamsha (D27)",
                                                  "Trimsamsha (D30)",
                                                  "Khavedamsha (D40)",
                                                  "Akshavedamsha (D45)",
                                                  "Shashtyamsha (D60)",
                                                  "Ashtakavarga",
                                                  "Shripati",
                                                  "Transit"};

constexpr const char* kMeanings[kChartKindCount] = {
    "Natal",    "Wealth",         "Siblings",  "Net Assets",     "Wisdom",        "Health",  "Children",  "Longevity",
    "Spouse",   "Career",         "Income",    "Parents",        "Vehicles",      "Worship", "Education", "Strength",
    "Miseries", "Auspiciousness", "Character", "Auspiciousness", "(Sarvashtaka)", "",        ""};

bool ValidKind(int kind) { return kind >= 0 && kind < kChartKindCount; }

int AscendantSign(const ChartRecord& chart) { return ((chart.positions[0] / 1800) % 12 + 12) % 12; }

// The kinds both dispatches draw alike: divisional charts, Ashtakavarga, Shripati.
void DrawListKind(ChartDrawer& drawer, DrawingSurface& surface, const ReportDocument& doc, int kind,
                  const ChartBox& box) {
    if (kind == kAshtakavargaKind) {
        drawer.DrawSignValues(surface, box, doc.chart.sarvashtakavarga(), AscendantSign(doc.chart));
    } else if (kind == kShripatiKind) {
        drawer.DrawSignList(surface, box, doc.chart, doc.chart.bhavaOfBody());
    } else if (kind >= 1 && kind <= kDivisionCount) {
        drawer.DrawSignList(surface, box, doc.chart, doc.chart.divisionalSigns(kind - 1));
    }
}

}  // namespace

std::string ChartKindTitle(int kind) { return ValidKind(kind) ? kTitles[kind] : ""; }

std::string ChartKindMeaning(int kind) { return ValidKind(kind) ? kMeanings[kind] : ""; }

void DrawKindTitles(DrawingSurface& surface, const ReportDocument& doc, int kind, int x, int y, int right) {
    const drawing::FontScope fontScope(surface);
    const std::string title = ChartKindTitle(kind);
    const std::string meaning = ChartKindMeaning(kind);
    const auto needed = [&]() {
        const int gap = meaning.empty() ? 0 : surface.MeasureText(" ").width;
        return surface.MeasureText(title).width + gap + surface.MeasureText(meaning).width;
    };
    FontSpec font = surface.GetFont();
    while (font.height > 1 && needed() > right - x) {
        --font.height;
        surface.SetFont(font);
    }
    const blocks::BlockPage page(surface);
    blocks::PlainText(page, doc, x, y, title);
    if (!meaning.empty()) blocks::PlainText(page, doc, right - page.Width(meaning), y, meaning);
}

void DrawFormChart(DrawingSurface& surface, const ReportDocument& doc, int kind, const ChartBox& box) {
    if (!ValidKind(kind)) return;
    ChartDrawers drawers(doc.display);
    ChartDrawer& drawer = drawers.ForStyle(doc.chartStyle);
    ChartBox chartBox = box;
    if (&drawer == &drawers.west) chartBox.width = chartBox.height;
    if (kind == kRashiKind) {
        drawer.DrawNatalSigns(surface, chartBox, doc.chart);
    } else if (kind == kTransitKind) {
        drawer.DrawPositions(surface, chartBox, TransitPositionSet(doc.chart, doc.display.colorCharts));
    } else {
        DrawListKind(drawer, surface, doc, kind, chartBox);
    }
}

void DrawPaneChart(DrawingSurface& surface, const ReportDocument& doc, int kind, const ChartBox& box) {
    if (!ValidKind(kind)) return;
    ChartDrawers drawers(doc.display);
    drawers.SetViewMode(doc.display.page);
    ChartDrawer& drawer = drawers.ForStyle(doc.chartStyle);
    if (kind == kRashiKind) {
        drawer.DrawPositions(surface, box, NatalPositionSet(doc.chart, doc.display.colorCharts));
    } else if (kind == kTransitKind) {
        drawer.DrawPositions(surface, box, TransitPositionSet(doc.chart, doc.display.colorCharts));
    } else {
        DrawListKind(drawer, surface, doc, kind, box);
    }
}

}  // namespace vantaro
