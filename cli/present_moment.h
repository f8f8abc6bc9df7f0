#pragma once

#include "chart/chart_record.h"

namespace vantaro::cli {

// The computer's local clock, now.
PresentMoment ClockMoment();

// Date and time of a moment in the user's locale (short formats).
std::string LocaleMomentText(const PresentMoment& moment);

}  // namespace vantaro::cli
