// The printed forms and the main view pages on the recording surface: which
// forms take the notes, the dasha column, the dasha tables of the dasha and
// pratyantar forms, the notes box, and the pages' titles and fonts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/names.h"
#include "display/chart_drawer.h"
#include "reports/blocks/report_blocks.h"
#include "reports/forms/chart_kinds.h"
#include "reports/forms/main_view_pages.h"
#include "reports/forms/print_forms.h"
#include "reports/forms/roman_houses.h"
#include "reports/text_report.h"
#include "tests/reports/blocks/block_fixtures.h"

namespace vantaro {
namespace {

using testing::Cast;
using testing::Document;
using testing::HandChart;

// A y-up page in twips with the print font, as the main view prints.
RecordingSurface PrintPage() {
    // With the flag set, the surface records every y negated, which is why the form tests below
    // compare against values such as -(720 + ...); the font is set here because drawPrintForm is
    // checked to leave this height in place.
    RecordingSurface surface(true);
    surface.SetFont(FontSpec{"Tahoma", kPrintFontHeight, kNormalWeight});
    return surface;
}

// Wraps any lord number into 0..8 before taking its abbreviation, so callers can add offsets
// freely: lord 11 gives 2 and lord -1 gives 8.
std::string Lord(int lord) { return DashaLordAbbrev2(((lord % 9) + 9) % 9, kEnglish); }

TEST(PrintFormTest, NotesOnlyOnTheFormsThatTakeThem) {
    ChartRecord chart = Cast(testing::kDelhi1985);
    chart.notes = "Born at dawn.";
    // Walks every form code from the main chart form to the notes-only form, each drawn once
    // without and once with notes requested.
    for (int form = kMainChartForm; form <= kNotesOnlyForm; ++form) {
        for (const bool include : {false, true}) {
            RecordingSurface surface = PrintPage();
            drawPrintForm(surface, Document(chart), form, include);
            // The notes-only form always shows the notes; forms 113 to 117 show them only when
            // asked; every other form never does, even with include set (form 100 with include
            // true expects nothing).
            const bool expected = form == kNotesOnlyForm || (include && form >= 113 && form <= 117);
            EXPECT_EQ(surface.FindText("Chart Notes") != nullptr, expected)
                << "form " << form << " include " << include;
            EXPECT_EQ(surface.FindText("Born at dawn.") != nullptr, expected) << "form " << form;
            // Each form must leave the surface's font at the print height it was given.
            EXPECT_EQ(surface.GetFont().height, kPrintFontHeight) << "form " << form;
        }
    }
}

// One birth case: the chart's birth period, the document's contemporary flag and the row count the
// dasha column must have.
struct ColumnCase {
    const char* name;
    int birthPeriod;
    bool contemporary;
    int rows;
};

class DashaColumnTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(DashaColumnTest, HeightFollowsTheBirthPeriod) {
    const ColumnCase& c = GetParam();
    // A hand-made chart with ten positions spaced 100 apart; only its birth period changes between
    // cases.
    ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    chart.birthPeriod = c.birthPeriod;
    ReportDocument doc = Document(chart);
    doc.contemporaryDashas = c.contemporary;
    // The row count is checked by itself first, then against the drawn column on each form that
    // carries it.
    EXPECT_EQ(DashaColumnRows(doc), c.rows);
    for (const int form : {kMainChartForm, kSaNatalForm, kSaTransitsForm, kIyerForm}) {
        RecordingSurface surface = PrintPage();
        drawPrintForm(surface, doc, form, false);
        // The column is the first rectangle whose left edge is at 8960; it must exist on all four
        // forms.
        const auto column = std::find_if(
            surface.Primitives().begin(), surface.Primitives().end(),
            [](const Primitive& p) { return p.kind == PrimitiveKind::kRectangle && p.x1 == 8960; });
        ASSERT_NE(column, surface.Primitives().end()) << "form " << form;
        EXPECT_EQ(column->y1, -720);
        // The column is 168 per row below its top: 84 rows end at -(720 + 14112) = -14832, 76 rows
        // at -13488.
        EXPECT_EQ(column->y2, -(720 + 168 * c.rows)) << "form " << form;
        EXPECT_EQ(column->x2, 10960);
        ASSERT_NE(surface.FindText("Vimshottari Dashas"), nullptr);
    }
}

// A birth period of 0 or 1 keeps all 84 rows, 80 drops to 76, and the contemporary flag restores
// 84 for the same period 80; each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Births, DashaColumnTest,
                         ::testing::Values(ColumnCase{"AtTheStartOfTheCycle", 0, false, 84},
                                           ColumnCase{"LateInTheFirstMahadasha", 80, false, 76},
                                           ColumnCase{"ContemporaryIsAlwaysFull", 80, true, 84},
                                           ColumnCase{"FirstSubPeriod", 1, false, 84}),
                         [](const ::testing::TestParamInfo<ColumnCase>& row) { return std::string(row.param.name); });

TEST(PrintFormTest, DashaBhuktiFormStartsAtTheBirthBhukti) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    // The number of whole bhuktis elapsed before birth; a birth period of 19 gives 2. It must be
    // above zero, or the form would not show that early bhuktis are left out.
    const int g0 = (chart.birthPeriod - 1) / 9;
    ASSERT_GT(g0, 0);
    RecordingSurface surface = PrintPage();
    drawPrintForm(surface, Document(chart), kDashaBhuktiForm, false);
    ASSERT_NE(surface.FindText("Dasha/Bhukti periods"), nullptr);
    // Each row is its lords at a table's left edge and the date 48 u further.
    int rows = 0;
    // Counts the lord-pair labels: seven characters with a slash at index 2, the shape of the
    // labels built below from Lord().
    for (const Primitive& p : surface.Texts()) rows += p.text.size() == 7 && p.text[2] == '/' ? 1 : 0;
    // The 81 bhuktis of the nine mahadashas, less the g0 that passed before birth.
    EXPECT_EQ(rows, 81 - g0);
    const int m0 = chart.firstDashaLord;
    // The first row is the birth mahadasha's lord with the bhukti lord g0 steps on, Lord()
    // wrapping past the ninth.
    const Primitive* first = surface.FindText(Lord(m0) + "/" + Lord(m0 + g0) + "  ");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x1, 1000);
    // The first table at b + 1000, b being the heading's bottom.
    EXPECT_EQ(first->y1, -(720 + 5 * 220 + 1000));
    // Three tables to a column; the fourth starts a column 3412 to the right.
    const Primitive* fourth = surface.FindText(Lord(m0 + 3) + "/" + Lord(m0 + 3) + "  ");
    // The fourth table is the mahadasha three lords on, which opens with its own bhukti, so both
    // halves of its label are the same lord.
    ASSERT_NE(fourth, nullptr);
    // Its column sits at x 4412 and at the same height as the first table.
    EXPECT_EQ(fourth->x1, 1000 + 3412);
    EXPECT_EQ(fourth->y1, first->y1);
}

TEST(PrintFormTest, BhuktiSequenceTablesNameTheirLordSecond) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    ReportDocument doc = Document(chart);
    // The sequence option makes each table hold one bhukti lord across the mahadashas rather than
    // one mahadasha's bhuktis.
    doc.bhuktiSequence = true;
    RecordingSurface surface = PrintPage();
    // Draws table 4 at x 1000 and y 3000; the returned bottom is checked below.
    const int bottom = DrawBhuktiSequenceTable(surface, doc, 4, 1000, 3000);
    const std::vector<Primitive> texts = surface.Texts();
    // Each row draws three texts in order: the lord pair, the start date and the end date.
    ASSERT_EQ(texts.size() % 3, 0u);
    const size_t rows = texts.size() / 3;
    EXPECT_EQ(rows, 9u);  // table 4 lists no bhukti before a birth in the first mahadasha's early bhuktis
    // One row of 220 per bhukti: nine rows end at 3000 + 1980 = 4980.
    EXPECT_EQ(bottom, 3000 + static_cast<int>(rows) * 220);
    for (size_t i = 0; i < rows; ++i) {
        const Primitive& lords = texts[3 * i];
        const int c = static_cast<int>(i);
        // Row i pairs the mahadasha i lords on from the first with the fixed bhukti lord four on.
        EXPECT_EQ(lords.text, Lord(chart.firstDashaLord + c) + "/" + Lord(chart.firstDashaLord + 4) + "  ");
        // 81 entries per mahadasha plus 9 per bhukti step, the step being (4 - c) wrapped into
        // 0..8: row 0 gives 36, row 5 gives 405 + 72 = 477.
        const int index = 81 * c + 9 * (((4 - c) % 9 + 9) % 9);
        const auto date = [&](int k) {
            // A table entry is an offset from the dasha start date, turned into a civil date and
            // printed in ISO form.
            return IsoDateText(CivilDateOfDateValue(chart.dashaStartDate + chart.dashaTable[static_cast<size_t>(k)]));
        };
        EXPECT_EQ(texts[3 * i + 1].text, date(index));
        // The end is the next bhukti's start, nine entries on; past the 729th entry only "-  "
        // remains, and the date is kept to 13 characters.
        EXPECT_EQ(texts[3 * i + 2].text, "-  " + (index + 9 < 729 ? date(index + 9) : std::string()).substr(0, 13));
        // At trunc(120 u) + trunc(-14 u), u = 220 / 12, or a blank after a longer start date.
        const int startEnd = texts[3 * i + 1].x1 + surface.MeasureText(texts[3 * i + 1].text).width;
        // The end column stays at 2944 unless the start date reaches past it, in which case it
        // follows one blank after that date.
        EXPECT_EQ(texts[3 * i + 2].x1, std::max(1000 + 2200 - 256, startEnd + surface.MeasureText(" ").width));
    }
}

TEST(PrintFormTest, PratyantarButtonOfTheFirstMahadashaPrintsItsNineBhuktis) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    const int e = chart.firstDashaLord;
    RecordingSurface surface = PrintPage();
    // The pratyantar form codes run in lord order from kFirstPratyantarForm, so adding e picks the
    // form of the first mahadasha's lord.
    drawPrintForm(surface, Document(chart), kFirstPratyantarForm + e, false);
    // Full planet names indexed by lord number, matching the order Lord() abbreviates.
    const char* planets[9] = {"Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
    EXPECT_NE(surface.FindText(std::string("Pratyantar Dashas for ") + planets[e] + " period"), nullptr);
    for (int k = 0; k < 9; ++k) {
        // Bhukti k's table opens with its own pratyantar, so its label repeats the bhukti lord: e
        // / e+k / e+k.
        const Primitive* table = surface.FindText(Lord(e) + "/" + Lord(e + k) + "/" + Lord(e + k) + "  ");
        ASSERT_NE(table, nullptr) << "bhukti " << k;
    }
    // The form of the first mahadasha's lord maps to place 0 in the native's dasha sequence.
    EXPECT_EQ(PratyantarFormMahadasha(Document(chart), kFirstPratyantarForm + e), 0);
    // The lord just before it in the cycle, e + 8 wrapped, is the ninth and last mahadasha: place
    // 8.
    EXPECT_EQ(PratyantarFormMahadasha(Document(chart), kFirstPratyantarForm + (e + 8) % 9), 8);
}

TEST(NotesBoxTest, WrapsTheNotesInsideTheBox) {
    ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    // A CRLF pair in the notes must break the line once, with no empty line between.
    chart.notes = "alpha beta gamma delta\r\nepsilon";
    RecordingSurface surface = PrintPage();
    // 900 twips of text room: ten characters of 90 twips in the 180 font.
    EXPECT_EQ(drawNotesBox(surface, Document(chart), 720, 13000, 1100), kNotesBottom);
    std::vector<std::string> lines;
    for (const Primitive& p : surface.Texts()) {
        // Only the 180-high texts are note lines; the title is drawn in another height.
        if (p.font.height == 180) lines.push_back(p.text);
    }
    // "alpha beta" is exactly ten characters and fits; adding " gamma" would not, and "gamma
    // delta" at eleven also splits.
    EXPECT_EQ(lines, (std::vector<std::string>{"alpha beta", "gamma", "delta", "epsilon"}));
    EXPECT_EQ(surface.FindText("Chart Notes")->y1, -(13000 + 80));
    EXPECT_EQ(surface.FindText("alpha beta")->y1, -(13000 + 400));
}

TEST(NotesBoxTest, ABoxTooLowForItsNotesMovesUpUntilThreeLinesFit) {
    ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    chart.notes = "one\ntwo\nthree\nfour";
    RecordingSurface surface = PrintPage();
    // A box asked to start at 14854 leaves too little room before kNotesBottom, so it is raised.
    drawNotesBox(surface, Document(chart), 720, 14854, 7200);
    // The raised top sits three 180-high lines plus 80 and 360 above kNotesBottom; the box is the
    // first thing drawn.
    const int top = kNotesBottom - 360 - 80 - 3 * 180;
    EXPECT_EQ(surface.Primitives().front().y1, -top);
    EXPECT_NE(surface.FindText("three"), nullptr);
    // Only three lines fit, so the fourth note line is left out.
    EXPECT_EQ(surface.FindText("four"), nullptr);
}

// Everything a form draws before its notes box stays above the box.
TEST(PrintFormTest, ChartsKeepAboveTheNotesBoxInEveryStyle) {
    ChartRecord chart = Cast(testing::kDelhi1985);
    chart.notes = "Notes";
    // The four transit and SA forms, each in every chart style from north to west.
    for (const int form : {kTransitsForm, kSaNatalForm, kSaTransitsForm, kTripleTransitForm}) {
        for (int style = kNorthStyle; style <= kWestStyle; ++style) {
            ReportDocument doc = Document(chart);
            doc.chartStyle = style;
            RecordingSurface surface = PrintPage();
            drawPrintForm(surface, doc, form, true);
            const auto& all = surface.Primitives();
            const auto title = std::find_if(all.begin(), all.end(),
                                            [](const Primitive& p) { return p.text == "Chart Notes"; });
            ASSERT_NE(title, all.end());
            // The title bar's rectangle is recorded just before its title, so everything before it
            // was drawn ahead of the box.
            const Primitive& bar = *(title - 1);  // the title bar's rectangle
            ASSERT_EQ(bar.kind, PrimitiveKind::kRectangle);
            for (auto p = all.begin(); p != title - 1; ++p) {
                if (p->x1 >= 8960) continue;  // the dasha column beside
                // On a y-up page a text reaches down by its font height below y1; a rectangle's
                // lowest point is the smaller of its two y values.
                const int lowest = p->kind == PrimitiveKind::kText ? p->y1 - p->font.height : std::min(p->y1, p->y2);
                EXPECT_GT(lowest, bar.y1) << "form " << form << " style " << style << ": " << FormatPrimitive(*p);
            }
        }
    }
}

TEST(KindTitlesTest, TitleAndMeaningShrinkToKeepABlankBetweenThem) {
    const ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    // A default surface, so y values are not negated here.
    RecordingSurface surface;
    surface.SetFont(FontSpec{"Tahoma", 13, kBoldWeight});
    // "Chaturvimsamsha (D24)", a blank and "Education" take 200 units in
    // this font; the room is 180.
    DrawKindTitles(surface, Document(chart), 14, 20, 2, 200);
    const Primitive* title = surface.FindText("Chaturvimsamsha (D24)");
    const Primitive* meaning = surface.FindText("Education");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(meaning, nullptr);
    // The bold 13 font shrinks to 11 before both texts fit the room.
    EXPECT_EQ(title->font.height, 11);
    EXPECT_EQ(title->font.weight, kBoldWeight);
    const int h = title->font.height;
    // Each character of the fixed metric is h / 2 wide: the 21-character title must end at least
    // half a character before the meaning starts.
    EXPECT_LE(title->x1 + 21 * h / 2, meaning->x1 - h / 2);
    // "Education" is nine characters: at height 11 it spans 49, so it starts at 151.
    EXPECT_EQ(meaning->x1 + 9 * h / 2, 200);
    // The surface's own font goes back to 13 after drawing.
    EXPECT_EQ(surface.GetFont().height, 13);
}

TEST(MainViewPageTest, EveryPagePutsBackTheSurfaceState) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    for (const int view : kMainViewPages) {
        ReportDocument doc = Document(chart);
        SetMainViewPage(doc, view);
        // Colour is turned on so that pages which colour their texts must still hand back black.
        doc.display.colorCharts = true;
        RecordingSurface surface;
        DrawMainViewPage(surface, doc);
        EXPECT_FALSE(surface.Texts().empty()) << view;
        // After drawing, font, background mode and text colour must equal a new surface's state.
        EXPECT_EQ(surface.GetFont(), FontSpec{}) << view;
        EXPECT_EQ(surface.GetBackgroundMode(), BackgroundMode::kOpaque) << view;
        EXPECT_EQ(surface.GetTextColor(), kBlack) << view;
        for (const Primitive& p : surface.Texts()) {
            // Every text is drawn transparent, though the surface is left opaque.
            EXPECT_EQ(p.background, BackgroundMode::kTransparent) << view << " " << p.text;
        }
    }
}

TEST(MainViewPageTest, AViewWithoutAPageOfItsOwnDrawsTheChartPage) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    ReportDocument chartPage = Document(chart);
    SetMainViewPage(chartPage, kChartView);
    ReportDocument unknown = Document(chart);
    // 170 is passed as a view with no page of its own.
    SetMainViewPage(unknown, 170);
    RecordingSurface a;
    RecordingSurface b;
    DrawMainViewPage(a, chartPage);
    DrawMainViewPage(b, unknown);
    // The two recordings must match primitive for primitive.
    EXPECT_EQ(a.Trace(), b.Trace());
    // The natal chart stands right below the heading block, clear of its descenders.
    const auto frame = std::find_if(a.Primitives().begin(), a.Primitives().end(),
                                    [](const Primitive& p) { return p.kind == PrimitiveKind::kRectangle; });
    ASSERT_NE(frame, a.Primitives().end());
    // The frame's top at 65: the heading from y 2, five lines of 12, then 3 more.
    EXPECT_EQ(frame->y1, 2 + 5 * 12 + 3);
}

TEST(MainViewPageTest, IyerPageNumbersTheHousesFromTheAscendantsCell) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    ReportDocument doc = Document(chart);
    SetMainViewPage(doc, kIyerView);
    RecordingSurface surface;
    DrawMainViewPage(surface, doc);
    // The heading's bottom: it starts at 12 and takes five lines of 12.
    const int b = 12 + 5 * 12;
    // The ascendant's sign index, its position divided by 1800, chooses the south chart cell that
    // holds house I.
    const SouthCell first = SouthCellOfSign(chart.positions[0] / 1800);
    const Primitive* one = surface.FindText("I");
    ASSERT_NE(one, nullptr);
    // Cells are 75 wide from x 24, and the numeral stands at the cell's left edge.
    EXPECT_EQ(one->x1, 24 + 75 * first.column);
    // A unit below the cell's top line.
    EXPECT_EQ(one->y1, b + 18 + 75 * first.row);
    // The seventh house is six signs on from the ascendant's.
    const SouthCell seventh = SouthCellOfSign(chart.positions[0] / 1800 + 6);
    const Primitive* seven = surface.FindText("VII");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->x1, 24 + 75 * seventh.column);
    // The "Shripati (inner)" label is placed so that it ends at x 320.
    EXPECT_EQ(surface.FindText("Shripati (inner)")->x1 + surface.MeasureText("Shripati (inner)").width, 320);
}

// One pane: its chart kind, the page it sits on, the expected left and right titles, and the left
// title's font height.
struct PaneCase {
    const char* name;
    int kind;
    int view;
    const char* left;
    const char* right;
    int titleHeight;
};

class SmallPaneTest : public ::testing::TestWithParam<PaneCase> {};

TEST_P(SmallPaneTest, Titles) {
    const PaneCase& c = GetParam();
    const ChartRecord chart = Cast(testing::kDelhi1985);
    ReportDocument doc = Document(chart);
    SetMainViewPage(doc, c.view);
    RecordingSurface surface;
    // Draws the pane of chart kind c.kind; the page set above can change its title size.
    DrawSmallPane(surface, doc, c.kind);
    const Primitive* left = surface.FindText(c.left);
    ASSERT_NE(left, nullptr);
    // The left title always stands at (20, 2) in bold.
    EXPECT_EQ(left->x1, 20);
    EXPECT_EQ(left->y1, 2);
    EXPECT_EQ(left->font.weight, kBoldWeight);
    EXPECT_EQ(left->font.height, c.titleHeight);
    // An empty right title means no text other than the first may share the title's line at y 2.
    if (std::string(c.right).empty()) {
        const std::vector<Primitive> texts = surface.Texts();
        for (size_t i = 1; i < texts.size(); ++i) {
            EXPECT_NE(texts[i].y1, 2) << texts[i].text;
        }
    } else {
        const Primitive* right = surface.FindText(c.right);
        ASSERT_NE(right, nullptr);
        // The meaning ends 4 units inside the 220-unit pane, so a screen
        // font a little wider than measured does not cut its last letter.
        EXPECT_EQ(right->x1 + surface.MeasureText(c.right).width * right->font.height / 12, 216);
    }
    // The pane leaves the surface with a default font.
    EXPECT_EQ(surface.GetFont(), FontSpec{});
}

// Only the Navamsha on the large chart page takes a 15-high title; Shripati and Transit have no
// right title.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SmallPaneTest,
    ::testing::Values(PaneCase{"Rashi", 0, kChartView, "Rashi (D1)", "Natal", 13},
                      PaneCase{"NavamshaOnTheLargeChartPage", 8, kLargeChartView, "Navamsha (D9)", "Spouse", 15},
                      PaneCase{"Ashtakavarga", 20, kChartView, "Ashtakavarga", "(Sarvashtaka)", 13},
                      PaneCase{"ShripatiHasNoRightTitle", 21, kChartView, "Shripati", "", 13},
                      PaneCase{"TransitHasNoRightTitle", 22, kChartView, "Transit", "", 13}),
    [](const ::testing::TestParamInfo<PaneCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace vantaro
