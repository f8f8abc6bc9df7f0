#include "document/settings_values.h"

#include <algorithm>

namespace vantaro {
namespace {

constexpr int kMaxLongitude = 180 * 60;  // arc-minutes
constexpr int kMaxLatitude = 90 * 60;
constexpr int kMaxZoneMinutes = 24 * 60;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

int32_t Int32At(const std::vector<uint8_t>& block, size_t at) {
    const uint32_t value = static_cast<uint32_t>(block[at]) | (static_cast<uint32_t>(block[at + 1]) << 8) |
                           (static_cast<uint32_t>(block[at + 2]) << 16) |
                           (static_cast<uint32_t>(block[at + 3]) << 24);
    return static_cast<int32_t>(value);
}

void PutInt32(std::vector<uint8_t>& block, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<uint8_t>((bits >> shift) & 0xFFu));
}

// The integer when present and within low..high.
std::optional<int> Checked(const std::optional<int>& value, int low, int high) {
    if (value && InRange(*value, low, high)) return value;
    return std::nullopt;
}

}  // namespace

bool IsMainViewPage(int view) {
    static constexpr int kPages[] = {156, 157, 160, 161, 255, 256, 259, 260, 261, 262, 273};
    return std::find(std::begin(kPages), std::end(kPages), view) != std::end(kPages);
}

std::optional<Rgb> ColorFromBlock(const std::vector<uint8_t>& block) {
    if (block.size() < 4) return std::nullopt;
    return Rgb{block[0], block[1], block[2]};
}

std::vector<uint8_t> ColorBlock(Rgb color) { return {color.red, color.green, color.blue, 0}; }

std::optional<CurState> CurStateFromBlock(const std::vector<uint8_t>& block) {
    if (block.size() < 12) return std::nullopt;
    return CurState{Int32At(block, 0), Int32At(block, 4), Int32At(block, 8)};
}

std::vector<uint8_t> CurStateBlock(const CurState& state) {
    std::vector<uint8_t> block;
    PutInt32(block, state.view);
    PutInt32(block, state.divisional);
    PutInt32(block, state.dashaLevel);
    return block;
}

VantaroSettings SettingsFromStore(const StoredSettings& s) {
    VantaroSettings v;
    if (s.appPath) v.appPath = *s.appPath;
    if (s.colorCharts) v.colorCharts = *s.colorCharts != 0;
    if (auto style = Checked(s.chartStyle, kNorthStyle, kWestStyle)) v.chartStyle = *style;
    if (s.contDasha) v.contemporaryDashas = *s.contDasha != 0;
    if (s.dayYear) v.dayYear = *s.dayYear;
    if (auto kind = Checked(s.ayanamsha, 1, 7)) v.ayanamsha = *kind;
    if (auto offset = Checked(s.ayanOffset, 0, kMaxCustomAyanamsha)) v.ayanamshaOffset = *offset;
    if (s.node) v.meanNode = *s.node == 1;
    if (s.lang) v.language = *s.lang == 1 ? 1 : 2;
    if (s.node7th) v.node7thAspect = *s.node7th != 0;
    if (s.hourMode) v.hourMode24 = *s.hourMode != 0;
    if (s.prasnaLoc) v.defaultPlace = *s.prasnaLoc;
    if (auto lon = Checked(s.prasnaLongitude, -kMaxLongitude, kMaxLongitude)) v.defaultLongitude = *lon;
    if (auto lat = Checked(s.prasnaLatitude, -kMaxLatitude, kMaxLatitude)) v.defaultLatitude = *lat;
    if (auto zone = Checked(s.prasnaZone, -kMaxZoneMinutes, kMaxZoneMinutes)) v.defaultZoneOffset = *zone;
    if (s.prasnaZabr) v.defaultZoneName = *s.prasnaZabr;
    if (s.atlasFile && !s.atlasFile->empty()) v.atlasFile = *s.atlasFile;
    if (s.acsPath) v.acsPath = *s.acsPath;
    if (s.acsAtlas) v.useAcsAtlas = *s.acsAtlas != 0;
    if (s.pdHora) v.parivrittiHora = *s.pdHora != 0;
    if (s.iyerEka) v.iyerDivisionals = *s.iyerEka != 0;

    const std::optional<std::vector<uint8_t>>* blocks[] = {&s.weak, &s.strong, &s.malefic, &s.combust};
    for (int status = 1; status <= 4; ++status) {
        if (const auto& block = *blocks[status - 1]) {
            if (auto color = ColorFromBlock(*block)) v.colors[static_cast<size_t>(status)] = *color;
        }
    }
    if (s.curState) {
        if (auto state = CurStateFromBlock(*s.curState)) {
            if (IsMainViewPage(state->view)) v.curState.view = state->view;
            if (InRange(state->divisional, 0, 22)) v.curState.divisional = state->divisional;
            if (InRange(state->dashaLevel, 1, 4)) v.curState.dashaLevel = state->dashaLevel;
        }
    }
    return v;
}

}  // namespace vantaro
