// The smaller program writes ".tlv" files with its own writer; the main
// program's import must read every one of them back to the typed birth data.

#include <gtest/gtest.h>

#include <string>

#include "document/tlv_file.h"
#include "test_support.h"
#include "tilvara/small_chart.h"
#include "tilvara/tlv_file.h"

namespace vantaro {
namespace {

// One typed chart for the smaller program, with the zoneOffset in minutes that the import must
// give for it.
struct Typed {
    const char* label;
    tilvara::SmallBirthData birth;
    int zoneOffset;  // expected, minutes west positive
};

// Builds a birth on 15 June 1990 at "Somewhere". Degrees and minutes carry the same sign, so east
// and south are passed with both parts negative, as in -73, -51.
tilvara::SmallBirthData Birth(std::string first, std::string last, int hour, int minute, int zoneHours, int zoneMinutes,
                              int daylight, int lonDeg, int lonMin, int latDeg, int latMin) {
    tilvara::SmallBirthData b;
    b.firstName = std::move(first);
    b.lastName = std::move(last);
    b.place = "Somewhere";
    b.month = 6;
    b.day = 15;
    b.year = 1990;
    b.hour = hour;
    b.minute = minute;
    b.zoneHours = zoneHours;
    b.zoneMinutes = zoneMinutes;
    b.daylightHours = daylight;
    b.longitudeDegrees = lonDeg;
    b.longitudeMinutes = lonMin;
    b.latitudeDegrees = latDeg;
    b.latitudeMinutes = latMin;
    return b;
}

TEST(TlvCross, TheSmallerProgramsFilesImport) {
    // Each case expects offset = signed zone minutes less 60 per daylight hour. East 5:30 gives
    // -330, west 8 with one daylight hour gives 480-60 = 420, and west 3:07 gives 187.
    const Typed cases[] = {
        {"10:30 at 5 h 30 min east", Birth("Ann", "Lee", 10, 30, -5, -30, 0, -73, -51, 18, 31), -330},
        {"summer time, zone 8 west", Birth("Bob", "Stone", 14, 5, 8, 0, 1, 122, 3, 37, 54), 420},
        {"prasna, a minute after midnight", Birth("Prasna", "", 0, 1, -8, 0, 0, -116, -23, 39, 55), -480},
        {"south and west, odd zone minutes", Birth("Jos\u00E9", "M\u00FCller", 23, 59, 3, 7, 0, 58, 22, -34, -36), 187},
    };
    test_files::ScratchFolder folder;
    for (const Typed& c : cases) {
        // Every case writes the same path, so each save replaces the previous chart.
        const std::string path = folder.File("chart.tlv");
        std::string error;
        ASSERT_TRUE(tilvara::SaveTlvFile(path, tilvara::MakeSmallChart(c.birth), error)) << c.label << ": " << error;
        const FileResult<BirthData> b = ImportTlvFile(path);
        ASSERT_TRUE(b.ok()) << c.label << ": " << b.status.Text();
        // First and last name are joined by one blank, so the empty last name of the prasna case
        // leaves "Prasna " with a trailing blank.
        EXPECT_EQ(b.value.name, c.birth.firstName + " " + c.birth.lastName) << c.label;
        EXPECT_EQ(b.value.place, "Somewhere") << c.label;
        EXPECT_EQ(b.value.hour, c.birth.hour) << c.label;
        EXPECT_EQ(b.value.minute, c.birth.minute) << c.label;
        EXPECT_EQ(b.value.zoneOffset, c.zoneOffset) << c.label;
        // Coordinates are compared in signed arc minutes, degrees*60+minutes. For example,
        // -73°-51' is -4431.
        EXPECT_EQ(b.value.longitude, c.birth.longitudeDegrees * 60 + c.birth.longitudeMinutes) << c.label;
        EXPECT_EQ(b.value.latitude, c.birth.latitudeDegrees * 60 + c.birth.latitudeMinutes) << c.label;
        EXPECT_EQ(b.value.month, 6) << c.label;
        EXPECT_EQ(b.value.day, 15) << c.label;
        EXPECT_EQ(b.value.year, 1990) << c.label;
    }
}

}  // namespace
}  // namespace vantaro
