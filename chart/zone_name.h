#pragma once

// A chart's zone name as people read it.  The time-zone database names many
// zones by their offset alone, east positive ("-02" for São Paulo in summer,
// "+0630" for Kolkata in 1943); shown beside the program's own offsets,
// which count west positive, such a name reads as a contradiction ("-02
// +02:00").  It is shown as a UTC offset ("UTC-02", "UTC+06:30"); a named
// abbreviation ("CEST", "EWT") is shown as it is.  The chart keeps the name
// as given.

#include <string>
#include <string_view>

namespace vantaro {

// Whether `name` is an offset written as a name: a sign and two digits of
// hours, optionally two digits of minutes ("-02", "+0545").
bool IsNumericZoneName(std::string_view name);

// "UTC-02", "UTC+05:45" for a numeric name; any other name unchanged.
std::string ZoneNameForPeople(std::string_view name);

}  // namespace vantaro
