#include "settings/settings_table.h"

namespace vantaro {

const SettingRow* FindSetting(std::string_view key) {
    for (const SettingRow& row : kSettingsTable) {
        if (key == row.key) return &row;
    }
    return nullptr;
}

std::optional<Rgb> ColorFromBlock(const std::vector<uint8_t>& block) {
    if (block.size() < static_cast<size_t>(setting::kStrong.bytes)) return std::nullopt;
    return Rgb{block[0], block[1], block[2]};
}

std::vector<uint8_t> ColorBlock(Rgb color) { return {color.red, color.green, color.blue, 0}; }

}  // namespace vantaro
