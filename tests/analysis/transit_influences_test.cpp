/*
 * Tests how transit contacts are scored: faceFor turns a pair of statuses into a face,
 * InfluencePercent rates how close two points are, two formatters print aspect cells, and
 * TransitInfluences builds the per-section table that scoreMoment also summarises. The fixture
 * starts from a record with every aspect table cleared and every planet at status 2. Each test
 * then marks only the contacts it needs, so any entry found comes from those marks. The last test
 * instead runs ComputeNatalAspects, AnalyseNatalChart and AnalyseTransitChart in that order before
 * reading the table.
 */
#include "analysis/transit_influences.h"

#include <gtest/gtest.h>

#include "analysis/aspect_calculator.h"
#include "analysis/chart_analysis.h"
#include "analysis/systems_approach.h"
#include "engine/chart_engine.h"
#include "test_charts.h"

namespace vantaro {
namespace {

using namespace testing;  // At and the sign numbers

// Each row gives the two statuses, the strict flag and the expected face. Weak against malefic is
// displeased only when strict and neutral otherwise, while kStatusNone on the first side gives
// kFaceNone whatever the other side is.
TEST(FaceForTest, FaceRule) {
    struct Row {
        int s;
        int r;
        bool strict;
        int face;
    };
    const Row rows[] = {
        {kStatusWeak, kStatusMalefic, true, kFaceDispleased},
        {kStatusWeak, kStatusMalefic, false, kFaceNeutral},
        {kStatusCombust, kStatusMalefic, true, kFaceDispleased},
        {kStatusWeak, kStatusStrong, true, kFaceNeutral},
        {kStatusStrong, kStatusMalefic, true, kFacePleased},
        {kStatusStrong, kStatusWeak, false, kFacePleased},
        {kStatusMalefic, kStatusStrong, true, kFaceNeutral},
        {kStatusMalefic, kStatusWeak, false, kFaceDispleased},
        {kStatusMalefic, kStatusMalefic, false, kFaceDispleased},
        {kStatusMalefic, kStatusCombust, true, kFaceDispleased},
        {kStatusNone, kStatusStrong, true, kFaceNone},
    };
    for (const Row& row : rows) EXPECT_EQ(faceFor(row.s, row.r, row.strict), row.face) << row.s << "," << row.r;
}

// The expected values fall one point per three arc-minutes of distance, rounded down, and reach 0
// before 300. For example, 61 arc-minutes gives 100 - 20.33, so 79, and a trine 30 arc-minutes
// wide gives 90.
TEST(InfluencePercentTest, ClosenessToTheNearestMultipleOf30Degrees) {
    struct Row {
        const char* name;
        int32_t from;
        int32_t to;
        int percent;
    };
    // The two rows across Aries 0 are 20 arc-minutes apart either way and both expect 93, so the
    // distance must wrap around the circle and not depend on the order of the arguments.
    const Row rows[] = {
        {"exact conjunction", At(kLeo, 10), At(kLeo, 10), 100},
        {"3 arc-minutes", At(kLeo, 10, 3), At(kLeo, 10), 99},
        {"1d00m qualifies for a face", At(kLeo, 11), At(kLeo, 10), 80},
        {"1d01m does not", At(kLeo, 8, 59), At(kLeo, 10), 79},
        {"4d59m", At(kLeo, 14, 59), At(kLeo, 10), 0},
        {"trine 0d30m wide", At(kSagittarius, 10, 30), At(kLeo, 10), 90},
        {"across Aries 0", At(kPisces, 29, 50), At(kAries, 0, 10), 93},
        {"across Aries 0, the other way", At(kAries, 0, 10), At(kPisces, 29, 50), 93},
    };
    for (const Row& row : rows) EXPECT_EQ(InfluencePercent(row.from, row.to), row.percent) << row.name;
}

// The house is the nearest multiple of 30 divided by 30, plus one, so 272 lies nearest 270 and
// reads as the 10th. Cells below the multiple read one degree less than their distance: 178 is 2
// short of 180 and reads 7:1, while 182 reads 7:2. The cell -2 prints "--" and -1 prints nothing.
TEST(AspectCellTextTest, HouseCountAndOrb) {
    struct Row {
        int cell;
        const char* text;
    };
    const Row rows[] = {{-2, "--"},   {-1, ""},     {0, "1:0"},   {3, "1:3"},   {175, "7:4"},
                        {178, "7:1"}, {179, "7:0"}, {180, "7:0"}, {182, "7:2"}, {93, "4:3"},
                        {88, "4:1"},  {244, "9:4"}, {57, "3:2"},  {272, "10:2"}};
    for (const Row& row : rows) EXPECT_EQ(AspectCellText(row.cell), row.text) << row.cell;
}

// These rows take cells at or past a multiple of 30. For example, 212 is 210 + 2, which gives
// "8:2", and 64 is 60 + 4, which gives "3:4".
TEST(AspectCellTextTest, MepCells) {
    struct Row {
        int cell;
        const char* text;
    };
    const Row rows[] = {{-1, ""},     {0, "1:0"},    {4, "1:4"},  {183, "7:3"},
                        {244, "9:4"}, {272, "10:2"}, {64, "3:4"}, {212, "8:2"}};
    for (const Row& row : rows) EXPECT_EQ(HouseAspectCellText(row.cell), row.text) << row.cell;
}

// A record whose tables hold no aspects and whose planets are all strong;
// each test marks the contacts it needs.
class InfluenceTableTest : public ::testing::Test {
protected:
    // Clearing every matrix to kNoAspect means TransitInfluences finds no contact unless a test
    // writes one.
    InfluenceTableTest() {
        for (AspectMatrix* m :
             {&chart.transitToNatalAspects, &chart.transitAspectMatrix, &chart.natalToTransitAspects}) {
            for (auto& row : *m) row.fill(kNoAspect);
        }
        for (auto& row : chart.transitToNatalHouseAspects) row.fill(kNoAspect);
        // Slot 0 gets status 0 and each of the nine bodies gets status 2, the status the rows
        // below call strong.
        chart.saStatus = {0, 2, 2, 2, 2, 2, 2, 2, 2, 2};
        chart.transitSaStatus = chart.saStatus;
        // Every body sits at Gemini 15, the point TransitOnNatal puts the natal body on, while the
        // Ascendant goes to Taurus 10.
        chart.positions.fill(At(kGemini, 15));
        chart.positions[kAscendant] = At(kTaurus, 10);
        chart.transitPositions.fill(At(kGemini, 15));
        // Sharing the Ascendant keeps the transit houses the same as the natal ones.
        chart.transitPositions[kAscendant] = chart.positions[kAscendant];
    }

    // Transit p on natal n, `offset` arc-minutes past their conjunction.
    void TransitOnNatal(int p, int n, int32_t offset) {
        chart.positions[n] = At(kGemini, 15);
        chart.transitPositions[p] = At(kGemini, 15) + offset;
        // The cell keeps only whole degrees (an offset of 285 stores 4), while the positions keep
        // the exact arc-minutes. The 60 and 61 rows below share cell 1 yet expect 80 and 79, which
        // shows the percent follows the positions.
        chart.transitToNatalAspects[p][n] = static_cast<int16_t>(offset / 60);
    }

    // Rows are stored per body from 1 to 9 at body - 1. The lookup scans only the first entryCount
    // entries and returns nullptr when no entry has that index.
    static const InfluenceEntry* Find(const TransitInfluenceTable& table, int section, int body, int index) {
        const InfluenceRow& row = table.rows[section][body - 1];
        for (int i = 0; i < row.entryCount; ++i) {
            if (row.entries[i].index == index) return &row.entries[i];
        }
        return nullptr;
    }

    ChartRecord chart;
};

// With nothing marked, every row still carries its body number and holds zero entries, and the
// average is kFaceNone.
TEST_F(InfluenceTableTest, NoContactsMeansNoEventsAndScoreZero) {
    const TransitInfluenceTable table = TransitInfluences(chart);
    EXPECT_EQ(table.faceCount, 0);
    EXPECT_EQ(table.average, kFaceNone);
    EXPECT_EQ(scoreMoment(chart), kFaceNone);
    for (int s = 0; s < kInfluenceSectionCount; ++s) {
        for (int p = 1; p <= 9; ++p) {
            EXPECT_EQ(table.rows[s][p - 1].body, p);
            EXPECT_EQ(table.rows[s][p - 1].entryCount, 0);
        }
    }
}

TEST_F(InfluenceTableTest, TransitOverNatalFaces) {
    struct Row {
        const char* name;
        int p;
        int n;
        int transitStatus;
        int natalStatus;
        int32_t offset;
        int percent;
        int face;
    };
    const Row rows[] = {
        {"strong over strong at 1d00m", kJupiter, kVenus, 2, 2, 60, 80, kFacePleased},
        {"strong over strong at 1d01m", kJupiter, kVenus, 2, 2, 61, 79, kFaceNone},
        {"malefic over weak at 5%", kMars, kMoon, 3, 1, 285, 5, kFaceDispleased},
        {"malefic over combust at 5%", kMars, kVenus, 3, 4, 285, 5, kFaceDispleased},
        {"malefic over strong at 5%", kMars, kVenus, 3, 2, 285, 5, kFaceNone},
        {"weak over malefic exact", kSun, kSaturn, 1, 3, 0, 100, kFaceNone},
        {"combust over malefic exact", kMercury, kSaturn, 4, 3, 0, 100, kFaceNone},
        {"weak over strong exact", kSun, kVenus, 1, 2, 0, 100, kFaceNeutral},
    };
    for (const Row& row : rows) {
        // The copy is restored after each row so that contacts and statuses from one row never
        // leak into the next.
        const ChartRecord saved = chart;
        TransitOnNatal(row.p, row.n, row.offset);
        chart.transitSaStatus[row.p] = row.transitStatus;
        chart.saStatus[row.n] = row.natalStatus;
        const TransitInfluenceTable table = TransitInfluences(chart);
        const InfluenceEntry* entry = Find(table, kTransitOverNatal, row.p, row.n);
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(entry->target, InfluenceTarget::kNatalPlanet) << row.name;
        EXPECT_EQ(entry->labelStatus, row.natalStatus) << row.name;
        EXPECT_EQ(entry->percent, row.percent) << row.name;
        EXPECT_EQ(entry->face, row.face) << row.name;
        chart = saved;
    }
}

// The same malefic self-contact is checked from both sides. The first two checks use the sign the
// test name calls Mars' mooltrikona and expect no face, and the later ones show that moving out of
// that sign, or using an opposition, restores the displeased face.
TEST_F(InfluenceTableTest, MaleficReturningOverItselfInItsOwnMooltrikonaGetsNoFace) {
    chart.saStatus[kMars] = kStatusMalefic;
    chart.transitSaStatus[kMars] = kStatusMalefic;
    chart.positions[kMars] = At(kAries, 15);
    chart.transitPositions[kMars] = At(kAries, 15);
    chart.transitToNatalAspects[kMars][kMars] = 0;
    chart.natalToTransitAspects[kMars][kMars] = 0;
    TransitInfluenceTable table = TransitInfluences(chart);
    EXPECT_EQ(Find(table, kTransitOverNatal, kMars, kMars)->face, kFaceNone);
    EXPECT_EQ(Find(table, kNatalOverTransit, kMars, kMars)->face, kFaceNone);

    // Outside its mooltrikona sign the same contact frowns.
    chart.positions[kMars] = At(kScorpio, 15);
    chart.transitPositions[kMars] = At(kScorpio, 15);
    table = TransitInfluences(chart);
    EXPECT_EQ(Find(table, kTransitOverNatal, kMars, kMars)->face, kFaceDispleased);
    EXPECT_EQ(Find(table, kNatalOverTransit, kMars, kMars)->face, kFaceDispleased);

    // Natal over transit exempts only the conjunction.
    chart.positions[kMars] = At(kAries, 15);
    chart.transitPositions[kMars] = At(kLibra, 15);
    chart.natalToTransitAspects[kMars][kMars] = 180;
    table = TransitInfluences(chart);
    EXPECT_EQ(Find(table, kNatalOverTransit, kMars, kMars)->face, kFaceDispleased);
}

TEST_F(InfluenceTableTest, MepEntriesRateByTheHouseLord) {
    // Taurus rising: the MEP of the 3rd (Cancer) is ruled by the Moon.
    chart.saStatus[kMoon] = kStatusWeak;
    chart.transitSaStatus[kSaturn] = kStatusMalefic;
    chart.transitPositions[kSaturn] = At(kCancer, 10, 30);
    // Column 2 is the 3rd house counted from 0, so the entry's index reads 3. Saturn stands 30
    // arc-minutes past Cancer 10, in line with the Taurus 10 Ascendant, which gives a percent of
    // 90.
    chart.transitToNatalHouseAspects[kSaturn - 1][2] = 0;
    TransitInfluenceTable table = TransitInfluences(chart);
    const InfluenceRow& row = table.rows[kTransitOverNatal][kSaturn - 1];
    ASSERT_EQ(row.entryCount, 1);
    EXPECT_EQ(row.entries[0].target, InfluenceTarget::kNatalMep);
    EXPECT_EQ(row.entries[0].index, 3);
    EXPECT_EQ(row.entries[0].labelStatus, kStatusNone);
    EXPECT_EQ(row.entries[0].percent, 90);
    EXPECT_EQ(row.entries[0].face, kFaceDispleased);

    // The MEP of the 10th is Aquarius, transit Saturn's own mooltrikona sign.
    chart.transitToNatalHouseAspects[kSaturn - 1][2] = kNoAspect;
    // Column 9 is the 10th house. The value 180 puts Saturn in opposition to it.
    chart.transitToNatalHouseAspects[kSaturn - 1][9] = 180;
    table = TransitInfluences(chart);
    EXPECT_EQ(Find(table, kTransitOverNatal, kSaturn, 10)->face, kFaceNone);
}

// All four bodies are marked against one another and against themselves. The skipped pairs are
// absent in both directions, Saturn with Rahu is kept, and no body is ever listed against itself.
TEST_F(InfluenceTableTest, TransitOverTransitSkipsSaturnKetuAndRahuKetu) {
    chart.transitSaStatus[kSun] = kStatusWeak;
    chart.transitSaStatus[kSaturn] = kStatusMalefic;
    for (int p : {kSun, kSaturn, kRahu, kKetu}) {
        for (int q : {kSun, kSaturn, kRahu, kKetu}) chart.transitAspectMatrix[p][q] = 0;
    }
    const TransitInfluenceTable table = TransitInfluences(chart);
    EXPECT_EQ(Find(table, kTransitOverTransit, kSun, kSaturn)->face, kFaceDispleased) << "strict";
    EXPECT_EQ(Find(table, kTransitOverTransit, kSaturn, kKetu), nullptr);
    EXPECT_EQ(Find(table, kTransitOverTransit, kKetu, kSaturn), nullptr);
    EXPECT_EQ(Find(table, kTransitOverTransit, kRahu, kKetu), nullptr);
    EXPECT_EQ(Find(table, kTransitOverTransit, kKetu, kRahu), nullptr);
    EXPECT_NE(Find(table, kTransitOverTransit, kSaturn, kRahu), nullptr);
    EXPECT_EQ(Find(table, kTransitOverTransit, kSun, kSun), nullptr) << "never itself";
}

// The same weak-under-malefic pair that is displeased when strict gives neutral here, matching the
// non-strict row of FaceRule. The row's status is that of its natal body.
TEST_F(InfluenceTableTest, NatalOverTransitIsNotStrict) {
    chart.saStatus[kSun] = kStatusWeak;
    chart.transitSaStatus[kSaturn] = kStatusMalefic;
    chart.natalToTransitAspects[kSun][kSaturn] = 0;
    const TransitInfluenceTable table = TransitInfluences(chart);
    EXPECT_EQ(Find(table, kNatalOverTransit, kSun, kSaturn)->face, kFaceNeutral);
    EXPECT_EQ(table.rows[kNatalOverTransit][kSun - 1].status, kStatusWeak);
}

// Face values 1, 3 and 3 (the name's pleased, displeased, displeased) sum to 7 over 3 faces, and
// that average lands on neutral. scoreMoment must give the same face as the table's average.
TEST_F(InfluenceTableTest, AverageOfFacesOneThreeThreeIsNeutral) {
    chart.transitSaStatus[kMars] = kStatusMalefic;
    chart.saStatus[kMoon] = kStatusWeak;
    chart.saStatus[kSaturn] = kStatusCombust;
    TransitOnNatal(kJupiter, kVenus, 0);  // pleased
    TransitOnNatal(kMars, kMoon, 200);    // displeased at 33%
    TransitOnNatal(kMars, kSaturn, 250);  // displeased at 16%
    const TransitInfluenceTable table = TransitInfluences(chart);
    EXPECT_EQ(table.faceSum, 7);
    EXPECT_EQ(table.faceCount, 3);
    EXPECT_EQ(table.average, kFaceNeutral);
    EXPECT_EQ(scoreMoment(chart), kFaceNeutral);
}

// Jupiter stands at 10 degrees of Scorpio, the 7th sign from the Taurus 10 Ascendant. Its
// conjunction there and its 5th, 7th and 9th aspects all meet a house point at the same degree, so
// each of the four expects 100.
TEST(InfluenceTableComputedTest, TransitOnTheAscendantDegreeMeetsItsMepsAtFullStrength) {
    ChartRecord chart;
    chart.node7thAspect = true;
    chart.positions = {At(kTaurus, 10), At(kLeo, 17),    At(kCapricorn, 17), At(kGemini, 22), At(kVirgo, 18),
                       At(kGemini, 17), At(kCancer, 20), At(kTaurus, 20),    At(kCancer, 24), At(kCapricorn, 24)};
    ComputeNatalAspects(chart);
    AnalyseNatalChart(chart);
    chart.transitPositions = chart.positions;
    // Only bodies 1 to 9 move, so slot 0 keeps the natal value copied just above.
    for (int p = 1; p <= 9; ++p) chart.transitPositions[p] = At(kLeo, 3);
    chart.transitPositions[kJupiter] = At(kScorpio, 10);  // the natal Ascendant's degree
    AnalyseTransitChart(chart);

    const TransitInfluenceTable table = TransitInfluences(chart);
    const InfluenceRow& row = table.rows[kTransitOverNatal][kJupiter - 1];
    int meps = 0;
    for (int i = 0; i < row.entryCount; ++i) {
        if (row.entries[i].target != InfluenceTarget::kNatalMep) continue;
        ++meps;
        EXPECT_EQ(row.entries[i].percent, 100) << "MEP " << row.entries[i].index;
    }
    EXPECT_EQ(meps, 4) << "conjunction, 5th, 7th and 9th";
    // Because the transit Ascendant was copied from the natal one, the transit house aspects must
    // equal the transit-to-natal ones.
    EXPECT_EQ(chart.transitHouseAspects, chart.transitToNatalHouseAspects);
}

}  // namespace
}  // namespace vantaro
