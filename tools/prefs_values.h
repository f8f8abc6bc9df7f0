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

#include "display/surface/drawing_surface.h"

namespace vantaro {

// Year lengths of the dasha periods as the "Day Year" setting stores them.
inline constexpr int kDashaYear360 = 1;
inline constexpr int kDashaYear36525 = 2;
// Languages of body and sign names as the "Lang" setting stores them.
inline constexpr int kLanguageEnglish = 1;
inline constexpr int kLanguageSanskrit = 2;

// The largest custom ayanamsha, arc-seconds (30 degrees): a larger stored
// value is used as 0.
inline constexpr int kMaxAyanamshaOffset = 108000;
// The custom value's field takes at most this many characters ("23:51").
inline constexpr int kCustomAyanamshaChars = 5;

struct PreferencesValues {
    int ayanamsha = 1;            // kind 1..7: Lahiri, Fagan, K.P., Raman, Yukteswar, tropical, custom
    int ayanamshaOffset = 0;      // custom ayanamsha, arc-seconds, 0..108000
    bool meanNode = false;        // true: mean node; false: true node
    int dashaYear = kDashaYear36525;  // 1: 360-day years; 2: 365.25-day years
    int language = kLanguageEnglish;  // 1 English, 2 Sanskrit names
    bool parivrittiHora = false;  // the Parivritti variant of the Hora chart
    bool iyerDivisionals = false; // the Iyer variant of the divisional charts
    bool node7thAspect = true;    // the nodes cast a 7th-house aspect
    Rgb strongColor{0, 205, 0};
    Rgb weakColor{203, 182, 84};
    Rgb maleficColor{225, 0, 0};
    Rgb combustColor{0, 0, 205};
};

bool operator==(const PreferencesValues& a, const PreferencesValues& b);

// A stored ayanamsha kind as the preferences select it: 1..7 as stored,
// anything else Lahiri (1).
int AyanamshaChoice(int storedKind);

// A stored custom ayanamsha as it is used: 0..108000 arc-seconds as stored,
// anything else 0.
int AyanamshaOffsetChoice(int storedArcSeconds);

// The custom field's text for an offset: "%02d:%02d", degrees and minutes
// (the seconds are not shown); offsets outside 0..108000 count 0.
std::string CustomAyanamshaText(int arcSeconds);

// The offset typed in the custom field, arc-seconds, read as degrees and
// minutes ("23:51"; "23" alone and "23:" are 23:00; an empty field 0:00).
// No value for text that is not degrees:minutes ("abc", "7:xx"), a text longer than 5 characters, degrees outside 0..29, minutes above
// 59, or a total below 0 (a negative minute number is taken off the
// degrees: "23:-5" is 23 degrees less 5 minutes).  The caller shows
// "Illegal Custom Value".
std::optional<int> ParseCustomAyanamsha(std::string_view text);

// What "SA Defaults" sets: Lahiri with offset 0, the true node, 365.25-day
// years, no Parivritti hora, no Iyer divisionals, the nodes' 7th aspect;
// the language and the colours stay.
PreferencesValues WithSaDefaults(PreferencesValues values);

// One settings value: an integer, or a 4-byte colour block (red, green,
// blue, 0).
using SettingValue = std::variant<int32_t, std::vector<uint8_t>>;

struct SettingWrite {
    std::string key;
    SettingValue value;
};

// The settings written when the preferences are confirmed, in the order
// they are written: "Ayanamsha", "Ayan Offset", "Node", "PD Hora",
// "Iyer Eka", "Lang", "Day Year", "Strong", "Weak", "Malefic", "Combust".
std::vector<SettingWrite> PreferencesSettingsWrites(const PreferencesValues& values);

}  // namespace vantaro
