// The program's atlas files: line format, search, lookup and the personal
// atlas.  Cases from the atlas format's rules (fields by position, zone in
// hundredths of an hour, west positive).

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "atlas/atlas_file.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;

// Makes a fresh folder under the system temp directory and deletes it, with everything in it, when
// the object is destroyed. The process id together with the counter keeps folders from separate
// tests and processes apart, so each test starts empty.
class TempFolder {
public:
    TempFolder() {
        path_ = fs::temp_directory_path() /
                ("vantaro_atlas_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string path() const { return path_.string(); }
    void Write(const std::string& name, const std::string& bytes) const {
        // Binary mode, so bytes such as \r\n and a missing final line end reach the file exactly
        // as given.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        // Reads back the raw bytes, so a check sees the exact line ends and code-page bytes that
        // were written.
        std::ifstream in(path_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    // Inline static, so one counter is shared by every TempFolder in the process and each new
    // folder gets the next number.
    static inline int counter_ = 0;
    fs::path path_;
};

struct LineCase {
    const char* label;
    const char* line;
    bool ok;
    // Longitude and latitude are in minutes of arc, west and north positive; zone is in minutes,
    // read from hundredths of an hour.
    int longitude, latitude, zone;
    const char* zoneName;
    const char* zoneId;
};

TEST(AtlasLineTest, FieldsByPosition) {
    // Worked numbers: Delhi 77 E 13 gives -(77 * 60 + 13) = -4633, latitude 28 N 40 gives 1720,
    // and zone -550 hundredths is -5.5 hours, or -330 minutes. Lima's 12 s 3 gives -723 and its
    // 500 gives 300.
    const LineCase cases[] = {
        {"Delhi", R"("Delhi","77","E","13","28","N","40","-550","IST",)", true, -4633, 1720, -330, "IST", ""},
        {"west and south, lower-case letters", R"("Lima","77","w","2","12","s","3","500","PET",)", true, 4622, -723,
         300, "PET", ""},
        {"empty abbreviation", R"("Nowhere","0","E","0","0","N","0","0","",)", true, 0, 0, 0, "", ""},
        {"tenth field: zone id", R"("Kathmandu","85","E","19","27","N","42","-575","","Asia/Kathmandu",)", true, -5119,
         1662, -345, "", "Asia/Kathmandu"},
        {"no comma after the last field", R"("A","1","E","0","0","N","0","100","X")", true, -60, 0, 60, "X", ""},
        {"stray CR before the end", "\"A\",\"1\",\"E\",\"0\",\"0\",\"N\",\"0\",\"100\",\"X\",\r", true, -60, 0, 60, "X",
         ""},
        {"long abbreviation is cut", R"("A","1","E","0","0","N","0","100","ABCD",)", true, -60, 0, 60, "ABC", ""},
        {"any other text means west", R"("A","1","X","0","0","Q","0","0","",)", true, 60, 0, 0, "", ""},
        {"eight fields", R"("A","1","E","0","0","N","0","100",)", false, 0, 0, 0, "", ""},
        {"degrees 180", R"("A","180","E","0","0","N","0","0","",)", false, 0, 0, 0, "", ""},
        {"latitude 90", R"("A","1","E","0","90","N","0","0","",)", false, 0, 0, 0, "", ""},
        {"minutes 60", R"("A","1","E","60","0","N","0","0","",)", false, 0, 0, 0, "", ""},
        {"zone beyond a day", R"("A","1","E","0","0","N","0","2500","",)", false, 0, 0, 0, "", ""},
        {"not a number", R"("A","x","E","0","0","N","0","0","",)", false, 0, 0, 0, "", ""},
        {"unclosed quote", R"("A","1","E","0","0","N","0","0",")", false, 0, 0, 0, "", ""},
        {"empty field in the middle", R"("A","","E","0","0","N","0","0","",)", false, 0, 0, 0, "", ""},
        {"no opening quote", R"(A,"1","E","0","0","N","0","0","",)", false, 0, 0, 0, "", ""},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.label);
        PlaceRecord place;
        ASSERT_EQ(ParseAtlasLine(c.line, place), c.ok);
        // A refused line is checked only for the returned false; its record fields are not
        // compared.
        if (!c.ok) continue;
        EXPECT_EQ(place.longitude, c.longitude);
        EXPECT_EQ(place.latitude, c.latitude);
        EXPECT_EQ(place.zone, c.zone);
        EXPECT_EQ(place.zoneName, c.zoneName);
        EXPECT_EQ(place.zoneId, c.zoneId);
    }
}

TEST(AtlasLineTest, ZoneHundredthsRoundTripEveryWholeMinute) {
    // Truncation would turn -345 (5:45 east) into -575 and back into -345 only
    // by luck; rounding keeps every whole minute of a day.
    for (int minutes = -1440; minutes <= 1440; ++minutes) {
        // Every whole minute of a day either way must survive the round trip. For example, 1
        // minute is 1.67 hundredths; rounding stores 2, which reads back as 1.2 and then 1, while
        // truncating would store 1 and read back 0.
        ASSERT_EQ(ZoneMinutesFromHundredths(ZoneHundredthsFromMinutes(minutes)), minutes) << minutes;
    }
    EXPECT_EQ(ZoneHundredthsFromMinutes(-330), -550);
    EXPECT_EQ(ZoneHundredthsFromMinutes(330), 550);
    EXPECT_EQ(ZoneHundredthsFromMinutes(-345), -575);
}

TEST(AtlasLinesTest, ByteOrderMarkTrailingBlankLinesAndCodePage) {
    // A UTF-8 byte order mark, CRLF line ends and trailing blank lines; the mark is stripped and
    // the trailing blanks dropped, which leaves two lines.
    const std::string bytes = "\xEF\xBB\xBF\"M\xC3\xBCnchen\",\r\n\"B\",\r\n\r\n\n";
    const auto lines = AtlasLines(bytes);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "\"M\xC3\xBCnchen\",");
    // Without a mark, Windows-1252 bytes: 0xFC is u-umlaut.
    const auto cp = AtlasLines("\"M\xFCnchen\",\r\n");
    ASSERT_EQ(cp.size(), 1u);
    EXPECT_EQ(cp[0], "\"M\xC3\xBCnchen\",");
}

// Five places in file order; the two Springfields differ only in position and zone (600 and 500
// hundredths, that is 360 and 300 minutes), so later tests can tell which line a lookup used.
const char* const kAtlas =
    "\"San Francisco\",\"122\",\"W\",\"25\",\"37\",\"N\",\"47\",\"800\",\"PST\",\r\n"
    "\"SANTA FE\",\"105\",\"W\",\"56\",\"35\",\"N\",\"41\",\"700\",\"MST\",\r\n"
    "\"Pasadena\",\"118\",\"W\",\"8\",\"34\",\"N\",\"9\",\"800\",\"PST\",\r\n"
    "\"Springfield\",\"89\",\"W\",\"39\",\"39\",\"N\",\"48\",\"600\",\"CST\",\r\n"
    "\"Springfield\",\"72\",\"W\",\"35\",\"42\",\"N\",\"6\",\"500\",\"EST\",\r\n";

TEST(SearchAtlasTest, PrefixIgnoringCase) {
    TempFolder folder;
    folder.Write("Test.vta", kAtlas);
    struct Case {
        const char* prefix;
        std::vector<std::string> names;
        AtlasMessage message;
    } cases[] = {
        {"san", {"San Francisco", "SANTA FE"}, AtlasMessage::kNone},
        {"", {"San Francisco", "SANTA FE", "Pasadena", "Springfield", "Springfield"}, AtlasMessage::kNone},
        {"x", {}, AtlasMessage::kCityNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        const AtlasSearch s = SearchAtlas(folder.path(), "Test.vta", c.prefix);
        EXPECT_EQ(s.message, c.message);
        // The atlas name is the file name without its .vta extension.
        EXPECT_EQ(s.atlasName, "Test");
        std::vector<std::string> names;
        for (const auto& e : s.entries) names.push_back(e.name);
        // Matches keep the file's order and ignore case, so "san" finds both "San Francisco" and
        // "SANTA FE".
        EXPECT_EQ(names, c.names);
    }
}

TEST(SearchAtlasTest, Messages) {
    TempFolder folder;
    // Inserts an extra \r\n before the Pasadena line, which leaves an empty line in the middle of
    // the file.
    folder.Write("Blank.vta", std::string(kAtlas).insert(std::string(kAtlas).find("\"Pasadena"), "\r\n"));
    const AtlasSearch blank = SearchAtlas(folder.path(), "Blank.vta", "");
    EXPECT_EQ(blank.message, AtlasMessage::kMalformed);
    // Only the places before the empty line are returned, together with the malformed message.
    EXPECT_EQ(blank.entries.size(), 2u);  // the places before the blank line stay
    // An empty atlas name and a name that is not a .vta file both ask the user to select an atlas.
    EXPECT_EQ(SearchAtlas(folder.path(), "", "s").message, AtlasMessage::kPleaseSelectAtlas);
    EXPECT_EQ(SearchAtlas(folder.path(), "acs.db", "s").message, AtlasMessage::kPleaseSelectAtlas);
    EXPECT_EQ(SearchAtlas(folder.path(), "Absent.vta", "s").message, AtlasMessage::kCouldNotOpen);
    // The message text puts the file name on a new line after the message.
    EXPECT_EQ(AtlasMessageText(AtlasMessage::kCouldNotOpen, "Absent.vta"), "Couldn't Open:\nAbsent.vta");
}

TEST(SearchAtlasTest, ChosenRowGivesItsOwnRecord) {
    TempFolder folder;
    folder.Write("Test.vta", kAtlas);
    const AtlasSearch s = SearchAtlas(folder.path(), "Test.vta", "spring");
    ASSERT_EQ(s.entries.size(), 2u);
    // The chosen entry's own line is parsed again, so the second Springfield gives 500 hundredths,
    // that is 300 minutes, and not the first line's zone.
    const AtlasLookup second = PlaceOfEntry(s.entries[1], "Test.vta");
    ASSERT_TRUE(second.place);
    EXPECT_EQ(second.place->zone, 300);
    EXPECT_EQ(second.place->atlasFile, "Test.vta");
    // By name alone the first line of that name is found.
    const AtlasLookup byName = LookUpPlace(folder.path(), "Test.vta", "SPRINGFIELD");
    ASSERT_TRUE(byName.place);
    EXPECT_EQ(byName.place->zone, 360);
    // A malformed chosen line gives the message and nothing.
    const AtlasLookup bad = PlaceOfEntry({"Short", "\"Short\",\"1\","}, "Test.vta");
    EXPECT_EQ(bad.message, AtlasMessage::kMalformed);
    EXPECT_FALSE(bad.place);
}

TEST(PersonalAtlasTest, AppendsWellFormedLinesAndKeepsOldOnes) {
    TempFolder folder;
    // The existing file ends without a line end; the expected text below shows it gains \r\n
    // before the first new line, so the old line stays whole.
    folder.Write(kPersonalAtlasName, "\"Old\",\"1\",\"E\",\"0\",\"0\",\"N\",\"0\",\"0\",\"\",");  // no line end
    PersonalPlace p;
    p.place = "Caf\xC3\xA9 \"Central\"";
    p.longitudeDegrees = 77;
    p.longitudeMinutes = 13;
    p.east = true;
    p.latitudeDegrees = 28;
    p.latitudeMinutes = 40;
    p.zone = -330;
    p.zoneName = "INDIA";
    ASSERT_EQ(AppendPersonalPlace(folder.path(), p), AtlasMessage::kNone);
    p.place = "West";
    p.east = false;
    p.zone = 330;
    p.zoneName = "";
    ASSERT_EQ(AppendPersonalPlace(folder.path(), p), AtlasMessage::kNone);
    // The UTF-8 é is written as a single code-page byte, the double quotes inside the name become
    // single quotes so the quoted field stays closed, "INDIA" is cut to "IND", and -330 minutes is
    // written as -550.
    EXPECT_EQ(folder.Read(kPersonalAtlasName),
              "\"Old\",\"1\",\"E\",\"0\",\"0\",\"N\",\"0\",\"0\",\"\",\r\n"
              "\"Caf\xE9 'Central'\",\"77\",\"E\",\"13\",\"28\",\"N\",\"40\",\"-550\",\"IND\",\r\n"
              "\"West\",\"77\",\"W\",\"13\",\"28\",\"N\",\"40\",\"550\",\"\",\r\n");
    // What was written reads back.
    const AtlasLookup back = LookUpPlace(folder.path(), kPersonalAtlasName, "Caf\xC3\xA9 'Central'");
    ASSERT_TRUE(back.place);
    EXPECT_EQ(back.place->longitude, -4633);
    EXPECT_EQ(back.place->zone, -330);
}

TEST(PersonalAtlasTest, UnwritableFolderReportsErrorWritingFile) {
    PersonalPlace p;
    p.place = "A";
    // Nothing can be created under /proc, so the write fails and gives kErrorWriting instead of
    // throwing.
    EXPECT_EQ(AppendPersonalPlace("/proc/vantaro-no-such-folder", p), AtlasMessage::kErrorWriting);
}

TEST(ShippedAtlasTest, EveryLineReadsAndCarriesAZoneId) {
    // VANTARO_SHIPPED_ATLAS is the path of the shipped atlas; the count check below fails if the
    // file was not read.
    std::ifstream in(VANTARO_SHIPPED_ATLAS, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const auto lines = AtlasLines(s.str());
    ASSERT_GT(lines.size(), 100000u);
    size_t bad = 0;
    for (const std::string& line : lines) {
        PlaceRecord p;
        // A line counts as bad if it fails to parse, has no zone id, or has a place text longer
        // than 52 bytes.
        if (!ParseAtlasLine(line, p) || p.zoneId.empty() || p.place.size() > 26 * 2) ++bad;
    }
    EXPECT_EQ(bad, 0u);
    const AtlasSearch delhi = SearchAtlasLines(lines, "New Delhi");
    ASSERT_FALSE(delhi.entries.empty());
    // The first entry found for "New Delhi" has to carry both the -330 minute zone and its zone
    // id.
    const AtlasLookup place = PlaceOfEntry(delhi.entries[0], "Atlas.vta");
    ASSERT_TRUE(place.place);
    EXPECT_EQ(place.place->zone, -330);
    EXPECT_EQ(place.place->zoneId, "Asia/Kolkata");
    // Typed without accents, or with the German spelling of an umlaut.
    const struct {
        const char* prefix;
        const char* first;
    } folded[] = {
        {"Zurich", "Z\xC3\xBCrich, Zurich"},
        {"zuerich", "Z\xC3\xBCrich, Zurich"},
        {"Sao Paulo", "S\xC3\xA3o Paulo, S\xC3\xA3o Paulo"},
        {"SAO PAULO", "S\xC3\xA3o Paulo, S\xC3\xA3o Paulo"},
    };
    for (const auto& c : folded) {
        SCOPED_TRACE(c.prefix);
        const AtlasSearch found = SearchAtlasLines(lines, c.prefix);
        EXPECT_EQ(found.message, AtlasMessage::kNone);
        ASSERT_FALSE(found.entries.empty());
        EXPECT_EQ(found.entries[0].name, c.first);
    }
}

TEST(ListAtlasFilesTest, OnlyVtaFilesByName) {
    TempFolder folder;
    folder.Write("b.vta", "");
    folder.Write("a.vta", "");
    folder.Write("notes.txt", "");
    // Only .vta files are listed, sorted by name regardless of the order in which they were
    // written.
    EXPECT_EQ(ListAtlasFiles(folder.path()), (std::vector<std::string>{"a.vta", "b.vta"}));
}

}  // namespace
}  // namespace vantaro

namespace vantaro {
namespace {

// Lists the corpus files of one kind in sorted order. If VANTARO_TEST_DATA is unset the list is
// empty, which the test's non-empty assertions then turn into a failure.
std::vector<std::string> CorpusFiles(const std::string& kind) {
    const char* root = std::getenv("VANTARO_TEST_DATA");
    std::vector<std::string> files;
    if (root == nullptr) return files;
    // directory_iterator throws if the kind's folder does not exist, which ends the test with an
    // exception.
    for (const auto& e : fs::directory_iterator(fs::path(root) / "atlas" / kind)) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string FileText(const std::string& path) {
    // Binary mode, so AtlasLines gets the raw bytes, including any byte order mark and CR
    // characters.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Valid files read whole; in each broken file one line is refused with
// "Malformed Atlas file", by the search or when the place is chosen.
TEST(AtlasCorpusTest, ValidAndBrokenFiles) {
    const auto valid = CorpusFiles("valid");
    const auto broken = CorpusFiles("broken");
    ASSERT_FALSE(valid.empty());
    ASSERT_FALSE(broken.empty());
    for (const std::string& path : valid) {
        SCOPED_TRACE(path);
        // An empty prefix lists every line, so the whole file is read and every line is checked.
        const AtlasSearch s = SearchAtlasLines(AtlasLines(FileText(path)), "");
        EXPECT_EQ(s.message, AtlasMessage::kNone);
        // Every listed line of a valid file must also give a place when it is chosen.
        for (const AtlasEntry& e : s.entries) EXPECT_TRUE(PlaceOfEntry(e, "x.vta").place) << e.line;
    }
    for (const std::string& path : broken) {
        SCOPED_TRACE(path);
        const AtlasSearch s = SearchAtlasLines(AtlasLines(FileText(path)), "");
        // A broken file counts as refused if the search reports a malformed line, or if a chosen
        // entry's lookup fails with the malformed message.
        bool refused = s.message == AtlasMessage::kMalformed;
        for (const AtlasEntry& e : s.entries) {
            const AtlasLookup lookup = PlaceOfEntry(e, "x.vta");
            // Set only for entries that give no place, and then to whether that failure was the
            // malformed message.
            if (!lookup.place) refused = lookup.message == AtlasMessage::kMalformed;
        }
        EXPECT_TRUE(refused);
    }
}

}  // namespace
}  // namespace vantaro
