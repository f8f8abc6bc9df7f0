// libFuzzer target: the smaller program's chart-file reader (the shared
// codec and this program's checks of the values), followed by the whole
// chart computation and both exports of whatever it accepts.  An accepted
// file shows a date of the years 1700..2300 and a clock time within
// one day, and its chart is cast for that date and time.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/calendar.h"
#include "tilvara/small_dashas.h"
#include "tilvara/small_export.h"
#include "tilvara/tlv_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tilvara;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vantaro::TlvChart fields;
    std::string error;
    if (!DecodeTlv(bytes, fields, error)) {
        if (error.empty()) __builtin_trap();  // a refusal must say why
        return 0;
    }
    SmallChart chart = ChartFromTlv(fields);
    const int year = vantaro::CalendarDate(chart.dayNumber).year;
    const double localHours = chart.universalHours - chart.zone + chart.daylightSaving;
    // NaN passes every comparison false: it is trapped on its own.
    if (!std::isfinite(localHours) || !std::isfinite(chart.longitude) || !std::isfinite(chart.latitude)) {
        __builtin_trap();
    }
    if (year < 1700 || year > 2300 || localHours < -0.5 / 60.0 || localHours >= 24.0 - 0.5 / 60.0) __builtin_trap();
    if (chart.centuries != SmallCenturies(chart.dayNumber, chart.universalHours)) __builtin_trap();
    ComputeSmallChart(chart);
    for (const SmallBody& b : chart.bodies) {
        if (!(b.longitude >= 0.0 && b.longitude <= 360.0)) __builtin_trap();
    }
    const SmallPeriod now = SmallCurrentPeriod(chart.dashas, LocalClock{1, 1, 2024, 12, 0});
    const std::string report = SmallTextReport(chart, kNorthIndian, now);
    const std::string csv = SmallCsvLine(chart);
    if (report.empty() || csv.empty()) __builtin_trap();
    // What the writer makes of the chart must read back.
    const std::vector<uint8_t> written = vantaro::SerializeTlvChart(TlvFieldsOf(chart));
    vantaro::TlvChart again;
    if (!DecodeTlv(std::string_view(reinterpret_cast<const char*>(written.data()), written.size()), again, error)) {
        __builtin_trap();
    }
    return 0;
}
