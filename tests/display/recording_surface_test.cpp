/*
 * Checks the recording drawing surface. Each drawing call is kept as a primitive together with the
 * pen, font, text colour and background mode that were current when it was made. Trace renders the
 * primitives one line each. The tests also pin the surface's starting state, its y-direction flag
 * and its fixed text metric of half the font height per character.
 */
#include <gtest/gtest.h>

#include "display/surface/recording_surface.h"

namespace vantaro {
namespace {

TEST(RecordingSurfaceTest, KeepsPrimitivesWithTheStateTheyWereDrawnIn) {
    RecordingSurface surface;
    // Drawn before any SetPen, so the trace shows the default pen: solid, width 0, black.
    surface.Line(1, 2, 3, 4);
    surface.SetPen(Pen{PenStyle::kDash, 3, Rgb{0, 0, 205}});
    // The rectangle and the ellipse drawn after SetPen carry the dashed width-3 pen, its colour
    // 0,0,205 written in hex as #0000CD.
    surface.Rectangle(20, 20, 340, 340);
    surface.Ellipse(-5, 6, 7, -8);
    surface.SetFont(FontSpec{"Arial", 14, kBoldWeight});
    surface.SetTextColor(Rgb{225, 0, 0});
    surface.SetBackgroundMode(BackgroundMode::kTransparent);
    // Only text primitives record the font, colour and background mode; lines and shapes record
    // the pen alone.
    surface.Text(104, 80, "MaR 12:05");
    EXPECT_EQ(surface.Trace(),
              "line 1,2 3,4 pen=solid/0/#000000\n"
              "rect 20,20 340,340 pen=dash/3/#0000CD\n"
              "ellipse -5,6 7,-8 pen=dash/3/#0000CD\n"
              "text 104,80 \"MaR 12:05\" font=Arial/14/700 color=#E10000 bg=transparent\n");
    ASSERT_NE(surface.FindText("MaR 12:05"), nullptr);
    EXPECT_EQ(surface.Texts().size(), 1u);
}

TEST(RecordingSurfaceTest, FilledRectanglesAndPointsCarryTheirColourNotThePen) {
    RecordingSurface surface(true);
    surface.SetPen(Pen{PenStyle::kDash, 8, Rgb{190, 190, 190}});
    // A filled rectangle and a point record their own colour and no pen, and the pen set above
    // stays the current pen, as the last check shows.
    surface.FillRectangle(2515, -2495, 2525, -2505, Rgb{225, 225, 0});
    surface.Point(32, 52, Rgb{128, 128, 128});
    EXPECT_EQ(surface.Trace(),
              "fill 2515,-2495 2525,-2505 color=#E1E100\n"
              "point 32,52 color=#808080\n");
    EXPECT_EQ(surface.GetPen(), (Pen{PenStyle::kDash, 8, Rgb{190, 190, 190}}));
}

TEST(RecordingSurfaceTest, MeasuresHalfTheFontHeightPerCharacter) {
    RecordingSurface surface;
    // The default 12-unit font gives 6 per character, so three characters measure 18 wide and 12
    // high.
    EXPECT_EQ(surface.MeasureText("MoR").width, 18);
    EXPECT_EQ(surface.MeasureText("MoR").height, 12);
    EXPECT_EQ(surface.MeasureText("\xC2\xB0").width, 6) << "one code point, two bytes";
    surface.SetFont(FontSpec{"Tahoma", 220, kNormalWeight});
    // A 220-unit font gives 110 per character, so two characters measure 220.
    EXPECT_EQ(surface.MeasureText("12").width, 220);
}

TEST(RecordingSurfaceTest, StartsAsADeviceContextDoes) {
    const RecordingSurface screen;
    EXPECT_EQ(screen.GetFont(), (FontSpec{"Tahoma", 12, kNormalWeight}));
    EXPECT_EQ(screen.GetTextColor(), kBlack);
    EXPECT_EQ(screen.GetBackgroundMode(), BackgroundMode::kOpaque);
    EXPECT_EQ(screen.GetPen(), Pen{});
    EXPECT_FALSE(screen.YAxisUp());
    // Constructing with true gives the y-up surface, the one built for printed pictures elsewhere
    // in these tests.
    EXPECT_TRUE(RecordingSurface(true).YAxisUp());
}

}  // namespace
}  // namespace vantaro
