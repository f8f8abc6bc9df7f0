#pragma once

// The present moment of a command-line run and where its default location
// came from.  The computer's clock is read once per run, in UT; the moment
// is the clock time of the default location (its zone id's offset now when
// it has one, else its fixed zone), whatever zone the computer is set to.

#include <cstdint>
#include <string>

#include "chart/chart_record.h"
#include "entry/ui/locale_date_text.h"

namespace vantaro::cli {

// Where the run's default location came from, as --json names it.
enum class DefaultPlaceSource { kSettings, kOption, kSystemZone, kNone };
const char* DefaultPlaceSourceName(DefaultPlaceSource source);  // "settings", "option", "system zone", "none"

// The run's default location beyond the chart's: where it came from and its
// zone, handed from the options to the clock and the JSON as a value.
struct RunDefaultLocation {
    DefaultPlaceSource source = DefaultPlaceSource::kNone;
    std::string zoneId;  // the IANA zone of the default location, when known
    int zoneOffset = 0;  // its fixed zone, minutes west positive
};

// UT seconds since 1970 of this run, read from the clock on first use.
int64_t RunUtcClock();

// The present moment at the run's default location, from the clock.
PresentMoment ClockMoment(const RunDefaultLocation& at);

// Date and time of a moment for people: vantaro::LocaleMomentText, the
// window's text (four-digit year, seconds).
using vantaro::LocaleMomentText;

}  // namespace vantaro::cli
