#pragma once

// The one table of the main program's user settings: every key with its
// kind, the range a stored integer must lie in to count, and the member of
// the settings value it feeds.  The settings store reads the keys by it,
// the document reads, writes and compares the settings through the rows'
// members, the preferences dialog and the command line check their entries
// against the same ranges.  A row's default is its member's in a
// default-made VantaroSettings.  Keys, kinds and defaults are those of the
// settings files users already have: they never change.

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/rgb.h"
#include "chart/chart_record.h"
#include "settings/setting_codes.h"
#include "settings/view_pages.h"

namespace vantaro {

enum class SettingKind { kInteger, kString, kBlock };

// One settings value as stored: an integer, a byte block or a text.
using SettingValue = std::variant<int32_t, std::vector<uint8_t>, std::string>;

inline constexpr const char* kDefaultAtlasFile = "Atlas.vta";

// The saved window state: main view page, lower-right chart kind, dasha level.
struct CurState {
    int view = kChartView;  // a main view page (kMainViewPages)
    int divisional = 8;     // 0..22, Navamsha
    int dashaLevel = 2;     // 1..4

    friend bool operator==(const CurState&, const CurState&) = default;
};

// The main program's settings as one value.  Every member holds its default
// until a stored value replaces it; each is fed by one row of the table.
struct VantaroSettings {
    std::string appPath;
    bool colorCharts = false;
    int chartStyle = kNorthStyle;  // 1..4
    bool contemporaryDashas = false;
    int dashaSystem = 0;  // the dasha pane's DashaSystem, 0..12
    // Everything the chart computation reads, carried whole into the
    // preferences and the chart record.
    ChartSettings chart;
    bool hourMode24 = true;
    std::string defaultPlace;     // "Prasna Loc"
    int defaultLongitude = 0;     // arc-minutes, west positive
    int defaultLatitude = 0;      // arc-minutes, north positive
    int defaultZoneOffset = 0;    // minutes, west positive
    std::string defaultZoneName;  // "Prasna Zabr"
    std::string defaultZoneId;    // "Prasna Zone Id"
    std::string atlasFile = kDefaultAtlasFile;
    std::string acsPath;
    // A new user searches the world atlas (every town, old names, the zone
    // of the birth moment); a stored "ACS Atlas" of 0 keeps the atlas files.
    bool useAcsAtlas = true;
    bool keepInLibrary = true;  // charts saved with Save and Save As kept in the chart library too
    AnalysisColors colors = DefaultAnalysisColors();  // [1] weak, [2] strong, [3] malefic, [4] combust
    CurState curState;
    // "GEColors" as stored: the graphical ephemeris reads its ten colours
    // from it (tools/graphical_ephemeris.h); empty: its defaults.
    std::vector<uint8_t> graphicalEphemerisColors;

    friend bool operator==(const VantaroSettings&, const VantaroSettings&) = default;
};

// How a row reaches its member: the member in its stored form, and the
// member set from a stored value of the row's kind that its range and size
// accept (a value the member has no place for leaves it as it was).
struct SettingMember {
    SettingValue (*stored)(const VantaroSettings&);
    void (*take)(VantaroSettings&, const SettingValue&);
};

struct SettingRow {
    const char* key;  // as stored, in the group "Settings"
    SettingKind kind;
    int low;  // integers: the range a stored value must lie in to count
    int high;
    int bytes;          // blocks: the size the program needs; a shorter block counts absent
    const char* feeds;  // the value it feeds
    SettingMember member;
    constexpr bool InRange(int value) const { return value >= low && value <= high; }
    // What an absent or refused value reads as.
    SettingValue Default() const { return member.stored(VantaroSettings{}); }
};

namespace setting {
inline constexpr int kAny = INT_MIN;
inline constexpr int kAll = INT_MAX;

// The members a row can be bound to, by the path of members from the
// settings value (&VantaroSettings::chart, &ChartSettings::meanNode).
namespace bind {

template <auto... Path>
constexpr auto& At(auto& settings) {
    return (settings.*....*Path);
}

template <auto... Path>
constexpr SettingMember Integer() {
    return {[](const VantaroSettings& s) -> SettingValue { return int32_t{At<Path...>(s)}; },
            [](VantaroSettings& s, const SettingValue& v) { At<Path...>(s) = std::get<int32_t>(v); }};
}

// How a stored integer reads as on: any value but 0, or 1 alone.
enum FlagRule { kNonZero, kOne };
template <FlagRule kRule, auto... Path>
constexpr SettingMember Flag() {
    return {[](const VantaroSettings& s) -> SettingValue { return int32_t{At<Path...>(s) ? 1 : 0}; },
            [](VantaroSettings& s, const SettingValue& v) {
                const int32_t stored = std::get<int32_t>(v);
                At<Path...>(s) = kRule == kOne ? stored == 1 : stored != 0;
            }};
}

template <auto... Path>
constexpr SettingMember Text() {
    return {[](const VantaroSettings& s) -> SettingValue { return At<Path...>(s); },
            [](VantaroSettings& s, const SettingValue& v) { At<Path...>(s) = std::get<std::string>(v); }};
}

template <auto... Path>
constexpr SettingMember Block() {
    return {[](const VantaroSettings& s) -> SettingValue { return At<Path...>(s); },
            [](VantaroSettings& s, const SettingValue& v) { At<Path...>(s) = std::get<std::vector<uint8_t>>(v); }};
}

// One analysis colour, a 4-byte block (red, green, blue, 0).
SettingValue StoredColor(Rgb color);
void TakeColor(Rgb& color, const SettingValue& value);
template <int kStatus>
constexpr SettingMember Color() {
    return {[](const VantaroSettings& s) { return StoredColor(s.colors[kStatus]); },
            [](VantaroSettings& s, const SettingValue& v) { TakeColor(s.colors[kStatus], v); }};
}

// Members stored in a form of their own.
SettingValue StoredDashaYear(const VantaroSettings& s);  // any code but 1, 3, 4 reads as 365.25-day years
void TakeDashaYear(VantaroSettings& s, const SettingValue& v);
SettingValue StoredLanguage(const VantaroSettings& s);  // 1 English, any other Sanskrit (2)
void TakeLanguage(VantaroSettings& s, const SettingValue& v);
SettingValue StoredAtlasFile(const VantaroSettings& s);  // empty: the default file
void TakeAtlasFile(VantaroSettings& s, const SettingValue& v);
SettingValue StoredCurState(const VantaroSettings& s);  // each of its three values checked alone
void TakeCurState(VantaroSettings& s, const SettingValue& v);
// The catalogue name of an ayanamsha of the precise ephemeris alone; empty,
// unknown names and those of the seven kinds read as the kind.
SettingValue StoredAyanamshaName(const VantaroSettings& s);
void TakeAyanamshaName(VantaroSettings& s, const SettingValue& v);
// The user-defined ayanamsha's epoch and value as decimal text; a text that
// is no epoch or no value (ParseAyanamshaEpoch, ParseAyanamshaValue) is refused.
SettingValue StoredUserEpoch(const VantaroSettings& s);
void TakeUserEpoch(VantaroSettings& s, const SettingValue& v);
SettingValue StoredUserValue(const VantaroSettings& s);
void TakeUserValue(VantaroSettings& s, const SettingValue& v);

}  // namespace bind

// clang-format off
inline constexpr SettingRow kAppPath{"AppPath", SettingKind::kString, 0, 0, 0, "the program's folder, written once when empty", bind::Text<&VantaroSettings::appPath>()};
inline constexpr SettingRow kColorCharts{"Color Charts", SettingKind::kInteger, kAny, kAll, 0, "charts in the analysis colours (non-zero)", bind::Flag<bind::kNonZero, &VantaroSettings::colorCharts>()};
inline constexpr SettingRow kChartStyle{"Chart Style", SettingKind::kInteger, 1, 4, 0, "chart style 1 North, 2 South, 3 East, 4 West", bind::Integer<&VantaroSettings::chartStyle>()};
inline constexpr SettingRow kContDasha{"Cont Dasha", SettingKind::kInteger, kAny, kAll, 0, "dasha lists centred on the present (non-zero)", bind::Flag<bind::kNonZero, &VantaroSettings::contemporaryDashas>()};
inline constexpr SettingRow kDashaSystem{"Dasha System", SettingKind::kInteger, 0, 12, 0, "the dasha pane's system: 0 Vimshottari, 1..12 the others (DashaSystem)", bind::Integer<&VantaroSettings::dashaSystem>()};
inline constexpr SettingRow kDayYear{"Day Year", SettingKind::kInteger, kAny, kAll, 0, "dasha year: 1 360 days, 3 365.256363 days, 4 365.2425 days, other 365.25 days (ChartSettings::dashaYear)", {bind::StoredDashaYear, bind::TakeDashaYear}};
inline constexpr SettingRow kAyanamsha{"Ayanamsha", SettingKind::kInteger, 1, 7, 0, "ayanamsha kind 1..7 (ChartSettings::ayanamsha)", bind::Integer<&VantaroSettings::chart, &ChartSettings::ayanamsha>()};
inline constexpr SettingRow kAyanOffset{"Ayan Offset", SettingKind::kInteger, 0, 108000, 0, "custom ayanamsha, arc-seconds at J2000.0 (ChartSettings::ayanamshaOffset)", bind::Integer<&VantaroSettings::chart, &ChartSettings::ayanamshaOffset>()};
inline constexpr SettingRow kNode{"Node", SettingKind::kInteger, kAny, kAll, 0, "1 mean node, other true node (ChartSettings::meanNode)", bind::Flag<bind::kOne, &VantaroSettings::chart, &ChartSettings::meanNode>()};
inline constexpr SettingRow kLang{"Lang", SettingKind::kInteger, kAny, kAll, 0, "1 English, other Sanskrit names (ChartSettings::language)", {bind::StoredLanguage, bind::TakeLanguage}};
inline constexpr SettingRow kNode7th{"Node7th", SettingKind::kInteger, kAny, kAll, 0, "the nodes' 7th-house aspect (ChartSettings::node7thAspect)", bind::Flag<bind::kNonZero, &VantaroSettings::chart, &ChartSettings::node7thAspect>()};
inline constexpr SettingRow kHourMode{"Hour Mode", SettingKind::kInteger, kAny, kAll, 0, "times typed in 24-hour form (non-zero)", bind::Flag<bind::kNonZero, &VantaroSettings::hourMode24>()};
inline constexpr SettingRow kPrasnaLoc{"Prasna Loc", SettingKind::kString, 0, 0, 0, "default location: place name", bind::Text<&VantaroSettings::defaultPlace>()};
inline constexpr SettingRow kPrasnaLongitude{"Prasna Longitude", SettingKind::kInteger, -180 * 60, 180 * 60, 0, "default location: longitude, arc-minutes, west positive", bind::Integer<&VantaroSettings::defaultLongitude>()};
inline constexpr SettingRow kPrasnaLatitude{"Prasna Latitude", SettingKind::kInteger, -90 * 60, 90 * 60, 0, "default location: latitude, arc-minutes, north positive", bind::Integer<&VantaroSettings::defaultLatitude>()};
inline constexpr SettingRow kPrasnaZone{"Prasna Zone", SettingKind::kInteger, -24 * 60, 24 * 60, 0, "default location: zone, minutes, west positive", bind::Integer<&VantaroSettings::defaultZoneOffset>()};
inline constexpr SettingRow kPrasnaZabr{"Prasna Zabr", SettingKind::kString, 0, 0, 0, "default location: zone abbreviation", bind::Text<&VantaroSettings::defaultZoneName>()};
// With the zone's IANA id the zone of prasna and transit charts is taken at
// each present moment (summer time in summer).
inline constexpr SettingRow kPrasnaZoneId{"Prasna Zone Id", SettingKind::kString, 0, 0, 0, "default location: the zone's IANA id; empty: the fixed zone", bind::Text<&VantaroSettings::defaultZoneId>()};
inline constexpr SettingRow kAtlasFile{"AtlasFile", SettingKind::kString, 0, 0, 0, "the atlas file; empty reads as \"Atlas.vta\"", {bind::StoredAtlasFile, bind::TakeAtlasFile}};
inline constexpr SettingRow kAcsPath{"ACS Path", SettingKind::kString, 0, 0, 0, "folder of the outside atlas", bind::Text<&VantaroSettings::acsPath>()};
// A new user searches the world atlas; a stored 0 keeps the atlas files.
inline constexpr SettingRow kAcsAtlas{"ACS Atlas", SettingKind::kInteger, kAny, kAll, 0, "place search in the world atlas (non-zero)", bind::Flag<bind::kNonZero, &VantaroSettings::useAcsAtlas>()};
inline constexpr SettingRow kPdHora{"PD Hora", SettingKind::kInteger, kAny, kAll, 0, "Parivritti hora (ChartSettings::parivrittiHora)", bind::Flag<bind::kNonZero, &VantaroSettings::chart, &ChartSettings::parivrittiHora>()};
inline constexpr SettingRow kIyerEka{"Iyer Eka", SettingKind::kInteger, kAny, kAll, 0, "Iyer divisionals (ChartSettings::iyerDivisionals)", bind::Flag<bind::kNonZero, &VantaroSettings::chart, &ChartSettings::iyerDivisionals>()};
inline constexpr SettingRow kStrong{"Strong", SettingKind::kBlock, 0, 0, 4, "colour of strong planets: red, green, blue, 0", bind::Color<2>()};
inline constexpr SettingRow kWeak{"Weak", SettingKind::kBlock, 0, 0, 4, "colour of weak planets", bind::Color<1>()};
inline constexpr SettingRow kMalefic{"Malefic", SettingKind::kBlock, 0, 0, 4, "colour of functional malefics", bind::Color<3>()};
inline constexpr SettingRow kCombust{"Combust", SettingKind::kBlock, 0, 0, 4, "colour of combust planets", bind::Color<4>()};
inline constexpr SettingRow kCurState{"CurState", SettingKind::kBlock, 0, 0, 12, "main view page, lower-right chart kind, dasha level", {bind::StoredCurState, bind::TakeCurState}};
inline constexpr SettingRow kGeColors{"GEColors", SettingKind::kBlock, 0, 0, 40, "the graphical ephemeris' ten colours", bind::Block<&VantaroSettings::graphicalEphemerisColors>()};
// Absent in older settings files: they read as the classic ephemeris.
inline constexpr SettingRow kEphemeris{"Ephemeris", SettingKind::kInteger, 0, 1, 0, "ephemeris: 0 classic, 1 precise (ChartSettings::ephemeris)", bind::Integer<&VantaroSettings::chart, &ChartSettings::ephemeris>()};
// The precise ephemeris' ayanamsha beyond the seven kinds, by its catalogue
// name ("true-chitra", "user"); absent, empty or unknown: the kind of
// "Ayanamsha".  The user-defined one's epoch and value as decimal text.
inline constexpr SettingRow kAyanamshaName{"Ayanamsha Name", SettingKind::kString, 0, 0, 0, "the precise ephemeris' ayanamsha by name; empty: the kind (ChartSettings::preciseAyanamsha)", {bind::StoredAyanamshaName, bind::TakeAyanamshaName}};
inline constexpr SettingRow kUserAyanEpoch{"User Ayan Epoch", SettingKind::kString, 0, 0, 0, "user-defined ayanamsha: epoch, Julian day (TT)", {bind::StoredUserEpoch, bind::TakeUserEpoch}};
inline constexpr SettingRow kUserAyanValue{"User Ayan Value", SettingKind::kString, 0, 0, 0, "user-defined ayanamsha: degrees at the epoch", {bind::StoredUserValue, bind::TakeUserValue}};
inline constexpr SettingRow kKeepInLibrary{"Keep In Library", SettingKind::kInteger, kAny, kAll, 0, "charts saved with Save and Save As kept in the chart library too (non-zero)", bind::Flag<bind::kNonZero, &VantaroSettings::keepInLibrary>()};
// clang-format on
}  // namespace setting

// Every row, in the order of the settings' description.
inline constexpr auto kSettingsTable = std::to_array<SettingRow>({
    setting::kAppPath,         setting::kColorCharts,    setting::kChartStyle,
    setting::kContDasha,       setting::kDayYear,        setting::kAyanamsha,
    setting::kAyanOffset,      setting::kNode,           setting::kLang,
    setting::kNode7th,         setting::kHourMode,       setting::kPrasnaLoc,
    setting::kPrasnaLongitude, setting::kPrasnaLatitude, setting::kPrasnaZone,
    setting::kPrasnaZabr,      setting::kAtlasFile,      setting::kAcsPath,
    setting::kAcsAtlas,        setting::kPdHora,         setting::kIyerEka,
    setting::kStrong,          setting::kWeak,           setting::kMalefic,
    setting::kCombust,         setting::kCurState,       setting::kGeColors,
    setting::kEphemeris,       setting::kAyanamshaName,  setting::kUserAyanEpoch,
    setting::kUserAyanValue,   setting::kDashaSystem,    setting::kPrasnaZoneId,
    setting::kKeepInLibrary,
});

// The row of a key; nullptr for a key the table does not hold.
const SettingRow* FindSetting(std::string_view key);

// A colour of a 4-byte block (red, green, blue, 0); nullopt when shorter.
std::optional<Rgb> ColorFromBlock(const std::vector<uint8_t>& block);
std::vector<uint8_t> ColorBlock(Rgb color);

// The three values of "CurState" (little-endian 32-bit integers); nullopt
// when shorter than 12 bytes.  The values are not checked here.
std::optional<CurState> CurStateFromBlock(const std::vector<uint8_t>& block);
std::vector<uint8_t> CurStateBlock(const CurState& state);

// A decimal setting ("User Ayan Epoch", "User Ayan Value") as written:
// nine decimals.
std::string DecimalSettingText(double value);

// The default location of the settings, and the settings with another.
DefaultLocation DefaultLocationOf(const VantaroSettings& settings);
void SetDefaultLocation(VantaroSettings& settings, const DefaultLocation& location);

// A row's write: its key and its member in stored form.
struct SettingWrite {
    std::string key;
    SettingValue value;
};
SettingWrite WriteOf(const SettingRow& row, const VantaroSettings& settings);

}  // namespace vantaro
