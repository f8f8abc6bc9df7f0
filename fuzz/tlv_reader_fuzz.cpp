// libFuzzer target: the smaller program's chart file reader and the
// conversion of its fields to birth data.

#include <cstddef>
#include <cstdint>
#include <span>

#include "document/tlv_file.h"
#include "fuzz/moment_rule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantaro;
    const FileResult<TlvChart> tlv = ParseTlvChart(std::span(data, size), "fuzz.tlv");
    if (!tlv.ok()) {
        if (tlv.status.messages.empty()) __builtin_trap();
        return 0;
    }
    const FileResult<BirthData> birth = BirthDataFromTlv(tlv.value, "fuzz.tlv");
    if (birth.ok() && (birth.value.minute < 0 || birth.value.minute > 59)) __builtin_trap();
    if (birth.ok() && !fuzz::MomentInRange(birth.value)) __builtin_trap();
    return 0;
}
