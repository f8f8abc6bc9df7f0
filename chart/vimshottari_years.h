#pragma once

// The years of the Vimshottari mahadashas, shared by the dasha list, the
// table of dasha systems and the smaller program.

#include <array>
#include <cstdint>

namespace vantaro {

// Years of each lord's mahadasha, the lords in dasha order Ketu, Venus, Sun,
// Moon, Mars, Rahu, Jupiter, Saturn, Mercury: 120 years in all.
inline constexpr std::array<int8_t, 9> kVimshottariYears = {7, 20, 6, 10, 7, 18, 16, 19, 17};

}  // namespace vantaro
