#include "document/settings_values.h"

#include <algorithm>

#include "chart/dasha.h"
#include "engine/ayanamsha_catalogue.h"
#include "reports/forms/chart_kinds.h"
#include "settings/prefs_values.h"

namespace vantaro {
namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

int32_t Int32At(const std::vector<uint8_t>& block, size_t at) {
    const uint32_t value = static_cast<uint32_t>(block[at]) | (static_cast<uint32_t>(block[at + 1]) << 8) |
                           (static_cast<uint32_t>(block[at + 2]) << 16) | (static_cast<uint32_t>(block[at + 3]) << 24);
    return static_cast<int32_t>(value);
}

void PutInt32(std::vector<uint8_t>& block, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) block.push_back(static_cast<uint8_t>((bits >> shift) & 0xFFu));
}

// The stored integer of a row when present and within the row's range.
std::optional<int> Checked(const StoredSettings& stored, const SettingRow& row) {
    const std::optional<int> value = stored.Integer(row);
    if (value && row.InRange(*value)) return value;
    return std::nullopt;
}

template <typename Map>
auto Find(const Map& map, const SettingRow& row) -> std::optional<typename Map::mapped_type> {
    const auto it = map.find(std::string_view(row.key));
    if (it == map.end()) return std::nullopt;
    return it->second;
}

}  // namespace

bool IsMainViewPage(int view) {
    static constexpr int kPages[] = {156, 157, 160, 161, 255, 256, 259, 260, 261, 262, 273, 280, 290, 295, 296, 297};
    return std::find(std::begin(kPages), std::end(kPages), view) != std::end(kPages);
}

std::optional<int> StoredSettings::Integer(const SettingRow& row) const { return Find(integers, row); }
std::optional<std::string> StoredSettings::String(const SettingRow& row) const { return Find(strings, row); }
std::optional<std::vector<uint8_t>> StoredSettings::Block(const SettingRow& row) const { return Find(blocks, row); }

std::optional<CurState> CurStateFromBlock(const std::vector<uint8_t>& block) {
    if (block.size() < static_cast<size_t>(setting::kCurState.bytes)) return std::nullopt;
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
    namespace k = setting;
    VantaroSettings v;
    if (auto path = s.String(k::kAppPath)) v.appPath = *path;
    if (auto flag = Checked(s, k::kColorCharts)) v.colorCharts = *flag != 0;
    if (auto style = Checked(s, k::kChartStyle)) v.chartStyle = *style;
    if (auto flag = Checked(s, k::kContDasha)) v.contemporaryDashas = *flag != 0;
    if (auto system = Checked(s, k::kDashaSystem)) v.dashaSystem = *system;
    if (auto year = Checked(s, k::kDayYear)) v.dashaYear = DashaYearChoiceOf(*year).code;
    if (auto kind = Checked(s, k::kAyanamsha)) v.ayanamsha = *kind;
    if (auto offset = Checked(s, k::kAyanOffset)) v.ayanamshaOffset = *offset;
    if (auto node = Checked(s, k::kNode)) v.meanNode = *node == 1;
    if (auto lang = Checked(s, k::kLang)) v.language = *lang == kLanguageEnglish ? kLanguageEnglish : kLanguageSanskrit;
    if (auto flag = Checked(s, k::kNode7th)) v.node7thAspect = *flag != 0;
    if (auto flag = Checked(s, k::kHourMode)) v.hourMode24 = *flag != 0;
    if (auto place = s.String(k::kPrasnaLoc)) v.defaultPlace = *place;
    if (auto lon = Checked(s, k::kPrasnaLongitude)) v.defaultLongitude = *lon;
    if (auto lat = Checked(s, k::kPrasnaLatitude)) v.defaultLatitude = *lat;
    if (auto zone = Checked(s, k::kPrasnaZone)) v.defaultZoneOffset = *zone;
    if (auto name = s.String(k::kPrasnaZabr)) v.defaultZoneName = *name;
    if (auto atlas = s.String(k::kAtlasFile); atlas && !atlas->empty()) v.atlasFile = *atlas;
    if (auto path = s.String(k::kAcsPath)) v.acsPath = *path;
    if (auto flag = Checked(s, k::kAcsAtlas)) v.useAcsAtlas = *flag != 0;
    if (auto flag = Checked(s, k::kPdHora)) v.parivrittiHora = *flag != 0;
    if (auto flag = Checked(s, k::kIyerEka)) v.iyerDivisionals = *flag != 0;
    if (auto kind = Checked(s, k::kEphemeris)) v.ephemeris = *kind;
    if (auto flag = Checked(s, k::kKeepInLibrary)) v.keepInLibrary = *flag != 0;
    if (auto name = s.String(k::kAyanamshaName)) {
        if (const AyanamshaEntry* entry = FindAyanamsha(*name); entry != nullptr && entry->PreciseOnly()) {
            v.ayanamshaName = entry->name;
        }
    }
    // The same rules as the command line's: no NaN, no infinity, an epoch
    // the calendar holds and a value within a circle.
    if (auto text = s.String(k::kUserAyanEpoch)) {
        if (auto epoch = ParseAyanamshaEpoch(*text)) v.userAyanamshaEpoch = *epoch;
    }
    if (auto text = s.String(k::kUserAyanValue)) {
        if (auto degrees = ParseAyanamshaValue(*text)) v.userAyanamshaDegrees = *degrees;
    }

    const SettingRow* colorRows[] = {&k::kWeak, &k::kStrong, &k::kMalefic, &k::kCombust};
    for (int status = 1; status <= 4; ++status) {
        if (const auto block = s.Block(*colorRows[status - 1])) {
            if (auto color = ColorFromBlock(*block)) v.colors[static_cast<size_t>(status)] = *color;
        }
    }
    if (const auto block = s.Block(k::kCurState)) {
        if (auto state = CurStateFromBlock(*block)) {
            if (IsMainViewPage(state->view)) v.curState.view = state->view;
            if (InRange(state->divisional, 0, kChartKindCount - 1)) v.curState.divisional = state->divisional;
            if (InRange(state->dashaLevel, 1, 4)) v.curState.dashaLevel = state->dashaLevel;
        }
    }
    return v;
}

}  // namespace vantaro
