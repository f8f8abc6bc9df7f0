#pragma once

// The colour type that the settings store and every drawing surface paints
// with; it sits below both so that neither has to include the other.

#include <cstdint>

namespace vantaro {

// A colour as red, green and blue bytes.
struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

inline constexpr bool operator==(Rgb a, Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

}  // namespace vantaro
