#pragma once

// The tabular ephemeris: the sidereal positions of the Sun, the Moon, the
// five planets and Rahu at local midnight of a place for 52 successive
// dates, stepping daily, weekly, monthly (30 days) or yearly from a start
// date, and the text lines that list them.

#include <functional>
#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "engine/calendar.h"

namespace vantaro {

// The step between two rows, in the order of the step list.
enum class EphemerisStep : int {
    kDaily = 0,    // 1 day
    kWeekly = 1,   // 7 days
    kMonthly = 2,  // 30 days: drifts against calendar months
    kYearly = 3,   // the same month and day of the next year
};

inline constexpr int kEphemerisRows = 52;

// The dates of `count` rows from `start`.  A yearly step from a day that the
// later year lacks (29 February) gives that month's last day; the next year
// again starts from the start date's month and day.
std::vector<CivilDate> EphemerisDates(const CivilDate& start, EphemerisStep step, int count = kEphemerisRows);

// One row: local midnight of `date` at the place.
struct EphemerisRow {
    CivilDate date;
    int32_t utSeconds = 0;        // seconds of UT from 0h UT of the date: zoneOffset * 60
    double centuries = 0.0;       // Julian centuries from J2000.0 of the moment
    BodyArray positionSeconds{};  // [0] the Ascendant, [1..9] Sun..Ketu, arc-seconds 0..1295999
    BodyArray motions{};          // [0] the ayanamsha negated, [1..9] arc-seconds per day, negative retrograde
};

// The rows of an ephemeris for a place (its zone, longitude and latitude)
// with the chart settings' ayanamsha, custom offset and node.
std::vector<EphemerisRow> ComputeEphemeris(const CivilDate& start, EphemerisStep step, const DefaultLocation& place,
                                           const ChartSettings& settings);

// A date as the user reads it (the short date format of the locale).
using EphemerisDateText = std::function<std::string(const CivilDate& date)>;

// One row's line without its line end: the date padded to 14 characters
// (a longer date is followed by 14 spaces), then for Sun..Rahu the position
// as degrees, sign abbreviation and minutes ("15°Ar07'"), "R" or a space for
// Mars..Saturn by their motion, "D" after Rahu when its motion is positive,
// and one space after each body.
std::string EphemerisRowText(const EphemerisRow& row, int language, const std::string& dateText);

// The heading line "Ephemeris for: <midnight>  <zone name>" (then
// `settingsText`) and the column line of the language, then one line per
// row; no line ends.
std::vector<std::string> EphemerisLines(const std::vector<EphemerisRow>& rows, int language,
                                        const std::string& midnightText, const std::string& zoneName,
                                        const EphemerisDateText& dateText, const std::string& settingsText = {});

// What the heading adds for the settings: with the precise ephemeris
// "  Precise Ephemeris  <label> Ayanamsha", so that the pages of two
// ayanamshas can be told apart; nothing with the classic one, whose pages
// read as they always did.
std::string EphemerisSettingsText(const ChartSettings& settings);

// The lines joined, each ended by "\r\n": the text of the list.
std::string EphemerisText(const std::vector<std::string>& lines);

}  // namespace vantaro
