#include "chart/zone_name.h"

namespace vantaro {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsNumericZoneName(std::string_view name) {
    if (name.size() != 3 && name.size() != 5) return false;
    if (name[0] != '+' && name[0] != '-') return false;
    for (size_t i = 1; i < name.size(); ++i) {
        if (!IsDigit(name[i])) return false;
    }
    return true;
}

std::string ZoneNameForPeople(std::string_view name) {
    if (!IsNumericZoneName(name)) return std::string(name);
    std::string shown = "UTC";
    shown += name.substr(0, 3);
    if (name.size() == 5 && name.substr(3) != "00") {
        shown += ':';
        shown += name.substr(3);
    }
    return shown;
}

}  // namespace vantaro
