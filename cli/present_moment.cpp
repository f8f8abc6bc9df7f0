/*
 * Names where the run's default location came from, and gives the present moment at that location
 * from a UT clock that is read only once per run.
 */
#include "cli/present_moment.h"

#include <optional>

#include "atlas/tz/present_moment.h"

namespace vantaro::cli {

const char* DefaultPlaceSourceName(DefaultPlaceSource source) {
    switch (source) {
        case DefaultPlaceSource::kSettings: return "settings";
        case DefaultPlaceSource::kOption: return "option";
        case DefaultPlaceSource::kSystemZone: return "system zone";
        case DefaultPlaceSource::kNone: break;
    }
    // kNone falls through to here, as does any value outside the four enumerators.
    return "none";
}

int64_t RunUtcClock() {
    // The function-local static reads the clock on the first call, so every later call in the run
    // returns that same instant.
    static const int64_t utc = ReadUtcClock();
    return utc;
}

PresentMoment ClockMoment(const RunDefaultLocation& at) {
    return DefaultLocationMoment(RunUtcClock(), at.zoneId, at.zoneOffset);
}

}  // namespace vantaro::cli
