/*
 * Checks the small chart's text exports against fixed expectations. It covers the whole report
 * against a golden file, its time and place lines, the grid layouts in both chart styles, and the
 * CSV line's fields, quoting and rounding. It also checks the bytes WriteTextFile writes and how
 * SplitHours rounds. Most cases start from the Paris birth fixture, change one group of birth
 * fields and export the chart after MakeSmallChart and ComputeSmallChart, as Computed does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/csv_reader.h"
#include "tests/tilvara/chart_fixture.h"
#include "tilvara/small_export.h"

namespace tilvara {
namespace {

namespace fs = std::filesystem;
using testing::DataDir;

SmallBirthData Paris() { return testing::ParisBirth(); }

// Binary mode returns the file's bytes unchanged, carriage returns included; a file that cannot be
// opened yields an empty string, so the comparison fails.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ComputeSmallChart works on the chart in place, so it runs on the local copy before that copy is
// returned.
SmallChart Computed(const SmallBirthData& birth) {
    SmallChart chart = MakeSmallChart(birth);
    ComputeSmallChart(chart);
    return chart;
}

// Returns the first line having start as a prefix (rfind at position 0 only tests the prefix),
// newline stripped, or an empty string when no line matches.
std::string LineStartingWith(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(start, 0) == 0) return line;
    }
    return {};
}

// A fixed clock keeps the current period, and with it the golden report, independent of the day
// the test runs.
const LocalClock kNow{3, 1, 2024, 10, 0};

// The whole report of one chart, North Indian style, checked by eye against
// the chart's positions, dashas and analysis and kept as a golden file.
TEST(SmallTextReportTest, GoldenNorthIndianReport) {
    const SmallChart chart = Computed(Paris());
    // The current period comes from the chart's own dashas at kNow, so changing kNow changes the
    // expected report bytes.
    const std::string report = SmallTextReport(chart, kNorthIndian, SmallCurrentPeriod(chart.dashas, kNow));
    EXPECT_EQ(report, ReadBytes(DataDir() / "report_paris_1990_north.txt"));
}

struct TimeCase {
    const char* label;
    int hour, minute;
    int zoneHours, zoneMinutes;
    const char* expected;
};

// The hour maps to a 12-hour clock: 0 gives 12AM, 12 gives 12PM, 13 gives 1PM. The zone prints
// without a sign, so -5:-30 shows as 5:30. DST: 1 comes from the unchanged Paris fixture.
TEST(SmallTextReportTest, TimeLine) {
    const TimeCase cases[] = {
        {"12:05 is PM", 12, 5, 8, 0, "Time: 12:05PM  Zone: 8:00  DST: 1"},
        {"00:05 is 12:05 AM", 0, 5, 8, 0, "Time: 12:05AM  Zone: 8:00  DST: 1"},
        {"13:30 is 1:30 PM", 13, 30, 8, 0, "Time: 1:30PM  Zone: 8:00  DST: 1"},
        {"11:59 is AM", 11, 59, 8, 0, "Time: 11:59AM  Zone: 8:00  DST: 1"},
        {"zone 5:30 east unsigned", 9, 0, -5, -30, "Time: 9:00AM  Zone: 5:30  DST: 1"},
    };
    for (const auto& c : cases) {
        SmallBirthData b = Paris();
        b.hour = c.hour;
        b.minute = c.minute;
        b.zoneHours = c.zoneHours;
        b.zoneMinutes = c.zoneMinutes;
        // An empty SmallPeriod is enough here because only the time line is compared.
        const std::string report = SmallTextReport(Computed(b), kNorthIndian, SmallPeriod{});
        EXPECT_EQ(LineStartingWith(report, "Time:"), c.expected) << c.label;
    }
}

struct PlaceCase {
    const char* label;
    int lonDeg, lonMin, latDeg, latMin;
    const char* expected;
};

// Positive degrees read west or north, negative ones east or south, and minutes carry the same
// sign. With zero degrees the minutes alone decide the letter, so 0 and -30 print as 0E30.
TEST(SmallTextReportTest, PlaceLine) {
    const PlaceCase cases[] = {
        {"west and north", 122, 3, 37, 54, "Longitude: 122W03  Latitude: 37N54"},
        {"east and south", -151, -12, -33, -52, "Longitude: 151E12  Latitude: 33S52"},
        // Less than a degree east or south keeps its letter.
        {"half a degree east and south", 0, -30, 0, -30, "Longitude: 0E30  Latitude: 0S30"},
    };
    for (const auto& c : cases) {
        SmallBirthData b = Paris();
        b.longitudeDegrees = c.lonDeg;
        b.longitudeMinutes = c.lonMin;
        b.latitudeDegrees = c.latDeg;
        b.latitudeMinutes = c.latMin;
        const std::string report = SmallTextReport(Computed(b), kNorthIndian, SmallPeriod{});
        EXPECT_EQ(LineStartingWith(report, "Longitude:"), c.expected) << c.label;
    }
}

// The South Indian grid's border ends at column 56 on rows 0 and 10, with blank from column 57 on.
TEST(SmallTextReportTest, SouthIndianBoxesReachColumn56) {
    const SmallChart chart = Computed(Paris());
    const vantaro::CharGrid grid = SmallRashiGrid(chart, kSouthIndian);
    EXPECT_EQ(grid.At(0, 56), '*');
    EXPECT_EQ(grid.At(10, 56), '*');
    EXPECT_EQ(grid.At(0, 57), ' ');
    // Aries holds Mars alone: first slot of the cell at (0,14).
    EXPECT_EQ(grid.Line(1).substr(15, 8), "MA 07:29");
    // The Navamsa chart sets its labels two columns further right.
    const vantaro::CharGrid navamsa = SmallNavamsaGrid(chart, kSouthIndian);
    EXPECT_EQ(navamsa.Line(22).substr(1, 5), "  SAR");
    const std::string report = SmallTextReport(chart, kSouthIndian, SmallPeriod{});
    // The text report embeds the Rashi grid rows unchanged, each ending in a newline.
    EXPECT_NE(report.find(grid.Line(1) + "\n"), std::string::npos);
}

TEST(SmallTextReportTest, NorthIndianHousesCountFromTheAscendant) {
    // Ascendant in Virgo alone in house 0: the sign number 6 at (12,27) and
    // the entry centred four rows below the content anchor (3,23).
    const vantaro::CharGrid grid = SmallRashiGrid(Computed(Paris()), kNorthIndian);
    EXPECT_EQ(grid.Line(12).substr(27, 1), "6");
    EXPECT_EQ(grid.Line(7).substr(23, 8), "AS 03:03");
}

TEST(SmallCsvLineTest, ParisFrance) {
    const std::string line = SmallCsvLine(Computed(Paris()));
    // Paris lies 2 degrees 20 minutes east: 2 + 20/60 = 2.333 prints as -2.33, east being
    // negative. The place splits at its comma into "Paris" and " France".
    const std::string head = "Jean,Dupont,07/14/1990,12:05,01:00,1,-2.33,48.85,Paris, France,";
    EXPECT_EQ(line.substr(0, head.size()), head);
    // Ten longitudes follow, each with its comma; no line end.
    const std::string rest = line.substr(head.size());
    // The tail holds exactly ten commas and ends with one, so no eleventh value or line end
    // follows the last longitude.
    EXPECT_EQ(std::count(rest.begin(), rest.end(), ','), 10);
    EXPECT_EQ(line.back(), ',');
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

struct CsvPlaceCase {
    const char* label;
    const char* place;
    const char* pieces;
};

// The place is cut at commas and only the first two pieces are kept, each followed by a comma.
// Missing pieces stay empty, and a piece keeps its leading blank, as in " Illinois".
TEST(SmallCsvLineTest, PlacePieces) {
    const CsvPlaceCase cases[] = {
        {"no comma", "Bombay", "Bombay,,"},
        {"three parts: the first two", "Springfield, Illinois, USA", "Springfield, Illinois,"},
        {"empty", "", ",,"},
    };
    for (const auto& c : cases) {
        SmallBirthData b = Paris();
        b.place = c.place;
        const std::string line = SmallCsvLine(Computed(b));
        // Searching after the latitude field "48.85," proves the pieces come straight after it.
        EXPECT_NE(line.find(std::string("48.85,") + c.pieces), std::string::npos) << c.label << ": " << line;
    }
}

// Names and place pieces with commas, quotes or line breaks read back as
// typed through a reader of RFC 4180 records, the line keeping its columns.
TEST(SmallCsvLineTest, ReadsBackAsTyped) {
    struct Case {
        const char* label;
        const char* firstName;
        const char* lastName;
        const char* place;
        const char* town;
        const char* country;
    };
    const Case cases[] = {
        {"comma in a name", "Jean, Jr.", "Dupont", "Paris, France", "Paris", " France"},
        {"quotes", "Jean \"JD\"", "O\"Neil", "Paris", "Paris", ""},
        {"line break", "Jean", "Du\r\npont", "Paris, France", "Paris", " France"},
    };
    for (const Case& c : cases) {
        SmallBirthData b = Paris();
        b.firstName = c.firstName;
        b.lastName = c.lastName;
        b.place = c.place;
        const std::string line = SmallCsvLine(Computed(b));
        const auto fields = vantaro::testing::ReadCsvRecord(line);
        ASSERT_TRUE(fields.has_value()) << c.label << ": " << line;
        // There are 21 fields: 8 leading fields, 2 place pieces and 10 longitudes make 20, and the
        // trailing comma adds an empty 21st.
        ASSERT_EQ(fields->size(), 21u) << c.label << ": " << line;
        EXPECT_EQ((*fields)[0], c.firstName) << c.label;
        EXPECT_EQ((*fields)[1], c.lastName) << c.label;
        EXPECT_EQ((*fields)[2], "07/14/1990") << c.label;
        EXPECT_EQ((*fields)[8], c.town) << c.label;
        // The country piece keeps the blank that followed the comma in the place.
        EXPECT_EQ((*fields)[9], c.country) << c.label;
    }
}

TEST(SmallCsvLineTest, LongitudesCarryTheExtraHalfHundredth) {
    // Printed with two decimals after adding 0.005 (the latitude without):
    // 10.993 shows as 11.00, 122.0525 as 122.06.
    SmallChart chart = testing::ChartWithLongitudes({0.0, 10.993, 20.9849, 0, 0, 0, 0, 0, 0, 359.999});
    chart.longitude = 122.0525;
    chart.latitude = 37.9049;
    const std::string line = SmallCsvLine(chart);
    EXPECT_NE(line.find(",122.06,37.90,"), std::string::npos) << line;
    // Each value prints with two decimals after adding 0.005. The first longitude 0.0 therefore
    // shows as 0.01, and 20.9849 becomes 20.9899, shown as 20.99.
    EXPECT_NE(line.find(",0.01,11.00,20.99,"), std::string::npos) << line;
    // 359.999 + 0.005 prints as 360.00; the value does not wrap to zero.
    EXPECT_NE(line.find(",360.00,"), std::string::npos) << line;
}

TEST(WriteTextFileTest, CarriageReturnsAndTheNarrowCodePage) {
    // The process id in the name keeps parallel test runs from sharing one file.
    const fs::path path = fs::temp_directory_path() / ("tilvara_text_" + std::to_string(::getpid()) + ".txt");
    std::string error;
    ASSERT_TRUE(WriteTextFile(path.string(), "Zoë\nline\n", error)) << error;
    // Each newline becomes CR LF, and the two-byte UTF-8 "ë" becomes the single byte 0xEB.
    EXPECT_EQ(ReadBytes(path), "Zo\xEB\r\nline\r\n");
    fs::remove(path);
    // A missing directory makes the write fail; the error text then names the file.
    EXPECT_FALSE(WriteTextFile((fs::temp_directory_path() / "no_such_dir_tilvara" / "x.txt").string(), "x", error));
    EXPECT_NE(error.find("x.txt"), std::string::npos);
}

TEST(SplitHoursTest, HalfMinuteRounding) {
    EXPECT_EQ(SplitHours(5.5).hours, 5);
    EXPECT_EQ(SplitHours(5.5).minutes, 30);
    // Minutes round to the nearest whole: 4.9999 minutes gives 5.
    EXPECT_EQ(SplitHours(12.0 + 4.9999 / 60.0).minutes, 5);
    // A negative input gives negative hours and minutes: -5.5 splits into -5 and -30.
    EXPECT_EQ(SplitHours(-5.5).hours, -5);
    EXPECT_EQ(SplitHours(-5.5).minutes, -30);
    // 23:59 stays 23:59, with no rounding carry into a 24th hour.
    EXPECT_EQ(SplitHours(23.0 + 59.0 / 60.0).hours, 23);
    EXPECT_EQ(SplitHours(23.0 + 59.0 / 60.0).minutes, 59);
}

}  // namespace
}  // namespace tilvara
