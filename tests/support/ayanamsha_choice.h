#pragma once

// The catalogue name of a chart's ayanamsha beyond its kind, both ways, for
// tests that speak of the names as the settings file stores them.

#include <string>
#include <string_view>

#include "engine/ayanamsha_catalogue.h"

namespace vantaro::testing {

// "true-chitra", "user"; empty for the kind.
inline std::string ChoiceName(const CatalogueAyanamsha& choice) {
    const AyanamshaEntry* entry = AyanamshaOfChoice(choice);
    return entry != nullptr ? entry->name : "";
}

// The library's mode (or the user-defined one's) of a catalogue name.
inline int32_t SweModeNamed(std::string_view name) { return ChoiceOf(*FindAyanamsha(name)).sweMode; }

}  // namespace vantaro::testing
