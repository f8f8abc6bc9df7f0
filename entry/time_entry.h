#pragma once

// The rules of the tools' clock fields: the hour kept as 0..23 and shown in
// 24-hour form or in 12-hour form with a PM box, minutes and seconds within
// 0..59, and the moment a tool hands back as a date and the seconds from
// local midnight (never as text, which would depend on the user's formats).

#include <cstdint>

#include "engine/calendar.h"
#include "entry/date_entry.h"

namespace vantaro {

inline constexpr int kSecondsPerDay = 86400;

// A local moment: civil date and clock seconds 0..86399 from local midnight.
struct ClockMoment {
    CivilDate date;
    int32_t secondsOfDay = 0;
};

// The hour field's text for an hour 0..23: unchanged in 24-hour form; in
// 12-hour form hours above 12 less 12 and hour 0 as 12.
int ShownHour(int hour, bool hourMode24);

// The PM box in 12-hour form: ticked for hours 12..23.
inline bool IsPm(int hour) { return hour >= 12; }

// Leaving the hour field: the typed number held to 0..23; in 24-hour form
// that is the hour.  In 12-hour form a number above 12 is first reduced by
// 12 (the field then shows the reduced number); then 12 is midnight's hour 0
// without PM and noon's 12 with it, and any other number gains 12 with PM.
struct TypedHour {
    int hour = 0;   // 0..23
    int shown = 0;  // what the field shows afterwards
};
TypedHour HourFromTyped(int typed, bool hourMode24, bool pm);

// An arrow click on the hour: moved by `steps` within 0..23.
int StepHour(int hour, int steps);

// Ticking PM adds 12 to a morning hour; unticking takes 12 from an
// afternoon hour; other hours stay.
int HourAfterPm(int hour, bool pmTicked);

// Leaving the minute or the second field: held to 0..59.
EntryValue ClampMinuteOrSecond(int value);

// Seconds from local midnight of a clock time; each part held to its range
// first (hour 0..23, minute and second 0..59), so an out-of-range minute is
// never carried into the next hour.
int32_t SecondsOfDay(int hour, int minute, int second);

// The clock time of seconds from local midnight (held to 0..86399).
struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};
ClockTime ClockTimeOf(int32_t secondsOfDay);

}  // namespace vantaro
