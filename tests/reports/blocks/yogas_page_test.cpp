// The yoga page and form on the recording surface: the present yogas first,
// in bold with their planets and houses and their rules in the plain colour;
// the absent ones below in grey with their rules; everything on the page, and
// the absent yogas named without rules when the room is too small for them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/blocks/block_support.h"
#include "reports/forms/main_view_pages.h"
#include "reports/forms/print_forms.h"
#include "reports/forms/yogas_page.h"
#include "tests/reports/blocks/block_fixtures.h"

namespace vantaro {
namespace {

using testing::Document;

// The worked example of the yoga table: 1 January 2000, 12:00 at +05:30,
// 28N40 77E13; seven yogas present.
ChartRecord Example() {
    return testing::Cast(testing::Birth{"Worked Example", 2000, 1, 1, 12, 0, -330, -(77 * 60 + 13), 28 * 60 + 40});
}

std::vector<Primitive> Texts(const RecordingSurface& surface) {
    std::vector<Primitive> texts;
    for (const Primitive& p : surface.Primitives()) {
        if (p.kind == PrimitiveKind::kText) texts.push_back(p);
    }
    return texts;
}

// The first text that starts with `start`, or nullptr.
const Primitive* Starting(const std::vector<Primitive>& texts, const std::string& start) {
    for (const Primitive& p : texts) {
        if (p.text.rfind(start, 0) == 0) return &p;
    }
    return nullptr;
}

// Distance below the top of the page of a text, on either surface.
int Down(const Primitive& p, bool printer) { return printer ? -p.y1 : p.y1; }

// Checks the order and the look of the list: the present yogas bold and
// plain above "Absent", the absent ones grey below it: each with its rule's
// first word after its name when `absentRules`, else named in a grey list.
void CheckList(const RecordingSurface& surface, const ReportDocument& doc, bool printer, bool absentRules) {
    const std::vector<Primitive> texts = Texts(surface);
    const Primitive* absent = Starting(texts, "Absent");
    ASSERT_NE(absent, nullptr);
    EXPECT_EQ(absent->color, kAbsentYogaColor);
    std::string greyBelow;  // the grey texts below "Absent", joined
    for (const Primitive& p : texts) {
        if (p.color == kAbsentYogaColor && Down(p, printer) > Down(*absent, printer)) greyBelow += p.text + " ";
    }
    for (const YogaResult& r : JudgeYogas(doc.chart.positionSeconds)) {
        SCOPED_TRACE(r.row->id);
        if (r.present) {
            const std::string head = std::string(r.row->name) + " \xe2\x80\x94 " + PlanetListText(r.planets);
            const Primitive* p = Starting(texts, head);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->font.weight, kBoldWeight);
            EXPECT_EQ(p->color, blocks::PlainColor(doc));
            EXPECT_LT(Down(*p, printer), Down(*absent, printer));
            const std::string rule = r.row->rule;
            const Primitive* ruleLine = Starting(texts, rule.substr(0, rule.find(' ')));
            ASSERT_NE(ruleLine, nullptr);
            EXPECT_EQ(ruleLine->font.weight, kNormalWeight);
        } else if (absentRules) {
            const Primitive* name = Starting(texts, std::string(r.row->name) + ":");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->color, kAbsentYogaColor);
            EXPECT_GT(Down(*name, printer), Down(*absent, printer));
            // The rule starts on the same line, after the name, in grey.
            bool ruleFollows = false;
            const std::string first = std::string(r.row->rule).substr(0, std::string(r.row->rule).find(' '));
            for (const Primitive& p : texts) {
                ruleFollows = ruleFollows || (p.y1 == name->y1 && p.x1 > name->x1 && p.text.rfind(first, 0) == 0 &&
                                              p.color == kAbsentYogaColor);
            }
            EXPECT_TRUE(ruleFollows);
        } else {
            // The list breaks only at blanks: its lines joined by blanks
            // hold every name whole.
            EXPECT_NE(greyBelow.find(r.row->name), std::string::npos);
        }
    }
}

TEST(YogasPageTest, PresentFirstThenTheAbsentInGreyOnThePage) {
    const ChartRecord chart = Example();
    ReportDocument doc = Document(chart);
    SetMainViewPage(doc, kYogasView);
    RecordingSurface surface;
    DrawMainViewPage(surface, doc);
    EXPECT_NE(surface.FindText("Yogas  Worked Example  (7 of 29 present)"), nullptr);
    // The page has no room for the absent yogas' rules: it names them.
    CheckList(surface, doc, false, false);
    for (const Primitive& p : Texts(surface)) {
        EXPECT_GE(p.x1, 0) << p.text;
        EXPECT_LE(p.x1 + p.width, kMainViewWidth) << p.text;
        EXPECT_GE(p.y1, 0) << p.text;
        EXPECT_LE(p.y1 + p.height, kMainViewHeight) << p.text;
    }
    // The page puts its font and colour back.
    EXPECT_EQ(surface.GetTextColor(), kBlack);
}

TEST(YogasPageTest, FormStaysOnThePaper) {
    const ChartRecord chart = Example();
    const ReportDocument doc = Document(chart);
    RecordingSurface surface(true);
    surface.SetFont(FontSpec{"Tahoma", kPrintFontHeight, kNormalWeight});
    drawPrintForm(surface, doc, kYogasForm, false);
    EXPECT_NE(surface.FindText("Yogas and Doshas"), nullptr);
    CheckList(surface, doc, true, true);
    for (const Primitive& p : Texts(surface)) {
        EXPECT_GE(p.x1, 0) << p.text;
        EXPECT_LE(p.x1 + p.width, kPrintPageWidth) << p.text;
        EXPECT_LE(p.y1, 0) << p.text;
        EXPECT_GE(p.y1 - p.height, -kPrintPageHeight) << p.text;
    }
    EXPECT_EQ(surface.GetFont().height, kPrintFontHeight);
}

// Too little room for the absent yogas' rules: they are named in grey, and
// nothing is drawn below the room.
TEST(YogasPageTest, AbsentYogasNamedWhenTheRulesDoNotFit) {
    const ChartRecord chart = Example();
    const ReportDocument doc = Document(chart);
    RecordingSurface surface;
    const int bottom = DrawYogaBlock(surface, doc, JudgeYogas(chart.positionSeconds), 10, 10, 510, 250, 12);
    EXPECT_LE(bottom, 250);
    const std::vector<Primitive> texts = Texts(surface);
    EXPECT_EQ(Starting(texts, "Kemadruma Yoga:"), nullptr);
    const Primitive* names = Starting(texts, "Ruchaka Yoga, Bhadra Yoga");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->color, kAbsentYogaColor);
    for (const Primitive& p : texts) EXPECT_LE(p.y1 + p.height, 250) << p.text;
}

}  // namespace
}  // namespace vantaro
