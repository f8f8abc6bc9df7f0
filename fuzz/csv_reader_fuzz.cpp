// libFuzzer target: the chart lines of the CSV export read back.  Every line
// of the input is parsed; a line accepted must hold a birth in the ranges of
// a birth chart.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/birth_data_check.h"
#include "document/csv_import.h"
#include "document/quick_chart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantaro;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view line : SplitTextLines(text)) {
        const FileResult<BirthData> birth = ParseCsvChartLine(line);
        if (!birth.ok()) continue;
        if (!BirthDataRangeProblem(birth.value).empty()) __builtin_trap();
        if (birth.value.zoneOffset != ZoneOffsetFromParts(birth.value.zoneHours, birth.value.zoneMinutes)) {
            __builtin_trap();
        }
    }
    return 0;
}
