/*
 * Tests for the chart file format, at two levels: DecodeTlv and SerializeTlvChart convert between
 * bytes and vantaro::TlvChart fields, while LoadTlvFile and SaveTlvFile move whole SmallCharts
 * through files. Each test gets its own empty folder from the fixture, and the reference chart
 * comes from DataDir()/good/paris_1990.tlv. The tests cover byte layout, the three string length
 * forms and the wide form, round trips, and the ranges of dates and times. They also check that a
 * refused file leaves the output untouched and that a failed save leaves no file behind.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/nutation.h"
#include "tests/tilvara/chart_fixture.h"
#include "tilvara/tlv_file.h"

namespace tilvara {
namespace {

namespace fs = std::filesystem;
using testing::DataDir;

// A file that cannot be opened gives an empty string, because the iterator starts at end of
// stream.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file content of the fields, as a string for slicing and comparing.
std::string EncodeTlv(const vantaro::TlvChart& fields) {
    // Converting to std::string lets tests slice with substr and compare bytes with EXPECT_EQ.
    const std::vector<uint8_t> bytes = vantaro::SerializeTlvChart(fields);
    return std::string(bytes.begin(), bytes.end());
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // trunc makes the written bytes the whole file, even when an older and longer file was there
    // before.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A private folder per test, removed afterwards.
class TlvFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests, and parallel runs of the suite, out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               (std::string("tilvara_tlv_") + info->name() + "_" + std::to_string(static_cast<long>(::getpid())));
        // Clears anything a previous run with the same name and pid left behind, so every test
        // starts from an empty folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // MakeSmallChart only takes the birth data; ComputeSmallChart must follow to fill bodies and
    // dashas, which the tests compare.
    static SmallChart ParisChart() {
        const SmallBirthData birth = testing::ParisBirth();
        SmallChart chart = MakeSmallChart(birth);
        ComputeSmallChart(chart);
        return chart;
    }

    // Files left in the folder besides `keep`.
    std::vector<std::string> Leftovers(const std::string& keep) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            if (e.path().filename() != keep) names.push_back(e.path().filename().string());
        }
        return names;
    }

    fs::path dir_;
};

// Every field must match exactly except centuries, which loading derives again from date and time,
// so it gets a 1e-15 tolerance.
void ExpectSameBirthData(const SmallChart& a, const SmallChart& b, const char* label) {
    EXPECT_EQ(a.firstName, b.firstName) << label;
    EXPECT_EQ(a.lastName, b.lastName) << label;
    EXPECT_EQ(a.place, b.place) << label;
    EXPECT_EQ(a.dayNumber, b.dayNumber) << label;
    EXPECT_EQ(a.universalHours, b.universalHours) << label;
    EXPECT_EQ(a.zone, b.zone) << label;
    EXPECT_EQ(a.daylightSaving, b.daylightSaving) << label;
    EXPECT_EQ(a.longitude, b.longitude) << label;
    EXPECT_EQ(a.latitude, b.latitude) << label;
    EXPECT_NEAR(a.centuries, b.centuries, 1e-15) << label;
}

TEST_F(TlvFileTest, ReadsAFileWrittenFromTheFormatDescription) {
    vantaro::TlvChart f;
    std::string error;
    ASSERT_TRUE(DecodeTlv(ReadBytes(DataDir() / "good" / "paris_1990.tlv"), f, error)) << error;
    EXPECT_EQ(f.magic, "TLVR");
    EXPECT_EQ(f.firstName, "Jean");
    EXPECT_EQ(f.lastName, "Dupont");
    EXPECT_EQ(f.place, "Paris, France");
    // The file holds 10:05 UT with zone -1 and daylight saving 1; local time is UT - zone + DST =
    // 10:05 + 1 + 1 = 12:05.
    EXPECT_DOUBLE_EQ(f.universalHours, 10.0 + 5.0 / 60.0);
    EXPECT_DOUBLE_EQ(f.zoneHours, -1.0);
    EXPECT_EQ(f.daylightSavingHours, 1);
    // The date is stored as the day number at noon, with arguments ordered month, day, year.
    EXPECT_EQ(f.julianDay, NoonDayNumber(7, 14, 1990));
    // East longitudes are negative: 2°20' E is stored as -2.333….
    EXPECT_DOUBLE_EQ(f.longitudeDegrees, -(2.0 + 20.0 / 60.0));
    EXPECT_DOUBLE_EQ(f.latitudeDegrees, 48.85);

    // The centuries come back minus 1 and the chart is recomputed.
    SmallChart chart;
    ASSERT_TRUE(LoadTlvFile((DataDir() / "good" / "paris_1990.tlv").string(), chart, error)) << error;
    SmallChart typed = ParisChart();
    ExpectSameBirthData(chart, typed, "file against typed data");
    // Only the first ten bodies are compared, with a 1e-9 tolerance on longitude.
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(chart.bodies[i].longitude, typed.bodies[i].longitude, 1e-9) << i;
    }
}

TEST_F(TlvFileTest, WriterLaysOutTheThirteenFields) {
    const SmallChart chart = ParisChart();
    const std::string bytes = EncodeTlv(TlvFieldsOf(chart));
    // Byte for byte the file made from the format description, except the
    // nutation (field 11), which that file holds as a round number.
    const std::string reference = ReadBytes(DataDir() / "good" / "paris_1990.tlv");
    ASSERT_EQ(bytes.size(), reference.size());
    // The last 24 bytes are three 8-byte doubles; nutation is the first of them. In this 93-byte
    // file that is bytes 69–76.
    const size_t nutationAt = reference.size() - 3 * 8;
    // Everything before the nutation and everything after it must match the reference byte for
    // byte.
    EXPECT_EQ(bytes.substr(0, nutationAt), reference.substr(0, nutationAt));
    EXPECT_EQ(bytes.substr(nutationAt + 8), reference.substr(nutationAt + 8));
    double nutation = 0.0;
    // memcpy reads the double in host byte order, while string lengths in this format are low byte
    // first (255 is FF FF 00), so this check reads the file correctly only on a little-endian
    // host.
    std::memcpy(&nutation, bytes.data() + nutationAt, 8);
    // The writer stores the nutation computed for the chart's centuries, not the reference file's
    // rounded value.
    EXPECT_DOUBLE_EQ(nutation, vantaro::NutationLongitude(chart.centuries));
}

TEST_F(TlvFileTest, SaveAndLoadGiveTheSameChart) {
    SmallChart chart = ParisChart();
    chart.firstName = "Zoë";  // stored in the narrow code page as one byte
    chart.place = "Zürich, Schweiz";
    const std::string path = (dir_ / "chart.tlv").string();
    std::string error;
    ASSERT_TRUE(SaveTlvFile(path, chart, error)) << error;
    // Strings start at byte 13. The UTF-8 'ë' takes two bytes in the source but becomes the single
    // byte 0xEB, so the length byte is 3, not 4.
    EXPECT_EQ(ReadBytes(path).substr(13, 4), "\x03Zo\xEB");

    SmallChart loaded;
    ASSERT_TRUE(LoadTlvFile(path, loaded, error)) << error;
    ExpectSameBirthData(loaded, chart, "round trip");
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_NEAR(loaded.bodies[i].longitude, chart.bodies[i].longitude, 1e-9) << i;
    }
    // The dasha table is rebuilt on load too, not only the body positions.
    EXPECT_EQ(loaded.dashas.rows[0].lord, chart.dashas.rows[0].lord);
    // Only chart.tlv may remain in the folder after saving.
    EXPECT_TRUE(Leftovers("chart.tlv").empty());
}

TEST_F(TlvFileTest, SavingReplacesAnExistingFileWhole) {
    const std::string path = (dir_ / "chart.tlv").string();
    // The 5000 bytes are far longer than a chart file, so any tail left after saving would show in
    // the comparison below.
    WriteBytes(path, std::string(5000, 'x'));
    std::string error;
    ASSERT_TRUE(SaveTlvFile(path, ParisChart(), error)) << error;
    EXPECT_EQ(ReadBytes(path), EncodeTlv(TlvFieldsOf(ParisChart())));
    EXPECT_TRUE(Leftovers("chart.tlv").empty());
}

TEST_F(TlvFileTest, FailedSaveLeavesNothingBehind) {
    std::string error;
    // The parent folder is missing; the error message must name the file.
    EXPECT_FALSE(SaveTlvFile((dir_ / "no_such_folder" / "chart.tlv").string(), ParisChart(), error));
    EXPECT_NE(error.find("chart.tlv"), std::string::npos) << error;

    // A folder in the way: it stays, and no temporary file is left.
    fs::create_directories(dir_ / "taken.tlv" / "inside");
    error.clear();
    EXPECT_FALSE(SaveTlvFile((dir_ / "taken.tlv").string(), ParisChart(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(dir_ / "taken.tlv" / "inside"));
    EXPECT_TRUE(Leftovers("taken.tlv").empty());
}

TEST_F(TlvFileTest, ChartOutsideTheFileRangesIsNotWritten) {
    SmallChart chart = ParisChart();
    // A daylight saving of 40 is outside the range the file can hold, so the save is refused
    // before anything is created.
    chart.daylightSaving = 40;
    const std::string path = (dir_ / "chart.tlv").string();
    std::string error;
    EXPECT_FALSE(SaveTlvFile(path, chart, error));
    EXPECT_NE(error.find("daylight saving"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(path));
    // With keep empty, this asserts the folder is completely empty.
    EXPECT_TRUE(Leftovers("").empty());
}

struct LengthCase {
    const char* label;
    size_t length;
    std::string prefix;  // the bytes before the characters
};

TEST_F(TlvFileTest, StringLengthForms) {
    // Below 255 a single byte holds the length. From 255, byte 0xFF is followed by a 16-bit
    // little-endian length, so 65533 is FF FD FF. 65534 uses the escape FF, FFFF and then a 32-bit
    // length, because 0xFFFE after 0xFF marks the wide form (see below).
    const LengthCase cases[] = {
        {"254: one byte", 254, std::string("\xFE", 1)},
        {"255: 0xFF and 16 bits", 255, std::string("\xFF\xFF\x00", 3)},
        {"65533: 0xFF and 16 bits", 65533, std::string("\xFF\xFD\xFF", 3)},
        {"65534: 0xFF, 0xFFFF and 32 bits", 65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
    };
    for (const auto& c : cases) {
        SmallChart chart = ParisChart();
        chart.firstName = std::string(c.length, 'a');
        const std::string bytes = EncodeTlv(TlvFieldsOf(chart));
        EXPECT_EQ(bytes.substr(13, c.prefix.size()), c.prefix) << c.label;
        vantaro::TlvChart f;
        std::string error;
        ASSERT_TRUE(DecodeTlv(bytes, f, error)) << c.label << ": " << error;
        EXPECT_EQ(f.firstName, chart.firstName) << c.label;
        // Checking the next field shows the decoder resumed at the right offset after the long
        // name.
        EXPECT_EQ(f.lastName, "Dupont") << c.label;
    }
}

TEST_F(TlvFileTest, WideStringsComeToTheNarrowCodePage) {
    // "Zoë€ж" followed by a surrogate pair, in the wide form.
    std::string wide = std::string("\xFF\xFE\xFF", 3) + '\x07';
    for (char16_t u : std::u16string(u"Zo\u00EB\u20AC\u0436\U0001F600")) {
        // Each 16-bit unit is written low byte first.
        wide += static_cast<char>(u & 0xFF);
        wide += static_cast<char>(u >> 8);
    }
    std::string bytes = EncodeTlv(TlvFieldsOf(ParisChart()));
    // Replaces 5 bytes starting at offset 13: the length byte 4 and "Jean".
    bytes.replace(13, 5, wide);  // the first name "Jean" with its length byte
    vantaro::TlvChart f;
    std::string error;
    ASSERT_TRUE(DecodeTlv(bytes, f, error)) << error;
    // ë and € exist in the narrow code page; ж does not and becomes '?', and the surrogate pair
    // becomes one '?'. The expected literal is UTF-8, the form decoded names take.
    EXPECT_EQ(f.firstName, "Zoë€??");
    EXPECT_EQ(f.lastName, "Dupont");
}

TEST_F(TlvFileTest, EveryCutOfAGoodFileIsRefused) {
    const std::string bytes = ReadBytes(DataDir() / "good" / "paris_1990.tlv");
    // Every prefix of the good file, from empty up to one byte short, must be refused as too
    // short.
    for (size_t n = 0; n < bytes.size(); ++n) {
        vantaro::TlvChart f;
        f.firstName = "unchanged";
        std::string error;
        ASSERT_FALSE(DecodeTlv(std::string_view(bytes).substr(0, n), f, error)) << n;
        EXPECT_NE(error.find("too short"), std::string::npos) << n << ": " << error;
        // A refused decode must not touch the output fields.
        EXPECT_EQ(f.firstName, "unchanged") << n;
    }
    // Bytes after field 13 are not part of the chart.
    vantaro::TlvChart f;
    std::string error;
    // Bytes after the last field are ignored rather than refused.
    EXPECT_TRUE(DecodeTlv(bytes + "trailing", f, error)) << error;
}

// A cut file is refused naming, in this program's words, the field it ends
// inside (the layout of paris_1990.tlv: "Jean", "Dupont", "Paris, France").
TEST_F(TlvFileTest, ACutFileNamesTheField) {
    const std::string bytes = ReadBytes(DataDir() / "good" / "paris_1990.tlv");
    // Strings start at 13: "Jean" fills 13–17 and "Dupont" fills 18–24, so cut 20 ends inside the
    // last name. Cut 92 ends inside the final 8-byte double, which occupies 85–92.
    ASSERT_EQ(bytes.size(), 93u);
    const struct {
        size_t cut;
        const char* message;
    } cases[] = {
        {0, "The chart file is too short: it ends inside the file type."},
        {20, "The chart file is too short: it ends inside the last name."},
        {56, "The chart file is too short: it ends inside the daylight saving."},
        {60, "The chart file is too short: it ends inside the date."},
        {92, "The chart file is too short: it ends inside the latitude."},
    };
    for (const auto& c : cases) {
        vantaro::TlvChart f;
        std::string error;
        EXPECT_FALSE(DecodeTlv(std::string_view(bytes).substr(0, c.cut), f, error)) << c.cut;
        EXPECT_EQ(error, c.message) << c.cut;
    }
}

// Every file of the broken corpus is refused with a message naming the
// file, and the chart in memory stays as it was.
TEST_F(TlvFileTest, BrokenFilesLeaveTheChartUnchanged) {
    // Each file is loaded into a fresh copy of one computed chart, so any change the loader makes
    // would show against before.
    const SmallChart before = ParisChart();
    int files = 0;
    for (const auto& entry : fs::directory_iterator(DataDir() / "broken")) {
        ++files;
        const std::string name = entry.path().filename().string();
        SmallChart chart = before;
        std::string error;
        EXPECT_FALSE(LoadTlvFile(entry.path().string(), chart, error)) << name;
        EXPECT_NE(error.find(name), std::string::npos) << name << ": " << error;
        EXPECT_NE(error.find("chart file"), std::string::npos) << name << ": " << error;
        ExpectSameBirthData(chart, before, name.c_str());
        // The Moon check shows computed positions were not replaced either, not only the birth
        // data.
        EXPECT_EQ(chart.bodies[kMoon].longitude, before.bodies[kMoon].longitude) << name;
    }
    // Requiring at least 10 files keeps an empty or missing corpus folder from passing silently.
    EXPECT_GE(files, 10);
}

// Damaged values that each field's own range lets through but no chart of
// this program can have: refused with a message naming the field.
TEST_F(TlvFileTest, DatesAndTimesNoChartCanHaveAreRefused) {
    struct Case {
        const char* label;
        int32_t dayNumber;
        double universalHours;
        double zone;
        int16_t daylightSaving;
        const char* message;  // "" when the file reads
    };
    // Cases without a date of their own keep the Paris day number.
    const int32_t paris = NoonDayNumber(7, 14, 1990);
    // Years 1700 and 2300 are accepted at both ends. Local time is UT - zone + DST and must lie in
    // 0:00 to 23:59. For example, 48 - (-5.5) = 53:30 is refused, 23 - (-1) = 24:00 is refused,
    // and -5.5 - (-5.5) = 0:00 is read.
    const Case cases[] = {
        {"day number 0 (24 November 4714 BC)", 0, 10.0, -1.0, 1, "the date (day number 0, year -4713)"},
        {"year 1699", NoonDayNumber(12, 31, 1699), 10.0, -1.0, 1, "is outside the years 1700..2300"},
        {"year 2301", NoonDayNumber(1, 1, 2301), 10.0, -1.0, 1, "is outside the years 1700..2300"},
        {"1 January 1700 reads", NoonDayNumber(1, 1, 1700), 10.0, -1.0, 1, ""},
        {"31 December 2300 reads", NoonDayNumber(12, 31, 2300), 10.0, -1.0, 1, ""},
        {"local 53:30", paris, 48.0, -5.5, 0, "the local time (53:30, from the universal time"},
        {"local -0:30", paris, -6.0, -5.5, 0, "the local time (-0:30,"},
        {"local 24:00", paris, 23.0, -1.0, 0, "the local time (24:00,"},
        {"local 23:59 reads", paris, 22.0 + 59.0 / 60.0, -1.0, 0, ""},
        {"local 0:00 reads with a zone east", paris, -5.5, -5.5, 0, ""},
    };
    for (const Case& c : cases) {
        // Starting from valid Paris fields means only the field under test can cause a refusal.
        vantaro::TlvChart f = TlvFieldsOf(ParisChart());
        f.julianDay = c.dayNumber;
        f.universalHours = c.universalHours;
        f.zoneHours = c.zone;
        f.daylightSavingHours = c.daylightSaving;
        vantaro::TlvChart read;
        std::string error;
        // EncodeTlv writes the values without the range check SaveTlvFile applies, so the
        // decoder's own checks are what get tested.
        const bool ok = DecodeTlv(EncodeTlv(f), read, error);
        // An empty message marks a case that must decode.
        if (*c.message == '\0') {
            EXPECT_TRUE(ok) << c.label << ": " << error;
        } else {
            EXPECT_FALSE(ok) << c.label;
            EXPECT_NE(error.find("The chart file is damaged"), std::string::npos) << c.label << ": " << error;
            EXPECT_NE(error.find(c.message), std::string::npos) << c.label << ": " << error;
        }
    }
}

// The chart is cast for the date and time the file shows: a centuries field
// that disagrees with them (damage, or another program's writer) does not
// move the planets to another moment.
TEST_F(TlvFileTest, CenturiesComeFromTheDateAndTime) {
    const SmallChart typed = ParisChart();
    vantaro::TlvChart f = TlvFieldsOf(typed);
    // The correct stored value, one 0.25 later (25 years), and two arbitrary values must all load
    // to the same moment.
    for (const double stored : {f.centuriesPlusOne, f.centuriesPlusOne + 0.25, 1.0, -3.0}) {
        f.centuriesPlusOne = stored;
        const std::string path = (dir_ / "chart.tlv").string();
        WriteBytes(path, EncodeTlv(f));
        SmallChart loaded;
        std::string error;
        ASSERT_TRUE(LoadTlvFile(path, loaded, error)) << stored << ": " << error;
        // loaded.centuries is derived from the date and time, whatever value the file stored.
        EXPECT_DOUBLE_EQ(loaded.centuries, typed.centuries) << stored;
        for (size_t i = 0; i < 10; ++i) {
            EXPECT_NEAR(loaded.bodies[i].longitude, typed.bodies[i].longitude, 1e-9) << stored << " body " << i;
        }
    }
}

TEST_F(TlvFileTest, MissingFileIsReported) {
    SmallChart chart = ParisChart();
    std::string error;
    EXPECT_FALSE(LoadTlvFile((dir_ / "absent.tlv").string(), chart, error));
    EXPECT_NE(error.find("absent.tlv"), std::string::npos) << error;
    // A failed load leaves the chart as it was, so it still holds the Paris name.
    EXPECT_EQ(chart.firstName, "Jean");
}

}  // namespace
}  // namespace tilvara
