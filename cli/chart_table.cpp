/*
 * Formats a chart as fixed-width text lines. First come a heading with name, moment, zone and
 * place, then the ayanamsha line, then ten body rows with the ascendant first, then the running
 * period and the panchanga text. Each line is built in a 160-byte buffer with snprintf, so longer
 * text is cut off.
 */
#include "cli/chart_table.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "chart/names.h"
#include "engine/ayanamsha.h"
#include "engine/chart_engine.h"
#include "reports/text_report.h"

namespace vantaro::cli {

std::string FormatInSign(int32_t arcSeconds) {
    // One 30° sign is 108000 arc-seconds. For example, 1010412 leaves 38412, which gives 10°, 640
    // % 60 = 40' and 12".
    const int32_t inSign = arcSeconds % 108000;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%2d°%02d'%02d\"", inSign / 3600, inSign / 60 % 60, inSign % 60);
    return buffer;
}

std::string FormatMotion(int32_t v) {
    const int32_t a = std::abs(v);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%c%2d°%02d'%02d\"", v < 0 ? '-' : '+', a / 3600, a / 60 % 60, a % 60);
    return buffer;
}

void PrintChartTable(std::ostream& out, const ChartRecord& c) {
    char line[160];
    std::snprintf(line, sizeof line, "%s  %04d-%02d-%02d %02d:%02d:%02d  zone %+d min west  %s\n",
                  c.name.empty() ? "Untitled" : c.name.c_str(), c.year, c.month, c.day, c.hour, c.minute, c.second,
                  c.zoneOffset, c.place.c_str());
    out << line;
    std::snprintf(line, sizeof line, "Ayanamsha %s %s   Julian day %.6f%s\n\n",
                  AyanamshaLabel(c.ayanamsha, c.preciseAyanamsha, c.ephemeris).c_str(),
                  FormatMotion(-c.speeds[0]).c_str() + 1, c.dayNumber,
                  c.ephemeris == kPreciseEphemeris ? "   precise ephemeris" : "");
    out << line;
    out << "Body     Sign  Position     Motion/day     Nakshatra\n";
    for (int i = 0; i < 10; ++i) {
        const int32_t s = c.positionSeconds[i];
        const std::string motion = i == 0 ? std::string(12, ' ') : FormatMotion(c.speeds[i]);
        const char* retro = i > 0 && c.speeds[i] < 0 ? "R" : " ";
        std::snprintf(line, sizeof line, "%-8s %-4s %s  %s %s  %s\n",
                      i == 0 ? "Asc" : BodyFullName(i, c.language).c_str(),
                      SignAbbrev3(c.positions[i] / 1800, c.language).c_str(), FormatInSign(s).c_str(), motion.c_str(),
                      retro, NakshatraName(c.positions[i] / 800).c_str());
        out << line;
    }
    out << "\nCurrent Period: " << DashaLordAbbrev2(c.currentMahaLord, c.language) << "/"
        << DashaLordAbbrev2(c.currentAntarLord, c.language) << "/"
        << DashaLordAbbrev2(c.currentPratyantarLord, c.language) << "\n";
    out << PanchangaText(c);
}

}  // namespace vantaro::cli
