#include "reports/forms/strength_page.h"

#include <algorithm>
#include <string>

#include "chart/names.h"
#include "display/drawer_support.h"
#include "reports/blocks/block_support.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {

using blocks::BlockPage;
using blocks::Format;

namespace {

// Bars of planets at or above their required minimum, and below it.
constexpr Rgb kStrongBar{40, 150, 60};
constexpr Rgb kWeakBar{200, 70, 50};

struct TableRow {
    const char* label;
    double PlanetStrength::*field;
    bool ruleAbove;  // a line between this row and the one above
};

constexpr TableRow kRows[] = {
    {"Sthana", &PlanetStrength::sthana, false},
    {"Dig", &PlanetStrength::dig, false},
    {"Kala", &PlanetStrength::kala, false},
    {"Cheshta", &PlanetStrength::cheshta, false},
    {"Naisargika", &PlanetStrength::naisargika, false},
    {"Drik", &PlanetStrength::drik, false},
    {"Total", &PlanetStrength::total, true},
    {"Rupas", &PlanetStrength::rupas, false},
    {"Required", &PlanetStrength::required, false},
    {"Ratio", &PlanetStrength::ratio, false},
    {"Ishta", &PlanetStrength::ishta, true},
    {"Kashta", &PlanetStrength::kashta, false},
};
constexpr int kRowCount = static_cast<int>(std::size(kRows));

// A text whose right end is `pad` inside `right`.
void RightText(const BlockPage& page, const ReportDocument& doc, int right, int down, const std::string& text) {
    blocks::PlainText(page, doc, right - page.Width(text), down, text);
}

// The table of the six strengths; returns the distance below the page's top
// of its frame's bottom.
int DrawTable(const BlockPage& page, const ReportDocument& doc, const StrengthTable& table, int x, int down,
              int width) {
    const int pitch = page.h() + page.U(3);
    const int labelWidth = std::max(page.Width("Naisargika"), page.Width("Required")) + page.U(10);
    const int column = std::min((width - labelWidth) / kStrengthPlanets, page.U(52));
    const int right = x + labelWidth + column * kStrengthPlanets;
    const int pad = page.U(5);
    const int top = down;
    // The header row, then a rule, then the rows.
    int y = top + page.U(3);
    blocks::PlainText(page, doc, x + pad, y, "Virupas");
    for (int i = 0; i < kStrengthPlanets; ++i) {
        RightText(page, doc, x + labelWidth + column * (i + 1) - pad, y,
                  BodyAbbrev3(table.planets[i].body, doc.chart.language));
    }
    y += pitch;
    page.Line(x, y, right, y);
    y += page.U(3);
    for (const TableRow& row : kRows) {
        if (row.ruleAbove) {
            page.Line(x, y, right, y);
            y += page.U(3);
        }
        blocks::PlainText(page, doc, x + pad, y, row.label);
        for (int i = 0; i < kStrengthPlanets; ++i) {
            RightText(page, doc, x + labelWidth + column * (i + 1) - pad, y,
                      Format("%.2f", table.planets[i].*row.field));
        }
        y += pitch;
    }
    const int bottom = y;
    page.Rect(x, top, right, bottom);
    page.Line(x + labelWidth, top, x + labelWidth, bottom);
    return bottom;
}

// A bar per planet: its total in rupas from 0, a mark at its required
// minimum, the ratio after the bar.  Returns the distance below the top of
// the page of the last row's bottom.
int DrawBars(const BlockPage& page, const ReportDocument& doc, const StrengthTable& table, int x, int down, int width) {
    DrawingSurface& surface = page.surface();
    blocks::PlainText(page, doc, x, down, "Rupas against the required minimum");
    double most = 1.0;
    for (const PlanetStrength& s : table.planets) most = std::max({most, s.rupas, s.required});
    most *= 1.05;
    const int pitch = page.h() + page.U(5);
    const int labelWidth = page.Width("Sun") + page.U(8);
    const int ratioWidth = page.Width("0.00") + page.U(8);
    const int barLeft = x + labelWidth;
    const int barRoom = std::max(page.U(40), width - labelWidth - ratioWidth);
    int y = down + page.h() + page.U(8);
    for (const PlanetStrength& s : table.planets) {
        blocks::PlainText(page, doc, x, y, BodyAbbrev3(s.body, doc.chart.language));
        const int barTop = y + page.U(1);
        const int barBottom = y + page.h() - page.U(1);
        const int length = static_cast<int>(barRoom * std::max(0.0, s.rupas) / most);
        surface.FillRectangle(barLeft, page.Y(barTop), barLeft + length, page.Y(barBottom),
                              s.ratio >= 1.0 ? kStrongBar : kWeakBar);
        const int mark = barLeft + static_cast<int>(barRoom * s.required / most);
        page.Line(mark, barTop - page.U(2), mark, barBottom + page.U(2));
        blocks::PlainText(page, doc, barLeft + barRoom + page.U(8), y, Format("%.2f", s.ratio));
        y += pitch;
    }
    return y;
}

// The Bhava bala's columns: house, virupas and (where there is room) rupas,
// each as wide as its heading or its widest number.
struct HouseColumns {
    int house = 0;
    int virupas = 0;
    int rupas = 0;  // 0: no rupas column
    int gap = 0;
    int Width() const { return house + gap + virupas + (rupas > 0 ? gap + rupas : 0); }
};

HouseColumns HouseColumnsFor(const BlockPage& page, bool rupas) {
    HouseColumns c;
    c.house = std::max(page.Width("12"), page.Width("House"));
    c.virupas = std::max(page.Width("000.00"), page.Width("Virupas"));
    c.rupas = rupas ? std::max(page.Width("00.00"), page.Width("Rupas")) : 0;
    c.gap = page.U(8);
    return c;
}

// The room the Bhava bala takes: two columns of six and the space between.
int HousesWidth(const BlockPage& page, const HouseColumns& c) { return 2 * c.Width() + page.U(14); }

// The Bhava bala of the houses in two columns of six, each column headed
// and every number right-aligned under its heading.
int DrawHouses(const BlockPage& page, const ReportDocument& doc, const StrengthTable& table, const HouseColumns& c,
               int x, int down) {
    blocks::PlainText(page, doc, x, down, "Bhava bala");
    const int pitch = page.h() + page.U(5);
    const int column = c.Width() + page.U(14);
    const int headings = down + page.h() + page.U(6);
    const int top = headings + pitch;
    const int virupasRight = c.house + c.gap + c.virupas;
    const int rupasRight = virupasRight + c.gap + c.rupas;
    for (int half = 0; half < 2; ++half) {
        const int cx = x + half * column;
        RightText(page, doc, cx + c.house, headings, "House");
        RightText(page, doc, cx + virupasRight, headings, "Virupas");
        if (c.rupas > 0) RightText(page, doc, cx + rupasRight, headings, "Rupas");
    }
    for (int h = 0; h < 12; ++h) {
        const int cx = x + (h / 6) * column;
        const int y = top + (h % 6) * pitch;
        const double virupas = table.houses[h].total;
        RightText(page, doc, cx + c.house, y, std::to_string(h + 1));
        RightText(page, doc, cx + virupasRight, y, Format("%.2f", virupas));
        if (c.rupas > 0) RightText(page, doc, cx + rupasRight, y, Format("%.2f", virupas / 60.0));
    }
    return top + 6 * pitch;
}

}  // namespace

int DrawStrengthBlock(DrawingSurface& surface, const ReportDocument& doc, const StrengthTable& table, int x, int down,
                      int width) {
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    const int tableBottom = DrawTable(page, doc, table, x, down, width);
    const int below = tableBottom + page.U(10);
    // The bars take three fifths of the width, less where the houses need
    // more; the houses leave out the rupas (the virupas over 60) where even
    // half the width is too little for them.
    const int gap = page.U(16);
    HouseColumns houses = HouseColumnsFor(page, true);
    if (width - HousesWidth(page, houses) - gap < width / 2) houses = HouseColumnsFor(page, false);
    const int barsWidth = std::min(width * 3 / 5, width - HousesWidth(page, houses) - gap);
    const int barsBottom = DrawBars(page, doc, table, x, below, barsWidth);
    const int housesBottom = DrawHouses(page, doc, table, houses, x + barsWidth + gap, below);
    return std::max(barsBottom, housesBottom);
}

void DrawStrengthPage(DrawingSurface& surface, const ReportDocument& doc) {
    const StrengthTable table = ComputeStrengths(doc.chart);
    const BlockPage page(surface);
    blocks::PlainText(page, doc, 20, 2, "Shadbala  " + doc.chart.name);
    // The ayanamsha and ephemeris the strengths were computed with, as the
    // other pages' headings and the printed form name them.
    const int below = DrawHeadingSettings(surface, doc, 20, 2 + page.h(), kMainViewWidth - 8);
    DrawStrengthBlock(surface, doc, table, 20, below + page.U(6), kMainViewWidth - 20 - 8);
}

void DrawStrengthForm(DrawingSurface& surface, const ReportDocument& doc) {
    const StrengthTable table = ComputeStrengths(doc.chart);
    const int b = DrawHeading(surface, doc, 720, 720);
    const BlockPage page(surface);
    blocks::PlainText(page, doc, 720, b + 360, "Shadbala and Bhava Bala");
    DrawStrengthBlock(surface, doc, table, 720, b + 360 + page.h() + 360, kPrintPageWidth - 2 * 720);
}

}  // namespace vantaro
