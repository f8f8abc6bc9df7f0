/*
 * Tests the import of ".tlv" charts and their conversion to ".vto" files. AsWritten builds a
 * TlvChart the way the smaller program stores it: universal time and zone as fractional hours,
 * coordinates as fractional degrees and the date as a day number. BirthDataFromTlv must recover
 * the typed clock, zone and coordinates to the minute. SerializeTlvChart, ParseTlvChart and
 * DecodeTlvChart cover the byte layout and cut files. ConvertTlvFile writes one chart, and
 * ConvertTlvFolder converts a folder while reporting progress, checking a stop test and counting
 * files found, converted, unreadable, not opened, refused or failed to write.
 */
#include "document/tlv_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "document/vto_file.h"
#include "engine/calendar.h"
#include "test_support.h"

namespace vantaro {
namespace {

using test_files::ScratchFolder;
using test_files::WriteFile;

// A chart as typed into the smaller program. The defaults are 10:30 on 15 June 1990 in a zone 5 h
// 30 min east, without daylight saving.
struct TypedChart {
    int hour = 10;
    int minute = 30;
    int zoneHours = 5;  // unsigned as typed, with the East flag
    int zoneMinutes = 30;
    bool east = true;
    int daylightSaving = 0;
    int month = 6;
    int day = 15;
    int year = 1990;
};

// A chart as the smaller program writes it: the universal time is the local
// time plus the zone less daylight saving, the minutes of clock and zone
// added as fractions of an hour; east zones are negative.
TlvChart AsWritten(const TypedChart& t, std::string first = "Ann", std::string last = "Lee") {
    // East zones count negative, so the sign applies to both the zone hours and the zone minutes.
    const int sign = t.east ? -1 : 1;
    TlvChart c;
    c.magic = "TLVR";
    c.formatNumber = 0.01;
    c.firstName = std::move(first);
    c.lastName = std::move(last);
    c.place = "Pune";
    // With the defaults, (10 - 5 - 0) + (30 - 30)/60 gives 5.0 hours. At 14:05, 8 h west with one
    // hour of saving, (14 + 8 - 1) + 5/60 gives about 21.083.
    c.universalHours = (t.hour + sign * t.zoneHours - t.daylightSaving) + (t.minute + sign * t.zoneMinutes) / 60.0;
    // The defaults give -(5 + 30/60) = -5.5.
    c.zoneHours = sign * (t.zoneHours + t.zoneMinutes / 60.0);
    c.daylightSavingHours = static_cast<int16_t>(t.daylightSaving);
    // DayNumber plus 0.5 is truncated toward zero by the cast to int32_t.
    c.julianDay = static_cast<int32_t>(DayNumber(t.month, t.day, t.year) + 0.5);
    c.centuriesPlusOne = 1.0;
    // Fixed coordinates of -73°51' and 18°31' come back from the import as -4431 and 1111 arc
    // minutes.
    c.longitudeDegrees = -(73 + 51 / 60.0);
    c.latitudeDegrees = 18 + 31 / 60.0;
    return c;
}

// A failed conversion is reported as a test failure, and the value is returned anyway so its
// fields can still be checked.
BirthData Converted(const TlvChart& c) {
    const FileResult<BirthData> b = BirthDataFromTlv(c, "test.tlv");
    EXPECT_TRUE(b.ok()) << b.status.Text();
    return b.value;
}

TEST(TlvImport, EastZoneWithHalfHour) {
    // From universal time 5.0 and zone -5.5 the import must rebuild the clock as 10:30. The zone
    // comes back as -330 minutes, split into -5 hours and -30 minutes with one sign, and the zone
    // name stays empty.
    const BirthData b = Converted(AsWritten({}));
    EXPECT_EQ(b.hour, 10);
    EXPECT_EQ(b.minute, 30);
    EXPECT_EQ(b.second, 0);
    EXPECT_EQ(b.timeOfDay, (10 * 60 + 30) * 60);
    EXPECT_EQ(b.zoneOffset, -330);
    EXPECT_EQ(b.zoneHours, -5);
    EXPECT_EQ(b.zoneMinutes, -30);
    EXPECT_EQ(b.zoneName, "");
    EXPECT_EQ(b.longitude, -(73 * 60 + 51));
    EXPECT_EQ(b.latitude, 18 * 60 + 31);
    EXPECT_EQ(b.month, 6);
    EXPECT_EQ(b.day, 15);
    EXPECT_EQ(b.year, 1990);
    EXPECT_EQ(b.name, "Ann Lee");
    EXPECT_EQ(b.place, "Pune");
    EXPECT_EQ(b.notes, "");
}

TEST(TlvImport, DaylightSavingFoldsIntoTheZone) {
    TypedChart t;
    t.hour = 14;
    t.minute = 5;
    t.zoneHours = 8;
    t.zoneMinutes = 0;
    t.east = false;
    t.daylightSaving = 1;
    // Zone 8 west with one daylight hour gives zoneOffset 420 and zone hours 7. The saving is
    // folded into the zone while the clock stays at 14:05.
    const BirthData b = Converted(AsWritten(t));
    EXPECT_EQ(b.zoneOffset, 420);
    EXPECT_EQ(b.zoneHours, 7);
    EXPECT_EQ(b.hour, 14);
    EXPECT_EQ(b.minute, 5);
}

TEST(TlvImport, PrasnaChartKeepsTheBlankBeforeTheEmptyLastName) {
    // The blank between first and last name is kept even when the last name is empty.
    EXPECT_EQ(Converted(AsWritten({}, "Prasna", "")).name, "Prasna ");
}

// Every clock minute of the day comes back as typed, in zones whose minutes
// a double cannot hold exactly as fractions of an hour.
TEST(TlvImport, EveryClockMinuteSurvivesTheFractionalHours) {
    // The loops make 6 zones × 2 directions × 2 saving states × 1440 minutes, 34560 conversions,
    // and ASSERT stops at the first miss. For example, 5:45 east with saving expects -345 - 60 =
    // -405.
    const std::pair<int, int> zones[] = {{8, 0}, {5, 30}, {5, 45}, {3, 7}, {0, 0}, {12, 59}};
    for (const auto& [zh, zm] : zones) {
        for (const bool east : {false, true}) {
            for (int dst = 0; dst <= 1; ++dst) {
                for (int minuteOfDay = 0; minuteOfDay < 1440; ++minuteOfDay) {
                    TypedChart t;
                    t.hour = minuteOfDay / 60;
                    t.minute = minuteOfDay % 60;
                    t.zoneHours = zh;
                    t.zoneMinutes = zm;
                    t.east = east;
                    t.daylightSaving = dst;
                    const BirthData b = Converted(AsWritten(t));
                    ASSERT_EQ(b.hour * 60 + b.minute, minuteOfDay)
                        << "zone " << zh << ":" << zm << (east ? " E" : " W") << " dst " << dst;
                    ASSERT_EQ(b.zoneOffset, (east ? -1 : 1) * (zh * 60 + zm) - 60 * dst);
                }
            }
        }
    }
}

TEST(TlvImport, CoordinatesComeBackToTheArcMinute) {
    // Every arc minute is checked at degree steps of 7. Longitude is kept positive and latitude
    // negative with degrees % 90, and each must come back as exactly degrees*60+minutes.
    for (int degrees = 0; degrees < 180; degrees += 7) {
        for (int minutes = 0; minutes < 60; ++minutes) {
            TlvChart c = AsWritten({});
            c.longitudeDegrees = degrees + minutes / 60.0;
            c.latitudeDegrees = -((degrees % 90) + minutes / 60.0);
            const BirthData b = Converted(c);
            ASSERT_EQ(b.longitude, degrees * 60 + minutes);
            ASSERT_EQ(b.latitude, -((degrees % 90) * 60 + minutes));
        }
    }
}

TEST(TlvImport, FieldsRoundTripThroughTheFileLayout) {
    const TlvChart c = AsWritten({}, "\u00C5sa", "\u00D6berg");
    // Doubles are compared exactly, so the layout must store them without loss, and the accented
    // names must survive.
    const FileResult<TlvChart> back = ParseTlvChart(SerializeTlvChart(c), "x.tlv");
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value.firstName, "\u00C5sa");
    EXPECT_EQ(back.value.lastName, "\u00D6berg");
    EXPECT_EQ(back.value.universalHours, c.universalHours);
    EXPECT_EQ(back.value.zoneHours, c.zoneHours);
    EXPECT_EQ(back.value.julianDay, c.julianDay);
    EXPECT_EQ(back.value.latitudeDegrees, c.latitudeDegrees);
}

// Both programs report a short file by the field it ends inside: the main
// program in its message, the smaller one by the field's number.
TEST(TlvCodec, ACutFileNamesTheFieldItEndsInside) {
    // Where each field ends in the file of AsWritten({}): "TLVR", "Ann",
    // "Lee" and "Pune" with their length bytes, the numbers at their sizes.
    const size_t ends[13] = {5, 13, 17, 21, 26, 34, 42, 44, 48, 56, 64, 72, 80};
    // The chart serializes to 80 bytes. Field 2 takes bytes 5..12, and the first name with its
    // length byte takes 13..16.
    const std::vector<uint8_t> bytes = SerializeTlvChart(AsWritten({}));
    ASSERT_EQ(bytes.size(), ends[12]);
    // The field is 1-based. For each cut length n the expected field is the first whose end
    // exceeds n. For example, n = 13 moves past ends[1] = 13 to field 3, the first name.
    int field = 1;
    for (size_t n = 0; n < bytes.size(); ++n) {
        while (ends[field - 1] <= n) ++field;
        TlvChart out;
        // The decoder must leave out unchanged when it fails, which the preset first name detects.
        out.firstName = "unchanged";
        TlvShortage shortage;
        // Only the first n bytes are passed, so the file ends inside the expected field.
        ASSERT_FALSE(DecodeTlvChart(std::span(bytes.data(), n), out, shortage)) << n;
        EXPECT_EQ(shortage.field, field) << n;
        EXPECT_FALSE(shortage.problem.empty()) << n;
        EXPECT_EQ(out.firstName, "unchanged") << n;
    }
    // A name that declares more characters than follow.
    std::vector<uint8_t> longName = bytes;
    // Byte 13 is the first name's length byte. Setting it to 200 declares far more characters than
    // the 80-byte file holds, and the failure is reported in field 3.
    longName[13] = 200;
    TlvChart out;
    TlvShortage shortage;
    ASSERT_FALSE(DecodeTlvChart(longName, out, shortage));
    EXPECT_EQ(shortage.field, 3);
    EXPECT_NE(shortage.problem.find("the first name declares 200 characters"), std::string::npos) << shortage.problem;
}

TEST(TlvImport, UnusableNumbersAreRefused) {
    struct Case {
        const char* label;
        void (*spoil)(TlvChart&);
        const char* problemPart;
    };
    const Case cases[] = {
        {"time not a number", [](TlvChart& c) { c.universalHours = std::nan(""); }, "universal time"},
        {"infinite zone", [](TlvChart& c) { c.zoneHours = std::numeric_limits<double>::infinity(); }, "time zone"},
        {"huge longitude", [](TlvChart& c) { c.longitudeDegrees = 1e300; }, "longitude"},
        {"latitude beyond the pole", [](TlvChart& c) { c.latitudeDegrees = 120.0; }, "latitude"},
        {"day number far in the past", [](TlvChart& c) { c.julianDay = -2000000000; }, "year"},
        // Named as itself, not as the hour it would shift the clock to.
        {"daylight saving of the smallest short", [](TlvChart& c) { c.daylightSavingHours = -32768; },
         "the daylight saving -32768 is outside -24..24 hours"},
    };
    // Each case spoils one field of an otherwise valid chart. The message must name that field and
    // quote the file name given to BirthDataFromTlv.
    for (const Case& c : cases) {
        TlvChart t = AsWritten({});
        c.spoil(t);
        const FileResult<BirthData> b = BirthDataFromTlv(t, "bad.tlv");
        ASSERT_FALSE(b.ok()) << c.label;
        EXPECT_NE(b.status.Text().find(c.problemPart), std::string::npos) << b.status.Text();
        EXPECT_NE(b.status.Text().find("\"bad.tlv\""), std::string::npos) << b.status.Text();
    }
}

TEST(TlvConvert, WritesAnUncomputedChartFile) {
    ScratchFolder folder;
    WriteFile(folder.File("a.tlv"), SerializeTlvChart(AsWritten({})));
    // The .vto written holds only birth data. It must read back as version 3, with dashaStart 0
    // and positions and speeds equal to value-initialized arrays.
    ASSERT_TRUE(ConvertTlvFile(folder.File("a.tlv"), folder.File("a.vto")).ok());
    const FileResult<VtoChart> chart = ReadVtoFile(folder.File("a.vto"));
    ASSERT_TRUE(chart.ok()) << chart.status.Text();
    EXPECT_EQ(chart.value.version, 3);
    EXPECT_EQ(chart.value.birth.name, "Ann Lee");
    EXPECT_EQ(chart.value.birth.zoneOffset, -330);
    EXPECT_EQ(chart.value.birth.notes, "");
    EXPECT_EQ(chart.value.birth.zoneName, "");
    EXPECT_EQ(chart.value.birth.second, 0);
    EXPECT_EQ(chart.value.dashaStart, 0.0);
    EXPECT_EQ(chart.value.positions, BodyArray{});
    EXPECT_EQ(chart.value.speeds, BodyArray{});
}

TEST(TlvConvert, UnreadableInputWritesNothing) {
    ScratchFolder folder;
    // These five bytes hold only the first field, so parsing fails, and the existing target must
    // keep its old contents.
    WriteFile(folder.File("bad.tlv"), std::string("\x04TLVR", 5));
    WriteFile(folder.File("bad.vto"), "keep me");
    const FileStatus status = ConvertTlvFile(folder.File("bad.tlv"), folder.File("bad.vto"));
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(test_files::FileTextOf(folder.File("bad.vto")), "keep me");
}

// The folder result together with every (done, total) progress call, in call order.
struct BatchRun {
    TlvBatchResult result;
    std::vector<std::pair<int, int>> progress;
};

// stop defaults to an empty std::function, and that empty function is passed on to
// ConvertTlvFolder as it is.
BatchRun RunBatch(const std::string& source, const std::string& target, const std::function<bool()>& stop = {}) {
    BatchRun run;
    run.result = ConvertTlvFolder(
        source, target, [&run](int done, int total) { run.progress.emplace_back(done, total); }, stop);
    return run;
}

TEST(TlvBatch, ConvertsEveryChartOfTheFolderAndReplacesOldFiles) {
    ScratchFolder source;
    ScratchFolder target;
    WriteFile(source.File("first.tlv"), SerializeTlvChart(AsWritten({}, "One", "")));
    WriteFile(source.File("second.TLV"), SerializeTlvChart(AsWritten({}, "Two", "")));
    WriteFile(source.File("third.tlv"), SerializeTlvChart(AsWritten({}, "Three", "")));
    WriteFile(source.File("notes.txt"), "not a chart");
    WriteFile(target.File("third.vto"), "an old chart file");

    // Extensions are matched in any case, so second.TLV counts and notes.txt does not. Progress is
    // reported as 0 of 3 before the first chart and once after each, and the old third.vto is
    // replaced.
    const BatchRun run = RunBatch(source.path().string(), target.path().string());
    EXPECT_TRUE(run.result.status.ok()) << run.result.status.Text();
    EXPECT_EQ(run.result.found, 3);
    EXPECT_EQ(run.result.converted, 3);
    EXPECT_EQ(run.progress, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(ReadVtoFile(target.File("first.vto")).value.birth.name, "One ");
    EXPECT_EQ(ReadVtoFile(target.File("second.vto")).value.birth.name, "Two ");
    EXPECT_EQ(ReadVtoFile(target.File("third.vto")).value.birth.name, "Three ");
    EXPECT_FALSE(std::filesystem::exists(target.File("notes.vto")));
    // Every file was renamed into place: the folder holds the charts alone.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(target.path())) {
        EXPECT_EQ(entry.path().extension(), ".vto") << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 3);
}

TEST(TlvBatch, MessagesOfTheFolderChecks) {
    ScratchFolder empty;
    ScratchFolder withChart;
    WriteFile(withChart.File("a.tlv"), SerializeTlvChart(AsWritten({})));

    // An empty source is refused before anything else.
    const BatchRun noSource = RunBatch("", withChart.path().string());
    EXPECT_EQ(noSource.result.status.messages, std::vector<std::string>{"No Tilvara Folder Selected"});

    // A source without charts ends with no message and no progress call, even though the target is
    // empty.
    const BatchRun nothingToDo = RunBatch(empty.path().string(), "");
    EXPECT_TRUE(nothingToDo.result.status.ok()) << "a folder without charts ends without a message";
    EXPECT_EQ(nothingToDo.result.found, 0);
    EXPECT_TRUE(nothingToDo.progress.empty());

    // With one chart found, progress (0, 1) is reported before the empty target is refused.
    const BatchRun noTarget = RunBatch(withChart.path().string(), "");
    EXPECT_EQ(noTarget.result.status.messages, std::vector<std::string>{"No Destination Folder"});
    EXPECT_EQ(noTarget.progress, (std::vector<std::pair<int, int>>{{0, 1}}));

    // A target folder that doesn't exist counts as one write error with a single summary message.
    const BatchRun missingTarget = RunBatch(withChart.path().string(), empty.File("no/such/folder"));
    EXPECT_EQ(missingTarget.result.status.messages, std::vector<std::string>{"Error writing files"});
    EXPECT_EQ(missingTarget.result.writeErrors, 1);
}

TEST(TlvBatch, CorruptChartIsListedAndTheRestConverted) {
    ScratchFolder source;
    ScratchFolder target;
    WriteFile(source.File("good.tlv"), SerializeTlvChart(AsWritten({})));
    // Six bytes end inside field 2. That file is counted as unreadable, named in the only message,
    // and gets no .vto, while good.tlv is still converted.
    WriteFile(source.File("short.tlv"), std::string("\x04TLVR\x01", 6));
    const BatchRun run = RunBatch(source.path().string(), target.path().string());
    EXPECT_EQ(run.result.converted, 1);
    EXPECT_EQ(run.result.unreadable, 1);
    ASSERT_EQ(run.result.status.messages.size(), 1u);
    EXPECT_NE(run.result.status.messages[0].find("short.tlv"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(target.File("good.vto")));
    EXPECT_FALSE(std::filesystem::exists(target.File("short.vto")));
}

// A pipe or a device named like a chart would block the run or never end:
// they are skipped as files that cannot be opened, and the run finishes.
TEST(TlvBatch, PipesAndDevicesAreSkippedAndTheRunFinishes) {
    ScratchFolder source;
    ScratchFolder target;
    WriteFile(source.File("a.tlv"), SerializeTlvChart(AsWritten({})));
    // b.tlv is a named pipe and c.tlv is a link to /dev/zero. Both are counted as not opened, the
    // status stays ok, and only the two regular charts are converted.
    ASSERT_EQ(::mkfifo(source.File("b.tlv").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", source.path() / "c.tlv");
    WriteFile(source.File("d.tlv"), SerializeTlvChart(AsWritten({})));

    const BatchRun run = RunBatch(source.path().string(), target.path().string());
    EXPECT_TRUE(run.result.status.ok()) << run.result.status.Text();
    EXPECT_EQ(run.result.found, 4);
    EXPECT_EQ(run.result.converted, 2);
    EXPECT_EQ(run.result.notOpened, 2);
    EXPECT_TRUE(std::filesystem::exists(target.File("a.vto")));
    EXPECT_TRUE(std::filesystem::exists(target.File("d.vto")));
    EXPECT_FALSE(std::filesystem::exists(target.File("b.vto")));
    EXPECT_FALSE(std::filesystem::exists(target.File("c.vto")));
}

// A link in the target folder would send a chart file to wherever it points:
// the chart is refused and counted, the file outside is untouched, and the
// rest of the folder is converted.
TEST(TlvBatch, LinkInTheTargetFolderIsRefused) {
    ScratchFolder source;
    ScratchFolder target;
    ScratchFolder outside;
    WriteFile(source.File("a.tlv"), SerializeTlvChart(AsWritten({})));
    WriteFile(source.File("b.tlv"), SerializeTlvChart(AsWritten({})));
    WriteFile(outside.File("precious.txt"), "not a chart");
    // a.vto in the target is a link to a file in another folder. The run counts it as refused, not
    // as a write error, names it in the message, and leaves both the link and the outside file as
    // they were.
    std::filesystem::create_symlink(outside.path() / "precious.txt", target.path() / "a.vto");

    const BatchRun run = RunBatch(source.path().string(), target.path().string());
    EXPECT_EQ(run.result.refused, 1);
    EXPECT_EQ(run.result.converted, 1);
    EXPECT_EQ(run.result.writeErrors, 0);
    ASSERT_EQ(run.result.status.messages.size(), 1u);
    EXPECT_NE(run.result.status.messages[0].find("a.vto"), std::string::npos) << run.result.status.Text();
    EXPECT_EQ(test_files::FileTextOf(outside.File("precious.txt")), "not a chart");
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(target.path() / "a.vto")));
    EXPECT_TRUE(ReadVtoFile(target.File("b.vto")).ok());
}

// A conversion killed part way left a temporary file; the next run into the
// folder removes it.
TEST(TlvBatch, TemporaryFileOfAnEndedRunIsRemoved) {
    ScratchFolder source;
    ScratchFolder target;
    WriteFile(source.File("a.tlv"), SerializeTlvChart(AsWritten({})));
    // The child exits at once and is waited for, so the pid in the stray file name belongs to a
    // process that has ended.
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    // The stray name follows the pattern ".a.vto.writing-<pid>-0", and the run must remove it
    // while converting a.tlv.
    const std::string stray = ".a.vto.writing-" + std::to_string(ended) + "-0";
    WriteFile(target.File(stray), "half a chart");

    const BatchRun run = RunBatch(source.path().string(), target.path().string());
    EXPECT_EQ(run.result.converted, 1);
    EXPECT_FALSE(std::filesystem::exists(target.File(stray)));
}

TEST(TlvBatch, StopFlagEndsTheLoopBeforeTheNextFile) {
    ScratchFolder source;
    ScratchFolder target;
    for (const char* name : {"a.tlv", "b.tlv", "c.tlv"}) WriteFile(source.File(name), SerializeTlvChart(AsWritten({})));
    int asked = 0;
    // The stop test answers false at its first call and true after that. Exactly one chart is
    // converted, stopped is set, and the converted chart is a.tlv, the first by name.
    const BatchRun run = RunBatch(source.path().string(), target.path().string(), [&asked] { return ++asked > 1; });
    EXPECT_TRUE(run.result.stopped);
    EXPECT_EQ(run.result.converted, 1);
    EXPECT_TRUE(std::filesystem::exists(target.File("a.vto")));
    EXPECT_FALSE(std::filesystem::exists(target.File("b.vto")));
}

}  // namespace
}  // namespace vantaro
