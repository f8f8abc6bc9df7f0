/*
 * Reads number fields leniently or strictly and holds years and days to the entry ranges. The step
 * and whole-date functions are built on ClampYear and ClampDay. They clamp before and after a
 * step, so an out-of-range start moves from its nearest legal value.
 */
#include "entry/date_entry.h"

#include <algorithm>
#include <climits>

namespace vantaro {

int EntryNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t digitsStart = i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Capping at INT_MAX + 1 on each digit keeps a long run of digits from overflowing long
        // long. "-2147483648" still gives INT_MIN exactly, and "99999999999" is clamped to
        // INT_MAX.
        value = std::min(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    // A lone sign, only blanks, or an empty text all give 0, as does any non-blank text after the
    // digits.
    if (i == digitsStart) return 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i != text.size()) return 0;
    if (negative) value = -value;
    return static_cast<int>(std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

std::optional<int> FieldNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t digitsStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == digitsStart) return std::nullopt;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i != text.size()) return std::nullopt;
    // The shape has already been checked here, so EntryNumber never falls into its 0-for-no-number
    // case; overflowing digits still saturate.
    return EntryNumber(text);
}

std::string FieldRefusal(std::string_view field, std::optional<int> number, int lo, int hi) {
    if (number && *number >= lo && *number <= hi) return {};
    const std::string range = "please enter a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                              ".";
    std::string text(field);
    if (!number) return text + " holds no number: " + range;
    return text + " is out of range: " + range;
}

EntryValue ClampYear(int year) {
    const int held = std::clamp(year, kFirstEntryYear, kLastEntryYear);
    return {held, held != year};
}

EntryValue ClampDay(int day, int month, int year) {
    // The month is held to 1..12 before its length is asked. So ClampDay(31, 13, 2001) keeps 31 as
    // in December, while ClampDay(30, 2, 1900) gives 28 with clamped set.
    const int held = std::clamp(day, 1, DaysInMonth(std::clamp(month, 1, 12), year));
    return {held, held != day};
}

// Clamping before the step makes StepYear(2500, -1) give 2399 rather than 2400; clamping after
// keeps StepYear(2400, 1) at 2400.
int StepYear(int year, int steps) { return ClampYear(ClampYear(year).value + steps).value; }

int StepDay(int day, int steps, int month, int year) {
    return ClampDay(ClampDay(day, month, year).value + steps, month, year).value;
}

CivilDate ClampDate(CivilDate date) {
    CivilDate held;
    held.year = ClampYear(date.year).value;
    held.month = std::clamp(date.month, 1, 12);
    // The day is held against the already held month and year, so 29 February 1500 becomes 29
    // February 1600, a leap year, and stays 29.
    held.day = ClampDay(date.day, held.month, held.year).value;
    return held;
}

}  // namespace vantaro
