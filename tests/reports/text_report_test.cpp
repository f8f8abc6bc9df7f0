#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "analysis/systems_approach.h"
#include "casting/compute_chart.h"
#include "chart/dasha_systems.h"
#include "chart/dasha_window.h"
#include "chart/names.h"
#include "document/text_report_file.h"
#include "engine/chart_engine.h"
#include "reports/sa_text.h"
#include "reports/text_report.h"
#include "tests/support/golden.h"

namespace vantaro {
namespace {

// --- Charts ------------------------------------------------------------------

// The moment every test chart takes as "now": the current dasha period, the
// transit chart and the contemporary dasha list all read it.
PresentMoment TestNow() {
    PresentMoment now;
    now.valid = true;
    now.year = 2024;
    now.month = 5;
    now.day = 1;
    now.hour = 12;
    return now;
}

struct Birth {
    const char* name;
    const char* place;
    int year, month, day, hour, minute;
    int zoneOffset;  // minutes, west positive
    const char* zoneName;
    int longitude;  // arc-minutes, west positive
    int latitude;   // arc-minutes, north positive
    int ayanamsha;
    bool meanNode;
};

// A morning birth in New Delhi (77E13, 28N40, zone -05:30), Lahiri, true node.
constexpr Birth kChartA = {"Asha Example", "New Delhi, India", 1985, 3, 14, 6, 45, -330, "IST", -4633, 1720, 1, false};
// A night birth in New York (74W00, 40N43, zone +05:00), K.P., mean node.
constexpr Birth kChartB = {"Ben Sample", "New York, NY", 1948, 11, 2, 23, 10, 300, "EST", 4440, 2443, 3, true};

// Casts a chart with the given dasha year.
ChartRecord Cast(const Birth& b, double dashaYearDays = 365.25, int language = kEnglish) {
    ChartRecord chart;
    chart.dashaYear = dashaYearDays == 360.0 ? kDashaYear360 : kDashaYear36525;
    chart.name = b.name;
    chart.place = b.place;
    chart.year = b.year;
    chart.month = b.month;
    chart.day = b.day;
    chart.hour = b.hour;
    chart.minute = b.minute;
    chart.timeOfDay = b.hour * 3600 + b.minute * 60;
    chart.zoneOffset = b.zoneOffset;
    chart.zoneHours = -b.zoneOffset / 60;
    chart.zoneMinutes = -b.zoneOffset % 60;
    chart.zoneName = b.zoneName;
    chart.longitude = b.longitude;
    chart.latitude = b.latitude;
    chart.ayanamsha = b.ayanamsha;
    chart.meanNode = b.meanNode;
    chart.language = language;
    ComputeChart(chart, TestNow());
    return chart;
}

TextReportContext TestContext() {
    TextReportContext context;
    context.todayDateValue = PresentDateValue(TestNow());
    context.lineEnd = "\n";
    return context;
}

std::string Report(const ChartRecord& chart, const TextReportOptions& options, int style, bool contemporary = false,
                   const TextReportContext& context = TestContext()) {
    std::ostringstream out;
    const TextReportDocument document{chart, style, contemporary};
    EXPECT_EQ(writeTextReport(out, options, document, context), TextReportStatus::kWritten);
    return out.str();
}

TextReportOptions Options(int secondChart, int flags) {
    TextReportOptions options;
    options.secondChart = secondChart;
    options.flags = flags;
    return options;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first line that starts with `prefix`, or "" when there is none.
std::string LineStartingWith(const std::string& text, const std::string& prefix) {
    for (const std::string& line : Lines(text)) {
        if (line.rfind(prefix, 0) == 0) return line;
    }
    return std::string();
}

// The first line of the Systems Approach block that starts with `prefix`.
std::string SaLine(const std::string& text, const std::string& prefix) {
    const size_t at = text.find("\nSytems Approach Analysis\n");
    return at == std::string::npos ? std::string() : LineStartingWith(text.substr(at), prefix);
}

// --- Golden files ----------------------------------------------------------------
// tests/data/reports/<name>.txt, written with "\n" line ends so that they read
// as the report does.  Set VANTARO_UPDATE_GOLDEN=1 to rewrite them after a
// deliberate change, then read the difference before committing it.

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(VANTARO_REPORTS_DATA) / (name + ".txt");
}

void ExpectGolden(const std::string& name, const std::string& text) {
    vantaro::testing::ExpectGoldenFile(GoldenPath(name), text, true);
}

struct GoldenCase {
    const char* name;
    const Birth* birth;
    int style;
    int secondChart;
    int flags;
    bool contemporary;
    double dashaYearDays;
    int language;
    const char* notes;
};

constexpr const char* kNotes =
    "Rectified from the hospital record. The native reports a move abroad at 27 and a change of "
    "profession during the Saturn bhukti; check both against the dasha list.\nSecond line of the notes.";

class TextReportGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(TextReportGoldenTest, MatchesGoldenFile) {
    const GoldenCase& c = GetParam();
    ChartRecord chart = Cast(*c.birth, c.dashaYearDays, c.language);
    chart.notes = c.notes;
    ExpectGolden(c.name, Report(chart, Options(c.secondChart, c.flags), c.style, c.contemporary, TestContext()));
}

INSTANTIATE_TEST_SUITE_P(Reports, TextReportGoldenTest,
                         ::testing::Values(
                             // Every block: SA, Navamsha, dashas from the birth, notes; North.
                             GoldenCase{"north_navamsha_sa_dashas_notes", &kChartA, kNorthFrame, kSecondChartNavamsha,
                                        kReportSaInfo | kReportDashas | kReportNotes, false, 365.25, kEnglish, kNotes},
                             // No option box: the Ashtakavarga form in the South style.
                             GoldenCase{"south_ashtakavarga", &kChartA, kSouthFrame, kSecondChartAshtakavarga, 0, false,
                                        365.25, kEnglish, ""},
                             // "Iyer Info" turns the chosen Navamsha into Shripati; contemporary
                             // dashas of 360-day years; East.
                             GoldenCase{"east_iyer_contemporary_360", &kChartB, kEastFrame, kSecondChartNavamsha,
                                        kReportIyerInfo | kReportDashas, true, 360.0, kEnglish, ""},
                             // Sanskrit names, the Hora, SA; West.
                             GoldenCase{"west_hora_sa_sanskrit", &kChartB, kWestFrame, 1, kReportSaInfo, false, 365.25,
                                        kSanskrit, ""}),
                         [](const ::testing::TestParamInfo<GoldenCase>& row) { return std::string(row.param.name); });

// The second-chart forms the reports above leave out, one grid each.
TEST(TextReportGoldenTest, SecondChartForms) {
    const ChartRecord chart = Cast(kChartA);
    struct Form {
        const char* title;
        int style;
        int chartIndex;
    };
    const Form forms[] = {
        {"Ashtakavarga, North", kNorthFrame, kSecondChartAshtakavarga},
        {"Ashtakavarga, East", kEastFrame, kSecondChartAshtakavarga},
        {"Ashtakavarga, West", kWestFrame, kSecondChartAshtakavarga},
        {"Shripati, South", kSouthFrame, kSecondChartShripati},
        {"Navamsha, East", kEastFrame, kSecondChartNavamsha},
        {"Rashi, South", kSouthFrame, 0},
        {"Rashi, East", kEastFrame, 0},
    };
    std::ostringstream out;
    CharGrid grid;
    for (const Form& form : forms) {
        out << form.title << "\n";
        DrawReportChart(grid, chart, form.style, form.chartIndex);
        grid.WriteTo(out);
    }
    ExpectGolden("second_chart_forms", out.str());
}

// --- Blocks and edge cases -------------------------------------------------------

TEST(TextReportTest, EveryBoxClearedStillWritesHeaderInfoAndRashiChart) {
    const ChartRecord chart = Cast(kChartA);
    const std::string text = Report(chart, Options(kSecondChartNone, 0), kNorthFrame);
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(lines.at(0), "Asha Example");
    EXPECT_NE(text.find("Lahiri Ayanamsha: "), std::string::npos);
    EXPECT_NE(text.find("\nPlanet Deg   Sign  Speed     SA   Nakshatra Lord\n"), std::string::npos);
    EXPECT_NE(text.find("Dagha Rashis: "), std::string::npos);
    // The report ends with the Rashi chart: its title, then 29 rows.
    ASSERT_GE(lines.size(), 30u);
    EXPECT_EQ(lines[lines.size() - 30], "Rashi Chart");
    EXPECT_EQ(lines.back().substr(0, 55), std::string(55, '*'));
    for (const char* absent : {"Sytems", "Iyer", "Vimshottari", "Navamsha"}) {
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    }
}

TEST(TextReportTest, IyerInfoReplacesTheSecondChartByShripatiAndAddsTheTable) {
    const ChartRecord chart = Cast(kChartB);
    const std::string text = Report(chart, Options(kSecondChartNavamsha, kReportIyerInfo), kSouthFrame);
    EXPECT_EQ(text.find("\nNavamsha\n"), std::string::npos);
    const size_t shripati = text.find("\nShripati\n");
    const size_t iyer = text.find("\nIyer Analysis:\n");
    ASSERT_NE(shripati, std::string::npos);
    ASSERT_NE(iyer, std::string::npos);
    EXPECT_LT(shripati, iyer);
    // The table: two heading lines and twelve houses.
    const std::vector<std::string> lines = Lines(text.substr(iyer + 1));
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[1], "House Madhya    Sandhi    Nakshatra   Lord");
    EXPECT_EQ(lines[2], std::string(42, '='));
    EXPECT_EQ(lines[3].substr(0, 6), " 1    ");
    EXPECT_EQ(lines[14].substr(0, 6), "12    ");
}

// The sections of other dasha systems: none unless asked for, then after
// the Vimshottari list in the order asked, each with its condition and the
// antardashas from the birth.
TEST(TextReportTest, DashaSystemSectionsOnlyWhenAsked) {
    const ChartRecord chart = Cast(kChartA);
    TextReportOptions options = Options(kSecondChartNone, kReportDashas);
    const std::string plain = Report(chart, options, kNorthFrame);
    EXPECT_EQ(plain.find("Dasha/Antardashas"), std::string::npos);
    options.dashaSystems = {1, 2};
    const std::string text = Report(chart, options, kNorthFrame);
    EXPECT_EQ(text.substr(0, plain.size()), plain);
    const size_t yogini = text.find("\nYogini Dasha/Antardashas\n" + std::string(24, '=') + "\n");
    const size_t ashtottari = text.find("\nAshtottari Dasha/Antardashas\n");
    ASSERT_NE(yogini, std::string::npos);
    ASSERT_NE(ashtottari, std::string::npos);
    EXPECT_LT(yogini, ashtottari);
    const std::vector<std::string> lines = Lines(text.substr(yogini + 1, ashtottari - yogini));
    ASSERT_GT(lines.size(), 10u);
    EXPECT_TRUE(lines[2].rfind("Applicable: ", 0) == 0 || lines[2].rfind("Not applicable: ", 0) == 0) << lines[2];
    const SystemDashaList list = SystemDashaRows(DashaSystem::kYogini, chart, 2, chart.dayNumber);
    const SystemDashaPeriod& first = list.periods.front();
    EXPECT_EQ(lines[3], BodyAbbrev2(first.lords[0], kEnglish) + "/" + BodyAbbrev2(first.lords[1], kEnglish) + " " +
                            IsoDateText(CivilDateOfDateValue(first.start - 2415018.5)));
}

// A record with only the fields the header reads.
ChartRecord HeaderChart(int hour, int zoneOffset, int longitude, int latitude) {
    ChartRecord chart;
    chart.name = "N";
    chart.place = "P";
    chart.year = 1990;
    chart.month = 7;
    chart.day = 4;
    chart.hour = hour;
    chart.minute = 5;
    chart.zoneOffset = zoneOffset;
    chart.zoneName = "Z";
    chart.longitude = longitude;
    chart.latitude = latitude;
    return chart;
}

TEST(TextReportTest, HeaderClockZoneAndPlace) {
    struct Case {
        const char* label;
        int hour, zoneOffset, longitude, latitude;
        const char* dateLine;
        const char* placeLine;
    };
    const Case cases[] = {
        {"midnight is 12 AM, zone east of Greenwich is minus", 0, -330, -4633, 1720, "Jul 4, 1990  12:05 AM -05:30 Z",
         "P Longitude: 77E13 Latitude: 28N40"},
        {"noon is 12 PM, zone west of Greenwich is plus", 12, 300, 4440, -2443, "Jul 4, 1990  12:05 PM +05:00 Z",
         "P Longitude: 74W00 Latitude: 40S43"},
        {"afternoon hours less twelve", 13, 0, 0, 0, "Jul 4, 1990  1:05 PM +00:00 Z",
         "P Longitude: 0W00 Latitude: 0N00"},
        {"last morning hour", 11, 0, 0, 0, "Jul 4, 1990  11:05 AM +00:00 Z", "P Longitude: 0W00 Latitude: 0N00"},
    };
    for (const Case& c : cases) {
        const ChartRecord chart = HeaderChart(c.hour, c.zoneOffset, c.longitude, c.latitude);
        const std::vector<std::string> lines = Lines(Report(chart, Options(0, 0), kNorthFrame));
        ASSERT_GE(lines.size(), 3u) << c.label;
        EXPECT_EQ(lines[1], c.dateLine) << c.label;
        EXPECT_EQ(lines[2], c.placeLine) << c.label;
    }
}

TEST(TextReportTest, SunriseWordsForPolarDayAndNight) {
    ChartRecord chart = HeaderChart(6, 0, 0, 0);
    const struct {
        int sunrise;
        const char* line;
    } cases[] = {
        {441, "Day: Wednesday  Sunrise: 7:21 AM"},
        {-1, "Day: Wednesday  Sun Below Horizon"},
        {-2, "Day: Wednesday  Sun Above Horizon"},
    };
    for (const auto& c : cases) {
        chart.sunrise = c.sunrise;
        EXPECT_EQ(LineStartingWith(Report(chart, Options(0, 0), kNorthFrame), "Day: "), c.line);
    }
}

// A record laid out for the Systems Approach lines: Aries rising, Rahu and
// Ketu the only functional malefics besides those the layout makes.
ChartRecord SaChart() {
    ChartRecord chart = HeaderChart(6, 0, 0, 0);
    for (auto& row : chart.aspectMatrix) row.fill(-1);
    for (int b = 0; b < 10; ++b) chart.positions[b] = 1800 * b + 600;  // one body per sign
    chart.positions[kSaturn] = 1800 * 2 + 600;  // Saturn's mooltrikona (Aquarius) is not in 6, 8, 12
    return chart;
}

TEST(TextReportTest, MoonAloneCarriesTheBrightPart) {
    ChartRecord chart = SaChart();
    const std::string bright = Report(chart, Options(0, kReportSaInfo), kNorthFrame);
    EXPECT_EQ(SaLine(bright, "Moon"), "Moon     Good Placement, Bright,");
    chart.saRecord[kSaMoonNotBright][kMoon - 1] = 40;
    const std::string dim = Report(chart, Options(0, kReportSaInfo), kNorthFrame);
    EXPECT_EQ(SaLine(dim, "Moon"), "Moon     Good Placement, Moon Not Bright 40%, ");
    for (const char* name : {"Sun", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"}) {
        EXPECT_EQ(SaLine(dim, name).find("Bright"), std::string::npos) << name;
    }
}

TEST(TextReportTest, PlacementTwoIsWrittenAsBad) {
    ChartRecord chart = SaChart();
    chart.saRecord[kSaMaleficHouse][kJupiter - 1] = 2;
    chart.saRecord[kSaMaleficHouse][kVenus - 1] = 1;
    const std::string text = Report(chart, Options(0, kReportSaInfo), kNorthFrame);
    EXPECT_EQ(SaLine(text, "Jupiter"), "Jupiter  Bad Placement, ");
    EXPECT_EQ(SaLine(text, "Venus"), "Venus    Bad Placement, ");
    EXPECT_EQ(SaLine(text, "Mars"), "Mars     Good Placement, ");
}

TEST(TextReportTest, FirstSaLineListsTheWeaknessesInOrder) {
    ChartRecord chart = SaChart();
    const int mercury = kMercury - 1;
    chart.saRecord[kSaCombust][mercury] = 55;
    chart.saRecord[kSaDebilitated][mercury] = 1;
    chart.saRecord[kSaDebNavamsha][mercury] = 1;
    chart.saRecord[kSaInfancy][mercury] = 12;
    chart.saRecord[kSaOldAge][mercury] = 7;
    chart.saRecord[kSaWeakDispositor][mercury] = 1;
    EXPECT_EQ(SaLine(Report(chart, Options(0, kReportSaInfo), kNorthFrame), "Mercury"),
              "Mercury  Good Placement, Combust 55%, Debilitated, Debilitated in Navamsha, In Infancy: 12%, "
              "In Old Age: 7%, Weak Dispositor, ");
}

// The second SA line of the Sun (afflicted) and of Rahu (a functional
// malefic that afflicts house MEPs).
TEST(TextReportTest, SecondSaLineAfflictionsAndMeps) {
    ChartRecord chart = SaChart();
    ASSERT_TRUE(SystemsApproach::isFunctionalMalefic(chart.positions, kRahu));
    ASSERT_TRUE(SystemsApproach::isFunctionalMalefic(chart.positions, kKetu));
    ASSERT_FALSE(SystemsApproach::isFunctionalMalefic(chart.positions, kMars));
    chart.saRecord[kSaConjAspByFm][kSun - 1] = 1;
    chart.saRecord[kSaAfflictedMep][kSun - 1] = 9;
    chart.aspectMatrix[kRahu][kSun] = 181;  // within a degree of the 7th
    chart.aspectMatrix[kKetu][kSun] = 1;    // conjunction, orb 1
    chart.aspectMatrix[kMars][kSun] = 180;  // exact, but Mars is no functional malefic
    chart.houseAfflictions[0] = 1u << (kRahu - 1);
    chart.houseAfflictions[6] = 1u << (kRahu - 1);
    chart.saRecord[kSaAfflictedMep][kRahu - 1] = 5;
    const std::string text = Report(chart, Options(0, kReportSaInfo), kNorthFrame);
    const std::vector<std::string> lines = Lines(text.substr(text.find("\nSytems Approach Analysis\n")));
    const auto after = [&](const char* name) {
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].rfind(name, 0) == 0) return lines[i + 1];
        }
        return std::string();
    };
    EXPECT_EQ(after("Sun"), "         Conjunct or Aspected by FM: Ra Ke , Afflicted House and Mool MEPs");
    EXPECT_EQ(after("Rahu"), "         Afflicts 1 7 house MEPs, Afflicted House MEP");
}

// Which functional malefics the "Conjunct or Aspected by FM:" list names:
// those within a degree of the exact angle, odd or even cell alike; never
// Rahu for Ketu or Ketu for Rahu.
TEST(TextReportTest, ConjunctOrAspectedListKeepsCloseMaleficsOnly) {
    struct Case {
        const char* label;
        int planet;
        int malefic;
        int cell;
        bool listed;
    };
    const Case cases[] = {
        {"exact opposition, even cell", kSun, kRahu, 180, true},
        {"a degree past the 7th", kSun, kRahu, 181, true},
        {"a degree short of the 7th", kSun, kRahu, 179, true},
        {"two degrees short of the 7th", kSun, kRahu, 178, false},
        {"two degrees past the 7th", kSun, kRahu, 182, false},
        {"conjunction orb 0", kSun, kKetu, 0, true},
        {"conjunction orb 2", kSun, kKetu, 2, false},
        {"Jupiter-like 5th, exact", kMoon, kRahu, 120, true},
        {"Rahu on Ketu", kKetu, kRahu, 180, false},
        {"Ketu on Rahu", kRahu, kKetu, 180, false},
    };
    for (const Case& c : cases) {
        ChartRecord chart = SaChart();
        chart.saRecord[kSaConjAspByFm][c.planet - 1] = 25;
        chart.aspectMatrix[c.malefic][c.planet] = static_cast<int16_t>(c.cell);
        const std::string text = Report(chart, Options(0, kReportSaInfo), kNorthFrame);
        const bool listed = text.find("Conjunct or Aspected by FM: ") != std::string::npos;
        EXPECT_EQ(listed, c.listed) << c.label;
    }
}

TEST(TextReportTest, CloseAspectCells) {
    EXPECT_TRUE(IsCloseAspectCell(0));
    EXPECT_TRUE(IsCloseAspectCell(1));
    EXPECT_FALSE(IsCloseAspectCell(4));
    EXPECT_TRUE(IsCloseAspectCell(89));
    EXPECT_TRUE(IsCloseAspectCell(271));
    EXPECT_FALSE(IsCloseAspectCell(268));
    EXPECT_FALSE(IsCloseAspectCell(62));
}

// --- Notes -------------------------------------------------------------------------

std::string NotesOf(const std::string& notes) {
    ChartRecord chart = HeaderChart(6, 0, 0, 0);
    chart.notes = notes;
    const std::string text = Report(chart, Options(0, kReportNotes), kNorthFrame);
    const std::string without = Report(chart, Options(0, 0), kNorthFrame);
    return text.substr(without.size());
}

TEST(TextReportTest, NotesWithoutBlanksStayOnOneLine) {
    const std::string note(200, 'x');
    EXPECT_EQ(NotesOf(note), note);
}

TEST(TextReportTest, NotesBreakAtTheFirstBlankAfterSixtyFiveCharacters) {
    const std::string word10 = "abcdefghi ";  // ten characters with the blank
    std::string notes;
    for (int i = 0; i < 15; ++i) notes += word10;
    const std::vector<std::string> lines = Lines(NotesOf(notes));
    // 66 characters are written before the counter falls below zero; the
    // blank that follows becomes the line end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 69u);
    EXPECT_EQ(lines[0].back(), 'i');
    EXPECT_EQ(lines[1].size(), 69u);
}

TEST(TextReportTest, LineEndsInTheNotesKeepTheCounter) {
    // 40 characters, a line end, 30 characters, a blank: the blank is the
    // 72nd character since the last break and becomes a line end too.
    const std::string notes = std::string(40, 'a') + "\r\n" + std::string(30, 'b') + " tail";
    EXPECT_EQ(NotesOf(notes), std::string(40, 'a') + "\n" + std::string(30, 'b') + "\ntail");
}

// --- Dashas --------------------------------------------------------------------------

// A record with a made-up dasha table: sub-sub-period k starts k * 60 days
// after the cycle's start.
ChartRecord DashaChart(double dashaStartDate, int birthPeriod) {
    ChartRecord chart = HeaderChart(6, 0, 0, 0);
    for (int k = 0; k < kDashaTableSize; ++k) chart.dashaTable[k] = static_cast<uint16_t>(k * 60);
    chart.dashaStartDate = dashaStartDate;
    chart.firstDashaLord = 2;  // Sun
    chart.birthPeriod = birthPeriod;
    return chart;
}

std::vector<std::string> DashaLines(const ChartRecord& chart, bool contemporary = false,
                                    const TextReportContext& context = TestContext()) {
    const std::string text = Report(chart, Options(0, kReportDashas), kNorthFrame, contemporary, context);
    const size_t at = text.find("\nVimshottari Dasha/Buktis");
    EXPECT_NE(at, std::string::npos);
    return Lines(text.substr(at + 1));
}

TEST(TextReportTest, BirthDashasStartAtTheBhuktiOfTheBirth) {
    // The birth lies in sub-period 8, the last one of the first bhukti.
    const std::vector<std::string> lines = DashaLines(DashaChart(0.0, 9));
    ASSERT_EQ(lines.size(), 2u + 81u);
    EXPECT_EQ(lines[0], "Vimshottari Dasha/Buktis");
    EXPECT_EQ(lines[1], "========================");
    EXPECT_EQ(lines[2], "Su/Su 1899-12-30");
    EXPECT_EQ(lines[3], "Su/Mo 1901-06-23");      // 9 * 60 days later
    EXPECT_EQ(lines.back(), "Ve/Ke 2018-04-10");  // table index 720: the last bhukti of the cycle
}

TEST(TextReportTest, BirthDashasSkipTheBhuktisBeforeTheBirth) {
    // Birth in sub-period 9, the first of the second bhukti.
    const std::vector<std::string> lines = DashaLines(DashaChart(0.0, 10));
    ASSERT_EQ(lines.size(), 2u + 80u);
    EXPECT_EQ(lines[2], "Su/Mo 1901-06-23");
}

TEST(TextReportTest, DatesBefore1900ComeFromThePlainDayCount) {
    // 18:00 on 19 December 1899 is date value -10.25: still 19 December.
    const std::vector<std::string> lines = DashaLines(DashaChart(-10.25, 1));
    EXPECT_EQ(lines[2], "Su/Su 1899-12-19");
}

TEST(TextReportTest, DatesComeFromTheCallersFormatter) {
    TextReportContext context = TestContext();
    context.formatDate = [](const CivilDate& d) {
        return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
    };
    const std::vector<std::string> lines = DashaLines(DashaChart(0.0, 1), false, context);
    EXPECT_EQ(lines[2], "Su/Su 30.12.1899");
}

TEST(TextReportTest, ContemporaryDashasCoverOneCycleFromHalfACycleAgo) {
    const ChartRecord chart = Cast(kChartA);
    const std::vector<std::string> lines = DashaLines(chart, true);
    ASSERT_EQ(lines.size(), 2u + 81u);
    EXPECT_EQ(lines[0], "Vimshottari Dasha/Buktis (Contemporary)");
    EXPECT_EQ(lines[1], std::string(39, '='));
    // The list opens with the first bhukti of a mahadasha (lord twice) and
    // walks the nine lords round.
    EXPECT_EQ(lines[2].substr(0, 2), lines[2].substr(3, 2));
    EXPECT_EQ(lines[2 + 9].substr(0, 2), lines[2 + 9].substr(3, 2));
    EXPECT_NE(lines[2].substr(0, 2), lines[2 + 9].substr(0, 2));
    // Half a cycle (21915 days) before 1 May 2024 is 1964; the birth, in 1985,
    // lies inside the first listed mahadasha or later.
    EXPECT_LE(lines[2].substr(6, 4), "1985");
    EXPECT_GE(lines.back().substr(6, 4), "2024");
}

// --- Characters charts --------------------------------------------------------------

ChartRecord ChartWithSigns(const std::vector<std::pair<int, int>>& bodySigns) {
    ChartRecord chart = HeaderChart(6, 0, 0, 0);
    for (const auto& [body, sign] : bodySigns) chart.positions[body] = sign * 1800 + 75;
    chart.sortedBodies = SortBodies(chart.positions);
    chart.houseOccupancy = HouseOccupancy(chart.positions);
    return chart;
}

TEST(TextReportChartTest, EastCancerMovesAColumnAfterMercuryOrAFullBox) {
    // Six bodies in Cancer, Mercury not among them: the sixth goes to the
    // second column instead of running over the box's lower line.
    ChartRecord chart = ChartWithSigns({{0, 3}, {1, 3}, {2, 3}, {3, 3}, {5, 3}, {6, 3}, {4, 0}, {7, 0}});
    CharGrid grid;
    DrawReportChart(grid, chart, kEastFrame, 0);
    EXPECT_EQ(grid.Line(12).substr(2, 8), "AS 01:15");
    EXPECT_EQ(grid.Line(16).substr(2, 8), "JU 01:15");
    EXPECT_EQ(grid.Line(12).substr(12, 8), "VE 01:15");
    EXPECT_EQ(grid.Line(17).substr(0, 22), std::string(22, '*'));

    // With Mercury third, the column moves after it.
    chart = ChartWithSigns({{0, 3}, {1, 3}, {4, 3}, {5, 3}, {2, 0}, {3, 0}});
    DrawReportChart(grid, chart, kEastFrame, 0);
    EXPECT_EQ(grid.Line(14).substr(2, 8), "ME 01:15");
    EXPECT_EQ(grid.Line(12).substr(12, 8), "JU 01:15");
}

TEST(TextReportChartTest, RetrogradeMarksInBothForms) {
    ChartRecord chart = ChartWithSigns({{3, 1}});
    chart.speeds[kMars] = -1200;
    chart.speeds[kRahu] = -190;  // the nodes are never marked
    CharGrid grid;
    DrawReportChart(grid, chart, kSouthFrame, 0);
    EXPECT_EQ(grid.Line(1).substr(29, 8), "MAR01:15");
    std::string all;
    for (int r = 0; r < CharGrid::kRows; ++r) all += grid.Line(r);
    EXPECT_EQ(all.find("RAR"), std::string::npos);
    EXPECT_NE(all.find("RA 00:00"), std::string::npos);
    DrawReportChart(grid, chart, kSouthFrame, kSecondChartNavamsha);
    bool found = false;
    for (int r = 0; r < CharGrid::kRows; ++r) found = found || grid.Line(r).find("MAR ") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST(TextReportChartTest, ShripatiLeavesOutABodyInNoHouse) {
    ChartRecord chart = ChartWithSigns({});
    chart.bhavaOfBody().fill(4);
    chart.bhavaOfBody()[0] = -1 - 2;  // the Ascendant in no house, its sign Gemini
    chart.bhavaOfBody()[kSun] = -1;
    CharGrid grid;
    DrawReportChart(grid, chart, kNorthFrame, kSecondChartShripati);
    std::string all;
    for (int r = 0; r < CharGrid::kRows; ++r) all += grid.Line(r) + "\n";
    EXPECT_EQ(all.find("SU"), std::string::npos);
    EXPECT_NE(all.find("AS"), std::string::npos);
    // House 0 holds Gemini: sign number 3 at its anchor.
    EXPECT_EQ(grid.At(7, 15), '3');
}

TEST(TextReportChartTest, StyleOutsideTheFourDrawsNorth) {
    const ChartRecord chart = ChartWithSigns({});
    CharGrid a;
    CharGrid b;
    DrawReportChart(a, chart, 0, 0);
    DrawReportChart(b, chart, kNorthFrame, 0);
    for (int r = 0; r < CharGrid::kRows; ++r) EXPECT_EQ(a.Line(r), b.Line(r));
}

// --- Options and files -----------------------------------------------------------

TEST(ReportOptionsTest, NamesAndFileNames) {
    EXPECT_EQ(SecondChartName(0), "None");
    EXPECT_EQ(SecondChartName(1), "Hora");
    EXPECT_EQ(SecondChartName(8), "Navamsha");
    EXPECT_EQ(SecondChartName(19), "Shashtyamsha");
    EXPECT_EQ(SecondChartName(20), "Ashtakavarga");
    EXPECT_EQ(SecondChartName(21), "Shripati");
    EXPECT_EQ(SecondChartName(22), "");
    EXPECT_EQ(ReportFileName(""), "Untitled.txt");
    EXPECT_EQ(ReportFileName("\nsecond"), "Untitled.txt");
    EXPECT_EQ(ReportFileName("chart.txt\r\nmore"), "chart.txt");
    const TextReportOptions defaults = DefaultTextReportOptions("Smith");
    EXPECT_EQ(defaults.fileName, "Smith.txt");
    EXPECT_EQ(defaults.secondChart, kSecondChartNavamsha);
}

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("vantaro_text_report_" + name);
}

TEST(TextReportFileTest, FileLinesEndInCarriageReturnLineFeed) {
    const ChartRecord chart = Cast(kChartA);
    TextReportOptions options = Options(kSecondChartNavamsha, kReportDashas);
    options.fileName = TempPath("crlf.txt").string();
    TextReportContext context = TestContext();
    context.lineEnd = "\r\n";
    const TextReportDocument document{chart, kNorthFrame, false};
    ASSERT_EQ(writeTextReportFile(options, document, context), TextReportStatus::kWritten);
    std::ifstream in(options.fileName, std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    std::filesystem::remove(options.fileName);

    std::string expected = Report(chart, options, kNorthFrame);
    for (size_t at = expected.find('\n'); at != std::string::npos; at = expected.find('\n', at + 2)) {
        expected.insert(at, "\r");
    }
    EXPECT_EQ(file.str(), expected);
}

TEST(TextReportFileTest, FileThatCannotBeCreatedGetsNothing) {
    const ChartRecord chart = ChartWithSigns({});
    TextReportOptions options = Options(0, 0);
    options.fileName = (TempPath("no_such_folder") / "report.txt").string();
    const TextReportDocument document{chart, kNorthFrame, false};
    std::string reason;
    EXPECT_EQ(writeTextReportFile(options, document, TestContext(), &reason), TextReportStatus::kNotCreated);
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(options.fileName));
}

// A stream buffer that takes `capacity` characters and then refuses.
class FullDisk : public std::streambuf {
public:
    explicit FullDisk(size_t capacity) : capacity_(capacity) {}
    std::string written;

protected:
    int_type overflow(int_type ch) override {
        if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
        if (written.size() >= capacity_) return traits_type::eof();
        written += traits_type::to_char_type(ch);
        return ch;
    }

private:
    size_t capacity_;
};

TEST(TextReportFileTest, FailedWriteStopsTheReport) {
    const ChartRecord chart = Cast(kChartA);
    FullDisk disk(500);
    std::ostream out(&disk);
    const TextReportDocument document{chart, kNorthFrame, false};
    EXPECT_EQ(writeTextReport(out, Options(kSecondChartNavamsha, kReportDashas), document, TestContext()),
              TextReportStatus::kWriteFailed);
    EXPECT_EQ(disk.written.size(), 500u);
    EXPECT_STREQ(kErrorWritingFile, "Error Writing File");
}

}  // namespace
}  // namespace vantaro
