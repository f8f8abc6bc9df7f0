// A date the calendar does not have (31 February) read from any kind of
// chart file is refused with a message naming the day, as the command line
// refuses --date 1947-02-31; the days a month does have still read.  Each
// file is built here by the program's own writers with one date changed.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "document/chart_files.h"
#include "document/handheld_db.h"
#include "document/quick_chart.h"
#include "document/tlv_file.h"
#include "document/vto_file.h"
#include "engine/calendar.h"
#include "test_support.h"

namespace vantaro {
namespace {

struct DateRow {
    const char* label;
    const char* extension;  // the reader is chosen by it
    int month;
    int day;
    int year;
    bool readable;
    const char* message;  // part of the refusal; "" when readable
};

void PrintTo(const DateRow& row, std::ostream* out) { *out << row.label; }

BirthData Birth(int month, int day, int year) {
    BirthData b;
    b.name = "Ann Lee";
    b.place = "Pune";
    b.month = month;
    b.day = day;
    b.year = year;
    b.hour = 10;
    b.minute = 30;
    b.zoneHours = -5;
    b.zoneMinutes = -30;
    b.longitude = -4431;
    b.latitude = 1111;
    return b;
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// The file content of a chart of the given date in the format of `extension`.
std::vector<uint8_t> FileOf(const std::string& extension, int month, int day, int year) {
    const BirthData b = Birth(month, day, year);
    if (extension == ".vto") {
        VtoChart chart;
        chart.birth = b;
        return SerializeVtoChart(chart);
    }
    if (extension == ".qck") return Bytes(FormatQuickRecord(b) + "\r\n");
    if (extension == ".pdb") {
        HandheldChart c;
        c.firstName = "Ann";
        c.lastName = "Lee";
        c.place = "Pune";
        c.month = month;
        c.day = day;
        c.year = year;
        c.hour = 10;
        c.minute = 30;
        c.zoneHours = 5;
        c.zoneMinutes = 30;
        c.longitudeDegrees = 73;
        c.longitudeMinutes = 51;
        c.east = true;
        c.latitudeDegrees = 18;
        c.latitudeMinutes = 31;
        return SerializeHandheldDatabase({c});
    }
    // ".tlv" holds a day number, so its date always exists; its range is
    // what can go wrong (day number 0 is 24 November 4714 BC).
    TlvChart t;
    t.magic = "TLVR";
    t.formatNumber = 0.01;
    t.firstName = "Ann";
    t.lastName = "Lee";
    t.place = "Pune";
    t.universalHours = 5.0;
    t.zoneHours = -5.5;
    t.julianDay = year == 0 ? 0 : static_cast<int32_t>(DayNumber(month, day, year) + 0.5);
    t.centuriesPlusOne = 1.0;
    t.longitudeDegrees = -73.85;
    t.latitudeDegrees = 18.5;
    return SerializeTlvChart(t);
}

class ImpossibleDatesTest : public ::testing::TestWithParam<DateRow> {};

TEST_P(ImpossibleDatesTest, EveryReaderRefusesADayTheMonthDoesNotHave) {
    const DateRow& row = GetParam();
    test_files::ScratchFolder folder;
    const std::string path = folder.File(std::string("chart") + row.extension);
    const std::vector<uint8_t> bytes = FileOf(row.extension, row.month, row.day, row.year);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const FileResult<BirthData> read = ReadBirthDataFile(path, 0);
    if (row.readable) {
        ASSERT_TRUE(read.ok()) << read.status.Text();
        EXPECT_EQ(read.value.month, row.month);
        EXPECT_EQ(read.value.day, row.day);
        EXPECT_EQ(read.value.year, row.year);
        return;
    }
    ASSERT_FALSE(read.ok()) << "read as " << read.value.year << "-" << read.value.month << "-" << read.value.day;
    const std::string text = read.status.Text();
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_NE(text.find(row.message), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ImpossibleDatesTest,
    ::testing::Values(
        DateRow{"vto_31_February_1947", ".vto", 2, 31, 1947, false, "the day 31 is outside 1..28: February 1947"},
        DateRow{"vto_29_February_1900", ".vto", 2, 29, 1900, false, "February 1900 has 28 days"},
        DateRow{"vto_31_April", ".vto", 4, 31, 1990, false, "the day 31 is outside 1..30: April 1990"},
        DateRow{"vto_29_February_2000_reads", ".vto", 2, 29, 2000, true, ""},
        DateRow{"qck_30_February_1947", ".qck", 2, 30, 1947, false, "line 1: the day 30 is outside 1..28"},
        DateRow{"qck_31_December_reads", ".qck", 12, 31, 1947, true, ""},
        DateRow{"pdb_31_February_1947", ".pdb", 2, 31, 1947, false, "record 1: the day 31 is outside 1..28"},
        DateRow{"pdb_31_June", ".pdb", 6, 31, 1990, false, "June 1990 has 30 days"},
        DateRow{"pdb_29_February_1996_reads", ".pdb", 2, 29, 1996, true, ""},
        DateRow{"tlv_day_number_0", ".tlv", 0, 0, 0, false, "the year -4713 is outside"},
        DateRow{"tlv_28_February_reads", ".tlv", 2, 28, 1947, true, ""}),
    [](const ::testing::TestParamInfo<DateRow>& r) { return std::string(r.param.label); });

}  // namespace
}  // namespace vantaro
