// The strength page and form on the recording surface: the table's values,
// a bar per planet as long as its total with the colour telling whether it
// reaches the required minimum, the house strengths, and the form on paper.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "analysis/shadbala.h"
#include "reports/blocks/block_support.h"
#include "reports/forms/main_view_pages.h"
#include "reports/forms/print_forms.h"
#include "reports/forms/strength_page.h"
#include "tests/reports/blocks/block_fixtures.h"

namespace vantaro {
namespace {

using testing::Cast;
using testing::Document;

std::vector<Primitive> Fills(const RecordingSurface& surface) {
    std::vector<Primitive> fills;
    for (const Primitive& p : surface.Primitives()) {
        if (p.kind == PrimitiveKind::kFill) fills.push_back(p);
    }
    return fills;
}

// A morning chart of 1985 with every planet strong enough, and one of 1905
// with the Moon, Mercury and Jupiter short of their minimum.
TEST(StrengthPageTest, BarsFollowTheTotalsAndTheMinimum) {
    std::map<bool, std::vector<Rgb>> colours;  // by "reaches the minimum"
    for (const testing::Birth& birth : {testing::kDelhi1985, testing::kLondon1905}) {
        SCOPED_TRACE(birth.name);
        const ChartRecord chart = Cast(birth);
        ReportDocument doc = Document(chart);
        SetMainViewPage(doc, kStrengthView);
        RecordingSurface surface;
        DrawMainViewPage(surface, doc);
        const StrengthTable table = ComputeStrengths(chart);

        for (const PlanetStrength& s : table.planets) {
            EXPECT_NE(surface.FindText(blocks::Format("%.2f", s.total)), nullptr) << s.body;
        }
        for (const HouseStrength& h : table.houses) {
            EXPECT_NE(surface.FindText(blocks::Format("%.2f", h.total)), nullptr);
        }
        const std::vector<Primitive> fills = Fills(surface);
        ASSERT_EQ(fills.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            const PlanetStrength& s = table.planets[i];
            colours[s.ratio >= 1.0].push_back(fills[i].color);
            // Bars start together; a larger total draws a longer bar.
            EXPECT_EQ(fills[i].x1, fills[0].x1);
            for (int j = 0; j < 7; ++j) {
                if (table.planets[j].rupas > s.rupas + 0.05) {
                    EXPECT_GT(fills[j].x2, fills[i].x2) << i << " " << j;
                }
            }
        }
    }
    ASSERT_EQ(colours.size(), 2u);
    for (const auto& [strong, list] : colours) {
        for (const Rgb& c : list) EXPECT_EQ(c, list.front()) << strong;
    }
    EXPECT_FALSE(colours[true].front() == colours[false].front());
}

TEST(StrengthPageTest, FormStaysOnThePaper) {
    const ChartRecord chart = Cast(testing::kDelhi1985);
    RecordingSurface surface(true);
    surface.SetFont(FontSpec{"Tahoma", kPrintFontHeight, kNormalWeight});
    drawPrintForm(surface, Document(chart), kStrengthForm, false);
    EXPECT_NE(surface.FindText("Shadbala and Bhava Bala"), nullptr);
    EXPECT_EQ(Fills(surface).size(), 7u);
    for (const Primitive& p : surface.Primitives()) {
        if (p.kind != PrimitiveKind::kText && p.kind != PrimitiveKind::kFill) continue;
        EXPECT_GE(p.x1, 0) << p.text;
        EXPECT_LE(p.x1 + p.width, kPrintPageWidth) << p.text;
        EXPECT_LE(p.y1, 0) << p.text;
        EXPECT_GE(p.y1, -kPrintPageHeight) << p.text;
    }
    EXPECT_EQ(surface.GetFont().height, kPrintFontHeight);
}

}  // namespace
}  // namespace vantaro
