/*
 * Helpers the tool commands share: parsing and range-checking the start date, naming the ephemeris
 * step, and formatting dates and clock times in locale or ISO form.
 */
#include "cli/tool_support.h"

#include <QLocale>
#include <QTime>
#include <cstdio>

#include "cli/birth_options.h"
#include "entry/date_text.h"

namespace vantaro::cli {

std::optional<std::string> ParseToolStart(const std::string& text, const PresentMoment& now, CivilDate& start) {
    if (text.empty()) {
        start = CivilDate{now.month, now.day, now.year};
    } else if (!ParseDate(text, start.year, start.month, start.day)) {
        return "--start: '" + text + "' is not a date; expected YYYY-MM-DD, a day that exists";
    }
    // The 1600..2400 range is checked for the default date taken from now as well as for a typed
    // one.
    if (start.year < 1600 || start.year > 2400) {
        return "--start: year " + std::to_string(start.year) + " is outside 1600..2400";
    }
    return std::nullopt;
}

std::optional<EphemerisStep> EphemerisStepOf(const std::string& name) {
    if (name == "daily") return EphemerisStep::kDaily;
    if (name == "weekly") return EphemerisStep::kWeekly;
    if (name == "monthly") return EphemerisStep::kMonthly;
    if (name == "yearly") return EphemerisStep::kYearly;
    return std::nullopt;
}

DateFormatter ToolDateFormatter(const std::string& mode) { return MakeDateFormatter(mode); }

std::string ToolTimeText(int hour, int minute, int second, const std::string& mode) {
    // ISO pads each field to two digits, e.g. 9, 5, 0 gives "09:05:00". Any other mode uses the
    // system locale's short time format.
    if (mode == "iso") {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hour, minute, second);
        return buffer;
    }
    return QLocale::system().toString(QTime(hour, minute, second), QLocale::ShortFormat).toStdString();
}

}  // namespace vantaro::cli
