/*
 * Turns a chart into the text tilvara-cli prints and makes that text fit for a terminal.
 * ChartTable and TransitText build their lines with the local Format helper, spelling angles
 * through Angle and dasha lords through Lord. TerminalText, TerminalJson and ChartForTerminal pass
 * text or chart names through vantaro's control-character escaping, each with its own escape mode.
 */
#include "tilvara/cli/chart_text.h"

#include <cstdio>
#include <cstdlib>

#include "engine/calendar.h"
#include "reports/terminal_text.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_export.h"
#include "tilvara/small_names.h"
#include "tilvara/small_view_rows.h"

namespace tilvara::cli {
namespace {

template <typename... Args>
std::string Format(const char* format, Args... args) {
    // Any output past 255 characters is cut off, since snprintf stops there and the length below
    // is capped to the bytes actually written.
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    // A negative count is an encoding error, which gives an empty string.
    if (n < 0) return {};
    return std::string(buffer, static_cast<size_t>(n) < sizeof buffer ? static_cast<size_t>(n) : sizeof buffer - 1);
}

// Degrees and minutes of a signed angle with its hemisphere letter ("2E20").
std::string Angle(double degrees, char positive, char negative) {
    // Both parts are printed without sign; the sign of the whole angle picks the letter instead,
    // so with 'W','E' -100.333 prints as 100E20.
    const HoursMinutes dm = SplitHours(degrees);
    return Format("%d%c%02d", std::abs(dm.hours), degrees < 0.0 ? negative : positive, std::abs(dm.minutes));
}

// The double modulo folds any value, negative ones too, into 0..8, so -1 names entry 8.
const char* Lord(int32_t lord) { return kDashaLordNames[((lord % 9) + 9) % 9]; }

// First and last name with one blank between them when both are given.
std::string FullName(const SmallChart& chart) {
    if (chart.firstName.empty() || chart.lastName.empty()) return chart.firstName + chart.lastName;
    return chart.firstName + " " + chart.lastName;
}

}  // namespace

std::string ChartTable(const SmallChart& chart, const SmallPeriod& current) {
    const vantaro::CivilDate date = vantaro::CalendarDate(chart.dayNumber);
    const HoursMinutes local = SplitHours(LocalHours(chart));

    std::string out = FullName(chart);
    if (!out.empty()) out += "  ";
    out += Format("%04d-%02d-%02d %02d:%02d", date.year, date.month, date.day, local.hours, local.minutes);
    if (!chart.place.empty()) out += "  " + chart.place;
    out += "\nLongitude: " + Angle(chart.longitude, 'W', 'E') + "  Latitude: " + Angle(chart.latitude, 'N', 'S') +
           Format("  Current Period: %s/%s/%s\n\n", Lord(current.mahaLord), Lord(current.bhuktiLord),
                  Lord(current.pratyantarLord));

    // A single format serves for both the header and each body, so the columns line up.
    constexpr const char* kRow = "%-10s %s  %-4s  %-8s  %9s  %10s  %-10s  %s\n";
    out += Format(kRow, "Body", " ", "Sign", "Position", "Longitude", "Motion/day", "Nakshatra", "Lord");
    for (int n = 0; n < kBodyCount; ++n) {
        const SmallBody& b = chart.bodies[static_cast<size_t>(n)];
        // Longitude times 60 gives arc-minutes, and each nakshatra spans 800 of them; 100.5° is
        // 6030, which gives 7. The %27 turns exactly 360° back into 0.
        const int nakshatra = (static_cast<int>(b.longitude * 60.0) / 800) % 27;
        const std::string position = Format("%02d:%02d", b.degree, b.minute);
        const std::string longitude = Format("%9.4f", b.longitude);
        // The ascendant's motion column is left blank.
        const std::string motion = n == kAscendant ? std::string() : Format("%+10.4f", b.motion);
        out += Format(kRow, kBodyFullNames[n], b.retrograde != 0 ? "R" : " ", kSignAbbreviations[SignOf(b.longitude)],
                      position.c_str(), longitude.c_str(), motion.c_str(), kNakshatraNames[nakshatra],
                      kBodyListNames[kNakshatraLordBody[nakshatra % 9]]);
    }
    return out;
}

std::string TransitText(const SmallChart& natal, const SmallChart& transit, const SmallTransitAnalysis& a,
                        const LocalClock& at) {
    std::string out = "Current Transits for " + FullName(natal) + "\n";
    out += Format("Transits of %04d-%02d-%02d %02d:%02d", at.year, at.month, at.day, at.hour, at.minute);
    if (!transit.place.empty()) out += " at " + transit.place;
    out += "  Longitude: " + Angle(transit.longitude, 'W', 'E') + "  Latitude: " + Angle(transit.latitude, 'N', 'S') +
           "\n\n";
    for (const std::string& entry : SmallTransitEntries(transit, a)) out += entry + "\n";
    return out;
}

std::string TerminalText(std::string_view text) {
    return vantaro::EscapeControlCharacters(text, vantaro::ControlEscape::kLines);
}

std::string TerminalJson(std::string_view json) {
    return vantaro::EscapeControlCharacters(json, vantaro::ControlEscape::kJson);
}

SmallChart ChartForTerminal(const SmallChart& chart) {
    // Only this copy's names and place are escaped, so the caller's chart still holds the raw text
    // for files.
    SmallChart shown = chart;
    for (std::string* text : {&shown.firstName, &shown.lastName, &shown.place}) {
        *text = vantaro::EscapeControlCharacters(*text, vantaro::ControlEscape::kLine);
    }
    return shown;
}

}  // namespace tilvara::cli
