/*
 * Builds the chart data that the fixture writer serializes and that the fixture test expects to
 * read back, so a change here changes both sides. Each call returns fresh values. Several builders
 * start from another and alter a few fields: SampleVto wraps SampleBirth, LongNotesVto and
 * PrasnaTlv copy and edit their bases, and the quick and handheld lists copy their first entry
 * before editing it. BirthData uses signed minutes of arc, with east longitudes negative. TlvChart
 * uses signed degrees, while HandheldChart uses unsigned parts plus east and south flags.
 */
#pragma once

// The charts of the valid fixture files (tests/data/document/valid), shared by
// the program that writes them and the test that reads them back.

#include <string>
#include <vector>

#include "chart/birth_data.h"
#include "document/handheld_db.h"
#include "document/tlv_file.h"
#include "document/vto_file.h"

namespace vantaro::fixtures {

// José Smith, Pune, 15 June 1990 5:45:12, zone 5 h 30 min east.
inline BirthData SampleBirth() {
    BirthData b;
    b.name = "Jos\u00E9 Smith";
    b.place = "Pune, India";
    b.notes = "Chart Notes:\r\nborn at dawn";
    b.month = 6;
    b.day = 15;
    b.year = 1990;
    b.hour = 5;
    b.minute = 45;
    b.second = 12;
    // 5 h 45 min 12 s is 20712 seconds.
    b.timeOfDay = (5 * 60 + 45) * 60 + 12;
    b.longitude = -(73 * 60 + 51);
    b.latitude = 18 * 60 + 31;
    b.zoneHours = -5;
    b.zoneMinutes = -30;
    // -330 = -5*60 - 30; for this zone east of Greenwich, both the hours and the minutes carry the
    // minus.
    b.zoneOffset = -330;
    b.zoneName = "INT";
    return b;
}

inline VtoChart SampleVto() {
    VtoChart c;
    c.birth = SampleBirth();
    c.positions = {100, 200, 300, 400, 500, 600, 700, 800, 900, 11700};
    c.speeds = {-85000, 3600, 47000, 2000, -100, 300, 4000, -50, -190, -190};
    c.dashaStart = 2445000.0;
    return c;
}

inline VtoChart LongNotesVto() {
    VtoChart c = SampleVto();
    c.birth.name = "Notes";
    // 14 characters of heading plus 400 letters gives 414 characters in all.
    c.birth.notes = "Chart Notes:\r\n" + std::string(400, 'n');
    return c;
}

inline TlvChart PuneTlv() {
    TlvChart c;
    c.magic = "TLVR";
    c.formatNumber = 0.01;
    c.firstName = "Ann";
    c.lastName = "Lee";
    c.place = "Pune";
    // 10:30 local less 5:30 gives 5.0 universal hours, the same 5 that appears as 5.0 / 24 in
    // centuriesPlusOne.
    c.universalHours = (10 - 5) + (30 - 30) / 60.0;  // 10:30 at 5 h 30 min east
    c.zoneHours = -5.5;
    c.daylightSavingHours = 0;
    c.julianDay = 2448058;  // 15 June 1990
    // Centuries counted from epoch day 2451545, plus one: (2448058 - 2451545 + 5/24 - 0.5) / 36525
    // is about -0.09548, so the field is about 0.90452.
    c.centuriesPlusOne = 1.0 + (2448058 - 2451545 + 5.0 / 24 - 0.5) / 36525;
    c.nutationDegrees = 0.004;
    // Degrees here, negative for east: 73 + 51/60 = 73.85.
    c.longitudeDegrees = -(73 + 51 / 60.0);
    c.latitudeDegrees = 18 + 31 / 60.0;
    return c;
}

inline TlvChart PrasnaTlv() {
    TlvChart c = PuneTlv();
    c.firstName = "Prasna";
    c.lastName = "";
    c.place = "Berkeley";
    // 14 + 8 - 1 = 21, plus 5/60, is about 21.083 hours.
    c.universalHours = (14 + 8 - 1) + 5 / 60.0;  // 14:05, zone 8 west, daylight saving 1
    c.zoneHours = 8.0;
    c.daylightSavingHours = 1;
    c.longitudeDegrees = 122 + 3 / 60.0;
    c.latitudeDegrees = 37 + 54 / 60.0;
    return c;
}

inline std::vector<BirthData> QuickBirths() {
    BirthData a;
    a.name = "John Smith";
    a.month = 1;
    a.day = 5;
    a.year = 1990;
    a.hour = 3;
    a.minute = 15;
    a.zoneName = "EST";
    // Positive zone hours for this west zone; the second birth uses -5 and -30 instead.
    a.zoneHours = 5;
    a.longitude = 77 * 60 + 13;
    a.latitude = 40 * 60 + 43;
    a.place = "New York";
    // b starts as a copy of a, so any field not reassigned below keeps a's value.
    BirthData b = a;
    b.name = "Anand";
    b.month = 9;
    b.day = 30;
    b.year = 1972;
    b.hour = 0;
    b.minute = 15;
    // Only b sets seconds; a keeps the default.
    b.second = 30;
    b.zoneName = "IST";
    b.zoneHours = -5;
    b.zoneMinutes = -30;
    b.longitude = -(77 * 60 + 13);
    b.latitude = 28 * 60 + 36;
    b.place = "New Delhi";
    return {a, b};
}

inline std::vector<HandheldChart> HandheldCharts() {
    HandheldChart a;
    a.firstName = "Ann";
    a.lastName = "Lee";
    a.place = "Pune";
    a.hour = 3;
    a.minute = 30;
    // Hour 3 with the afternoon flag is 15:30.
    a.afternoon = true;
    a.zoneHours = 5;
    a.zoneMinutes = 30;
    a.month = 6;
    a.day = 15;
    a.year = 1990;
    a.longitudeDegrees = 73;
    a.longitudeMinutes = 51;
    a.east = true;
    a.latitudeDegrees = 18;
    a.latitudeMinutes = 31;
    // b and c copy a, so they keep a's minute and date; b's hour 11 without the afternoon flag is
    // 11:30.
    HandheldChart b = a;
    b.firstName = "Bob";
    b.lastName = "Stone";
    b.place = "Denver";
    b.afternoon = false;
    b.hour = 11;
    b.zoneHours = 7;
    b.zoneMinutes = 0;
    // Only b sets daylight saving; the handheld reader tests expect this to take one hour off a
    // west zone.
    b.daylightSaving = true;
    b.east = false;
    b.longitudeDegrees = 104;
    b.longitudeMinutes = 59;
    b.latitudeDegrees = 39;
    b.latitudeMinutes = 44;
    HandheldChart c = a;
    c.firstName = "Carla";
    c.lastName = "Ruiz";
    c.place = "Buenos Aires";
    c.east = false;
    // With south set, the latitude reads back negative.
    c.south = true;
    c.zoneHours = 3;
    c.zoneMinutes = 0;
    c.longitudeDegrees = 58;
    c.longitudeMinutes = 22;
    c.latitudeDegrees = 34;
    c.latitudeMinutes = 36;
    return {a, b, c};
}

}  // namespace vantaro::fixtures
