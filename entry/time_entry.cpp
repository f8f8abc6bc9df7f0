/*
 * Clock-field arithmetic with no state: the hour is held as 0..23 and mapped to and from its
 * 12-hour text and PM box, minutes and seconds are held to 0..59, and a time is packed into
 * seconds from local midnight and back.
 */
#include "entry/time_entry.h"

#include <algorithm>

namespace vantaro {

int ShownHour(int hour, bool hourMode24) {
    if (hourMode24) return hour;
    if (hour > 12) return hour - 12;
    return hour == 0 ? 12 : hour;
}

TypedHour HourFromTyped(int typed, bool hourMode24, bool pm) {
    int value = std::clamp(typed, 0, 23);
    if (hourMode24) return {value, value};
    if (value > 12) value -= 12;
    int hour = value;
    // In 12-hour form typed 15 without PM is first reduced to 3 and stays hour 3, shown as 3;
    // typed 12 without PM gives hour 0.
    if (value == 12) {
        hour = pm ? 12 : 0;
    } else if (pm) {
        hour = value + 12;
    }
    return {hour, value};
}

int StepHour(int hour, int steps) { return std::clamp(std::clamp(hour, 0, 23) + steps, 0, 23); }

int HourAfterPm(int hour, bool pmTicked) {
    if (pmTicked && hour < 12) return hour + 12;
    if (!pmTicked && hour > 11) return hour - 12;
    return hour;
}

EntryValue ClampMinuteOrSecond(int value) {
    const int held = std::clamp(value, 0, 59);
    return {held, held != value};
}

int32_t SecondsOfDay(int hour, int minute, int second) {
    return std::clamp(hour, 0, 23) * 3600 + ClampMinuteOrSecond(minute).value * 60 + ClampMinuteOrSecond(second).value;
}

ClockTime ClockTimeOf(int32_t secondsOfDay) {
    const int32_t s = std::clamp(secondsOfDay, 0, kSecondsPerDay - 1);
    return {s / 3600, s % 3600 / 60, s % 60};
}

}  // namespace vantaro
