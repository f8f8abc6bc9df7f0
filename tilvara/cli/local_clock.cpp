/*
 * Reads the system time once and returns it as local calendar fields, shifting tm's 1900-based
 * year and 0-based month.
 */
#include "tilvara/cli/local_clock.h"

#include <ctime>

namespace tilvara::cli {

LocalClock ReadLocalClock() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    LocalClock now;
    now.year = local.tm_year + 1900;
    now.month = local.tm_mon + 1;
    now.day = local.tm_mday;
    now.hour = local.tm_hour;
    now.minute = local.tm_min;
    return now;
}

}  // namespace tilvara::cli
