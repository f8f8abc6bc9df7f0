#pragma once

// The names the chart library is searched by, as the command line takes them
// and the window lists them: signs by their full English names ("Aries" ..
// "Pisces") or the three letters of the chart table ("Ari" .. "Pis"),
// nakshatras by the chart table's names ("Aswini" .. "Revati"), planets
// "Sun" .. "Ketu"; all in any letter case.

#include <optional>
#include <string>

namespace vantaro {

std::optional<int> SignOfName(const std::string& name);       // 0..11
std::optional<int> NakshatraOfName(const std::string& name);  // 0..26
std::optional<int> BodyOfName(const std::string& name);       // 1..9, Sun .. Ketu
std::optional<int> DashaLordOfName(const std::string& name);  // dasha lord 0..8 of a planet's name

std::string SignFullName(int sign);        // "Aries" .. "Pisces"
std::string NakshatraText(int nakshatra);  // "Aswini" .. "Revati", without the table's padding
std::string DashaLordName(int lord);       // "Ketu", "Venus", ... in dasha order

}  // namespace vantaro
