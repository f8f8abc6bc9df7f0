#pragma once

// Command-line input of tilvara-cli: the birth data as the chart data dialog
// takes it (unsigned zone and place parts with their hemisphere letters), a
// chart file instead, the present moment and the prasna location.  Every
// value is checked when it is read; a bad one gives one message naming the
// option and its accepted form.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tilvara/prasna_settings.h"
#include "tilvara/small_chart.h"
#include "tilvara/small_dashas.h"

namespace tilvara::cli {

// Range of the years a chart may be cast for.
inline constexpr int kFirstYear = 1700;
inline constexpr int kLastYear = 2300;

struct ChartInput {
    std::string firstName;
    std::string lastName;
    std::string place;
    std::string date;  // YYYY-MM-DD
    std::string time;  // HH:MM (24-hour) or H:MMAM / H:MMPM
    std::string zone;  // H:MM, unsigned
    std::string dst;   // whole hours
    std::string lon;   // 2E20 / 122W03
    std::string lat;   // 48N51 / 37S54
    std::string file;  // a .tlv chart file instead of the birth data
    std::string now;   // YYYY-MM-DDTHH:MM[:SS] on the local clock
    std::string prasnaPlace;
    std::string prasnaLon = "122W03";
    std::string prasnaLat = "37N54";
    std::string prasnaZone = "8:00";
    std::string prasnaDst = "0";

    // The birth-data options as registered, to tell which were given.
    std::vector<CLI::Option*> birthOptions;
    std::vector<CLI::Option*> prasnaOptions;
    CLI::Option* dateOption = nullptr;
    CLI::Option* fileOption = nullptr;
};

// Adds the birth-data, chart-file, present-moment and prasna options.
void AddChartInputOptions(CLI::App& app, ChartInput& input);

// What the input asks for.
enum class ChartSource { kBirthData, kFile, kPrasna };

// A message naming the option and its accepted form (exit status 2).
struct UsageError {
    std::string message;
};

// The checked input: the typed birth data (signs applied), the prasna
// location and the present moment.
struct CheckedInput {
    ChartSource source = ChartSource::kPrasna;
    SmallBirthData birth;
    PrasnaLocation prasna;
    LocalClock now;
    // Where the prasna location came from: "option" (a --prasna-* option),
    // "system zone" (the place the computer's time zone names) or "none"
    // (the program's own default, 122W03 37N54).
    std::string prasnaSource = "none";
};

// Checks every option and fills `out`.  Without any --prasna-* option the
// prasna location is the place the computer's time zone names, when it
// names one.  Without --now the present moment is the computer's clock read
// in UT and shown on the prasna location's clock (zone and daylight saving
// as the chart reads them).  Nothing is computed and no chart file is
// opened.
std::optional<UsageError> CheckChartInput(const ChartInput& input, CheckedInput& out);

// The chart the input describes: computed from the birth data, loaded from
// the chart file (which recomputes it) or the prasna chart of the present
// moment.  Returns false with a message when the file cannot be read.
bool BuildChart(const ChartInput& input, const CheckedInput& checked, SmallChart& chart, std::string& error);

// Parsers of the option values.  Each returns false on a malformed or
// out-of-range value.
bool ParseDate(const std::string& text, int& year, int& month, int& day);
bool ParseClockTime(const std::string& text, int& hour, int& minute);
// A zone "H:MM", unsigned, or with its side: "1:00E" east of Greenwich,
// "5:00W" west.  `side` is 'E', 'W', or 0 when the text gives none (the
// zone then lies on the longitude's side).
bool ParseZone(const std::string& text, int& hours, int& minutes, char& side);
bool ParseWholeHours(const std::string& text, int maxHours, int& hours);
bool ParseLongitude(const std::string& text, int& degrees, int& minutes, bool& east);
bool ParseLatitude(const std::string& text, int& degrees, int& minutes, bool& south);
bool ParseMoment(const std::string& text, LocalClock& moment);

// Form of each value, for help texts and messages.
inline constexpr const char* kDateForm = "YYYY-MM-DD, a day that exists in 1700..2300";
inline constexpr const char* kTimeForm = "HH:MM (24-hour) or H:MMAM / H:MMPM (hour 1..12)";
inline constexpr const char* kZoneForm =
    "H:MM with hours 0..12, E or W after it for its side (1:00E, 5:00W); without one on the side of --lon";
inline constexpr const char* kLonForm = "degrees, E or W, minutes, as 2E20 or 122W03 (0..179 degrees)";
inline constexpr const char* kLatForm = "degrees, N or S, minutes, as 48N51 or 37S54 (0..89 degrees)";
inline constexpr const char* kMomentForm = "YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS (24-hour, 1700..2300)";

}  // namespace tilvara::cli
