/*
 * Formats a KP chart as fixed-width text: a cusp table and a planet table giving each point's
 * sign, position and four lords, then the four significator groups of each house. It also formats
 * a ruling-planets line and a status message. Each row is written with snprintf into a fixed
 * buffer and appended to the result. LordColumns supplies the four lord columns shared by the cusp
 * and planet rows, and Trimmed strips the padding those columns leave at a row's end.
 */
#include "reports/kp_text.h"

#include <cmath>
#include <cstdio>

#include "chart/names.h"

namespace vantaro {
namespace {

std::string Lord(int body, int language) { return BodyAbbrev2(body, language); }

std::string LordColumns(const KpLords& lords, int language) {
    char line[64];
    // Each lord is padded to six characters, so the four columns line up under the "Sign  Star
    // Sub   S-sub" headings.
    std::snprintf(line, sizeof line, "%-6s%-6s%-6s%-6s", Lord(lords.signLord, language).c_str(),
                  Lord(lords.starLord, language).c_str(), Lord(lords.subLord, language).c_str(),
                  Lord(lords.subSubLord, language).c_str());
    return line;
}

// A table line without the blanks its last column leaves at the end.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text + "\n";
}

}  // namespace

std::string KpPositionText(const KpPoint& point) {
    // Thirds are floored to whole arc-seconds; 108000 is 30 degrees of 3600 arc-seconds each, so
    // the remainder is the position inside the sign, e.g. 1234567 seconds gives 46567, printed
    // 12°56'07".
    const auto seconds = static_cast<long long>(std::floor(point.thirds / static_cast<double>(kKpThirdsPerArcSecond)));
    const long long inSign = seconds % 108000;
    char text[32];
    std::snprintf(text, sizeof text, "%2lld°%02lld'%02lld\"", inSign / 3600, inSign / 60 % 60, inSign % 60);
    return text;
}

std::string KpBodyList(const std::vector<int>& bodies, int language) {
    std::string text;
    for (int b : bodies) {
        if (!text.empty()) text += " ";
        text += BodyAbbrev2(b, language);
    }
    // A dash stands in for an empty list, so a significator column is never blank.
    return text.empty() ? "-" : text;
}

std::string KpTablesText(const KpChart& chart, int language) {
    std::string text;
    char line[160];
    // A nonzero horary number changes only the heading; the tables below are the same.
    text += chart.horary != 0 ? "KP horary number " + std::to_string(chart.horary) + ": Placidus cusps\n"
                              : std::string("KP cusps (Placidus)\n");
    text += "Cusp  Sign         Position    Sign  Star  Sub   S-sub\n";
    for (int h = 0; h < 12; ++h) {
        const KpPoint& c = chart.cusps[static_cast<size_t>(h)];
        std::snprintf(line, sizeof line, "%4d  %-12s %s  %s\n", h + 1, KpSignName(c.lords.sign),
                      KpPositionText(c).c_str(), LordColumns(c.lords, language).c_str());
        // A cusp row ends in the padded lord columns, so its trailing blanks are removed; planet
        // rows end in the house number and are appended as they are.
        text += Trimmed(line);
    }
    text += "\nPlanet   Sign         Position    Sign  Star  Sub   S-sub House\n";
    // Bodies are read from indices 1 to 9; index 0 is not shown.
    for (int b = 1; b < 10; ++b) {
        const KpPoint& p = chart.bodies[static_cast<size_t>(b)];
        std::snprintf(line, sizeof line, "%-8s %-12s %s  %s%4d\n", BodyFullName(b, language).c_str(),
                      KpSignName(p.lords.sign), KpPositionText(p).c_str(), LordColumns(p.lords, language).c_str(),
                      chart.house[static_cast<size_t>(b)]);
        text += line;
    }
    text += "\nSignificators\n";
    text += "House  a: in star of occupants  b: occupants     c: in star of lord  d: lord\n";
    for (int h = 0; h < 12; ++h) {
        const KpSignificators& s = chart.significators[static_cast<size_t>(h)];
        std::snprintf(line, sizeof line, "%5d  %-25s  %-15s  %-18s  %s\n", h + 1, KpBodyList(s.a, language).c_str(),
                      KpBodyList(s.b, language).c_str(), KpBodyList(s.c, language).c_str(),
                      KpBodyList(s.d, language).c_str());
        text += Trimmed(line);
    }
    return text;
}

std::string KpRulingPlanetsText(const KpRulingPlanets& ruling, const std::string& momentText, int language) {
    std::string text = "\nRuling planets at " + momentText + "\n";
    char line[160];
    std::snprintf(line, sizeof line, "Day lord %s   Ascendant %s %s   Moon %s %s  (sign lord, star lord)\n",
                  Lord(ruling.dayLord, language).c_str(), Lord(ruling.ascSignLord, language).c_str(),
                  Lord(ruling.ascStarLord, language).c_str(), Lord(ruling.moonSignLord, language).c_str(),
                  Lord(ruling.moonStarLord, language).c_str());
    text += line;
    return text;
}

std::string KpStatusMessage(KpStatus status, int latitudeArcMinutes) {
    switch (status) {
        case KpStatus::kDone: return "";
        case KpStatus::kPolar: {
            // The absolute value gives degrees and minutes, and the sign chooses the hemisphere
            // letter, e.g. -4530 prints 75S30.
            const int a = std::abs(latitudeArcMinutes);
            char text[200];
            std::snprintf(text, sizeof text,
                          "Placidus cusps are not defined at latitude %d%c%02d: beyond the polar circles part of "
                          "the ecliptic never rises or sets",
                          a / 60, latitudeArcMinutes < 0 ? 'S' : 'N', a % 60);
            return text;
        }
        case KpStatus::kEphemerisFailed: return "the precise ephemeris could not compute the moment";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

}  // namespace vantaro
