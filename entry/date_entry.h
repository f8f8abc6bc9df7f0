#pragma once

// The rules of the tools' date fields: a year within 1600..2400 and a day
// within its month, February having 29 days in Gregorian leap years
// (divisible by 4 and not by 100, or divisible by 400).  The ephemeris, the
// graphical ephemeris, the muhurta tool, the transit changer and the triple
// transit report all enter dates by these rules.

#include <optional>
#include <string>
#include <string_view>

#include "engine/calendar.h"

namespace vantaro {

inline constexpr int kFirstEntryYear = 1600;
inline constexpr int kLastEntryYear = 2400;

// A field's value after a rule, and whether the rule had to change what was
// typed (the field then shows the new value).
struct EntryValue {
    int value = 0;
    bool clamped = false;
};

// The number in a field's text: optional blanks, an optional sign and
// decimal digits, optional blanks.  Text that is no number counts 0; a
// number too large for an int counts as the nearest int.
int EntryNumber(std::string_view text);

// What a number field holds: its whole number (blanks around it and a sign
// allowed), or nothing when the field is empty or holds any other text.  An
// empty field is never read as 0: OK refuses it and names the field.
std::optional<int> FieldNumber(std::string_view text);

// The message OK shows for a field named `field` ("Day", "Longitude
// degrees") that holds no number or a number outside lo..hi; empty when the
// number is within them.
std::string FieldRefusal(std::string_view field, std::optional<int> number, int lo, int hi);

// Leaving the year field: the year held to 1600..2400.
EntryValue ClampYear(int year);

// Leaving the day field: the day held to 1..days in the month (month 1..12).
EntryValue ClampDay(int day, int month, int year);

// An arrow click: the value moved by `steps` (+1 the later, -1 the earlier)
// within the rule's range.
int StepYear(int year, int steps);
int StepDay(int day, int steps, int month, int year);

// A whole date by the rules: the year clamped first, then the month to
// 1..12, then the day within that month.
CivilDate ClampDate(CivilDate date);

}  // namespace vantaro
