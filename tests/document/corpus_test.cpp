// Runs the committed corpora through the readers: every broken file is
// refused with a message naming the file or giving the format's own message;
// every valid fixture reads back as the chart it was written from; and
// random damage to valid files never crashes a reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "base/text_encoding.h"
#include "document/handheld_db.h"
#include "document/quick_chart.h"
#include "document/tlv_file.h"
#include "document/vto_file.h"
#include "fixture_charts.h"
#include "test_support.h"

namespace vantaro {
namespace {

using test_files::DocumentDataFolder;
using test_files::FileBytesOf;

// directory_iterator has no set order, so sorting makes every run check the files in the same
// order.
std::vector<std::string> FilesOf(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// The messages a refused file may give: the format's fixed texts, or one
// that names the file.
bool ExplainsTheFailure(const FileStatus& status, const std::string& path) {
    // A refusal without any message never counts as explained.
    if (status.messages.empty()) return false;
    const std::string text = status.Text();
    if (text.find(path) != std::string::npos) return true;
    // These are texts that some formats give without the file name. Finding any one of them is
    // enough.
    for (const char* fixed :
         {"Not A Roventa Database", "Error finding String", "Outside of Calculation Range", "Unknown month"}) {
        if (text.find(fixed) != std::string::npos) return true;
    }
    return false;
}

TEST(BrokenFiles, ChartFilesAreRefused) {
    const auto files = FilesOf(DocumentDataFolder() / "broken/vto");
    // Guards against a missing or empty corpus folder, which would let the loop pass without
    // checking anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        const FileResult<VtoChart> r = ReadVtoFile(path);
        EXPECT_FALSE(r.ok()) << path;
        EXPECT_TRUE(ExplainsTheFailure(r.status, path)) << path << ": " << r.status.Text();
    }
}

TEST(BrokenFiles, TilvaraFilesAreRefused) {
    const auto files = FilesOf(DocumentDataFolder() / "broken/tlv");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        const FileResult<BirthData> r = ImportTlvFile(path);
        EXPECT_FALSE(r.ok()) << path;
        EXPECT_TRUE(ExplainsTheFailure(r.status, path)) << path << ": " << r.status.Text();
    }
}

TEST(BrokenFiles, QuickChartFilesAreRefused) {
    const auto files = FilesOf(DocumentDataFolder() / "broken/qck");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        const FileResult<BirthData> r = ImportQuickRecord(path, 0);
        EXPECT_FALSE(r.ok()) << path;
        EXPECT_TRUE(ExplainsTheFailure(r.status, path)) << path << ": " << r.status.Text();
        // Listing must still succeed on every broken file. Only importing the record is refused.
        EXPECT_TRUE(ListQuickRecords(path).ok()) << "any text lists: " << path;
    }
}

TEST(BrokenFiles, HandheldDatabasesAreRefused) {
    const auto files = FilesOf(DocumentDataFolder() / "broken/pdb");
    ASSERT_FALSE(files.empty());
    for (const std::string& path : files) {
        const FileResult<BirthData> r = ReadHandheldRecord(path, 0);
        EXPECT_FALSE(r.ok()) << path;
        EXPECT_TRUE(ExplainsTheFailure(r.status, path)) << path << ": " << r.status.Text();
    }
}

TEST(ValidFixtures, ReadBackAsWritten) {
    const std::filesystem::path valid = DocumentDataFolder() / "valid";
    const FileResult<VtoChart> vto = ReadVtoFile((valid / "vto/sample.vto").string());
    ASSERT_TRUE(vto.ok()) << vto.status.Text();
    EXPECT_EQ(vto.value.birth.name, fixtures::SampleVto().birth.name);
    EXPECT_EQ(vto.value.birth.zoneOffset, -330);
    EXPECT_EQ(vto.value.positions, fixtures::SampleVto().positions);
    // The byte-for-byte comparison ties the committed fixture to the current serializer, so any
    // change in the writer's output shows up here.
    EXPECT_EQ(FileBytesOf((valid / "vto/sample.vto").string()), SerializeVtoChart(fixtures::SampleVto()))
        << "the writer still writes the committed bytes";

    const FileResult<VtoChart> notes = ReadVtoFile((valid / "vto/long_notes.vto").string());
    ASSERT_TRUE(notes.ok());
    EXPECT_EQ(notes.value.birth.notes, fixtures::LongNotesVto().birth.notes);

    const FileResult<BirthData> pune = ImportTlvFile((valid / "tlv/pune.tlv").string());
    ASSERT_TRUE(pune.ok());
    // Times are compared in minutes, so 10:30 is 630.
    EXPECT_EQ(pune.value.hour * 60 + pune.value.minute, 10 * 60 + 30);
    const FileResult<BirthData> prasna = ImportTlvFile((valid / "tlv/prasna.tlv").string());
    ASSERT_TRUE(prasna.ok());
    // The name's trailing space is kept as read.
    EXPECT_EQ(prasna.value.name, "Prasna ");
    EXPECT_EQ(prasna.value.hour * 60 + prasna.value.minute, 14 * 60 + 5);
    EXPECT_EQ(prasna.value.zoneOffset, 420);
    // 122 * 60 + 3 is 7323.
    EXPECT_EQ(prasna.value.longitude, 122 * 60 + 3);

    const std::string qck = (valid / "qck/charts.qck").string();
    const FileResult<BirthData> anand = ImportQuickRecord(qck, 1);
    ASSERT_TRUE(anand.ok()) << anand.status.Text();
    EXPECT_EQ(anand.value.hour, 0);
    EXPECT_EQ(anand.value.second, 30);
    EXPECT_EQ(anand.value.zoneOffset, -330);
    EXPECT_EQ(anand.value.zoneName, "IST");

    const std::string pdb = (valid / "pdb/RoventaDB_pdb.pdb").string();
    const FileResult<std::vector<std::string>> names = ListHandheldNames(pdb);
    ASSERT_TRUE(names.ok());
    // Names come in record order, so index 1 below is the second name.
    EXPECT_EQ(names.value, (std::vector<std::string>{"Ann Lee", "Bob Stone", "Carla Ruiz"}));
    const FileResult<BirthData> bob = ReadHandheldRecord(pdb, 1);
    ASSERT_TRUE(bob.ok());
    EXPECT_EQ(bob.value.zoneHours, 6) << "daylight saving";
}

// Damages a valid file many times over (flipped bytes, cut ends, inserted
// and removed runs) with a fixed seed and hands each result to a reader.
template <typename Reader>
void Mangle(const std::vector<uint8_t>& valid, Reader read, int rounds) {
    // The fixed seed makes every run apply the same damage, so a crash can be reproduced.
    std::mt19937 random(20240301);
    for (int round = 0; round < rounds; ++round) {
        std::vector<uint8_t> bytes = valid;
        // Each round applies 1 to 4 edits to a fresh copy of the valid bytes.
        const int edits = 1 + static_cast<int>(random() % 4);
        // The loop stops once the bytes are empty, because random() % bytes.size() would then
        // divide by zero.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            const size_t at = random() % bytes.size();
            switch (random() % 4) {
                // Overwrites one byte with a random value.
                case 0: bytes[at] = static_cast<uint8_t>(random()); break;
                // Cuts the file at the chosen offset. At offset 0 this leaves no bytes.
                case 1: bytes.resize(at); break;
                case 2:
                    // Inserts 0 to 7 copies of one random byte.
                    bytes.insert(bytes.begin() + static_cast<long>(at), random() % 8, static_cast<uint8_t>(random()));
                    break;
                default:
                    // Erases up to 7 bytes from the chosen offset. std::min clamps the end so the
                    // range never passes the last byte.
                    bytes.erase(bytes.begin() + static_cast<long>(at),
                                bytes.begin() + static_cast<long>(std::min(bytes.size(), at + random() % 8)));
            }
        }
        // All checking happens inside the reader lambda. Mangle only supplies the damaged bytes.
        read(bytes);
    }
}

TEST(DamagedFiles, ReadersNeverCrash) {
    // A result passes if it is ok or carries a non-empty message. A crash, or a refusal with no
    // explanation, fails.
    const auto expectExplained = [](const FileStatus& s) { EXPECT_TRUE(s.ok() || !s.Text().empty()); };
    Mangle(
        SerializeVtoChart(fixtures::SampleVto()),
        [&](const std::vector<uint8_t>& b) { expectExplained(ParseVtoChart(b, "x.vto").status); }, 4000);
    Mangle(
        SerializeTlvChart(fixtures::PuneTlv()),
        [&](const std::vector<uint8_t>& b) {
            const FileResult<TlvChart> t = ParseTlvChart(b, "x.tlv");
            // The second stage runs only after a successful parse, because it needs the parsed
            // chart.
            if (t.ok()) expectExplained(BirthDataFromTlv(t.value, "x.tlv").status);
        },
        4000);
    Mangle(
        SerializeHandheldDatabase(fixtures::HandheldCharts()),
        [&](const std::vector<uint8_t>& b) {
            expectExplained(ParseHandheldNames(b, "x.pdb").status);
            // Each damaged copy goes through both the name list and a single-record read.
            expectExplained(ParseHandheldRecord(b, "x.pdb", 2).status);
        },
        4000);
    // The line is turned into code-page bytes, so the damage hits the same bytes a file would
    // hold.
    const std::string line = Utf8ToCp1252(FormatQuickRecord(fixtures::QuickBirths()[1]));
    Mangle(
        std::vector<uint8_t>(line.begin(), line.end()),
        [&](const std::vector<uint8_t>& b) {
            // The damaged bytes are viewed as text in place for the line parser.
            expectExplained(ParseQuickLine(std::string_view(reinterpret_cast<const char*>(b.data()), b.size())).status);
        },
        4000);
}

}  // namespace
}  // namespace vantaro
