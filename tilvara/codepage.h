#pragma once

// Chart files keep their strings in the Windows-1252 code page; inside the
// program strings are UTF-8.  Every byte has a code point (the five bytes the
// code page leaves unassigned map to the C1 controls U+0081, U+008D, U+008F,
// U+0090 and U+009D), so an unchanged string read and written back keeps
// its bytes.

#include <string>
#include <string_view>

namespace tilvara {

// Windows-1252 bytes to UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes.  A character the code page cannot hold, and
// each byte of a malformed UTF-8 sequence, becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// UTF-8 of a code point the code page can hold, else "?"; for the wide
// strings of chart files, which are brought to the narrow code page.
std::string CodePointViaCp1252(char32_t codePoint);

}  // namespace tilvara
