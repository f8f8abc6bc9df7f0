#pragma once

// Text from chart files, record files and atlases shown on a terminal.
//
// A name or place read from a file may hold control characters: an escape
// sequence in a place can retitle the user's terminal, move the cursor or
// hide the lines before it.  Every text the command-line programs print on
// their standard output or error passes through EscapeControlCharacters, so
// that such a character is shown as its code instead of acting.

#include <string>
#include <string_view>

namespace vantaro {

enum class ControlEscape {
    // One line of text (a name, a place): every control character is shown
    // as its code, line breaks included.
    kLine,
    // A whole table or report: line feeds and tabs keep their layout; every
    // other control character is shown as its code.
    kLines,
    // JSON already written: the characters the writer leaves as they are
    // (DEL, the C1 controls U+0080..U+009F) and any stray control character
    // become \u escapes, which mean the same character to a JSON reader; the
    // white space between tokens (line feed, carriage return, tab) stays.
    kJson,
};

// The text (UTF-8) with its control characters escaped:
//   C0 controls and DEL as \xHH (ESC is \x1b), the C1 controls as \u0080..
//   \u009f, and a byte that is not part of a well-formed UTF-8 character as
//   \xHH (in JSON, as \ufffd, the replacement character).
// Printable characters, ASCII or not, pass unchanged; so does the backslash.
std::string EscapeControlCharacters(std::string_view text, ControlEscape mode);

}  // namespace vantaro
