#pragma once

// The user settings of the main program as one read of the store gives them,
// and what a stored value means: the keys, kinds, ranges and members come
// from the table of settings (settings/settings_table.h).  The store itself
// (a per-user settings file) is the windowed layer's.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings_table.h"

namespace vantaro {

// The stored values of one read, by key: a key is absent when the store has
// no value of the row's kind under it.
struct StoredSettings {
    std::map<std::string, int, std::less<>> integers;
    std::map<std::string, std::string, std::less<>> strings;
    std::map<std::string, std::vector<uint8_t>, std::less<>> blocks;

    std::optional<int> Integer(const SettingRow& row) const;
    std::optional<std::string> String(const SettingRow& row) const;
    std::optional<std::vector<uint8_t>> Block(const SettingRow& row) const;
};

// The settings the program runs with, from what the store holds: each row's
// stored value handed to its member.  A value outside its row's range counts
// as absent (a chart style outside 1..4, an ayanamsha outside 1..7, a custom
// ayanamsha below 0 or above 108000, a location or zone no chart can have),
// as does a block shorter than its row's size; in "CurState" a view without
// a page, a chart kind outside 0..22 or a dasha level outside 1..4 each
// count as absent alone.  Any "Day Year" other than 1, 3 and 4 is a
// 365.25-day year.  An "Ayanamsha Name" that is not an ayanamsha of the
// precise ephemeris alone counts as absent, as does a user-defined epoch or
// value that is no decimal number.
VantaroSettings SettingsFromStore(const StoredSettings& stored);

}  // namespace vantaro
