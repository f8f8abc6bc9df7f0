/*
 * Builds the program's settings from one read of the store by walking kSettingsTable. Each row's
 * key is looked up in the map of the row's kind, the value is kept only if it passes the row's
 * range or size check, and the row's member then takes it. Rows with no accepted value leave that
 * part of VantaroSettings at its default.
 */
#include "document/settings_values.h"

namespace vantaro {
namespace {

// The maps compare with std::less<>, so the key can be looked up as a string_view without building
// a string; the found value is returned by copy.
template <typename Map>
auto Find(const Map& map, const SettingRow& row) -> std::optional<typename Map::mapped_type> {
    const auto it = map.find(std::string_view(row.key));
    if (it == map.end()) return std::nullopt;
    return it->second;
}

// The stored value of a row when present, of its kind, and within its range
// or of its size.
std::optional<SettingValue> Accepted(const StoredSettings& stored, const SettingRow& row) {
    switch (row.kind) {
        case SettingKind::kInteger:
            // An integer outside row.InRange counts as absent, as if no value were stored.
            if (const auto value = stored.Integer(row); value && row.InRange(*value)) return int32_t{*value};
            break;
        case SettingKind::kString:
            if (auto text = stored.String(row)) return std::move(*text);
            break;
        case SettingKind::kBlock:
            // A block must hold at least row.bytes bytes; a longer block is accepted whole.
            if (auto block = stored.Block(row); block && block->size() >= static_cast<size_t>(row.bytes)) {
                return std::move(*block);
            }
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> StoredSettings::Integer(const SettingRow& row) const { return Find(integers, row); }
std::optional<std::string> StoredSettings::String(const SettingRow& row) const { return Find(strings, row); }
std::optional<std::vector<uint8_t>> StoredSettings::Block(const SettingRow& row) const { return Find(blocks, row); }

VantaroSettings SettingsFromStore(const StoredSettings& stored) {
    VantaroSettings settings;
    for (const SettingRow& row : kSettingsTable) {
        // A row whose value is absent or refused is skipped, so its member keeps its default.
        if (const auto value = Accepted(stored, row)) row.member.take(settings, *value);
    }
    return settings;
}

}  // namespace vantaro
