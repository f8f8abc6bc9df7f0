// libFuzzer target: QuickChart records.  Every line of the input is parsed;
// a record in the ranges of a birth chart must format to a line that parses
// to the same moment, place and zone.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/text_encoding.h"
#include "document/birth_data_check.h"
#include "document/quick_chart.h"
#include "fuzz/moment_rule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantaro;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view line : SplitTextLines(text)) {
        const FileResult<QuickRecord> record = ParseQuickLine(line);
        if (!record.ok()) continue;
        // A record is refused unless its month word names a month and its
        // year is a supported one.
        if (record.value.month < 1 || record.value.month > 12 || !MomentYearProblem(record.value.year).empty()) {
            __builtin_trap();
        }
        const BirthData birth = BirthDataFromQuickRecord(record.value);
        if (!BirthDataRangeProblem(birth).empty() || birth.hour > 23) continue;
        const FileResult<QuickRecord> again = ParseQuickLine(Utf8ToCp1252(FormatQuickRecord(birth)));
        if (!again.ok()) __builtin_trap();
        const BirthData back = BirthDataFromQuickRecord(again.value);
        if (back.timeOfDay != birth.timeOfDay || back.zoneOffset != birth.zoneOffset || back.year != birth.year ||
            back.month != birth.month || back.day != birth.day || back.longitude != birth.longitude ||
            back.latitude != birth.latitude) {
            __builtin_trap();
        }
    }
    return 0;
}
