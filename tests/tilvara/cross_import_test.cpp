/*
 * Saves charts built from birth data with this program's SaveTlvFile and reads them back with the
 * main program's ImportTlvFile, checking that the name, place, date, clock time, zone and position
 * arrive in the main program's units. The expected values are worked out by hand from the signed
 * hours, degrees and minutes. A second test does the same for a prasna chart at the default
 * location.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "document/tlv_file.h"
#include "tilvara/prasna_settings.h"
#include "tilvara/tlv_file.h"

// The main program imports the chart files this program writes with the
// birth data they were made from.

namespace tilvara {
namespace {

namespace fs = std::filesystem;

// The expected name is the first and last names joined by one blank.
struct ImportCase {
    const char* label;
    SmallBirthData birth;
    const char* name;
    int zoneOffset;  // minutes, west positive
    int longitude;   // arc-minutes, west positive
    int latitude;    // arc-minutes, north positive
};

// Takes arguments in SmallBirthData units: zone and longitude negative east, latitude negative
// south, and minutes carrying the same sign as their degrees.
SmallBirthData Birth(const char* first, const char* last, const char* place, int month, int day, int year, int hour,
                     int minute, int zoneH, int zoneM, int dst, int lonD, int lonM, int latD, int latM) {
    SmallBirthData b;
    b.firstName = first;
    b.lastName = last;
    b.place = place;
    b.month = month;
    b.day = day;
    b.year = year;
    b.hour = hour;
    b.minute = minute;
    b.zoneHours = zoneH;
    b.zoneMinutes = zoneM;
    b.daylightHours = dst;
    b.longitudeDegrees = lonD;
    b.longitudeMinutes = lonM;
    b.latitudeDegrees = latD;
    b.latitudeMinutes = latM;
    return b;
}

TEST(CrossImportTest, MainProgramReadsWhatThisProgramWrites) {
    // The zone offset folds in daylight saving as an hour less west: -1 hour with DST 1 gives -60
    // - 60 = -120, and 8 hours with DST 1 gives 480 - 60 = 420. Positions are degrees × 60 +
    // minutes: -2, -20 gives -140, and -33, -52 gives -2032.
    const ImportCase cases[] = {
        {"Paris in summer", Birth("Jean", "Dupont", "Paris, France", 7, 14, 1990, 12, 5, -1, 0, 1, -2, -20, 48, 51),
         "Jean Dupont", -120, -140, 2931},
        {"10:30 at zone 5:30 east", Birth("Asha", "Rao", "Delhi", 3, 2, 1975, 10, 30, -5, -30, 0, -77, -13, 28, 36),
         "Asha Rao", -330, -4633, 1716},
        {"zone 8 with daylight saving 1", Birth("Ann", "Lee", "Oakland", 8, 1, 2001, 23, 59, 8, 0, 1, 122, 16, 37, 48),
         "Ann Lee", 420, 7336, 2268},
        {"just after midnight, south", Birth("Zoë", "Ng", "Sydney", 1, 31, 1960, 0, 1, -10, 0, 0, -151, -12, -33, -52),
         "Zoë Ng", -600, -9072, -2032},
    };
    // A folder named by the process id keeps simultaneous runs apart; every case overwrites the
    // same chart.tlv.
    const fs::path dir = fs::temp_directory_path() / ("tilvara_cross_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const auto& c : cases) {
        SmallChart chart = MakeSmallChart(c.birth);
        ComputeSmallChart(chart);
        const std::string path = (dir / "chart.tlv").string();
        std::string error;
        ASSERT_TRUE(SaveTlvFile(path, chart, error)) << c.label << ": " << error;

        const vantaro::FileResult<vantaro::BirthData> imported = vantaro::ImportTlvFile(path);
        ASSERT_TRUE(imported.ok()) << c.label << ": " << imported.status.Text();
        const vantaro::BirthData& b = imported.value;
        EXPECT_EQ(b.name, c.name) << c.label;
        EXPECT_EQ(b.place, c.birth.place) << c.label;
        EXPECT_EQ(b.year, c.birth.year) << c.label;
        EXPECT_EQ(b.month, c.birth.month) << c.label;
        EXPECT_EQ(b.day, c.birth.day) << c.label;
        EXPECT_EQ(b.hour, c.birth.hour) << c.label;
        EXPECT_EQ(b.minute, c.birth.minute) << c.label;
        EXPECT_EQ(b.zoneOffset, c.zoneOffset) << c.label;
        EXPECT_EQ(b.longitude, c.longitude) << c.label;
        EXPECT_EQ(b.latitude, c.latitude) << c.label;
    }
    fs::remove_all(dir);
}

TEST(CrossImportTest, PrasnaChartImportsWithATrailingBlank) {
    // The clock's last two values come back as hour 14 and minute 45, and the default location
    // imports as zone 480 and longitude 7323 arc-minutes, both west.
    const SmallChart chart = MakePrasnaChart(PrasnaLocation{}, LocalClock{5, 17, 2024, 14, 45});
    const fs::path path = fs::temp_directory_path() / ("tilvara_prasna_" + std::to_string(::getpid()) + ".tlv");
    std::string error;
    ASSERT_TRUE(SaveTlvFile(path.string(), chart, error)) << error;
    const auto imported = vantaro::ImportTlvFile(path.string());
    // The file is removed before the asserts, so a failed import does not leave it behind.
    fs::remove(path);
    ASSERT_TRUE(imported.ok()) << imported.status.Text();
    EXPECT_EQ(imported.value.name, "Prasna ");
    EXPECT_EQ(imported.value.hour, 14);
    EXPECT_EQ(imported.value.minute, 45);
    EXPECT_EQ(imported.value.zoneOffset, 480);
    EXPECT_EQ(imported.value.longitude, 122 * 60 + 3);
}

}  // namespace
}  // namespace tilvara
