// Golden traces of a few main view pages and printed forms: every line,
// rectangle, ellipse and text as the recording surface prints them.  The
// files under tests/data/reports/ are meant to be read: a change in a block
// or a layout shows as a readable difference.  Set VANTARO_UPDATE_GOLDEN=1 to
// rewrite them after a deliberate change, then read the difference before
// committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reports/forms/main_view_pages.h"
#include "reports/forms/print_forms.h"
#include "tests/reports/blocks/block_fixtures.h"
#include "tests/support/golden.h"

namespace vantaro {
namespace {

void ExpectGolden(const std::string& name, const std::string& text) {
    vantaro::testing::ExpectGoldenFile(std::filesystem::path(VANTARO_REPORTS_DATA) / (name + ".trace"), text);
}

ReportDocument ColouredDocument(const ChartRecord& chart) {
    ReportDocument doc = testing::Document(chart);
    doc.display.colorCharts = true;
    return doc;
}

struct PageCase {
    const char* golden;
    int view;
};

class PageTraceTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageTraceTest, MatchesGolden) {
    const ChartRecord chart = testing::Cast(testing::kDelhi1985);
    ReportDocument doc = ColouredDocument(chart);
    SetMainViewPage(doc, GetParam().view);
    RecordingSurface surface;
    DrawMainViewPage(surface, doc);
    ExpectGolden(GetParam().golden, surface.Trace());
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTraceTest,
                         ::testing::Values(PageCase{"page_255_sa_natal", kSaNatalView},
                                           PageCase{"page_160_triple_transit", kTripleTransitView},
                                           PageCase{"page_161_iyer", kIyerView}),
                         [](const ::testing::TestParamInfo<PageCase>& row) { return std::string(row.param.golden); });

struct FormCase {
    const char* golden;
    int form;
    int style;
    bool notes;
};

class FormTraceTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormTraceTest, MatchesGolden) {
    ChartRecord chart = testing::Cast(testing::kDelhi1985);
    chart.notes = "Born at dawn in the old city; the family remembers a long journey the week before.";
    ReportDocument doc = ColouredDocument(chart);
    doc.chartStyle = GetParam().style;
    RecordingSurface surface(true);
    surface.SetFont(FontSpec{"Tahoma", kPrintFontHeight, kNormalWeight});
    drawPrintForm(surface, doc, GetParam().form, GetParam().notes);
    ExpectGolden(GetParam().golden, surface.Trace());
}

INSTANTIATE_TEST_SUITE_P(Forms, FormTraceTest,
                         ::testing::Values(FormCase{"form_100_main_chart_south", kMainChartForm, kSouthStyle, false},
                                           FormCase{"form_113_transits_west_notes", kTransitsForm, kWestStyle, true},
                                           FormCase{"form_117_iyer_notes", kIyerForm, kNorthStyle, true}),
                         [](const ::testing::TestParamInfo<FormCase>& row) { return std::string(row.param.golden); });

}  // namespace
}  // namespace vantaro
