/*
 * Thin wrappers that pick an EscapeControlCharacters mode for each kind of terminal output, plus a
 * chart copy with its one-line texts escaped.
 */
#include "cli/terminal_output.h"

#include "reports/terminal_text.h"

namespace vantaro::cli {

std::string TerminalText(std::string_view text) { return EscapeControlCharacters(text, ControlEscape::kLines); }

std::string TerminalLine(std::string_view text) { return EscapeControlCharacters(text, ControlEscape::kLine); }

std::string TerminalJson(const nlohmann::ordered_json& json, int indent) {
    return EscapeControlCharacters(json.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                                   ControlEscape::kJson);
}

ChartRecord ChartForTerminal(const ChartRecord& chart) {
    // Only the copy is changed: the loop walks pointers to its five strings and escapes each in
    // place.
    ChartRecord shown = chart;
    for (std::string* text :
         {&shown.name, &shown.place, &shown.zoneName, &shown.defaultPlace, &shown.defaultZoneName}) {
        *text = TerminalLine(*text);
    }
    return shown;
}

}  // namespace vantaro::cli
