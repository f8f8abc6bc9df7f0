#pragma once

// A reader of comma-separated lines as spreadsheets read them (RFC 4180),
// written apart from the program's writer so that a test reads back what a
// spreadsheet would: a field in double quotes may hold commas, line breaks
// and doubled quotes; an unquoted field ends at the next comma.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantaro::testing {

// The fields of one record; nothing when a quoted field is not closed or a
// quote is followed by anything but a comma or the end.
inline std::optional<std::vector<std::string>> ReadCsvRecord(std::string_view line) {
    std::vector<std::string> fields;
    size_t i = 0;
    while (true) {
        std::string field;
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (true) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            if (i < line.size() && line[i] != ',') return std::nullopt;
        } else {
            while (i < line.size() && line[i] != ',') {
                if (line[i] == '"') return std::nullopt;
                field += line[i++];
            }
        }
        fields.push_back(field);
        if (i >= line.size()) return fields;
        ++i;  // the comma
    }
}

}  // namespace vantaro::testing
