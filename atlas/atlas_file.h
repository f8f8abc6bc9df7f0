#pragma once

// The program's own atlas files (".vta"): text in the Windows-1252 code page,
// one place per line, each line a run of double-quoted fields followed by
// commas:
//   "place","deg","E|W","min","deg","N|S","min","zone","abbr",["zone id",]
// Longitude degrees 0..179, latitude degrees 0..89, minutes 0..59; the zone
// in hundredths of an hour, west positive (500 = five hours west, -550 = five
// and a half hours east); the abbreviation up to three characters.  The tenth
// field, the IANA time-zone id of the place, is optional: readers that know
// only nine fields ignore it.
//
// Fields are read by position.  A byte-order mark at the start and blank
// lines at the end of the file are ignored; any other line that does not
// start with a double quote is malformed.  A file with a UTF-8 byte-order
// mark, or one that is valid UTF-8 with letters beyond ASCII, is read as
// UTF-8 (an atlas saved by a modern editor); every other file as
// Windows-1252.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantaro {

// What a search, a lookup or an append tells the user, each in a message
// box with an OK button.
enum class AtlasMessage {
    kNone,
    kPleaseSelectAtlas,  // "Please Select Atlas"
    kCouldNotOpen,       // "Couldn't Open:\n%s"
    kMalformed,          // "Malformed Atlas file"
    kCityNotFound,       // "City Not Found"
    kErrorReading,       // "Error Reading File"
    kErrorWriting,       // "Error Writing File"
    kNoAtlasSelected,    // "No Atlas Selected"
};

// The message text; `atlasFile` fills the "%s" of "Couldn't Open:\n%s".
std::string AtlasMessageText(AtlasMessage message, const std::string& atlasFile = {});

// A place as an atlas gives it.
struct PlaceRecord {
    std::string place;      // UTF-8
    int longitude = 0;      // signed arc-minutes, west positive
    int latitude = 0;       // signed arc-minutes, north positive
    int zone = 0;           // signed minutes, west positive
    std::string zoneName;   // zone abbreviation, may be empty
    std::string atlasFile;  // the file the place came from
    std::string zoneId;     // IANA zone id when the line carries one, else empty
};

// Minutes of a zone given in hundredths of an hour, and back, each rounded
// to the nearest whole number (halves away from zero), so that every
// whole-minute zone survives the round trip (-345 -> -575 -> -345).
int ZoneMinutesFromHundredths(int hundredths);
int ZoneHundredthsFromMinutes(int minutes);

// One line of an atlas file (without its line end, in UTF-8) into a place
// record.  False when the line is short or a field is malformed: fields 1
// to 9 must be present, the numbers decimal integers within their ranges.
bool ParseAtlasLine(std::string_view line, PlaceRecord& place);

// The lines of an atlas file's bytes, converted to UTF-8, with a byte-order
// mark, the carriage returns before line feeds and the blank lines at the
// end removed.
std::vector<std::string> AtlasLines(std::string_view bytes);

// A place as the search lists it: its name and the line it came from, so
// that choosing a row returns that row's own record even when many places
// share the name.
struct AtlasEntry {
    std::string name;
    std::string line;
};

struct AtlasSearch {
    AtlasMessage message = AtlasMessage::kNone;
    std::string atlasName;            // the file name without its last four characters
    std::vector<AtlasEntry> entries;  // in file order; those before a malformed line stay
};

// The path of an atlas file in a folder (just the name when the folder is
// empty).
std::string AtlasPath(const std::string& folder, const std::string& atlasFile);

// The places of `atlasFile` in `folder` whose names begin with `prefix`,
// ignoring case (every place for an empty prefix).  A file name ending in
// ".db" counts as no file at all.
AtlasSearch SearchAtlas(const std::string& folder, const std::string& atlasFile, const std::string& prefix);

// The search over lines already read (the core of SearchAtlas).
AtlasSearch SearchAtlasLines(const std::vector<std::string>& lines, const std::string& prefix);

struct AtlasLookup {
    AtlasMessage message = AtlasMessage::kNone;
    std::optional<PlaceRecord> place;
};

// The record of a listed entry; "Malformed Atlas file" and nothing taken when
// the entry's line does not parse.
AtlasLookup PlaceOfEntry(const AtlasEntry& entry, const std::string& atlasFile);

// The first place of the file whose name equals `name`, ignoring case.
// Nothing (and no message) when no line has that name.
AtlasLookup LookUpPlace(const std::string& folder, const std::string& atlasFile, const std::string& name);

// The atlas files ("*.vta") of a folder, by file name.
std::vector<std::string> ListAtlasFiles(const std::string& folder);

// The place being edited, as the personal atlas stores it.
struct PersonalPlace {
    std::string place;  // UTF-8; double quotes are written as single quotes
    int longitudeDegrees = 0;
    int longitudeMinutes = 0;
    bool east = false;
    int latitudeDegrees = 0;
    int latitudeMinutes = 0;
    bool south = false;
    int zone = 0;          // signed minutes, west positive
    std::string zoneName;  // cut to three characters
    std::string zoneId;    // written as the tenth field when not empty
};

inline constexpr const char* kPersonalAtlasName = "Personal.vta";

// One well-formed atlas line in Windows-1252, ending in CR LF.
std::string FormatPersonalLine(const PersonalPlace& place);

// Appends the place to "Personal.vta" in `folder` (created when absent, its
// lines kept; a last line without a line end gets one first).  kErrorWriting
// when the file cannot be written.
AtlasMessage AppendPersonalPlace(const std::string& folder, const PersonalPlace& place);

// Case folding for the prefix match: ASCII letters and the Latin-1 capitals
// to lower case, in UTF-8.
std::string FoldCaseLatin(std::string_view utf8);

}  // namespace vantaro
