#pragma once

// The one table of the main program's user settings: every key with its
// kind, the value an absent key reads as, the range a stored integer must lie
// in to count, and the value it feeds.  The settings store reads the keys by
// it, the document takes the defaults and ranges from it, the preferences
// dialog and the command line check their entries against the same ranges.
// Keys, kinds and defaults are those of the settings files users already
// have: they never change.

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/rgb.h"

namespace vantaro {

enum class SettingKind { kInteger, kString, kBlock };

struct SettingRow {
    const char* key;  // as stored, in the group "Settings"
    SettingKind kind;
    int defaultValue;  // integers: what an absent or out-of-range value reads as
    int low;           // integers: the range a stored value must lie in to count
    int high;
    int bytes;          // blocks: the size the program needs; a shorter block counts absent
    const char* feeds;  // the value it feeds
    constexpr bool InRange(int value) const { return value >= low && value <= high; }
};

namespace setting {
inline constexpr int kAny = INT_MIN;
inline constexpr int kAll = INT_MAX;
// clang-format off
inline constexpr SettingRow kAppPath{"AppPath", SettingKind::kString, 0, 0, 0, 0, "the program's folder, written once when empty"};
inline constexpr SettingRow kColorCharts{"Color Charts", SettingKind::kInteger, 0, kAny, kAll, 0, "charts in the analysis colours (non-zero)"};
inline constexpr SettingRow kChartStyle{"Chart Style", SettingKind::kInteger, 1, 1, 4, 0, "chart style 1 North, 2 South, 3 East, 4 West"};
inline constexpr SettingRow kContDasha{"Cont Dasha", SettingKind::kInteger, 0, kAny, kAll, 0, "dasha lists centred on the present (non-zero)"};
inline constexpr SettingRow kDashaSystem{"Dasha System", SettingKind::kInteger, 0, 0, 12, 0, "the dasha pane's system: 0 Vimshottari, 1..12 the others (DashaSystem)"};
inline constexpr SettingRow kDayYear{"Day Year", SettingKind::kInteger, 2, kAny, kAll, 0, "dasha year: 1 360 days, 3 365.256363 days, 4 365.2425 days, other 365.25 days (ChartSettings::dashaYear)"};
inline constexpr SettingRow kAyanamsha{"Ayanamsha", SettingKind::kInteger, 1, 1, 7, 0, "ayanamsha kind 1..7 (ChartSettings::ayanamsha)"};
inline constexpr SettingRow kAyanOffset{"Ayan Offset", SettingKind::kInteger, 0, 0, 108000, 0, "custom ayanamsha, arc-seconds at J2000.0 (ChartSettings::ayanamshaOffset)"};
inline constexpr SettingRow kNode{"Node", SettingKind::kInteger, 0, kAny, kAll, 0, "1 mean node, other true node (ChartSettings::meanNode)"};
inline constexpr SettingRow kLang{"Lang", SettingKind::kInteger, 1, kAny, kAll, 0, "1 English, other Sanskrit names (ChartSettings::language)"};
inline constexpr SettingRow kNode7th{"Node7th", SettingKind::kInteger, 1, kAny, kAll, 0, "the nodes' 7th-house aspect (ChartSettings::node7thAspect)"};
inline constexpr SettingRow kHourMode{"Hour Mode", SettingKind::kInteger, 1, kAny, kAll, 0, "times typed in 24-hour form (non-zero)"};
inline constexpr SettingRow kPrasnaLoc{"Prasna Loc", SettingKind::kString, 0, 0, 0, 0, "default location: place name"};
inline constexpr SettingRow kPrasnaLongitude{"Prasna Longitude", SettingKind::kInteger, 0, -180 * 60, 180 * 60, 0, "default location: longitude, arc-minutes, west positive"};
inline constexpr SettingRow kPrasnaLatitude{"Prasna Latitude", SettingKind::kInteger, 0, -90 * 60, 90 * 60, 0, "default location: latitude, arc-minutes, north positive"};
inline constexpr SettingRow kPrasnaZone{"Prasna Zone", SettingKind::kInteger, 0, -24 * 60, 24 * 60, 0, "default location: zone, minutes, west positive"};
inline constexpr SettingRow kPrasnaZabr{"Prasna Zabr", SettingKind::kString, 0, 0, 0, 0, "default location: zone abbreviation"};
inline constexpr SettingRow kAtlasFile{"AtlasFile", SettingKind::kString, 0, 0, 0, 0, "the atlas file; empty reads as \"Atlas.vta\""};
inline constexpr SettingRow kAcsPath{"ACS Path", SettingKind::kString, 0, 0, 0, 0, "folder of the outside atlas"};
// A new user searches the world atlas; a stored 0 keeps the atlas files.
inline constexpr SettingRow kAcsAtlas{"ACS Atlas", SettingKind::kInteger, 1, kAny, kAll, 0, "place search in the world atlas (non-zero)"};
inline constexpr SettingRow kPdHora{"PD Hora", SettingKind::kInteger, 0, kAny, kAll, 0, "Parivritti hora (ChartSettings::parivrittiHora)"};
inline constexpr SettingRow kIyerEka{"Iyer Eka", SettingKind::kInteger, 0, kAny, kAll, 0, "Iyer divisionals (ChartSettings::iyerDivisionals)"};
inline constexpr SettingRow kStrong{"Strong", SettingKind::kBlock, 0, 0, 0, 4, "colour of strong planets: red, green, blue, 0"};
inline constexpr SettingRow kWeak{"Weak", SettingKind::kBlock, 0, 0, 0, 4, "colour of weak planets"};
inline constexpr SettingRow kMalefic{"Malefic", SettingKind::kBlock, 0, 0, 0, 4, "colour of functional malefics"};
inline constexpr SettingRow kCombust{"Combust", SettingKind::kBlock, 0, 0, 0, 4, "colour of combust planets"};
inline constexpr SettingRow kCurState{"CurState", SettingKind::kBlock, 0, 0, 0, 12, "main view page, lower-right chart kind, dasha level"};
inline constexpr SettingRow kGeColors{"GEColors", SettingKind::kBlock, 0, 0, 0, 40, "the graphical ephemeris' ten colours"};
// Absent in older settings files: they read as the classic ephemeris.
inline constexpr SettingRow kEphemeris{"Ephemeris", SettingKind::kInteger, 0, 0, 1, 0, "ephemeris: 0 classic, 1 precise (ChartSettings::ephemeris)"};
// The precise ephemeris' ayanamsha beyond the seven kinds, by its catalogue
// name ("true-chitra", "user"); absent, empty or unknown: the kind of
// "Ayanamsha".  The user-defined one's epoch and value as decimal text.
inline constexpr SettingRow kAyanamshaName{"Ayanamsha Name", SettingKind::kString, 0, 0, 0, 0, "the precise ephemeris' ayanamsha by name; empty: the kind (ChartSettings::preciseAyanamsha)"};
inline constexpr SettingRow kUserAyanEpoch{"User Ayan Epoch", SettingKind::kString, 0, 0, 0, 0, "user-defined ayanamsha: epoch, Julian day (TT)"};
inline constexpr SettingRow kUserAyanValue{"User Ayan Value", SettingKind::kString, 0, 0, 0, 0, "user-defined ayanamsha: degrees at the epoch"};
inline constexpr SettingRow kKeepInLibrary{"Keep In Library", SettingKind::kInteger, 1, kAny, kAll, 0, "charts saved with Save and Save As kept in the chart library too (non-zero)"};
// clang-format on
}  // namespace setting

// Every row, in the order of the settings' description.
inline constexpr std::array<SettingRow, 33> kSettingsTable = {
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
    setting::kUserAyanValue,   setting::kDashaSystem,    setting::kKeepInLibrary,
};

// The row of a key; nullptr for a key the table does not hold.
const SettingRow* FindSetting(std::string_view key);

// The keys, as stored (the rows' keys under their familiar names).
namespace settings_key {
inline constexpr const char* kAppPath = setting::kAppPath.key;
inline constexpr const char* kColorCharts = setting::kColorCharts.key;
inline constexpr const char* kChartStyle = setting::kChartStyle.key;
inline constexpr const char* kContDasha = setting::kContDasha.key;
inline constexpr const char* kDashaSystem = setting::kDashaSystem.key;
inline constexpr const char* kDayYear = setting::kDayYear.key;
inline constexpr const char* kAyanamsha = setting::kAyanamsha.key;
inline constexpr const char* kAyanOffset = setting::kAyanOffset.key;
inline constexpr const char* kNode = setting::kNode.key;
inline constexpr const char* kLang = setting::kLang.key;
inline constexpr const char* kNode7th = setting::kNode7th.key;
inline constexpr const char* kHourMode = setting::kHourMode.key;
inline constexpr const char* kPrasnaLoc = setting::kPrasnaLoc.key;
inline constexpr const char* kPrasnaLongitude = setting::kPrasnaLongitude.key;
inline constexpr const char* kPrasnaLatitude = setting::kPrasnaLatitude.key;
inline constexpr const char* kPrasnaZone = setting::kPrasnaZone.key;
inline constexpr const char* kPrasnaZabr = setting::kPrasnaZabr.key;
inline constexpr const char* kAtlasFile = setting::kAtlasFile.key;
inline constexpr const char* kAcsPath = setting::kAcsPath.key;
inline constexpr const char* kAcsAtlas = setting::kAcsAtlas.key;
inline constexpr const char* kPdHora = setting::kPdHora.key;
inline constexpr const char* kIyerEka = setting::kIyerEka.key;
inline constexpr const char* kStrong = setting::kStrong.key;
inline constexpr const char* kWeak = setting::kWeak.key;
inline constexpr const char* kMalefic = setting::kMalefic.key;
inline constexpr const char* kCombust = setting::kCombust.key;
inline constexpr const char* kCurState = setting::kCurState.key;
inline constexpr const char* kGeColors = setting::kGeColors.key;
inline constexpr const char* kEphemeris = setting::kEphemeris.key;
inline constexpr const char* kAyanamshaName = setting::kAyanamshaName.key;
inline constexpr const char* kUserAyanEpoch = setting::kUserAyanEpoch.key;
inline constexpr const char* kUserAyanValue = setting::kUserAyanValue.key;
inline constexpr const char* kKeepInLibrary = setting::kKeepInLibrary.key;
}  // namespace settings_key

inline constexpr const char* kDefaultAtlasFile = "Atlas.vta";

// A colour of a 4-byte block (red, green, blue, 0); nullopt when shorter.
std::optional<Rgb> ColorFromBlock(const std::vector<uint8_t>& block);
std::vector<uint8_t> ColorBlock(Rgb color);

}  // namespace vantaro
