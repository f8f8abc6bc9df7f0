/*
 * Rewrites a date pattern so that each run of unquoted 'y' letters becomes exactly "yyyy", while
 * text between single quotes is copied unchanged.
 */
#include "entry/date_text.h"

namespace vantaro {

std::string FourDigitYearPattern(const std::string& pattern) {
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            quoted = !quoted;
            out += c;
            ++i;
            continue;
        }
        // A run of any length is replaced whole, so "yyyyy" shrinks to four letters and a lone "y"
        // grows to four.
        if (!quoted && c == 'y') {
            size_t run = 0;
            while (i + run < pattern.size() && pattern[i + run] == 'y') ++run;
            out += "yyyy";
            i += run;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace vantaro
