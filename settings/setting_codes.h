#pragma once

// The codes that settings hold and the drawings, the document and the tools
// read: chart styles, the analysis colours and the languages of names.

#include <array>

#include "base/rgb.h"

namespace vantaro {

// Chart style codes, as the document stores them.
inline constexpr int kNorthStyle = 1;
inline constexpr int kSouthStyle = 2;
inline constexpr int kEastStyle = 3;
inline constexpr int kWestStyle = 4;

// Languages of body and sign names as the "Lang" setting stores them.
inline constexpr int kLanguageEnglish = 1;
inline constexpr int kLanguageSanskrit = 2;

// Analysis colours indexed by Systems Approach status: 0 plain (black),
// 1 "Weak", 2 "Strong", 3 "Malefic", 4 "Combust".
using AnalysisColors = std::array<Rgb, 5>;

// The default colours of the settings: black, Weak 203/182/84, Strong
// 0/205/0, Malefic 225/0/0, Combust 0/0/205.
inline AnalysisColors DefaultAnalysisColors() {
    return AnalysisColors{
        kBlack,             // 0: plain text
        Rgb{203, 182, 84},  // 1: "Weak"
        Rgb{0, 205, 0},     // 2: "Strong"
        Rgb{225, 0, 0},     // 3: "Malefic"
        Rgb{0, 0, 205},     // 4: "Combust"
    };
}

}  // namespace vantaro
