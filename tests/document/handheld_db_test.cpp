/*
 * Round-trips handheld charts through SerializeHandheldDatabase and the parsers, checking both the
 * decoded fields and the refusal of malformed headers and records. PuneChart is the base chart
 * that each test edits. Record0 parses the first record and reports a failed parse as a test
 * failure. Several tests patch header bytes directly: the database name at the start, the record
 * count at bytes 76–77, and the first record entry at bytes 78–81, whose last two bytes hold the
 * offset. Errors are checked through status messages, which number records from 1.
 */
#include "document/handheld_db.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace vantaro {
namespace {

HandheldChart PuneChart() {
    HandheldChart c;
    c.firstName = "Ann";
    c.lastName = "Lee";
    c.place = "Pune";
    c.hour = 3;
    c.minute = 30;
    c.afternoon = true;
    c.zoneHours = 5;
    c.zoneMinutes = 30;
    c.month = 6;
    c.day = 15;
    c.year = 1990;
    c.longitudeDegrees = 77;
    c.longitudeMinutes = 13;
    c.east = true;
    c.latitudeDegrees = 18;
    c.latitudeMinutes = 31;
    return c;
}

BirthData Record0(const std::vector<uint8_t>& bytes) {
    const FileResult<BirthData> b = ParseHandheldRecord(bytes, "db.pdb", 0);
    // The value is returned even after a failed parse, so the caller's checks still run on
    // whatever was decoded.
    EXPECT_TRUE(b.ok()) << b.status.Text();
    return b.value;
}

// The byte offset of record 0's data in a database made by SerializeHandheldDatabase.
size_t Record0Offset(const std::vector<uint8_t>& bytes) { return (size_t{bytes[80]} << 8) | bytes[81]; }

TEST(HandheldDatabase, RecordBytesDecode) {
    const std::vector<uint8_t> db = SerializeHandheldDatabase({PuneChart()});
    // Bytes 80 and 81 form a big-endian 16-bit offset: byte 80 is shifted up 8 bits and byte 81 is
    // ORed in.
    const size_t at = Record0Offset(db);
    // The bytes the handheld writes for 15:30, 77 E 13 and zone 5:30.
    EXPECT_EQ(db[at + 24], 3);
    // 0x9E is 0x80 | 30 and 0x8D is 0x80 | 13: the minute and the longitude minutes, each with the
    // high bit set, in a chart whose afternoon and east flags are on.
    EXPECT_EQ(db[at + 25], 0x9E);
    EXPECT_EQ(db[at + 54], 77);
    EXPECT_EQ(db[at + 55], 0x8D);
    EXPECT_EQ(db[at + 26], 5);
    EXPECT_EQ(db[at + 27], 0x1E);

    const BirthData b = Record0(db);
    // Hour 3 with the afternoon flag reads back as 15, so timeOfDay is 15*3600 + 30*60 = 55800
    // seconds.
    EXPECT_EQ(b.hour, 15);
    EXPECT_EQ(b.minute, 30);
    EXPECT_EQ(b.second, 0);
    EXPECT_EQ(b.timeOfDay, 15 * 3600 + 30 * 60);
    // East becomes a negative longitude: -(77*60 + 13) = -4633 minutes.
    EXPECT_EQ(b.longitude, -4633);
    EXPECT_EQ(b.latitude, 18 * 60 + 31);
    // The east zone reads back with negative hours and offset (-330 = -5*60 - 30), while
    // zoneMinutes stays +30.
    EXPECT_EQ(b.zoneHours, -5);
    EXPECT_EQ(b.zoneMinutes, 30);
    EXPECT_EQ(b.zoneOffset, -330);
    // The first and last names are joined with one space.
    EXPECT_EQ(b.name, "Ann Lee");
    EXPECT_EQ(b.place, "Pune");
    EXPECT_EQ(b.month, 6);
    EXPECT_EQ(b.day, 15);
    EXPECT_EQ(b.year, 1990);
    // Fields the handheld format lacks come back empty.
    EXPECT_EQ(b.zoneName, "");
    EXPECT_EQ(b.notes, "");
}

TEST(HandheldDatabase, ZoneSignAndDaylightSaving) {
    struct Case {
        const char* label;
        bool east;
        bool daylightSaving;
        int zoneHours;
        int zoneOffset;
    };
    // Daylight saving moves the zone one hour east. West 5:30 becomes 4 h and 270 minutes, and
    // east 5:30 becomes -6 h and -390 minutes.
    const Case cases[] = {
        {"west, standard time", false, false, 5, 330},
        {"west, daylight saving", false, true, 4, 270},
        {"east, standard time", true, false, -5, -330},
        {"east, daylight saving", true, true, -6, -390},
    };
    for (const Case& c : cases) {
        HandheldChart chart = PuneChart();
        chart.east = c.east;
        chart.daylightSaving = c.daylightSaving;
        const BirthData b = Record0(SerializeHandheldDatabase({chart}));
        EXPECT_EQ(b.zoneHours, c.zoneHours) << c.label;
        EXPECT_EQ(b.zoneOffset, c.zoneOffset) << c.label;
    }
}

TEST(HandheldDatabase, SouthLatitudeIsNegative) {
    HandheldChart c = PuneChart();
    c.south = true;
    c.latitudeDegrees = 33;
    c.latitudeMinutes = 52;
    EXPECT_EQ(Record0(SerializeHandheldDatabase({c})).latitude, -(33 * 60 + 52));
}

TEST(HandheldDatabase, NamesListedInRecordOrder) {
    HandheldChart full = PuneChart();
    // "Bartholomew1" is exactly 12 characters, so the reader must stop at the end of the field
    // rather than at a terminator.
    full.firstName = "Bartholomew1";  // fills its 12 bytes, no terminator
    full.lastName = "Zz";
    const FileResult<std::vector<std::string>> names = ParseHandheldNames(
        SerializeHandheldDatabase({PuneChart(), full}), "db.pdb");
    ASSERT_TRUE(names.ok()) << names.status.Text();
    EXPECT_EQ(names.value, (std::vector<std::string>{"Ann Lee", "Bartholomew1 Zz"}));

    // An empty database parses to an empty name list rather than failing.
    const FileResult<std::vector<std::string>> none = ParseHandheldNames(SerializeHandheldDatabase({}), "db.pdb");
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value.empty());
}

TEST(HandheldDatabase, DatabaseNameInAnyLetterCase) {
    std::vector<uint8_t> db = SerializeHandheldDatabase({PuneChart()});
    const std::string lower = "roventadb.PDB";
    // Overwrites the first 13 bytes, the stored database name, with a copy in other letter cases.
    std::copy(lower.begin(), lower.end(), db.begin());
    EXPECT_TRUE(ParseHandheldNames(db, "db.pdb").ok());
}

TEST(HandheldDatabase, NotARoventaDatabase) {
    const std::vector<uint8_t> good = SerializeHandheldDatabase({PuneChart()});
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> otherName = good;
    // Changing a single letter of the name is enough to cause refusal.
    otherName[0] = 'X';
    std::vector<uint8_t> count201 = good;
    // Sets the big-endian record count to 201, one more than the 200 that the next test accepts.
    count201[76] = 0;
    count201[77] = 201;
    const Case cases[] = {
        {"other database name", otherName},
        {"201 records announced", count201},
        {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 79)},
        {"empty file", {}},
    };
    // Both parsers must give exactly the same single message in every case. The cases include the
    // empty file and a header cut to 79 bytes, which ends inside the first record entry.
    for (const Case& c : cases) {
        EXPECT_EQ(ParseHandheldNames(c.bytes, "db.pdb").status.messages,
                  std::vector<std::string>{"Not A Roventa Database"})
            << c.label;
        EXPECT_EQ(ParseHandheldRecord(c.bytes, "db.pdb", 0).status.messages,
                  std::vector<std::string>{"Not A Roventa Database"})
            << c.label;
    }
}

TEST(HandheldDatabase, TwoHundredRecordsAreAccepted) {
    // The 200 records are copies of one chart; the names need not differ.
    const std::vector<HandheldChart> charts(200, PuneChart());
    const FileResult<std::vector<std::string>> names = ParseHandheldNames(SerializeHandheldDatabase(charts), "db.pdb");
    ASSERT_TRUE(names.ok()) << names.status.Text();
    EXPECT_EQ(names.value.size(), 200u);
}

TEST(HandheldDatabase, OffsetIsTheLowHalfOfTheEntry) {
    std::vector<uint8_t> db = SerializeHandheldDatabase({PuneChart()});
    // Bytes 78 and 79 are the high half of the first entry, and changing them must not move the
    // record.
    db[78] = 0x12;  // a high half the reader does not use
    db[79] = 0x34;
    EXPECT_EQ(Record0(db).name, "Ann Lee");
}

TEST(HandheldDatabase, RecordOutsideTheFileIsRefused) {
    std::vector<uint8_t> db = SerializeHandheldDatabase({PuneChart()});
    db[80] = 0xFF;
    // Offset 0xFFF0 = 65520 lies past the end of this one-record database; the message counts the
    // record as 1.
    db[81] = 0xF0;
    const FileResult<BirthData> b = ParseHandheldRecord(db, "db.pdb", 0);
    ASSERT_FALSE(b.ok());
    EXPECT_NE(b.status.Text().find("record 1 at byte 65520 lies outside the file"), std::string::npos)
        << b.status.Text();
    EXPECT_FALSE(ParseHandheldNames(db, "db.pdb").ok());

    // The offset is still 65520, so in a file cut to 100 bytes the record also lies outside.
    const std::vector<uint8_t> cut(db.begin(), db.begin() + 100);
    EXPECT_FALSE(ParseHandheldRecord(cut, "db.pdb", 0).ok());
}

TEST(HandheldDatabase, RecordIndexOutsideTheList) {
    const std::vector<uint8_t> db = SerializeHandheldDatabase({PuneChart()});
    // Index 1 is the second record, reported as "no record 2" because messages count from 1; a
    // negative index is refused as well.
    EXPECT_NE(ParseHandheldRecord(db, "db.pdb", 1).status.Text().find("no record 2"), std::string::npos);
    EXPECT_FALSE(ParseHandheldRecord(db, "db.pdb", -1).ok());
}

TEST(HandheldDatabase, FileMessages) {
    test_files::ScratchFolder folder;
    const std::string missing = folder.File("RoventaDB_pdb.pdb");
    // A missing file gives one message: the text, a newline, a comma, then the path.
    EXPECT_EQ(ListHandheldNames(missing).status.messages, std::vector<std::string>{"Couldn't open:\n," + missing});
    EXPECT_EQ(ReadHandheldRecord(missing, 0).status.messages, std::vector<std::string>{"Couldn't open:\n," + missing});
    // Writing the database under the same name lets the same call succeed, decoding the afternoon
    // hour 3 as 15.
    test_files::WriteFile(missing, SerializeHandheldDatabase({PuneChart()}));
    const FileResult<BirthData> b = ReadHandheldRecord(missing, 0);
    ASSERT_TRUE(b.ok()) << b.status.Text();
    EXPECT_EQ(b.value.hour, 15);
}

}  // namespace
}  // namespace vantaro
