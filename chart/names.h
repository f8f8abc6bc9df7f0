#pragma once

// Name tables of bodies, signs, nakshatras, dasha lords and the rest, in
// English and Sanskrit.  `language` is the setting: 1 English, any other
// value Sanskrit.  Abbreviations are cut from fixed-width strings.

#include <string>

namespace vantaro {

inline constexpr int kEnglish = 1;
inline constexpr int kSanskrit = 2;

// Cuts entry `index` of width `width` from a concatenated table.
std::string CutEntry(const char* table, int index, int width);

std::string BodyAbbrev2(int body, int language);       // "Su" / "Sy"
std::string BodyAbbrev3(int body, int language);       // "Sun" / "Sry"
std::string BodyAbbrev4(int body, int language);       // "Sun " / "Srya"
std::string BodyLabel(int body, int language);         // "SU" / "SY", for chart drawing
std::string BodyFullName(int body, int language);      // "Sun" / "Surya"; empty for the Ascendant
std::string SignAbbrev2(int sign, int language);       // "Ar" / "Ms"
std::string SignAbbrev3(int sign, int language);       // "Ari" / "Msh"
std::string SignLordAbbrev2(int sign);                 // "Ma" for Aries
std::string NakshatraName(int nakshatra);              // padded with blanks to 10 characters
int NakshatraLord(int nakshatra);                      // dasha lord 0..8
std::string DashaLordAbbrev2(int lord, int language);  // "Ke" / "Ke"
int DashaLordBody(int lord);                           // body index of a dasha lord
std::string WeekdayName(int weekday);                  // 0 Sunday .. 6 Saturday
std::string MonthAbbrev3(int month);                   // 1..12: "Jan"
std::string MonthAbbrev3Upper(int month);              // 1..12: "JAN"
std::string MonthAbbrev2(int month);                   // 1..12: "Ja"
std::string ChartName(int row);                        // 0..20: "Hora" .. "Shripati"

}  // namespace vantaro
