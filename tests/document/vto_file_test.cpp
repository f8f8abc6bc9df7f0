/*
 * Tests the chart file format end to end. SerializeVtoChart and ParseVtoChart are checked on bytes
 * in memory: a round trip, where fields sit, older versions built by HandMadeVto, how the zone
 * offset is derived, and that every truncated input is refused. WriteVtoFile and ReadVtoFile are
 * checked on disk in a ScratchFolder: a save replaces the old file, a failed save leaves it intact
 * with no temporary file left behind, and a missing file is named in the error. OpenVtoChart is
 * checked to recompute positions from the birth data, and to leave the caller's record unchanged
 * when reading fails.
 */
#include "document/vto_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>

#include "casting/compute_chart.h"
#include "document/byte_stream.h"
#include "document/chart_files.h"
#include "fixture_charts.h"
#include "test_support.h"

namespace vantaro {
namespace {

using test_files::FileBytesOf;
using test_files::ScratchFolder;
using test_files::WriteFile;

using fixtures::SampleBirth;

// Compares field by field, so a failure names the exact field that did not survive the trip.
void ExpectSameBirth(const BirthData& a, const BirthData& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.place, b.place);
    EXPECT_EQ(a.notes, b.notes);
    EXPECT_EQ(a.month, b.month);
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.hour, b.hour);
    EXPECT_EQ(a.minute, b.minute);
    EXPECT_EQ(a.second, b.second);
    EXPECT_EQ(a.timeOfDay, b.timeOfDay);
    EXPECT_EQ(a.longitude, b.longitude);
    EXPECT_EQ(a.latitude, b.latitude);
    EXPECT_EQ(a.zoneHours, b.zoneHours);
    EXPECT_EQ(a.zoneMinutes, b.zoneMinutes);
    EXPECT_EQ(a.zoneOffset, b.zoneOffset);
    EXPECT_EQ(a.zoneName, b.zoneName);
}

// A chart file written field by field, with a chosen version.
std::vector<uint8_t> HandMadeVto(int16_t version, int second, bool withNotes, int zoneHours = -5,
                                 int zoneMinutes = -30) {
    // Strings go out as a one-byte length followed by their bytes, matching the layout pinned in
    // FieldsSitWhereOtherReadersLookForThem.
    ByteWriter w;
    w.WriteString("VTOS");
    w.WriteI16(version);
    w.WriteI32(0);
    w.WriteString("Old");
    w.WriteString("Delhi");
    // Date, then hour 10 and minute 30, then longitude, latitude and the zone's two parts; the
    // tests below read back the time of day (37800 s) and the longitude from these.
    for (const int v : {1, 26, 1950, 10, 30, -4633, 1719, zoneHours, zoneMinutes}) w.WriteI32(v);
    w.WriteString("IST");
    w.WriteI32(2433000);
    // Always written, whatever the version, so older versions must skip these four bytes rather
    // than stop short.
    w.WriteI32(second);
    w.WriteI32(0);
    for (int i = 0; i < 20; ++i) w.WriteI32(i);
    // Version 1 files end here without notes; the reader must not demand them.
    if (withNotes) w.WriteString("old notes");
    return w.Take();
}

TEST(VtoFile, BirthDataSurviveWriteAndRead) {
    VtoChart chart;
    chart.birth = SampleBirth();
    chart.positions = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    chart.speeds = {-85000, 3600, 47000, 1, -2, 3, -4, 5, -190, -190};
    chart.dashaStart = 2447000.75;
    const FileResult<VtoChart> back = ParseVtoChart(SerializeVtoChart(chart), "sample.vto");
    ASSERT_TRUE(back.ok()) << back.status.Text();
    ExpectSameBirth(back.value.birth, chart.birth);
    EXPECT_EQ(back.value.positions, chart.positions);
    EXPECT_EQ(back.value.speeds, chart.speeds);
    // 2447000.75 reads back as 2447000.0, because only whole days are stored.
    EXPECT_EQ(back.value.dashaStart, 2447000.0) << "stored as whole days, truncated";
    // The writer always stamps version 3, even for a chart built with no version set.
    EXPECT_EQ(back.value.version, 3);
}

TEST(VtoFile, FieldsSitWhereOtherReadersLookForThem) {
    VtoChart chart;
    chart.birth = SampleBirth();
    chart.birth.name = "Ann";
    const std::vector<uint8_t> bytes = SerializeVtoChart(chart);
    // Length 4 plus "VTOS" (5 bytes), version 3 as a little-endian int16 (2), a zero int32 (4),
    // then length 3 plus "Ann" (4): 15 bytes in all.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 15),
              (std::vector<uint8_t>{4, 'V', 'T', 'O', 'S', 3, 0, 0, 0, 0, 0, 3, 'A', 'n', 'n'}));
    // The notes close the file.
    const std::string notes = "Chart Notes:\r\nborn at dawn";
    // The byte just before the final notes.size() bytes is the notes' one-byte length, so the
    // notes, with their heading, are the last field.
    EXPECT_EQ(bytes[bytes.size() - notes.size() - 1], notes.size());
}

TEST(VtoFile, VersionTwoReadsNotesButNotTheSecond) {
    const FileResult<VtoChart> chart = ParseVtoChart(HandMadeVto(2, 42, true), "v2.vto");
    ASSERT_TRUE(chart.ok()) << chart.status.Text();
    EXPECT_EQ(chart.value.birth.second, 0) << "the four bytes are there, but version 2 has no seconds";
    EXPECT_EQ(chart.value.birth.notes, "old notes");
    // 10 h 30 min gives 37800 seconds; the 42 written as the second is not added.
    EXPECT_EQ(chart.value.birth.timeOfDay, (10 * 60 + 30) * 60);
}

TEST(VtoFile, VersionOneHasNoNotes) {
    const FileResult<VtoChart> chart = ParseVtoChart(HandMadeVto(1, 42, false), "v1.vto");
    ASSERT_TRUE(chart.ok()) << chart.status.Text();
    EXPECT_EQ(chart.value.birth.notes, "");
    EXPECT_EQ(chart.value.birth.second, 0);
    EXPECT_EQ(chart.value.birth.longitude, -4633);
}

// The offset in minutes is hours times 60 plus the minutes, with the minutes taking the sign of
// the hours: -5 and +30 give -330, not -270.
TEST(VtoFile, ZoneOffsetIsDerivedFromTheTypedParts) {
    struct Case {
        const char* label;
        int hours;
        int minutes;
        int offset;
    };
    const Case cases[] = {
        {"-5 h -30 min", -5, -30, -330},
        {"0 h -30 min", 0, -30, -30},
        {"5 h 30 min", 5, 30, 330},
        {"-5 h with unsigned minutes", -5, 30, -330},
        {"8 h", 8, 0, 480},
    };
    for (const Case& c : cases) {
        const FileResult<VtoChart> chart = ParseVtoChart(HandMadeVto(3, 7, true, c.hours, c.minutes), "zone.vto");
        ASSERT_TRUE(chart.ok()) << c.label;
        EXPECT_EQ(chart.value.birth.zoneOffset, c.offset) << c.label;
        // Version 3 does read the second: 37800 + 7 = 37807.
        EXPECT_EQ(chart.value.birth.timeOfDay, (10 * 60 + 30) * 60 + 7) << c.label;
    }
}

TEST(VtoFile, EveryShortenedFileIsRefusedWithItsName) {
    VtoChart chart;
    chart.birth = SampleBirth();
    const std::vector<uint8_t> bytes = SerializeVtoChart(chart);
    // Every prefix, from the empty one up to one byte short, must fail rather than read past the
    // end.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const FileResult<VtoChart> cut = ParseVtoChart(std::span(bytes.data(), n), "cut.vto");
        ASSERT_FALSE(cut.ok()) << "length " << n;
        // The file name appears quoted in the message.
        EXPECT_NE(cut.status.Text().find("\"cut.vto\""), std::string::npos) << cut.status.Text();
    }
}

TEST(VtoFile, SavingReplacesTheFileAndReadsBack) {
    ScratchFolder folder;
    const std::string path = folder.File("chart.vto");
    // Something unrelated is already there, so the save must replace it, not append to it.
    WriteFile(path, "an older file");
    VtoChart chart;
    chart.birth = SampleBirth();
    ASSERT_TRUE(WriteVtoFile(path, chart).ok());
    const FileResult<VtoChart> back = ReadVtoFile(path);
    ASSERT_TRUE(back.ok()) << back.status.Text();
    ExpectSameBirth(back.value.birth, chart.birth);
    // No temporary file is left beside the target.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    // Only the target remains, so any temporary file was renamed into place or removed.
    EXPECT_EQ(files, 1);
}

TEST(VtoFile, FailedSaveLeavesTheExistingFileAlone) {
    // Root ignores directory permissions, so the write would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    ScratchFolder folder;
    const std::string path = folder.File("chart.vto");
    VtoChart chart;
    chart.birth = SampleBirth();
    ASSERT_TRUE(WriteVtoFile(path, chart).ok());
    const std::vector<uint8_t> before = FileBytesOf(path);
    // With read and execute only, no new entry can be created in the folder, so a save through a
    // temporary file fails before it touches the target.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    chart.birth.name = "Someone Else";
    const FileStatus status = WriteVtoFile(path, chart);
    // Write permission is restored before the checks, so the folder can be written again
    // afterwards whatever the outcome.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.Text().find(path), std::string::npos) << status.Text();
    EXPECT_EQ(FileBytesOf(path), before);
}

// A save that fails part way, as on a full disk: the file size limit stops
// the write of the new content.
TEST(VtoFile, SaveThatFailsMidwayLeavesTheExistingFileAlone) {
    ScratchFolder folder;
    const std::string path = folder.File("chart.vto");
    VtoChart chart;
    chart.birth = SampleBirth();
    ASSERT_TRUE(WriteVtoFile(path, chart).ok());
    const std::vector<uint8_t> before = FileBytesOf(path);

    // 4096 bytes of notes push the new content past the 1024-byte limit set below, so the write
    // stops partway.
    chart.birth.notes = std::string(4096, 'n');
    // Ignoring SIGXFSZ makes an over-limit write fail with an error instead of killing the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileStatus status = WriteVtoFile(path, chart);
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.Text().find(path), std::string::npos) << status.Text();
    EXPECT_EQ(FileBytesOf(path), before);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1) << "the temporary file is removed";
}

TEST(VtoFile, MissingFileIsNamedInTheMessage) {
    const FileResult<VtoChart> chart = ReadVtoFile("/nonexistent/folder/x.vto");
    ASSERT_FALSE(chart.ok());
    EXPECT_NE(chart.status.Text().find("/nonexistent/folder/x.vto"), std::string::npos);
}

// A fixed present moment, so the expected and the opened chart are computed for the same now.
PresentMoment FixedNow() {
    PresentMoment now;
    now.valid = true;
    now.year = 2024;
    now.month = 3;
    now.day = 1;
    now.hour = 12;
    return now;
}

TEST(VtoFile, OpeningRecomputesWhatTheFileCarries) {
    ScratchFolder folder;
    const std::string path = folder.File("stale.vto");
    VtoChart stale;
    stale.birth = SampleBirth();
    // Deliberately wrong values, so the test can tell values recomputed on open from values copied
    // out of the file.
    stale.positions.fill(123);
    stale.speeds.fill(-7);
    stale.dashaStart = 1.0;
    ASSERT_TRUE(WriteVtoFile(path, stale).ok());

    ChartRecord expected;
    // Fills only the BirthData part of the record, the part the file supplies.
    static_cast<BirthData&>(expected) = SampleBirth();
    ComputeChart(expected, FixedNow());

    ChartRecord opened;
    ASSERT_TRUE(OpenVtoChart(path, FixedNow(), opened).ok());
    EXPECT_EQ(opened.positions, expected.positions);
    EXPECT_EQ(opened.speeds, expected.speeds);
    EXPECT_EQ(opened.dashaStart, expected.dashaStart);
    EXPECT_NE(opened.positions, stale.positions);
    // The non-ASCII name comes through the file intact.
    EXPECT_EQ(opened.name, "Jos\u00E9 Smith");
}

TEST(VtoFile, FailedOpenLeavesTheChartInMemoryAsItWas) {
    ScratchFolder folder;
    const std::string path = folder.File("broken.vto");
    VtoChart chart;
    chart.birth = SampleBirth();
    std::vector<uint8_t> bytes = SerializeVtoChart(chart);
    // Dropping three bytes cuts into the final field, so parsing fails late rather than at the
    // header.
    bytes.resize(bytes.size() - 3);
    WriteFile(path, bytes);

    ChartRecord current;
    current.name = "Current";
    current.year = 1975;
    current.positions.fill(99);
    const FileStatus status = OpenVtoChart(path, FixedNow(), current);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(current.name, "Current");
    EXPECT_EQ(current.year, 1975);
    // Untouched, so the whole file must be parsed before anything is assigned to the caller's
    // record.
    EXPECT_EQ(current.positions[4], 99);
}

}  // namespace
}  // namespace vantaro
