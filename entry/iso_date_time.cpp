/*
 * Parses date, clock and combined date-time text with anchored regular expressions, then
 * range-checks the fields. ParseDateTime splits at the first 'T' and fills the moment only after
 * both halves pass, so a failure leaves it untouched.
 */
#include "entry/iso_date_time.h"

#include <cstdlib>
#include <regex>

#include "engine/calendar.h"

namespace vantaro {

bool ParseDate(const std::string& text, int& year, int& month, int& day) {
    // Years of one to four digits with an optional minus sign are accepted. The day is checked
    // against that year's month length, so "2023-02-29" fails.
    static const std::regex form(R"(^(-?\d{1,4})-(\d{2})-(\d{2})$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return false;
    year = std::atoi(m[1].str().c_str());
    month = std::atoi(m[2].str().c_str());
    day = std::atoi(m[3].str().c_str());
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(month, year);
}

bool ParseClock(const std::string& text, int& hour, int& minute, int& second) {
    // Seconds are optional and read as 0 when absent. The pattern admits any two-digit values, so
    // the checks below reject values such as hour 24 or minute 60.
    static const std::regex form(R"(^(\d{1,2}):(\d{2})(?::(\d{2}))?$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return false;
    hour = std::atoi(m[1].str().c_str());
    minute = std::atoi(m[2].str().c_str());
    second = m[3].matched ? std::atoi(m[3].str().c_str()) : 0;
    return hour <= 23 && minute <= 59 && second <= 59;
}

bool ParseDateTime(const std::string& text, PresentMoment& moment) {
    const auto t = text.find('T');
    if (t == std::string::npos) return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ParseDate(text.substr(0, t), year, month, day)) return false;
    if (!ParseClock(text.substr(t + 1), hour, minute, second)) return false;
    moment.valid = true;
    moment.year = year;
    moment.month = month;
    moment.day = day;
    moment.hour = hour;
    moment.minute = minute;
    moment.second = second;
    return true;
}

// An empty result means the year lies within kFirstMomentYear..kLastMomentYear inclusive.
std::string MomentYearProblem(int year) {
    if (year >= kFirstMomentYear && year <= kLastMomentYear) return std::string();
    return "year " + std::to_string(year) + " is outside " + std::to_string(kFirstMomentYear) + ".." +
           std::to_string(kLastMomentYear);
}

}  // namespace vantaro
