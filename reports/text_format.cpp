/*
 * Formats printf-style into a std::string, using a 256-byte stack buffer first and a second,
 * exactly sized pass when the output is longer.
 */
#include "reports/text_format.h"

#include <cstdarg>
#include <cstdio>

namespace vantaro {

std::string Format(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<size_t>(n));
    std::string text(static_cast<size_t>(n) + 1, '\0');
    // The first pass consumed the argument list, so the list is restarted.
    va_start(args, format);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<size_t>(n));
    return text;
}

}  // namespace vantaro
