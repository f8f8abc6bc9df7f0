/*
 * Turns slider actions into a muhurta moment and builds its chart, heading and file. Each slider
 * reads or writes one field of the moment through FieldOf. ApplySlider then keeps the day within
 * its month, so a month or year change cannot leave a day that does not exist. ComputeMuhurta
 * fills a chart record from the settings and the place, computes it, and reads the Vimshottari
 * lords from the Moon's position. The heading, the lords' text and the saved file all come from
 * that result.
 */
#include "tools/muhurta.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "casting/compute_chart.h"
#include "chart/dasha.h"
#include "chart/names.h"
#include "document/vto_file.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

// A reference to the moment's member for a field, so a caller can read or change any field the
// same way.
int& FieldOf(MuhurtaMoment& m, MuhurtaField field) {
    switch (field) {
        case MuhurtaField::kYear: return m.year;
        case MuhurtaField::kMonth: return m.month;
        case MuhurtaField::kDay: return m.day;
        case MuhurtaField::kHour: return m.hour;
        case MuhurtaField::kMinute: return m.minute;
        case MuhurtaField::kSecond: return m.second;
    }
    // Reached only by a value outside the enum; it falls back to the second.
    return m.second;
}

}  // namespace

SliderRange MuhurtaSliderRange(MuhurtaField field) {
    switch (field) {
        case MuhurtaField::kYear: return {1900, 2100, 20};
        case MuhurtaField::kMonth: return {1, 12, 3};
        case MuhurtaField::kDay: return {1, 31, 7};
        case MuhurtaField::kHour: return {0, 23, 3};
        case MuhurtaField::kMinute:
        case MuhurtaField::kSecond: return {0, 59, 10};
    }
    return {};
}

int MuhurtaFieldValue(const MuhurtaMoment& moment, MuhurtaField field) {
    // FieldOf takes a non-const reference, so a const moment is read through a copy.
    MuhurtaMoment copy = moment;
    return FieldOf(copy, field);
}

MuhurtaMoment ClampMuhurtaDay(MuhurtaMoment moment) {
    const int last = DaysInMonth(moment.month, moment.year);
    if (moment.day > last) moment.day = last;
    if (moment.day < 1) moment.day = 1;
    return moment;
}

// Example: with month 1 and day 31, kStepRight on the month gives month 2. ClampMuhurtaDay then
// cuts the day to 28 in 2001. kPageLeft on year 1910 gives max(1900, 1890) = 1900.
MuhurtaMoment ApplySlider(const MuhurtaMoment& moment, MuhurtaField field, SliderAction action, int position) {
    MuhurtaMoment m = moment;
    const SliderRange r = MuhurtaSliderRange(field);
    int& value = FieldOf(m, field);
    switch (action) {
        case SliderAction::kStepLeft:
            if (value > r.minimum) --value;
            break;
        case SliderAction::kStepRight:
            if (value < r.maximum) ++value;
            break;
        case SliderAction::kPageLeft: value = std::max(r.minimum, value - r.pageStep); break;
        case SliderAction::kPageRight: value = std::min(r.maximum, value + r.pageStep); break;
        case SliderAction::kTrack: value = std::clamp(position, r.minimum, r.maximum); break;
        case SliderAction::kHome: value = r.minimum; break;
        case SliderAction::kEnd: value = r.maximum; break;
    }
    return ClampMuhurtaDay(m);
}

MuhurtaChart ComputeMuhurta(const MuhurtaMoment& moment, const DefaultLocation& place, const ChartSettings& settings) {
    MuhurtaChart muhurta;
    ChartRecord& c = muhurta.chart;
    // The settings and the place fill the record's base parts first, and the lines after them
    // overwrite the fields they name.
    static_cast<ChartSettings&>(c) = settings;
    static_cast<DefaultLocation&>(c) = place;
    c.name = "Muhurta";
    c.place = place.defaultPlace;
    c.year = moment.year;
    c.month = moment.month;
    c.day = moment.day;
    c.hour = moment.hour;
    c.minute = moment.minute;
    c.second = moment.second;
    // Seconds since midnight; 10:30:15 gives 37815.
    c.timeOfDay = moment.hour * 3600 + moment.minute * 60 + moment.second;
    c.longitude = place.defaultLongitude;
    c.latitude = place.defaultLatitude;
    c.zoneOffset = place.defaultZoneOffset;
    // Division truncates toward zero, so an offset of -330 minutes gives -5 hours and -30 minutes.
    c.zoneHours = place.defaultZoneOffset / 60;
    c.zoneMinutes = place.defaultZoneOffset % 60;
    c.zoneName = place.defaultZoneName;
    // No present moment: the muhurta chart needs no transit chart of its own.
    ComputeChart(c, PresentMoment{});
    // Reads the Moon's position only after ComputeChart has filled it, so these lines must stay
    // after that call.
    const StarSub lords = StarSubLords(c.positionSeconds[kMoon]);
    muhurta.mahaLord = lords.star;
    muhurta.bhuktiLord = lords.sub;
    muhurta.pratyantarLord = lords.subSub;
    return muhurta;
}

std::string MuhurtaHeading(const std::string& momentText, const DefaultLocation& place) {
    char zone[16];
    char lon[16];
    char lat[16];
    const int z = std::abs(place.defaultZoneOffset);
    // The absolute value is printed and the format carries the sign. An offset of -330 gives "-
    // 5:30", and a positive one starts with a space.
    std::snprintf(zone, sizeof zone, place.defaultZoneOffset < 0 ? "-%2d:%02d" : " %2d:%02d", z / 60, z % 60);
    const int g = std::abs(place.defaultLongitude);
    // A negative longitude is printed with E and a positive one with W; -4650 gives " 77E30".
    std::snprintf(lon, sizeof lon, place.defaultLongitude < 0 ? "%3dE%02d" : "%3dW%02d", g / 60, g % 60);
    const int t = std::abs(place.defaultLatitude);
    std::snprintf(lat, sizeof lat, place.defaultLatitude < 0 ? "%2dS%02d" : "%2dN%02d", t / 60, t % 60);
    return momentText + " " + zone + " " + place.defaultZoneName + " " + place.defaultPlace + " " + lon + " " + lat;
}

std::string MuhurtaLordsText(const MuhurtaChart& muhurta, int language) {
    return DashaLordAbbrev2(muhurta.mahaLord, language) + "/" + DashaLordAbbrev2(muhurta.bhuktiLord, language) + "/" +
           DashaLordAbbrev2(muhurta.pratyantarLord, language);
}

FileStatus SaveMuhurtaChart(const std::string& path, const std::string& name, const MuhurtaChart& muhurta) {
    // The file gets the given name rather than "Muhurta", with no notes and a dasha start of 0.
    VtoChart file = VtoChartOf(muhurta.chart);
    file.birth.name = name;
    file.birth.notes.clear();
    file.dashaStart = 0.0;
    return WriteVtoFile(path, file);
}

}  // namespace vantaro
