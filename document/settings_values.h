#pragma once

// The user settings of the main program: every key with its kind, default
// and range, and the two byte-block layouts (a colour as red, green, blue
// and a zero byte; "CurState" as three little-endian 32-bit integers).
// The store itself (a per-user settings file) is the windowed layer's; this
// is the part that decides what a stored value means.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/chart_drawer.h"

namespace vantaro {

// The keys, as stored.
namespace settings_key {
inline constexpr const char* kAppPath = "AppPath";
inline constexpr const char* kColorCharts = "Color Charts";
inline constexpr const char* kChartStyle = "Chart Style";
inline constexpr const char* kContDasha = "Cont Dasha";
inline constexpr const char* kDayYear = "Day Year";
inline constexpr const char* kAyanamsha = "Ayanamsha";
inline constexpr const char* kAyanOffset = "Ayan Offset";
inline constexpr const char* kNode = "Node";
inline constexpr const char* kLang = "Lang";
inline constexpr const char* kNode7th = "Node7th";
inline constexpr const char* kHourMode = "Hour Mode";
inline constexpr const char* kPrasnaLoc = "Prasna Loc";
inline constexpr const char* kPrasnaLongitude = "Prasna Longitude";
inline constexpr const char* kPrasnaLatitude = "Prasna Latitude";
inline constexpr const char* kPrasnaZone = "Prasna Zone";
inline constexpr const char* kPrasnaZabr = "Prasna Zabr";
inline constexpr const char* kAtlasFile = "AtlasFile";
inline constexpr const char* kAcsPath = "ACS Path";
inline constexpr const char* kAcsAtlas = "ACS Atlas";
inline constexpr const char* kPdHora = "PD Hora";
inline constexpr const char* kIyerEka = "Iyer Eka";
inline constexpr const char* kStrong = "Strong";
inline constexpr const char* kWeak = "Weak";
inline constexpr const char* kMalefic = "Malefic";
inline constexpr const char* kCombust = "Combust";
inline constexpr const char* kCurState = "CurState";
inline constexpr const char* kGeColors = "GEColors";
}  // namespace settings_key

inline constexpr int kMaxCustomAyanamsha = 108000;  // 30 degrees, arc-seconds
inline constexpr const char* kDefaultAtlasFile = "Atlas.vta";

// The saved window state: main view page, lower-right chart kind, dasha level.
struct CurState {
    int view = kChartView;  // a main view page number
    int divisional = 8;     // 0..22, Navamsha
    int dashaLevel = 2;     // 1..4
};

// What the program starts with.  Every field holds its default until a
// stored value replaces it.
struct VantaroSettings {
    std::string appPath;
    bool colorCharts = false;
    int chartStyle = kNorthStyle;    // 1..4
    bool contemporaryDashas = false;
    int dayYear = 2;                 // 1: 360-day years, other: 365.25
    int ayanamsha = 1;               // 1..7
    int ayanamshaOffset = 0;         // custom ayanamsha, arc-seconds 0..108000
    bool meanNode = false;
    int language = 1;                // 1 English, other Sanskrit
    bool node7thAspect = true;
    bool hourMode24 = true;
    std::string defaultPlace;        // "Prasna Loc"
    int defaultLongitude = 0;        // arc-minutes, west positive
    int defaultLatitude = 0;         // arc-minutes, north positive
    int defaultZoneOffset = 0;       // minutes, west positive
    std::string defaultZoneName;     // "Prasna Zabr"
    std::string atlasFile = kDefaultAtlasFile;
    std::string acsPath;
    // A new user searches the world atlas (every town, old names, the zone
    // of the birth moment); a stored "ACS Atlas" of 0 keeps the atlas files.
    bool useAcsAtlas = true;
    bool parivrittiHora = false;     // "PD Hora"
    bool iyerDivisionals = false;    // "Iyer Eka"
    AnalysisColors colors = DefaultAnalysisColors();  // [1] weak, [2] strong, [3] malefic, [4] combust
    CurState curState;
};

// The stored values of one read, each absent (nullopt) when the store has no
// value of the right kind under the key.
struct StoredSettings {
    std::optional<std::string> appPath;
    std::optional<int> colorCharts, chartStyle, contDasha, dayYear, ayanamsha, ayanOffset, node, lang, node7th,
        hourMode;
    std::optional<std::string> prasnaLoc;
    std::optional<int> prasnaLongitude, prasnaLatitude, prasnaZone;
    std::optional<std::string> prasnaZabr, atlasFile, acsPath;
    std::optional<int> acsAtlas, pdHora, iyerEka;
    std::optional<std::vector<uint8_t>> strong, weak, malefic, combust, curState;
};

// The settings the program runs with, from what the store holds.  A value
// outside its range counts as absent: a chart style outside 1..4, an
// ayanamsha outside 1..7, a custom ayanamsha below 0 or above 108000, a
// location or zone no chart can have, a colour block shorter than 4 bytes, a
// "CurState" shorter than 12 bytes, and in "CurState" a view without a page,
// a chart kind outside 0..22 or a dasha level outside 1..4 (each alone).
VantaroSettings SettingsFromStore(const StoredSettings& stored);

// A colour of a 4-byte block (red, green, blue, 0); nullopt when shorter.
std::optional<Rgb> ColorFromBlock(const std::vector<uint8_t>& block);
std::vector<uint8_t> ColorBlock(Rgb color);

// The three values of "CurState"; nullopt when shorter than 12 bytes.  The
// values are not checked here.
std::optional<CurState> CurStateFromBlock(const std::vector<uint8_t>& block);
std::vector<uint8_t> CurStateBlock(const CurState& state);

// True for the main view values that have a page (156, 157, 160, 161, 255,
// 256, 259, 260, 261, 262, 273).
bool IsMainViewPage(int view);

}  // namespace vantaro
