#include <gtest/gtest.h>

#include <string>

#include "display/surface/text_faults.h"
#include "display/surface/text_layout.h"

namespace vantaro {
namespace {

// With the fixed metric "AB" in a 12-unit font is a 12 x 12 box.
const PageRect kFrame{0, 0, 100, 100};

RecordingSurface Laid(bool yUp, const std::function<void(DrawingSurface&)>& draw) {
    RecordingSurface surface(yUp);
    surface.SetFont(FontSpec{"Tahoma", 12});
    TextLayoutSurface layout(surface, kFrame, 2);
    draw(layout);
    layout.Finish();
    return surface;
}

void ExpectReadable(const RecordingSurface& s) {
    for (const TextFault& f : FindTextFaults(s.Primitives(), s.YAxisUp(), kFrame, 2)) {
        ADD_FAILURE() << DescribeFault(s.Primitives(), f);
    }
}

TEST(TextLayoutTest, TextThatFitsKeepsItsPlaceAndFont) {
    const RecordingSurface s = Laid(false, [](DrawingSurface& d) {
        d.Line(0, 50, 100, 50);
        d.Text(10, 10, "AB");
        d.Text(40, 10, "AB");
    });
    EXPECT_EQ(s.Trace(),
              "line 0,50 100,50 pen=solid/0/#000000\n"
              "text 10,10 \"AB\" font=Tahoma/12/400 color=#000000 bg=opaque\n"
              "text 40,10 \"AB\" font=Tahoma/12/400 color=#000000 bg=opaque\n");
}

struct MoveCase {
    const char* name;
    bool yUp;
    std::function<void(DrawingSurface&)> draw;
    int x;  // where the last text lands
    int y;
};

class TextLayoutMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(TextLayoutMoves, MovesTheSmallestStepThatFreesIt) {
    const MoveCase& c = GetParam();
    const RecordingSurface s = Laid(c.yUp, c.draw);
    ExpectReadable(s);
    const auto texts = s.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().x1, c.x);
    EXPECT_EQ(texts.back().y1, c.y);
    EXPECT_EQ(texts.back().font.height, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutMoves,
    testing::Values(
        // Past the right edge by 4: slides left to 2 units inside.
        MoveCase{"IntoTheFrame", false, [](DrawingSurface& d) { d.Text(90, 10, "AB"); }, 86, 10},
        // A vertical line through the text: the text slides to the nearer side (6 right, not 10 left).
        MoveCase{"OffALine", false,
                 [](DrawingSurface& d) {
                     d.Line(50, 0, 50, 100);
                     d.Text(46, 10, "AB");
                 },
                 52, 10},
        // The second label drawn on the first: moves just clear of it.
        MoveCase{"OffAnotherText", false,
                 [](DrawingSurface& d) {
                     d.Text(20, 20, "AB");
                     d.Text(22, 20, "AB");
                 },
                 34, 20},
        // A line drawn after the text still counts.
        MoveCase{"LineDrawnLater", false,
                 [](DrawingSurface& d) {
                     d.Text(10, 44, "AB");
                     d.Line(0, 50, 100, 50);
                 },
                 10, 36},
        // The printed page: y up, the text hangs below its corner.
        MoveCase{"YUpOffALine", true,
                 [](DrawingSurface& d) {
                     d.Line(0, -50, 100, -50);
                     d.Text(10, -44, "AB");
                 },
                 10, -36},
        // Inside a cell: the text stays in its area rather than taking the free room above.
        MoveCase{"StaysInItsArea", false,
                 [](DrawingSurface& d) {
                     TextAreaScope cell(d, 0, 40, 100, 70);
                     d.Text(10, 35, "AB");
                 },
                 10, 42}),
    [](const testing::TestParamInfo<MoveCase>& param) { return std::string(param.param.name); });

TEST(TextLayoutTest, ShrinksATextThatHasNoRoomAtItsSize) {
    // A row 13 units high between two lines: 12-unit text needs 16 with its room.
    const RecordingSurface s = Laid(false, [](DrawingSurface& d) {
        d.Line(0, 40, 100, 40);
        d.Line(0, 53, 100, 53);
        TextAreaScope row(d, 0, 40, 100, 53);
        d.Text(10, 41, "AB");
    });
    ExpectReadable(s);
    ASSERT_EQ(s.Texts().size(), 1u);
    EXPECT_LT(s.Texts()[0].font.height, 12);
    EXPECT_GE(s.Texts()[0].font.height, 8);
}

TEST(TextLayoutTest, TheRoomIsTwoPixelsOnTheScreenAndTwoPrinterDotsOnPaper) {
    EXPECT_EQ(LayoutClearance(RecordingSurface(false)), 2);
    EXPECT_EQ(LayoutClearance(RecordingSurface(true)), 5);
}

TEST(TextLayoutTest, NoRoomAtAnySizeLeavesTheTextAsAskedAndRestoresTheSurface) {
    RecordingSurface s;
    s.SetFont(FontSpec{"Arial", 20});
    s.SetTextColor(Rgb{1, 2, 3});
    DrawLaidOut(s, kFrame, [](DrawingSurface& d) {
        d.SetFont(FontSpec{"Tahoma", 12});
        d.SetTextColor(Rgb{200, 0, 0});
        d.SetBackgroundMode(BackgroundMode::kTransparent);
        for (int y = 0; y <= 100; y += 4) d.Line(0, y, 100, y);
        d.Text(10, 10, "AB");
        d.SetFont(FontSpec{"Arial", 20});
        d.SetTextColor(Rgb{1, 2, 3});
        d.SetBackgroundMode(BackgroundMode::kOpaque);
    });
    const auto texts = s.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(FormatPrimitive(texts[0]), "text 10,10 \"AB\" font=Tahoma/12/400 color=#C80000 bg=transparent");
    EXPECT_EQ(s.GetFont(), (FontSpec{"Arial", 20}));
    EXPECT_EQ(s.GetTextColor(), (Rgb{1, 2, 3}));
}

}  // namespace
}  // namespace vantaro
