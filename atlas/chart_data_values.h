#pragma once

// The values the birth-data dialogs edit, as the document hands them over
// and takes them back.  Plain data: the dialogs copy them in, edit a copy and
// return it on OK.

#include <string>

namespace vantaro {

// Where the place lookup of the dialogs goes.
struct AtlasContext {
    std::string atlasFolder;     // folder of the program's atlas files (ShippedAtlasFolder())
    std::string atlasFile;       // current atlas file name, "Atlas.vta" by default
    std::string personalFolder;  // where "Personal.vta" is written; empty: UserDataFolder()
    bool useWorldAtlas = false;  // true: the world atlas with historical time zones
    std::string placeListPath;   // the world place list (places.tsv.gz)
};

// Coordinates and zone shared by both dialogs.
struct LocationValues {
    std::string place;         // UTF-8, at most 26 characters
    int longitudeDegrees = 0;  // 0..179
    int longitudeMinutes = 0;  // 0..59
    bool east = false;
    int latitudeDegrees = 0;  // 0..89
    int latitudeMinutes = 0;  // 0..59
    bool south = false;
    int zoneHours = 0;  // the zone as typed, each part carrying the zone's sign
    int zoneMinutes = 0;
    int zone = 0;           // signed minutes, west positive: UT = local time + zone
    std::string zoneName;   // abbreviation, may be empty
    std::string zoneId;     // IANA zone id of the place when it came from the world atlas
    std::string atlasFile;  // the atlas file the place came from (or the current one)
};

struct ChartDataValues {
    std::string name;  // at most 23 characters
    LocationValues location;
    int year = 2000;         // 1600..2400 (0: no date given)
    int month = 1;           // 1..12
    int day = 1;             // 1..days of the month
    int hour = 0;            // 0..23, always held in 24-hour form
    int minute = 0;          // 0..59
    int second = 0;          // 0..59
    int timeOfDay = 0;       // seconds, hour*3600 + minute*60 + second (set on OK)
    bool hourMode24 = true;  // the "24 Hour" box
    bool pm = false;         // the "PM" box (12-hour mode)
    // Set when the zone came from the world atlas at the birth moment: how it
    // was found, for the chart notes and the user.
    std::string zoneSource;  // "world atlas", "local mean time", "typed" or empty
    std::string zoneNote;    // one line: zone id, offset, daylight saving, version
};

struct DefaultLocationValues {
    LocationValues location;
};

// Signed arc-minutes (west / north positive) of the degrees, minutes and
// hemisphere of a location, and back.
int LongitudeOf(const LocationValues& v);
int LatitudeOf(const LocationValues& v);
void SetLongitude(LocationValues& v, int arcMinutesWest);
void SetLatitude(LocationValues& v, int arcMinutesNorth);
void SetZone(LocationValues& v, int zoneMinutesWest);

}  // namespace vantaro
