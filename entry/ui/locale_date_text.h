#pragma once

// Dates and times for people: the user's locale order and separators, always
// with four-digit years (a short locale format may give two, which is
// ambiguous over a dasha list of 120 years).

#include <QString>
#include <string>

#include "chart/chart_record.h"
#include "engine/calendar.h"

namespace vantaro {

// The locale's short date format with its year field widened to four digits.
QString FourDigitYearFormat(const QString& format);

std::string LocaleDateText(const CivilDate& date);
std::string LocaleDateTimeText(const CivilDate& date, int hour, int minute, int second);
std::string LocaleMomentText(const PresentMoment& moment);

}  // namespace vantaro
