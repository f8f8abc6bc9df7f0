#pragma once

// Dates for the tools' lists and titles: the user's short date pattern with
// its year always written in four digits.

#include <string>

namespace vantaro {

// A date pattern of the "d", "M", "y" kind (as locales give them) whose year
// field is four digits: "M/d/yy" becomes "M/d/yyyy"; a pattern that already
// has "yyyy", or has no year, is returned as it is.
std::string FourDigitYearPattern(const std::string& pattern);

}  // namespace vantaro
