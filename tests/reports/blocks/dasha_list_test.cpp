// The dasha list block: which periods it lists at each level, from the birth
// and over the contemporary cycle, where the present row stands, and the
// blank rows that set groups apart.  The expected rows are worked out here
// from the chart's dasha table by the rules of the list, not taken from the
// shared period list the block draws from.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "chart/dasha.h"
#include "chart/dasha_systems.h"
#include "chart/names.h"
#include "reports/blocks/report_blocks.h"
#include "reports/forms/dasha_system_form.h"
#include "reports/forms/print_forms.h"
#include "reports/text_report.h"
#include "tests/reports/blocks/block_fixtures.h"

namespace vantaro {
namespace {

using testing::Cast;
using testing::Document;

constexpr int kH = 12;  // the list's font height in these tests

// One drawn row: the lords at x and the dates at their offsets.
struct Row {
    int y = 0;
    std::string lords;
    std::string start;
    std::string end;
};

// Rows in the order they stand down the page (on paper y is negative).
std::vector<Row> DrawnRows(const RecordingSurface& surface, int x, int startOffset, int endOffset = -1) {
    std::map<int, Row> rows;
    for (const Primitive& p : surface.Texts()) {
        Row& row = rows[std::abs(p.y1)];
        row.y = p.y1;
        if (p.x1 == x) row.lords = p.text;
        if (p.x1 == x + startOffset) row.start = p.text;
        if (endOffset >= 0 && p.x1 == x + endOffset) row.end = p.text;
    }
    std::vector<Row> list;
    list.reserve(rows.size());
    for (const auto& [y, row] : rows) list.push_back(row);
    return list;
}

std::string Lord(int lord) { return DashaLordAbbrev2(((lord % 9) + 9) % 9, kEnglish); }

// Start date of table index `index` in cycle `cycle` after the birth cycle.
std::string StartOf(const ChartRecord& chart, int index, int cycle = 0) {
    const double value = chart.dashaStartDate + cycle * DashaCycleDays(365.25) +
                         chart.dashaTable[static_cast<size_t>(index)];
    return IsoDateText(CivilDateOfDateValue(value));
}

// The lords of the bhukti or sub-period at table index `index`.
std::string BhuktiLords(const ChartRecord& chart, int index) {
    const int maha = chart.firstDashaLord + index / 81;
    return Lord(maha) + "/" + Lord(maha + (index / 9) % 9) + "  ";
}
std::string SubPeriodLords(const ChartRecord& chart, int index) {
    const int maha = chart.firstDashaLord + index / 81;
    const int bhukti = maha + (index / 9) % 9;
    return Lord(maha) + "/" + Lord(bhukti) + "/" + Lord(bhukti + index % 9) + "  ";
}

// Where the contemporary list starts: the cycle after the birth cycle and
// the mahadasha 0..8 that run half a cycle before today.
struct ContemporaryStart {
    int cycle = 0;
    int maha = 0;
};
ContemporaryStart StartHalfACycleAgo(const ChartRecord& chart, double today) {
    const double cycleDays = DashaCycleDays(365.25);
    const double u = today - std::floor(cycleDays / 2);
    if (u < chart.dashaStartDate) return {};
    ContemporaryStart start;
    start.cycle = static_cast<int>((u - chart.dashaStartDate) / cycleDays);
    int i = 0;
    while (i < 729 && !(u < chart.dashaStartDate + start.cycle * cycleDays + chart.dashaTable[static_cast<size_t>(i)]))
        ++i;
    start.maha = (i - 1) / 81;
    return start;
}

const Row* RowAt(const std::vector<Row>& rows, int y) {
    for (const Row& row : rows) {
        if (row.y == y) return &row;
    }
    return nullptr;
}

TEST(DashaListTest, BhuktisFromTheBirthStartAtTheBirthBhuktiAndSetMahadashasApartOnScreen) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    ASSERT_GT(chart.birthPeriod, 9);  // the birth lies after the first bhukti
    const int g0 = (chart.birthPeriod - 1) / 9;
    RecordingSurface surface;
    const int present = DrawDashaList(surface, Document(chart), kH, kBhuktiLevel, 10, 0);
    const std::vector<Row> rows = DrawnRows(surface, 10, 48);
    ASSERT_EQ(rows.size(), static_cast<size_t>(81 - g0));
    EXPECT_EQ(rows.front().y, 0);
    EXPECT_EQ(rows.front().lords, BhuktiLords(chart, 9 * g0));
    EXPECT_EQ(rows.front().start, StartOf(chart, 9 * g0));
    EXPECT_EQ(rows.back().lords, BhuktiLords(chart, 720));
    // A blank row before each of the eight later mahadashas.
    EXPECT_EQ(rows.back().y, (80 - g0 + 8) * kH);

    const int cp = chart.currentPeriod;
    const Row* now = RowAt(rows, present);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->lords, BhuktiLords(chart, cp / 9 * 9));
    EXPECT_EQ(now->start, StartOf(chart, cp / 9 * 9));
}

TEST(DashaListTest, BhuktisOnPaperHaveNoBlankRows) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    const int g0 = (chart.birthPeriod - 1) / 9;
    RecordingSurface surface(true);
    DrawDashaList(surface, Document(chart), 168, kBhuktiLevel, 9080, 1020);
    const std::vector<Row> rows = DrawnRows(surface, 9080, 14 * 48);
    ASSERT_EQ(rows.size(), static_cast<size_t>(81 - g0));
    // Rows on the y-up page: the first at -1020, each 168 lower.
    EXPECT_EQ(rows.back().y, -(1020 + (80 - g0) * 168));
    EXPECT_EQ(rows.front().y, -1020);
    EXPECT_EQ(surface.GetFont().height, 12);  // the surface's font is put back
}

TEST(DashaListTest, PratyantarsFromTheBirthSubPeriodWithABlankRowBeforeEachBhukti) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    const int first = chart.birthPeriod - 1;
    RecordingSurface surface;
    const int present = DrawDashaList(surface, Document(chart), kH, kPratyantarLevel, 0, 0);
    const std::vector<Row> rows = DrawnRows(surface, 0, 80);
    ASSERT_EQ(rows.size(), static_cast<size_t>(729 - first));
    EXPECT_EQ(rows.front().lords, SubPeriodLords(chart, first));
    EXPECT_EQ(rows.front().start, StartOf(chart, first));
    EXPECT_EQ(rows.back().lords, SubPeriodLords(chart, 728));
    int blanks = 0;
    for (int index = first + 1; index <= 728; ++index) blanks += index % 9 == 0 ? 1 : 0;
    EXPECT_EQ(rows.back().y, (728 - first + blanks) * kH);
    const Row* now = RowAt(rows, present);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->lords, SubPeriodLords(chart, chart.currentPeriod));
}

TEST(DashaListTest, BhuktiSequenceLeavesOutTheBhuktisBeforeTheBirth) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    const int birthBhukti = (chart.birthPeriod - 1) / 9 * 9;
    RecordingSurface surface;
    const int present = DrawDashaList(surface, Document(chart), kH, kBhuktiSequenceLevel, 0, 0);
    const std::vector<Row> rows = DrawnRows(surface, 0, 48, 120);
    std::vector<Row> expected;
    for (int k = 0; k < 9; ++k) {
        for (int c = 0; c < 9; ++c) {
            const int index = 81 * c + 9 * (((k - c) % 9 + 9) % 9);
            if (index < birthBhukti) continue;
            expected.push_back(Row{0, BhuktiLords(chart, index), StartOf(chart, index),
                                   index + 9 < 729 ? StartOf(chart, index + 9) : StartOf(chart, 0, 1)});
        }
    }
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].lords, expected[i].lords) << "row " << i;
        EXPECT_EQ(rows[i].start, expected[i].start) << "row " << i;
        EXPECT_EQ(rows[i].end, expected[i].end) << "row " << i;
    }
    // Table 0 lists the bhuktis of the first lord; a blank row follows each of the nine tables.
    EXPECT_EQ(rows.front().lords.substr(3, 2), Lord(chart.firstDashaLord));
    EXPECT_EQ(rows.back().y, static_cast<int>(rows.size() - 1 + 8) * kH);
    const int cp = chart.currentPeriod / 9 * 9;
    const Row* now = RowAt(rows, present);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->lords, BhuktiLords(chart, cp));
    EXPECT_EQ(now->start, StartOf(chart, cp));
}

TEST(DashaListTest, ContemporaryBhuktisRunIntoTheNextCycle) {
    const ChartRecord chart = Cast(testing::kLondon1905);
    const ReportDocument base = Document(chart);
    const ContemporaryStart start = StartHalfACycleAgo(chart, base.todayDateValue);
    ASSERT_GT(start.maha, 0);  // the list starts inside the cycle and so crosses its end
    ReportDocument doc = base;
    doc.contemporaryDashas = true;
    RecordingSurface surface;
    const int present = DrawDashaList(surface, doc, kH, kBhuktiLevel, 0, 0);
    const std::vector<Row> rows = DrawnRows(surface, 0, 48);
    ASSERT_EQ(rows.size(), 81u);
    const int first = 81 * start.maha;
    EXPECT_EQ(rows.front().lords, BhuktiLords(chart, first));
    EXPECT_EQ(rows.front().start, StartOf(chart, first, start.cycle));
    // After the cycle's last bhukti (index 720) the list goes on at index 0 of the next cycle.
    const size_t wrap = static_cast<size_t>((729 - first) / 9);
    EXPECT_EQ(rows[wrap - 1].lords, BhuktiLords(chart, 720));
    EXPECT_EQ(rows[wrap].lords, BhuktiLords(chart, 0));
    EXPECT_EQ(rows[wrap].start, StartOf(chart, 0, start.cycle + 1));
    EXPECT_EQ(rows.back().lords, BhuktiLords(chart, first - 9));
    const Row* now = RowAt(rows, present);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->lords, BhuktiLords(chart, chart.currentPeriod / 9 * 9));
}

TEST(DashaListTest, ContemporaryListsOfEveryLevelStartWithTheSameMahadasha) {
    const ChartRecord chart = Cast(testing::kLondon1905);
    ReportDocument doc = Document(chart);
    doc.contemporaryDashas = true;
    const ContemporaryStart start = StartHalfACycleAgo(chart, doc.todayDateValue);
    const int first = 81 * start.maha;
    const std::string maha = Lord(chart.firstDashaLord + start.maha);
    struct Case {
        int level;
        int dateOffset;
        size_t rows;
        std::string firstLords;
    };
    const Case cases[] = {
        {kMahadashaLevel, 24, 9, maha + "  "},
        {kPratyantarLevel, 80, 729, SubPeriodLords(chart, first)},
        {kBhuktiSequenceLevel, 48, 81, BhuktiLords(chart, first)},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        const int present = DrawDashaList(surface, doc, kH, c.level, 0, 0);
        const std::vector<Row> rows = DrawnRows(surface, 0, c.dateOffset);
        ASSERT_EQ(rows.size(), c.rows) << "level " << c.level;
        EXPECT_EQ(rows.front().lords, c.firstLords) << "level " << c.level;
        EXPECT_EQ(rows.front().start, StartOf(chart, first, start.cycle)) << "level " << c.level;
        EXPECT_NE(RowAt(rows, present), nullptr) << "level " << c.level;
    }
}

TEST(DashaListTest, ColourFlagDrawsEachLordInItsBodysColour) {
    ChartRecord chart = Cast(testing::kDelhi1985);
    chart.saStatus = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1};
    ReportDocument doc = Document(chart);
    doc.display.colorCharts = true;
    RecordingSurface surface;
    DrawDashaList(surface, doc, kH, kPratyantarLevel, 0, 0);
    const std::vector<Primitive> texts = surface.Texts();
    ASSERT_GE(texts.size(), 4u);
    const int maha = chart.firstDashaLord;
    EXPECT_EQ(texts[0].text, Lord(maha));
    EXPECT_EQ(texts[0].x1, 0);
    EXPECT_EQ(texts[0].color,
              doc.display.colors[static_cast<size_t>(chart.saStatus[static_cast<size_t>(DashaLordBody(maha))])]);
    EXPECT_EQ(texts[1].text.substr(0, 2), "/ ");
    EXPECT_EQ(texts[1].x1, 16);
    EXPECT_EQ(texts[2].x1, 40);
    EXPECT_EQ(texts[3].color, kBlack);  // the date
}

// The pane's list of another system: for Vimshottari the classic list
// itself; for Yogini a title row, then the antardashas from the one of the
// birth with their starts, a blank row before each new mahadasha on screen,
// the present row the one that contains today.
TEST(DashaListTest, OtherSystemsListTheirOwnPeriods) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    ReportDocument doc = Document(chart);
    RecordingSurface classic, chosen;
    const DashaListResult a = DrawDashaListRows(classic, doc, kH, kBhuktiLevel, 10, 0);
    const DashaListResult b = DrawSystemDashaListRows(chosen, doc, kH, kBhuktiLevel, 10, 0);
    EXPECT_EQ(a.presentRow, b.presentRow);
    EXPECT_EQ(a.bottom, b.bottom);
    EXPECT_EQ(classic.Texts().size(), chosen.Texts().size());

    doc.dashaSystem = static_cast<int>(DashaSystem::kYogini);
    RecordingSurface yogini;
    const DashaListResult y = DrawSystemDashaListRows(yogini, doc, kH, kBhuktiLevel, 10, 0);
    ASSERT_NE(yogini.FindText("Yogini Dasha"), nullptr);
    const double today = doc.todayDateValue + kDateValueEpoch;
    const SystemDashaList list = SystemDashaRows(DashaSystem::kYogini, chart, 2, today);
    ASSERT_GE(list.currentRow, 0);
    const std::vector<Row> rows = DrawnRows(yogini, 10, 48);
    // The title, then one row per antardasha.
    ASSERT_EQ(rows.size(), list.periods.size() + 1);
    const auto lords = [](const SystemDashaPeriod& p) {
        return BodyAbbrev2(p.lords[0], kEnglish) + "/" + BodyAbbrev2(p.lords[1], kEnglish) + "  ";
    };
    EXPECT_EQ(rows[1].y, kH);
    EXPECT_EQ(rows[1].lords, lords(list.periods.front()));
    EXPECT_EQ(rows[1].start, IsoDateText(CivilDateOfDateValue(list.periods.front().start - kDateValueEpoch)));
    EXPECT_LE(list.periods.front().start, chart.dayNumber);
    int mahadashas = 1;
    for (size_t i = 1; i < list.periods.size(); ++i)
        mahadashas += list.periods[i].lords[0] != list.periods[i - 1].lords[0];
    EXPECT_EQ(rows.back().y, (static_cast<int>(list.periods.size()) + mahadashas - 1) * kH);
    const Row* now = RowAt(rows, y.presentRow);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->lords, lords(list.periods[static_cast<size_t>(list.currentRow)]));
}

// The printed page of a system: its name, its condition, the present period
// to the third level (the running one marked), then the mahadashas from the
// birth, all inside the page.
TEST(DashaListTest, DashaSystemPage) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    const ReportDocument doc = Document(chart);
    for (const DashaSystemInfo& info : DashaSystems()) {
        SCOPED_TRACE(info.name);
        RecordingSurface page(true);
        drawPrintForm(page, doc, kFirstDashaSystemForm + static_cast<int>(info.system), false);
        EXPECT_NE(page.FindText(std::string(info.label) + " Dasha periods"), nullptr);
        EXPECT_NE(page.FindText("Present period"), nullptr);
        int marked = 0;
        for (const Primitive& p : page.Texts()) {
            marked += p.text.rfind("> ", 0) == 0 ? 1 : 0;
            EXPECT_GE(p.x1, 0);
            EXPECT_LT(p.x1, kPrintPageWidth - 1400) << p.text;
            EXPECT_LT(-p.y1, kPrintPageHeight - 720) << p.text;
        }
        EXPECT_EQ(marked, 1);
    }
    // A code outside the systems draws nothing.
    RecordingSurface none(true);
    drawDashaSystemForm(none, doc, kDashaSystemCount);
    EXPECT_TRUE(none.Texts().empty());
}

}  // namespace
}  // namespace vantaro
