#pragma once

// One field of a comma-separated line as spreadsheets read it (RFC 4180):
// a field holding a comma, a double quote, a carriage return or a line feed
// is put in double quotes, with each double quote in it doubled; any other
// field is written as it is.

#include <string>
#include <string_view>

namespace vantaro {

std::string CsvField(std::string_view text);

}  // namespace vantaro
