// libFuzzer target: the main program's chart file reader.  A file that reads
// must hold a date the calendar has and a moment of the supported years,
// and write back to a file that reads to
// the same birth data.

#include <cstddef>
#include <cstdint>
#include <span>

#include "document/vto_file.h"
#include "engine/calendar.h"
#include "fuzz/moment_rule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantaro;
    const FileResult<VtoChart> chart = ParseVtoChart(std::span(data, size), "fuzz.vto");
    if (!chart.ok()) {
        if (chart.status.messages.empty()) __builtin_trap();
        return 0;
    }
    if (chart.value.birth.day > DaysInMonth(chart.value.birth.month, chart.value.birth.year)) __builtin_trap();
    if (!fuzz::MomentInRange(chart.value.birth)) __builtin_trap();
    const FileResult<VtoChart> again = ParseVtoChart(SerializeVtoChart(chart.value), "again.vto");
    if (!again.ok()) __builtin_trap();
    const BirthData& a = chart.value.birth;
    const BirthData& b = again.value.birth;
    if (a.name != b.name || a.place != b.place || a.notes != b.notes || a.zoneName != b.zoneName ||
        a.timeOfDay != b.timeOfDay || a.zoneOffset != b.zoneOffset || a.longitude != b.longitude ||
        a.latitude != b.latitude || chart.value.positions != again.value.positions) {
        __builtin_trap();
    }
    return 0;
}
