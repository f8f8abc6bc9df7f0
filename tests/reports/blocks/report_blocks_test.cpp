// The drawing blocks on the recording surface: what each writes where, in
// which colour, and the y it hands back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/systems_approach.h"
#include "engine/ayanamsha_catalogue.h"
#include "engine/chart_engine.h"
#include "reports/blocks/report_blocks.h"
#include "tests/reports/blocks/block_fixtures.h"

namespace vantaro {
namespace {

using testing::ArcMinutes;
using testing::CountTexts;
using testing::Document;
using testing::HandChart;
using testing::TextsAt;

// --- Heading ---------------------------------------------------------------

TEST(HeadingBlockTest, FiveLinesAndTheYOfASixth) {
    ChartRecord chart = HandChart({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    chart.zoneOffset = -330;
    chart.zoneName = "IST";
    chart.longitude = -4633;
    chart.latitude = -2000;
    chart.currentMahaLord = 1;
    chart.currentAntarLord = 2;
    chart.currentPratyantarLord = 8;
    chart.speeds[0] = -85383;  // the negated ayanamsha, arc-seconds: 23:42
    RecordingSurface surface;
    EXPECT_EQ(DrawHeading(surface, Document(chart), 20, 12), 12 + 5 * 12);
    ASSERT_EQ(surface.Texts().size(), 5u);
    EXPECT_NE(surface.Texts()[1].text.find(" Zone: -05:30 IST  Internet: 0 beats"), std::string::npos);
    EXPECT_EQ(surface.Texts()[3].text, "Longitude: 77E13  Latitude: 33S20  CurPer: Ve/Su/Me");
    EXPECT_EQ(surface.Texts()[4].text, "Lahiri Ayanamsha: 23:43  365.25 Day Year   True Node");
}

TEST(HeadingBlockTest, AWestZoneHasTwoBlanksInsteadOfTheSign) {
    ChartRecord chart = HandChart({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    chart.zoneOffset = 300;
    RecordingSurface surface;
    DrawHeading(surface, Document(chart), 0, 0);
    EXPECT_NE(surface.Texts()[1].text.find(" Zone:  05:00 "), std::string::npos);
}

// --- Positions tables --------------------------------------------------------

struct SpeedCase {
    const char* name;
    int speed;  // arc-seconds per day
    const char* label;
    const char* degrees;
    const char* minutes;
    const char* seconds;
};

class TransitSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(TransitSpeedTest, SpeedColumnsOfMars) {
    const SpeedCase& c = GetParam();
    ChartRecord chart = HandChart({0, 100, 200, ArcMinutes(5, 12, 7), 400, 500, 600, 700, 800, 900});
    chart.transitSpeeds[3] = c.speed;
    RecordingSurface surface;
    const int x = 360;
    const int y = 100;
    EXPECT_EQ(DrawTransitPositions(surface, Document(chart), x, y, false), y + 10 * 12 + 6);
    // Mars is the third row: below the title line, r + r/4, then two rows.
    const int row = y + 12 + 3 + 2 * 12;
    EXPECT_EQ(TextsAt(surface, x, row), std::vector<std::string>{c.label});
    // The rows' font is 11, a unit below the 12 between rows, and in the
    // fixed metric a character of it is 5.5 wide.  Each column after the
    // degree (sign 40, minute 54, speed 76, its minutes 96 and seconds 112)
    // moves right only when the widest text of the column before it ("29°",
    // a sign, "59'", "-29°", "59'") and a gap (half a blank, at least 3)
    // would reach into it: to 43, 57, 76, 101 and 120.
    EXPECT_EQ(TextsAt(surface, x + 76, row), std::vector<std::string>{c.degrees});
    EXPECT_EQ(TextsAt(surface, x + 101, row), std::vector<std::string>{c.minutes});
    EXPECT_EQ(TextsAt(surface, x + 120, row), std::vector<std::string>{c.seconds});
    EXPECT_EQ(TextsAt(surface, x + 24, row), std::vector<std::string>{"12°"});
    EXPECT_EQ(TextsAt(surface, x + 43, row), std::vector<std::string>{"Vi"});
    EXPECT_EQ(TextsAt(surface, x + 57, row), std::vector<std::string>{"07'"});
    EXPECT_EQ(surface.FindText("07'")->font.height, 11);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TransitSpeedTest,
                         ::testing::Values(SpeedCase{"RetrogradeOneAndAHalfDegrees", -5400, "MaR", "- 1°", "30'",
                                                     "00\""},
                                           SpeedCase{"RetrogradeBelowADegree", -17, "MaR", "- 0°", "00'", "17\""},
                                           SpeedCase{"Stationary", 0, "Ma", "  0°", "00'", "00\""},
                                           SpeedCase{"DirectThirteenDegrees", 47435, "Ma", " 13°", "10'", "35\""}),
                         [](const ::testing::TestParamInfo<SpeedCase>& row) { return std::string(row.param.name); });

TEST(PositionsBlockTest, CompactTableIsTwelveShorterRowsHigh) {
    const ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    RecordingSurface surface;
    // r = h - 2u = 10; the frame reaches 12 r below y.
    EXPECT_EQ(DrawPositions(surface, Document(chart), 360, 150, true), 150 + 120);
    EXPECT_EQ(surface.FindText("Day: Saturday   Below"), nullptr);
    ASSERT_NE(surface.FindText("Rashi Chart"), nullptr);
    EXPECT_EQ(surface.FindText("Rashi Chart")->y1, 150 - 10 / 4);
}

TEST(PositionsBlockTest, FullTableEndsWithThePanchangaLines) {
    ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    chart.sunrise = -1;
    chart.tithi = 14;
    RecordingSurface surface;
    EXPECT_EQ(DrawPositions(surface, Document(chart), 360, 32, false), 32 + 16 * 12);
    ASSERT_NE(surface.FindText("Tithi: Purnima "), nullptr);
    const Primitive* day = nullptr;
    for (const Primitive& p : surface.Primitives()) {
        if (p.kind == PrimitiveKind::kText && p.text.rfind("Day: ", 0) == 0) day = &p;
    }
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->text.substr(day->text.size() - 8), "   Below");
    EXPECT_EQ(surface.FindText("Tithi: Purnima ")->y1, day->y1 + 12);
}

TEST(PositionsBlockTest, ColourFlagColoursOnlyTheBodyLabels) {
    ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    chart.saStatus = {0, 2, 1, 3, 4, 2, 1, 3, 3, 1};
    for (const bool flag : {false, true}) {
        ReportDocument doc = Document(chart);
        doc.display.colorCharts = flag;
        RecordingSurface surface;
        DrawPositions(surface, doc, 0, 20, true);
        const Primitive* sun = surface.FindText("Su");
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(sun->color, flag ? doc.display.colors[2] : kBlack) << "flag " << flag;
        for (const Primitive& p : surface.Texts()) {
            if (p.x1 != 0) {
                EXPECT_EQ(p.color, kBlack) << p.text;
            }
        }
        EXPECT_EQ(surface.GetTextColor(), kBlack);
    }
}

TEST(PositionsBlockTest, PrinterPageDrawsAtNegatedY) {
    const ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    RecordingSurface surface(true);
    surface.SetFont(FontSpec{"Tahoma", 220, kNormalWeight});
    EXPECT_EQ(DrawPositions(surface, Document(chart), 7920, 1040, false), 1040 + 16 * 220);
    ASSERT_NE(surface.FindText("Rashi Chart"), nullptr);
    EXPECT_EQ(surface.FindText("Rashi Chart")->y1, -(1040 - 220 / 4));
    EXPECT_EQ(surface.FindText("As")->x1, 7920);
    EXPECT_EQ(surface.FindText("As")->y1, -(1040 + 220 + 55));
}

// --- SA grid and SA lines ----------------------------------------------------------

struct SaCellCase {
    const char* name;
    int row;
    int value;
    const char* text;  // what the cell of Mars shows
};

class SaGridCellTest : public ::testing::TestWithParam<SaCellCase> {};

TEST_P(SaGridCellTest, CellOfMars) {
    const SaCellCase& c = GetParam();
    ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    chart.saRecord[static_cast<size_t>(c.row)][2] = static_cast<int8_t>(c.value);
    RecordingSurface surface;
    const int x = 20;
    const int y = 20;
    EXPECT_EQ(DrawSaGrid(surface, Document(chart), x, y, chart.saStatus, chart.saRecord), y + 11 * 12);
    // The fixed metric's ink is a text's whole cell: the grid's texts take a
    // font of 8, 2 clear of the lines of a 12 row, and stand 2 below its line.
    EXPECT_EQ(TextsAt(surface, x + 100 + 2 * 24, y + 12 * (c.row + 1) + 2), std::vector<std::string>{c.text});
    EXPECT_EQ(surface.FindText("Combust")->font.height, 8);
    EXPECT_EQ(surface.GetFont().height, 12);
    EXPECT_EQ(CountTexts(surface, "X"), std::string(c.text) == "X" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, SaGridCellTest,
                         ::testing::Values(SaCellCase{"CombustPercent", kSaCombust, 45, "45"},
                                           SaCellCase{"MaleficHouse", kSaMaleficHouse, 1, "X"},
                                           SaCellCase{"MaleficHouseInOwnMooltrikonaIsBlank", kSaMaleficHouse, 2, " "},
                                           SaCellCase{"Debilitated", kSaDebilitated, 1, "X"},
                                           SaCellCase{"InfancyPercent", kSaInfancy, 12, "12"},
                                           SaCellCase{"OldAgePercent", kSaOldAge, 90, "90"},
                                           SaCellCase{"ConjunctByFm", kSaConjAspByFm, 21, "X"},
                                           SaCellCase{"AfflictedHouseMep", kSaAfflictedMep, 5, "H"},
                                           SaCellCase{"AfflictedMoolMep", kSaAfflictedMep, 7, "M"},
                                           SaCellCase{"AfflictedBothMeps", kSaAfflictedMep, 9, "HM"},
                                           SaCellCase{"AfflictionOutOfRangeIsBlank", kSaAfflictedMep, 3, " "}),
                         [](const ::testing::TestParamInfo<SaCellCase>& row) { return std::string(row.param.name); });

// Aries rising: the Sun (Leo, 5th), the Moon (Taurus, 2nd) and Jupiter are
// functional benefics; Mercury (Virgo, 6th) and the nodes are functional
// malefics.
ChartRecord SaLinesChart() {
    ChartRecord chart = HandChart({ArcMinutes(0, 5, 0), ArcMinutes(4, 10, 0), ArcMinutes(1, 3, 0), ArcMinutes(9, 1, 0),
                                   ArcMinutes(2, 20, 0), ArcMinutes(5, 3, 45), ArcMinutes(6, 7, 0),
                                   ArcMinutes(10, 8, 0), ArcMinutes(4, 10, 30), ArcMinutes(10, 12, 30)});
    // Rahu conjoins the Sun within 30'; Ketu opposes it 2 degrees past exact.
    chart.aspectMatrix[8][1] = 0;
    chart.aspectMatrix[9][1] = 182;
    chart.saRecord[kSaConjAspByFm][0] = 21;
    // Jupiter's 5th-house aspect on the Moon, 45' from exact.
    chart.aspectMatrix[5][2] = 120;
    // Mars in a malefic house but in its own mooltrikona sign; Saturn badly placed.
    chart.saRecord[kSaMaleficHouse][2] = 2;
    chart.saRecord[kSaMaleficHouse][6] = 1;
    chart.saRecord[kSaAfflictedMep][0] = 5;
    return chart;
}

TEST(SaLinesBlockTest, PlacementTwoIsWrittenAsGood) {
    const ChartRecord chart = SaLinesChart();
    RecordingSurface surface;
    DrawSaLines(surface, Document(chart), 20, 160, chart.saStatus, chart.saRecord, chart.houseAfflictions,
                chart.aspectMatrix, chart.positions);
    const Primitive* mars = surface.FindText("Mars");
    ASSERT_NE(mars, nullptr);
    EXPECT_EQ(TextsAt(surface, 20 + 52, mars->y1), std::vector<std::string>{"Good Placement, "});
    const Primitive* saturn = surface.FindText("Saturn");
    ASSERT_NE(saturn, nullptr);
    EXPECT_EQ(TextsAt(surface, 20 + 52, saturn->y1), std::vector<std::string>{"Bad Placement, "});
}

TEST(SaLinesBlockTest, ClosenessPercentsOfMaleficsAndBenefics) {
    const ChartRecord chart = SaLinesChart();
    RecordingSurface surface;
    const int end = DrawSaLines(surface, Document(chart), 20, 160, chart.saStatus, chart.saRecord,
                                chart.houseAfflictions, chart.aspectMatrix, chart.positions);
    // Ketu 2 degrees from the exact opposition is left out of the FM list.
    EXPECT_NE(surface.FindText("Conjunct or Aspected by FM: Ra 90%, Afflicted House MEP"), nullptr);
    EXPECT_NE(surface.FindText("Conjunct or Aspected by FB: Ju 85%, "), nullptr);
    // Nine first lines, the Sun's second line, the Moon's benefic line.
    EXPECT_EQ(end, 160 + 11 * 12);
}

// The texts drawn at x, top to bottom, joined.
std::string TextsJoinedAt(const RecordingSurface& surface, int x) {
    std::string joined;
    for (const Primitive& p : surface.Texts()) joined += p.x1 == x ? p.text : "";
    return joined;
}

TEST(SaLinesBlockTest, LongSentencesWrapAfterAnItemBeforeTheRightEdge) {
    const ChartRecord chart = SaLinesChart();
    RecordingSurface open;
    const int openEnd = DrawSaLines(open, Document(chart), 20, 160, chart.saStatus, chart.saRecord,
                                    chart.houseAfflictions, chart.aspectMatrix, chart.positions);
    // 200 units hold 33 characters of the fixed metric: the FM and FB
    // sentences break after their title or one of their items.
    constexpr int kRight = 72 + 200;
    RecordingSurface wrapped;
    const int end = DrawSaLines(wrapped, Document(chart), 20, 160, chart.saStatus, chart.saRecord,
                                chart.houseAfflictions, chart.aspectMatrix, chart.positions, SaLinesRoom{kRight, 0});
    EXPECT_GT(end, openEnd);
    for (const Primitive& p : wrapped.Texts()) {
        if (p.x1 != 72) continue;
        EXPECT_LE(p.x1 + p.width, kRight) << p.text;
        const std::string tail = p.text.size() >= 2 ? p.text.substr(p.text.size() - 2) : "";
        EXPECT_TRUE(tail == ", " || tail == ": " || p.text == "Ra 90%, Afflicted House MEP" || p.text.back() == ',')
            << p.text;
    }
    // Nothing lost, nothing repeated: the lines read as the open ones.
    EXPECT_EQ(TextsJoinedAt(wrapped, 72), TextsJoinedAt(open, 72));
    EXPECT_EQ(CountTexts(wrapped, "Mars"), 1);
}

TEST(SaLinesBlockTest, LinesThatWouldPassTheBottomTakeASmallerFont) {
    const ChartRecord chart = SaLinesChart();
    // Eleven lines of 12 would end at 292; 100 units leave room for lines of 9.
    RecordingSurface surface;
    const int end = DrawSaLines(surface, Document(chart), 20, 160, chart.saStatus, chart.saRecord,
                                chart.houseAfflictions, chart.aspectMatrix, chart.positions, SaLinesRoom{0, 260});
    EXPECT_EQ(end, 160 + 11 * 9);
    // Lines 9 apart, in a font a unit smaller.
    EXPECT_EQ(surface.FindText("Mars")->font.height, 8);
    EXPECT_EQ(surface.GetFont().height, 12);
    // Never below two thirds of the font: then the lines run on.
    RecordingSurface tight;
    EXPECT_EQ(DrawSaLines(tight, Document(chart), 20, 160, chart.saStatus, chart.saRecord, chart.houseAfflictions,
                          chart.aspectMatrix, chart.positions, SaLinesRoom{0, 170}),
              160 + 11 * 8);
}

// --- Aspect grids --------------------------------------------------------------

TEST(AspectGridTest, CellsHeadsAndColoursOfRowsAndColumns) {
    ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    chart.transitToNatalAspects[5][1] = 182;  // transit Jupiter opposing natal Sun, 2 degrees
    BodyArray rows{};
    BodyArray columns{};
    rows[5] = 2;
    columns[1] = 3;
    ReportDocument doc = Document(chart);
    doc.display.colorCharts = true;
    RecordingSurface surface;
    const int bottom = DrawAspectGrid(surface, doc, chart.transitToNatalAspects, 20, 104, true, rows, columns);
    EXPECT_EQ(bottom, 104 + 10 * 12 + 1);
    // Texts stand 2 below their row's line in a font of 8 (the fixed metric's
    // ink is the whole cell, kept 2 clear of the lines of a 12 row).
    EXPECT_EQ(TextsAt(surface, 20 + 28 + 24 - 3, 104 + 5 * 12 + 2), std::vector<std::string>{"7:2"});
    EXPECT_EQ(surface.FindText("7:2")->font.height, 8);
    const Primitive* ju = nullptr;
    const Primitive* su = nullptr;
    for (const Primitive& p : surface.Primitives()) {
        if (p.kind != PrimitiveKind::kText) continue;
        if (p.text == "Ju" && p.x1 == 21) ju = &p;
        if (p.text == "Su" && p.y1 == 104 + 2) su = &p;
    }
    ASSERT_NE(ju, nullptr);
    ASSERT_NE(su, nullptr);
    EXPECT_EQ(ju->color, doc.display.colors[2]);
    EXPECT_EQ(su->color, doc.display.colors[3]);
    EXPECT_EQ(surface.FindText("7:2")->color, kBlack);
}

TEST(AspectGridTest, MepCellsAreCentredInTheirColumns) {
    ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    chart.houseAspects[0][6] = 181;  // the Sun on the 7th house MEP
    RecordingSurface surface;
    DrawHouseAspectGrid(surface, Document(chart), chart.houseAspects, 20, 0, false, chart.saStatus);
    const Primitive* cell = surface.FindText("7:1");
    ASSERT_NE(cell, nullptr);
    const int head = 20 + 24 + 6 * 24;
    EXPECT_EQ(cell->x1, (head - 3 + head + 24) / 2 - 6);  // "7:1" is 12 units wide in the grid's font of 8
    EXPECT_EQ(cell->y1, 12 + 2);
    EXPECT_NE(surface.FindText(" 7"), nullptr);
}

// --- Transit influences ----------------------------------------------------------

TEST(TransitInfluenceBlockTest, NoFaceGivesNoSigEventsOnScreenAndNoSignificantEventsOnPaper) {
    const ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    {
        RecordingSurface surface;
        const ReportDocument doc = Document(chart);
        const int bottom = DrawTransitInfluences(surface, doc, 20, 16);
        const Primitive* average = surface.FindText("No Sig Events");
        ASSERT_NE(average, nullptr);
        EXPECT_EQ(average->x1, 520 - surface.MeasureText("Average: LLLLLLL").width);
        EXPECT_EQ(average->y1, 2);
        EXPECT_EQ(surface.FindText("No Significant Events"), nullptr);
        // Three titles, 27 rows and two half-line gaps: the last row 30 lines
        // down, and 3u between each title's underline and its rows.
        EXPECT_EQ(bottom, 16 + 30 * 12 + 3 * 3 + 12);
    }
    {
        RecordingSurface surface(true);
        surface.SetFont(FontSpec{"Tahoma", 220, kNormalWeight});
        const int bottom = DrawTransitInfluences(surface, Document(chart), 720, 2400);
        const Primitive* average = surface.FindText("No Significant Events");
        ASSERT_NE(average, nullptr);
        EXPECT_EQ(average->x1, 720);
        const int last = 2400 + 30 * 220 + 3 * 55;  // 3u = 55 twips below each underline
        EXPECT_EQ(average->y1, -(last + 330));
        EXPECT_EQ(bottom, last + 330 + 220);
        EXPECT_EQ(surface.FindText("No Sig Events"), nullptr);
    }
}

TEST(TransitInfluenceBlockTest, EntryPiecesFollowEachOtherWithTheFaceInWingDings) {
    ChartRecord chart = HandChart({0, ArcMinutes(3, 10, 0), 200, 300, 400, ArcMinutes(3, 10, 30), 600, 700, 800, 900});
    chart.transitPositions[5] = ArcMinutes(3, 10, 30);
    chart.transitToNatalAspects[5][1] = 0;  // transit Jupiter on the natal Sun
    chart.transitSaStatus[5] = kStatusStrong;
    chart.saStatus[1] = kStatusStrong;
    RecordingSurface surface;
    DrawTransitInfluences(surface, Document(chart), 20, 16);
    const Primitive* label = surface.FindText("Su ");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, 20 + 52);
    const Primitive* percent = surface.FindText("90%");
    ASSERT_NE(percent, nullptr);
    // The rows' font is 11 (a unit below the 12 between rows): "Su " is 16 wide.
    EXPECT_EQ(percent->x1, label->x1 + 16);
    const Primitive* face = nullptr;
    for (const Primitive& p : surface.Primitives()) {
        if (p.kind == PrimitiveKind::kText && p.font.face == "WingDings" && p.y1 == label->y1) face = &p;
    }
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text, "J");
    // A face keeps a third of a blank (2 here) from the percent and the comma.
    EXPECT_EQ(face->x1, percent->x1 + 16 + 2);
    EXPECT_EQ(testing::TextsAt(surface, face->x1 + face->width + 2, label->y1), std::vector<std::string>{", "});
    const Primitive* average = surface.FindText("Average: ");
    ASSERT_NE(average, nullptr);
    EXPECT_EQ(average->y1, 2);
    EXPECT_EQ(surface.GetFont().face, "Tahoma");
}

TEST(TransitInfluenceBlockTest, RowsThatWouldPassTheBottomTakeASmallerFont) {
    const ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    // Thirty lines of 12 and the gaps end at 394; 360 leaves room for lines of 10.
    RecordingSurface surface;
    const int bottom = DrawTransitInfluences(surface, Document(chart), 20, 16, nullptr, 360);
    EXPECT_LE(bottom, 360 + 12);
    int lowest = 0;
    for (const Primitive& p : surface.Texts()) {
        if (p.y1 > 2) lowest = std::max(lowest, p.y1 + p.height);
    }
    EXPECT_LE(lowest, 360);
    EXPECT_NE(surface.FindText("Ketu"), nullptr);
    EXPECT_LT(surface.FindText("Ketu")->font.height, 12);
    EXPECT_EQ(surface.GetFont().height, 12);
}

TEST(TransitInfluenceBlockTest, RowsBreakBeforeTheTablesBesideThem) {
    ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    for (int k = 0; k < 12; ++k) chart.transitToNatalHouseAspects[0][static_cast<size_t>(k)] = 0;
    const TextObstacle tables{200, 0, 400};
    RecordingSurface surface;
    const int bottom = DrawTransitInfluences(surface, Document(chart), 20, 16, &tables);
    for (const Primitive& p : surface.Texts()) {
        if (p.x1 >= 20 + 52 && p.y1 > 2) {
            EXPECT_LE(p.x1 + surface.MeasureText(p.text).width, 200) << p.text;
        }
    }
    // The Sun's twelve MEP entries take a line each.
    EXPECT_EQ(bottom, 16 + 30 * 12 + 3 * 3 + 12 + 11 * 12);
}

// --- House table -------------------------------------------------------------------

TEST(HouseTableBlockTest, RowsAndTheYOfItsLastLine) {
    ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    for (int h = 1; h <= 12; ++h) {
        chart.bhavaPoints[static_cast<size_t>(2 * h - 2)] = (h - 1) * 108000 + 54000 + 1770;  // madhya
        chart.bhavaPoints[static_cast<size_t>(2 * h - 1)] = h * 108000;                       // closing sandhi
    }
    RecordingSurface surface;
    EXPECT_EQ(DrawHouseTable(surface, Document(chart), 328, 89), 89 + 16 + 12 * 14 + 8 + 3 * 14);
    // House 1: madhya 15°30' Aries rounded from 15:29:30, opening sandhi 0° Aries.
    EXPECT_NE(surface.FindText("15° Ar 30'"), nullptr);
    EXPECT_NE(surface.FindText(" 0° Ar 00'"), nullptr);
    EXPECT_NE(surface.FindText("Bharani"), nullptr);
    EXPECT_NE(surface.FindText("Dagha Rashis: " + std::string("Lib Cap")), nullptr);
}

TEST(HouseTableBlockTest, ATableWiderThanItsRoomTakesASmallerFont) {
    ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    RecordingSurface wide;
    DrawHouseTable(wide, Document(chart), 328, 89);
    int widest = 0;
    for (const Primitive& p : wide.Texts()) widest = std::max(widest, p.x1 + p.width);
    ASSERT_GT(widest, 517);
    RecordingSurface fitted;
    EXPECT_EQ(DrawHouseTable(fitted, Document(chart), 328, 89, 517), 89 + 16 + 12 * 14 + 8 + 3 * 14);
    for (const Primitive& p : fitted.Texts()) {
        EXPECT_LE(p.x1 + p.width, 517) << p.text;
        EXPECT_LT(p.font.height, 12);
    }
    EXPECT_NE(fitted.FindText("Lord"), nullptr);
    EXPECT_EQ(fitted.GetFont().height, 12);
}

TEST(HeadingBlockTest, LinesBesideATableEndInAnEllipsisBeforeIt) {
    ChartRecord chart = HandChart({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    chart.name = std::string(60, 'N');
    chart.place = std::string(60, 'P');
    const TextObstacle table{354, 26, 390};
    RecordingSurface surface;
    EXPECT_EQ(DrawHeading(surface, Document(chart), 20, 2, &table), 2 + 5 * 12);
    // The name's line (2..14) stands above the table and keeps its length.
    EXPECT_NE(surface.FindText(chart.name), nullptr);
    // The lines take a font of 11 (a unit below the 12 between them), whose
    // characters are 5.5 wide and a blank 5.  The place (26..38) ends a blank
    // before the table: 59 characters from x = 20, the ellipsis the last.
    const Primitive place = surface.Texts()[2];
    EXPECT_EQ(place.text, std::string(58, 'P') + "\u2026");
    EXPECT_LE(place.x1 + place.width, 354 - 6);
}

// A chart of the precise ephemeris with one of the longest ayanamsha labels:
// the settings line takes the first of its forms that fits beside the table
// (or before the page's edge), never an ellipsis while a form fits, and
// always says "Precise".
TEST(HeadingBlockTest, TheSettingsLineShortensByItsFormsToFit) {
    ChartRecord chart = HandChart({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    chart.ephemeris = kPreciseEphemeris;
    chart.preciseAyanamsha = ChoiceOf(*FindAyanamsha("babylonian-aldebaran"));
    const std::vector<std::string> forms = HeadingSettingsForms(chart);
    ASSERT_EQ(forms.size(), 4u);
    EXPECT_EQ(forms[0].rfind("Babylonian/Aldebaran = 15 Tau Ayanamsha: ", 0), 0u) << forms[0];
    EXPECT_NE(forms[0].find("   Precise Ephemeris"), std::string::npos);
    EXPECT_EQ(forms[2].rfind("Babylonian/Aldebaran Ayanamsha: ", 0), 0u) << forms[2];
    EXPECT_EQ(forms[3].rfind("Babylonian/Aldebaran ", 0), 0u) << forms[3];
    EXPECT_EQ(forms[3].find("Ayanamsha"), std::string::npos) << forms[3];
    for (size_t i = 1; i < forms.size(); ++i) EXPECT_LT(forms[i].size(), forms[i - 1].size());

    struct Case {
        const char* name;
        TextObstacle table;
        int right;
        size_t form;  // the form drawn; forms.size(): the last, in a smaller font
    };
    // Font 11 of the fixed metric: 5.5 a character, the forms about 515,
    // 450, 400 and 340 wide.
    const Case cases[] = {
        {"no limit", TextObstacle{0, 0, 0}, 0, 0},
        {"a page 480 wide", TextObstacle{0, 0, 0}, 20 + 480, 1},
        {"a table 420 away", TextObstacle{20 + 420, 26, 390}, 0, 2},
        {"a table 360 away", TextObstacle{20 + 360, 26, 390}, 0, 3},
        {"a table 300 away", TextObstacle{20 + 300, 26, 390}, 0, forms.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface surface;
        DrawHeading(surface, Document(chart), 20, 2, c.table.left > 0 ? &c.table : nullptr, c.right);
        const Primitive line = surface.Texts()[4];
        if (c.form < forms.size()) {
            EXPECT_EQ(line.text, forms[c.form]);
        } else {
            EXPECT_EQ(line.text, forms.back());
            EXPECT_LT(line.font.height, 11);
        }
        const int end = c.right > 0 ? c.right : c.table.left > 0 ? c.table.left : 1 << 20;
        EXPECT_LE(line.x1 + line.width, end);
    }
    // A chart of the classic ephemeris reads as it always did.
    chart.ephemeris = kClassicEphemeris;
    ASSERT_EQ(HeadingSettingsForms(chart).size(), 1u);
    EXPECT_EQ(HeadingSettingsForms(chart)[0].find("Precise"), std::string::npos);
}

// --- Calendar ---------------------------------------------------------------------

TEST(CalendarBlockTest, AMonthFromJanuaryThirtyFirstOfALeapYear) {
    const ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    CalendarResults results;
    results.start = CivilDate{1, 31, 2024};
    results.dayFaces.assign(31, 1);
    results.dayFaces[30] = 3;  // 1 March
    RecordingSurface surface;
    const ReportDocument doc = Document(chart);
    EXPECT_EQ(DrawCalendar(surface, doc, 20, 80, results), 80 + 192);
    std::vector<std::pair<int, int>> faces;  // (row, day)
    for (const Primitive& p : surface.Texts()) {
        if (p.font.face != "WingDings") continue;
        faces.emplace_back((p.y1 - 80) / 16, (p.x1 - 20 - 65) / 16 + 1);
        EXPECT_EQ(p.color, p.text == "L" ? doc.display.colors[3] : doc.display.colors[2]) << p.text;
    }
    ASSERT_EQ(faces.size(), 31u);
    EXPECT_EQ(faces.front(), std::make_pair(0, 31));
    EXPECT_EQ(faces[1], std::make_pair(1, 1));
    EXPECT_EQ(faces[29], std::make_pair(1, 29));
    EXPECT_EQ(faces.back(), std::make_pair(2, 1));
    EXPECT_NE(surface.FindText("Chart: Hand Made"), nullptr);
    // The month names take a font whose ink (the fixed metric's whole cell)
    // keeps 2 clear of the lines of a 16 row: 12, 2 below the row's line.
    EXPECT_EQ(surface.FindText("Jan")->y1, 80 + 2);
    EXPECT_EQ(surface.FindText("Dec")->y1, 80 + 11 * 16 + 2);
    EXPECT_EQ(surface.FindText("Dec")->font.height, 12);
}

TEST(CalendarBlockTest, NoFacesWithoutValidResults) {
    const ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    CalendarResults results;
    results.start = CivilDate{5, 1, 2024};
    results.dayFaces = {-1, 1, 1};
    RecordingSurface surface;
    DrawCalendar(surface, Document(chart), 20, 80, results);
    for (const Primitive& p : surface.Texts()) {
        EXPECT_NE(p.font.face, "WingDings");
    }
    EXPECT_EQ(surface.Texts().front().text, "Chart: Hand Made");
}

TEST(CalendarBlockTest, OnPaperTheUnitIsTwoHundredFourteenthsOfATwip) {
    const ChartRecord chart = HandChart({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    CalendarResults results;
    results.start = CivilDate{1, 1, 2023};
    results.dayFaces.assign(7, 2);
    RecordingSurface surface(true);
    EXPECT_EQ(DrawCalendar(surface, Document(chart), 700, 2000, results), 2000 + 2742);
    const Primitive* frame = nullptr;
    for (const Primitive& p : surface.Primitives()) {
        if (p.kind == PrimitiveKind::kRectangle) frame = &p;
    }
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->x2, 700 + 8000);
    EXPECT_EQ(frame->y1, -2000);
    // The text is two units lower than a row of 16 units (228 twips).
    EXPECT_EQ(surface.FindText("Chart: Hand Made")->font.height, 200);
}

}  // namespace
}  // namespace vantaro
