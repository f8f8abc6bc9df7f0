#pragma once

// What vantaro-cli prints: tables, reports, lists and JSON on the standard
// output, messages on the standard error.  Names, places and notes come from
// chart files, record files and atlases; their control characters are shown
// as codes (EscapeControlCharacters) so that a file cannot act on the user's
// terminal through them.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "chart/chart_record.h"

namespace vantaro::cli {

// A table or report for the terminal: line feeds and tabs kept, every other
// control character shown as its code.
std::string TerminalText(std::string_view text);

// One line of text (a name, a place) for the terminal: every control
// character shown as its code, line breaks included.
std::string TerminalLine(std::string_view text);

// JSON for the terminal, as `dump(indent)` writes it, with DEL and the C1
// controls escaped as well; a malformed UTF-8 byte becomes U+FFFD instead of
// ending the program.
std::string TerminalJson(const nlohmann::ordered_json& json, int indent = 2);

// The chart with its one-line texts (name, place, zone abbreviation and the
// default location's) as TerminalLine shows them, for the tables that lay
// them out in columns.  Only for display: the numbers are untouched.
ChartRecord ChartForTerminal(const ChartRecord& chart);

}  // namespace vantaro::cli
