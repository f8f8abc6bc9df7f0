#pragma once

// printf-style formatting into a string, for the reports' fixed formats.

#include <string>

namespace vantaro {

__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...);

}  // namespace vantaro
