/*
 * Turns a chart's zone abbreviation and west-positive offset into the state of the dialog's zone
 * controls, and reads offsets the user types. MatchZone picks a list entry by name and offset,
 * then by offset alone. ZoneControlsFor adds the offset text and editability, and gives a name no
 * entry carries the own entry after the list. ParseZone checks typed text against the 14-hour
 * range. ZoneOffsetTextOf and ZoneAbbreviationOf give back what a chosen index stores, reading the
 * same constant table kZones.
 */
#include "atlas/zone_list.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "chart/zone_name.h"

namespace vantaro {
namespace {

// Order matters because both searches of MatchZone take the first hit: an unknown name at -60 gets
// BST at index 1, never IST, CET or GDT. Index 46 must stay LMT, the free entry.
constexpr std::array<ZoneListEntry, kZoneListSize> kZones = {{
    {"GMT", 0, "GMT +00:00"},    {"BST", -60, "BST -01:00"},  {"IST", -60, "IST -01:00"},  {"WAT", 60, "WAT +01:00"},
    {"AZT", 120, "AZT +02:00"},  {"BZT", 180, "BZT +03:00"},  {"NFT", 210, "NFT +03:30"},  {"AST", 240, "AST +04:00"},
    {"ADT", 180, "ADT +03:00"},  {"EST", 300, "EST +05:00"},  {"EDT", 240, "EDT +04:00"},  {"CST", 360, "CST +06:00"},
    {"CDT", 300, "CDT +05:00"},  {"MST", 420, "MST +07:00"},  {"MDT", 360, "MDT +06:00"},  {"PST", 480, "PST +08:00"},
    {"PDT", 420, "PDT +07:00"},  {"YST", 540, "YST +09:00"},  {"YDT", 480, "YDT +08:00"},  {"AHT", 600, "AHT +10:00 "},
    {"HST", 600, "HST +10:00 "}, {"NAT", 660, "NAT +11:00"},  {"IDL", 720, "IDL +12:00"},  {"CET", -60, "CET -01:00"},
    {"EET", -120, "EET -02:00"}, {"KET", -150, "KET -02:30"}, {"BGT", -180, "BGT -03:00"}, {"IRT", -210, "IRT -03:30"},
    {"R3T", -240, "R3T -04:00"}, {"AFT", -270, "AFT -04:30"}, {"R4T", -300, "R4T -05:00"}, {"INT", -330, "INT -05:30"},
    {"NPT", -345, "NPT -05:45"}, {"R5T", -360, "R5T -06:00"}, {"NST", -390, "NST -06:30"}, {"SST", -420, "SST -07:00"},
    {"JVT", -450, "JVT -07:30"}, {"CCT", -480, "CCT -08:00"}, {"JST", -540, "JST -09:00"}, {"SAT", -570, "SAT -09:30"},
    {"GST", -600, "GST -10:00"}, {"Z11", -660, "Z11 -11:00"}, {"OZT", -690, "OZT -11:30"}, {"NZT", -720, "NZT -12:00"},
    {"GDT", -60, "GDT -01:00"},  {"CED", -120, "CED -02:00"}, {"LMT", 0, "LMT +00:00"},
}};

// Bytes go to tolower as unsigned char, since tolower of a negative char value is undefined.
bool EqualsIgnoringCase(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// One "%d" as the C library scans it: blanks, a sign, digits.  Advances `i`.
bool ScanInt(const std::string& s, size_t& i, long& value) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    const size_t start = i;
    long v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        // Digits past the cap are consumed but not added, so a long run cannot overflow;
        // ParseZone's range check then rejects it.
        if (v < 100000) v = v * 10 + (s[i] - '0');
        ++i;
    }
    if (i == start) return false;
    value = negative ? -v : v;
    return true;
}

}  // namespace

const std::array<ZoneListEntry, kZoneListSize>& ZoneList() { return kZones; }

std::string FormatZoneOffset(int zoneMinutes) {
    const int a = std::abs(zoneMinutes);
    char text[16];
    std::snprintf(text, sizeof text, "%c%02d:%02d", zoneMinutes < 0 ? '-' : '+', a / 60, a % 60);
    return text;
}

int MatchZone(const std::string& abbreviation, int zoneMinutes) {
    std::string abbr = TrimRight(abbreviation);
    // The table's IST is the -60 one, so India's is renamed first: ("IST", -330) then matches INT
    // at index 31.
    if (EqualsIgnoringCase(abbr, "IST") && zoneMinutes == -330) abbr = "INT";
    // Returned before any search because GMT at index 0 also has offset 0 and would win the offset
    // fallback.
    if (EqualsIgnoringCase(abbr, "LMT")) return kFreeZoneEntry;
    for (int i = 0; i < kFreeZoneEntry; ++i) {
        if (EqualsIgnoringCase(abbr, kZones[static_cast<size_t>(i)].abbreviation) &&
            kZones[static_cast<size_t>(i)].offsetMinutes == zoneMinutes) {
            return i;
        }
    }
    // Offset-only fallback: ("CST", -480) has no exact entry and gets CCT at 37; an offset no
    // entry has, such as -200, falls through to the free entry.
    for (int i = 0; i < kFreeZoneEntry; ++i) {
        if (kZones[static_cast<size_t>(i)].offsetMinutes == zoneMinutes) return i;
    }
    return kFreeZoneEntry;
}

std::optional<ZoneParts> ParseZone(const std::string& text) {
    size_t i = 0;
    long hours = 0, minutes = 0;
    if (!ScanInt(text, i, hours)) return std::nullopt;
    // Counts the digits that end the hour number, walking back from `i`: "-0530" stops at 5 with
    // four digits before it.
    size_t digits = 0;
    while (digits < i && text[i - 1 - digits] >= '0' && text[i - 1 - digits] <= '9') ++digits;
    if (i < text.size() && text[i] == ':') {
        ++i;
        if (!ScanInt(text, i, minutes)) return std::nullopt;
    } else if (digits == 3 || digits == 4) {
        // Hours and minutes without the colon, as typed into the offset
        // field: "0530", "-0530", "530".
        minutes = hours % 100;
        // Both parts keep the sign: hours -530 gives minutes -30 and hours -5; two digits ("05")
        // are hours alone.
        hours /= 100;
    }
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i != text.size()) return std::nullopt;
    // Needed because zero hours lose their sign: "-00:30" scans as hours 0, minutes 30 and becomes
    // minutes -30, signedMinutes -30.
    if (text.find('-') != std::string::npos) minutes = -std::labs(minutes);
    // Checked as magnitudes: "14:00" (840 minutes) passes, "14:01" and "5:60" fail.
    if (std::labs(hours) > 14 || std::labs(minutes) > 59 || std::labs(hours) * 60 + std::labs(minutes) > 14 * 60) {
        return std::nullopt;
    }
    ZoneParts parts;
    parts.hours = static_cast<int>(hours);
    parts.minutes = static_cast<int>(minutes);
    const int magnitude = static_cast<int>(std::labs(hours) * 60 + std::labs(minutes));
    parts.signedMinutes = (hours < 0 || minutes < 0) ? -magnitude : magnitude;
    return parts;
}

std::string ZoneNameOfChart(const std::string& abbreviation) {
    std::string name = TrimRight(abbreviation);
    // Whole UTF-8 characters only.
    size_t i = 0;
    // Each pass counts one character, stepping over its first byte and every continuation byte
    // (10xxxxxx), so the cut never splits one.
    for (int n = 0; i < name.size() && n < kZoneNameLimit; ++n) {
        ++i;
        while (i < name.size() && (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) ++i;
    }
    name.resize(i);
    return TrimRight(name);
}

ZoneControls ZoneControlsFor(const std::string& abbreviation, int zoneMinutes, bool listNamesOnly) {
    ZoneControls controls;
    controls.index = MatchZone(abbreviation, zoneMinutes);
    const std::string name = ZoneNameOfChart(abbreviation);
    // Only a match by name counts: an entry MatchZone found by offset alone does not carry the
    // chart's name.
    const bool listed = controls.index != kFreeZoneEntry &&
                        EqualsIgnoringCase(name, kZones[static_cast<size_t>(controls.index)].abbreviation);
    const bool india = EqualsIgnoringCase(name, "IST") && zoneMinutes == -330;
    // Any other non-empty name gets the own entry; India's IST and LMT are left to MatchZone, and
    // with listNamesOnly the offset match below stands.
    if (!listNamesOnly && !name.empty() && !listed && !india && !EqualsIgnoringCase(name, "LMT")) {
        controls.index = kOwnZoneEntry;
        controls.offsetText = FormatZoneOffset(zoneMinutes);
        controls.editable = false;
        controls.ownName = name;
        // A name that is itself an offset (east positive) is shown as a UTC
        // offset alone, never beside the west-positive one it contradicts.
        controls.ownEntryText = IsNumericZoneName(name) ? ZoneNameForPeople(name) : name + " " + controls.offsetText;
        return controls;
    }
    // The free entry shows and lets the user edit the chart's own minutes; a listed entry's offset
    // equals the chart's, since MatchZone matched on it.
    if (controls.index == kFreeZoneEntry) {
        controls.offsetText = FormatZoneOffset(zoneMinutes);
        controls.editable = true;
    } else {
        controls.offsetText = FormatZoneOffset(kZones[static_cast<size_t>(controls.index)].offsetMinutes);
        controls.editable = false;
    }
    return controls;
}

std::string ZoneOffsetTextOf(int index, const std::string& typedText) {
    // Indexes outside the list, the free entry 46 and the own entry 47 among them, keep the typed
    // text; the same ones store "LMT" below.
    if (index < 0 || index >= kFreeZoneEntry) return typedText;
    return FormatZoneOffset(kZones[static_cast<size_t>(index)].offsetMinutes);
}

std::string ZoneAbbreviationOf(int index) {
    if (index < 0 || index >= kFreeZoneEntry) return "LMT";
    return kZones[static_cast<size_t>(index)].abbreviation;
}

}  // namespace vantaro
