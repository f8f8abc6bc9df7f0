/*
 * Converts settings between their in-memory form and the stored values of the settings table:
 * four-byte colour blocks, a twelve-byte little-endian block for the current view state, and
 * nine-decimal texts for the user ayanamsha. The bind functions store or take single values. Most
 * Take functions keep the current value when the stored one cannot be read or lies outside its
 * range.
 */
#include "settings/settings_table.h"

#include <cstdio>

#include "chart/dasha.h"
#include "engine/ayanamsha_catalogue.h"

namespace vantaro {
namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Little-endian: the bytes 01 00 00 00 read as 1, and FF FF FF FF read as -1 once cast back to
// signed. The caller must make sure four bytes exist at `at`.
int32_t Int32At(const std::vector<uint8_t>& block, size_t at) {
    const uint32_t value = static_cast<uint32_t>(block[at]) | (static_cast<uint32_t>(block[at + 1]) << 8) |
                           (static_cast<uint32_t>(block[at + 2]) << 16) | (static_cast<uint32_t>(block[at + 3]) << 24);
    return static_cast<int32_t>(value);
}

void PutInt32(std::vector<uint8_t>& block, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    // Appends the low byte first, the order Int32At reads back.
    for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<uint8_t>((bits >> shift) & 0xFFu));
}

}  // namespace

const SettingRow* FindSetting(std::string_view key) {
    for (const SettingRow& row : kSettingsTable) {
        // Linear search by exact key; nullptr when no row matches.
        if (key == row.key) return &row;
    }
    return nullptr;
}

std::optional<Rgb> ColorFromBlock(const std::vector<uint8_t>& block) {
    // One size check stands for every colour block. Only the first three bytes are read;
    // ColorBlock writes the fourth as 0.
    if (block.size() < static_cast<size_t>(setting::kStrong.bytes)) return std::nullopt;
    return Rgb{block[0], block[1], block[2]};
}

std::vector<uint8_t> ColorBlock(Rgb color) { return {color.red, color.green, color.blue, 0}; }

std::optional<CurState> CurStateFromBlock(const std::vector<uint8_t>& block) {
    if (block.size() < static_cast<size_t>(setting::kCurState.bytes)) return std::nullopt;
    // Offsets 0, 4 and 8 follow the order CurStateBlock writes: view, divisional, dashaLevel.
    return CurState{Int32At(block, 0), Int32At(block, 4), Int32At(block, 8)};
}

std::vector<uint8_t> CurStateBlock(const CurState& state) {
    std::vector<uint8_t> block;
    PutInt32(block, state.view);
    PutInt32(block, state.divisional);
    PutInt32(block, state.dashaLevel);
    return block;
}

std::string DecimalSettingText(double value) {
    char text[48];
    // Nine decimals: 23.5 is stored as "23.500000000".
    std::snprintf(text, sizeof text, "%.9f", value);
    return text;
}

SettingWrite WriteOf(const SettingRow& row, const VantaroSettings& settings) {
    return {row.key, row.member.stored(settings)};
}

DefaultLocation DefaultLocationOf(const VantaroSettings& settings) {
    return DefaultLocation{settings.defaultPlace, settings.defaultZoneName, settings.defaultLongitude,
                           settings.defaultLatitude, settings.defaultZoneOffset};
}

void SetDefaultLocation(VantaroSettings& settings, const DefaultLocation& location) {
    settings.defaultPlace = location.defaultPlace;
    settings.defaultZoneName = location.defaultZoneName;
    settings.defaultLongitude = location.defaultLongitude;
    settings.defaultLatitude = location.defaultLatitude;
    settings.defaultZoneOffset = location.defaultZoneOffset;
}

namespace setting::bind {

SettingValue StoredColor(Rgb color) { return ColorBlock(color); }

void TakeColor(Rgb& color, const SettingValue& value) {
    // std::get throws if the stored value is not a byte block; a block that is too short leaves
    // the colour as it was.
    if (const auto read = ColorFromBlock(std::get<std::vector<uint8_t>>(value))) color = *read;
}

SettingValue StoredDashaYear(const VantaroSettings& s) { return int32_t{s.chart.dashaYear}; }
void TakeDashaYear(VantaroSettings& s, const SettingValue& v) {
    // The stored number is mapped through DashaYearChoiceOf, and only the resulting code is kept.
    s.chart.dashaYear = DashaYearChoiceOf(std::get<int32_t>(v)).code;
}

SettingValue StoredLanguage(const VantaroSettings& s) { return int32_t{s.chart.language}; }
void TakeLanguage(VantaroSettings& s, const SettingValue& v) {
    // Any stored number other than English, including out-of-range ones, selects Sanskrit.
    s.chart.language = std::get<int32_t>(v) == kLanguageEnglish ? kLanguageEnglish : kLanguageSanskrit;
}

SettingValue StoredAtlasFile(const VantaroSettings& s) { return s.atlasFile; }
void TakeAtlasFile(VantaroSettings& s, const SettingValue& v) {
    const std::string& file = std::get<std::string>(v);
    // An empty stored name keeps the current atlas file.
    if (!file.empty()) s.atlasFile = file;
}

SettingValue StoredCurState(const VantaroSettings& s) { return CurStateBlock(s.curState); }
void TakeCurState(VantaroSettings& s, const SettingValue& v) {
    const std::optional<CurState> state = CurStateFromBlock(std::get<std::vector<uint8_t>>(v));
    if (!state) return;
    // Each field is checked on its own: a block with a valid view but divisional 30 updates only
    // the view.
    if (IsMainViewPage(state->view)) s.curState.view = state->view;
    if (InRange(state->divisional, 0, 22)) s.curState.divisional = state->divisional;
    if (InRange(state->dashaLevel, 1, 4)) s.curState.dashaLevel = state->dashaLevel;
}

SettingValue StoredAyanamshaName(const VantaroSettings& s) {
    const AyanamshaEntry* entry = AyanamshaOfChoice(s.chart.preciseAyanamsha);
    // An empty name is stored when the choice has no catalogue entry.
    return std::string(entry != nullptr ? entry->name : "");
}
void TakeAyanamshaName(VantaroSettings& s, const SettingValue& v) {
    const AyanamshaEntry* entry = FindAyanamsha(std::get<std::string>(v));
    // Only names of precise-only entries change the choice. Any other name, or an unknown one,
    // leaves it as it was.
    if (entry == nullptr || !entry->PreciseOnly()) return;
    s.chart.preciseAyanamsha.sweMode = ChoiceOf(*entry).sweMode;
}

// The same rules as the command line's: no NaN, no infinity, an epoch the
// calendar holds and a value within a circle.
SettingValue StoredUserEpoch(const VantaroSettings& s) {
    return DecimalSettingText(s.chart.preciseAyanamsha.epochJulianDay);
}
void TakeUserEpoch(VantaroSettings& s, const SettingValue& v) {
    // A text the parser refuses leaves the epoch unchanged.
    if (const auto epoch = ParseAyanamshaEpoch(std::get<std::string>(v))) {
        s.chart.preciseAyanamsha.epochJulianDay = *epoch;
    }
}

SettingValue StoredUserValue(const VantaroSettings& s) {
    return DecimalSettingText(s.chart.preciseAyanamsha.epochDegrees);
}
void TakeUserValue(VantaroSettings& s, const SettingValue& v) {
    if (const auto degrees = ParseAyanamshaValue(std::get<std::string>(v))) {
        s.chart.preciseAyanamsha.epochDegrees = *degrees;
    }
}

}  // namespace setting::bind

}  // namespace vantaro
