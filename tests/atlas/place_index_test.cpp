// The world place list through its index: the mapped index holds every
// place as the list's text gives it and answers searches as a pass over
// every place does; an index of another list is built again; a damaged one
// is refused with its reason and built again, never read.

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "atlas/place_index.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = VANTARO_PLACE_INDEX_CORPUS;
const fs::path kLists = VANTARO_PLACE_CORPUS;

// A fresh folder for one test, removed after it.
class TempFolder {
public:
    explicit TempFolder(const std::string& name = ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
        path_ = fs::temp_directory_path() / ("place_index_test-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string Gunzip(const std::string& path) {
    gzFile in = gzopen(path.c_str(), "rb");
    std::string text;
    char buffer[1 << 16];
    int n = 0;
    while (in != nullptr && (n = gzread(in, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    if (in != nullptr) gzclose(in);
    return text;
}

bool SameMatches(const std::vector<WorldMatch>& a, const std::vector<WorldMatch>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].index != b[i].index || a[i].matchedName != b[i].matchedName || a[i].exact != b[i].exact) return false;
    }
    return true;
}

// The shipped list opened through an index written into a fresh cache
// folder and mapped from there.
class ShippedIndexTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder("shipped");
        const OpenedWorldAtlas built = OpenWorldAtlas(VANTARO_PLACE_LIST, folder_->path().string());
        ASSERT_TRUE(built.atlas) << built.problem;
        EXPECT_EQ(built.note, "");
        const std::string index = (folder_->path() / "places.idx").string();
        mapped_ = new MappedPlaceIndex(MapPlaceIndex(index, *ReadPlaceListSource(VANTARO_PLACE_LIST)));
        ASSERT_EQ(mapped_->state, PlaceIndexState::kGood) << mapped_->problem;
    }
    static void TearDownTestSuite() {
        delete mapped_;
        delete folder_;
    }
    static const WorldAtlas& Mapped() { return *mapped_->atlas; }

    static TempFolder* folder_;
    static MappedPlaceIndex* mapped_;
};
TempFolder* ShippedIndexTest::folder_ = nullptr;
MappedPlaceIndex* ShippedIndexTest::mapped_ = nullptr;

// Every row of the list's text, column by column, against the place the
// mapped index gives for it.
TEST_F(ShippedIndexTest, EveryPlaceAsTheTextGivesIt) {
    const std::string text = Gunzip(VANTARO_PLACE_LIST);
    std::istringstream rows(text);
    std::string row;
    std::getline(rows, row);  // the header
    size_t index = 0;
    size_t differing = 0;
    while (std::getline(rows, row)) {
        std::vector<std::string_view> f;
        std::string_view rest = row;
        for (size_t tab; (tab = rest.find('\t')) != std::string_view::npos; rest.remove_prefix(tab + 1)) {
            f.push_back(rest.substr(0, tab));
        }
        f.push_back(rest);
        ASSERT_GE(f.size(), 12u) << row;
        const WorldPlace p = Mapped().place(static_cast<int>(index));
        int64_t id = 0;
        int64_t population = 0;
        std::from_chars(f[0].data(), f[0].data() + f[0].size(), id);
        std::from_chars(f[8].data(), f[8].data() + f[8].size(), population);
        const int latitude = static_cast<int>(std::lround(std::stod(std::string(f[6])) * 3600.0));
        const int longitude = -static_cast<int>(std::lround(std::stod(std::string(f[7])) * 3600.0));
        const bool same = p.id == id && p.name == f[1] && p.asciiName == f[2] && p.admin1 == f[3] &&
                          p.countryCode == f[4] && p.country == f[5] && p.latitude == latitude &&
                          p.longitude == longitude && p.population == population && p.zoneId == f[9] &&
                          p.alternates == f[10] && p.admin1Code == f[11];
        if (!same && ++differing <= 5) {
            ADD_FAILURE() << "row " << index + 2 << ": " << row;
        }
        if (same) {
            EXPECT_EQ(Mapped().FindId(id), static_cast<int>(index));
        }
        ++index;
    }
    EXPECT_EQ(index, 141103u);
    EXPECT_EQ(Mapped().size(), index);
}

// Searches through the sorted names equal a pass over every place, and the
// mapped index answers as the list read from its text: accents, the
// German spelling, names many places share, one and two letters, narrowing
// pieces, a name that holds a comma, alternate names and ids.
TEST_F(ShippedIndexTest, SearchesEqualAPassOverEveryPlace) {
    std::string problem;
    const std::optional<WorldAtlas> text = WorldAtlas::Load(VANTARO_PLACE_LIST, &problem);
    ASSERT_TRUE(text) << problem;
    const char* typed[] = {
        "Z\xC3\xBCrich",
        "zurich",
        "Zuerich",
        "S\xC3\xA3o Paulo",
        "sao",
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA",
        "Springfield",
        "Springfield, Illinois",
        "Springfield, MO",
        "Paris",
        "Paris, TX",
        "Paris, US",
        "a",
        "Sa",
        "M",
        "Mu",
        "New Y",
        "Bombay",
        "Lemberg",
        "Colombo, Ceylon",
        "Las Vegas, Santa Barbara",
        "Brunn",
        "San Jose",
        "Xqzzy, Atlantis",
        "2657896",
        " ",
        ",",
        "\xC3\xA9",
        "St. ",
    };
    for (const char* t : typed) {
        for (const size_t limit : {size_t{1}, size_t{20}, size_t{200}}) {
            SCOPED_TRACE(std::string(t) + " limit " + std::to_string(limit));
            const std::vector<WorldMatch> every = text->SearchEveryPlace(t, limit);
            EXPECT_TRUE(SameMatches(Mapped().Search(t, limit), every));
            EXPECT_TRUE(SameMatches(text->Search(t, limit), every));
            EXPECT_TRUE(SameMatches(Mapped().SearchEveryPlace(t, limit), every));
        }
    }
}

// The places of a zone, as a pass over the text's places finds them.
TEST_F(ShippedIndexTest, PlacesOfAZone) {
    for (const char* zone : {"Europe/Zurich", "Asia/Kolkata", "Pacific/Chatham", "Europe/Atlantis"}) {
        std::vector<int> expected;
        for (size_t i = 0; i < Mapped().size(); ++i) {
            if (Mapped().place(static_cast<int>(i)).zoneId == zone) expected.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(Mapped().PlacesOfZone(zone), expected) << zone;
    }
}

// A small list copied into a fresh folder as "places.tsv.gz", with a cache
// folder beside it.
struct SmallList {
    TempFolder folder;
    std::string list = (folder.path() / "places.tsv.gz").string();
    std::string cache = (folder.path() / "cache").string();
    std::string cached = (folder.path() / "cache" / "places.idx").string();

    void Take(const char* corpusFile) {
        fs::copy_file(kLists / "valid" / corpusFile, list, fs::copy_options::overwrite_existing);
    }
    PlaceIndexState CachedState() const { return MapPlaceIndex(cached, *ReadPlaceListSource(list)).state; }
};

// The index written at first use serves the next start; when the list
// changes, the index of the old list is built again; an index beside the
// list (the package's) comes first and leaves the cache alone.
TEST(PlaceIndexTest, StaleIndexIsBuiltAgain) {
    SmallList s;
    s.Take("four_places.tsv.gz");
    EXPECT_EQ(s.CachedState(), PlaceIndexState::kAbsent);
    OpenedWorldAtlas first = OpenWorldAtlas(s.list, s.cache);
    ASSERT_TRUE(first.atlas) << first.problem;
    EXPECT_EQ(first.note, "");
    EXPECT_EQ(s.CachedState(), PlaceIndexState::kGood);

    s.Take("eleven_columns.tsv.gz");
    EXPECT_EQ(s.CachedState(), PlaceIndexState::kStale);
    OpenedWorldAtlas changed = OpenWorldAtlas(s.list, s.cache);
    ASSERT_TRUE(changed.atlas) << changed.problem;
    EXPECT_EQ(changed.note, "");
    EXPECT_EQ(changed.atlas->Search("Paris, TX", 5).size(), 0u);  // the old list has no state codes
    EXPECT_EQ(s.CachedState(), PlaceIndexState::kGood);

    s.Take("four_places.tsv.gz");
    std::string problem;
    ASSERT_TRUE(WritePlaceIndex(s.list, (s.folder.path() / "places.idx").string(), problem)) << problem;
    fs::remove_all(s.cache);
    OpenedWorldAtlas packaged = OpenWorldAtlas(s.list, s.cache);
    ASSERT_TRUE(packaged.atlas) << packaged.problem;
    EXPECT_EQ(packaged.atlas->Search("Paris, TX", 5).size(), 1u);
    EXPECT_FALSE(fs::exists(s.cache));
}

// Each broken index of the corpus is refused with its reason and built
// again from the list, with one message; the valid one (the index of the
// corpus' four places) serves as it is.
TEST(PlaceIndexTest, DamagedIndexIsRefusedAndBuiltAgain) {
    SmallList s;
    s.Take("four_places.tsv.gz");
    const place_index::Source source = *ReadPlaceListSource(s.list);
    fs::create_directories(s.cache);
    fs::copy_file(kCorpus / "valid" / "four_places.idx", s.cached);
    EXPECT_EQ(s.CachedState(), PlaceIndexState::kGood);
    size_t broken = 0;
    for (const auto& entry : fs::directory_iterator(kCorpus / "broken")) {
        SCOPED_TRACE(entry.path().filename().string());
        const MappedPlaceIndex mapped = MapPlaceIndex(entry.path().string(), source);
        EXPECT_EQ(mapped.state, PlaceIndexState::kDamaged);
        EXPECT_NE(mapped.problem, "");
        fs::copy_file(entry.path(), s.cached, fs::copy_options::overwrite_existing);
        const OpenedWorldAtlas opened = OpenWorldAtlas(s.list, s.cache);
        ASSERT_TRUE(opened.atlas) << opened.problem;
        EXPECT_EQ(opened.atlas->size(), 4u);
        EXPECT_EQ(opened.note, "the place index " + s.cached + " was damaged (" + mapped.problem +
                                   ") and is built again from "
                                   "the place list");
        EXPECT_EQ(s.CachedState(), PlaceIndexState::kGood);
        ++broken;
    }
    EXPECT_GE(broken, 10u);
}

// Indexes whose checksum was made to fit after their references were
// changed: read without a fault, every answer within the places.
TEST(PlaceIndexTest, ForgedReferencesStayWithinTheIndex) {
    size_t forged = 0;
    for (const auto& entry : fs::directory_iterator(kCorpus / "forged")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        auto image = std::make_shared<std::string>(std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>());
        const std::optional<WorldAtlas> atlas = WorldAtlas::FromIndex(*image, image);
        ASSERT_TRUE(atlas);
        for (const char* text : {"M", "Paris, TX", "z", "Las Vegas, S", "1275339", "Bombay"}) {
            for (const WorldMatch& m : atlas->Search(text, 10)) {
                EXPECT_LT(static_cast<size_t>(m.index), atlas->size());
                (void)MatchText(atlas->place(m.index), m);
            }
        }
        for (int i = -1; i <= static_cast<int>(atlas->size()); ++i) (void)FitPlaceText(atlas->place(i), 26);
        (void)atlas->PlacesOfZone("Asia/Kolkata");
        ++forged;
    }
    EXPECT_GE(forged, 3u);
}

// A cache that cannot be written: the list is read from its text and the
// reason said once.
TEST(PlaceIndexTest, UnwritableCacheIsSaidOnce) {
    SmallList s;
    s.Take("four_places.tsv.gz");
    std::ofstream(s.cache) << "a file where the cache folder would be";
    const OpenedWorldAtlas opened = OpenWorldAtlas(s.list, s.cache);
    ASSERT_TRUE(opened.atlas) << opened.problem;
    EXPECT_EQ(opened.note.rfind("the place index cannot be written to " + s.cached + " (", 0), 0u) << opened.note;
    EXPECT_NE(opened.note.find("; the place list is read from its text at each start"), std::string::npos);
}

}  // namespace
}  // namespace vantaro
