#pragma once

// The muhurta (electional) chart: a complete chart of a chosen local moment
// at a place (positions, sort order, houses, aspects, the Systems Approach
// and the Vimshottari lords running at that moment), the six sliders that
// set the moment, the heading line and the chart file of the moment.

#include <string>

#include "chart/chart_record.h"
#include "document/file_status.h"

namespace vantaro {

// A local clock moment; the year lies in 1900..2100.
struct MuhurtaMoment {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..days of the month (Gregorian rule)
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
};

enum class MuhurtaField : int { kYear = 0, kMonth, kDay, kHour, kMinute, kSecond };
inline constexpr int kMuhurtaFieldCount = 6;

struct SliderRange {
    int minimum = 0;
    int maximum = 0;
    int pageStep = 1;
};

// Year 1900..2100 page 20, month 1..12 page 3, day 1..31 page 7, hour 0..23
// page 3, minute and second 0..59 page 10.
SliderRange MuhurtaSliderRange(MuhurtaField field);

int MuhurtaFieldValue(const MuhurtaMoment& moment, MuhurtaField field);

// What a slider asks for.
enum class SliderAction : int {
    kStepLeft,   // one step left: - 1, nothing at the minimum
    kStepRight,  // + 1, nothing at the maximum
    kPageLeft,   // - page step, clamped to the range
    kPageRight,  // + page step, clamped
    kTrack,      // dragged to `position` (clamped to the range)
    kHome,       // the minimum
    kEnd,        // the maximum (the day: 31, then held within its month)
};

// The moment after a slider action; every change then holds the day within
// its month (February has 29 days in Gregorian leap years only).
MuhurtaMoment ApplySlider(const MuhurtaMoment& moment, MuhurtaField field, SliderAction action, int position = 0);

// The day held within the days of its month.
MuhurtaMoment ClampMuhurtaDay(MuhurtaMoment moment);

// A muhurta chart: the chart of the moment at the place, computed as every
// chart is (positions, motions, sort, houses, aspects, Systems Approach,
// dashas), and the lords of the Vimshottari periods running at the moment:
// the star, sub and sub-sub lords of the Moon.
struct MuhurtaChart {
    ChartRecord chart;
    int32_t mahaLord = 0;  // dasha lords 0..8
    int32_t bhuktiLord = 0;
    int32_t pratyantarLord = 0;
};

// The place is the location's zone, longitude and latitude; the settings
// give the ayanamsha, offset, node, the nodes' 7th aspect and the language.
MuhurtaChart ComputeMuhurta(const MuhurtaMoment& moment, const DefaultLocation& place, const ChartSettings& settings);

// "<moment> <zone> <zone name> <place> <longitude> <latitude>": the zone as
// "-%2d:%02d" or " %2d:%02d" (west positive minutes), the longitude as
// "%3dE%02d" or "%3dW%02d", the latitude as "%2dS%02d" or "%2dN%02d".
std::string MuhurtaHeading(const std::string& momentText, const DefaultLocation& place);

// "Ke/Ve/Su": the two-letter abbreviations of the three lords.
std::string MuhurtaLordsText(const MuhurtaChart& muhurta, int language);

// Writes the moment as a chart file named `name`: the place, the moment, the
// positions and, in the place of the speeds, the motions; dasha start 0, no
// notes.  Atomic: a failed write leaves an existing file as it was.
FileStatus SaveMuhurtaChart(const std::string& path, const std::string& name, const MuhurtaChart& muhurta);

}  // namespace vantaro
