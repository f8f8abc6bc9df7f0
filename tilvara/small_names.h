#pragma once

// Fixed English name tables of the smaller program.

#include <cstdint>

namespace tilvara {

// Two-letter body names of the position list, bodies 0..9.
inline constexpr const char* kBodyListNames[10] = {"As", "Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke"};
// Upper-case labels of the character charts, bodies 0..9.
inline constexpr const char* kBodyLabels[10] = {"AS", "SU", "MO", "MA", "ME", "JU", "VE", "SA", "RA", "KE"};
// Full names of bodies 1..9 (entry 0 is the Ascendant).
inline constexpr const char* kBodyFullNames[10] = {"Ascendant", "Sun",   "Moon",   "Mars", "Mercury",
                                                   "Jupiter",   "Venus", "Saturn", "Rahu", "Ketu"};
inline constexpr const char* kSignAbbreviations[12] = {"Ar", "Ta", "Ge", "Cn", "Le", "Vi",
                                                       "Li", "Sc", "Sg", "Cp", "Aq", "Pi"};
inline constexpr const char* kNakshatraNames[27] = {
    "Aswini", "Bharani",    "Krittika",   "Rohini",   "Mrigsira",   "Ardra",     "Punarvasu", "Pushya",   "Aslesha",
    "Magha",  "P.Phalguni", "U.Phalguni", "Hasta",    "Chitra",     "Swati",     "Vishakha",  "Anuradha", "Jyeshtha",
    "Mula",   "P.Shadya",   "U.Shadya",   "Shravana", "Dhanishtha", "Shatbisha", "P.Bhadra",  "U.Bhadra", "Revati"};
// Body index of the lord of nakshatra n at [n mod 9].
inline constexpr int32_t kNakshatraLordBody[9] = {9, 6, 1, 2, 3, 8, 5, 7, 4};
// Dasha lords 0..8.
inline constexpr const char* kDashaLordNames[9] = {"Ke", "Ve", "Su", "Mo", "Ma", "Ra", "Ju", "Sa", "Me"};
// Months 1..12 at [month - 1].
inline constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace tilvara
