#pragma once

// Panchanga values of a chart's moment: the lunar day (tithi), the yoga point
// with its yogi and avayogi points, the time of sunrise at the birth place,
// and the words the report shows for them.

#include <cstdint>
#include <string>

#include "chart/chart_record.h"
#include "engine/calendar.h"

namespace vantaro {

// Yoga point, avayogi point and tithi from the Sun's and the Moon's
// longitudes in the chart's `positions` (arc-minutes).
//   yogaPoint     Sun + Moon + 93 deg 20', arc-minutes 1..21600 (21600 is 0 deg Aries)
//   avayogiPoint  yoga point + 186 deg 40', arc-minutes 1..21600
//   tithi         0..29: Moon - Sun in steps of 12 deg; 14 full moon, 29 new moon
void PanchangaValues(ChartRecord& chart);

// Local clock minute (0..1439) of sunrise on a day, from the Sun at noon UT
// of that day (a low-precision solar theory with the equation of time).
//   day         the Julian day number of the day (the whole part of a day number)
//   longitude   arc-minutes, west positive
//   latitude    arc-minutes, north positive
//   zoneOffset  minutes, west positive (UT = local time + zoneOffset)
// Returns -1 when the Sun stays below the horizon all day (also where the
// day's semi-diurnal arc is undefined), -2 when it stays above.
int32_t SunriseMinutes(int32_t day, int32_t longitude, int32_t latitude, int32_t zoneOffset);

// Yoga point, avayogi point and tithi, then the sunrise of the birth day.
void ComputePanchanga(ChartRecord& chart);

// Yogi: dasha lord 0..8 of the nakshatra of the yoga point (arc-minutes).
int YogiLord(int32_t yogaPoint);
// Avayogi: dasha lord 0..8 of the nakshatra of the avayogi point.
int AvayogiLord(int32_t avayogiPoint);
// Sign 0..11 of a yoga point in arc-minutes 1..21600; 21600 is Aries.
int YogaPointSign(int32_t yogaPoint);
// Duplicate yogi: two-letter abbreviation of the lord of the yoga point's sign
// ("Ma" for Aries, also for the point 21600).
std::string DuplicateYogiLord(int32_t yogaPoint);
// Dagdha (burnt) signs of a tithi, e.g. "Lib Cap"; "None" at full and new moon.
std::string DagdhaSigns(int32_t tithi);
// Name of a tithi: "Purnima ", "Amavasya", or " Shukla " / " Krishna "
// followed by the tithi of the fortnight ("Pratipada" .. "Chaturdashi").
std::string TithiName(int32_t tithi);
// Weekday 0..6 (Sunday..Saturday) of a civil date.
int Weekday(const CivilDate& date);

}  // namespace vantaro
