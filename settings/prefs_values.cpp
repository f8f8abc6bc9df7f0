#include "settings/prefs_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vantaro {

bool operator==(const PreferencesValues& a, const PreferencesValues& b) {
    return a.ayanamsha == b.ayanamsha && a.ayanamshaOffset == b.ayanamshaOffset && a.meanNode == b.meanNode &&
           a.dashaYear == b.dashaYear && a.language == b.language && a.parivrittiHora == b.parivrittiHora &&
           a.iyerDivisionals == b.iyerDivisionals && a.node7thAspect == b.node7thAspect &&
           a.strongColor == b.strongColor && a.weakColor == b.weakColor && a.maleficColor == b.maleficColor &&
           a.combustColor == b.combustColor && a.ephemeris == b.ephemeris && a.ayanamshaName == b.ayanamshaName &&
           a.userAyanamshaEpoch == b.userAyanamshaEpoch && a.userAyanamshaDegrees == b.userAyanamshaDegrees &&
           a.keepInLibrary == b.keepInLibrary;
}

int AyanamshaChoice(int storedKind) {
    return setting::kAyanamsha.InRange(storedKind) ? storedKind : setting::kAyanamsha.defaultValue;
}

int AyanamshaOffsetChoice(int storedArcSeconds) {
    return setting::kAyanOffset.InRange(storedArcSeconds) ? storedArcSeconds : setting::kAyanOffset.defaultValue;
}

std::string CustomAyanamshaText(int arcSeconds) {
    const int offset = AyanamshaOffsetChoice(arcSeconds);
    char text[16];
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
    if (i == digitsStart) return std::nullopt;
    pos = i;
    // At most five characters, so the number fits.
    int number = 0;
    for (size_t d = digitsStart; d < i; ++d) number = number * 10 + (text[d] - '0');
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
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (const std::optional<int> m = ScanInt(text, pos)) minutes = *m;
        }
    }
    // Anything left over is text that is no degrees:minutes ("abc", "7:xx"):
    // refused, never read as 0:00.
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos != text.size()) return std::nullopt;
    if (degrees < 0 || degrees > kMaxCustomDegrees || minutes > 59) return std::nullopt;
    const int offset = degrees * 3600 + minutes * 60;
    if (offset < 0) return std::nullopt;
    return offset;
}

PreferencesValues WithSaDefaults(PreferencesValues values) {
    const PreferencesValues defaults;
    values.ayanamsha = defaults.ayanamsha;
    values.ayanamshaOffset = defaults.ayanamshaOffset;
    values.meanNode = defaults.meanNode;
    values.dashaYear = defaults.dashaYear;
    values.parivrittiHora = defaults.parivrittiHora;
    values.iyerDivisionals = defaults.iyerDivisionals;
    values.node7thAspect = defaults.node7thAspect;
    values.ayanamshaName.clear();
    return values;
}

CatalogueAyanamsha PreciseAyanamshaOf(std::string_view name, double userEpoch, double userDegrees) {
    const AyanamshaEntry* entry = name.empty() ? nullptr : FindAyanamsha(name);
    if (entry == nullptr || !entry->PreciseOnly()) return CatalogueAyanamsha{};
    return ChoiceOf(*entry, userEpoch, userDegrees);
}

std::optional<double> DecimalSetting(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string DecimalSettingText(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.9f", value);
    return text;
}

std::vector<SettingWrite> PreferencesSettingsWrites(const PreferencesValues& values) {
    namespace k = settings_key;
    return {
        {k::kAyanamsha, int32_t{values.ayanamsha}},
        {k::kAyanOffset, int32_t{values.ayanamshaOffset}},
        {k::kNode, int32_t{values.meanNode ? 1 : 0}},
        {k::kPdHora, int32_t{values.parivrittiHora ? 1 : 0}},
        {k::kIyerEka, int32_t{values.iyerDivisionals ? 1 : 0}},
        {k::kLang, int32_t{values.language}},
        {k::kDayYear, int32_t{values.dashaYear}},
        {k::kStrong, ColorBlock(values.strongColor)},
        {k::kWeak, ColorBlock(values.weakColor)},
        {k::kMalefic, ColorBlock(values.maleficColor)},
        {k::kCombust, ColorBlock(values.combustColor)},
        {k::kEphemeris, int32_t{values.ephemeris}},
        {k::kAyanamshaName, values.ayanamshaName},
        {k::kUserAyanEpoch, DecimalSettingText(values.userAyanamshaEpoch)},
        {k::kUserAyanValue, DecimalSettingText(values.userAyanamshaDegrees)},
        {k::kKeepInLibrary, int32_t{values.keepInLibrary ? 1 : 0}},
    };
}

}  // namespace vantaro
