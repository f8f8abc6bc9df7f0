/*
 * Tests the fixed-column text record of a birth chart. FormatQuickRecord writes a BirthData as one
 * line, ParseQuickLine reads a line into a QuickRecord, and BirthDataFromQuickRecord turns that
 * record back into BirthData. AppendQuickRecord, ListQuickRecords, ReadQuickRecord and
 * ImportQuickRecord then append, list and read the lines of a record file. Most cases start from
 * one New York birth and its expected 99-character line, change a few columns with WithColumns,
 * and check what the parser or formatter makes of them. The file cases work in a scratch folder
 * and compare exact bytes and exact error messages.
 */
#include "document/quick_chart.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "base/text_encoding.h"
#include "test_support.h"

namespace vantaro {
namespace {

using test_files::FileTextOf;
using test_files::ScratchFolder;
using test_files::WriteFile;

// The reference birth that kNewYorkLine encodes. Coordinates are in arc minutes, west and north
// positive, so 77°13' is 4633 and 40°43' is 2443. The zone is 5 hours west, which is offset 300
// minutes.
BirthData NewYorkBirth() {
    BirthData b;
    b.name = "John Smith";
    b.month = 1;
    b.day = 5;
    b.year = 1990;
    b.hour = 3;
    b.minute = 15;
    b.second = 0;
    b.zoneName = "EST";
    b.zoneHours = 5;
    b.zoneMinutes = 0;
    b.zoneOffset = 300;
    b.longitude = 77 * 60 + 13;
    b.latitude = 40 * 60 + 43;
    b.place = "New York";
    return b;
}

// The exact 99-character line for NewYorkBirth. The tests index its columns: name 0..22, date
// 23..34 with the year at 31, time 35..45, zone 50..55, longitude from 56 and latitude from 66.
constexpr const char* kNewYorkLine =
    "John Smith             JAN 05, 199003:15:00 AM EST+05:00077W13'00 40N43'00 New York                ";

// A failed parse is reported as a test failure, but the value is still returned, so callers can go
// on checking fields.
QuickRecord Parsed(const std::string& line) {
    const FileResult<QuickRecord> r = ParseQuickLine(line);
    EXPECT_TRUE(r.ok()) << r.status.Text();
    return r.value;
}

// The line with columns first.. replaced by `text`.
std::string WithColumns(std::string line, size_t first, const std::string& text) {
    // Exactly text.size() characters are replaced, so the line keeps its length and every later
    // column stays where the parser expects it.
    return line.replace(first, text.size(), text);
}

// Each field is padded to its column width, so the reference birth must give exactly the reference
// line and nothing longer.
TEST(QuickRecord, LineHasTheFixedColumns) {
    const std::string line = FormatQuickRecord(NewYorkBirth());
    EXPECT_EQ(line, kNewYorkLine);
    EXPECT_EQ(line.size(), 99u);
}

// The reference line is parsed, turned back into BirthData and formatted again, and must come out
// byte for byte the same. The coordinates are read in arc minutes on the way.
TEST(QuickRecord, LineRecordLineRoundTrip) {
    const QuickRecord r = Parsed(kNewYorkLine);
    EXPECT_EQ(r.name, "John Smith");
    EXPECT_EQ(r.place, "New York");
    EXPECT_EQ(r.zoneName, "EST") << "the abbreviation is read where the record writes it";
    EXPECT_EQ(r.longitude, 4633);
    EXPECT_EQ(r.latitude, 2443);
    EXPECT_EQ(FormatQuickRecord(BirthDataFromQuickRecord(r)), kNewYorkLine);
}

// Hours 0..23 are written in twelve-hour form in columns 35..45. Hour 0 becomes 12 AM, 12 becomes
// 12 PM and 13 becomes 01 PM, and parsing each line must restore the 24-hour value.
TEST(QuickRecord, MidnightAndNoonInTwelveHourForm) {
    struct Case {
        const char* label;
        int hour;
        const char* columns;  // 35..45
    };
    const Case cases[] = {
        {"00:15", 0, "12:15:00 AM"},  {"12:15", 12, "12:15:00 PM"}, {"11:15", 11, "11:15:00 AM"},
        {"13:15", 13, "01:15:00 PM"}, {"23:15", 23, "11:15:00 PM"},
    };
    for (const Case& c : cases) {
        BirthData b = NewYorkBirth();
        b.hour = c.hour;
        const std::string line = FormatQuickRecord(b);
        EXPECT_EQ(line.substr(35, 11), c.columns) << c.label;
        EXPECT_EQ(Parsed(line).hour, c.hour) << c.label;
    }
}

// The zone columns hold a sign and hours:minutes, and the imported zoneOffset is hours*60+minutes
// with the typed sign. For example, -5 h -30 min gives "-05:30" and -330, and 8 h gives "+08:00"
// and 480.
TEST(QuickRecord, ZoneColumnsAndTheirOffsets) {
    struct Case {
        const char* label;
        int zoneHours;
        int zoneMinutes;
        const char* columns;  // 50..55
        int offset;           // zoneOffset after import
    };
    const Case cases[] = {
        {"-5 h -30 min", -5, -30, "-05:30", -330},
        {"+5 h 30 min", 5, 30, "+05:30", 330},
        {"half an hour east", 0, -30, "-00:30", -30},
        {"eight hours west", 8, 0, "+08:00", 480},
    };
    for (const Case& c : cases) {
        BirthData b = NewYorkBirth();
        b.zoneHours = c.zoneHours;
        b.zoneMinutes = c.zoneMinutes;
        const std::string line = FormatQuickRecord(b);
        EXPECT_EQ(line.substr(50, 6), c.columns) << c.label;
        EXPECT_EQ(BirthDataFromQuickRecord(Parsed(line)).zoneOffset, c.offset) << c.label;
    }
}

TEST(QuickRecord, EastLongitudeAndSouthLatitudeAreNegative) {
    // E is written into the longitude at column 56 and S into the latitude at column 66 of the
    // reference line. The parser must then make both values negative.
    const QuickRecord r = Parsed(WithColumns(WithColumns(kNewYorkLine, 56, "077E13"), 66, "33S52"));
    EXPECT_EQ(r.longitude, -4633);
    EXPECT_EQ(r.latitude, -(33 * 60 + 52));
    BirthData b = NewYorkBirth();
    b.longitude = -4633;
    b.latitude = -(33 * 60 + 52);
    // The 14 characters cover the whole longitude, the blank after it and the first five latitude
    // characters. They show the formatter writing negative values with E and S.
    EXPECT_EQ(FormatQuickRecord(b).substr(56, 14), "077E13'00 33S5");
}

// Month words are matched in any letter case, and "sept", with a letter beyond the abbreviation,
// still reads as September.
TEST(QuickRecord, MonthWordInAnyLetterCase) {
    struct Case {
        const char* word;
        int month;
    };
    const Case cases[] = {{"sept", 9}, {"SEPT", 9}, {"Sep", 9}, {"dec", 12}};
    for (const Case& c : cases) {
        std::string date = std::string(c.word) + " 5, 1990";
        // Padding to 12 characters keeps the date exactly as wide as columns 23..34, so the year
        // and later fields don't shift.
        date.resize(12, ' ');
        EXPECT_EQ(Parsed(WithColumns(kNewYorkLine, 23, date)).month, c.month) << c.word;
    }
    // A word that names no month refuses the record: read as January it
    // would cast a chart of another date.
    for (const char* word : {"XYZ", "ja", "J"}) {
        std::string date = std::string(word) + " 5, 1990";
        date.resize(12, ' ');
        const FileResult<QuickRecord> r = ParseQuickLine(WithColumns(kNewYorkLine, 23, date));
        ASSERT_FALSE(r.ok()) << word;
        EXPECT_EQ(r.status.Text(), "Unknown month \"" + std::string(word) + "\" in the date: expected Jan..Dec");
    }
}

TEST(QuickRecord, YearOutsideTheCalculationRange) {
    // 1599 is refused with the range message, while 2400 at the same columns is accepted.
    const FileResult<QuickRecord> r = ParseQuickLine(WithColumns(kNewYorkLine, 31, "1599"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.status.messages, std::vector<std::string>{"Year 1599 Outside of Calculation Range"});
    EXPECT_TRUE(ParseQuickLine(WithColumns(kNewYorkLine, 31, "2400")).ok());
}

// The place column is 24 characters wide. A place that fills it completely must parse back without
// losing its final character.
TEST(QuickRecord, FullWidthPlaceKeepsItsLastCharacter) {
    BirthData b = NewYorkBirth();
    b.place = "Sault Sainte Marie, Ont.";  // 24 characters
    EXPECT_EQ(Parsed(FormatQuickRecord(b)).place, "Sault Sainte Marie, Ont.");
}

// A 34-character name is cut to the 23-character name column, so "JAN" still starts at column 23.
// The parser still finds the year and the place.
TEST(QuickRecord, LongNameIsCutToItsColumns) {
    BirthData b = NewYorkBirth();
    b.name = "Bartholomew Fitzgerald-Worthington";
    const std::string line = FormatQuickRecord(b);
    EXPECT_EQ(line.substr(0, 26), "Bartholomew Fitzgerald-JAN");
    const QuickRecord r = Parsed(line);
    EXPECT_EQ(r.year, 1990) << "the later columns stay in place";
    EXPECT_EQ(r.place, "New York");
}

// Each carriage return and each line feed is written as one blank. So "\r\n" becomes two blanks
// and the record stays on one line.
TEST(QuickRecord, LineBreakInANameCannotSplitTheRecord) {
    BirthData b = NewYorkBirth();
    b.name = "Two\r\nLines";
    b.place = "New\nYork";
    const std::string line = FormatQuickRecord(b);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Parsed(line).name, "Two  Lines");
    EXPECT_EQ(Parsed(line).place, "New York");
}

// The formatter counts characters, so é and ü each fill one column. The line is converted to
// CP1252 before parsing, where each of those letters is one byte, and the name must come back as
// the same UTF-8 text with the year still in place.
TEST(QuickRecord, AccentedLettersTakeOneColumn) {
    BirthData b = NewYorkBirth();
    b.name = "Jos\u00E9 M\u00FCller";
    const std::string line = FormatQuickRecord(b);
    const QuickRecord r = Parsed(Utf8ToCp1252(line));
    EXPECT_EQ(r.name, "Jos\u00E9 M\u00FCller");
    EXPECT_EQ(r.year, 1990);
}

// Each append writes one line ended by CR LF. ListQuickRecords returns the name column of each
// line with its padding kept, 23 characters long.
TEST(QuickChartFile, AppendingKeepsEveryLine) {
    ScratchFolder folder;
    const std::string path = folder.File("charts.qck");
    ASSERT_TRUE(AppendQuickRecord(path, NewYorkBirth()).ok());
    BirthData second = NewYorkBirth();
    second.name = "Mary Jones";
    ASSERT_TRUE(AppendQuickRecord(path, second).ok());
    EXPECT_EQ(FileTextOf(path), std::string(kNewYorkLine) + "\r\n" + FormatQuickRecord(second) + "\r\n");
    const FileResult<std::vector<std::string>> names = ListQuickRecords(path);
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(names.value, (std::vector<std::string>{"John Smith             ", "Mary Jones             "}));
}

// The file here has no final line end. The append must start with a line end of its own, or the
// two records would run together and the list would hold one entry.
TEST(QuickChartFile, AppendToAFileWithoutFinalLineEndStartsANewLine) {
    ScratchFolder folder;
    const std::string path = folder.File("charts.qck");
    WriteFile(path, kNewYorkLine);
    ASSERT_TRUE(AppendQuickRecord(path, NewYorkBirth()).ok());
    const FileResult<std::vector<std::string>> names = ListQuickRecords(path);
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(names.value.size(), 2u);
    EXPECT_TRUE(ReadQuickRecord(path, 1).ok());
}

// A full disk (the file size limit) stops the append part way: the message
// is the export's, the file keeps every byte it had, and the next append
// adds a whole record after the old ones.
TEST(QuickChartFile, AppendOnAFullDiskLeavesTheFileAsItWas) {
    ScratchFolder folder;
    const std::string path = folder.File("charts.qck");
    // Ten whole records give a file of known size to measure the limit against.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(AppendQuickRecord(path, NewYorkBirth()).ok());
    const std::string before = FileTextOf(path);

    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring it
    // makes the write fail with EFBIG instead, reported as "File too large".
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    // 40 bytes is less than one 99-character record plus its line end, so the write must stop part
    // way.
    small.rlim_cur = before.size() + 40;  // room for part of a record only
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileStatus full = AppendQuickRecord(path, NewYorkBirth());
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(full.messages, std::vector<std::string>{"Error Writing File (File too large)"});
    EXPECT_EQ(FileTextOf(path), before);
    ASSERT_TRUE(AppendQuickRecord(path, NewYorkBirth()).ok());
    const FileResult<std::vector<std::string>> names = ListQuickRecords(path);
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(names.value.size(), 11u);
    EXPECT_TRUE(ReadQuickRecord(path, 10).ok());
    int files = 0;
    // The directory entries are counted to show that the failed append left no second file behind.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1) << "nothing but the record file";
}

TEST(QuickChartFile, LongLineIsOneRecord) {
    ScratchFolder folder;
    const std::string path = folder.File("long.qck");
    BirthData b = NewYorkBirth();
    // A 60-character place lengthens the line by 36 over the 24-character column, giving 135
    // characters. The reader must still treat it as one record, so index 1 is the next line.
    b.place = std::string(60, 'P');  // the line runs to 135 characters
    BirthData next = NewYorkBirth();
    next.name = "Second";
    WriteFile(path, FormatQuickRecord(b) + "\r\n" + FormatQuickRecord(next) + "\r\n");
    const FileResult<std::vector<std::string>> names = ListQuickRecords(path);
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(names.value.size(), 2u);
    const FileResult<QuickRecord> r = ReadQuickRecord(path, 1);
    ASSERT_TRUE(r.ok()) << r.status.Text();
    EXPECT_EQ(r.value.name, "Second");
}

TEST(QuickChartFile, ReadingMessages) {
    ScratchFolder folder;
    const std::string path = folder.File("one.qck");
    WriteFile(path, std::string(kNewYorkLine) + "\r\n");

    // Indexes start at 0. A missing file gives two messages, and an index past the last record, a
    // negative index or a 260-character path that names no file each give only "Error finding
    // String".
    EXPECT_EQ(ReadQuickRecord(folder.File("missing.qck"), 0).status.messages,
              (std::vector<std::string>{"Error Opening File", "Error finding String"}));
    EXPECT_EQ(ReadQuickRecord(path, 1).status.messages, std::vector<std::string>{"Error finding String"});
    EXPECT_EQ(ReadQuickRecord(path, -1).status.messages, std::vector<std::string>{"Error finding String"});
    EXPECT_EQ(ReadQuickRecord(std::string(260, 'a'), 0).status.messages,
              std::vector<std::string>{"Error finding String"});
    // The list's message puts the path after a comma and a line break.
    EXPECT_EQ(ListQuickRecords(folder.File("missing.qck")).status.messages,
              std::vector<std::string>{"Couldn't open:\n," + folder.File("missing.qck")});
    EXPECT_EQ(AppendQuickRecord(folder.File("no/such/folder.qck"), NewYorkBirth()).messages,
              std::vector<std::string>{"Error opening file (No such file or directory)"});
}

TEST(QuickChartFile, ImportRefusesNumbersNoChartCanHave) {
    ScratchFolder folder;
    const std::string path = folder.File("odd.qck");
    // The time columns are given hour 99, which parses as a line but must be refused on import
    // with a message naming the hour.
    WriteFile(path, WithColumns(kNewYorkLine, 35, "99:15:00") + "\r\n");
    const FileResult<BirthData> b = ImportQuickRecord(path, 0);
    ASSERT_FALSE(b.ok());
    EXPECT_NE(b.status.Text().find("hour 99"), std::string::npos) << b.status.Text();

    WriteFile(path, std::string(kNewYorkLine) + "\r\n");
    const FileResult<BirthData> good = ImportQuickRecord(path, 0);
    ASSERT_TRUE(good.ok());
    // The valid record imports with timeOfDay in seconds, so 3:15 gives 11700, and notes stay
    // empty.
    EXPECT_EQ(good.value.timeOfDay, 3 * 3600 + 15 * 60);
    EXPECT_EQ(good.value.zoneOffset, 300);
    EXPECT_EQ(good.value.notes, "");
}

}  // namespace
}  // namespace vantaro
