// The chart lines of the CSV export read back: the birth of a written line
// comes back (the local date found again from universal time), and every
// file of the broken corpus is refused with a message naming the file.

#include <gtest/gtest.h>

#include <filesystem>

#include "casting/compute_chart.h"
#include "document/csv_export.h"
#include "document/csv_import.h"
#include "test_support.h"

namespace vantaro {
namespace {

TEST(CsvImport, AWrittenLineGivesBackItsBirth) {
    // Births whose universal-time date is the day before, the same day and
    // the day after the local one.
    const struct {
        int day;
        int hour;
        int minute;
        int zoneHours;
        int zoneMinutes;
    } cases[] = {{14, 3, 10, -5, -30}, {14, 12, 0, 0, 0}, {1, 22, 59, 8, 0}, {31, 23, 50, 0, 45}, {1, 0, 5, -12, 0}};
    for (const auto& c : cases) {
        ChartRecord chart;
        chart.name = "Ana, \"Ani\"";
        chart.place = "Pune, India";
        chart.year = 1985;
        chart.month = c.day == 31 ? 12 : 3;
        chart.day = c.day;
        chart.hour = c.hour;
        chart.minute = c.minute;
        chart.timeOfDay = (c.hour * 60 + c.minute) * 60;
        chart.zoneHours = c.zoneHours;
        chart.zoneMinutes = c.zoneMinutes;
        chart.zoneOffset = c.zoneHours * 60 + c.zoneMinutes;
        chart.longitude = -(73 * 60 + 51);
        chart.latitude = 18 * 60 + 31;
        PresentMoment now;
        now.valid = true;
        ASSERT_TRUE(ComputeChart(chart, now));
        const FileResult<BirthData> back = ParseCsvChartLine(FormatCsvLine(chart));
        ASSERT_TRUE(back.ok()) << back.status.Text();
        EXPECT_EQ(back.value.name, chart.name);
        EXPECT_EQ(back.value.place, "Pune, India");
        EXPECT_EQ(std::tie(back.value.year, back.value.month, back.value.day),
                  std::tie(chart.year, chart.month, chart.day))
            << FormatCsvLine(chart);
        EXPECT_EQ(std::tie(back.value.hour, back.value.minute), std::tie(chart.hour, chart.minute));
        EXPECT_EQ(back.value.zoneOffset, chart.zoneOffset);
        EXPECT_EQ(std::tie(back.value.longitude, back.value.latitude), std::tie(chart.longitude, chart.latitude));
    }
}

TEST(CsvImport, TheZoneKeepsItsSignThroughALine) {
    // Each part of the zone carries its sign; the zones of minus a fraction
    // of an hour have no hours to carry it.
    const struct {
        int zoneHours;
        int zoneMinutes;
        const char* written;
    } cases[] = {{5, 30, ",05:30,"},  {0, -30, ",-0:30,"}, {-3, -30, ",-3:30,"},  {0, 0, ",00:00,"},
                 {12, 45, ",12:45,"}, {0, 30, ",00:30,"},  {-12, -45, ",-12:45,"}};
    for (const auto& c : cases) {
        ChartRecord chart;
        chart.name = "Zone";
        chart.year = 1990;
        chart.month = 6;
        chart.day = 15;
        chart.hour = 12;
        chart.timeOfDay = 12 * 3600;
        chart.zoneHours = c.zoneHours;
        chart.zoneMinutes = c.zoneMinutes;
        chart.zoneOffset = c.zoneHours * 60 + c.zoneMinutes;
        PresentMoment now;
        now.valid = true;
        ASSERT_TRUE(ComputeChart(chart, now));
        const std::string line = FormatCsvLine(chart);
        EXPECT_NE(line.find(c.written), std::string::npos) << line;
        const FileResult<BirthData> back = ParseCsvChartLine(line);
        ASSERT_TRUE(back.ok()) << back.status.Text();
        EXPECT_EQ(std::tie(back.value.zoneHours, back.value.zoneMinutes, back.value.zoneOffset),
                  std::tie(chart.zoneHours, chart.zoneMinutes, chart.zoneOffset))
            << line;
        EXPECT_EQ(std::tie(back.value.year, back.value.month, back.value.day, back.value.hour),
                  std::tie(chart.year, chart.month, chart.day, chart.hour))
            << line;
    }
}

TEST(CsvImport, EveryBrokenFileIsRefusedNamingIt) {
    const std::filesystem::path folder = test_files::DocumentDataFolder() / "broken" / "csv";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++files;
        const auto read = ReadCsvCharts(entry.path().string());
        EXPECT_FALSE(read.ok()) << entry.path();
        EXPECT_NE(read.status.Text().find(entry.path().string()), std::string::npos) << read.status.Text();
    }
    EXPECT_GT(files, 0);
    const auto valid = ReadCsvCharts((test_files::DocumentDataFolder() / "valid" / "csv" / "asha.csv").string());
    ASSERT_TRUE(valid.ok()) << valid.status.Text();
    EXPECT_EQ(valid.value.size(), 1U);
}

}  // namespace
}  // namespace vantaro
