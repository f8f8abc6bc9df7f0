#pragma once

// The values the preferences edit, their rules, and the settings they are
// stored under.  The preferences dialog works on a copy of these values; the
// chart document fills the copy from its settings and, when the dialog is
// confirmed, writes PreferencesSettingsWrites in their order and recomputes
// the chart.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/rgb.h"
#include "chart/chart_record.h"
#include "engine/ayanamsha_catalogue.h"
#include "settings/setting_codes.h"
#include "settings/settings_table.h"

namespace vantaro {

// The largest whole degrees the custom field takes (29): a typed value stays
// below the upper bound of the "Ayan Offset" setting (30 degrees).
inline constexpr int kMaxCustomDegrees = setting::kAyanOffset.high / 3600 - 1;
// The custom value's field takes at most this many characters ("23:51").
inline constexpr int kCustomAyanamshaChars = 5;

// The values the preferences dialog edits, starting from the settings'
// defaults.
struct PreferencesValues {
    // kind 1..7: Lahiri, Fagan, K.P., Raman, Yukteswar, tropical, custom
    int ayanamsha = setting::kAyanamsha.defaultValue;
    int ayanamshaOffset = setting::kAyanOffset.defaultValue;  // custom ayanamsha, arc-seconds, 0..108000
    bool meanNode = setting::kNode.defaultValue == 1;         // true: mean node; false: true node
    int dashaYear = kDashaYear36525;                          // a dasha year code, kDashaYear360 .. kDashaYearGregorian
    int language = kLanguageEnglish;                          // 1 English, 2 Sanskrit names
    bool parivrittiHora = setting::kPdHora.defaultValue != 0;        // the Parivritti variant of the Hora chart
    bool iyerDivisionals = setting::kIyerEka.defaultValue != 0;      // the Iyer variant of the divisional charts
    bool node7thAspect = setting::kNode7th.defaultValue != 0;        // the nodes cast a 7th-house aspect
    int ephemeris = setting::kEphemeris.defaultValue;                // 0 classic, 1 precise
    bool keepInLibrary = setting::kKeepInLibrary.defaultValue != 0;  // saved charts kept in the chart library
    // The precise ephemeris' ayanamsha beyond the kind, by its catalogue
    // name ("true-chitra", "user"); empty: the kind.
    std::string ayanamshaName;
    double userAyanamshaEpoch = kUserAyanamshaDefaultEpoch;  // the user-defined one's epoch, Julian day (TT)
    double userAyanamshaDegrees = 0.0;                       // its value at the epoch, degrees
    Rgb strongColor = DefaultAnalysisColors()[2];
    Rgb weakColor = DefaultAnalysisColors()[1];
    Rgb maleficColor = DefaultAnalysisColors()[3];
    Rgb combustColor = DefaultAnalysisColors()[4];
};

bool operator==(const PreferencesValues& a, const PreferencesValues& b);

// A stored ayanamsha kind as the preferences select it: within the
// "Ayanamsha" setting's range 1..7 as stored, anything else Lahiri (1).
int AyanamshaChoice(int storedKind);

// A stored custom ayanamsha as it is used: within the "Ayan Offset"
// setting's range 0..108000 arc-seconds as stored, anything else 0.
int AyanamshaOffsetChoice(int storedArcSeconds);

// The custom field's text for an offset: "%02d:%02d", degrees and minutes
// (the seconds are not shown); offsets outside 0..108000 count 0.
std::string CustomAyanamshaText(int arcSeconds);

// The offset typed in the custom field, arc-seconds, read as degrees and
// minutes ("23:51"; "23" alone and "23:" are 23:00; an empty field 0:00).
// No value for text that is not degrees:minutes ("abc", "7:xx"), a text
// longer than 5 characters, degrees outside 0..kMaxCustomDegrees, minutes
// above 59, or a total below 0 (a negative minute number is taken off the
// degrees: "23:-5" is 23 degrees less 5 minutes).  The caller shows
// "Illegal Custom Value".
std::optional<int> ParseCustomAyanamsha(std::string_view text);

// The precise ayanamsha a catalogue name stands for: the library's mode, or
// the user-defined one with its epoch and value; the kind's (OfKind) for an
// empty or unknown name or one of the seven kinds.
CatalogueAyanamsha PreciseAyanamshaOf(std::string_view name, double userEpoch, double userDegrees);

// A stored decimal number ("User Ayan Epoch", "User Ayan Value") as written
// by DecimalSettingText; nothing for any other text.
std::optional<double> DecimalSetting(std::string_view text);
std::string DecimalSettingText(double value);

// What "SA Defaults" sets: Lahiri with offset 0, the true node, 365.25-day
// years, no Parivritti hora, no Iyer divisionals, the nodes' 7th aspect
// (and no ayanamsha of the precise ephemeris beyond Lahiri); the language,
// the colours, the ephemeris and the user-defined ayanamsha's epoch and
// value stay.
PreferencesValues WithSaDefaults(PreferencesValues values);

// One settings value: an integer, a 4-byte colour block (red, green,
// blue, 0), or a text.
using SettingValue = std::variant<int32_t, std::vector<uint8_t>, std::string>;

struct SettingWrite {
    std::string key;
    SettingValue value;
};

// The settings written when the preferences are confirmed, in the order
// they are written: "Ayanamsha", "Ayan Offset", "Node", "PD Hora",
// "Iyer Eka", "Lang", "Day Year", "Strong", "Weak", "Malefic", "Combust",
// "Ephemeris", "Ayanamsha Name", "User Ayan Epoch", "User Ayan Value".
std::vector<SettingWrite> PreferencesSettingsWrites(const PreferencesValues& values);

}  // namespace vantaro
