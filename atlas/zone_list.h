#pragma once

// The time-zone list of the birth-data dialogs: 47 entries, each an
// abbreviation and an offset written west positive ("EST +05:00" is five
// hours west of Greenwich).  Entry 46, "LMT +00:00", is the free entry whose
// offset the user types.

#include <array>
#include <optional>
#include <string>

namespace vantaro {

struct ZoneListEntry {
    const char* abbreviation;  // "EST"
    int offsetMinutes;         // signed minutes, west positive
    const char* text;          // the list text: "EST +05:00" (two entries end in a blank)
};

inline constexpr int kZoneListSize = 47;
inline constexpr int kFreeZoneEntry = 46;
// A named zone that no entry carries at its offset (the time-zone database's
// "CEST" at -02:00, "EWT" at +04:00, "-02" at +02:00, or such a name stored
// in a chart) is shown as one more entry after the free entry, the place's
// own, so that the chart keeps the name it was given.
inline constexpr int kOwnZoneEntry = 47;
// The most characters of a zone name a chart keeps: the time-zone database's
// abbreviations have at most five ("+0545", "CHADT").
inline constexpr int kZoneNameLimit = 6;

const std::array<ZoneListEntry, kZoneListSize>& ZoneList();

// "+05:00" / "-05:30": sign of the zone, then hours and minutes of its
// absolute value, west positive.
std::string FormatZoneOffset(int zoneMinutes);

// The list entry of a zone.  "IST" with -330 minutes is India's ("INT");
// "LMT" is the free entry; otherwise the first entry with the abbreviation
// (ignoring case) and the same offset, else the first entry with the offset,
// else the free entry.  An abbreviation alone never picks an entry: "CST" is
// also China's and "WAT" lies east of Greenwich, so a chart's zone must not
// change by merely opening and confirming the dialog.
int MatchZone(const std::string& abbreviation, int zoneMinutes);

// A zone as typed, "hours:minutes" west positive, each part carrying the
// zone's sign.
struct ZoneParts {
    int hours = 0;
    int minutes = 0;
    int signedMinutes = 0;  // |hours|*60 + |minutes|, negative when either part is
};

// Reads an offset text such as "+05:30", "-00:30" or "4:50": hours, a colon
// and minutes; a '-' anywhere makes the minutes negative.  Three or four
// digits without a colon are hours and minutes ("0530", "-0530").  Nothing when the
// text does not start with a number or lies outside the zones a chart can
// have (minutes within 59 of zero, the whole within 14 hours of Greenwich,
// as every chart file reader requires).
std::optional<ZoneParts> ParseZone(const std::string& text);

// What the zone controls show for a chart's abbreviation and zone: the list
// entry, the offset text and whether the offset field is editable (only for
// the free entry).  Trailing blanks of the abbreviation are ignored.  A name
// that no entry carries at the zone's offset gives the own entry
// (kOwnZoneEntry) with that name, cut to kZoneNameLimit characters; with
// `listNamesOnly` (a place of the program's atlas files) MatchZone decides
// alone, so such a zone takes the first entry of its offset.
struct ZoneControls {
    int index = kFreeZoneEntry;
    std::string offsetText;
    bool editable = true;
    std::string ownName;       // the own entry's name ("CEST"), when index is kOwnZoneEntry
    std::string ownEntryText;  // its list text, "CEST -02:00"
};
ZoneControls ZoneControlsFor(const std::string& abbreviation, int zoneMinutes, bool listNamesOnly = false);

// A zone name as a chart keeps it: trailing blanks removed, cut to
// kZoneNameLimit characters.
std::string ZoneNameOfChart(const std::string& abbreviation);

// The offset text OK reads: the typed text for the free entry, the entry's
// own offset otherwise; and the abbreviation it stores ("LMT" for the free
// entry).
std::string ZoneOffsetTextOf(int index, const std::string& typedText);
std::string ZoneAbbreviationOf(int index);

}  // namespace vantaro
