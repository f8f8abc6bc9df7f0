// The seven view modes on the recording surface: what each mode draws where,
// on the screen page and on paper, and one golden trace per mode and medium.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/surface/recording_surface.h"
#include "tests/support/golden.h"
#include "tests/tilvara/chart_fixture.h"
#include "tilvara/prasna_settings.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_export.h"
#include "tilvara/small_view.h"

namespace tilvara {
namespace {

using vantaro::Primitive;
using vantaro::PrimitiveKind;
using vantaro::RecordingSurface;

const LocalClock kNow{1, 15, 2026, 10, 30};

struct Fixture {
    SmallChart chart;
    SmallChart transit;
    SmallViewInput input;

    explicit Fixture(int mode, bool color = false, int style = kSouthIndian) {
        chart = MakeSmallChart(testing::ParisBirth());
        ComputeSmallChart(chart);
        transit = MakePrasnaChart(PrasnaLocation{}, kNow);
        input.chart = &chart;
        input.current = SmallCurrentPeriod(chart.dashas, kNow);
        input.state.mode = mode;
        input.state.lord = 8;
        input.state.chartStyle = style;
        input.state.colorCharts = color;
        input.state.ephemerisStart = {1, 15, 2026};
        input.state.interval = EphemerisInterval::kWeekly;
        input.transit = &transit;
        input.transitAnalysis = SmallTransitAnalyse(chart, transit);
        input.transitAt = kNow;
    }
};

RecordingSurface Draw(const Fixture& f, bool paper) {
    RecordingSurface surface(paper);
    DrawSmallView(surface, f.input);
    return surface;
}

// The right and bottom extent of what was drawn (text by its measured width),
// on the page's own scale, y measured down the page.
struct Extent {
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
};
Extent ExtentOf(const RecordingSurface& s) {
    Extent e;
    const auto add = [&](int x, int y) {
        y = s.YAxisUp() ? -y : y;
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
    };
    for (const Primitive& p : s.Primitives()) {
        add(p.x1, p.y1);
        if (p.kind == PrimitiveKind::kText) {
            const int w = static_cast<int>(p.text.size()) * p.font.height / 2;
            add(p.x1 + w, (s.YAxisUp() ? -1 : 1) * ((s.YAxisUp() ? -p.y1 : p.y1) + p.font.height));
        } else {
            add(p.x2, p.y2);
        }
    }
    return e;
}

// Every mode stays on its page: the screen page of 600 x 400 and the paper
// page inside half-inch margins (a quarter inch at the sides for the modes
// drawn from the screen layout).
TEST(SmallViewTest, EveryModeFitsItsPage) {
    for (int mode = 1; mode <= 7; ++mode) {
        for (int style : {kNorthIndian, kSouthIndian}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " style " + std::to_string(style));
            const Fixture f(mode, true, style);
            const Extent screen = ExtentOf(Draw(f, false));
            EXPECT_GE(screen.left, 0);
            EXPECT_GE(screen.top, 0);
            EXPECT_LE(screen.right, kScreenPageWidth);
            EXPECT_LE(screen.bottom, kScreenPageHeight);
            const Extent paper = ExtentOf(Draw(f, true));
            EXPECT_GE(paper.left, 360);
            EXPECT_GE(paper.top, 720);
            EXPECT_LE(paper.right, kPaperPageWidth - 360);
            EXPECT_LE(paper.bottom, kPaperPageHeight - 720);
        }
    }
}

// Mode 1 on the screen: the Rashi chart at (20, 80) 300 x 300, the Navamsa
// at (350, 180) 238 x 200, content out to x = 588.
TEST(SmallViewTest, ChartModeFramesOnScreen) {
    const RecordingSurface s = Draw(Fixture(kModeChart), false);
    int rashi = 0, navamsa = 0;
    for (const Primitive& p : s.Primitives()) {
        if (p.kind != PrimitiveKind::kRectangle) continue;
        if (p.x1 == 20 && p.y1 == 80 && p.x2 == 320 && p.y2 == 380) ++rashi;
        if (p.x1 == 350 && p.y1 == 180 && p.x2 == 588 && p.y2 == 380) ++navamsa;
    }
    EXPECT_EQ(rashi, 1);
    EXPECT_EQ(navamsa, 1);
    EXPECT_NE(s.FindText("Planetary Info"), nullptr);
    EXPECT_NE(s.FindText("Vimshottari Dashas"), nullptr);
    EXPECT_NE(s.FindText("Jean Dupont Jul 14,1990 "), nullptr);
}

// Mode 1 on paper: a Rashi chart of 7200 x 7200 twips, a Navamsa of 4320,
// upper-case titles and the 58-line bhukti list.
TEST(SmallViewTest, ChartModeOnPaper) {
    const RecordingSurface s = Draw(Fixture(kModeChart), true);
    bool rashi = false, navamsa = false;
    for (const Primitive& p : s.Primitives()) {
        if (p.kind != PrimitiveKind::kRectangle) continue;
        rashi = rashi || (p.x2 - p.x1 == 7200 && p.y1 - p.y2 == 7200);
        navamsa = navamsa || (p.x2 - p.x1 == 4320 && p.y1 - p.y2 == 4320);
    }
    EXPECT_TRUE(rashi);
    EXPECT_TRUE(navamsa);
    EXPECT_NE(s.FindText("PLANETARY INFO"), nullptr);
    EXPECT_NE(s.FindText("NAVAMSA"), nullptr);
    EXPECT_NE(s.FindText("VIMSHOTTARI DASHA"), nullptr);
    const Primitive* first = s.FindText("Sa/Ra");
    ASSERT_NE(first, nullptr);
    int listRows = 0;
    for (const Primitive& p : s.Texts()) {
        if (p.x1 == first->x1 && p.text.size() == 5 && p.text[2] == '/') ++listRows;
    }
    EXPECT_EQ(listRows, 58);
    for (const Primitive& p : s.Texts()) EXPECT_EQ(p.font.face, "Arial");
}

// Titles of the modes: mixed case on the screen, upper case on paper.
TEST(SmallViewTest, TitlesOnScreenAndPaper) {
    struct Case {
        int mode;
        const char* screen;
        const char* paper;
    } cases[] = {
        {kModeMahaBhukti, "Vimshottari Dashas for: Jean Dupont", "VIMSHOTTARI DASHAS FOR: Jean Dupont"},
        {kModeDivisional, "Divisional Charts for: Jean Dupont", "DIVISIONAL CHARTS Jean Dupont"},
        {kModeAnalysis, "System's Approach Analysis for Jean Dupont", "SYSTEM'S APPROACH ANALYSIS Jean Dupont"},
        {kModePratyantar, "Mercury Pratyantar Dashas for: Jean Dupont", "MERCURY PRATYANTAR DASHAS FOR: Jean Dupont"},
        {kModeTransits, "Current Transits for Jean Dupont", "CURRENT TRANSITS FOR: Jean Dupont"},
        {kModeEphemeris, "Ephemeris for Paris, France   ", "EPHEMERIS FOR Paris, France   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const Fixture f(c.mode);
        EXPECT_NE(Draw(f, false).FindText(c.screen), nullptr);
        EXPECT_NE(Draw(f, true).FindText(c.paper), nullptr);
    }
}

// Colour charts: bodies in their status colours, the Ascendant black; off,
// everything black.
TEST(SmallViewTest, ColourCharts) {
    const Fixture on(kModeChart, true);
    const RecordingSurface s = Draw(on, false);
    const std::vector<Primitive> texts = s.Texts();
    for (int body : {kSun, kMars, kSaturn, kRahu}) {
        const Primitive* label = nullptr;
        for (const Primitive& p : texts) {
            if (p.text.rfind(std::string(body == kSun      ? "SU"
                                         : body == kMars   ? "MA"
                                         : body == kSaturn ? "SA"
                                                           : "RA"),
                             0) == 0 &&
                p.text.size() > 3) {
                label = &p;
                break;
            }
        }
        ASSERT_NE(label, nullptr) << body;
        EXPECT_TRUE(label->color == StatusColor(on.chart.analysis.status[static_cast<size_t>(body)])) << body;
    }
    const Primitive* asc = nullptr;
    for (const Primitive& p : texts) {
        if (p.text.rfind("AS ", 0) == 0) asc = &p;
    }
    ASSERT_NE(asc, nullptr);
    EXPECT_TRUE(asc->color == vantaro::kBlack);
    EXPECT_TRUE(StatusColor(kStatusFunctionalMalefic) == (vantaro::Rgb{225, 0, 0}));

    for (const Primitive& p : Draw(Fixture(kModeChart, false), false).Texts()) {
        EXPECT_TRUE(p.color == vantaro::kBlack || p.color == (vantaro::Rgb{128, 128, 128})) << p.text;
    }
}

// Mode 4: a heading, column heads and 24 rows; mode 6: nine blocks of the
// chosen mahadasha.
TEST(SmallViewTest, EphemerisAndPratyantarRows) {
    const RecordingSurface eph = Draw(Fixture(kModeEphemeris), false);
    EXPECT_NE(eph.FindText("Date"), nullptr);
    EXPECT_NE(eph.FindText("Rahu"), nullptr);
    EXPECT_NE(eph.FindText("Jan 15,2026: "), nullptr);
    EXPECT_NE(eph.FindText("Jun 25,2026: "), nullptr) << "the 24th weekly row";
    EXPECT_EQ(eph.FindText("Jul  2,2026: "), nullptr);

    const RecordingSurface p = Draw(Fixture(kModePratyantar), false);
    int headings = 0;
    for (const Primitive& t : p.Texts()) headings += t.text.rfind("Mercury/", 0) == 0 ? 1 : 0;
    EXPECT_EQ(headings, 9);
}

// The drawing leaves the surface's font, colour, pen and background as it
// found them.
TEST(SmallViewTest, RestoresTheSurface) {
    RecordingSurface s;
    const vantaro::FontSpec font = s.GetFont();
    DrawSmallView(s, Fixture(kModeAnalysis, true).input);
    EXPECT_TRUE(s.GetFont() == font);
    EXPECT_TRUE(s.GetTextColor() == vantaro::kBlack);
    EXPECT_EQ(s.GetBackgroundMode(), vantaro::BackgroundMode::kOpaque);
    for (const Primitive& p : s.Texts()) EXPECT_EQ(p.background, vantaro::BackgroundMode::kTransparent);
}

// One golden trace per mode on the screen and on paper (North Indian for
// the chart modes on paper, South Indian on the screen; colour on).
TEST(SmallViewTest, GoldenTraces) {
    for (int mode = 1; mode <= 7; ++mode) {
        for (bool paper : {false, true}) {
            const Fixture f(mode, true, paper ? kNorthIndian : kSouthIndian);
            const std::string name = "mode" + std::to_string(mode) + (paper ? "_paper" : "_screen") + ".trace";
            SCOPED_TRACE(name);
            vantaro::testing::ExpectGoldenFile(testing::DataDir() / "views" / name, Draw(f, paper).Trace());
        }
    }
}

}  // namespace
}  // namespace tilvara
