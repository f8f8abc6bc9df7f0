// The help page of the yogas, written from the yoga table: every convention,
// every rule with its id, planets and source, escaped for HTML.

#include "reports/yoga_help.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/yogas.h"

namespace vantaro {
namespace {

TEST(YogaHelpTest, EveryConventionAndEveryRuleWithItsSource) {
    const std::string page = YogaHelpPage();
    for (const YogaConvention& c : YogaConventions()) {
        EXPECT_NE(page.find(HtmlEscaped(c.text)), std::string::npos) << c.title;
    }
    size_t last = 0;
    for (const YogaRow& row : YogaTable()) {
        SCOPED_TRACE(row.id);
        // In the table's order, each row once with its anchor.
        const size_t at = page.find("<a name=\"" + std::string(row.id) + "\"></a>");
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, last);
        last = at;
        const size_t end = page.find("</tr>", at);
        const std::string tableRow = page.substr(at, end - at);
        for (const char* text : {row.name, row.rule, row.planetsListed, row.source}) {
            EXPECT_NE(tableRow.find(HtmlEscaped(text)), std::string::npos) << text;
        }
    }
    for (const YogaChoice& c : YogaChoices()) EXPECT_NE(page.find(HtmlEscaped(c.chosen)), std::string::npos);
    // The Kala Sarpa rule's comparisons are escaped.
    EXPECT_NE(page.find("0\xc2\xb0 &lt; d &lt; 180\xc2\xb0"), std::string::npos);
    EXPECT_EQ(HtmlEscaped("a < b & \"c\" > d"), "a &lt; b &amp; &quot;c&quot; &gt; d");
    for (const char* anchor : {"page", "conventions", "rules", "choices"}) {
        EXPECT_NE(page.find("<a name=\"" + std::string(anchor) + "\"></a>"), std::string::npos) << anchor;
    }
}

}  // namespace
}  // namespace vantaro
