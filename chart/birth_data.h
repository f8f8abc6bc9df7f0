#pragma once

#include <string>

// The birth data of a chart: what the user types and what chart files store.
// Strings are UTF-8 inside the program.

namespace vantaro {

struct BirthData {
    std::string name;   // chart name, at most 23 characters when typed
    std::string place;  // place name, at most 26 characters when typed
    std::string notes;  // free text of the notes pane
    int day = 1;        // civil date of the event, local; 1..31
    int month = 1;      // 1..12
    int year = 2000;
    int hour = 0;       // local clock time, 0..23
    int minute = 0;     // 0..59
    int second = 0;     // 0..59
    int timeOfDay = 0;  // hour*3600 + minute*60 + second, seconds
    int longitude = 0;  // signed arc-minutes, west positive
    int latitude = 0;   // signed arc-minutes, north positive
    int zoneHours = 0;  // the zone as typed, each part carrying the zone's sign
    int zoneMinutes = 0;
    int zoneOffset = 0;    // signed minutes, west positive: UT = local time + zoneOffset
    std::string zoneName;  // zone abbreviation such as "EST", may be empty
};

}  // namespace vantaro
