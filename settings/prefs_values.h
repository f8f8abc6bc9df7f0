#pragma once

// The values the preferences edit, their rules, and the settings they are
// stored under.  The preferences dialog works on a copy of these values; the
// chart document fills the copy from its settings whole and, when the dialog
// is confirmed, takes it back whole, writes PreferencesSettingsWrites in
// their order and recomputes the chart.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// The values the preferences dialog edits: the chart settings whole, the
// four analysis colours and whether saved charts go to the chart library,
// starting from the settings' defaults.
struct PreferencesValues {
    ChartSettings chart;
    AnalysisColors colors = DefaultAnalysisColors();  // [1] weak, [2] strong, [3] malefic, [4] combust
    bool keepInLibrary = true;                        // saved charts kept in the chart library

    friend bool operator==(const PreferencesValues&, const PreferencesValues&) = default;
};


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
// minutes ("23:51"; "23" alone and "23:" are 23:00; three or four digits
// without the colon are degrees and minutes, "2351"; an empty field 0:00).
// No value for text that is not degrees:minutes ("abc", "7:xx"), a text
// longer than 5 characters, degrees outside 0..kMaxCustomDegrees, minutes
// above 59, or a total below 0 (a negative minute number is taken off the
// degrees: "23:-5" is 23 degrees less 5 minutes).  The caller shows
// "Illegal Custom Value".
std::optional<int> ParseCustomAyanamsha(std::string_view text);

// A stored decimal number ("User Ayan Epoch", "User Ayan Value") as written
// by DecimalSettingText; nothing for any other text.
std::optional<double> DecimalSetting(std::string_view text);

// What "SA Defaults" sets: Lahiri with offset 0, the true node, 365.25-day
// years, no Parivritti hora, no Iyer divisionals, the nodes' 7th aspect
// (and no ayanamsha of the precise ephemeris beyond Lahiri); the language,
// the colours, the ephemeris and the user-defined ayanamsha's epoch and
// value stay.
PreferencesValues WithSaDefaults(PreferencesValues values);

// The rows the preferences write when they are confirmed, in their order,
// and their writes: "Ayanamsha", "Ayan Offset", "Node", "PD Hora",
// "Iyer Eka", "Lang", "Day Year", "Strong", "Weak", "Malefic", "Combust",
// "Ephemeris", "Ayanamsha Name", "User Ayan Epoch", "User Ayan Value".
inline constexpr std::array kPreferencesRows = {
    &setting::kAyanamsha,     &setting::kAyanOffset,    &setting::kNode,          &setting::kPdHora,
    &setting::kIyerEka,       &setting::kLang,          &setting::kDayYear,       &setting::kStrong,
    &setting::kWeak,          &setting::kMalefic,       &setting::kCombust,       &setting::kEphemeris,
    &setting::kAyanamshaName, &setting::kUserAyanEpoch, &setting::kUserAyanValue, &setting::kKeepInLibrary,
};
std::vector<SettingWrite> PreferencesSettingsWrites(const PreferencesValues& values);

}  // namespace vantaro
