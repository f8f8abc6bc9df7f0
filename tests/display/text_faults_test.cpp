/*
 * Checks FindTextFaults, which scans recorded primitives for texts that come within the clearance
 * of the frame's edge, of another text or of a visibly drawn line, and reports each as a fault of
 * one kind. Each parameterised case draws on a fresh recording surface with a 12-unit font, so
 * "AB" is a 12 x 12 box. The kinds found are compared against a 0..100 frame with a clearance of
 * 2. The last test swaps in its own measurer and checks the box recorded with the text and the
 * wording DescribeFault gives a fault.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/surface/text_faults.h"

namespace vantaro {
namespace {

// "AB" in a 12-unit font measures 12 x 12 with the fixed metric.
struct FaultCase {
    const char* name;
    bool yAxisUp;
    // Receives the fresh surface by reference and draws the case's primitives on it before the
    // check runs.
    std::function<void(RecordingSurface&)> draw;
    std::vector<TextFaultKind> expected;
};

class TextFaultsTest : public testing::TestWithParam<FaultCase> {};

TEST_P(TextFaultsTest, FindsCutCollidingAndCrossedTexts) {
    const FaultCase& c = GetParam();
    RecordingSurface surface(c.yAxisUp);
    // Set before drawing, so every "AB" the case draws measures 12 x 12 with the fixed metric.
    surface.SetFont(FontSpec{"Tahoma", 12});
    c.draw(surface);
    std::vector<TextFaultKind> kinds;
    // Faults are found from the primitives alone, with the y direction passed again, the frame 0,0
    // to 100,100 and a clearance of 2 units.
    for (const TextFault& f : FindTextFaults(surface.Primitives(), c.yAxisUp, PageRect{0, 0, 100, 100}, 2)) {
        kinds.push_back(f.kind);
    }
    EXPECT_EQ(kinds, c.expected);
}

using K = TextFaultKind;
// Each case runs as its own test, named by its name field through the lambda at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFaultsTest,
    testing::Values(
        FaultCase{"Clear",
                  false,
                  [](RecordingSurface& s) {
                      // The boxes span 10..22 and 30..42 across, and the line stands at x=50; all
                      // are at least 2 units apart and inside the frame.
                      s.Text(10, 10, "AB");
                      s.Text(30, 10, "AB");
                      s.Line(50, 0, 50, 100);
                  },
                  {}},
        FaultCase{"TooNearTheEdge", false, [](RecordingSurface& s) { s.Text(87, 10, "AB"); }, {K::kOutsideFrame}},
        FaultCase{"PastTheBottom", false, [](RecordingSurface& s) { s.Text(10, 95, "AB"); }, {K::kOutsideFrame}},
        FaultCase{"OnTopOfAnother",
                  false,
                  [](RecordingSurface& s) {
                      s.Text(10, 10, "AB");
                      // Its box of 20..32 by 15..27 overlaps the first box's 10..22 by 10..22.
                      s.Text(20, 15, "AB");
                  },
                  {K::kOverlap}},
        FaultCase{"TouchingAnother",
                  false,
                  [](RecordingSurface& s) {
                      s.Text(10, 10, "AB");
                      // A gap of 1 unit, from 22 to 23, is below the clearance of 2, so touching
                      // counts as an overlap.
                      s.Text(23, 10, "AB");
                  },
                  {K::kOverlap}},
        FaultCase{"OnlySpacesDrawNothing",
                  false,
                  [](RecordingSurface& s) {
                      s.Text(10, 10, "AB");
                      // Text made only of spaces at the very same corner raises no overlap.
                      s.Text(10, 10, "  ");
                  },
                  {}},
        FaultCase{"DiagonalThroughText",
                  false,
                  [](RecordingSurface& s) {
                      s.Text(40, 40, "AB");
                      // The diagonal y = x passes through the box 40..52 by 40..52.
                      s.Line(0, 0, 100, 100);
                  },
                  {K::kCrossedByLine}},
        FaultCase{"DiagonalPastTheCorner",
                  false,
                  [](RecordingSurface& s) {
                      s.Text(40, 10, "AB");
                      // Across x 40..52 the diagonal lies at y 40..52, well below this box's
                      // 10..22, so nothing is crossed.
                      s.Line(0, 0, 100, 100);
                  },
                  {}},
        FaultCase{"RectangleSideThroughText",
                  false,
                  [](RecordingSurface& s) {
                      s.Text(10, 10, "AB");
                      // The rectangle's top side at y=15 runs through the text's rows 10..22.
                      s.Rectangle(5, 15, 60, 60);
                  },
                  {K::kCrossedByLine}},
        FaultCase{"TextInsideRectangle",
                  false,
                  [](RecordingSurface& s) {
                      s.Text(10, 10, "AB");
                      // Sides at 5 and 60 leave 5 units to the text's box, more than the
                      // clearance, so a text enclosed by a shape is not crossed.
                      s.Rectangle(5, 5, 60, 60);
                  },
                  {}},
        FaultCase{"EllipseThroughText",
                  false,
                  [](RecordingSurface& s) {
                      s.Text(45, 5, "AB");
                      // The ellipse's top near x=50 lies at y=10, inside the box 45..57 by 5..17.
                      s.Ellipse(10, 10, 90, 90);
                  },
                  {K::kCrossedByLine}},
        FaultCase{"InvisiblePenIgnored",
                  false,
                  [](RecordingSurface& s) {
                      s.Text(40, 40, "AB");
                      // A pen of style none draws nothing, so the line that follows is not checked
                      // against the text.
                      s.SetPen(Pen{PenStyle::kNone, 0, kBlack});
                      s.Line(0, 0, 100, 100);
                  },
                  {}},
        // On the printed page y grows up: the text at y=-10 covers 10..22 down the page.
        FaultCase{"YUpInside",
                  true,
                  [](RecordingSurface& s) {
                      s.Text(10, -10, "AB");
                      // y=-30 lies 30 down the page, clear of the text's 10..22.
                      s.Line(0, -30, 100, -30);
                  },
                  {}},
        FaultCase{"YUpCrossed",
                  true,
                  [](RecordingSurface& s) {
                      s.Text(10, -10, "AB");
                      // y=-20 lies 20 down the page, inside the text's 10..22.
                      s.Line(0, -20, 100, -20);
                  },
                  {K::kCrossedByLine}},
        FaultCase{"YUpAbovePage", true, [](RecordingSurface& s) { s.Text(10, 5, "AB"); }, {K::kOutsideFrame}}),
    [](const testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

TEST(TextFaultsTest, RecordsTheMeasuredBoxAndNamesTheFault) {
    RecordingSurface surface;
    surface.SetMeasurer([](const FontSpec& font, std::string_view text) {
        // The width is the byte count times the font height and the height is the font height plus
        // 3: "Me 16" in a 10-unit font gives 5 x 10 = 50 by 13.
        return TextExtent{static_cast<int>(text.size()) * font.height, font.height + 3};
    });
    surface.SetFont(FontSpec{"Arial", 10});
    surface.Text(5, 6, "Me 16");
    // The vertical line at x=20 runs through the text's box, which spans 5..55 across and 6..19
    // down.
    surface.Line(20, 0, 20, 50);
    ASSERT_EQ(surface.Texts().size(), 1u);
    // The text primitive keeps the box measured when it was drawn, not one measured again later.
    EXPECT_EQ(surface.Texts()[0].width, 50);
    EXPECT_EQ(surface.Texts()[0].height, 13);
    // The 200 x 200 frame leaves the text well inside, so the line is the only fault.
    const auto faults = FindTextFaults(surface.Primitives(), false, PageRect{0, 0, 200, 200}, 2);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(DescribeFault(surface.Primitives(), faults[0]),
              "crossed \"Me 16\" at 5,6 size 50x13 by line 20,0 20,50 pen=solid/0/#000000");
}

}  // namespace
}  // namespace vantaro
