/*
 * Formats hand-built ChartRecord values with FormatCsvLine and WriteCsvFile and checks the
 * resulting text column by column. SmithChart supplies a base record that each test overrides in a
 * few fields. Two tests first pass the record through ComputeChart, so the date column reflects
 * the recomputed day number rather than the month and day fields. The cases cover the exact whole
 * line, the split of the place into two columns, the removal of line breaks, quoting that an RFC
 * 4180 reader undoes, coordinate signs, the single-byte file encoding and the error text for a
 * path that cannot be opened.
 */
#include "document/csv_export.h"

#include <gtest/gtest.h>

#include "casting/compute_chart.h"
#include "engine/calendar.h"
#include "test_support.h"
#include "tests/support/csv_reader.h"

namespace vantaro {
namespace {

// A chart record with the fields of the CSV line set by hand.
ChartRecord SmithChart() {
    ChartRecord c;
    c.name = "Smith";
    c.month = 3;
    c.day = 15;
    c.year = 1990;
    c.hour = 1;
    c.minute = 30;
    // 5400 seconds is 1 h 30 min, matching the hour and minute fields.
    c.timeOfDay = 5400;
    c.zoneHours = -5;
    c.zoneMinutes = -30;
    // -330 minutes is -5 h 30 min, the sum of the two zone parts; the line writes the parts as
    // "-5:30".
    c.zoneOffset = -330;
    // Angles are in minutes of arc: -(72*60+50) = -4370 is written as -72.83 degrees, and 19*60+1
    // = 1141 is written as 19.02.
    c.longitude = -(72 * 60 + 50);
    c.latitude = 19 * 60 + 1;
    c.place = "Mumbai, India";
    // UT 20:00 of 14 March: the day number of the birth moment.
    c.dayNumber = DayNumber(3, 15, 1990) + (c.zoneOffset * 60 + c.timeOfDay) / 86400.0;
    // Positions are also minutes of arc, printed as degrees to two places: 1 gives 0.02, 59 gives
    // 0.98, 7203 gives 120.05 and 21599 gives 359.98.
    c.positions = {0, 1, 59, 60, 61, 5999, 21599, 10800, 7203, 17997};
    return c;
}

TEST(CsvLine, WholeLine) {
    // The date column reads 03/14/1990 rather than the 15 March of the month and day fields, so it
    // comes from dayNumber; the line ends with a comma after the last position.
    EXPECT_EQ(FormatCsvLine(SmithChart()),
              "Smith,,03/14/1990,01:30,-5:30,0,-72.83,19.02,Mumbai, India,"
              "0.00,0.02,0.98,1.00,1.02,99.98,359.98,180.00,120.05,299.95,");
}

TEST(CsvLine, DateIsTheCivilDateAtUniversalTime) {
    ChartRecord c = SmithChart();
    ComputeChart(c, PresentMoment{});
    EXPECT_EQ(FormatCsvLine(c).substr(0, 19), "Smith,,03/14/1990,0") << "01:30 at +5:30 is the previous day in UT";
    // At 12:00 with the same zone offset, universal time is 06:30 on the same day, so the date
    // stays 15 March.
    c.hour = 12;
    c.timeOfDay = 12 * 3600;
    ComputeChart(c, PresentMoment{});
    EXPECT_EQ(FormatCsvLine(c).substr(0, 18), "Smith,,03/15/1990,");
}

TEST(CsvLine, PlaceGivesTwoPieces) {
    struct Case {
        const char* label;
        const char* place;
        const char* pieces;
    };
    // Each expected text sits between the latitude "19.02" and the first position "0.00,". Empty
    // pieces are dropped and only the first two are kept. A space after a comma stays, and a
    // missing piece leaves an empty column.
    const Case cases[] = {
        {"no comma", "Boston", ",Boston,,"},
        {"two pieces", "Boston, MA", ",Boston, MA,"},
        {"third piece dropped", "Boston,MA,USA", ",Boston,MA,"},
        {"empty pieces skipped", ",,Boston,,MA", ",Boston,MA,"},
        {"empty place", "", ",,,"},
    };
    for (const Case& c : cases) {
        ChartRecord chart = SmithChart();
        chart.place = c.place;
        const std::string line = FormatCsvLine(chart);
        EXPECT_NE(line.find(std::string("19.02") + c.pieces + "0.00,"), std::string::npos) << c.label << ": " << line;
    }
}

TEST(CsvLine, StaysOnOneLine) {
    ChartRecord c = SmithChart();
    // Each CR and each LF becomes one space, so "\r\n" yields two spaces between "Smith" and "Jr".
    c.name = "Smith\r\nJr";
    c.place = "Mumbai\n, India";
    const std::string line = FormatCsvLine(c);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(line.substr(0, 10), "Smith  Jr,");
    EXPECT_NE(line.find(",Mumbai , India,"), std::string::npos) << line;
}

// A name or place piece with a comma or a quote reads back, through a
// reader of RFC 4180 records, as one field holding the text as typed; the
// line keeps its 20 columns (and the empty one after the last comma).
TEST(CsvLine, ReadsBackAsTyped) {
    struct Case {
        const char* label;
        const char* name;
        const char* place;
        const char* firstPiece;
        const char* secondPiece;
    };
    const Case cases[] = {
        {"comma in the name", "Dupont, Jean", "Paris, France", "Paris", " France"},
        {"quotes in the name", "Jean \"JD\" Dupont", "Paris", "Paris", ""},
        {"quote in a place piece", "Smith", "Bandar \"Seri\", Brunei", "Bandar \"Seri\"", " Brunei"},
        {"lone quote", "O\"Neil", "Cork", "Cork", ""},
        {"plain", "Smith", "Mumbai, India", "Mumbai", " India"},
    };
    for (const Case& c : cases) {
        ChartRecord chart = SmithChart();
        chart.name = c.name;
        chart.place = c.place;
        const std::string line = FormatCsvLine(chart);
        const auto fields = testing::ReadCsvRecord(line);
        ASSERT_TRUE(fields.has_value()) << c.label << ": " << line;
        // 21 fields means the 20 columns plus the empty field after the trailing comma.
        ASSERT_EQ(fields->size(), 21u) << c.label << ": " << line;
        EXPECT_EQ((*fields)[0], c.name) << c.label;
        EXPECT_EQ((*fields)[2], "03/14/1990") << c.label;
        // Fields 8 and 9 are the place pieces; the second keeps its leading space and is empty
        // when the place has no comma.
        EXPECT_EQ((*fields)[8], c.firstPiece) << c.label;
        EXPECT_EQ((*fields)[9], c.secondPiece) << c.label;
        EXPECT_EQ((*fields)[10], "0.00") << c.label;
    }
    // Fields without a comma or a quote are written as before.
    EXPECT_EQ(FormatCsvLine(SmithChart()).substr(0, 7), "Smith,,");
}

TEST(CsvLine, WestAndNorthArePositive) {
    ChartRecord c = SmithChart();
    c.longitude = 71 * 60 + 3;
    c.latitude = -(33 * 60 + 52);
    c.zoneHours = 5;
    c.zoneMinutes = 0;
    const std::string line = FormatCsvLine(c);
    // The signs pass through unchanged: 71*60+3 minutes gives 71.05 and -(33*60+52) gives -33.87.
    // A zone of 5 h 0 min is written with two hour digits, as "05:00".
    EXPECT_NE(line.find(",05:00,0,71.05,-33.87,"), std::string::npos) << line;
}

TEST(CsvFile, WrittenInTheNarrowCodePage) {
    test_files::ScratchFolder folder;
    ChartRecord c = SmithChart();
    c.name = "Jos\u00E9";
    const std::string path = folder.File("chart.csv");
    ASSERT_TRUE(WriteCsvFile(path, c).ok());
    const std::string text = test_files::FileTextOf(path);
    // The UTF-8 é of the name is written as the single byte 0xE9.
    EXPECT_EQ(text.substr(0, 6), "Jos\xE9,,");
    EXPECT_EQ(text.back(), ',') << "no line terminator";
}

TEST(CsvFile, FolderThatDoesNotExist) {
    const FileStatus status = WriteCsvFile("/nonexistent/folder/chart.csv", SmithChart());
    // The program's own text, then the system's reason.
    EXPECT_EQ(status.messages, std::vector<std::string>{"Error opening file (No such file or directory)"});
}

}  // namespace
}  // namespace vantaro
