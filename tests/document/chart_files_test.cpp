/*
 * Tests the chart-file front end. The extension picks the file kind in any letter case.
 * LoadChartFile reads the record at a given index from any kind and computes the chart, while
 * keeping the caller's settings. A failed load leaves the chart as it was. A saved .vto file
 * reopens with the same birth data and computed values.
 */
#include "document/chart_files.h"

#include <gtest/gtest.h>

#include "casting/compute_chart.h"
#include "fixture_charts.h"
#include "test_support.h"

namespace vantaro {
namespace {

using test_files::DocumentDataFolder;

TEST(ChartFiles, KindFollowsTheExtensionInAnyCase) {
    EXPECT_EQ(ChartFileKindOf("a/b/chart.vto"), ChartFileKind::kVto);
    EXPECT_EQ(ChartFileKindOf("CHART.TLV"), ChartFileKind::kTlv);
    EXPECT_EQ(ChartFileKindOf("x.Qck"), ChartFileKind::kQuickChart);
    EXPECT_EQ(ChartFileKindOf("RoventaDB_pdb.pdb"), ChartFileKind::kHandheld);
    EXPECT_EQ(ChartFileKindOf("notes.txt"), ChartFileKind::kUnknown);
    // A bare name without a dot has no extension, even when it spells one.
    EXPECT_EQ(ChartFileKindOf("vto"), ChartFileKind::kUnknown);
}

TEST(ChartFiles, EachKindLoadsAndComputes) {
    const std::filesystem::path valid = DocumentDataFolder() / "valid";
    struct Case {
        const char* file;
        int index;
        const char* name;
    };
    const Case cases[] = {
        {"vto/sample.vto", 0, "Jos\u00E9 Smith"},
        {"tlv/pune.tlv", 0, "Ann Lee"},
        {"qck/charts.qck", 1, "Anand"},
        {"pdb/RoventaDB_pdb.pdb", 2, "Carla Ruiz"},
    };
    for (const Case& c : cases) {
        ChartRecord chart;
        chart.ayanamsha = 3;  // a setting the load must keep
        // The index picks a record in files that hold several, as the .qck and .pdb cases do.
        ASSERT_TRUE(LoadChartFile((valid / c.file).string(), c.index, PresentMoment{}, chart).ok()) << c.file;
        EXPECT_EQ(chart.name, c.name) << c.file;
        EXPECT_EQ(chart.ayanamsha, 3) << c.file;
        ChartRecord expected;
        expected.ayanamsha = 3;
        // Only the BirthData part is copied. Recomputing it with the same ayanamsha must reproduce
        // the loaded positions, which shows the load computed the chart from what it read.
        static_cast<BirthData&>(expected) = static_cast<const BirthData&>(chart);
        ComputeChart(expected, PresentMoment{});
        EXPECT_EQ(chart.positions, expected.positions) << c.file;
        EXPECT_NE(chart.dayNumber, 0.0) << c.file;
    }
}

TEST(ChartFiles, UnknownKindAndFailuresLeaveTheChart) {
    ChartRecord chart;
    chart.name = "Current";
    const FileStatus status = LoadChartFile("notes.txt", 0, PresentMoment{}, chart);
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.Text().find("notes.txt"), std::string::npos);
    // A file of a known kind that fails to read must, like the unknown kind, leave the name as it
    // was.
    EXPECT_FALSE(
        LoadChartFile((DocumentDataFolder() / "broken/pdb/count_201.pdb").string(), 0, PresentMoment{}, chart).ok());
    EXPECT_EQ(chart.name, "Current");
}

TEST(ChartFiles, SaveThenLoadKeepsTheBirthData) {
    test_files::ScratchFolder folder;
    ChartRecord chart;
    static_cast<BirthData&>(chart) = fixtures::SampleVto().birth;
    ComputeChart(chart, PresentMoment{});
    const std::string path = folder.File("saved.vto");
    // The chart is computed before saving, so the positions and dasha start compared after
    // reopening are real values, not defaults.
    ASSERT_TRUE(SaveVtoChart(path, chart).ok());
    ChartRecord loaded;
    ASSERT_TRUE(OpenVtoChart(path, PresentMoment{}, loaded).ok());
    EXPECT_EQ(loaded.name, chart.name);
    EXPECT_EQ(loaded.notes, chart.notes);
    EXPECT_EQ(loaded.timeOfDay, chart.timeOfDay);
    EXPECT_EQ(loaded.zoneOffset, chart.zoneOffset);
    EXPECT_EQ(loaded.positions, chart.positions);
    EXPECT_EQ(loaded.dashaStart, chart.dashaStart);
}

}  // namespace
}  // namespace vantaro
