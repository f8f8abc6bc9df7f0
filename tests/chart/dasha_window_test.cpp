/*
 * Tests how dasha periods are listed as dated rows. CivilDateOfDateValue and PresentDateValue are
 * checked on date values counted from kDateValueEpoch. DashaPeriods is then checked at the
 * mahadasha, bhukti, pratyantar and bhukti-sequence levels, and through its from-birth,
 * whole-birth-cycle and contemporary windows. Each list case builds its chart with DashaChart,
 * which fills the dasha fields from BuildDashaTable and BirthPeriod and pins currentPeriod at 100.
 * Every list is checked for row table indices, lords and cycle numbers, for rows that join without
 * gaps, and for the one row marked current.
 */
#include <gtest/gtest.h>

#include <set>

#include "chart/dasha.h"
#include "chart/dasha_window.h"
#include "engine/calendar.h"

namespace vantaro {
namespace {

constexpr double kBirth = 2447892.75;

// A chart whose Moon stands at 6 deg 40 Aries: the birth lies in
// sub-sub-period 48 (Ketu / Rahu / Mercury), birthPeriod 49.
ChartRecord DashaChart(double yearDays = 365.25, int32_t moonSeconds = 24000) {
    // A yearDays of 360 selects the 360-day setting; any other value is stored as the 365.25-day
    // setting.
    ChartRecord chart;
    chart.dashaYear = yearDays == 360.0 ? kDashaYear360 : kDashaYear36525;
    chart.dayNumber = kBirth;
    chart.firstDashaLord = BuildDashaTable(kBirth, moonSeconds, yearDays, chart.dashaTable, chart.dashaStart);
    // Row dates in every list are expected to be measured from this dashaStartDate, not from the
    // day-number start.
    chart.dashaStartDate = chart.dashaStart - kDateValueEpoch;
    chart.birthPeriod = BirthPeriod(kBirth, chart.dashaStart, chart.dashaTable);
    // Period 100 lies in mahadasha 1 (81..161) and in the bhukti that starts at table index 99,
    // which gives each test a fixed current row to look for.
    chart.currentPeriod = 100;
    return chart;
}

// Rows follow each other without gaps, each ending where the next starts.
void ExpectContinuous(const DashaList& list) {
    // Writing i + 1 < size, not i < size - 1, keeps an empty list from underflowing the unsigned
    // size.
    for (size_t i = 0; i + 1 < list.periods.size(); ++i) {
        EXPECT_LT(list.periods[i].startDate, list.periods[i].endDate) << i;
        EXPECT_EQ(list.periods[i].endDate, list.periods[i + 1].startDate) << i;
    }
}

// Counts the rows flagged current; a correct list has exactly one.
int CountCurrent(const DashaList& list) {
    int n = 0;
    for (const DashaPeriod& row : list.periods) n += row.current ? 1 : 0;
    return n;
}

TEST(DashaWindowTest, CivilDatesByThePlainDayCount) {
    struct Row {
        double value;
        CivilDate date;
    };
    // Date value 0 is 30 December 1899. The fraction is floored, not truncated: -0.25 lands on the
    // day before, and -1.5 floors to -2, two days before.
    const Row rows[] = {
        {0.0, {12, 30, 1899}},  {0.999, {12, 30, 1899}}, {1.75, {12, 31, 1899}},  {-0.25, {12, 29, 1899}},
        {-1.0, {12, 29, 1899}}, {-1.5, {12, 28, 1899}},  {36526.5, {1, 1, 2000}}, {-36522.5, {12, 31, 1799}},
    };
    for (const Row& row : rows) {
        const CivilDate date = CivilDateOfDateValue(row.value);
        EXPECT_EQ(date.year, row.date.year) << row.value;
        EXPECT_EQ(date.month, row.date.month) << row.value;
        EXPECT_EQ(date.day, row.date.day) << row.value;
    }
    // Every day of 1600..2400 comes back as itself at any time of the day.
    for (int year = 1600; year <= 2400; year += 7) {
        // Years step by 7 and days by 9 to sample the range. Fractions up to 0.999 must never move
        // a value onto the next day.
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(month, year); day += 9) {
                for (double fraction : {0.0, 0.5, 0.999}) {
                    const double value = DayNumber(month, day, year) - kDateValueEpoch + fraction;
                    const CivilDate date = CivilDateOfDateValue(value);
                    ASSERT_TRUE(date.year == year && date.month == month && date.day == day)
                        << year << "-" << month << "-" << day << " + " << fraction;
                }
            }
        }
    }
}

// 18 hours are three quarters of a day: 36526 + 18 / 24 = 36526.75.
TEST(DashaWindowTest, PresentDateValue) {
    PresentMoment now;
    now.valid = true;
    now.year = 2000;
    now.month = 1;
    now.day = 1;
    now.hour = 18;
    EXPECT_DOUBLE_EQ(PresentDateValue(now), 36526.75);
}

// The birth is in Aswini, so the first lord is 0 and mahadasha m has lord m and starts at table
// index 81 * m. The bhukti and pratyantar lords are -1 at this level, and the last row ends one
// full 43830-day cycle after the start.
TEST(DashaWindowTest, MahadashasOfTheBirthCycle) {
    const ChartRecord chart = DashaChart();
    const DashaList list = DashaPeriods(chart, kMahadashaLevel, DashaWindow::kFromBirth, 0.0, 43830.0);
    ASSERT_EQ(list.periods.size(), 9u);
    for (int m = 0; m < 9; ++m) {
        const DashaPeriod& row = list.periods[m];
        EXPECT_EQ(row.tableIndex, 81 * m);
        EXPECT_EQ(row.mahaLord, m);
        EXPECT_EQ(row.bhuktiLord, -1);
        EXPECT_EQ(row.pratyantarLord, -1);
        EXPECT_EQ(row.startDate, chart.dashaStartDate + chart.dashaTable[81 * m]);
    }
    ExpectContinuous(list);
    EXPECT_DOUBLE_EQ(list.periods.back().endDate, chart.dashaStartDate + 43830.0);
    // currentPeriod 100 lies in the second mahadasha.
    EXPECT_EQ(list.currentRow, 1);
    // Exactly one row carries the current mark.
    EXPECT_EQ(CountCurrent(list), 1);
}

TEST(DashaWindowTest, BhuktisFromTheBirth) {
    const ChartRecord chart = DashaChart();
    ASSERT_EQ(chart.birthPeriod, 49);
    const DashaList list = DashaPeriods(chart, kBhuktiLevel, DashaWindow::kFromBirth, 0.0, 43830.0);
    // From the bhukti of the birth (Ketu / Rahu, index 45) to the last one.
    ASSERT_EQ(list.periods.size(), 76u);
    // birthPeriod 49 is sub-sub-period 48, which lies in bhukti 48 / 9 = 5, starting at index 45.
    // That leaves 81 - 5 = 76 rows. The last row is bhukti 8 of mahadasha 8, with lord (8 + 8) % 9
    // = 7.
    EXPECT_EQ(list.periods.front().tableIndex, 45);
    EXPECT_EQ(list.periods.front().mahaLord, 0);
    EXPECT_EQ(list.periods.front().bhuktiLord, 5);
    EXPECT_EQ(list.periods.front().startDate, chart.dashaStartDate + chart.dashaTable[45]);
    EXPECT_EQ(list.periods.back().tableIndex, 720);
    EXPECT_EQ(list.periods.back().mahaLord, 8);
    EXPECT_EQ(list.periods.back().bhuktiLord, 7);
    EXPECT_DOUBLE_EQ(list.periods.back().endDate, chart.dashaStartDate + 43830.0);
    ExpectContinuous(list);
    // The current row is the bhukti that holds period 100: 100 - 100 % 9 = 99.
    EXPECT_EQ(list.periods[list.currentRow].tableIndex, 99);
    EXPECT_EQ(CountCurrent(list), 1);
}

// The list opens at the bhukti that contains sub-sub-period birthPeriod - 1,
// also when that is the bhukti's last one.
TEST(DashaWindowTest, FirstBhuktiIsTheOneOfTheBirth) {
    struct Row {
        int birthPeriod;
        int firstIndex;
        size_t rows;
    };
    // birthPeriod 0 is expected to open at bhukti 0 just as 1 does. 9 is period 8, still in bhukti
    // 0. 10 is period 9, the first of bhukti 1 (index 9, leaving 80 rows). 729 leaves only the
    // last bhukti, at index 720.
    const Row rows[] = {{0, 0, 81}, {1, 0, 81}, {9, 0, 81}, {10, 9, 80}, {49, 45, 76}, {729, 720, 1}};
    for (const Row& row : rows) {
        ChartRecord chart = DashaChart();
        chart.birthPeriod = row.birthPeriod;
        const DashaList list = DashaPeriods(chart, kBhuktiLevel, DashaWindow::kFromBirth, 0.0, 43830.0);
        ASSERT_EQ(list.periods.size(), row.rows) << row.birthPeriod;
        EXPECT_EQ(list.periods.front().tableIndex, row.firstIndex) << row.birthPeriod;
    }
}

// The list starts at the birth's sub-sub-period 48, so 729 - 48 rows remain. Its pratyantar lord
// is (5 + 3) % 9 = 8.
TEST(DashaWindowTest, SubPeriodsFromTheBirth) {
    const ChartRecord chart = DashaChart();
    const DashaList list = DashaPeriods(chart, kPratyantarLevel, DashaWindow::kFromBirth, 0.0, 43830.0);
    ASSERT_EQ(list.periods.size(), 729u - 48u);
    const DashaPeriod& first = list.periods.front();
    EXPECT_EQ(first.tableIndex, 48);
    EXPECT_EQ(first.mahaLord, 0);
    EXPECT_EQ(first.bhuktiLord, 5);
    EXPECT_EQ(first.pratyantarLord, 8);
    EXPECT_EQ(list.periods.back().tableIndex, 728);
    ExpectContinuous(list);
    EXPECT_EQ(list.periods[list.currentRow].tableIndex, 100);
    EXPECT_EQ(CountCurrent(list), 1);
}

// half is half of cycle; the contemporary window is expected to span cycle days around today.
struct ContemporaryCase {
    const char* name;
    double yearDays;
    double cycle;
    double half;
};

const ContemporaryCase kYearLengths[] = {
    {"365.25-day years", 365.25, 43830.0, 21915.0},
    {"360-day years", 360.0, 43200.0, 21600.0},
};

// Today such that half a cycle earlier the fourth mahadasha of the second
// cycle was running: the list runs from there into the third cycle.
TEST(DashaWindowTest, ContemporaryBhuktisSpanOneCycleCentredOnToday) {
    // today - half lands 10 days into mahadasha 3 (index 243) of cycle 1. Cycle 1 therefore gives
    // the indices 243..720, which is (720 - 243) / 9 + 1 = 54 rows. Row 54 is the first bhukti of
    // cycle 2, in the list's seventh mahadasha. The list closes at 234, one bhukti before 243,
    // exactly one cycle after its first row.
    for (const ContemporaryCase& c : kYearLengths) {
        const ChartRecord chart = DashaChart(c.yearDays);
        const double today = chart.dashaStartDate + c.cycle + chart.dashaTable[243] + 10.0 + c.half;
        const DashaList list = DashaPeriods(chart, kBhuktiLevel, DashaWindow::kContemporary, today, c.cycle);
        EXPECT_EQ(list.firstCycle, 1) << c.name;
        EXPECT_EQ(list.firstMaha, 3) << c.name;
        EXPECT_EQ(list.firstLord, 3) << c.name;
        ASSERT_EQ(list.periods.size(), 81u) << c.name;
        EXPECT_EQ(list.periods.front().tableIndex, 243) << c.name;
        EXPECT_EQ(list.periods.front().cycle, 1) << c.name;
        EXPECT_EQ(list.periods.front().startDate, chart.dashaStartDate + c.cycle + chart.dashaTable[243]);
        // After the last bhukti of the second cycle comes the first of the third.
        EXPECT_EQ(list.periods[53].tableIndex, 720) << c.name;
        EXPECT_EQ(list.periods[53].cycle, 1) << c.name;
        EXPECT_EQ(list.periods[54].tableIndex, 0) << c.name;
        EXPECT_EQ(list.periods[54].cycle, 2) << c.name;
        EXPECT_EQ(list.periods[54].listMaha, 6) << c.name;
        EXPECT_EQ(list.periods.back().tableIndex, 234) << c.name;
        ExpectContinuous(list);
        EXPECT_DOUBLE_EQ(list.periods.back().endDate - list.periods.front().startDate, c.cycle) << c.name;
        // The first row starts before today - half. The last row's end is checked against today +
        // half only with a 20-year margin.
        EXPECT_LT(list.periods.front().startDate, today - c.half);
        EXPECT_GT(list.periods.back().endDate, today + c.half - 20 * c.yearDays);
        EXPECT_EQ(CountCurrent(list), 1) << c.name;
        // Bhukti 99 appears once in the window, among the cycle-2 rows, so the current mark from
        // currentPeriod 100 lands there.
        EXPECT_EQ(list.periods[list.currentRow].tableIndex, 99) << c.name;
        EXPECT_EQ(list.periods[list.currentRow].cycle, 2) << c.name;
    }
}

// today - half falls before dashaStartDate, and the list is expected to begin at period 0 of the
// birth cycle instead of an earlier cycle.
TEST(DashaWindowTest, ContemporaryListNearTheBirthStartsAtTheBirthCycle) {
    const ChartRecord chart = DashaChart();
    const double today = chart.dashaStartDate + 100.0;
    const DashaList list = DashaPeriods(chart, kPratyantarLevel, DashaWindow::kContemporary, today, 43830.0);
    EXPECT_EQ(list.firstCycle, 0);
    EXPECT_EQ(list.firstMaha, 0);
    ASSERT_EQ(list.periods.size(), 729u);
    EXPECT_EQ(list.periods.front().tableIndex, 0);
    EXPECT_EQ(list.periods.back().tableIndex, 728);
    ExpectContinuous(list);
}

// The overload with a bool and no cycle length is expected to take the cycle from the chart's own
// year setting. With today at 5 cycles plus 1234.5 days, today - half falls in cycle 4. With
// false, the list starts at dashaStartDate.
TEST(DashaWindowTest, ContemporaryFlagUsesTheChartsYear) {
    for (const ContemporaryCase& c : kYearLengths) {
        const ChartRecord chart = DashaChart(c.yearDays);
        const double today = chart.dashaStartDate + 5 * c.cycle + 1234.5;
        const DashaList list = DashaPeriods(chart, kMahadashaLevel, true, today);
        ASSERT_EQ(list.periods.size(), 9u);
        EXPECT_EQ(list.firstCycle, 4) << c.name;
        EXPECT_DOUBLE_EQ(list.periods.back().endDate - list.periods.front().startDate, c.cycle) << c.name;
        const DashaList fromBirth = DashaPeriods(chart, kMahadashaLevel, false, today);
        EXPECT_EQ(fromBirth.firstCycle, 0) << c.name;
        EXPECT_EQ(fromBirth.periods.front().startDate, chart.dashaStartDate) << c.name;
    }
}

// 1000 seconds into Rohini gives first lord 3. today - half is one day into mahadasha 5 of cycle
// 2, so the window opens there. Its first lord is (3 + 5) % 9 = 8.
TEST(DashaWindowTest, BhuktiSequence) {
    const ChartRecord chart = DashaChart(365.25, 3 * 48000 + 1000);  // Rohini: Moon's mahadasha first
    ASSERT_EQ(chart.firstDashaLord, 3);
    const double today = chart.dashaStartDate + 2 * 43830.0 + 21915.0 + chart.dashaTable[81 * 5] + 1.0;
    const DashaList list = DashaPeriods(chart, kBhuktiSequenceLevel, DashaWindow::kContemporary, today, 43830.0);
    ASSERT_EQ(list.firstMaha, 5);
    ASSERT_EQ(list.periods.size(), 81u);
    std::set<long long> seen;
    // Rows are grouped by bhukti lord: row i sits in group i / 9, whose bhukti lord is firstLord +
    // group. Within a group, mahadasha i % 9 carries lord firstLord + i % 9.
    for (size_t i = 0; i < list.periods.size(); ++i) {
        const DashaPeriod& row = list.periods[i];
        const int k = static_cast<int>(i / 9);
        const int c = static_cast<int>(i % 9);
        EXPECT_EQ(row.group, k);
        EXPECT_EQ(row.listMaha, c);
        EXPECT_EQ(row.bhuktiLord, (list.firstLord + k) % 9) << i;
        EXPECT_EQ(row.mahaLord, (list.firstLord + c) % 9) << i;
        EXPECT_EQ(row.tableIndex % 9, 0);
        // cycle * 729 + tableIndex gives a distinct key for each bhukti across cycles.
        seen.insert(static_cast<long long>(row.cycle) * 729 + row.tableIndex);
        // The end is the start of the next bhukti.
        const int next = row.tableIndex + 9;
        const double nextStart = next < 729 ? chart.dashaStartDate + row.cycle * 43830.0 + chart.dashaTable[next]
                                            : chart.dashaStartDate + (row.cycle + 1) * 43830.0;
        EXPECT_DOUBLE_EQ(row.endDate, nextStart) << i;
    }
    EXPECT_EQ(seen.size(), 81u) << "every bhukti of the window exactly once";
    EXPECT_EQ(CountCurrent(list), 1);
}

TEST(DashaWindowTest, BhuktiSequenceFromTheBirthLeavesOutWhatCameBefore) {
    const ChartRecord chart = DashaChart();  // birth in bhukti 5 of the first mahadasha
    const DashaList fromBirth = DashaPeriods(chart, kBhuktiSequenceLevel, DashaWindow::kFromBirth, 0.0, 43830.0);
    // The five bhuktis before index 45 are dropped, leaving 81 - 5 = 76.
    EXPECT_EQ(fromBirth.periods.size(), 76u);
    for (const DashaPeriod& row : fromBirth.periods) EXPECT_GE(row.tableIndex, 45);
    const DashaList whole = DashaPeriods(chart, kBhuktiSequenceLevel, DashaWindow::kWholeBirthCycle, 0.0, 43830.0);
    EXPECT_EQ(whole.periods.size(), 81u);
    // Table 0 is Ketu's: in the first mahadasha (Ketu's own) its bhukti comes first.
    EXPECT_EQ(whole.periods[0].tableIndex, 0);
    // The second row is Ketu's bhukti in Venus's mahadasha (index 81). There Ketu comes ninth,
    // after Venus and seven others, so the row is at index 81 + 9 * 8.
    EXPECT_EQ(whole.periods[1].tableIndex, 81 + 9 * 8);
}

TEST(DashaWindowTest, LevelsOutsideOneToFourListNothing) {
    const ChartRecord chart = DashaChart();
    // An out-of-range level gives an empty list with level 0 and currentRow -1.
    for (int level : {0, 5, -1}) {
        const DashaList list = DashaPeriods(chart, level, DashaWindow::kFromBirth, 0.0, 43830.0);
        EXPECT_TRUE(list.periods.empty()) << level;
        EXPECT_EQ(list.level, 0);
        EXPECT_EQ(list.currentRow, -1);
    }
}

TEST(DashaWindowTest, FirstLordOutOfRangeIsTakenAsKetu) {
    ChartRecord chart = DashaChart();
    // A first lord of 12 is expected to be read as 0, so the mahadasha lords run 0, 1, 2 and so
    // on.
    chart.firstDashaLord = 12;
    const DashaList list = DashaPeriods(chart, kMahadashaLevel, DashaWindow::kFromBirth, 0.0, 43830.0);
    EXPECT_EQ(list.firstLord, 0);
    EXPECT_EQ(list.periods[2].mahaLord, 2);
}

}  // namespace
}  // namespace vantaro
