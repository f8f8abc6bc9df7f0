#pragma once

// The user settings of the main program as the document holds them, and
// what a stored value means: the keys, kinds, defaults and ranges come from
// the table of settings (settings/settings_table.h); "CurState" is three
// little-endian 32-bit integers.  The store itself (a per-user settings
// file) is the windowed layer's.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "reports/blocks/report_document.h"
#include "settings/setting_codes.h"
#include "settings/settings_table.h"

namespace vantaro {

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
    bool colorCharts = setting::kColorCharts.defaultValue != 0;
    int chartStyle = setting::kChartStyle.defaultValue;  // 1..4
    bool contemporaryDashas = setting::kContDasha.defaultValue != 0;
    int dashaSystem = setting::kDashaSystem.defaultValue;     // the dasha pane's DashaSystem, 0..12
    int dashaYear = setting::kDayYear.defaultValue;           // a dasha year code (chart/dasha.h)
    int ayanamsha = setting::kAyanamsha.defaultValue;         // 1..7
    int ayanamshaOffset = setting::kAyanOffset.defaultValue;  // custom ayanamsha, arc-seconds 0..108000
    bool meanNode = setting::kNode.defaultValue == 1;
    int language = setting::kLang.defaultValue;  // 1 English, 2 Sanskrit
    bool node7thAspect = setting::kNode7th.defaultValue != 0;
    bool hourMode24 = setting::kHourMode.defaultValue != 0;
    std::string defaultPlace;                                       // "Prasna Loc"
    int defaultLongitude = setting::kPrasnaLongitude.defaultValue;  // arc-minutes, west positive
    int defaultLatitude = setting::kPrasnaLatitude.defaultValue;    // arc-minutes, north positive
    int defaultZoneOffset = setting::kPrasnaZone.defaultValue;      // minutes, west positive
    std::string defaultZoneName;                                    // "Prasna Zabr"
    std::string atlasFile = kDefaultAtlasFile;
    std::string acsPath;
    // A new user searches the world atlas (every town, old names, the zone
    // of the birth moment); a stored "ACS Atlas" of 0 keeps the atlas files.
    bool useAcsAtlas = setting::kAcsAtlas.defaultValue != 0;
    bool parivrittiHora = setting::kPdHora.defaultValue != 0;        // "PD Hora"
    bool iyerDivisionals = setting::kIyerEka.defaultValue != 0;      // "Iyer Eka"
    int ephemeris = setting::kEphemeris.defaultValue;                // 0 classic, 1 precise
    bool keepInLibrary = setting::kKeepInLibrary.defaultValue != 0;  // saved charts kept in the chart library
    // "Ayanamsha Name": a catalogue name of the precise ephemeris alone
    // ("true-chitra", "user"); empty: the kind.
    std::string ayanamshaName;
    double userAyanamshaEpoch = kUserAyanamshaDefaultEpoch;  // "User Ayan Epoch", Julian day (TT)
    double userAyanamshaDegrees = 0.0;                       // "User Ayan Value", degrees at the epoch
    AnalysisColors colors = DefaultAnalysisColors();         // [1] weak, [2] strong, [3] malefic, [4] combust
    CurState curState;
};

// The stored values of one read, by key: a key is absent when the store has
// no value of the row's kind under it.
struct StoredSettings {
    std::map<std::string, int, std::less<>> integers;
    std::map<std::string, std::string, std::less<>> strings;
    std::map<std::string, std::vector<uint8_t>, std::less<>> blocks;

    std::optional<int> Integer(const SettingRow& row) const;
    std::optional<std::string> String(const SettingRow& row) const;
    std::optional<std::vector<uint8_t>> Block(const SettingRow& row) const;
};

// The settings the program runs with, from what the store holds.  A value
// outside its row's range counts as absent (a chart style outside 1..4, an
// ayanamsha outside 1..7, a custom ayanamsha below 0 or above 108000, a
// location or zone no chart can have), as does a block shorter than its
// row's size; in "CurState" a view without a page, a chart kind outside
// 0..22 or a dasha level outside 1..4 each count as absent alone.  Any "Day
// Year" other than 1, 3 and 4 is a 365.25-day year.  An "Ayanamsha Name" that is not
// an ayanamsha of the precise ephemeris alone counts as absent, as does a
// user-defined epoch or value that is no decimal number.
VantaroSettings SettingsFromStore(const StoredSettings& stored);

// The three values of "CurState"; nullopt when shorter than 12 bytes.  The
// values are not checked here.
std::optional<CurState> CurStateFromBlock(const std::vector<uint8_t>& block);
std::vector<uint8_t> CurStateBlock(const CurState& state);

// True for the main view values that have a page (156, 157, 160, 161, 255,
// 256, 259, 260, 261, 262, 273).
bool IsMainViewPage(int view);

}  // namespace vantaro
