/*
 * Turns the library's numbers for signs, nakshatras, planets and dasha lords into the English
 * names the search uses, and back again. Each name is built with the chart table's own naming
 * calls. A lookup lowers the wanted text and each built name, scans the indexes in order and
 * returns the first match, so a name is resolved by the same functions that write it.
 */
#include "library/library_names.h"

#include <algorithm>
#include <cctype>

#include "chart/names.h"

namespace vantaro {
namespace {

// Each byte goes through std::tolower as unsigned char, which keeps bytes above 0x7F valid
// arguments.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

}  // namespace

std::string SignFullName(int sign) {
    static const char* const kNames[12] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                           "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    // A sign outside 0..11 gives an empty text.
    return sign >= 0 && sign < 12 ? kNames[sign] : "";
}

std::string NakshatraText(int nakshatra) {
    std::string name = NakshatraName(nakshatra);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string DashaLordName(int lord) { return lord >= 0 && lord < 9 ? BodyFullName(DashaLordBody(lord), kEnglish) : ""; }

std::optional<int> SignOfName(const std::string& name) {
    const std::string wanted = Lower(name);
    for (int sign = 0; sign < 12; ++sign) {
        // Either form matches, in any case: "ari" and "ARIES" both give 0.
        if (wanted == Lower(SignFullName(sign)) || wanted == Lower(SignAbbrev3(sign, kEnglish))) return sign;
    }
    return std::nullopt;
}

std::optional<int> NakshatraOfName(const std::string& name) {
    const std::string wanted = Lower(name);
    for (int n = 0; n < 27; ++n) {
        if (wanted == Lower(NakshatraText(n))) return n;
    }
    return std::nullopt;
}

std::optional<int> BodyOfName(const std::string& name) {
    const std::string wanted = Lower(name);
    // Only bodies 1..9 are named, so the Ascendant, body 0, is never found.
    for (int body = 1; body <= 9; ++body) {
        if (wanted == Lower(BodyFullName(body, kEnglish))) return body;
    }
    return std::nullopt;
}

// A name is first resolved to a body, then to the lord whose body that is; a name that is no
// planet gives none.
std::optional<int> DashaLordOfName(const std::string& name) {
    const std::optional<int> body = BodyOfName(name);
    if (!body) return std::nullopt;
    for (int lord = 0; lord < 9; ++lord) {
        if (DashaLordBody(lord) == *body) return lord;
    }
    return std::nullopt;
}

}  // namespace vantaro
