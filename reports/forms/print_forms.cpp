#include "reports/forms/print_forms.h"
#include "reports/forms/dasha_system_form.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "chart/dasha_window.h"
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

using blocks::BlockPage;
using blocks::Format;

namespace {

constexpr int kDashaColumnLeft = 8960;
constexpr int kDashaColumnRight = 10960;
constexpr int kDashaColumnTop = 720;
constexpr int kDashaRowHeight = 168;
// Texts beside the dasha column end this far left of it.
constexpr int kDashaColumnGap = 120;

constexpr int kNotesTitleHeight = 360;
constexpr int kNotesFontHeight = 180;
// The notes start 40 below the title bar; the box keeps room for three lines.
constexpr int kNotesTextInset = 40;
constexpr int kNotesLeastLines = 3;
constexpr int kNotesLowestTop = kNotesBottom - kNotesTitleHeight - 2 * kNotesTextInset -
                                kNotesLeastLines * kNotesFontHeight;

// Print dasha tables: where the first stands, how far apart they are, and
// when a new column starts.
constexpr int kTablesLeft = 1000;
constexpr int kTableStep = 3600;
constexpr int kTablesLowest = 12000;
constexpr int kTableColumnStep = 3412;

constexpr const char* kPratyantarPlanets[9] = {"Ketu", "Venus",   "Sun",    "Moon",   "Mars",
                                               "Rahu", "Jupiter", "Saturn", "Mercury"};

void SetFontHeight(DrawingSurface& surface, int height) {
    FontSpec font = surface.GetFont();
    font.height = height;
    font.weight = kNormalWeight;
    surface.SetFont(font);
}

int Text(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const std::string& text) {
    return blocks::PlainText(BlockPage(surface), doc, x, y, text);
}

// A text whose right end is at x.
void TextEndingAt(DrawingSurface& surface, const ReportDocument& doc, int x, int y, const std::string& text) {
    const BlockPage page(surface);
    blocks::PlainText(page, doc, x - page.Width(text), y, text);
}

// The natal chart with degrees; the West wheel in a square of side `westSide`.
void DrawNatalChart(DrawingSurface& surface, const ReportDocument& doc, ChartBox box, int westSide) {
    ChartDrawers drawers(doc.display);
    ChartDrawer& drawer = drawers.ForStyle(doc.chartStyle);
    if (&drawer == &drawers.west) box.width = box.height = westSide;
    drawer.DrawNatal(surface, box, doc.chart);
}

// The transit chart: the transit positions with degree and minute.
void DrawTransitChart(DrawingSurface& surface, const ReportDocument& doc, ChartBox box, int westSide) {
    ChartDrawers drawers(doc.display);
    ChartDrawer& drawer = drawers.ForStyle(doc.chartStyle);
    if (&drawer == &drawers.west) box.width = box.height = westSide;
    drawer.DrawPositionsWithMinutes(surface, box, TransitPositionSet(doc.chart, doc.display.colorCharts));
}

// The title of the lower-right chart at (x, y) and its meaning ending at `end`.
void KindTitles(DrawingSurface& surface, const ReportDocument& doc, int x, int y, int end) {
    DrawKindTitles(surface, doc, doc.divisionalIndex, x, y, end);
}

// Where a form's notes box stands: where the form puts it, or higher when
// three lines of notes would not fit below it.
int NotesTop(int y) { return std::min(y, kNotesLowestTop); }

// The height of the charts above a notes box at notesTop: the form's own
// height, or less when the charts would reach into the box.
constexpr int kChartsAboveNotesGap = 120;
int ChartHeightAbove(int chartsTop, int height, int notesTop) {
    return std::min(height, notesTop - kChartsAboveNotesGap - chartsTop);
}

void DrawDashaColumn(DrawingSurface& surface, const ReportDocument& doc) {
    const BlockPage page(surface);
    page.Rect(kDashaColumnLeft, kDashaColumnTop, kDashaColumnRight,
              kDashaColumnTop + kDashaRowHeight * DashaColumnRows(doc));
    Text(surface, doc, 9000, 760, "Vimshottari Dashas");
    page.Line(kDashaColumnLeft, 1000, kDashaColumnRight, 1000);
    DrawDashaList(surface, doc, kDashaRowHeight, kBhuktiLevel, 9080, 1020);
}

// Nine print dasha tables, 3600 apart down the page, a new column 3412 to the
// right when the next would pass 12000.
void PlaceTables(int firstY, const std::function<void(int k, int x, int y)>& draw) {
    int x = kTablesLeft;
    int y = firstY;
    for (int k = 0; k < 9; ++k) {
        draw(k, x, y);
        y += kTableStep;
        if (y > kTablesLowest) {
            x += kTableColumnStep;
            y = firstY;
        }
    }
}

DashaList PrintList(const ReportDocument& doc, int level, DashaWindow window) {
    return DashaPeriods(doc.chart, level, window, doc.todayDateValue, DocumentCycleDays(doc));
}

std::string DateOf(const ReportDocument& doc, double dateValue) {
    return DocumentDate(doc, CivilDateOfDateValue(dateValue));
}

// --- Forms ---------------------------------------------------------------

void MainChartForm(DrawingSurface& surface, const ReportDocument& doc) {
    const int d = DrawHeading(surface, doc, 720, 720);
    DrawNatalChart(surface, doc, ChartBox{720, d, 7200, 5760}, 5760);
    SetFontHeight(surface, 200);
    const int f = DrawPositions(surface, doc, 810, d + 6360, false);
    DrawTransitPositions(surface, doc, 810, f + 600, false);
    KindTitles(surface, doc, 4320, d + 6020, 7920);
    DrawFormChart(surface, doc, doc.divisionalIndex, ChartBox{4320, d + 6260, 3600, 2880});
    Text(surface, doc, 4320, f + 20, "Transits " + doc.chart.transitMomentText);
    DrawTransitChart(surface, doc, ChartBox{4320, f + 220, 3240, 2880}, 3240);
    DrawDashaColumn(surface, doc);
}

void DivisionalForm(DrawingSurface& surface, const ReportDocument& doc) {
    SetFontHeight(surface, 168);
    const int a = DrawHeading(surface, doc, 1000, 720);
    constexpr int kColumns[4] = {1000, 3520, 6040, 8560};
    constexpr int kSide = 2160;
    for (int kind = 0; kind <= kDivisionCount; ++kind) {
        const int x = kColumns[kind % 4];
        const int y = a + 360 + 2520 * (kind / 4);
        DrawKindTitles(surface, doc, kind, x, y - 168, x + kSide);
        DrawFormChart(surface, doc, kind, ChartBox{x, y, kSide, kSide});
    }
}

void DashaBhuktiForm(DrawingSurface& surface, const ReportDocument& doc) {
    const int b = DrawHeading(surface, doc, 1000, 720);
    Text(surface, doc, 1000, b + 360,
         doc.contemporaryDashas ? "Contemporary Dasha/Bhukti periods" : "Dasha/Bhukti periods");
    PlaceTables(b + 1000, [&](int k, int x, int y) {
        if (doc.bhuktiSequence) {
            DrawBhuktiSequenceTable(surface, doc, k, x, y);
        } else {
            DrawBhuktiTable(surface, doc, k, x, y);
        }
    });
}

void PratyantarForm(DrawingSurface& surface, const ReportDocument& doc, int form) {
    const int b = DrawHeading(surface, doc, 1000, 720);
    const char* planet = kPratyantarPlanets[form - kFirstPratyantarForm];
    Text(surface, doc, 1000, b + 360,
         Format(doc.contemporaryDashas ? "Contemporary Pratyantar Dashas for %s period"
                                       : "Pratyantar Dashas for %s period",
                planet));
    const int m = PratyantarFormMahadasha(doc, form);
    PlaceTables(b + 1000, [&](int k, int x, int y) { DrawPratyantarTable(surface, doc, 81 * m + 9 * k, x, y); });
}

void AspectsForm(DrawingSurface& surface, const ReportDocument& doc) {
    const ChartRecord& c = doc.chart;
    const bool flag = doc.display.colorCharts;
    const int b = DrawHeading(surface, doc, 720, 720);
    Text(surface, doc, 720, b + 220, "Natal to Natal Aspects:");
    const int cy = DrawAspectGrid(surface, doc, c.aspectMatrix, 720, b + 580, flag, c.saStatus);
    Text(surface, doc, 720, cy + 360, "Natal to Natal MEP Aspects:");
    const int d = DrawHouseAspectGrid(surface, doc, c.houseAspects, 720, cy + 720, flag, c.saStatus);
    Text(surface, doc, 720, d + 360, "Transit to Transit Aspects:");
    DrawAspectGrid(surface, doc, c.transitAspectMatrix, 720, d + 720, flag, c.transitSaStatus);
    const int bottom = DrawPositions(surface, doc, 7920, 1040, false);
    DrawTransitPositions(surface, doc, 7920, bottom + 480, false);
}

void TransitsForm(DrawingSurface& surface, const ReportDocument& doc, bool includeNotes) {
    const ChartRecord& c = doc.chart;
    const bool flag = doc.display.colorCharts;
    const int a = DrawHeading(surface, doc, 720, 720);
    Text(surface, doc, 720, a + 220, "Transit Influences on Natal Planets:");
    const int d = DrawAspectGrid(surface, doc, c.transitToNatalAspects, 720, a + 580, flag, c.transitSaStatus,
                                 c.saStatus);
    Text(surface, doc, 720, d + 360, "Transit Influences on Natal MEPs:");
    const int g = DrawHouseAspectGrid(surface, doc, c.transitToNatalHouseAspects, 720, d + 720, flag,
                                      c.transitSaStatus);
    Text(surface, doc, 720, g + 360, "Transit Influences on Transit Planets:");
    DrawAspectGrid(surface, doc, c.transitAspectMatrix, 720, g + 720, flag, c.transitSaStatus);
    Text(surface, doc, 6000, g + 360, "Natal Influences on Transit Planets:");
    const int v = DrawAspectGrid(surface, doc, c.natalToTransitAspects, 6000, g + 720, flag, c.saStatus,
                                 c.transitSaStatus);
    const int bottom = DrawPositions(surface, doc, 7920, 1040, false);
    DrawTransitPositions(surface, doc, 7920, bottom + 480, false);
    Text(surface, doc, 720, v + 360, "Natal");
    Text(surface, doc, 6000, v + 360, "Transit");
    SetFontHeight(surface, 200);
    // With the notes below them the charts keep above the notes box.
    const int notesTop = NotesTop(v + 4360);
    const int height = includeNotes ? ChartHeightAbove(v + 600, 2720, notesTop) : 2720;
    const int westSide = includeNotes ? ChartHeightAbove(v + 600, 3400, notesTop) : 3400;
    DrawNatalChart(surface, doc, ChartBox{720, v + 600, 3400, height}, westSide);
    DrawTransitChart(surface, doc, ChartBox{6000, v + 600, 3400, height}, westSide);
    if (includeNotes) drawNotesBox(surface, doc, 720, notesTop, 7200);
}

void SaForm(DrawingSurface& surface, const ReportDocument& doc, bool transit, bool includeNotes) {
    const ChartRecord& c = doc.chart;
    const int b = DrawHeading(surface, doc, 720, 720);
    // The title stands a quarter line above the grid's frame (which starts
    // u above the grid), so that its descenders keep clear of the frame.
    const BlockPage page(surface);
    const int gridY = b + 440;
    Text(surface, doc, 720, std::min(b + 220, gridY - page.U(1) - page.h() - page.h() / 4),
         transit ? "Systems Approach Transit Chart Analysis:" : "Systems Approach Natal Chart Analysis:");
    // The SA lines wrap before the dasha column.
    const SaLinesRoom room{kDashaColumnLeft - kDashaColumnGap, 0};
    int e = 0;
    if (transit) {
        const int grid = DrawSaGrid(surface, doc, 720, gridY, c.transitSaStatus, c.transitSaRecord);
        e = DrawSaLines(surface, doc, 720, grid + 360, c.transitSaStatus, c.transitSaRecord, c.transitHouseAfflictions,
                        c.transitAspectMatrix, c.transitPositions, room);
    } else {
        const int grid = DrawSaGrid(surface, doc, 720, gridY, c.saStatus, c.saRecord);
        e = DrawSaLines(surface, doc, 720, grid + 360, c.saStatus, c.saRecord, c.houseAfflictions, c.aspectMatrix,
                        c.positions, room);
    }
    Text(surface, doc, 720, e + 360, transit ? "Transit Chart" : "Rashi");
    KindTitles(surface, doc, 5160, e + 360, 8760);
    const int notesTop = NotesTop(e + 5040);
    {
        const drawing::FontScope fontScope(surface);
        SetFontHeight(surface, 180);
        // With the notes below them the charts keep above the notes box.
        const int height = includeNotes ? ChartHeightAbove(e + 600, 3400, notesTop) : 3400;
        const int westSide = includeNotes ? ChartHeightAbove(e + 600, 4080, notesTop) : 4080;
        if (transit) {
            DrawTransitChart(surface, doc, ChartBox{720, e + 600, 4080, height}, westSide);
        } else {
            DrawNatalChart(surface, doc, ChartBox{720, e + 600, 4080, height}, westSide);
        }
        const int smallHeight = includeNotes ? ChartHeightAbove(e + 600, 2880, notesTop) : 2880;
        DrawFormChart(surface, doc, doc.divisionalIndex, ChartBox{5160, e + 600, 3600, smallHeight});
    }
    if (includeNotes) drawNotesBox(surface, doc, 720, notesTop, 7200);
    DrawDashaColumn(surface, doc);
}

void TripleTransitForm(DrawingSurface& surface, const ReportDocument& doc, bool includeNotes) {
    const int a = DrawHeading(surface, doc, 720, 720);
    Text(surface, doc, 720, a + 220, "Triple Transit");
    const int bottom = DrawPositions(surface, doc, 7920, 1040, false);
    const int transitBottom = DrawTransitPositions(surface, doc, 7920, bottom + 480, false);
    const int r = surface.GetFont().height;  // the frames reach r/2 beyond x and y
    const TextObstacle tables{7920 - r / 2, 1040 - r / 2, transitBottom};
    const int d = DrawTransitInfluences(surface, doc, 720, a + 580, &tables);
    Text(surface, doc, 720, d + 200, "Rashi");
    Text(surface, doc, 5980, d + 200, "Transit");
    const int notesTop = NotesTop(d + 5560);
    {
        const drawing::FontScope fontScope(surface);
        SetFontHeight(surface, 200);
        // With the notes below them the charts keep above the notes box.
        const int height = includeNotes ? ChartHeightAbove(d + 440, 4080, notesTop) : 4080;
        const int westSide = includeNotes ? ChartHeightAbove(d + 440, 4760, notesTop) : 4760;
        DrawNatalChart(surface, doc, ChartBox{720, d + 440, 4760, height}, westSide);
        DrawTransitChart(surface, doc, ChartBox{5980, d + 440, 4760, height}, westSide);
    }
    if (includeNotes) drawNotesBox(surface, doc, 720, notesTop, 7200);
}

void IyerForm(DrawingSurface& surface, const ReportDocument& doc, bool includeNotes) {
    const int d = DrawHeading(surface, doc, 720, 720);
    Text(surface, doc, 720, d + 360, "Rashi (outer)");
    TextEndingAt(surface, doc, 7920, d + 360, "Shripati (inner)");
    // The inner chart fills the South chart's open centre (two cells) exactly.
    const RomanHouseLayout layout{ChartBox{720, d + 600, 7200, 5760},  780, d + 620, 1800, 1440, 200,
                                  ChartBox{2520, d + 2040, 3600, 2880}};
    DrawIyerCharts(surface, doc, layout);
    KindTitles(surface, doc, 4320, d + 6720, 7920);
    DrawFormChart(surface, doc, doc.divisionalIndex, ChartBox{4320, d + 6980, 3600, 2880});
    // The house table ends before the chart beside it.
    const int C = DrawHouseTable(surface, doc, 720, d + 6720, 4320 - kDashaColumnGap);
    if (includeNotes) drawNotesBox(surface, doc, 720, C + 360, 7200);
    DrawDashaColumn(surface, doc);
}

void NotesForm(DrawingSurface& surface, const ReportDocument& doc) {
    const int bottom = DrawHeading(surface, doc, 720, 720);
    drawNotesBox(surface, doc, 720, bottom + 360, 10080);
}

// The notes as lines that fit `width` in the current font: paragraphs at the
// notes' own line ends, words wrapped at blanks, a word wider than a line
// broken where it must.
std::vector<std::string> WrapNotes(const DrawingSurface& surface, const std::string& notes, int width) {
    std::vector<std::string> lines;
    const auto fits = [&](const std::string& text) { return surface.MeasureText(text).width <= width; };
    std::string paragraph;
    const auto flush = [&]() {
        std::string line;
        size_t from = 0;
        while (from <= paragraph.size()) {
            size_t to = paragraph.find(' ', from);
            if (to == std::string::npos) to = paragraph.size();
            std::string word = paragraph.substr(from, to - from);
            from = to + 1;
            std::string joined = line;
            if (!joined.empty()) joined += ' ';
            joined += word;
            if (fits(joined)) {
                line = joined;
                continue;
            }
            if (!line.empty()) lines.push_back(line);
            line.clear();
            // A word wider than the line is broken at the last character that fits.
            while (!word.empty() && !fits(word)) {
                size_t n = 1;
                while (n < word.size() && fits(word.substr(0, n + 1))) ++n;
                lines.push_back(word.substr(0, n));
                word.erase(0, n);
            }
            line = word;
        }
        lines.push_back(line);
        paragraph.clear();
    };
    for (size_t i = 0; i < notes.size(); ++i) {
        const char ch = notes[i];
        if (ch == '\r') continue;
        if (ch == '\n') {
            flush();
            continue;
        }
        paragraph += ch == '\t' ? ' ' : ch;
    }
    if (!paragraph.empty()) flush();
    return lines;
}

}  // namespace

bool FormTakesNotes(int form) { return form >= kTransitsForm && form <= kIyerForm; }

int DashaColumnRows(const ReportDocument& doc) { return doc.contemporaryDashas ? 84 : 84 - doc.chart.birthPeriod / 9; }

int PratyantarFormMahadasha(const ReportDocument& doc, int form) {
    const DashaList list = PrintList(doc, kBhuktiLevel,
                                     doc.contemporaryDashas ? DashaWindow::kContemporary : DashaWindow::kFromBirth);
    return blocks::Mod(form - kFirstPratyantarForm - list.firstLord, 9);
}

int DrawBhuktiTable(DrawingSurface& surface, const ReportDocument& doc, int k, int x, int y) {
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    const DashaList list = PrintList(doc, kBhuktiLevel,
                                     doc.contemporaryDashas ? DashaWindow::kContemporary : DashaWindow::kFromBirth);
    for (const DashaPeriod& period : list.periods) {
        if (period.listMaha != k) continue;
        blocks::DrawDashaLords(page, doc, x, y, period);
        blocks::PlainText(page, doc, x + page.U(48), y, DateOf(doc, period.startDate));
        y += page.h();
    }
    return y;
}

int DrawPratyantarTable(DrawingSurface& surface, const ReportDocument& doc, int tableNumber, int x, int y) {
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    const DashaList list = PrintList(
        doc, kPratyantarLevel, doc.contemporaryDashas ? DashaWindow::kContemporary : DashaWindow::kWholeBirthCycle);
    for (int j = 0; j < 9; ++j) {
        if (tableNumber < 0) break;
        const size_t row = static_cast<size_t>(tableNumber) + static_cast<size_t>(j);
        if (row >= list.periods.size()) break;
        const DashaPeriod& period = list.periods[row];
        blocks::DrawDashaLords(page, doc, x, y, period);
        blocks::PlainText(page, doc, x + page.U(80), y, DateOf(doc, period.startDate));
        y += page.h();
    }
    return y;
}

int DrawBhuktiSequenceTable(DrawingSurface& surface, const ReportDocument& doc, int k, int x, int y) {
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    // The bhukti sequences of the birth cycle; with contemporary dashas the
    // dates move by the whole cycles to the contemporary list's start.
    const DashaList list = PrintList(doc, kBhuktiSequenceLevel,
                                     doc.contemporaryDashas ? DashaWindow::kWholeBirthCycle : DashaWindow::kFromBirth);
    double shift = 0.0;
    if (doc.contemporaryDashas) {
        shift = PrintList(doc, kMahadashaLevel, DashaWindow::kContemporary).firstCycle * DocumentCycleDays(doc);
    }
    for (const DashaPeriod& period : list.periods) {
        if (period.group != k) continue;
        blocks::DrawDashaLords(page, doc, x, y, period);
        const int startEnd = blocks::PlainText(page, doc, x + page.U(48), y, DateOf(doc, period.startDate + shift));
        // The end date keeps a blank after a long start date.
        const int endX = std::max(x + page.U(120) + page.U(-14), startEnd + page.Width(" "));
        blocks::PlainText(page, doc, endX, y, "-  " + DateOf(doc, period.endDate + shift));
        y += page.h();
    }
    return y;
}

int drawNotesBox(DrawingSurface& surface, const ReportDocument& doc, int x, int y, int width) {
    const drawing::FontScope fontScope(surface);
    const blocks::ColorScope colorScope(surface);
    const BlockPage page(surface);
    // A box placed so low that its title bar would leave no room for the
    // notes above the bottom of the notes area moves up until three lines fit.
    y = std::min(y, kNotesLowestTop);
    page.Rect(x, y, x + width, y + kNotesTitleHeight);
    blocks::PlainText(page, doc, x + 200, y + 80, "Chart Notes");
    const int bottom = kNotesBottom;
    page.Rect(x, y + kNotesTitleHeight, x + width, bottom);

    SetFontHeight(surface, kNotesFontHeight);
    int lineY = y + kNotesTitleHeight + kNotesTextInset;
    for (const std::string& line : WrapNotes(surface, doc.chart.notes, width - 200)) {
        if (lineY + kNotesFontHeight > bottom) break;
        blocks::PlainText(page, doc, x + 100, lineY, line);
        lineY += kNotesFontHeight;
    }
    return bottom;
}

void drawPrintForm(DrawingSurface& surface, const ReportDocument& doc, int form, bool includeNotes) {
    const drawing::FontScope fontScope(surface);
    const blocks::ColorScope colorScope(surface);
    // Texts stand on grid and frame lines; a transparent background keeps
    // the lines whole.
    const drawing::TransparentScope transparent(surface);
    surface.SetTextColor(blocks::PlainColor(doc));
    const bool notes = includeNotes && FormTakesNotes(form);
    switch (form) {
        case kMainChartForm: MainChartForm(surface, doc); break;
        case kDivisionalForm: DivisionalForm(surface, doc); break;
        case kDashaBhuktiForm: DashaBhuktiForm(surface, doc); break;
        case kAspectsForm: AspectsForm(surface, doc); break;
        case kTransitsForm: TransitsForm(surface, doc, notes); break;
        case kSaNatalForm: SaForm(surface, doc, false, notes); break;
        case kSaTransitsForm: SaForm(surface, doc, true, notes); break;
        case kTripleTransitForm: TripleTransitForm(surface, doc, notes); break;
        case kIyerForm: IyerForm(surface, doc, notes); break;
        case kNotesOnlyForm: NotesForm(surface, doc); break;
        case kStrengthForm: DrawStrengthForm(surface, doc); break;
        case kKpForm: DrawKpForm(surface, doc); break;
        case kYogasForm: DrawYogasForm(surface, doc); break;
        case kAnnualChartForm: DrawAnnualChartForm(surface, doc); break;
        case kSadeSatiForm: DrawSadeSatiForm(surface, doc); break;
        default:
            if (form >= kFirstPratyantarForm && form <= kLastPratyantarForm) PratyantarForm(surface, doc, form);
            if (form >= kFirstDashaSystemForm && form <= kLastDashaSystemForm) {
                drawDashaSystemForm(surface, doc, form - kFirstDashaSystemForm);
            }
            break;
    }
}

}  // namespace vantaro
