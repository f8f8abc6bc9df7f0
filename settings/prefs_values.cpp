/*
 * Reads, clamps and writes the values the preferences dialog edits. Stored ayanamsha settings fall
 * back to the ChartSettings defaults when out of range. The custom field is formatted, and parsed
 * as degrees:minutes through ScanInt. The edited values become setting writes in the order of
 * kPreferencesRows.
 */
#include "settings/prefs_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vantaro {

int AyanamshaChoice(int storedKind) {
    return setting::kAyanamsha.InRange(storedKind) ? storedKind : ChartSettings{}.ayanamsha;
}

int AyanamshaOffsetChoice(int storedArcSeconds) {
    return setting::kAyanOffset.InRange(storedArcSeconds) ? storedArcSeconds : ChartSettings{}.ayanamshaOffset;
}

std::string CustomAyanamshaText(int arcSeconds) {
    const int offset = AyanamshaOffsetChoice(arcSeconds);
    char text[16];
    // Seconds are dropped: 85860 arc-seconds is 23 degrees with 3060 left, which is 51 minutes, so
    // the text is "23:51".
    std::snprintf(text, sizeof text, "%02d:%02d", offset / 3600, offset % 3600 / 60);
    return text;
}

namespace {

// One "%d" conversion: blanks, an optional sign, digits.  Advances `pos`
// past what it read; nullopt when no digits follow.
std::optional<int> ScanInt(std::string_view text, size_t& pos) {
    size_t i = pos;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t numberStart = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // pos stays put on failure, so the caller sees no input consumed.
    if (i == digitsStart) return std::nullopt;
    pos = i;
    // At most five characters, so the number fits.
    int number = 0;
    for (size_t d = digitsStart; d < i; ++d) number = number * 10 + (text[d] - '0');
    // The character at numberStart is either the sign or the first digit, so only a leading '-'
    // negates.
    return text[numberStart] == '-' ? -number : number;
}

}  // namespace

std::optional<int> ParseCustomAyanamsha(std::string_view text) {
    if (text.size() > static_cast<size_t>(kCustomAyanamshaChars)) return std::nullopt;
    size_t pos = 0;
    int degrees = 0;
    int minutes = 0;
    if (const std::optional<int> d = ScanInt(text, pos)) {
        degrees = *d;
        size_t digits = 0;
        while (digits < pos && text[pos - 1 - digits] >= '0' && text[pos - 1 - digits] <= '9') ++digits;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (const std::optional<int> m = ScanInt(text, pos)) minutes = *m;
        } else if (digits == 3 || digits == 4) {
            // Degrees and minutes typed without the colon: "2351", "735".
            minutes = degrees % 100;
            degrees /= 100;
        }
    }
    // Anything left over is text that is no degrees:minutes ("abc", "7:xx"):
    // refused, never read as 0:00.
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos != text.size()) return std::nullopt;
    // Degrees are checked before the minutes are applied, so a negative minute count can still
    // pass: "23:-5" gives 82800 - 300 = 82500 arc-seconds.
    if (degrees < 0 || degrees > kMaxCustomDegrees || minutes > 59) return std::nullopt;
    const int offset = degrees * 3600 + minutes * 60;
    // Only a negative minute count can make this negative, as with "0:-5", which gives -300.
    if (offset < 0) return std::nullopt;
    return offset;
}

PreferencesValues WithSaDefaults(PreferencesValues values) {
    const ChartSettings defaults;
    ChartSettings& chart = values.chart;
    chart.ayanamsha = defaults.ayanamsha;
    chart.ayanamshaOffset = defaults.ayanamshaOffset;
    chart.meanNode = defaults.meanNode;
    chart.dashaYear = defaults.dashaYear;
    chart.parivrittiHora = defaults.parivrittiHora;
    chart.iyerDivisionals = defaults.iyerDivisionals;
    chart.node7thAspect = defaults.node7thAspect;
    // No ayanamsha beyond the kind; the user-defined one's epoch and value stay.
    chart.preciseAyanamsha.sweMode = kAyanamshaOfKind;
    return values;
}

std::optional<double> DecimalSetting(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // Fixed notation only, so "1e3" stops at the "e" and the end check refuses it. A partly read
    // text such as "2.5x" is refused the same way.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<SettingWrite> PreferencesSettingsWrites(const PreferencesValues& values) {
    VantaroSettings settings;
    // Only the parts the dialog edits are copied in; the rest of the settings keep their defaults
    // while each row reads its stored value.
    settings.chart = values.chart;
    settings.colors = values.colors;
    settings.keepInLibrary = values.keepInLibrary;
    std::vector<SettingWrite> writes;
    writes.reserve(kPreferencesRows.size());
    for (const SettingRow* row : kPreferencesRows) writes.push_back(WriteOf(*row, settings));
    return writes;
}

}  // namespace vantaro
