#include "cli/date_format.h"

#include <cstdio>

#include "entry/ui/locale_date_text.h"

namespace vantaro::cli {

DateFormatter MakeDateFormatter(const std::string& mode) {
    if (mode == "iso") {
        return [](const CivilDate& d) {
            char buffer[24];
            std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
            return std::string(buffer);
        };
    }
    if (mode == "locale") {
        return [](const CivilDate& d) { return LocaleDateText(d); };
    }
    // Callers must test the result before calling it, since calling an empty std::function throws
    // std::bad_function_call.
    return {};
}

}  // namespace vantaro::cli
