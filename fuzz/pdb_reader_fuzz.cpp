// libFuzzer target: the handheld chart database reader.  A record that reads
// holds a date the calendar has.

#include <cstddef>
#include <cstdint>
#include <span>

#include "document/handheld_db.h"
#include "engine/calendar.h"
#include "fuzz/moment_rule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantaro;
    const std::span<const uint8_t> bytes(data, size);
    const FileResult<std::vector<std::string>> names = ParseHandheldNames(bytes, "fuzz.pdb");
    // The indices tried are the first, the last and one past the end; when the names do not parse
    // count is 1, so indices 0 and 1 are tried.
    const int count = names.ok() ? static_cast<int>(names.value.size()) : 1;
    for (const int index : {0, count - 1, count}) {
        const FileResult<BirthData> birth = ParseHandheldRecord(bytes, "fuzz.pdb", index);
        // A refused record must carry at least one message; a failure with none traps.
        if (!birth.ok() && birth.status.messages.empty()) __builtin_trap();
        // The day is checked against the real length of its month, so a day past the month's end
        // traps.
        if (birth.ok() && birth.value.day > DaysInMonth(birth.value.month, birth.value.year)) __builtin_trap();
        if (birth.ok() && !fuzz::MomentInRange(birth.value)) __builtin_trap();
    }
    return 0;
}
