// The data-entry fields: their checks, and their conversion to and from
// the chart's birth data and the prasna location.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/tilvara/chart_fixture.h"
#include "tilvara/chart_data_fields.h"

namespace tilvara {
namespace {

// Each case alters a fresh copy of the Paris fields by `change` and expects CheckChartFields to
// name `control`; the message is compared only as a prefix, so an empty `message` accepts any text
// and "Hour" accepts the whole hour message.
struct CheckCase {
    const char* label;
    std::function<void(ChartDataFields&)> change;
    int control;          // 0: accepted
    const char* message;  // start of the message
};

TEST(ChartDataFieldsTest, ChecksRefuseTheFirstBadFieldWithItsMessage) {
    const CheckCase cases[] = {
        {"good data", [](ChartDataFields&) {}, 0, ""},
        {"hour 0", [](ChartDataFields& f) { f.hour = 0; }, kCtlHour,
         "Hour is out of range: please enter a whole number from 1 to 12."},
        {"hour 13", [](ChartDataFields& f) { f.hour = 13; }, kCtlHour,
         "Hour is out of range: please enter a whole number from 1 to 12."},
        {"empty minutes", [](ChartDataFields& f) { f.minute = -1; }, kCtlMinute,
         "Minute is out of range: please enter a whole number from 0 to 59."},
        {"zone 13", [](ChartDataFields& f) { f.zoneHours = 13; }, kCtlZoneHours,
         "Zone hours is out of range: please enter a whole number from 0 to 12."},
        {"zone minutes 60", [](ChartDataFields& f) { f.zoneMinutes = 60; }, kCtlZoneMinutes,
         "Zone minutes is out of range: please enter a whole number from 0 to 59."},
        {"DST 13", [](ChartDataFields& f) { f.daylightHours = 13; }, kCtlDaylightHours,
         "Daylight-saving hours is out of range: please enter a whole number from 0 to 12."},
        {"DST minutes are not kept", [](ChartDataFields& f) { f.daylightMinutes = 30; }, kCtlDaylightMinutes,
         "Daylight saving is kept in whole hours; please enter 0 minutes."},
        {"day 32", [](ChartDataFields& f) { f.day = 32; }, kCtlDay,
         "Day is out of range: please enter a whole number from 1 to 31."},
        {"year 1699", [](ChartDataFields& f) { f.year = 1699; }, kCtlYear,
         "Year is out of range: please enter a whole number from 1700 to 2300."},
        {"year 2301", [](ChartDataFields& f) { f.year = 2301; }, kCtlYear,
         "Year is out of range: please enter a whole number from 1700 to 2300."},
        {"31 February",
         [](ChartDataFields& f) {
             // monthIndex counts from 0, so 1 is February; the Paris year 1990 is not a leap year,
             // and the message gives the month's real length of 28.
             f.monthIndex = 1;
             f.day = 31;
         },
         kCtlDay, "February 1990 has only 28 days; please enter a day between 1 and 28."},
        {"29 February of a leap year",
         [](ChartDataFields& f) {
             f.monthIndex = 1;
             f.day = 29;
             f.year = 2000;
         },
         0, ""},
        {"29 February 1900",
         [](ChartDataFields& f) {
             // 1900 is divisible by 100 but not by 400, so unlike 2000 above it is not a leap year
             // and 29 is refused.
             f.monthIndex = 1;
             f.day = 29;
             f.year = 1900;
         },
         kCtlDay, "February 1900 has only 28 days"},
        {"31 April",
         [](ChartDataFields& f) {
             f.monthIndex = 3;
             f.day = 31;
         },
         kCtlDay, "April 1990 has only 30 days"},
        {"place of 33 characters", [](ChartDataFields& f) { f.place = std::string(33, 'x'); }, kCtlPlace,
         "Place is too long: please enter no more than 32 characters."},
        {"place of 32 characters with accents",
         [](ChartDataFields& f) {
             // The literal is 33 bytes and the label calls it 32 characters; it is accepted while
             // 33 plain characters are refused, so the limit counts characters, not bytes.
             f.place =
                 "Montr\xC3\xA9"
                 "al" +
                 std::string(24, 'x');
         },
         0, ""},
        {"longitude 180", [](ChartDataFields& f) { f.longitudeDegrees = 180; }, kCtlLongitudeDegrees,
         "Longitude degrees is out of range: please enter a whole number from 0 to 179."},
        {"latitude 90", [](ChartDataFields& f) { f.latitudeDegrees = 90; }, kCtlLatitudeDegrees,
         "Latitude degrees is out of range: please enter a whole number from 0 to 89."},
        {"latitude minutes 60", [](ChartDataFields& f) { f.latitudeMinutes = 60; }, kCtlLatitudeMinutes,
         "Latitude minutes is out of range: please enter a whole number from 0 to 59."},
        {"two bad fields: the first is named",
         [](ChartDataFields& f) {
             // Both fields are out of range, but only the hour is reported: the check stops at the
             // first bad field in its own order.
             f.hour = 0;
             f.latitudeDegrees = 95;
         },
         kCtlHour, "Hour"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.label);
        ChartDataFields f = testing::ParisFields();
        c.change(f);
        const auto problem = CheckChartFields(f);
        if (c.control == 0) {
            // The streamed message is evaluated only when the expectation fails, that is when
            // `problem` holds a value, so this dereference never reads an empty optional.
            EXPECT_FALSE(problem.has_value()) << problem->message;
            continue;
        }
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->control, c.control);
        // rfind from position 0 can match only at the start, so the result is 0 exactly when the
        // message begins with the case's text, e.g. "February 1900 has only 28 days; ..." matches
        // its shorter prefix.
        EXPECT_EQ(problem->message.rfind(c.message, 0), 0u) << problem->message;
    }
}

// The transit data dialog has no place: its length is not checked.
TEST(ChartDataFieldsTest, TransitFieldsHaveNoPlace) {
    ChartDataFields f = testing::ParisFields();
    f.place = std::string(40, 'x');
    // The second argument false leaves the place out of the check; with the place checked, 40
    // characters would exceed the 32-character limit.
    EXPECT_FALSE(CheckChartFields(f, false).has_value());
}

// Expected SmallBirthData values: a 24-hour clock; zone and longitude negative east and positive
// west, with both parts carrying the sign; latitude positive north.
struct BirthCase {
    const char* label;
    std::function<void(ChartDataFields&)> change;
    int hour;
    int zoneHours, zoneMinutes;
    int longitudeDegrees, longitudeMinutes;
    int latitudeDegrees;
};

TEST(ChartDataFieldsTest, FieldsToBirthData) {
    const BirthCase cases[] = {
        {"12 PM is noon", [](ChartDataFields&) {}, 12, -1, 0, -2, -20, 48},
        {"12 AM is midnight", [](ChartDataFields& f) { f.pm = false; }, 0, -1, 0, -2, -20, 48},
        {"1 PM is 13", [](ChartDataFields& f) { f.hour = 1; }, 13, -1, 0, -2, -20, 48},
        {"11 AM",
         [](ChartDataFields& f) {
             f.hour = 11;
             f.pm = false;
         },
         11, -1, 0, -2, -20, 48},
        {"India: east zone 5:30",
         [](ChartDataFields& f) {
             f.zoneHours = 5;
             f.zoneMinutes = 30;
         },
         12, -5, -30, -2, -20, 48},
        {"Spain: west longitude, east zone",
         [](ChartDataFields& f) {
             // A west longitude turns positive while the zone stays east at -1, so each side is
             // converted on its own.
             f.east = false;
             f.longitudeDegrees = 3;
             f.longitudeMinutes = 42;
         },
         12, -1, 0, 3, 42, 48},
        {"New York: west",
         [](ChartDataFields& f) {
             f.east = false;
             f.zoneEast = false;
             f.zoneHours = 5;
             f.longitudeDegrees = 74;
             f.longitudeMinutes = 0;
         },
         12, 5, 0, 74, 0, 48},
        {"south", [](ChartDataFields& f) { f.south = true; }, 12, -1, 0, -2, -20, -48},
    };
    for (const BirthCase& c : cases) {
        SCOPED_TRACE(c.label);
        ChartDataFields f = testing::ParisFields();
        c.change(f);
        const SmallBirthData b = BirthOfFields(f);
        EXPECT_EQ(b.hour, c.hour);
        EXPECT_EQ(b.zoneHours, c.zoneHours);
        EXPECT_EQ(b.zoneMinutes, c.zoneMinutes);
        EXPECT_EQ(b.longitudeDegrees, c.longitudeDegrees);
        EXPECT_EQ(b.longitudeMinutes, c.longitudeMinutes);
        EXPECT_EQ(b.latitudeDegrees, c.latitudeDegrees);
        // Latitude minutes take the latitude's sign: 48N51 gives 48, 51, and 48S51 gives -48, -51.
        EXPECT_EQ(b.latitudeMinutes, c.latitudeDegrees < 0 ? -51 : 51);
        // The month is monthIndex + 1, so the Paris index 6 gives 7.
        EXPECT_EQ(b.month, 7);
        EXPECT_EQ(b.day, 14);
        EXPECT_EQ(b.year, 1990);
    }
}

// A chart made from fields gives the same fields back, whichever clock time
// and hemispheres.
TEST(ChartDataFieldsTest, FieldsRoundTripThroughTheChart) {
    // Each change is turned into birth data, made into a chart and read back with ChartFieldsOf;
    // every field compared below must come back unchanged.
    const std::function<void(ChartDataFields&)> changes[] = {
        [](ChartDataFields&) {},
        [](ChartDataFields& f) { f.pm = false; },  // 12:05 AM
        [](ChartDataFields& f) {
            f.hour = 11;
            f.minute = 59;
        },                                           // 11:59 PM
        [](ChartDataFields& f) { f.east = false; },  // west place, east zone
        [](ChartDataFields& f) {
            // A zone of 0 has no sign to carry its side, so the round trip must return zoneEast
            // false for it.
            f.zoneEast = false;
            f.zoneHours = 0;
            f.east = false;
        },  // Greenwich
        [](ChartDataFields& f) {
            // A southern latitude with the largest zone hours the checks allow, plus 45 minutes,
            // so both signed parts of the zone must survive.
            f.south = true;
            f.zoneMinutes = 45;
            f.zoneHours = 12;
        },
        [](ChartDataFields& f) {
            // A leap day with no daylight saving: DST 0 must come back as 0, not as the Paris 1.
            f.monthIndex = 1;
            f.day = 29;
            f.year = 2000;
            f.daylightHours = 0;
        },
    };
    int n = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(n++);
        ChartDataFields f = testing::ParisFields();
        change(f);
        const ChartDataFields back = ChartFieldsOf(MakeSmallChart(BirthOfFields(f)));
        EXPECT_EQ(back.hour, f.hour);
        EXPECT_EQ(back.minute, f.minute);
        EXPECT_EQ(back.pm, f.pm);
        EXPECT_EQ(back.zoneHours, f.zoneHours);
        EXPECT_EQ(back.zoneMinutes, f.zoneMinutes);
        EXPECT_EQ(back.zoneEast, f.zoneEast);
        EXPECT_EQ(back.daylightHours, f.daylightHours);
        EXPECT_EQ(back.monthIndex, f.monthIndex);
        EXPECT_EQ(back.day, f.day);
        EXPECT_EQ(back.year, f.year);
        EXPECT_EQ(back.longitudeDegrees, f.longitudeDegrees);
        EXPECT_EQ(back.longitudeMinutes, f.longitudeMinutes);
        EXPECT_EQ(back.east, f.east);
        EXPECT_EQ(back.latitudeDegrees, f.latitudeDegrees);
        EXPECT_EQ(back.latitudeMinutes, f.latitudeMinutes);
        EXPECT_EQ(back.south, f.south);
        EXPECT_EQ(back.place, f.place);
    }
}

TEST(ChartDataFieldsTest, NewChartFields) {
    // New fields are 1:00 on 1 January (index 0) of the given year with empty names and place, and
    // they pass the checks as they stand, so an empty place is accepted.
    const ChartDataFields f = NewChartFields(2026);
    EXPECT_EQ(f.hour, 1);
    EXPECT_EQ(f.minute, 0);
    EXPECT_EQ(f.day, 1);
    EXPECT_EQ(f.monthIndex, 0);
    EXPECT_EQ(f.year, 2026);
    EXPECT_TRUE(f.firstName.empty() && f.lastName.empty() && f.place.empty());
    EXPECT_FALSE(CheckChartFields(f).has_value());
}

// The prasna location: 5:30 east of Greenwich is stored unsigned with its
// side; a zone whose side differs from the longitude's keeps it.
TEST(ChartDataFieldsTest, PrasnaFieldsAndZoneSide) {
    PrasnaFields f;
    f.place = "Delhi";
    f.longitudeDegrees = 77;
    f.longitudeMinutes = 13;
    f.east = true;
    f.latitudeDegrees = 28;
    f.latitudeMinutes = 40;
    f.zoneHours = 5;
    f.zoneMinutes = 30;
    f.zoneEast = true;
    ASSERT_FALSE(CheckPrasnaFields(f).has_value());
    const PrasnaLocation loc = PrasnaLocationOf(f);
    // The stored zone is signed as in the birth data, east negative, on both hours and minutes.
    EXPECT_EQ(loc.zoneHours, -5);
    EXPECT_EQ(loc.zoneMinutes, -30);
    // The formatted zone is two-digit hours and minutes with no sign, so its side has to travel
    // separately as ZoneSideText.
    EXPECT_EQ(FormatPrasnaLocation(loc).zone, "05 30");
    EXPECT_EQ(ZoneSideText(loc), "E");

    // Madrid: a west longitude with a zone east of Greenwich.
    PrasnaFields madrid = f;
    madrid.east = false;
    madrid.longitudeDegrees = 3;
    madrid.zoneHours = 1;
    madrid.zoneMinutes = 0;
    const PrasnaLocation m = PrasnaLocationOf(madrid);
    // Formatting drops the zone's sign, so reading it back gives +1, on the west side like the
    // longitude.
    PrasnaLocation read = ReadPrasnaLocation(FormatPrasnaLocation(m));
    EXPECT_EQ(read.zoneHours, 1) << "the older reading signs the zone by the longitude";
    // Applying the original side text "E" turns the zone back to -1.
    ApplyZoneSide(read, ZoneSideText(m));
    EXPECT_EQ(read.zoneHours, -1);
    // Back in fields, the zone is east while the place is west: the two sides stay apart.
    const PrasnaFields back = PrasnaFieldsOf(read);
    EXPECT_TRUE(back.zoneEast);
    EXPECT_FALSE(back.east);

    // The prasna checks are narrower than the chart checks: the chart accepts a 32-character place
    // and gives 0 to 12 as its daylight range, while here 31 characters and 12 daylight hours are
    // refused.
    struct Bad {
        const char* label;
        std::function<void(PrasnaFields&)> change;
        int control;
    } bad[] = {
        {"place of 31", [](PrasnaFields& p) { p.place = std::string(31, 'x'); }, kCtlPlace},
        {"DST 12", [](PrasnaFields& p) { p.daylightHours = 12; }, kCtlDaylightHours},
        {"DST minutes", [](PrasnaFields& p) { p.daylightMinutes = 30; }, kCtlDaylightMinutes},
        {"zone 13", [](PrasnaFields& p) { p.zoneHours = 13; }, kCtlZoneHours},
        {"longitude minutes 60", [](PrasnaFields& p) { p.longitudeMinutes = 60; }, kCtlLongitudeMinutes},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.label);
        PrasnaFields p = f;
        b.change(p);
        const auto problem = CheckPrasnaFields(p);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->control, b.control);
    }
}

TEST(ChartDataFieldsTest, EphemerisFieldChecks) {
    // The first member acts as a zero-based month index, as in the chart fields: 0 with day 31
    // passes, and 1 with day 30 is refused even in the leap year 2024.
    struct Case {
        const char* label;
        EphemerisFields fields;
        int control;
    } cases[] = {
        {"good", {0, 31, 2026, EphemerisInterval::kDaily}, 0},
        {"30 February", {1, 30, 2024, EphemerisInterval::kDaily}, kCtlEphDay},
        {"day 0", {4, 0, 2024, EphemerisInterval::kDaily}, kCtlEphDay},
        {"year 2400", {4, 1, 2400, EphemerisInterval::kDaily}, kCtlEphYear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto problem = CheckEphemerisFields(c.fields);
        // A missing problem counts as control 0, so one comparison covers both the accepted and
        // the refused cases.
        EXPECT_EQ(problem ? problem->control : 0, c.control);
    }
}

}  // namespace
}  // namespace tilvara
