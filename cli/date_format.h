#pragma once

// Dates for people, in the user's locale (its short date format with a
// four-digit year, as the window shows them) or as ISO dates.

#include <functional>
#include <string>

#include "engine/calendar.h"

namespace vantaro::cli {

using DateFormatter = std::function<std::string(const CivilDate& date)>;

// mode "locale" or "iso"; any other mode gives an empty function.
DateFormatter MakeDateFormatter(const std::string& mode);

}  // namespace vantaro::cli
