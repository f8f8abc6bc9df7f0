#include "engine/calendar.h"

namespace vantaro {

double DayNumber(int m, int d, int y) {
    const int a = m + 12 * y + 57597;
    int b = d + a / 48 + (365 * a + 2 * (a % 12) + 7) / 12 - 32083;
    // The switch tests the Julian-calendar day number: 15 October 1582 and
    // earlier stay Julian.
    if (b > 2299171) b = b + a / 4800 - a / 1200 + 38;
    return b - 0.5;
}

CivilDate CalendarDate(double x) {
    long j = static_cast<long>(x) + 68569;
    const long n = 4 * j / 146097;
    j = j - (146097 * n + 3) / 4;
    const long i = 4000 * (j + 1) / 1461001;
    j = j - 1461 * i / 4 + 31;
    const long k = 80 * j / 2447;
    CivilDate date;
    date.day = static_cast<int>(j - 2447 * k / 80);
    const long l = k / 11;
    date.month = static_cast<int>(k + 2 - 12 * l);
    date.year = static_cast<int>(100 * (n - 49) + i + l);
    return date;
}

int DaysInMonth(int month, int year) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return kDays[month - 1];
}

ClockReading ClockReadingOf(int64_t seconds) {
    // Floor division, so that moments before 1970 fall on the right day.
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        days -= 1;
    }
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    ClockReading r;
    r.year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    r.month = static_cast<int>(m);
    r.day = static_cast<int>(d);
    r.hour = static_cast<int>(rest / 3600);
    r.minute = static_cast<int>(rest / 60 % 60);
    r.second = static_cast<int>(rest % 60);
    return r;
}

}  // namespace vantaro
